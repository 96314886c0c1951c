// Thousands of random player actions on the real window, checking the game's rules after each.
#include <QApplication>
#include <QMenu>
#include <QRandomGenerator>
#include <QtTest>

#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"
#include "riddle/texts.h"
#include "support/answer_oracle.h"
#include "window_fixture.h"

using namespace riddle;
using namespace vexorad::testing;

namespace {

// What the score column and the solution button must show, kept from what the player saw.
struct TExpected {
    // Stays false until the first Evaluate; until then, and again after a new game, the four score
    // cells must be empty rather than show zeros.
    bool scored = false;
    // Counts copied at the last Evaluate. The score column is compared with these, not with the
    // live state, so a change made by any other action shows up as a mismatch.
    int tableAsked = 0;
    int tableCorrect = 0;
    // True only after an Evaluate that left iCorrect unchanged; the solution button, the next
    // riddle or a new game takes it back.
    bool solutionOffered = false;
    // Guards the row checks: before the first Start and after a new game there are no equations to
    // verify.
    bool riddleOnBoard = false;
};

// The score column's texts, written here from the rule as the player sees it rather than by the
// game's own formatting: a count right-aligned in five places, a percentage in four places and
// "%", so that its digits stand one place further left; halves of a per cent go to the even
// neighbour.
QString CountText(int n) {
    // rightJustified pads but does not cut, so a number wider than five places would be returned
    // whole.
    return QString::number(n).rightJustified(5, u' ');
}

// Integer arithmetic throughout, so an exact half is recognised without floating-point error. Zero
// asked gives 0 and skips the division.
QString PercentText(int correct, int asked) {
    int percent = 0;
    if (asked > 0) {
        percent = 100 * correct / asked;
        // Comparing twice the remainder with the divisor tells below, at or above half. 2 of 3:
        // 200 / 3 is 66 rest 2, and 4 > 3 gives 67. 1 of 8: 12 rest 4, and 8 == 8 is a half, so
        // the even 12 stays; 3 of 8 stops at the odd 37 and becomes 38.
        const int twiceRest = 2 * (100 * correct % asked);
        if (twiceRest > asked || (twiceRest == asked && percent % 2 == 1)) {
            ++percent;
        }
    }
    return QString::number(percent).rightJustified(4, u' ') + u'%';
}

// An unset variable or one that is not a number gives the fallback, while an explicit 0 is used as
// it is.
int EnvNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The equation rows as the window shows them: shapes matched to the legend by their look, and
// the sums as printed.
std::array<TSeenRow, 3> SeenRows(const TWindowFixture& f) {
    // Read afresh on every call, because menu actions between two checks may change how the shapes
    // look. The literal array sizes here and below must match the constants that bound the loops.
    std::array<TSeenShape, 3> legend;
    for (int i = 0; i < kSymbolCount; ++i) {
        const auto* shape = f.Find<TShape>(QStringLiteral("shShape%1").arg(i));
        legend[i] = {true, shape->Kind(), shape->Color()};
    }
    std::array<TSeenRow, 3> rows;
    for (int r = 0; r < kEquationRows; ++r) {
        std::array<TSeenShape, 6> cells;
        for (int cell = 0; cell < kCellsPerRow; ++cell) {
            const TShape* shape = f.Cell(r, cell);
            // Hidden cells are passed on with their flag instead of being skipped, so each cell
            // keeps its position in the row.
            cells[cell] = {shape->Visible(), shape->Kind(), shape->Color()};
        }
        const QString sum = f.Find<QLineEdit>(QStringLiteral("edResult%1").arg(r))->text();
        // toInt gives 0 for text that is not a number, so such a sum is compared as 0.
        rows[r] = SeenRow(cells, legend, sum.toInt());
    }
    return rows;
}

}  // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT

