// vexorad-startup: the game's own start-up and window, quitting once its first frame is shown.
#include "first_frame.h"
#include "gui/window/raetsel.h"
#include "gui/window/startup.h"

int main(int argc, char** argv) {
    return RunGame(argc, argv,
                   [](TfRaetsel& window) { new TFirstFrameQuit(&window, window.centralWidget()); });
}
