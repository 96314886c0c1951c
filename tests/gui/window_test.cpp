// The game window driven as a player would, headless: layout, commands, dialogs and failures.
#include <sys/stat.h>
#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSpinBox>
#include <QValidator>
#include <QtTest>

#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"
#include "gui/window/form_geometry.h"
#include "gui/worksheet/worksheet_dialog.h"
#include "riddle/levels.h"
#include "riddle/texts.h"
#include "support/png_fixtures.h"
#include "window_fixture.h"

using namespace riddle;

// Drives a freshly opened window through clicks, keys and menu items and checks the captions,
// fields, scores and game state that follow. A riddle moves in a fixed cycle through the main
// button: the first press asks, the next evaluates and the one after asks again, so the number and
// order of presses in a test decide what it sees. Modal boxes do not block, because the fixture
// records them in `shown` and replies with `answer`; one test removes that hook to meet a real
// box. Failure tests damage the working folder or a field before the evaluating press, then check
// that the riddle is still open and not counted.
class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWindowFixture> f;

    TStringGrid* Grid() const { return f->Find<TStringGrid>(QStringLiteral("sgEval")); }
    QString Score(int row) const { return Grid()->Cell(1, row); }
    TShape* Cell(int r, int cell) const { return f->Find<TShape>(BoardCellName(r, cell)); }
    // Row 3 is the question row, and cells 3 to 5 are the second shapes of columns 0 to 2; a
    // visible one means the column shows two shapes.
    bool QuestionRowDoubled(int column) const { return Cell(3, column + 3)->Visible(); }

