// Plays the real game window from a benchmark: presses, answers, and waiting for repaints.
#pragma once

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <fstream>
#include <memory>

#include "gui/window/raetsel.h"
#include "support/play_fixture.h"

// The resident memory of this process.
inline long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The resident memory after step `earlyAt` of `count` and after the last, each step `step(n)`
// for n from 1.
struct TGrowth {
    long early = 0;
    long late = 0;
    long KiB() const { return late - early; }
};
template <class Step>
TGrowth MeasureGrowth(long count, long earlyAt, Step step) {
    TGrowth growth;
    for (long n = 1; n <= count; ++n) {
        step(n);
        if (n == earlyAt) {
            growth.early = ResidentKiB();
        }
    }
    growth.late = ResidentKiB();
    return growth;
}

class TPlayDriver : public QObject {
public:
    // Opens the window in a fresh working directory that holds the verdict pictures.
    explicit TPlayDriver(std::uint32_t seed) : random_(seed) {
        window_ = std::make_unique<TfRaetsel>(&random_);
        window_->MessageBoxes().SetExec([](QMessageBox&) { return int(QMessageBox::Ok); });
        // Any paint of the window's widgets counts: a press may repaint only some of them.
        qApp->installEventFilter(this);
        window_->show();
        while (!window_->windowHandle() || !window_->windowHandle()->isExposed() || paints_ == 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            50);
        }
    }

    TfRaetsel& Window() { return *window_; }

    void Press() { Button("btQuestion")->click(); }

    // Types the right answers, or wrong ones.
    void Answer(bool right) {
        std::array<int, 4> values = vexorad::testing::RightAnswers(window_->State());
        if (!right) {
            ++values[3];
        }
        const char* names[] = {"edAnswer0", "edAnswer1", "edAnswer2", "edAnswerR"};
        for (int i = 0; i < 4; ++i) {
            window_->findChild<QLineEdit*>(QString::fromLatin1(names[i]))
                ->setText(QString::number(values[i]));
        }
    }

    void Trigger(const QString& action) { window_->findChild<QAction*>(action)->trigger(); }

    // Runs the event loop until the board has been repainted and the display has caught up.
    void WaitForRepaint() {
        const int before = paints_;
        while (paints_ == before) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            50);
        }
        QCoreApplication::processEvents();
        QGuiApplication::sync();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == window_.get()) {
            ++paints_;
        }
        return false;
    }

private:
    QPushButton* Button(const char* name) {
        return window_->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    vexorad::testing::TPictureFolder directory_;
    riddle::TStdRandomSource random_;
    std::unique_ptr<TfRaetsel> window_;
    int paints_ = 0;
};
