// Thousands of random player actions on the real window, checking the game's rules after each.
#include <QApplication>
#include <QMenu>
#include <QRandomGenerator>
#include <QtTest>

#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"
#include "riddle/evaluation.h"
#include "riddle/solver.h"
#include "riddle/texts.h"
#include "window_fixture.h"

using namespace riddle;

namespace {

// What the score column and the solution button must show, kept from what the player saw.
struct TExpected {
    bool scored = false;
    int tableAsked = 0;
    int tableCorrect = 0;
    bool solutionOffered = false;
    bool riddleOnBoard = false;
};

int EnvNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

}  // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT

private slots:
    void randomActionsKeepTheRules() {
        const auto seed = static_cast<quint32>(EnvNumber("VEXORAD_PLAY_SEED", 20261222));
        const int actions = EnvNumber("VEXORAD_PLAY_ACTIONS", 20000);
        QRandomGenerator player(seed);
        TStdRandomSource riddles(seed);
        TWindowFixture f;
        f.Open(&riddles);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

        TCells cells{};
        for (int r = 0; r < 4; ++r) {
            for (int cell = 0; cell < 6; ++cell) {
                cells[r][cell] = f.Find<TShape>(BoardCellName(r, cell));
            }
        }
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
            const TGameState& s = f.window->State();
            const int choice = player.bounded(11);
            if (choice < 4) {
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
                    expected.solutionOffered = s.iCorrect == correctBefore;
                } else {
                    expected.solutionOffered = false;
                    expected.riddleOnBoard = true;
                }
            } else if (choice < 5) {
                action = "solution";
                QTest::mouseClick(f.SolutionButton(), Qt::LeftButton);
                expected.solutionOffered = false;
            } else if (choice < 8) {
                const int field = player.bounded(4);
                const QString digits = QString::number(player.bounded(field < 3 ? 10 : 100));
                action = QStringLiteral("type %1 into answer %2").arg(digits).arg(field);
                if (player.bounded(3) == 0) {
                    // Sometimes the right answer, so that riddles are also won.
                    f.TypeRightAnswers();
                    action = "type the right answers";
                } else {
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
                    expected = TExpected{};
                } else if (qstrcmp(item, "mGameExit") == 0) {
                    if (f.window->isVisible()) {
                        QFAIL("Exit left the window open");
                    }
                    f.window->show();
                }
            }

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
            const QString scores[] = {
                QString::fromStdString(FormatScore(expected.tableAsked)),
                QString::fromStdString(FormatScore(expected.tableCorrect)),
                QString::fromStdString(FormatScore(expected.tableAsked - expected.tableCorrect)),
                QString::fromStdString(
                    FormatScore(ScorePercentage(expected.tableCorrect, expected.tableAsked), "%"))};
            for (int r = 0; r < 4; ++r) {
                const QString shown = grid->Cell(1, r);
                QVERIFY2(check(shown == (expected.scored ? scores[r] : QString()), "score column"),
                         qPrintable(where));
            }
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
                for (int r = 0; r < 3; ++r) {
                    const QString sum =
                        f.Find<QLineEdit>(QStringLiteral("edResult%1").arg(r))->text();
                    QVERIFY2(
                        check(sum == QString::number(RowValue(r, cells, s.aValues)), "row sum"),
                        qPrintable(where));
                }
                QVERIFY2(check(CountSolutions(RowCoefficients(s, cells), RowSums(s, cells)) == 1,
                               "exactly one answer"),
                         qPrintable(where));
            }
        }
        qInfo("%d actions: %d evaluations, %d riddles right, %d boxes shown", actions, evaluations,
              wins, int(f.shown.size()));
        QVERIFY(evaluations > actions / 20);
        QVERIFY(wins > 0);
        QVERIFY(f.aborts == 0);
    }
};

QTEST_MAIN(RandomPlayTest)
#include "random_play_test.moc"
