// The game's speaker through real speech-dispatcher and espeak-ng: a Luxembourgish sentence is
// heard on a private sound server's null sink with its numbers spelled out, Stop cuts a long one
// short, and each language gets the voice of its country.
#include <QCoreApplication>
#include <QtTest>

#include "gui/i18n/spoken_math.h"
#include "gui/speech/qt_speaker.h"
#include "gui/speech/sentences.h"
#include "support/speech_servers.h"

using namespace riddle;

namespace {

// "Dräieck plus zwee Stären ass gläich zwielef." and the rest of a riddle, with sums of 15 and
// 41, which espeak-ng would say as "fënnef" and "eent" from digits.
QString LuxembourgishRiddle() {
    TSpokenBoard board;
    board.symbols = {{{2, 5, 7}, {stTriangle, stStar, stCircle}, {clBlue, clBlue, clBlue}}};
    board.rows = {{{0, 1, 1}, {1, 1, 1}, {2, 0, 2}, {1, 0, 2}}};
    board.sums = {12, 15, 41};
    return RiddleSentences(TPhrasebook(QStringLiteral("lb")), board, true);
}

// The RMS amplitude sox measures in a raw recording of the recorder's format.
double SoxRms(const QString& raw) {
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              {QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"),
               QStringLiteral("16000"), QStringLiteral("-e"), QStringLiteral("signed"),
               QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-c"),
               QStringLiteral("1"), raw, QStringLiteral("-n"), QStringLiteral("stat")});
    if (!sox.waitForFinished(20000)) {
        return -1;
    }
    // sox writes its statistics to stderr.
    const QString stat = QString::fromLocal8Bit(sox.readAllStandardError());
    const QRegularExpression rms(QStringLiteral("RMS\\s+amplitude:\\s+([0-9.]+)"));
    const auto match = rms.match(stat);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// Waits until `spy` has seen the speaker start and then stop speaking.
bool SpokeAndFinished(QSignalSpy& spy, int timeoutMs) {
    const auto seen = [&spy](bool speaking) {
        for (const QList<QVariant>& args : spy) {
            if (args.at(0).toBool() == speaking) {
                return true;
            }
        }
        return false;
    };
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (seen(true) && !spy.isEmpty() && !spy.last().at(0).toBool()) {
            return true;
        }
        spy.wait(100);
    }
    return false;
}

}  // namespace

class SpeechEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void aLuxembourgishRiddleIsHeard() {
        vexorad::testing::TPrivateSpeech servers;
        QVERIFY2(servers.Failed().isEmpty(), qPrintable(servers.Failed()));
        const QString raw = servers.Path("recording.raw");
        auto recorder = servers.Recorder();
        recorder->setStandardOutputFile(raw);
        recorder->start();
        QVERIFY(recorder->waitForStarted(5000));

        TQtSpeaker speaker(QStringLiteral("speechd"), LinkedSpeechEngines());
        QSignalSpy speaking(&speaker, &TQtSpeaker::Speaking);
        QSignalSpy support(&speaker, &ISpeaker::SupportChecked);
        speaker.Say(QStringLiteral("lb"), LuxembourgishRiddle());
        QVERIFY2(SpokeAndFinished(speaking, 60000), "the speaker did not finish speaking");
        QCOMPARE(support.count(), 1);
        QCOMPARE(support.first().at(0).toString(), QStringLiteral("lb"));
        QCOMPARE(support.first().at(1).value<TSpeechProblem>(), TSpeechProblem::None);

        // What was sent is what espeak-ng says for the numbers in words, not for digits.
        const QString heard =
            vexorad::testing::EspeakPhonemes(QStringLiteral("lb"), LuxembourgishRiddle());
        for (const char* number : {"fofzéng", "eenavéierzeg"}) {
            const QString phonemes =
                vexorad::testing::EspeakPhonemes(QStringLiteral("lb"), QString::fromUtf8(number));
            QVERIFY(!phonemes.isEmpty());
            QVERIFY2(heard.contains(phonemes), qPrintable(heard));
        }

        QTest::qWait(300);  // the last of the sound reaches the monitor
        recorder->terminate();
        QVERIFY(recorder->waitForFinished(5000));
        QVERIFY2(QFileInfo(raw).size() > 16000, "less than half a second was recorded");
        const double rms = SoxRms(raw);
        qInfo("RMS amplitude of the recording: %.4f", rms);
        QVERIFY2(rms > 0.01, qPrintable(QStringLiteral("RMS amplitude %1: silence").arg(rms)));
    }

    void stopCutsALongUtteranceShort() {
        vexorad::testing::TPrivateSpeech servers;
        QVERIFY2(servers.Failed().isEmpty(), qPrintable(servers.Failed()));
        TQtSpeaker speaker(QStringLiteral("speechd"), LinkedSpeechEngines());
        QSignalSpy speaking(&speaker, &TQtSpeaker::Speaking);
        // Some forty seconds of speech.
        const QString riddle = LuxembourgishRiddle();
        speaker.Say(QStringLiteral("lb"), QStringList(4, riddle).join(QLatin1Char(' ')));
        QTRY_VERIFY_WITH_TIMEOUT(!speaking.isEmpty() && speaking.last().at(0).toBool(), 60000);
        speaker.Stop();
        QTRY_VERIFY_WITH_TIMEOUT(!speaking.last().at(0).toBool(), 10000);
    }

    // speech-dispatcher lists espeak-ng's Portuguese of Portugal under Brazil, beside Brazil's.
    void eachLanguageGetsTheVoiceOfItsCountry_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("voice");
        QTest::newRow("pt") << "pt"
                            << "Portuguese (Portugal)";
        QTest::newRow("lb") << "lb"
                            << "Luxembourgish";
        QTest::newRow("en") << "en"
                            << "English (Great Britain)";
    }
    void eachLanguageGetsTheVoiceOfItsCountry() {
        QFETCH(QString, language);
        QFETCH(QString, voice);
        vexorad::testing::TPrivateSpeech servers;
        QVERIFY2(servers.Failed().isEmpty(), qPrintable(servers.Failed()));
        const std::unique_ptr<ISpeechEngine> engine =
            LinkedSpeechEngines().make(QStringLiteral("speechd"), [](bool) {});
        QVERIFY(engine && engine->Started());
        QCOMPARE(engine->VoiceName(SpokenLocale(language)), voice);
    }
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SpeechEndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "speech_end_to_end_test.moc"
