// Loading the modules that join the window, after its first frame.
#include "gui/window/game_modules.h"

#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QTimer>

#include "gui/base/class_book_path.h"
#include "gui/base/module_finder.h"
#include "gui/game/game_module.h"
#include "gui/window/class_book_door.h"

namespace {

void Load(IGameHost& host) {
    // A class was set up on this computer: the book is read and its players asked at once. One
    // look at the file's name, which is not opened here.
    if (QFileInfo::exists(ClassBookPath())) {
        if (IGameModule* module = LoadModule<IGameModule>(kClassBookModule)) {
            module->Attach(host);
        }
    } else if (GameModules().Has(kClassBookModule)) {
        new TClassBookDoor(host);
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
