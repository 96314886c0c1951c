// The game window played as a player would, headless: the main button, the solution, New game,
// levels, options, shortcuts and Exit.
#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QtTest>

#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"
#include "riddle/levels.h"
#include "window_fixture.h"

using namespace riddle;

// Plays the main window through the fixture `f` and compares what a player sees with the state
// behind it. One button drives a riddle: "Start" asks the first, "Änwert" evaluates it and
// "Weider" asks the next, so the number of f->Press() calls before a check decides which stage it
// looks at. Menu items are triggered by object name. Boxes the window raises gather in f->shown,
// and an empty list there means that neither a warning nor an error came up. Tests of focus and
// shortcuts wait for an active window first, since neither works without one.
class WindowCommandsTest : public TWindowTestCase {
    Q_OBJECT

private slots:
    void playsStartEvaluateNextCycle() {
        f->window->show();
        // Exposure alone is not enough here: QApplication::focusWidget() is null while no window
        // of the program is active.
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        f->Press();
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QCOMPARE(QApplication::focusWidget(), f->Answer(0));
        QVERIFY(!f->SolutionButton()->isEnabled());
        // A riddle counts as asked when it is set, before any evaluation.
        QCOMPARE(f->window->State().iAsked, 1);
        for (int i = 0; i < 3; ++i) {
            const auto* legend = f->Find<TShape>(QStringLiteral("shShape%1").arg(i));
            QCOMPARE(legend->Kind(), f->window->State().aSymbols[kKind][i]);
            QCOMPARE(legend->Color(), f->window->State().aSymbols[kColor][i]);
        }

        f->TypeRightAnswers();
        f->Press();
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Weider"));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(f->HasVerdict(i));
        }
        // The rows are asked, right, wrong and percentage. Values are padded to five characters,
        // so 1 reads "    1" and 100% reads " 100%".
        QCOMPARE(f->Score(0), QStringLiteral("    1"));
        QCOMPARE(f->Score(1), QStringLiteral("    1"));
        QCOMPARE(f->Score(2), QStringLiteral("    0"));
        QCOMPARE(f->Score(3), QStringLiteral(" 100%"));
        // The description carries the same values with the padding taken off.
        QCOMPARE(f->Grid()->accessibleDescription(),
                 QStringLiteral("Rätselfroen: 1\nRichteg: 1\nFalsch: 0\nAuswertung: 100%"));
        QVERIFY(!f->SolutionButton()->isEnabled());

