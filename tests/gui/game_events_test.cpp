// The game's events, heard on the real window: what each command announces, when, and with
// what; a command that fails announces nothing.
#include <QtTest>

#include "gui/game/game_controller.h"
#include "gui/i18n/languages.h"
#include "window_fixture.h"

namespace {

// Everything the controller says, in order, one word each, with what the board showed as it
// was said.
class THeard : public QObject, public IGameListener {
public:
    THeard(TWindowFixture& f) : f_(f) {
        TGameController& game = f.window->Controller();
        game.Listen(*this, this);
        connect(&game, &TGameController::Leaving, this, [this] { words << "leaving"; });
    }
    void GameStarted() override { words << "started " + Caption(); }
    void RiddleShown(const TRiddleShown& shown) override {
        words << QStringLiteral("riddle %1 %2").arg(Caption()).arg(shown.firstOfGame);
        last = shown;
    }
    void AnswersMarked(const TAnswersMarked& m) override {
        words << "marked " + Caption();
        marked = m;
    }
    void SolutionShown() override { words << "solution"; }
    void LevelChosen(int level) override { words << QStringLiteral("level %1").arg(level); }
    void LookChosen(bool shapes, bool colors) override {
        words << QStringLiteral("look %1 %2").arg(shapes).arg(colors);
    }
    void LanguageChanged() override { words << "language"; }

    QStringList words;
    TRiddleShown last;
    TAnswersMarked marked;

private:
    QString Caption() const { return f_.MainButton()->text(); }
    TWindowFixture& f_;
};

// The snapshot as each event finds it, with the caption the player sees then.
class TSnapshots : public QObject, public IGameListener {
public:
    explicit TSnapshots(TWindowFixture& f) : f_(f) { f.window->Host().Listen(*this, this); }
    void GameStarted() override { Note("started"); }
    void RiddleShown(const TRiddleShown&) override { Note("riddle"); }
    void AnswersMarked(const TAnswersMarked&) override { Note("marked"); }
    void SolutionShown() override { Note("solution"); }
    void LevelChosen(int) override { Note("level"); }
    void LookChosen(bool, bool) override { Note("look"); }

    struct TNoted {
        QString event;
        QString caption;
        TGameSnapshot snapshot;
    };
    std::vector<TNoted> noted;

private:
    void Note(const char* event) {
        noted.push_back(
            {QLatin1String(event), f_.MainButton()->text(), f_.window->Host().Snapshot()});
    }
    TWindowFixture& f_;
};

// Counts the riddles it hears.
class TCounting : public QObject, public IGameListener {
public:
    explicit TCounting(int& count) : count_(count) {}
    void RiddleShown(const TRiddleShown&) override { ++count_; }

private:
    int& count_;
};

}  // namespace

class GameEventsTest : public TWindowTestCase {
    Q_OBJECT
private slots:
    void eachCommandAnnouncesOnceTheBoardShowsIt() {
        THeard heard(*f);
        f->Press();
        QCOMPARE(heard.words, QStringList({"leaving", "riddle Änwert 1"}));
        QCOMPARE(heard.last.riddle.result, vexorad::testing::RightAnswers(f->window->State())[3]);
        QVERIFY(heard.last.sheet.isEmpty());
        heard.words.clear();

        f->Press();
        QCOMPARE(heard.words, QStringList({"marked Weider"}));
        heard.words.clear();
        QTest::mouseClick(f->SolutionButton(), Qt::LeftButton);
        f->Press();
        QCOMPARE(heard.words, QStringList({"solution", "leaving", "riddle Änwert 0"}));
        heard.words.clear();

        f->Item("mSettingsLevel3")->trigger();
        f->Item("mSettingsShapesColors")->trigger();
        f->Item("mGameNew")->trigger();
        QCOMPARE(heard.words, QStringList({"leaving", "level 3", "leaving", "look 1 0", "leaving",
                                           "started Start"}));
    }

