// Waiting for the window's first frame.
#include "gui/window/first_frame.h"

#include <QEvent>
#include <QMainWindow>
#include <QWindow>

namespace {

// Watches the central widget's events until a paint finds the window exposed, then queues the
// callback and deletes itself after running it. As the window's child it dies with it, and a call
// still queued is dropped.
class TFirstFrame : public QObject {
public:
    TFirstFrame(QMainWindow& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then)) {
        window.centralWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && window_.windowHandle() &&
            window_.windowHandle()->isExposed()) {
            // Removed before the call is queued, so that a second paint cannot queue `then_`
            // again.
            watched->removeEventFilter(this);
            // Posted behind what the paint posted itself, the frame's last steps among them.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    then_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QMainWindow& window_;
    std::function<void()> then_;
};

}  // namespace

void AfterFirstFrame(QMainWindow& window, std::function<void()> then) {
    // Without a central widget there is no paint to watch, and `then` is dropped without running.
    if (window.centralWidget()) {
        new TFirstFrame(window, std::move(then));
    }
}
