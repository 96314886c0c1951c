// The voice asked for each language: the speaker asks its engine for the language's own country
// (Portugal's Portuguese), and the engine's voice is the one of that country even where
// speech-dispatcher files it under another.
#include <QCoreApplication>
#include <QtTest>

#include "gui/i18n/languages.h"
#include "gui/speech/qt_speaker.h"
#include "gui/speech/voice_choice.h"

Q_DECLARE_METATYPE(QList<TOfferedVoice>)

namespace {

// Has a voice only for the locales given, so that SupportChecked tells which locale it was asked.
class TFakeEngine final : public ISpeechEngine {
public:
    explicit TFakeEngine(QList<QLocale> voices) : voices_(std::move(voices)) {}
    bool Started() const override { return true; }
    bool HasVoice(const QLocale& locale) const override { return voices_.contains(locale); }
    QString VoiceName(const QLocale& locale) override {
        return HasVoice(locale) ? locale.name() : QString();
    }
    void Say(const QLocale&, const QString&) override {}
    void Stop() override {}

private:
    QList<QLocale> voices_;
};

TSpeechEngines FakeEngines(const QList<QLocale>& voices) {
    return {[](const QString&) { return true; }, [] {},
            [voices](const QString&, std::function<void(bool)>) -> std::unique_ptr<ISpeechEngine> {
                return std::make_unique<TFakeEngine>(voices);
            }};
}

const QLocale kBrazil(QLocale::Portuguese, QLocale::Brazil);
const QLocale kPortugal(QLocale::Portuguese, QLocale::Portugal);

// Each language of the game and the locale its voice is asked for.
QMap<QString, QLocale> Countries() {
    return {{QStringLiteral("lb"), QLocale(QLocale::Luxembourgish, QLocale::Luxembourg)},
            {QStringLiteral("de"), QLocale(QLocale::German, QLocale::Germany)},
            {QStringLiteral("fr"), QLocale(QLocale::French, QLocale::France)},
            {QStringLiteral("en"), QLocale(QLocale::English, QLocale::UnitedKingdom)},
            {QStringLiteral("pt"), kPortugal}};
}

}  // namespace

class SpeechVoiceTest : public QObject {
    Q_OBJECT

private slots:
    // The speaker asks for the country each language is spoken in.
    void theSpeakerAsksForTheLanguagesCountry_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale>("asked");
        const QMap<QString, QLocale> countries = Countries();
        for (auto it = countries.begin(); it != countries.end(); ++it) {
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
        }
    }
    void theSpeakerAsksForTheLanguagesCountry() {
        QFETCH(QString, language);
        QFETCH(QLocale, asked);
        for (const bool offered : {true, false}) {
            const QList<QLocale> voices = offered ? QList<QLocale>{asked} : QList<QLocale>{kBrazil};
            TQtSpeaker speaker(QStringLiteral("fake"), FakeEngines(voices));
            QSignalSpy checked(&speaker, &ISpeaker::SupportChecked);
            speaker.Check(language);
            QTRY_COMPARE(checked.count(), 1);
            QCOMPARE(checked.first().at(0).toString(), language);
            QCOMPARE(checked.first().at(1).value<TSpeechProblem>(),
                     offered ? TSpeechProblem::None : TSpeechProblem::NoVoice);
        }
    }

    // A language the game speaks must be in the table above.
    void everyLanguageIsAsked() { QCOMPARE(LanguageCodes().size(), 5); }

    // The locale asked of the engine: the language's own country where it is offered.
    void voiceLocale_data() {
        QTest::addColumn<QLocale>("wanted");
        QTest::addColumn<QList<QLocale>>("offered");
        QTest::addColumn<QString>("chosen");  // empty: none
        const QLocale lb(QLocale::Luxembourgish, QLocale::Luxembourg);
        QTest::newRow("its own country")
            << kPortugal << QList<QLocale>{kBrazil, kPortugal, lb} << "pt_PT";
        QTest::newRow("another country of it")
            << kPortugal << QList<QLocale>{lb, kBrazil} << "pt_BR";
        QTest::newRow("not offered") << kPortugal << QList<QLocale>{lb} << "";
        QTest::newRow("nothing offered") << lb << QList<QLocale>{} << "";
    }
    void voiceLocale() {
        QFETCH(QLocale, wanted);
        QFETCH(QList<QLocale>, offered);
        QFETCH(QString, chosen);
        const std::optional<QLocale> locale = VoiceLocale(wanted, offered);
        QCOMPARE(locale ? locale->name() : QString(), chosen);
    }

    // The voice among those listed under the chosen locale, as speech-dispatcher lists
    // espeak-ng's: Portugal's Portuguese filed under Brazil beside Brazil's own.
    void voiceName_data() {
        QTest::addColumn<QLocale>("wanted");
        QTest::addColumn<QList<TOfferedVoice>>("offered");
        QTest::addColumn<QString>("chosen");  // empty: the engine's own choice
        const QList<TOfferedVoice> espeak = {{kBrazil, QStringLiteral("Portuguese (Portugal)")},
                                             {kBrazil, QStringLiteral("Portuguese (Brazil)")}};
        QTest::newRow("named after its country") << kPortugal << espeak << "Portuguese (Portugal)";
        QTest::newRow("named, listed second")
            << kPortugal << QList<TOfferedVoice>{espeak[1], espeak[0]} << "Portuguese (Portugal)";
        QTest::newRow("listed under its country")
            << kPortugal << QList<TOfferedVoice>{espeak[1], {kPortugal, QStringLiteral("Joana")}}
            << "Joana";
        QTest::newRow("only another country's")
            << kPortugal << QList<TOfferedVoice>{espeak[1]} << "";
        QTest::newRow("a language of one country")
            << QLocale(QLocale::Luxembourgish, QLocale::Luxembourg)
            << QList<TOfferedVoice>{{QLocale(QLocale::Luxembourgish, QLocale::Luxembourg),
                                     QStringLiteral("Luxembourgish")}}
            << "Luxembourgish";
        QTest::newRow("Britain's English before the Caribbean's")
            << QLocale(QLocale::English, QLocale::UnitedKingdom)
            << QList<TOfferedVoice>{{QLocale(QLocale::English, QLocale::UnitedStates),
                                     QStringLiteral("English (Caribbean)")},
                                    {QLocale(QLocale::English, QLocale::UnitedKingdom),
                                     QStringLiteral("English (Great Britain)")}}
            << "English (Great Britain)";
    }
    void voiceName() {
        QFETCH(QLocale, wanted);
        QFETCH(QList<TOfferedVoice>, offered);
        QFETCH(QString, chosen);
        QCOMPARE(::VoiceName(wanted, offered).value_or(QString()), chosen);
    }
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SpeechVoiceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "speech_voice_test.moc"