    // The verdicts the event carries are the evaluation's, for every kind of answer the field
    // accepts, and the answers are as typed.
    void theVerdictsAreTheEvaluations_data() {
        QTest::addColumn<int>("wrong");  // which answer is typed wrong; -1: none
        QTest::newRow("all right") << -1;
        QTest::newRow("first wrong") << 0;
        QTest::newRow("second wrong") << 1;
        QTest::newRow("result wrong") << 3;
    }
    void theVerdictsAreTheEvaluations() {
        QFETCH(int, wrong);
        THeard heard(*f);
        f->Press();
        const std::array<int, 4> right = vexorad::testing::RightAnswers(f->window->State());
        std::array<QString, 4> typed;
        for (int i = 0; i < 4; ++i) {
            const int value = i == wrong ? right[std::size_t(i)] % 9 + 1 : right[std::size_t(i)];
            typed[std::size_t(i)] = QString::number(value);
            f->Answer(i)->setText(typed[std::size_t(i)]);
        }
        f->Press();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(heard.marked.answers[std::size_t(i)], typed[std::size_t(i)]);
            QCOMPARE(heard.marked.right[std::size_t(i)], i != wrong);
            QCOMPARE(AccessibleName(f->Find<QLabel>(QStringLiteral("imEval%1").arg(i))),
                     QString::fromUtf8(i != wrong ? "Richteg" : "Falsch"));
        }
        QCOMPARE(f->window->State().aVerdicts, heard.marked.right);
    }

    void aFailedEvaluationAnnouncesNothing() {
        f->Press();
        THeard heard(*f);
        f->Answer(0)->setText(QStringLiteral("x"));
        f->Press();
        QCOMPARE(f->shown.size(), std::size_t(1));
        QVERIFY(heard.words.isEmpty());
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
    }

    void aLanguageChangeIsAnnounced() {
        THeard heard(*f);
        SwitchLanguage(QStringLiteral("de"));
        QCoreApplication::processEvents();
        SwitchLanguage(QStringLiteral("lb"));
        QCoreApplication::processEvents();
        QCOMPARE(heard.words, QStringList({"language", "language"}));
    }

    // A listener that joined through the host and is gone hears nothing more: the sanitizer
    // build would catch a call into it.
    void aListenerGoneThroughTheHostHearsNothing() {
        int heard = 0;
        auto* listener = new TCounting(heard);
        f->window->Host().Listen(*listener, listener);
        f->Press();
        QCOMPARE(heard, 1);
        delete listener;
        f->Press();
        f->Press();
        QCOMPARE(heard, 1);
    }

    // Through a riddle's phases, and a riddle from elsewhere that lends the menu its marks, the
    // snapshot says what the caption and the marks show, and counts the hints of each riddle.
    void theSnapshotFollowsTheRiddlesPhases() {
        TSnapshots heard(*f);
        f->Press();
        f->Item("mHelpHint")->trigger();
        f->Item("mHelpHint")->trigger();
        f->Press();
        QTest::mouseClick(f->SolutionButton(), Qt::LeftButton);
        f->Press();
        f->Item("mSettingsLevel3")->trigger();
        f->Item("mSettingsShapesColors")->trigger();
        f->window->Host().PutRiddle(
            2, false, true, [](riddle::TGame& game) { game.Generate(); }, QStringLiteral("X:1"));
        f->Item("mHelpHint")->trigger();
        f->Item("mGameNew")->trigger();

        using P = TPhase;
        const std::vector<std::pair<QString, TGameSnapshot>> expected = {
            {"riddle", {P::Evaluate, true, true, 1, 0}},
            {"marked", {P::Next, true, true, 1, 2}},
            {"solution", {P::Next, true, true, 1, 2}},
            {"riddle", {P::Evaluate, true, true, 1, 0}},
            {"level", {P::Evaluate, true, true, 3, 0}},
            {"look", {P::Evaluate, true, false, 3, 0}},
            {"riddle", {P::Evaluate, false, true, 3, 0}},
            // The new game gives the menu its own marks back first.
            {"started", {P::Start, true, false, 3, 0}},
        };
        QCOMPARE(heard.noted.size(), expected.size());
        const QStringList captions = {"Start", QString::fromUtf8("Änwert"), "Weider"};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& noted = heard.noted[i];
            QCOMPARE(noted.event, expected[i].first);
            QVERIFY2(noted.snapshot == expected[i].second, qPrintable(QString::number(i)));
            QCOMPARE(noted.caption, captions[int(noted.snapshot.phase)]);
        }
        QCOMPARE(f->window->Host().Snapshot().hints, 0);
        QCOMPARE(f->window->Host().HintsUsed(), 0);
    }

    // Generation that finds both looks off repairs them through the shapes item: heard as a
    // look chosen before the riddle.
    void theRepairOfBothLooksOffIsHeard() {
        f->Item("mSettingsShapesShapes")->trigger();
        f->Item("mSettingsShapesColors")->trigger();
        THeard heard(*f);
        f->Press();
        QCOMPARE(heard.words, QStringList({"leaving", "leaving", "look 1 0", "riddle Änwert 1"}));
        QVERIFY(heard.last.shapes);
        QVERIFY(!heard.last.colors);
    }
};

QTEST_MAIN(GameEventsTest)
#include "game_events_test.moc"