        f->Press();
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QCOMPARE(f->window->State().iAsked, 2);
        // "Weider" clears verdicts as well as answers; New game clears only the answers.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!f->HasVerdict(i));
            QVERIFY(f->Answer(i)->text().isEmpty());
        }
        f->Press();  // nothing typed: four wrong answers
        // One right riddle of two asked makes 50%. The four blank fields add one to the wrong
        // count, not four, because a riddle is scored as a whole.
        QCOMPARE(f->Score(3), QStringLiteral("  50%"));
        QCOMPARE(f->Score(2), QStringLiteral("    1"));
        QVERIFY(f->SolutionButton()->isEnabled());
        // A blank field is a wrong answer, not an invalid integer, so no error box comes up.
        QVERIFY(f->shown.empty());
    }

    // A screen reader steps through the score table cell by cell and hears the verdicts.
    void scoreTableAndVerdictsAreAccessible() {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        f->Press();
        f->TypeRightAnswers();
        // One wrong field spoils the riddle: three answers are right, yet the table below has to
        // read 0 right, 1 wrong and 0%.
        f->Answer(3)->setText(QStringLiteral("0"));
        f->Press();

        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(f->Grid());
        QVERIFY(grid);
        QCOMPARE(grid->role(), QAccessible::Table);
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->columnCount(), 2);
        // Four rows of two cells: the captions in the first column count as children too.
        QCOMPARE(grid->childCount(), 8);
        const char* texts[4][2] = {{"Rätselfroen", "    1"},
                                   {"Richteg", "    0"},
                                   {"Falsch", "    1"},
                                   {"Auswertung", "   0%"}};
        // Children are numbered row by row, so the cell in row 2, column 1 is child 5. Lookup by
        // place, by index and by screen point must all lead to the same interface.
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 2; ++column) {
                QAccessibleInterface* cell = table->cellAt(row, column);
                QVERIFY(cell);
                QCOMPARE(cell->text(QAccessible::Name), QString::fromUtf8(texts[row][column]));
                QCOMPARE(cell->role(), column == 0 ? QAccessible::RowHeader : QAccessible::Cell);
                QCOMPARE(grid->child(row * 2 + column), cell);
                QCOMPARE(grid->indexOfChild(cell), row * 2 + column);
                QCOMPARE(cell->parent(), grid);
                QAccessibleTableCellInterface* place = cell->tableCellInterface();
                QCOMPARE(place->rowIndex(), row);
                QCOMPARE(place->columnIndex(), column);
                QCOMPARE(grid->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
            }
            QCOMPARE(table->cellAt(row, 1)->tableCellInterface()->rowHeaderCells(),
                     QList<QAccessibleInterface*>{table->cellAt(row, 0)});
        }
        // A row past the last yields null.
        QVERIFY(!table->cellAt(4, 0));

        // A verdict is a picture, so its accessible name is the only thing a screen reader can
        // speak.
        const auto verdict = [this](int i) {
            return QAccessible::queryAccessibleInterface(
                       f->Find<QLabel>(QStringLiteral("imEval%1").arg(i)))
                ->text(QAccessible::Name);
        };
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(verdict(i), QStringLiteral("Richteg"));
        }
        QCOMPARE(verdict(3), QStringLiteral("Falsch"));
        f->Press();
        for (int i = 0; i < 4; ++i) {
            QVERIFY(verdict(i).isEmpty());
        }
    }

    // The first press asks and the second evaluates blank fields, which is what unlocks the
    // solution.
    void solutionShowsTheAnswersOnce() {
        f->Press();
        f->Press();
        QVERIFY(f->SolutionButton()->isEnabled());
        QTest::mouseClick(f->SolutionButton(), Qt::LeftButton);
        const TGameState& s = f->window->State();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f->Answer(i)->text(), QString::number(s.aSymbols[kDigit][i]));
        }
        QCOMPARE(f->Answer(3)->text(), QString::number(s.iResult));
        QVERIFY(!f->SolutionButton()->isEnabled());
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Weider"));
        // Looking at the solution earns no point, and the fields it fills are not evaluated.
        QCOMPARE(s.iCorrect, 0);
        // The next riddle starts with the solution locked until it too is answered wrong.
        f->Press();
        QVERIFY(!f->SolutionButton()->isEnabled());
    }

    void newGameKeepsTheVerdicts() {
        f->Press();
        f->Press();
        f->Item("mGameNew")->trigger();
        // The index serves three things at once: the verdict of field i, its text and row i of the
        // score table.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(f->HasVerdict(i));
            QVERIFY(f->Answer(i)->text().isEmpty());
            QVERIFY(f->Score(i).isEmpty());
        }
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Start"));
        QVERIFY(!f->SolutionButton()->isEnabled());
        QCOMPARE(f->Find<QLineEdit>(QStringLiteral("edResult3"))->text(), QStringLiteral("?"));
        QCOMPARE(f->window->State().iAsked, 0);
    }

    // Two values are at work: iLevelChosen follows the menu at once, while iLevel, the level being
    // played, changes only with a new game.
    void chosenLevelWaitsForNewGame() {
        f->Press();
        f->Item("mSettingsLevel4")->trigger();
        QVERIFY(f->Item("mSettingsLevel4")->isChecked());
        QVERIFY(!f->Item("mSettingsLevel1")->isChecked());
        QCOMPARE(f->window->State().iLevelChosen, 4);
        // These two presses evaluate the open riddle and ask another, which must still be of level
        // 1.
        f->Press();
        f->Press();
        QCOMPARE(f->window->State().iLevel, 1);
        for (int c = 0; c < 3; ++c) {
            QVERIFY(!f->QuestionRowDoubled(c));
        }
        f->Item("mGameNew")->trigger();
        f->Press();
        QCOMPARE(f->window->State().iLevel, 4);
        for (int c = 0; c < 3; ++c) {
            QVERIFY(f->QuestionRowDoubled(c));
        }
    }

    void levelItemsKeepOneMark() {
        // Choosing 3 twice triggers an item that is already checked, which must not take its mark
        // away.
        for (const int chosen : {3, 3, 1}) {
            f->Find<QAction>(vexorad::testing::LevelItemName(chosen))->trigger();
            for (const riddle::TLevel& level : riddle::kLevels) {
                QCOMPARE(
                    f->Find<QAction>(vexorad::testing::LevelItemName(level.number))->isChecked(),
                    level.number == chosen);
            }
        }
        QCOMPARE(f->window->State().iLevelChosen, 1);
    }

    // Each trigger must flip the mark exactly once. Shapes is switched back on before colours goes
    // off, so the two are never off together and no warning is due.
    void optionItemsToggleOnlyThroughTheirHandlers() {
        QAction* shapes = f->Item("mSettingsShapesShapes");
        QAction* colors = f->Item("mSettingsShapesColors");
        shapes->trigger();
        QVERIFY(!shapes->isChecked());
        shapes->trigger();
        QVERIFY(shapes->isChecked());
        colors->trigger();
        QVERIFY(!colors->isChecked());
        QVERIFY(f->shown.empty());
    }

    // An invalid entry stops the evaluation but leaves the riddle open, so the second press
    // evaluates the same riddle and can still score it.
    void playerCanCorrectAFieldAndEvaluateAgain() {
        f->Press();
        f->Answer(2)->setText(QStringLiteral("x"));
        f->Press();
        QCOMPARE(f->shown.size(), std::size_t{1});
        f->TypeRightAnswers();
        f->Press();
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Weider"));
        QCOMPARE(f->window->State().iCorrect, 1);
    }

    void enterInAnAnswerDoesNotPressTheMainButton() {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        f->Press();
        QTest::keyClick(f->Answer(0), Qt::Key_Return);
        QTest::keyClick(f->Answer(3), Qt::Key_Enter);
        // An evaluation would have turned the caption into "Weider".
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QVERIFY(!f->HasVerdict(0));
    }

    void exitClosesTheWindow() {
        // The window has to be visible first, or the check for a hidden window would pass without
        // Exit doing anything.
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        f->Item("mGameExit")->trigger();
        QVERIFY(!f->window->isVisible());
        QVERIFY(f->shown.empty());
    }

    void standardShortcutsAndMenusInTheBaseFont() {
        QCOMPARE(f->Item("mGameNew")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(f->Item("mGameExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        for (const char* name :
             {"mGame", "mSettings", "mSettingsLevel", "mSettingsShapes", "mHelp"}) {
            // QFontInfo gives the size of the font really used, which can differ from the one
            // requested.
            QCOMPARE(QFontInfo(f->Find<QMenu>(QString::fromLatin1(name))->font()).pixelSize(), 17);
        }
        const QActionGroup* levels = f->Item("mSettingsLevel1")->actionGroup();
        QVERIFY(levels && levels->isExclusive());
        // The group must hold the level items and nothing else, since an exclusive group unchecks
        // its other members.
        QCOMPARE(levels->actions().size(), qsizetype(riddle::kLevels.size()));

        f->window->show();
        // Shortcuts reach only an active window.
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        f->Press();
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QTest::keyClick(f->window.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Start"));
        QCOMPARE(f->window->State().iAsked, 0);
        // Quitting comes last because it closes the window the earlier keys are sent to.
        QTest::keyClick(f->window.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!f->window->isVisible());
    }
};

QTEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
