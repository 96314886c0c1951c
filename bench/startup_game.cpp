// vexorad-startup: the game's own start-up and window, quitting once its first frame is shown or,
// with VEXORAD_STARTUP_UNTIL=idle, once the game is idle after it: the modules that join after
// the first frame loaded and what they do at once done (a dialog they open is closed unanswered).
#include <QAbstractEventDispatcher>
#include <QApplication>

#include "first_frame.h"
#include "gui/window/raetsel.h"
#include "gui/window/startup.h"

namespace {

// Quits the first time the event loop would wait for something to happen, from the moment the
// first frame is shown: what was queued by then (loading the modules, their first reading) has
// run. A modal dialog waits in its own loop: it is closed first.
void QuitWhenIdle() {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
        QCoreApplication::quit();
    });
}

}  // namespace

int main(int argc, char** argv) {
    const bool idle = qEnvironmentVariable("VEXORAD_STARTUP_UNTIL") == QLatin1String("idle");
    return RunGame(argc, argv, [idle](TfRaetsel& window) {
        new TFirstFrameQuit(&window, window.centralWidget(), idle ? QuitWhenIdle : nullptr);
    });
}