private slots:
    // The expected texts above stand on these, which are the game's own examples.
    void expectedScoreTexts_data() {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("percent");
        // Covers the branch that avoids dividing by zero.
        QTest::newRow("none asked") << 0 << 0 << "    0"
                                    << "   0%";
        QTest::newRow("0 of 1") << 0 << 1 << "    0"
                                << "   0%";
        QTest::newRow("1 of 1") << 1 << 1 << "    1"
                                << " 100%";
        QTest::newRow("1 of 8, 12.5 to even") << 1 << 8 << "    1"
                                              << "  12%";
        QTest::newRow("3 of 8, 37.5 to even") << 3 << 8 << "    3"
                                              << "  38%";
        QTest::newRow("2 of 3") << 2 << 3 << "    2"
                                << "  67%";
        QTest::newRow("42 of 56") << 42 << 56 << "   42"
                                  << "  75%";
        QTest::newRow("999 of 999") << 999 << 999 << "  999"
                                    << " 100%";
    }
    void expectedScoreTexts() {
        QFETCH(int, correct);
        QFETCH(int, asked);
        QFETCH(QString, right);
        QFETCH(QString, percent);
        QCOMPARE(CountText(correct), right);
        QCOMPARE(PercentText(correct, asked), percent);
    }

    // Each round performs one random action, updates the expectation from what a player would
    // know, then compares the whole window with it. The first broken rule ends the test.
    void randomActionsKeepTheRules() {
        // One seed drives both the player and the riddles, so setting it to the number in a
        // failure message repeats the run.
        const auto seed = static_cast<quint32>(EnvNumber("VEXORAD_PLAY_SEED", 20261222));
        const int actions = EnvNumber("VEXORAD_PLAY_ACTIONS", 20000);
        QRandomGenerator player(seed);
        // Declared before the fixture, which receives its address, so it is destroyed after it.
        TStdRandomSource riddles(seed);
        TWindowFixture f;
        f.Open(&riddles);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

        const char* items[] = {
            "mGameNew",        "mGameExit",       "mSettingsLevel1",       "mSettingsLevel2",
            "mSettingsLevel3", "mSettingsLevel4", "mSettingsShapesShapes", "mSettingsShapesColors",
            "mHelpAbout"};
        auto* grid = f.Find<TStringGrid>(QStringLiteral("sgEval"));
        TExpected expected;
        int evaluations = 0;
        int wins = 0;

        for (int n = 0; n < actions; ++n) {
            QString action;
            // Read through a reference: after the action, s is expected to show the new state, so
            // any earlier value needed must be copied first.
            const TGameState& s = f.window->State();
            // Out of 11: four for the main button, one for the solution, three for typing, one for
            // clearing and two for the menu.
            const int choice = player.bounded(11);
            if (choice < 4) {
                // Taken before the press, since the caption decides what the press means and may
                // be different afterwards.
                const QString caption = f.MainButton()->text();
                const int correctBefore = s.iCorrect;
                action = "press " + caption;
                f.Press();
                if (caption == QString::fromUtf8(kCaptionEvaluate)) {
                    ++evaluations;
                    wins += s.iCorrect - correctBefore;
                    expected.scored = true;
                    expected.tableAsked = s.iAsked;
                    expected.tableCorrect = s.iCorrect;
                    // An unchanged iCorrect means the answer was wrong, the one case in which the
                    // solution is offered.
                    expected.solutionOffered = s.iCorrect == correctBefore;
                } else {
                    expected.solutionOffered = false;
                    expected.riddleOnBoard = true;
                }
            } else if (choice < 5) {
                action = "solution";
                // Clicked whether or not the button is enabled; a disabled one must ignore it, so
                // the expectation is false either way.
                QTest::mouseClick(f.SolutionButton(), Qt::LeftButton);
                expected.solutionOffered = false;
            } else if (choice < 8) {
                const int field = player.bounded(4);
                // The upper bound is exclusive: answers 0 to 2 get 0 to 9, answer 3 gets 0 to 99.
                const QString digits = QString::number(player.bounded(field < 3 ? 10 : 100));
                action = QStringLiteral("type %1 into answer %2").arg(digits).arg(field);
                if (player.bounded(3) == 0) {
                    // Sometimes the right answer, so that riddles are also won.
                    f.TypeRightAnswers();
                    action = "type the right answers";
                } else {
                    // Emptied first, because keyClicks would otherwise add the digits to the text
                    // already there.
                    f.Answer(field)->clear();
                    QTest::keyClicks(f.Answer(field), digits);
                }
            } else if (choice < 9) {
                const int field = player.bounded(4);
                action = QStringLiteral("clear answer %1").arg(field);
                f.Answer(field)->clear();
            } else {
                const char* item = items[player.bounded(static_cast<int>(std::size(items)))];
                action = QStringLiteral("menu %1").arg(item);
                f.Item(item)->trigger();
                if (qstrcmp(item, "mGameNew") == 0) {
                    // Back to an empty score column, no solution on offer and no riddle to check.
                    // The level and shape items leave the expectation alone, so score and riddle
                    // must survive them.
                    expected = TExpected{};
                } else if (qstrcmp(item, "mGameExit") == 0) {
                    if (f.window->isVisible()) {
                        QFAIL("Exit left the window open");
                    }
                    // Shown again so that play can go on; the expectation is kept, so closing must
                    // not lose the score or the riddle.
                    f.window->show();
                }
            }

            // Names the seed and the action's index; a run with that seed and index + 1 actions
            // ends on the same step.
            const QString where =
                QStringLiteral("seed %1, action %2 (%3)").arg(seed).arg(n).arg(action);
            const auto check = [&where](bool ok, const char* rule) {
                if (!ok) {
                    qWarning("broken: %s after %s", rule, qPrintable(where));
                }
                return ok;
            };
            const QString caption = f.MainButton()->text();
            QVERIFY2(check(caption == "Start" || caption == QString::fromUtf8(kCaptionEvaluate) ||
                               caption == QString::fromUtf8(kCaptionNext),
                           "caption"),
                     qPrintable(where));
            QVERIFY2(check(s.iCorrect <= s.iAsked && s.iCorrect >= 0, "iCorrect <= iAsked"),
                     qPrintable(where));
            // In the order of the grid's rows: asked, right, wrong, percentage. 42 right of 56
            // gives 56, 42, 14 and 75%.
            const QString scores[] = {CountText(expected.tableAsked),
                                      CountText(expected.tableCorrect),
                                      CountText(expected.tableAsked - expected.tableCorrect),
                                      PercentText(expected.tableCorrect, expected.tableAsked)};
            for (int r = 0; r < 4; ++r) {
                const QString shown = grid->Cell(1, r);
                QVERIFY2(check(shown == (expected.scored ? scores[r] : QString()), "score column"),
                         qPrintable(where));
            }
            // While Next is showing, the riddle has just been evaluated, so the column must
            // already include it; with other captions this is not demanded.
            if (caption == QString::fromUtf8(kCaptionNext)) {
                QVERIFY2(check(expected.tableAsked == s.iAsked, "score counts this riddle"),
                         qPrintable(where));
            }
            QVERIFY2(check(f.SolutionButton()->isEnabled() == expected.solutionOffered,
                           "solution button"),
                     qPrintable(where));
            QVERIFY2(check(f.Find<QLineEdit>(QStringLiteral("edResult3"))->text() == "?",
                           "question mark"),
                     qPrintable(where));
            if (expected.riddleOnBoard) {
                const auto rows = SeenRows(f);
                const auto& digits = s.aSymbols[kDigit];
                for (const TSeenRow& row : rows) {
                    // Counts come from the widgets and digits from the game's state, so this ties
                    // the two together. Counts 2, 1, 0 with digits 3, 5, 1 must print 11.
                    const int value = row.count[0] * digits[0] + row.count[1] * digits[1] +
                                      row.count[2] * digits[2];
                    QVERIFY2(check(row.readable && row.sum == value, "row sum"), qPrintable(where));
                }
                // Solved from the visible rows alone: the riddle must have a single solution, and
                // it must be the game's own. The size is tested first so that an empty result is
                // never indexed.
                const auto answers = AnswersByBruteForce(rows);
                QVERIFY2(check(answers.size() == 1 && answers[0] == digits, "exactly one answer"),
                         qPrintable(where));
            }
        }
        qInfo("%d actions: %d evaluations, %d riddles right, %d boxes shown", actions, evaluations,
              wins, int(f.shown.size()));
        // Together with the next check, keeps the run from passing without real play: 20000
        // actions need at least 1001 evaluations and one riddle won.
        QVERIFY(evaluations > actions / 20);
        QVERIFY(wins > 0);
        QVERIFY(f.aborts == 0);
    }
};

QTEST_MAIN(RandomPlayTest)
#include "random_play_test.moc"
