// Loading the pupils' module after the first frame.
#include "gui/pupils/pupils_loader.h"

#include <QEvent>
#include <QTimer>

#include "gui/window/modules.h"
#include "gui/window/raetsel.h"

namespace {

using TAttach = void (*)(TfRaetsel*);

void Load(TfRaetsel& window) {
    // The module stays loaded for the life of the process: the window holds its objects.
    if (const auto attach =
            reinterpret_cast<TAttach>(ModuleEntry("vexorad-pupils", kPupilsModuleEntry))) {
        attach(&window);
    }
}

// Waits for the window's first paint, then loads once the event loop is free again.
class TFirstFrame : public QObject {
public:
    TFirstFrame(TfRaetsel& window, QWidget& painted) : QObject(&window), window_(window) {
        painted.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, &window_, [window = &window_] { Load(*window); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TfRaetsel& window_;
    bool done_ = false;
};

}  // namespace

void LoadPupilsAfterFirstFrame(TfRaetsel& window) {
    if (QWidget* central = window.centralWidget()) {
        new TFirstFrame(window, *central);
    }
}
