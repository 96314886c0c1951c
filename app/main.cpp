// Vexorad: the game's program entry.
#include "gui/window/startup.h"

int main(int argc, char** argv) {
    return RunGame(argc, argv);
}
