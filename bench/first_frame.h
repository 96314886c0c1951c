// Quits the application once a window's first frame is on screen: the window is exposed, the
// watched widget has had its first paint, that paint has been flushed (a queued call runs after
// the paint event's whole update) and the display server has answered a round trip.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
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
                [] {
                    QGuiApplication::sync();
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};
