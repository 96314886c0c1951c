// Reading aloud in the real window through a fake speaker: what each command asks to be said,
// silence while reading is off, the setting kept, and the item disabled where nothing can speak.
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

#include "gui/base/settings_store.h"
#include "gui/help/how_to_play.h"
#include "gui/i18n/languages.h"
#include "gui/i18n/spoken_math.h"
#include "gui/sheet_riddle/sheet_riddle_dialog.h"
#include "gui/speech/qt_speaker.h"
#include "gui/speech/reading.h"
#include "riddle/sheet_code.h"
#include "support/scripted_random.h"
#include "window_fixture.h"

namespace {

// Remembers what it was asked; an utterance replaces the one before, as the real speaker's do.
class TFakeSpeaker final : public ISpeaker {
public:
    struct TLog {
        int created = 0;
        QStringList said;
        QStringList languages;
        int replaced = 0;
        int stops = 0;
        int checks = 0;  // those that would start an engine
        QHash<QString, TSpeechProblem> problems;
    };
    explicit TFakeSpeaker(TLog& log) : log_(log) { ++log_.created; }

    void Check(const QString& language) override {
        ++log_.checks;
        emit SupportChecked(language, log_.problems.value(language, TSpeechProblem::None));
    }
    void CheckInstalled(const QString& language) override {
        if (log_.problems.value(language) == TSpeechProblem::NoEngine) {
            emit SupportChecked(language, TSpeechProblem::NoEngine);
        }
    }
    void Say(const QString& language, const QString& text) override {
        emit SupportChecked(language, log_.problems.value(language, TSpeechProblem::None));
        if (log_.problems.value(language, TSpeechProblem::None) != TSpeechProblem::None) {
            return;
        }
        if (speaking_) {
            ++log_.replaced;
        }
        speaking_ = true;
        log_.said << text;
        log_.languages << language;
    }
    void Stop() override {
        speaking_ = false;
        ++log_.stops;
    }

private:
    TLog& log_;
    bool speaking_ = false;
};

// Level 1: symbol 0 is a red triangle worth 4, symbol 1 a yellow star worth 7, symbol 2 a blue
// circle worth 1; the question row shows symbols 1, 0, 2.
const std::vector<riddle::testing::TScriptedRandom::TDraw> kLevel1Riddle = {
    {9, 3}, {6, 2}, {6, 0}, {9, 6}, {6, 3}, {6, 3}, {9, 0}, {6, 1}, {6, 1}, {3, 1}, {3, 0}, {3, 2}};
constexpr const char* kQuestion =
    "Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen? ";
constexpr const char* kRows =
    "dräi Dräiecker, rout, ass gläich zwielef. dräi Stären, giel, ass gläich eenanzwanzeg. dräi "
    "Kreesser, blo, ass gläich dräi. Stär, giel, plus Dräieck, rout, plus Krees, blo, ass gläich "
    "wéi vill?";

}  // namespace

class SpeechWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWindowFixture> f;
    riddle::testing::TScriptedRandom random;
    TFakeSpeaker::TLog log;

    void Open() {
        f = std::make_unique<TWindowFixture>();
        f->Open(&random);
        f->Feature<TReading>().SetSpeakerFactory(
            [this] { return std::make_unique<TFakeSpeaker>(log); });
    }
    QAction* Item() const { return f->Item("mSettingsReadAloud"); }
    QMenu* Settings() const { return f->Find<QMenu>(QStringLiteral("mSettings")); }
    void TurnOn() {
        Item()->trigger();
        QVERIFY(Item()->isChecked());
    }
    void Type(std::array<int, 4> answers) {
        for (int i = 0; i < 4; ++i) {
            f->Answer(i)->clear();
            QTest::keyClicks(f->Answer(i), QString::number(answers[i]));
        }
    }
    QString Said() const { return log.said.isEmpty() ? QString() : log.said.last(); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        QSettings(QStringLiteral("vexorad"), QStringLiteral("vexorad")).clear();
        // Cleared by another hand than the game's: the next read is a new start's.
        TSettingsStore::UseFile({});
        SwitchLanguage(QStringLiteral("lb"));
        random = riddle::testing::TScriptedRandom(kLevel1Riddle);
        log = {};
        Open();
    }
    void cleanup() { f.reset(); }

    void offByDefaultSaysNothingAndMakesNoSpeaker() {
        QVERIFY(!Item()->isChecked());
        QVERIFY(Item()->isEnabled());
        QCOMPARE(Item()->text(), QStringLiteral("Virliesen"));
        f->Press();
        Type({4, 5, 1, 12});
        f->Press();
        QTest::mouseClick(f->SolutionButton(), Qt::LeftButton);
        f->Item("acReadAgain")->trigger();
        f->Item("mHelpHint")->trigger();
        f->Item("mHelpWhy")->trigger();
        f->Item("mGameNew")->trigger();
        QCOMPARE(log.created, 0);
        QVERIFY(log.said.isEmpty());
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Start"));
    }

    void eachCommandAsksForItsSentence() {
        TurnOn();
        QCOMPARE(log.checks, 1);  // turning it on asks whether it can be had
        QVERIFY(log.said.isEmpty());
        f->Press();
        QCOMPARE(Said(), QString::fromUtf8(kQuestion) + QString::fromUtf8(kRows));
        QCOMPARE(log.languages.last(), QStringLiteral("lb"));

        f->Item("acReadAgain")->trigger();
        QCOMPARE(Said(), QString::fromUtf8(kRows));
        QCOMPARE(log.replaced, 1);

        Type({4, 5, 1, 12});
        f->Press();
        QCOMPARE(Said(), QString::fromUtf8("Dräieck, rout: Richteg. Stär, giel: Falsch. "
                                           "Krees, blo: Richteg. Resultat: Richteg."));

        QTest::mouseClick(f->SolutionButton(), Qt::LeftButton);
        QCOMPARE(Said(),
                 QString::fromUtf8("Dräieck, rout, ass véier. Stär, giel, ass siwen. Krees, "
                                   "blo, ass eent. Stär, giel, plus Dräieck, rout, plus "
                                   "Krees, blo, ass gläich zwielef."));

        // The next riddle of the same game goes without the question.
        random.Append(kLevel1Riddle);
        f->Press();
        QCOMPARE(Said(), QString::fromUtf8(kRows));
        QCOMPARE(log.said.size(), 5);

        const int stops = log.stops;
        f->Item("mGameNew")->trigger();
        QCOMPARE(log.stops, stops + 1);
        // No riddle on the board: Ctrl+R has nothing to read.
        f->Item("acReadAgain")->trigger();
        QCOMPARE(log.said.size(), 5);
        // The first riddle of the new game asks the question again.
        random.Append(kLevel1Riddle);
        f->Press();
        QVERIFY(Said().startsWith(QString::fromUtf8(kQuestion)));
    }

    // "Tipp" and "Firwat?" read the step they show.
    void hintsAndWhyAreRead() {
        TurnOn();
        f->Press();
        f->Item("mHelpHint")->trigger();
        auto* shown = f->Find<QLabel>(QStringLiteral("laTeachingText"));
        QVERIFY(!shown->text().isEmpty());
        // The lead, its row's number in words.
        QCOMPARE(
            Said(),
            QString(shown->text()).replace(QStringLiteral("Rei 1"), QStringLiteral("Rei eent")));
        // The result, read with its signs in words.
        f->Item("mHelpHint")->trigger();
        QVERIFY(shown->text().contains(QLatin1Char('=')));
        QVERIFY(Said().contains(QStringLiteral(" ass gläich ")) && !Said().contains(u'='));
        QCOMPARE(log.said.size(), 3);
        Type({4, 5, 1, 12});
        f->Press();
        f->Item("mHelpWhy")->trigger();
        QVERIFY(shown->text().contains(QLatin1Char('\n')));  // the whole working
        QVERIFY(Said().contains(QStringLiteral(" ass gläich ")) && !Said().contains(u'='));
    }

    // A worksheet's riddle put on the board is a new riddle too.
    void aSheetRiddleIsRead() {
        TurnOn();
        riddle::TWorksheetOptions sheet;
        sheet.level = 2;
        sheet.seed = 4711;
        AnswerDialogs<TSheetRiddleDialog>(*f->window, [&sheet](TSheetRiddleDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("edSheetCode"))
                ->setText(QString::fromStdString(riddle::SheetCode(sheet)));
            dialog.findChild<QSpinBox*>(QStringLiteral("seSheetRiddle"))->setValue(2);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btOpenSheetRiddle")),
                              Qt::LeftButton);
            return dialog.result();
        });
        f->Item("mGameSheetRiddle")->trigger();
        QCOMPARE(f->MainButton()->text(), QString::fromUtf8("Änwert"));
        QCOMPARE(log.said.size(), 1);
        QVERIFY(Said().startsWith(QString::fromUtf8(kQuestion)));
        for (int row = 0; row < 3; ++row) {
            const int sum =
                f->Find<QLineEdit>(QStringLiteral("edResult%1").arg(row))->text().toInt();
            QVERIFY2(Said().contains(QString::fromUtf8(" ass gläich %1.")
                                         .arg(SpokenNumber(sum, QStringLiteral("lb")))),
                     qPrintable(Said()));
        }
        QVERIFY(Said().endsWith(QString::fromUtf8("ass gläich wéi vill?")));
    }

    void aFailedEvaluationSaysNothing() {
        TurnOn();
        f->Press();
        const int said = log.said.size();
        f->Answer(0)->setText(QStringLiteral("x"));  // pasted past the validator
        f->Press();
        QCOMPARE(log.said.size(), said);
        QCOMPARE(f->MainButton()->text(), QString::fromUtf8("Änwert"));
    }

    void turningOffFallsSilent() {
        TurnOn();
        f->Press();
        const int stops = log.stops;
        Item()->trigger();
        QCOMPARE(log.stops, stops + 1);
        Type({4, 7, 1, 12});
        f->Press();
        QCOMPARE(log.said.size(), 1);
    }

    void readsInTheLanguageChosen() {
        TurnOn();
        f->Item("mSettingsLanguage_de")->trigger();
        QCoreApplication::sendPostedEvents();
        f->Press();
        QCOMPARE(log.languages.last(), QStringLiteral("de"));
        QVERIFY2(Said().startsWith(QStringLiteral("Welche Ziffern verstecken sich hinter den "
                                                  "verschiedenen Formen? drei Dreiecke, rot, "
                                                  "ist gleich zwölf.")),
                 qPrintable(Said()));
        QCOMPARE(Item()->text(), QStringLiteral("Vorlesen"));
        SwitchLanguage(QStringLiteral("lb"));
    }

    void theChoiceIsRemembered() {
        TurnOn();
        Open();
        QVERIFY(Item()->isChecked());
        f->Press();
        QCOMPARE(log.said.size(), 1);
        Item()->trigger();
        Open();
        QVERIFY(!Item()->isChecked());
    }

    // While reading is off, opening the menu starts no engine: it only finds a missing one.
    void theMenuOnlyLooksForAnEngine_data() {
        QTest::addColumn<TSpeechProblem>("problem");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("no voice") << TSpeechProblem::NoVoice << false;
        QTest::newRow("no engine") << TSpeechProblem::NoEngine << true;
    }
    void theMenuOnlyLooksForAnEngine() {
        QFETCH(TSpeechProblem, problem);
        QFETCH(bool, disabled);
        log.problems.insert(QStringLiteral("lb"), problem);
        emit Settings()->aboutToShow();
        QCOMPARE(log.checks, 0);
        QCOMPARE(Item()->isEnabled(), !disabled);
        QCOMPARE(f->Feature<TReading>().Unavailable().isEmpty(), !disabled);
    }

    // Without a voice for the language the item is disabled and says why; the game is as it was.
    void noVoiceDisablesTheItem() {
        log.problems.insert(QStringLiteral("lb"), TSpeechProblem::NoVoice);
        Item()->trigger();
        emit Settings()->aboutToShow();
        QVERIFY(!Item()->isEnabled());
        QVERIFY(!Item()->isChecked());
        const QString why = QString::fromUtf8(
            "Virliesen geet net: d'Sproochausgab huet keng Stëmm fir Lëtzebuergesch.");
        QCOMPARE(Item()->toolTip(), why);
        QCOMPARE(f->Feature<TReading>().Unavailable(), why);
        f->Press();
        QVERIFY(log.said.isEmpty());
        QCOMPARE(f->MainButton()->text(), QString::fromUtf8("Änwert"));
        // German has a voice: the item comes back with the choice that was kept.
        f->Item("mSettingsLanguage_de")->trigger();
        QCoreApplication::sendPostedEvents();
        QTRY_VERIFY(Item()->isEnabled());
        QVERIFY(Item()->isChecked());
        QVERIFY(f->Feature<TReading>().Unavailable().isEmpty());
        QCOMPARE(Item()->toolTip(), Item()->text());  // no reason of its own
        SwitchLanguage(QStringLiteral("lb"));
    }

    // The how-to-play page's button is always there: it reads the page once, as its spoken form,
    // whether reading aloud is on or not, and leaves the setting as it was.
    void theHowToPlayPageIsReadOnRequest_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("reading off") << false;
        QTest::newRow("reading on") << true;
    }
    void theHowToPlayPageIsReadOnRequest() {
        QFETCH(bool, on);
        if (on) {
            TurnOn();
        }
        f->Item("mHelpHowToPlay")->trigger();
        auto* page = f->Find<THowToPlay>(QStringLiteral("dlgHowToPlay"));
        auto* read = f->Find<QPushButton>(QStringLiteral("btHowToPlayRead"));
        QVERIFY(read->isVisibleTo(page));
        QCOMPARE(read->text(), QStringLiteral("Virliesen"));
        const QString plain = page->Text();
        QTest::mouseClick(read, Qt::LeftButton);
        QCOMPARE(log.said.size(), 1);
        QCOMPARE(Said(), SpokenText(plain, QStringLiteral("lb")));
        QVERIFY2(!Said().contains(QRegularExpression(QStringLiteral("[0-9=]"))),
                 qPrintable(Said()));
        QCOMPARE(page->Text(), plain);
        QVERIFY(!f->Find<QLabel>(QStringLiteral("laHowToPlayReadNote"))->isVisibleTo(page));
        QCOMPARE(Item()->isChecked(), on);
        // Read once: the game itself stays silent while reading is off.
        f->Press();
        QCOMPARE(log.said.size(), on ? 2 : 1);
    }

    // Where nothing can speak, the button stays and, pressed, says why beside it; the page ends
    // with the reason as well.
    void theHowToPlayPageSaysWhyReadingCannotBeHad_data() {
        QTest::addColumn<TSpeechProblem>("problem");
        QTest::newRow("no voice") << TSpeechProblem::NoVoice;
        QTest::newRow("no engine") << TSpeechProblem::NoEngine;
    }
    void theHowToPlayPageSaysWhyReadingCannotBeHad() {
        QFETCH(TSpeechProblem, problem);
        log.problems.insert(QStringLiteral("lb"), problem);
        f->Item("mHelpHowToPlay")->trigger();
        auto* page = f->Find<THowToPlay>(QStringLiteral("dlgHowToPlay"));
        auto* read = f->Find<QPushButton>(QStringLiteral("btHowToPlayRead"));
        auto* note = f->Find<QLabel>(QStringLiteral("laHowToPlayReadNote"));
        QVERIFY(read->isVisibleTo(page));
        QVERIFY(!note->isVisibleTo(page));
        QTest::mouseClick(read, Qt::LeftButton);
        QVERIFY(log.said.isEmpty());
        const QString why = f->Feature<TReading>().Unavailable();
        QVERIFY(!why.isEmpty());
        QVERIFY(note->isVisibleTo(page));
        QCOMPARE(note->text(), why);
        QVERIFY(page->Text().endsWith(why));
        QVERIFY(!Item()->isChecked());
    }

    // The real speaker, with the speech-dispatcher engine missing or not answering: the item is
    // disabled with its reason once the menu has been opened, and a whole riddle plays.
    void noEngineDisablesTheItem_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("why");
        QTest::newRow("no engine") << "vexorad-no-such-engine"
                                   << QString::fromUtf8(
                                          "Virliesen geet net: op dësem Computer "
                                          "ass keng Sproochausgab "
                                          "(speech-dispatcher) installéiert.");
        QTest::newRow("no server") << "speechd"
                                   << QString::fromUtf8(
                                          "Virliesen geet net: d'Sproochausgab "
                                          "(speech-dispatcher) äntwert net.");
    }
    void noEngineDisablesTheItem() {
        QFETCH(QString, engine);
        QFETCH(QString, why);
        QTemporaryDir nowhere;
        // Nothing listens there, and with an address given speech-dispatcher is not started.
        qputenv("SPEECHD_ADDRESS",
                QByteArray("unix_socket:") + QFile::encodeName(nowhere.filePath("none.sock")));
        f->Feature<TReading>().SetSpeakerFactory(
            [engine] { return std::make_unique<TQtSpeaker>(engine, LinkedSpeechEngines()); });
        QSignalSpy changed(&f->Feature<TReading>(), &TReading::AvailabilityChanged);
        Item()->trigger();
        emit Settings()->aboutToShow();
        QTRY_VERIFY_WITH_TIMEOUT(!Item()->isEnabled(), 20000);
        QCOMPARE(Item()->toolTip(), why);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(f->Feature<TReading>().Unavailable(), why);
        f->Press();
        f->TypeRightAnswers();
        f->Press();
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Weider"));
        QCOMPARE(f->window->State().iCorrect, 1);
        f.reset();
        qunsetenv("SPEECHD_ADDRESS");
    }
};

QTEST_MAIN(SpeechWindowTest)
#include "speech_window_test.moc"
