// vexorad-speech-latency: time from a press of "Start" until the riddle is heard, with reading
// aloud on, through real speech-dispatcher and espeak-ng into a private sound server; and how
// long the press itself keeps the window busy.
#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "gui/speech/qt_speaker.h"
#include "gui/speech/reading.h"
#include "play_driver.h"
#include "support/speech_servers.h"

namespace {

// 10 ms of 16-bit mono samples at 16 kHz.
constexpr qsizetype kBlockBytes = 160 * 2;
constexpr double kHeard = 0.01;

// Reads the recorder's stream in blocks and tells whether any since the last call was heard.
class TListener {
public:
    explicit TListener(QProcess& recorder) : recorder_(recorder) {}
    bool Heard() {
        pending_ += recorder_.readAllStandardOutput();
        bool heard = false;
        qsizetype at = 0;
        for (; at + kBlockBytes <= pending_.size(); at += kBlockBytes) {
            heard = heard || vexorad::testing::Rms(pending_.mid(at, kBlockBytes)) > kHeard;
        }
        pending_.remove(0, at);
        return heard;
    }

private:
    QProcess& recorder_;
    QByteArray pending_;
};

// Runs the event loop until audio is heard; the milliseconds since `since`, or -1 after 30 s.
double UntilHeard(TListener& listener, const QElapsedTimer& since) {
    while (since.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        if (listener.Heard()) {
            return since.nsecsElapsed() / 1e6;
        }
    }
    return -1;
}

// Runs the event loop until 300 ms in a row were silent.
void UntilSilent(TListener& listener) {
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (listener.Heard()) {
            quiet.restart();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // The setting is turned on here, not in the player's settings.
    QStandardPaths::setTestModeEnabled(true);
    const int samples = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    vexorad::testing::TPrivateSpeech servers;
    if (!servers.Failed().isEmpty()) {
        std::fprintf(stderr, "speech: %s\n", qPrintable(servers.Failed()));
        return 1;
    }
    auto recorder = servers.Recorder();
    recorder->start();
    if (!recorder->waitForStarted(5000)) {
        std::fprintf(stderr, "speech: no recorder\n");
        return 1;
    }
    TListener listener(*recorder);

    TPlayDriver driver(20261224);
    // The engine linked in: the benchmark's folder has no module beside it.
    driver.Window().findChild<TReading*>()->SetSpeakerFactory([] {
        return std::make_unique<TQtSpeaker>(QStringLiteral("speechd"), LinkedSpeechEngines());
    });
    QAction* reading = driver.Window().findChild<QAction*>(QStringLiteral("mSettingsReadAloud"));
    if (!reading->isChecked()) {
        reading->trigger();
    }
    std::vector<double> warm;
    std::vector<double> pressMs;
    double cold = 0;
    for (int i = 0; i <= samples; ++i) {
        driver.Trigger(QStringLiteral("mGameNew"));
        UntilSilent(listener);
        QElapsedTimer since;
        since.start();
        driver.Press();
        pressMs.push_back(since.nsecsElapsed() / 1e6);
        const double heard = UntilHeard(listener, since);
        if (heard < 0) {
            std::fprintf(stderr, "speech: nothing heard within 30 s\n");
            return 1;
        }
        (i == 0 ? cold : warm.emplace_back()) = heard;
    }
    std::sort(warm.begin(), warm.end());
    std::sort(pressMs.begin(), pressMs.end());
    std::printf("press of \"Start\" until the riddle is heard (Luxembourgish, espeak-ng)\n");
    std::printf("  first press, engine started on it: %7.1f ms\n", cold);
    std::printf("  later presses, %d:  median %7.1f ms   min %7.1f ms   max %7.1f ms\n",
                int(warm.size()), warm[warm.size() / 2], warm.front(), warm.back());
    std::printf("  the press itself (window busy):    median %6.2f ms   max %6.2f ms\n",
                pressMs[pressMs.size() / 2], pressMs.back());
    recorder->terminate();
    recorder->waitForFinished(5000);
    return 0;
}
