// Loading the modules that join the window, after its first frame.
#include "gui/window/game_modules.h"

#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include "gui/base/module_finder.h"
#include "gui/game/game_module.h"

namespace {

void Load(IGameHost& host) {
    for (const char* name : kGameModules) {
        if (IGameModule* module = LoadModule<IGameModule>(name)) {
            module->Attach(host);
        }
    }
}

// Waits for the window's first paint, then loads once the event loop is free again.
class TFirstFrame : public QObject {
public:
    TFirstFrame(QMainWindow& window, IGameHost& host, QWidget& painted)
        : QObject(&window), host_(host) {
        painted.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Load(host_); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    IGameHost& host_;
    bool done_ = false;
};

}  // namespace

void LoadModulesAfterFirstFrame(QMainWindow& window, IGameHost& host) {
    if (QWidget* central = window.centralWidget()) {
        new TFirstFrame(window, host, *central);
    }
}
