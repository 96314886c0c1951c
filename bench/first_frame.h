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
    TFirstFrameQuit(QWidget* window, QWidget* painted) : QObject(window), window_(window) {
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
                    QGuiApplication::sync();
                    SaveFrame();
                    QCoreApplication::quit();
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
    bool seen_ = false;
};
