// Quits the application once a window's first frame is on screen: the window is exposed, the
// watched widget has had its first paint, that paint has been flushed (a queued call runs after
// the paint event's whole update) and the display server has answered a round trip.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

class TFirstFrameQuit : public QObject {
public:
    // With `instead`, calls that once the frame is shown rather than quitting.
    TFirstFrameQuit(QWidget* window, QWidget* painted, void (*instead)() = nullptr)
        : QObject(window), window_(window), instead_(instead) {
        painted->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && window_->windowHandle() &&
            window_->windowHandle()->isExposed()) {
            seen_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // To the first frame and no further: what the game queued for after it (the
                    // icon, its modules) is not started.
                    if (!instead_) {
                        QCoreApplication::removePostedEvents(nullptr, QEvent::MetaCall);
                    }
                    QGuiApplication::sync();
                    SaveFrame();
                    if (instead_) {
                        instead_();
                    } else {
                        QCoreApplication::quit();
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    // With VEXORAD_FIRST_FRAME set, the frame as the display server holds it is saved there, so
    // that a change to start-up can be shown to leave every pixel as it was.
    void SaveFrame() const {
        const QString path = qEnvironmentVariable("VEXORAD_FIRST_FRAME");
        if (!path.isEmpty() && window_->screen()) {
            window_->screen()->grabWindow(window_->winId()).save(path);
        }
    }

    QWidget* window_;
    void (*instead_)();
    bool seen_ = false;
};