private slots:
    // Qt Test runs init and cleanup around each test function and, for tests with data, around
    // each row. No row therefore sees the scores, boxes or damaged pictures of the one before.
    void init() {
        f = std::make_unique<TWindowFixture>();
        f->Open();
    }
    void cleanup() { f.reset(); }

    // The expected start layout, one row per element. A pixel height of 0 means that the font is
    // not checked, and `grows` marks labels that may be larger than the stated size. An element
    // without a row here is not checked by the layout test.
    void layoutMatchesTheForm_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<bool>("grows");
        using namespace form;
        for (int r = 0; r < kRowCount; ++r) {
            const int y = RowTop(r);
            const auto row = [r](const char* format, int n) {
                return QString::fromLatin1(format).arg(r).arg(n);
            };
            for (int c = 0; c < kColumnCount; ++c) {
                // First shapes as New game centres them.
                QTest::addRow("%s", qPrintable(BoardCellName(r, c)))
                    << BoardCellName(r, c)
                    << QRect(ColumnLeft(c, kCentredOffset), y, kShapeSide, kShapeSide) << "" << 0
                    << false;
                QTest::addRow("%s", qPrintable(BoardCellName(r, c + kSecondShape)))
                    << BoardCellName(r, c + kSecondShape)
                    << QRect(SecondShapeLeft(c), y, kShapeSide, kShapeSide) << "" << 0 << false;
                // Maps the column to the number in the operator's name: 0 and 1 stay, 2 becomes 3.
                // The sign and the position still go by the column itself, so laOperator03 holds
                // the equals sign at kOperatorLefts[2].
                const int label = c < 2 ? c : 3;
                QTest::addRow("%s", qPrintable(row("laOperator%1%2", label)))
                    << row("laOperator%1%2", label)
                    << QRect(kOperatorLefts[c], y + kOperatorDrop, kOperatorWidth, kOperatorHeight)
                    << (c < 2 ? "+" : "=") << 33 << true;
            }
            QTest::addRow("edResult%d", r) << QStringLiteral("edResult%1").arg(r)
                                           << QRect(kSumLeft, y + kSumDrop, kSumWidth, kSumHeight)
                                           << (r == 3 ? "?" : "") << 33 << false;
        }
        QTest::newRow("StaticText1")
            << "StaticText1" << QRect(216, 10, 798, 30)
            << "Vexorad: Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen?" << 20
            << true;
        QTest::newRow("Label4") << "Label4" << QRect(728, 64, 150, 23) << "Vexorad Léisung:" << 17
                                << true;
        const int tops[] = {128, 184, 234};
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("shShape%d", i) << QStringLiteral("shShape%1").arg(i)
                                          << QRect(766, tops[i], 31, 31) << "" << 0 << false;
            QTest::addRow("Label%d", i + 1) << QStringLiteral("Label%1").arg(i + 1)
                                            << QRect(822, tops[i], 16, 31) << "=" << 23 << true;
            QTest::addRow("edAnswer%d", i) << QStringLiteral("edAnswer%1").arg(i)
                                           << QRect(862, tops[i], 40, 31) << "" << 17 << false;
        }
        QTest::newRow("Label6") << "Label6" << QRect(728, 283, 69, 28) << "Resultat" << 20 << true;
        QTest::newRow("Label5") << "Label5" << QRect(822, 282, 16, 31) << "=" << 23 << true;
        QTest::newRow("edAnswerR") << "edAnswerR" << QRect(862, 282, 40, 31) << "" << 17 << false;
        const int evalTops[] = {128, 184, 234, 280};
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("imEval%d", i) << QStringLiteral("imEval%1").arg(i)
                                         << QRect(944, evalTops[i], 31, 31) << "" << 0 << false;
        }
        QTest::newRow("Label7") << "Label7" << QRect(1040, 64, 95, 23) << "Auswertung:" << 17
                                << true;
        QTest::newRow("sgEval") << "sgEval" << QRect(1040, 128, 182, 112) << "" << 17 << false;
        QTest::newRow("btShow") << "btShow" << QRect(1128, 352, 94, 31) << "Léisung" << 17 << false;
        QTest::newRow("btQuestion")
            << "btQuestion" << QRect(1128, 402, 94, 31) << "Start" << 17 << false;
    }

    // Runs once per row of the table above. Find ends the run on an unknown name, so a renamed
    // element shows up as a fatal message and not as a failed comparison.
    void layoutMatchesTheForm() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixelHeight);
        QFETCH(bool, grows);
        const QWidget* widget = f->Find(name);
        // A label's width follows the font that is installed, so a growing element is held to its
        // corner and a minimum size. Comparing its full rectangle would make the test depend on
        // the machine.
        if (grows) {
            QCOMPARE(widget->pos(), geometry.topLeft());
            QVERIFY(widget->width() >= geometry.width());
            QVERIFY(widget->height() >= geometry.height());
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            QCOMPARE(label->text(), text);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            QCOMPARE(edit->text(), text);
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            QCOMPARE(button->text(), text);
        }
        if (pixelHeight) {
            QCOMPARE(widget->font().pixelSize(), pixelHeight);
        }
    }

    // Covers what the layout table leaves out: weight, underline, alignment, focus, length limits
    // and the score grid's columns. The sums and the grid refuse focus, which keeps them out of
    // the tab order.
    void fontStylesAndFlags() {
        QVERIFY(f->Find(QStringLiteral("laOperator21"))->font().bold());
        QVERIFY(f->Find(QStringLiteral("edResult2"))->font().bold());
        QVERIFY(f->Find(QStringLiteral("StaticText1"))->font().bold());
        QVERIFY(f->Find(QStringLiteral("Label4"))->font().underline());
        QVERIFY(f->Find(QStringLiteral("Label7"))->font().underline());
        QVERIFY(!f->Find(QStringLiteral("Label6"))->font().bold());
        QCOMPARE(f->window->font().pixelSize(), form::kBaseFontPixels);
        // QFontInfo reports the font that was really picked, not the one asked for. The scores are
        // lined up with leading spaces, which works only if all characters are equally wide.
        QVERIFY(QFontInfo(Grid()->font()).fixedPitch());

        for (int r = 0; r < 4; ++r) {
            const auto* sum = f->Find<QLineEdit>(QStringLiteral("edResult%1").arg(r));
            QVERIFY(sum->isReadOnly());
            QCOMPARE(sum->focusPolicy(), Qt::NoFocus);
            QCOMPARE(sum->alignment(), Qt::AlignCenter);
            QCOMPARE(f->Answer(r)->maxLength(), r < 3 ? 1 : 2);
            QCOMPARE(f->Answer(r)->alignment(), Qt::AlignCenter);
        }
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f->Find<QLabel>(QStringLiteral("imEval%1").arg(i))->alignment(),
                     Qt::AlignCenter);
        }
        QCOMPARE(Grid()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Grid()->RowCount(), 4);
        QCOMPARE(Grid()->ColumnCount(), 2);
        QCOMPARE(Grid()->ColumnWidth(0), 115);
        QCOMPARE(Grid()->ColumnWidth(1), 63);
        const char* labels[] = {"Rätselfroen", "Richteg", "Falsch", "Auswertung"};
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(Grid()->Cell(0, r), QString::fromUtf8(labels[r]));
        }
        // In a dialog an auto-default button is pressed by Enter. Both buttons have this off, in
        // line with the later test that Enter in an answer leaves the riddle open.
        QVERIFY(!f->MainButton()->autoDefault());
        QVERIFY(!f->SolutionButton()->autoDefault());
    }

    void answerFieldsTakeDigitsOnly() {
        QLineEdit* answer = f->Answer(0);
        // Typing goes through the validator key by key: the letter, the signs and the space are
        // refused and the 7 stays. The later 8 is a valid digit but finds the field full.
        QTest::keyClicks(answer, "a-+ 7");
        QCOMPARE(answer->text(), QStringLiteral("7"));
        QTest::keyClicks(answer, "8");
        QCOMPARE(answer->text(), QStringLiteral("7"));  // one character only
        QLineEdit* result = f->Answer(3);
        QTest::keyClicks(result, "x123");
        QCOMPARE(result->text(), QStringLiteral("12"));
    }

    void windowFrame() {
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Vexorad"));
        QCOMPARE(f->window->pos(), QPoint(form::kWindowLeft, form::kWindowTop));
        // The maximize button is missing while minimizing and the system menu remain. The size is
        // still not fixed, as the maximum width lies above the form's own width.
        const Qt::WindowFlags flags = f->window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        // The frame can be dragged larger.
        QVERIFY(f->window->maximumSize().width() > form::kClientWidth);

        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        QCOMPARE(f->window->centralWidget()->size(),
                 QSize(form::kClientWidth, form::kClientHeight));
        const QRect before = f->Find(QStringLiteral("btQuestion"))->geometry();
        // The events must be processed before the comparison, because the layout reacts to a
        // resize through events. The button and the first shape must then be where they were.
        f->window->resize(1500, 700);
        QApplication::processEvents();
        QCOMPARE(f->Find(QStringLiteral("btQuestion"))->geometry(), before);
        QCOMPARE(f->Find(QStringLiteral("shN00"))->geometry(),
                 QRect(ColumnLeft(0, kCentredOffset), form::kRowTop, form::kShapeSide,
                       form::kShapeSide));

        f->window->showMaximized();
        QTRY_VERIFY(!f->window->isMaximized());
    }

    void menuTreeAndMarks() {
        const QMenuBar* bar = f->window->menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("mMenu"));
        // Turns a menu into its list of captions, so that a missing, extra or reordered item fails
        // in the same comparison as a wrong word.
        const auto titles = [](const QList<QAction*>& actions) {
            QStringList list;
            for (const QAction* a : actions) {
                list << a->text();
            }
            return list;
        };
        QCOMPARE(titles(bar->actions()), QStringList({"Rätsel", "Astellungen", "Hëllef"}));
        QCOMPARE(titles(f->Find<QMenu>(QStringLiteral("mGame"))->actions()),
                 QStringList({"Nei", "Aarbechtsblat…", "Verloossen"}));
        QCOMPARE(titles(f->Find<QMenu>(QStringLiteral("mSettings"))->actions()),
                 QStringList({"Schwieregkeet", "Zueleformen", "Sprooch"}));
        QCOMPARE(titles(f->Find<QMenu>(QStringLiteral("mSettingsLanguage"))->actions()),
                 QStringList({"Lëtzebuergesch", "Deutsch", "Français", "English"}));
        QVERIFY(f->Item("mSettingsLanguage_lb")->isChecked());
        // The languages form an exclusive group, so choosing one takes the mark from the one
        // before.
        QVERIFY(f->Item("mSettingsLanguage_lb")->actionGroup()->isExclusive());
        QCOMPARE(titles(f->Find<QMenu>(QStringLiteral("mSettingsLevel"))->actions()),
                 QStringList({"ganz einfach", "zimlech einfach", "net ëmmer einfach",
                              "zimlech schwiereg"}));
        QCOMPARE(titles(f->Find<QMenu>(QStringLiteral("mSettingsShapes"))->actions()),
                 QStringList({"verschidde Formen", "verschidde Faarwen"}));
        QCOMPARE(titles(f->Find<QMenu>(QStringLiteral("mHelp"))->actions()),
                 QStringList({"Iwwer"}));
        const struct {
            const char* name;
            bool checked;
        } marks[] = {{"mSettingsLevel1", true},       {"mSettingsLevel2", false},
                     {"mSettingsLevel3", false},      {"mSettingsLevel4", false},
                     {"mSettingsShapesShapes", true}, {"mSettingsShapesColors", true}};
        for (const auto& m : marks) {
            QCOMPARE(f->Item(m.name)->isChecked(), m.checked);
        }
        QVERIFY(!f->Item("mGameNew")->isCheckable());
    }

    void startUpState() {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(Cell(r, c)->Kind(), static_cast<int>(stRectangle));
                QCOMPARE(Cell(r, c)->Color(), clWhite);
                QVERIFY(Cell(r, c)->Visible());
                QVERIFY(!Cell(r, c + 3)->Visible());
            }
            QVERIFY(!f->HasVerdict(r));
            QVERIFY(Score(r).isEmpty());
            QVERIFY(f->Answer(r)->text().isEmpty());
        }
        // The spoken name is made of the kind and the colour in the language of the window, which
        // starts in Luxembourgish.
        QCOMPARE(Cell(0, 0)->accessibleName(), QStringLiteral("Rechteck, wäiss"));
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Start"));
        QVERIFY(!f->SolutionButton()->isEnabled());
        QCOMPARE(f->window->State().iLevelChosen, 1);
        // The level in play and the level chosen are separate fields. Both are 1 before anything
        // is chosen, and no riddle has been counted.
        QCOMPARE(f->window->State().iLevel, 1);
        QCOMPARE(f->window->State().iAsked, 0);
        QVERIFY(f->shown.empty());
    }

    void tabMovesAmongButtonsAndAnswers() {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        // Setting the focus to the main button first makes each round start at the same place, so
        // the last name in a full round is btQuestion again.
        const auto cycle = [this](int steps) {
            QStringList names;
            f->MainButton()->setFocus();
            for (int i = 0; i < steps; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                names << QApplication::focusWidget()->objectName();
            }
            return names;
        };
        QCOMPARE(cycle(5),
                 QStringList({"edAnswer0", "edAnswer1", "edAnswer2", "edAnswerR", "btQuestion"}));
        // A disabled button is no tab stop. It is enabled directly here, without playing a wrong
        // answer, because only the order matters.
        f->SolutionButton()->setEnabled(true);
        QCOMPARE(cycle(6), QStringList({"edAnswer0", "edAnswer1", "edAnswer2", "edAnswerR",
                                        "btShow", "btQuestion"}));
    }

    // Plays two riddles through the whole cycle: Start, Änwert, Weider, Änwert. The first is
    // answered rightly and gives 1 of 1, or 100%; the second is left empty and gives 1 of 2, or
    // 50%.
    void playsStartEvaluateNextCycle() {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        f->Press();
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        // The focus jumps to the first answer, so the player can type at once. It needs the active
        // window awaited above.
        QCOMPARE(QApplication::focusWidget(), f->Answer(0));
        QVERIFY(!f->SolutionButton()->isEnabled());
        QCOMPARE(f->window->State().iAsked, 1);
        // The legend beside the answer fields must show the same kind and colour that the state
        // holds for each hidden digit; otherwise the player would answer for the wrong shape.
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
        // The figures are right aligned with spaces to a width of five characters. The percentage
        // takes four for the number and one for the sign, so 100 gets one leading space and 50
        // gets two.
        QCOMPARE(Score(0), QStringLiteral("    1"));
        QCOMPARE(Score(1), QStringLiteral("    1"));
        QCOMPARE(Score(2), QStringLiteral("    0"));
        QCOMPARE(Score(3), QStringLiteral(" 100%"));
        QCOMPARE(Grid()->accessibleDescription(),
                 QStringLiteral("Rätselfroen: 1\nRichteg: 1\nFalsch: 0\nAuswertung: 100%"));
        // After a right answer there is nothing to reveal, so the solution button stays disabled.
        // It becomes available below, once a riddle has been answered wrongly.
        QVERIFY(!f->SolutionButton()->isEnabled());

        f->Press();
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QCOMPARE(f->window->State().iAsked, 2);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!f->HasVerdict(i));
            QVERIFY(f->Answer(i)->text().isEmpty());
        }
        // An empty field counts as a wrong answer and not as an invalid number, so no error box
        // appears.
        f->Press();  // nothing typed: four wrong answers
        QCOMPARE(Score(3), QStringLiteral("  50%"));
        QCOMPARE(Score(2), QStringLiteral("    1"));
        QVERIFY(f->SolutionButton()->isEnabled());
        QVERIFY(f->shown.empty());
    }

    // A screen reader steps through the score table cell by cell and hears the verdicts.
    void scoreTableAndVerdictsAreAccessible() {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        f->Press();
        f->TypeRightAnswers();
        // Replaces the right result with 0 and leaves the three digits right. One wrong field
        // makes the whole riddle wrong: the table shows 0 right, 1 wrong and 0%, though three of
        // the four verdicts are good.
        f->Answer(3)->setText(QStringLiteral("0"));
        f->Press();

        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid());
        QVERIFY(grid);
        QCOMPARE(grid->role(), QAccessible::Table);
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->columnCount(), 2);
        // Four rows of two cells. The children are numbered row by row as row * 2 + column, so the
        // cell in row 2, column 1 is child 5, and indexOfChild must lead back to the same number.
        QCOMPARE(grid->childCount(), 8);
        const char* texts[4][2] = {{"Rätselfroen", "    1"},
                                   {"Richteg", "    0"},
                                   {"Falsch", "    1"},
                                   {"Auswertung", "   0%"}};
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
                // childAt and rect() work in screen coordinates, which is why the window is shown
                // first. The middle of a cell must lead back to that very cell.
                QCOMPARE(grid->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
            }
            QCOMPARE(table->cellAt(row, 1)->tableCellInterface()->rowHeaderCells(),
                     QList<QAccessibleInterface*>{table->cellAt(row, 0)});
        }
        // Row 4 is one past the end: the table answers with null and not with a neighbouring cell.
        QVERIFY(!table->cellAt(4, 0));

        // The verdict pictures have no visible text, so a screen reader gets their meaning from
        // the accessible name. It must go when the next riddle clears the picture, or an old
        // verdict would still be heard.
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

    // The worksheet dialog starts from the menu's choices, refuses both look options off with
    // the game's warning, saves a PDF where the player says, and leaves the game as it was.
    void worksheetDialogLeavesTheGameAlone() {
        // Level 3 and colours off are set before the first press, so the dialog can be seen to
        // take the menu's choices. The level in play is still 1, as no new game was started.
        f->Item("mSettingsLevel3")->trigger();
        f->Item("mSettingsShapesColors")->trigger();
        f->Press();
        f->Press();  // four wrong answers: a score to keep
        // A copy, not a reference: State() refers to the live game, so a reference would change
        // along with it and the later comparison would prove nothing.
        const TGameState before = f->window->State();
        const QString caption = f->MainButton()->text();
        const QString score = Score(3);
        const QString path = f->workDir.Path() + QStringLiteral("/sheet.pdf");
        QString proposed;
        // Shows that the replacement was really entered. Without it, a menu item that opened no
        // dialog would skip all the checks inside. A check that fails in the lambda leaves the
        // lambda only, so the lines after the trigger still run.
        bool ran = false;
        f->window->SetWorksheetExec([&](TWorksheetDialog& dialog) {
            ran = true;
            const TWorksheetOptions start = dialog.Options();
            QCOMPARE(start.level, 3);
            QCOMPARE(start.count, 8);
            QVERIFY(start.shapes);
            QVERIFY(!start.colors);
            QVERIFY(start.key);
            // isHidden tells whether the label itself was hidden, and that holds even when the
            // dialog is not on the screen. isVisible would be false for any child of a dialog that
            // is not shown.
            QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("laColorNote"))->isHidden());

            // Colours are already off, so switching shapes off as well would leave no way to tell
            // the digits apart. The dialog warns once and keeps shapes on.
            dialog.findChild<QCheckBox*>(QStringLiteral("cbShapes"))->click();
            QCOMPARE(f->shown.size(), std::size_t{1});
            QCOMPARE(f->shown[0].title, QStringLiteral("Auswielfehler"));
            QVERIFY(dialog.Options().shapes);

            // The order matters: with colours back on first, shapes may go off without a warning.
            // The sheet then relies on colour alone, and the note about it appears.
            dialog.findChild<QCheckBox*>(QStringLiteral("cbColors"))->click();
            dialog.findChild<QCheckBox*>(QStringLiteral("cbShapes"))->click();
            QVERIFY(!dialog.Options().shapes);
            QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("laColorNote"))->isHidden());
            dialog.findChild<QSpinBox*>(QStringLiteral("seCount"))->setValue(3);
            // Stands in for the file dialog. It keeps the name the program proposed, to check its
            // ending later, and returns a path in the test's own folder.
            dialog.askFileName = [&](const QString& name) {
                proposed = name;
                return path;
            };
            dialog.findChild<QPushButton*>(QStringLiteral("btSavePdf"))->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        });
        f->Item("mGameWorksheet")->trigger();
        QVERIFY(ran);
        QVERIFY(proposed.endsWith(QStringLiteral(".pdf")));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        // Still just the warning from the refused option: neither saving nor closing the dialog
        // raised another box.
        QCOMPARE(f->shown.size(), std::size_t{1});

        // The worksheet makes riddles of its own, so the counts, digits and symbols of the riddle
        // on the board must be as before. The colours item must also stay off, although colours
        // were switched on in the dialog.
        const TGameState& after = f->window->State();
        QCOMPARE(after.iAsked, before.iAsked);
        QCOMPARE(after.iCorrect, before.iCorrect);
        QCOMPARE(after.iLevel, before.iLevel);
        QVERIFY(after.aValues == before.aValues);
        QVERIFY(after.aSymbols == before.aSymbols);
        QCOMPARE(f->MainButton()->text(), caption);
        QCOMPARE(Score(3), score);
        QVERIFY(!f->Item("mSettingsShapesColors")->isChecked());
    }

    // The riddle is answered wrongly with empty fields to enable the solution button. Showing the
    // solution fills the fields but does not make the riddle count as right, and the button then
    // goes off, also for the next riddle.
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
        QCOMPARE(s.iCorrect, 0);
        f->Press();
        QVERIFY(!f->SolutionButton()->isEnabled());
    }

    // New game clears the answers, the scores and the count of riddles, but the verdict pictures
    // of the last evaluation stay until the next riddle is asked.
    void newGameKeepsTheVerdicts() {
        f->Press();
        f->Press();
        f->Item("mGameNew")->trigger();
        for (int i = 0; i < 4; ++i) {
            QVERIFY(f->HasVerdict(i));
            QVERIFY(f->Answer(i)->text().isEmpty());
            QVERIFY(Score(i).isEmpty());
        }
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Start"));
        QVERIFY(!f->SolutionButton()->isEnabled());
        QCOMPARE(f->Find<QLineEdit>(QStringLiteral("edResult3"))->text(), QStringLiteral("?"));
        QCOMPARE(f->window->State().iAsked, 0);
    }

    // A level picked during a game changes the mark and iLevelChosen at once but leaves iLevel
    // alone. The two presses evaluate the open riddle and ask another, still at level 1 with
    // single shapes in the question row. Only New game takes level 4 over, and the question row
    // then shows pairs.
    void chosenLevelWaitsForNewGame() {
        f->Press();
        f->Item("mSettingsLevel4")->trigger();
        QVERIFY(f->Item("mSettingsLevel4")->isChecked());
        QVERIFY(!f->Item("mSettingsLevel1")->isChecked());
        QCOMPARE(f->window->State().iLevelChosen, 4);
        f->Press();
        f->Press();
        QCOMPARE(f->window->State().iLevel, 1);
        for (int c = 0; c < 3; ++c) {
            QVERIFY(!QuestionRowDoubled(c));
        }
        f->Item("mGameNew")->trigger();
        f->Press();
        QCOMPARE(f->window->State().iLevel, 4);
        for (int c = 0; c < 3; ++c) {
            QVERIFY(QuestionRowDoubled(c));
        }
    }

    void levelItemsKeepOneMark() {
        // Choosing 3 twice checks that a second click on the marked level does not take its mark
        // away. The step to 1 checks that the mark moves, so after each choice exactly one level
        // is marked.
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

    void optionItemsToggleOnlyThroughTheirHandlers() {
        QAction* shapes = f->Item("mSettingsShapesShapes");
        QAction* colors = f->Item("mSettingsShapesColors");
        // Shapes goes off and on again before colours goes off, so one of the two is on at each
        // moment and no warning is due.
        shapes->trigger();
        QVERIFY(!shapes->isChecked());
        shapes->trigger();
        QVERIFY(shapes->isChecked());
        colors->trigger();
        QVERIFY(!colors->isChecked());
        QVERIFY(f->shown.empty());
    }

    // The menu lets both options go off; the check comes when the riddle is asked. The warning is
    // followed by switching shapes back on, and the same press still asks the riddle, so the
    // player need not press again.
    void bothOptionsOffWarnsAndRepairs() {
        f->Item("mSettingsShapesShapes")->trigger();
        f->Item("mSettingsShapesColors")->trigger();
        f->Press();
        QCOMPARE(f->shown.size(), std::size_t{1});
        QCOMPARE(f->shown[0].icon, QMessageBox::Warning);
        QCOMPARE(f->shown[0].title, QStringLiteral("Auswielfehler"));
        QCOMPARE(f->shown[0].text, QStringLiteral("Et si keng Zueleformen Astellunge gemeet!\n"
                                                  " Op \"verschidde Formen\" gesat."));
        QCOMPARE(f->shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(f->Item("mSettingsShapesShapes")->isChecked());
        QVERIFY(!f->Item("mSettingsShapesColors")->isChecked());
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        const TGameState& s = f->window->State();
        // With colours off, the three symbols share one colour and must differ in kind, or the
        // digits behind them could not be told apart.
        QCOMPARE(s.aSymbols[kColor], (std::array<int, 3>{clBlue, clBlue, clBlue}));
        QVERIFY(s.aSymbols[kKind][0] != s.aSymbols[kKind][1]);
    }

    void aboutBox() {
        f->Item("mHelpAbout")->trigger();
        QCOMPARE(f->shown.size(), std::size_t{1});
        QCOMPARE(f->shown[0].icon, QMessageBox::Information);
        QCOMPARE(f->shown[0].title, QStringLiteral("Iwwer \"Vexorad\""));
        QVERIFY(f->shown[0].text.startsWith(
            QStringLiteral("Vexorad:\nWéi eng Ziffere verstoppe sech hannert dee verschiddene "
                           "Formen?\n\nVersioun 1.0")));
        QCOMPARE(f->shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void realBoxesAreModalAndDismissedWithOk() {
        // Takes the fixture's hook away, so the box really runs its own event loop. The trigger
        // below does not return until the box is closed, and so the click on OK has to come from a
        // timer.
        f->window->MessageBoxes().SetExec(nullptr);
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        QString seenTitle;
        QTimer poll;
        // Fires every 10 ms, also inside the box's event loop. The title is noted before the
        // click, because the box may be gone afterwards; ticks that find no message box do
        // nothing.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seenTitle = box->windowTitle();
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll.start(10);
        f->Item("mHelpAbout")->trigger();
        QCOMPARE(seenTitle, QStringLiteral("Iwwer \"Vexorad\""));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Each row spoils one thing: an empty missingFile leaves the pictures alone, and an empty
    // `pasted` leaves the field empty. In the first row the empty fields are wrong answers, so the
    // evaluation needs false.png and fails on it.
    void failuresShowTheErrorBox_data() {
        QTest::addColumn<QString>("missingFile");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("abort");
        QTest::newRow("missing picture, OK") << "false.png" << 1 << ""
                                             << "Unable to open file \"false.png\"." << false;
        QTest::newRow("invalid digit, OK") << "" << 1 << "x"
                                           << "\"x\" is an invalid integer." << false;
        QTest::newRow("invalid result, OK") << "" << 3 << "1x"
                                            << "\"1x\" is an invalid integer." << false;
        QTest::newRow("lone sign, Abort") << "" << 1 << "+"
                                          << "\"+\" is an invalid integer." << true;
    }

    void failuresShowTheErrorBox() {
        QFETCH(QString, missingFile);
        QFETCH(int, field);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        QFETCH(bool, abort);
        if (!missingFile.isEmpty()) {
            QVERIFY(QFile::remove(missingFile));
        }
        f->answer = abort ? QMessageBox::Abort : QMessageBox::Ok;
        // The first press asks the riddle and the second evaluates it. The field is filled between
        // them, because asking a riddle clears the answers.
        f->Press();
        f->Answer(field)->setText(pasted);  // as if pasted past the validator
        f->Press();

        QCOMPARE(f->shown.size(), std::size_t{1});
        QCOMPARE(f->shown[0].icon, QMessageBox::Critical);
        // The title is the running program's file name without its last extension, so it is worked
        // out here from the test program and not written down.
        QCOMPARE(f->shown[0].title,
                 QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        QCOMPARE(f->shown[0].text, message +
                                       "\n\nPress OK to ignore and risk data corruption.\n"
                                       "Press Abort to kill the program.");
        QCOMPARE(f->shown[0].buttons, QMessageBox::Ok | QMessageBox::Abort);
        QCOMPARE(f->aborts, abort ? 1 : 0);
        // A failed evaluation must leave no half-done result: the button still asks for the
        // answer, nothing is scored, and the field concerned has no verdict. After OK the player
        // can go on; after Abort the hook just counts, so the window is still there to check.
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QCOMPARE(f->window->State().iCorrect, 0);
        QVERIFY(Score(0).isEmpty());
        QVERIFY(!f->SolutionButton()->isEnabled());
        QVERIFY(!f->HasVerdict(field));
    }

    // Pictures made here rather than kept as files: bombs are small only as made.
    static QByteArray MadePicture(const QString& name) {
        using namespace vexorad::testing;
        if (name == "made:image-data bomb") {
            return ImageDataBomb(16 * 1024 * 1024);
        }
        if (name == "made:text chunk") {
            return TextChunkPicture(8 * 1024 * 1024);
        }
        if (name == "made:16-bit 5000 x 5000") {
            return Sixteen5000Picture();
        }
        if (name == "made:2147483647 x 2147483647") {
            // The largest positive 32-bit number for both width and height.
            return ClaimedSizePicture(0x7FFFFFFF, 0x7FFFFFFF);
        }
        if (name == "made:GIF") {
            return GifPicture();
        }
        // A name in the table without a branch above stops the run at once, so a typing mistake in
        // a row cannot turn into an empty picture.
        qFatal("no such picture %s", qPrintable(name));
    }

    void badPictureFiles_data() {
        // empty: a directory of that name; "fifo": a FIFO; "proc": a link to a file under /proc
        // that reports no size; "made:...": made by MadePicture
        QTest::addColumn<QString>("fixture");
        // Chooses the picture under test: right answers make the evaluation load correct.png,
        // wrong ones false.png. The file named in the message has to match this choice.
        QTest::addColumn<bool>("rightAnswers");
        QTest::addColumn<QString>("message");  // empty: the picture is shown
        const QString read = QStringLiteral("Unable to read picture \"%1\": %2");
        QTest::newRow("zero bytes")
            << "empty.png" << false << read.arg("false.png", "the file is empty.");
        QTest::newRow("truncated")
            << "truncated.png" << false << read.arg("false.png", "Unable to read image data.");
        QTest::newRow("text") << "text.png" << true
                              << read.arg("correct.png", "it is no PNG picture.");
        // The limit in the message is read from QImageReader, so the row holds for whatever limit
        // is set. At 4 bytes a pixel, 60000 x 60000 would take 14,400,000,000 bytes.
        QTest::newRow("huge claim")
            << "huge-claim.png" << false
            << read.arg("false.png", QStringLiteral("its 60000 x 60000 pixels exceed "
                                                    "the limit of %1 MB.")
                                         .arg(QImageReader::allocationLimit()));
        QTest::newRow("directory") << "" << true << "Unable to open file \"correct.png\".";
        QTest::newRow("fifo") << "fifo" << false << "Unable to open file \"false.png\".";
        QTest::newRow("large and valid") << "large-valid.png" << false << "";
        QTest::newRow("image-data bomb")
            << "made:image-data bomb" << false
            << read.arg("false.png", "its image data is more than a 31 x 31 picture can hold.");
        QTest::newRow("200 MB text chunk, made smaller")
            << "made:text chunk" << false
            << read.arg("false.png", "the file is far larger than a 31 x 31 picture needs.");
        // At 8 bytes a pixel, 5000 x 5000 takes 200,000,000 bytes, twice what 4 bytes a pixel
        // would give. The size check has to use the real depth of the picture.
        QTest::newRow("16-bit pixels count 8 bytes")
            << "made:16-bit 5000 x 5000" << false
            << read.arg("false.png", QStringLiteral("its 5000 x 5000 pixels exceed "
                                                    "the limit of %1 MB.")
                                         .arg(QImageReader::allocationLimit()));
        // The product is close to 2^62 pixels, and at 4 bytes each the count no longer fits a
        // signed 64-bit number. A check that multiplied without care could wrap round to a small
        // size and let the picture pass.
        QTest::newRow("largest stated size, whose byte counts overflow")
            << "made:2147483647 x 2147483647" << false
            << read.arg("false.png", QStringLiteral("its 2147483647 x 2147483647 pixels exceed "
                                                    "the limit of %1 MB.")
                                         .arg(QImageReader::allocationLimit()));
        // The format is judged by the content: a picture that is readable as GIF is still refused
        // under a .png name.
        QTest::newRow("GIF named .png")
            << "made:GIF" << false << read.arg("false.png", "it is no PNG picture.");
        QTest::newRow("link into /proc")
            << "proc" << false << read.arg("false.png", "it is no PNG picture.");
    }

    void badPictureFiles() {
        QFETCH(QString, fixture);
        QFETCH(bool, rightAnswers);
        QFETCH(QString, message);
        const QString target = rightAnswers ? "correct.png" : "false.png";
        // The stock picture has to go first: mkdir, mkfifo, QFile::link and QFile::copy all fail
        // when the name is taken.
        QVERIFY(QFile::remove(target));
        if (fixture.isEmpty()) {
            QVERIFY(QDir().mkdir(target));
        } else if (fixture == "fifo") {
            QCOMPARE(::mkfifo(qPrintable(target), 0600), 0);  // opening it would wait for a writer
        } else if (fixture == "proc") {
            QVERIFY(QFile::link(QStringLiteral("/proc/self/status"), target));
        } else if (fixture.startsWith("made:")) {
            QFile made(target);
            QVERIFY(made.open(QIODevice::WriteOnly));
            QVERIFY(made.write(MadePicture(fixture)) > 0);
        } else {
            QVERIFY(QFile::copy(QStringLiteral(VEXORAD_TESTS_DIR "/pictures/") + fixture, target));
        }
        // Qt takes a limit of 0 to mean no limit at all, and the rows about size would then have
        // nothing to exceed.
        QVERIFY(QImageReader::allocationLimit() > 0);
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        f->Press();
        if (rightAnswers) {
            f->TypeRightAnswers();
        }
        f->Press();

        // An empty message marks the row whose picture must be accepted. It ends in its own
        // return, so the checks for a failed evaluation below do not apply to it.
        if (message.isEmpty()) {
            QVERIFY(f->shown.empty());
            QCOMPARE(f->MainButton()->text(), QStringLiteral("Weider"));
            auto* picture = f->Find<QLabel>(QStringLiteral("imEval0"));
            // The pixmap keeps its full 400 x 300 while the label stays 31 x 31, so a large
            // picture does not push the layout about. The centred label shows the middle part,
            // starting about 184 pixels from the left, and its own middle must have the picture's
            // inner colour.
            QCOMPARE(picture->pixmap().size(), QSize(400, 300));
            QCOMPARE(picture->size(), QSize(31, 31));
            const QImage shown = picture->grab().toImage();
            QCOMPARE(shown.pixelColor(15, 15), QColor(255, 255, 0));  // the middle, not the frame
            return;
        }
        QCOMPARE(f->shown.size(), std::size_t{1});
        // Only the first line is compared, since the box adds its advice on OK and Abort below it.
        QCOMPARE(f->shown[0].text.section(u'\n', 0, 0), message);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QCOMPARE(f->window->State().iCorrect, 0);
        QVERIFY(Score(0).isEmpty());
        QVERIFY(!f->SolutionButton()->isEnabled());
        QVERIFY(!f->HasVerdict(3));
    }

    // One bad field stops the evaluation with an error box but leaves the riddle open. Typing
    // clears the "x" and the next press evaluates the same riddle, which counts as right in spite
    // of the failed attempt.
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
        // Return and the keypad's Enter are different key codes, so both are tried. Either one
        // evaluating the riddle would change the caption and set a verdict.
        QTest::keyClick(f->Answer(0), Qt::Key_Return);
        QTest::keyClick(f->Answer(3), Qt::Key_Enter);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QVERIFY(!f->HasVerdict(0));
    }

    void exitClosesTheWindow() {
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
            // QFontInfo gives the size in use, so a menu that fell back to the system's font would
            // be noticed.
            QCOMPARE(QFontInfo(f->Find<QMenu>(QString::fromLatin1(name))->font()).pixelSize(), 17);
        }
        // The group must hold as many items as there are levels; an item left out of it could keep
        // its mark beside another.
        const QActionGroup* levels = f->Item("mSettingsLevel1")->actionGroup();
        QVERIFY(levels && levels->isExclusive());
        QCOMPARE(levels->actions().size(), qsizetype(riddle::kLevels.size()));

        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        f->Press();
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        // Shortcuts are tried with real keys in the active window. Ctrl+N comes first, since
        // Ctrl+Q closes the window and ends what can be tested.
        QTest::keyClick(f->window.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Start"));
        QCOMPARE(f->window->State().iAsked, 0);
        QTest::keyClick(f->window.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!f->window->isVisible());
    }

    // Ctrl++ scales every element, font and picture by the same factor and redraws the shapes at
    // their new size; Ctrl+0 gives back the stored layout exactly.
    void zoomScalesTheWholeWindow() {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        // A riddle is evaluated first, so that verdict pictures and filled fields are on the
        // window when the zoom changes.
        f->Press();
        f->TypeRightAnswers();
        f->Press();
        QWidget* central = f->window->centralWidget();
        // Takes the direct children of the central widget by name, giving a picture of the layout
        // to compare before and after zooming.
        const auto places = [central] {
            QMap<QString, QRect> map;
            for (const QWidget* child :
                 central->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                map[child->objectName()] = child->geometry();
            }
            return map;
        };
        const QMap<QString, QRect> stored = places();
        const QSize storedWindow = f->window->size();

        QTest::keyClick(f->window.get(), Qt::Key_Plus, Qt::ControlModifier);
        const double zoom = f->window->Zoom();
        QCOMPARE(zoom, 1.25);
        // Rounds to the nearest pixel: a width of 94 becomes 117.5 and so 118, and a picture side
        // of 31 becomes 38.75 and so 39. Each value is scaled from the stored layout, so rounding
        // does not add up.
        const auto scaled = [zoom](int v) { return qRound(v * zoom); };
        for (auto [name, r] : stored.asKeyValueRange()) {
            const QRect now = f->Find(name)->geometry();
            if (qobject_cast<QLabel*>(f->Find(name)) &&
                f->Find(name)->property("autoSize").toBool()) {
                // Labels may grow by a pixel where the rounded font is wider.
                QCOMPARE(now.topLeft(), QPoint(scaled(r.x()), scaled(r.y())));
                QVERIFY(now.width() >= scaled(r.width()) && now.width() <= scaled(r.width()) + 2);
            } else {
                QCOMPARE(now, QRect(scaled(r.x()), scaled(r.y()), scaled(r.width()),
                                    scaled(r.height())));
            }
        }
        QCOMPARE(QFontInfo(f->Find(QStringLiteral("edResult0"))->font()).pixelSize(), scaled(33));
        QCOMPARE(QFontInfo(f->Answer(0)->font()).pixelSize(), scaled(17));
        QCOMPARE(f->Find<QLabel>(QStringLiteral("imEval0"))->pixmap().size(), QSize(39, 39));
        QCOMPARE(Grid()->ColumnWidth(0), scaled(115));

        // A shape is drawn at its new size, not enlarged from a smaller picture.
        TShape* shape = Cell(0, 0);
        // Draws the same shape directly at the new size and then renders the widget onto an equal
        // transparent image. The two must match pixel for pixel, which an enlarged small picture
        // would not, as its edges would differ.
        QImage drawn(shape->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        TShape::Draw(painter, shape->Kind(), shape->Color(), QRectF(QPointF(0, 0), shape->size()));
        painter.end();
        QImage grabbed(shape->size(), QImage::Format_ARGB32_Premultiplied);
        grabbed.fill(Qt::transparent);
        // Without the window background flag, the widget's background does not cover the
        // transparent ground, so both images start alike.
        shape->render(&grabbed, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(grabbed, drawn);

        // The next riddle places its shapes in the zoomed layout.
        f->Press();
        for (int c = 0; c < 3; ++c) {
            // A first shape sits further left or right depending on whether its partner is shown.
            // The place is worked out in stored coordinates and then scaled, which shows that a
            // riddle asked while zoomed uses the zoomed layout.
            const bool paired = Cell(0, c + 3)->Visible();
            QCOMPARE(Cell(0, c)->x(),
                     scaled(ColumnLeft(c, paired ? kPairedOffset : kCentredOffset)));
        }
        f->TypeRightAnswers();
        f->Press();
        QCOMPARE(f->window->State().iCorrect, 2);

        QTest::keyClick(f->window.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(f->window->Zoom(), 1.0);
        for (auto [name, r] : stored.asKeyValueRange()) {
            // A new riddle was asked since `stored` was taken, so those shapes may rightly sit at
            // the other offset. The remaining elements must return to exactly their old
            // rectangles.
            if (!name.startsWith(QStringLiteral("shN"))) {  // the board's first shapes move
                QCOMPARE(f->Find(name)->geometry(), r);
            }
        }
        QCOMPARE(f->window->size(), storedWindow);

        // One step down from 1.0 is 0.8, the inverse of the step up to 1.25. Ten steps up from
        // there run into the upper bound, where further presses change nothing and the window with
        // its frame still fits the screen.
        QTest::keyClick(f->window.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(f->window->Zoom(), 0.8);
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(f->window.get(), Qt::Key_Plus, Qt::ControlModifier);
        }
        QCOMPARE(f->window->Zoom(), f->window->LargestZoom());
        QVERIFY(f->window->screen()->availableGeometry().contains(f->window->frameGeometry()));
    }

    void everyTextFitsItsElement() {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        const QWidget* central = f->window->centralWidget();
        for (const QLabel* label : central->findChildren<QLabel*>()) {
            // Labels without text, such as the verdict pictures before an evaluation, have nothing
            // to measure.
            if (label->text().isEmpty()) {
                continue;
            }
            const QFontMetrics metrics(label->font());
            // contentsRect leaves out the label's frame and margins, so the text is held to the
            // space it can really use. The object name is the failure message, as the loop gives
            // no other hint of which label was too small.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->objectName()));
            QVERIFY2(metrics.height() <= label->contentsRect().height(),
                     qPrintable(label->objectName()));
            QVERIFY2(central->rect().contains(label->geometry()), qPrintable(label->objectName()));
        }
        // Grown labels must not run into their neighbours.
        QVERIFY(f->Find(QStringLiteral("Label6"))->geometry().right() <
                f->Find(QStringLiteral("Label5"))->x());
        QVERIFY(f->Find(QStringLiteral("Label4"))->geometry().right() <
                f->Find(QStringLiteral("imEval0"))->x() + 200);
        QVERIFY(f->Find(QStringLiteral("laOperator00"))->geometry().right() < 200);
        QVERIFY(f->Find(QStringLiteral("laOperator03"))->geometry().right() < 592);

        // The main button changes its caption while playing, so the captions are measured one by
        // one and not just the one on show. Each needs 12 pixels to spare within the button's 94.
        for (const char* caption : {"Start", "Änwert", "Weider", "Léisung"}) {
            const QFontMetrics metrics(f->MainButton()->font());
            QVERIFY2(metrics.horizontalAdvance(QString::fromUtf8(caption)) + 12 <= 94, caption);
        }
        const QFontMetrics gridMetrics(Grid()->font());
        // Three pixels on either side of the text in a grid cell. The limits 115 and 63 are the
        // widths of the label and figure columns, and the figures are measured with their leading
        // spaces.
        const int padding = 2 * 3;
        for (const char* text : {"Rätselfroen", "Richteg", "Falsch", "Auswertung"}) {
            QVERIFY2(gridMetrics.horizontalAdvance(QString::fromUtf8(text)) + padding <= 115, text);
        }
        QVERIFY(gridMetrics.horizontalAdvance(QStringLiteral(" 100%")) + padding <= 63);
        QVERIFY(gridMetrics.horizontalAdvance(QStringLiteral("  1000")) + padding <= 63);
        QVERIFY(gridMetrics.height() <= Grid()->RowHeight());
        const QFontMetrics sumMetrics(f->Find(QStringLiteral("edResult0"))->font());
        // Three columns of at most two shapes, with a digit up to 9 behind each, give a sum of at
        // most 6 x 9 = 54, which is two digits.
        QVERIFY(sumMetrics.horizontalAdvance(QStringLiteral("54")) + 8 <= 81);
        QVERIFY(sumMetrics.height() <= 53);
        const QFontMetrics answerMetrics(f->Answer(3)->font());
        QVERIFY(answerMetrics.horizontalAdvance(QStringLiteral("18")) + 8 <= 40);
    }

    void shapesPaintEveryKind() {
        for (int kind = 0; kind < kShapeKindCount; ++kind) {
            TShape shape;
            shape.resize(81, 81);
            shape.SetKind(kind);
            shape.SetColor(clRed);
            const QImage image = shape.grab().toImage();
            // Points (40, 44) and (3, 3) of the 81 x 81 picture: the first lies inside each kind's
            // figure, the second only inside those that fill the top left corner.
            QCOMPARE(image.pixelColor(40, 44), QColor(255, 0, 0));
            const bool fillsCorner = kind == stRectangle || kind == stSquare ||
                                     kind == stTriangleRight || kind == stTriangleDown;
            QCOMPARE(image.pixelColor(3, 3) == QColor(255, 0, 0), fillsCorner);
        }
        TShape shape;
        shape.SetKind(stCircle);
        shape.SetColor(clBlue);
        QCOMPARE(shape.accessibleName(), QStringLiteral("Krees, blo"));
        // Red is the lowest byte of the colour number, so 0x00FFFF is red plus green, or yellow,
        // and not cyan.
        QCOMPARE(TShape::ToQColor(0x00FFFF), QColor(255, 255, 0));
        // Describe works without a widget, from kind and colour alone.
        QCOMPARE(TShape::Describe(stStar, clYellow), QStringLiteral("Stär, giel"));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
