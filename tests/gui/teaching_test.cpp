// Hints and "Firwat?" in the real window: step by step up to the last, the outline on the rows a
// step reads, the working after a wrong answer, and a game without hints left as it was.
#include <QAccessible>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "gui/form/form_geometry.h"
#include "gui/i18n/languages.h"
#include "gui/i18n/n_rule.h"
#include "gui/i18n/spoken_math.h"
#include "gui/sheet_riddle/sheet_riddle_dialog.h"
#include "gui/teaching/teaching.h"
#include "gui/teaching/working_text.h"
#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"
#include "gui/worksheet/worksheet_dialog.h"
#include "riddle/explanation.h"
#include "riddle/levels.h"
#include "riddle/riddle_series.h"
#include "riddle/sheet_code.h"
#include "window_fixture.h"

using namespace riddle;

namespace {

// The first seed whose first riddle of `level` has a chain with a step of `kind`; the window
// seeded so shows that riddle first.
std::uint32_t SeedWith(int level, TStepKind kind) {
    // The search has no upper end, so a caller must ask for a kind that riddles of this level do
    // bring; a pair that never occurs would hang the test instead of failing it.
    for (std::uint32_t seed = 1;; ++seed) {
        // The two flags switch on shapes and colours. A fresh series per seed keeps the riddle
        // looked at the first one, which is what a window given the same seed shows.
        TRiddleSeries series(level, true, true, seed);
        for (const TStep& step : Explain(BoardOf(series.Next())).steps) {
            if (step.kind == kind) {
                return seed;
            }
        }
    }
}

// Three symbols' shapes, or their colours.
using TLooks = std::array<int, 3>;

// A level 2 board of three rows: row 2 shows one symbol alone.
TShownRiddle SmallRiddle() {
    // The chain solves in one way: row 2 gives 12 : 3 = 4 for symbol 1, row 1 leaves 14 − 4 = 10
    // for two of symbol 0, so 5, and row 3 leaves 15 − 5 − 4 = 6 for symbol 2.
    TShownRiddle riddle;
    riddle.level = 2;
    riddle.symbols[kKind] = {stCircle, stStar, stTriangle};
    // One colour for the three leaves the shape alone to tell them apart;
    // symbolsNamedAsTheLanguageSaysThem writes its own looks over both lines.
    riddle.symbols[kColor] = {clRed, clRed, clRed};
    riddle.symbols[kDigit] = {5, 4, 6};
    // A row has six cells: the first three hold the first shape of columns 0 to 2, the last three
    // a second shape in the same columns, and -1 is an empty cell. In the question row, cell 4 is
    // thus the second shape of column 1.
    riddle.cells = {{{1, 0, 0, -1, -1, -1},
                     {1, 1, 1, -1, -1, -1},
                     {2, 0, 1, -1, -1, -1},
                     {0, 2, -1, -1, 1, -1}}};
    // The sums follow from the cells and the digits 5, 4, 6: 4 + 5 + 5 = 14, 4 + 4 + 4 = 12 and 6
    // + 5 + 4 = 15. Change a cell or a digit and these must change with it.
    riddle.sums = {14, 12, 15};
    // The question row adds to 5 + 6 + 4 = 15, the same as row 3, since it holds the same three
    // symbols.
    riddle.result = 15;
    return riddle;
}

}  // namespace

// Most tests open a real window on a seeded riddle, read the riddle back from the board, and work
// out the expected text with the same Explain and TWorkingText calls, so they check what the panel
// shows and when. The wording itself is pinned by the tests that hold whole sentences. Open must
// come before the helpers below it or above it, as they all reach into the fixture's window.
class TeachingTest : public QObject {
    Q_OBJECT

private:
    // The window inside is handed a plain pointer to `random`, so the fixture has to go before the
    // source does. Members are destroyed in reverse order, which would be the wrong way round;
    // cleanup and Open therefore reset this one first by hand.
    std::unique_ptr<TWindowFixture> f;
    // Owned here and lent to the window, so it must live as long as the window is open.
    std::unique_ptr<TStdRandomSource> random;

    QAction* HintItem() const { return f->Item("mHelpHint"); }
    QAction* WhyItem() const { return f->Item("mHelpWhy"); }
    QFrame* Panel() const { return f->Find<QFrame>(QStringLiteral("frTeaching")); }
    // The panel is made on the first hint: before it, there is none to show.
    bool PanelHidden() const {
        // A plain findChild gives null for a missing panel, which is a normal state here and not
        // an error.
        const QFrame* panel = f->window->findChild<QFrame*>(QStringLiteral("frTeaching"));
        // isHidden asks about the panel's own flag, not whether its parents are on the screen, so
        // the answer does not depend on the window being shown.
        return !panel || panel->isHidden();
    }
    QString Header() const { return f->Find<QLabel>(QStringLiteral("laTeachingHeader"))->text(); }
    QString Body() const { return f->Find<QLabel>(QStringLiteral("laTeachingText"))->text(); }
    // Found by its type and dereferenced at once: the object has to exist from the opening of the
    // window on, even while the panel itself does not.
    const TTeaching& Teaching() const { return *f->window->findChild<TTeaching*>(); }
    const TRowOutline& Outline() const { return Teaching().Outline(); }

    // A window whose first riddle is the first of vexorad-riddles --level L --seed S.
    void Open(int level, std::uint32_t seed) {
        // One working folder at a time: each fixture gives back the folder it found.
        f.reset();
        // The old window is gone by now, so the source it drew from can be replaced. The new one
        // must exist before the window opens with it.
        random = std::make_unique<TStdRandomSource>(seed);
        f = std::make_unique<TWindowFixture>();
        f->Open(random.get());
        // The temporary byte array lives to the end of the whole statement, so the pointer to its
        // characters holds while Item runs. The level is chosen before the new game, so that the
        // game's first riddle is of that level.
        f->Item(vexorad::testing::LevelItemName(level).toLatin1().constData())->trigger();
        f->Item("mGameNew")->trigger();
        f->window->show();
        // Visibility and geometry checks need a window that is really on the screen: a child of an
        // unshown window is not visible. A failure here leaves only Open, with the test already
        // marked as failed.
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    }
    // Reads the riddle back from the game state and the 24 shape widgets instead of drawing it
    // from a second series, so the expected texts belong to what is on the board. It needs a
    // riddle to have been put there first.
    TShownRiddle Shown() const {
        TCells cells;
        for (int r = 0; r < 4; ++r) {
            for (int cell = 0; cell < 6; ++cell) {
                cells[r][cell] = f->Find<TShape>(BoardCellName(r, cell));
            }
        }
        return ShownRiddle(f->window->State(), cells);
    }
    // Sent to the window as a key, not as a trigger of the action, so the shortcut is tested along
    // with the hint; with "Tipp" disabled the key has no effect.
    void F2() const { QTest::keyClick(f->window.get(), Qt::Key_F2); }

private slots:
    // Qt runs this after each test function and each of its data rows, failed ones too, so no
    // window is left over for the next. The window goes first because it holds a plain pointer to
    // the random source.
    void cleanup() {
        f.reset();
        random.reset();
    }

    // Each press of F2 gives the next part of a step: where and why, then the result, or one
    // tried digit after another with the bound before them, until the question row's result;
    // then "Tipp" is disabled and F2 does nothing.
    void hintsStepByStepUpToDisabled_data() {
        QTest::addColumn<int>("level");
        // The kind travels as an int and is cast back in the test, so the enum needs no printing
        // or registering for the data table.
        QTest::addColumn<int>("kind");
        QTest::newRow("level 1, rows of one kind") << 1 << int(TStepKind::OneKind);
        QTest::newRow("level 2, putting in") << 2 << int(TStepKind::PutIn);
        QTest::newRow("level 4, comparing") << 4 << int(TStepKind::Compare);
        QTest::newRow("level 4, trying") << 4 << int(TStepKind::Try);
    }
    void hintsStepByStepUpToDisabled() {
        QFETCH(int, level);
        QFETCH(int, kind);
        Open(level, SeedWith(level, TStepKind(kind)));
        // With no riddle on the board there is nothing to hint at and nothing to explain.
        QVERIFY(!HintItem()->isEnabled());
        QVERIFY(!WhyItem()->isEnabled());
        QCOMPARE(HintItem()->shortcut(), QKeySequence(Qt::Key_F2));
        // Taken before the panel is ever made, to check at the end that the window gives back the
        // panel's height in full.
        const QSize before = f->window->size();
        F2();  // no riddle yet
        QVERIFY(PanelHidden());

        // The main button goes round: from the start to a riddle, from the riddle to its marking,
        // and from the marking to the next riddle. Tests count their presses by that.
        f->Press();
        QVERIFY(HintItem()->isEnabled());
        const TShownRiddle shown = Shown();
        const TExplanation e = Explain(BoardOf(shown));
        // Built from the riddle on the board, so it names the symbols as the panel must name them.
        const TWorkingText text(e, shown.symbols);
        // What each press shows beside its step's lead, and what it must not show.
        struct TPress {
            int step;
            QString shown, hidden;
        };
        // One entry per press of F2. A plain step takes two, a Try step one for its lead and one
        // for each case: two plain steps and a Try of three cases make 2 + 2 + 4 = 8 presses.
        std::vector<TPress> expected;
        for (int step = 0; step < int(e.steps.size()); ++step) {
            const TStep& s = e.steps[std::size_t(step)];
            if (s.kind != TStepKind::Try) {
                // An empty `shown` is found in every text, so on the first press only the lead and
                // the absence of the result are checked. An empty `hidden` is skipped in the loop
                // below.
                expected.push_back({step, QString(), text.Result(step)});
                expected.push_back({step, text.Result(step), QString()});
                continue;
            }
            // The first press on a Try step gives its lead and must hold back even the first tried
            // digit.
            expected.push_back({step, QString(), text.Case(step, 0)});
            for (std::size_t c = 0; c < s.cases.size(); ++c) {
                // With three cases the presses show case 0 without case 1, case 1 without case 2,
                // and case 2 without case 1. The last one proves that a new case takes the place
                // of the one before; a lone case has no neighbour to look for.
                expected.push_back({step, text.Case(step, c),
                                    c + 1 < s.cases.size()
                                        ? text.Case(step, c + 1)
                                        : (c ? text.Case(step, c - 1) : QString())});
            }
            // The conclusion comes on the same press as the last case, on the line right after it,
            // so it is joined to that entry and not given a press of its own.
            expected.back().shown += QLatin1Char('\n') + text.TryConclusion(step);
        }
        const int presses = int(expected.size());
        // The number of presses is known as soon as the riddle is shown, before the first F2.
        QCOMPARE(Teaching().HintsAvailable(), presses);
        bool kindSeen = false;
        for (int press = 1; press <= presses; ++press) {
            const TPress& wanted = expected[std::size_t(press - 1)];
            const int step = wanted.step;
            QVERIFY(HintItem()->isEnabled());
            F2();
            // Remembers whether the kind this data row is about came up. Without it, a row whose
            // seed brought another chain would pass and test nothing new.
            kindSeen = kindSeen || int(e.steps[step].kind) == kind;
            QVERIFY(Panel()->isVisible());
            // The heading counts presses over the whole chain and does not start again with each
            // step.
            QVERIFY2(Header().contains(QStringLiteral(": %1").arg(press)), qPrintable(Header()));
            QVERIFY2(Body().contains(text.Lead(step)), qPrintable(Body()));
            QVERIFY2(Body().contains(wanted.shown), qPrintable(Body()));
            QVERIFY2(wanted.hidden.isEmpty() || !Body().contains(wanted.hidden),
                     qPrintable(Body()));
            // The panel holds one step at a time, so the lead before must be gone.
            if (step > 0) {
                QVERIFY(!Body().contains(text.Lead(step - 1)));
            }
            // The outline has to move with the step on both of its presses, not just on the first.
            QCOMPARE(Outline().Rows(), RowsOf(e.steps[step]));
            // Hints change nothing of the riddle.
            QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
            // The answer fields must still be empty: a hint tells the child the digit but does not
            // write it in.
            for (int i = 0; i < 4; ++i) {
                QVERIFY(f->Answer(i)->text().isEmpty());
            }
        }
        QVERIFY(kindSeen);
        QVERIFY(Body().contains(QString::number(shown.result)));
        QVERIFY(!HintItem()->isEnabled());
        const QString last = Body();
        // Two ways to ask once more, the key and the action. Qt ignores a trigger on a disabled
        // action, so the text and the count in the heading must stay.
        F2();
        HintItem()->trigger();
        QCOMPARE(Body(), last);
        QVERIFY(Header().contains(QStringLiteral(": %1").arg(presses)));
        // Asking for hints must not count as another riddle.
        QCOMPARE(f->window->State().iAsked, 1);

        // The next riddle starts without hints, and the window is as before.
        f->Press();
        // The press above marked the riddle with its answers empty, so hints end and "Firwat?"
        // begins; the press below brings the next riddle and turns that round again.
        QVERIFY(!HintItem()->isEnabled());
        QVERIFY(WhyItem()->isEnabled());
        f->Press();
        QVERIFY(HintItem()->isEnabled());
        QVERIFY(PanelHidden());
        QVERIFY(Outline().isHidden());
        QCOMPARE(Teaching().HintsUsed(), 0);
        // Hiding the panel has to shrink the window by just what showing it had added.
        QCOMPARE(f->window->size(), before);
    }

    // The outline runs around the rows the step reads, shapes and sum, and clear of the others;
    // also at another zoom.
    void outlineOnTheRightRows_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("stored layout") << 1.0;
        QTest::newRow("zoomed in") << 1.25;
        QTest::newRow("zoomed out") << 0.8;
    }
    void outlineOnTheRightRows() {
        QFETCH(double, zoom);
        Open(4, SeedWith(4, TStepKind::Compare));
        // Set before the riddle and the first hint, so that board and outline are both laid out at
        // this zoom.
        f->window->SetZoom(zoom);
        f->Press();
        const TExplanation e = Explain(BoardOf(Shown()));
        // Two presses belong to one step: the one that opens it here and the one at the end of the
        // loop that shows its result. That keeps `step` and the panel together as long as no step
        // of the chain takes more presses, as a Try of several cases would.
        for (std::size_t step = 0; step < e.steps.size(); ++step) {
            F2();
            const std::vector<int> rows = RowsOf(e.steps[step]);
            QCOMPARE(Outline().Rows(), rows);
            QVERIFY(Outline().isVisible());
            // A rectangle equal to its own overlap with the client area lies wholly inside it, so
            // no edge of the outline is cut off.
            QCOMPARE(Outline().geometry(),
                     f->window->centralWidget()->rect().intersected(Outline().geometry()));
            for (int r = 0; r < 4; ++r) {
                const bool outlined = std::find(rows.begin(), rows.end(), r) != rows.end();
                // The sum field belongs to each row. Cells are added only where a shape is
                // visible, since the place of a hidden one says nothing about the outline.
                std::vector<QWidget*> parts{f->Find(QStringLiteral("edResult%1").arg(r))};
                for (int cell = 0; cell < 6; ++cell) {
                    if (f->Find(BoardCellName(r, cell))->isVisible()) {
                        parts.push_back(f->Find(BoardCellName(r, cell)));
                    }
                }
                for (const QWidget* part : parts) {
                    for (const int o : rows) {
                        const QRect around = Outline().RowRect(o);
                        // For outlined rows 0 and 2, the parts of row 0 must lie inside the
                        // rectangle of row 0 and clear of that of row 2, while the parts of row 1
                        // must be clear of both.
                        if (o == r) {
                            // The rectangle is shrunk by two pixels on every side first, so a
                            // shape that only just touches the line fails.
                            QVERIFY2(around.adjusted(2, 2, -2, -2).contains(part->geometry()),
                                     qPrintable(part->objectName()));
                        } else {
                            QVERIFY2(!around.intersects(part->geometry()),
                                     qPrintable(part->objectName()));
                        }
                    }
                }
                Q_UNUSED(outlined);
            }
            // Moves past the step's result, so that the F2 at the top of the loop opens the next
            // step.
            F2();
        }
        // The outline takes no click: the answer field under it still gets the focus.
        QTest::mouseClick(f->Answer(0), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f->Answer(0));
    }

    // The panel lies below the board, the answers and the score, grows the window by its own
    // height, and scales with the zoom.
    void panelBelowTheBoardScaledWithZoom() {
        Open(4, SeedWith(4, TStepKind::Try));
        f->Press();
        // The size with a riddle but before any hint: the measure that the panel's growth is held
        // against.
        const QSize before = f->window->size();
        F2();
        F2();
        // Only the height may change; the width has to stay as it was.
        QCOMPARE(f->window->size(), before + QSize(0, Teaching().PanelHeight()));
        // Without this, a panel of no height would pass the check above with a window that had not
        // grown at all.
        QVERIFY(Teaching().PanelHeight() > 0);
        const QRect client = f->window->centralWidget()->rect();
        QVERIFY(client.contains(Panel()->geometry()));
        // Direct children only, because geometry is given in the parent's coordinates: a
        // grandchild's rectangle could not be compared with the panel's.
        for (const QWidget* child :
             f->window->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The outline is left out because it is meant to lie over the board, and hidden
            // children because they take up no room on the screen.
            if (child != Panel() && child != &Outline() && child->isVisible()) {
                QVERIFY2(!child->geometry().intersects(Panel()->geometry()),
                         qPrintable(child->objectName()));
            }
        }
        // A long hint may have scaled the window down to fit the screen: from the stored size.
        f->window->SetZoom(1.0);
        // QFontInfo gives the size the font really gets, which is what can be compared after the
        // zoom.
        const int text =
            QFontInfo(f->Find<QLabel>(QStringLiteral("laTeachingText"))->font()).pixelSize();
        f->window->SetZoom(1.25);
        // The panel starts where the scaled board ends. Both sides round the same product, so they
        // agree to the pixel.
        QCOMPARE(Panel()->y(), qRound(form::kClientHeight * 1.25));
        QCOMPARE(QFontInfo(f->Find<QLabel>(QStringLiteral("laTeachingText"))->font()).pixelSize(),
                 qRound(text * 1.25));
        // What lies above the central widget, such as the menu bar, does not scale with the board,
        // so its height is taken off before the comparison.
        QCOMPARE(f->window->height() - f->window->centralWidget()->y(),
                 qRound(form::kClientHeight * 1.25) + Teaching().PanelHeight());
    }

    // Full screen makes room for the panel too: the board, the score and the panel all on the
    // screen, and back in the window the size it had with the panel.
    void panelOnTheFullScreen() {
        Open(4, SeedWith(4, TStepKind::Try));
        f->Press();
        f->Item("mSettingsFullScreen")->trigger();
        // The change to full screen is carried out through events; they are worked off before the
        // window's rectangle is read, or it could still be the old one.
        QCoreApplication::processEvents();
        const QRect screen = f->window->rect();
        F2();
        F2();
        QCoreApplication::processEvents();
        QVERIFY(Panel()->isVisible());
        // The panel's position is relative to the central widget. Mapping it to the window puts it
        // in the same coordinates as `screen`.
        const QRect panel(Panel()->mapTo(f->window.get(), QPoint(0, 0)), Panel()->size());
        QVERIFY2(screen.contains(panel), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(panel.x())
                                                        .arg(panel.y())
                                                        .arg(panel.width())
                                                        .arg(panel.height())));
        QVERIFY(f->window->centralWidget()->rect().contains(Panel()->geometry()));
        // The score, the main button and a shape of the board stand for the parts that have to
        // shrink to make room: each must still be on the screen and clear of the panel.
        for (const char* name : {"sgEval", "btQuestion", "shN30"}) {
            const QWidget* element = f->Find(QString::fromLatin1(name));
            const QRect at(element->mapTo(f->window.get(), QPoint(0, 0)), element->size());
            QVERIFY2(screen.contains(at), name);
            QVERIFY2(!at.intersects(panel), name);
        }
        f->Item("mSettingsFullScreen")->trigger();
        QCoreApplication::processEvents();
        // The zoom is read from the window, because the scale it returns to is the window's own
        // choice; the sum of board and panel has to hold at that scale.
        QCOMPARE(f->window->height() - f->window->centralWidget()->y(),
                 qRound(form::kClientHeight * f->window->Zoom()) + Teaching().PanelHeight());
    }

    // A worksheet's riddle put on the board is a new riddle for the hints too: "Tipp" is there
    // at once and speaks of that riddle.
    void hintsForASheetsRiddle() {
        // The game runs at level 1 and the sheet at level 3, so a riddle or a hint left over from
        // the running game could not pass for the sheet's.
        Open(1, 3);
        TWorksheetOptions sheet;
        sheet.level = 3;
        sheet.count = 6;
        sheet.seed = 77;
        // Index 4 is the fifth riddle: the dialog counts from 1 and is given 5 below.
        const TShownRiddle wanted = WorksheetRiddles(sheet)[4];
        // The answer to the dialog is set up before the menu item is triggered further down, since
        // that is what opens it.
        AnswerDialogs<TSheetRiddleDialog>(*f->window, [&](TSheetRiddleDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("edSheetCode"))
                ->setText(QString::fromStdString(riddle::SheetCode(sheet)));
            dialog.findChild<QSpinBox*>(QStringLiteral("seSheetRiddle"))->setValue(5);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btOpenSheetRiddle")),
                              Qt::LeftButton);
            return dialog.result();
        });
        f->Item("mGameSheetRiddle")->trigger();
        // The board itself is compared first; a hint that fits would mean little if another riddle
        // were shown.
        QCOMPARE(Shown().cells, wanted.cells);
        QVERIFY(HintItem()->isEnabled());
        F2();
        // The expected lead is worked out from the sheet's riddle, not from the board, so the hint
        // is checked against the source.
        const TExplanation e = Explain(BoardOf(wanted));
        QVERIFY(Body().contains(TWorkingText(e, wanted.symbols).Lead(0)));
    }

    // A screen reader hears the panel: its heading as its name, the hint as its text.
    void panelIsReadable() {
        Open(2, SeedWith(2, TStepKind::PutIn));
        f->Press();
        F2();
        // Asks Qt's accessibility layer, as a screen reader would, instead of reading the
        // properties set on the widget.
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(Panel());
        QVERIFY(panel);
        QCOMPARE(panel->text(QAccessible::Name), Header());
        QCOMPARE(panel->text(QAccessible::Description), Body());
        QAccessibleInterface* body =
            QAccessible::queryAccessibleInterface(f->Find(QStringLiteral("laTeachingText")));
        // Only the last line of the hint is looked for in the label's own name.
        QVERIFY(body->text(QAccessible::Name).contains(Body().section(QLatin1Char('\n'), -1)));
        QVERIFY(!Outline().accessibleName().isEmpty());
    }

    // After a wrong answer "Firwat?" (F3) shows every step, and marks the step of the wrong
    // symbol, starting with the digit the child wrote and the right one; it still does so once
    // the solution has replaced the answers.
    void whyAfterAWrongAnswer_data() {
        QTest::addColumn<int>("wrong");
        // Values 0 to 2 are the three symbols' answer fields and 3 is the field for the question
        // row's result.
        for (int i = 0; i < 4; ++i) {
            QTest::newRow(i < 3 ? qPrintable(QStringLiteral("symbol %1").arg(i)) : "result") << i;
        }
    }
    void whyAfterAWrongAnswer() {
        QFETCH(int, wrong);
        Open(3, 5);
        f->Press();
        QVERIFY(!WhyItem()->isEnabled());
        const TShownRiddle shown = Shown();
        const TExplanation e = Explain(BoardOf(shown));
        const TWorkingText text(e, shown.symbols);
        // One field is spoiled after all four were right, so just one answer is wrong and the step
        // to be marked is beyond doubt.
        f->TypeRightAnswers();
        const int right = f->Answer(wrong)->text().toInt();
        // Gives a digit from 1 to 9 that is never the right answer: 5 becomes 6, 9 becomes 1, and
        // a result of 12 becomes 12 % 9 + 1 = 4.
        const QString typed = QString::number(right % 9 + 1);
        f->Answer(wrong)->setText(typed);
        f->Press();
        QCOMPARE(WhyItem()->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Weider"));
        QVERIFY(WhyItem()->isEnabled());
        QVERIFY(!HintItem()->isEnabled());
        // The step whose outcome is the spoiled answer. The fourth field stands for the question
        // row, which has a constant of its own and not the index 3.
        const int marked = StepFinding(e, wrong < 3 ? wrong : kQuestionRow);
        // The second round runs after the solution has overwritten the typed digit in its field,
        // so the window must have kept what the child wrote. The two rounds also take two ways in,
        // first the key and then the menu item.
        for (const bool solved : {false, true}) {
            if (solved) {
                QTest::mouseClick(f->SolutionButton(), Qt::LeftButton);
            }
            if (solved) {
                WhyItem()->trigger();
            } else {
                QTest::keyClick(f->window.get(), Qt::Key_F3);
            }
            QVERIFY(Panel()->isVisible());
            QVERIFY(Header().startsWith(QStringLiteral("Firwat?")));
            // A blank line parts the steps, so the number of paragraphs must be the number of
            // steps; a blank line inside one step would break the count.
            const QStringList paragraphs = Body().split(QStringLiteral("\n\n"));
            QCOMPARE(paragraphs.size(), qsizetype(e.steps.size()));
            for (int step = 0; step < int(e.steps.size()); ++step) {
                const QString& p = paragraphs[step];
                QVERIFY(p.contains(text.Lead(step)));
                QVERIFY(p.contains(text.Result(step)));
                // Compared with `step == marked` and not just checked on the marked one, so a mark
                // on another step fails as well.
                QCOMPARE(p.startsWith(QStringLiteral("✗ ")), step == marked);
                QCOMPARE(p.contains(QStringLiteral(" geschriwwen.")), step == marked);
            }
            // The right digit is not passed in: TWorkingText takes it from the explanation, and
            // the pattern below checks that it is the right one.
            const QString mistake = text.Mistake(wrong < 3 ? wrong : kQuestionRow, typed);
            QVERIFY2(paragraphs[marked].startsWith(QStringLiteral("✗ ") + mistake),
                     qPrintable(paragraphs[marked]));
            // A symbol is named by its noun phrase, which holds its one-word name.
            const QRegularExpression said(
                QStringLiteral("^Fir (.+) hues du %1 geschriwwen. Richteg ass %2, well:$")
                    .arg(typed)
                    .arg(right));
            // With 6 typed where 5 is right, the pattern wants "hues du 6 geschriwwen. Richteg ass
            // 5, well:" and captures what stands before it. No match gives an empty capture, which
            // fails both checks below.
            const QString whose = said.match(mistake).captured(1);
            QVERIFY2(wrong < 3 ? whose.contains(text.Name(wrong)) : whose == "d'Resultat",
                     qPrintable(mistake));
            QCOMPARE(Outline().Rows(), RowsOf(e.steps[marked]));
        }
        // The score counts the riddle wrong, as without the panel.
        QCOMPARE(f->window->State().iCorrect, 0);
        // Going on to the next riddle must clear the panel and disable "Firwat?" again, since
        // nothing has been answered yet.
        f->Press();
        QVERIFY(PanelHidden());
        QVERIFY(!WhyItem()->isEnabled());
    }

    // What "Tipp" shows is read aloud from the same step, its signs in words and each number as
    // SpokenNumber says it.
    void hintsAreSpokenInWords_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1, adding up") << 1;
        QTest::newRow("level 3, sharing out") << 3;
    }
    void hintsAreSpokenInWords() {
        QFETCH(int, level);
        Open(level, SeedWith(level, TStepKind::OneKind));
        f->Press();
        // Set up after the riddle is shown, so that the spy counts the hints alone: one signal for
        // each press.
        QSignalSpy spoken(&Teaching(), &TTeaching::Spoken);
        F2();
        F2();
        QCOMPARE(spoken.size(), 2);
        // The second press is the one with the result, which holds the sum that is spelled out
        // below.
        const QString said = spoken.last().at(0).toString();
        const TExplanation e = Explain(BoardOf(Shown()));
        // The reading tells which symbol the row holds, how often, and the sum left for it; the
        // digit found for that symbol completes the line.
        const riddle::TReading& r = e.steps[0].reading;
        const int digit = e.steps[0].digits[r.symbol];
        const QString lb = QStringLiteral("lb");
        const auto word = [&lb](TSign sign) {
            return QLatin1Char(' ') + SpokenSign(sign, lb) + QLatin1Char(' ');
        };
        // The shapes added up, digit by digit, and at level 3 their sum shared out as well.
        QString added = SpokenNumber(digit, lb);
        for (int n = 1; n < r.count; ++n) {
            added += word(TSign::Plus) + SpokenNumber(digit, lb);
        }
        added += word(TSign::Equals) + SpokenNumber(r.rest, lb);
        // A number word that opens a sentence has its capital.
        QVERIFY2(said.contains(added, Qt::CaseInsensitive), qPrintable(said));
        // From level 3 on, 12 : 3 = 4 must be said as well; at level 1 it must be missing, since
        // division is not taught there. Comparing with the level checks both.
        QCOMPARE(said.contains(SpokenNumber(r.rest, lb) + word(TSign::DividedBy) +
                                   SpokenNumber(r.count, lb) + word(TSign::Equals) +
                                   SpokenNumber(digit, lb),
                               Qt::CaseInsensitive),
                 level >= 3);
        // None of the four signs may be spoken, but plus and equals must stand in the written
        // text, which shows that the two forms differ. The other two need not occur in this step.
        for (const QChar sign : {u'+', u'=', u'−', u'×'}) {
            QVERIFY2(!said.contains(sign), qPrintable(said));
            QVERIFY(Body().contains(sign) || sign == u'×' || sign == u'−');
        }
    }

    // Generated working at every level: never a negative number, only plus and minus at levels
    // 1 and 2, "×" and ":" said in plus where a chain first uses them, and the Luxembourgish
    // n-rule kept by every movable n.
    void workingReadsAsTaught_data() {
        QTest::addColumn<int>("level");
        for (const TLevel& level : kLevels) {
            QTest::addRow("level %d", level.number) << level.number;
        }
    }
    void workingReadsAsTaught() {
        QFETCH(int, level);
        TRiddleSeries series(level, true, true, 77);
        // Finds a minus that belongs to a number and not to a subtraction: "= −4" matches, while
        // "14 − 4" does not, because a digit stands before the space. Both the hyphen and the true
        // minus sign count.
        const QRegularExpression negative(QStringLiteral("(^|[=(:,] |[^ 0-9] )[-−] ?[0-9]"));
        // Captures the little words written with their final n, and the word after them, which
        // decides whether that n may stay.
        const QRegularExpression movable(QStringLiteral("\\b([Aa]n|[Ee]n|[Dd]en|[Uu]n) (\\S+)"));
        for (int n = 0; n < 300; ++n) {
            const TShownRiddle riddle = series.Next();
            const TExplanation e = Explain(BoardOf(riddle));
            const TWorkingText text(e, riddle.symbols);
            QString chain;
            for (int step = 0; step < int(e.steps.size()); ++step) {
                // Every part ends in a line break, so a search for the end of a line below always
                // finds one, even in the last step.
                chain +=
                    text.Lead(step) + QLatin1Char('\n') + text.Result(step) + QLatin1Char('\n');
            }
            QVERIFY2(!negative.match(chain).hasMatch(), qPrintable(chain));
            // The working writes its minus with the proper sign, so a plain hyphen anywhere is a
            // mistake.
            QVERIFY2(!chain.contains(u'-'), qPrintable(chain));
            // A colon counts as division only with a space on both sides; after a word, as in "Rei
            // 1:", it is punctuation.
            const bool signs = chain.contains(u'×') || chain.contains(QStringLiteral(" : "));
            QVERIFY2(level >= 3 || !signs, qPrintable(chain));
            // Where a sign first comes, its line says it in plus too.
            for (const QString& sign : {QStringLiteral(" × "), QStringLiteral(" : ")}) {
                // Only the first use in the chain needs the explanation in plus; later ones may
                // stand alone. The piece checked runs from the sign to the end of its line, so the
                // plus has to come after it.
                const qsizetype first = chain.indexOf(sign);
                if (first >= 0) {
                    const QString line = chain.mid(first, chain.indexOf(u'\n', first) - first);
                    QVERIFY2(line.contains(QStringLiteral(" + ")), qPrintable(line));
                }
            }
            for (auto m = movable.globalMatch(chain); m.hasNext();) {
                const auto word = m.next();
                // The pattern finds words that kept their n, so each hit must be followed by a
                // word before which it is kept.
                QVERIFY2(KeepsFinalN(word.captured(2)), qPrintable(word.captured(0)));
            }
        }
    }

    // A symbol is named in a sentence as the language says it, with its article and the colour's
    // ending for the part it plays, and by one word where only that tells the symbols apart: the
    // object of "Firwat?" and the subject of the first hint, for the board below.
    void symbolsNamedAsTheLanguageSaysThem_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<TLooks>("kinds");
        QTest::addColumn<TLooks>("colors");
        QTest::addColumn<QStringList>("why");
        QTest::addColumn<QString>("lead");
        // The three looks match the digits 5, 4 and 6 of SmallRiddle in order, which is where the
        // right answers in the sentences below come from. The lead is about row 2, which holds
        // symbol 1 alone, so it names the second look.
        const TLooks shapes{stCircle, stStar, stTriangleDown};
        const TLooks circles{stCircle, stCircle, stCircle};
        const TLooks stars{stStar, stStar, stStar};
        const TLooks diamonds{stDiamond, stDiamond, stDiamond};
        const TLooks colors{clBlue, clRed, clAqua};
        const TLooks red{clRed, clRed, clRed};
        // Shape and colour both differ, so both are said. The n-rule shows in the endings: "de
        // bloe Krees" drops the n before b and K, "den türkisen Dräieck" keeps it before t and D.
        QTest::addRow("lb both")
            << QStringLiteral("lb") << shapes << colors
            << QStringList{QStringLiteral(
                               "Fir de bloe Krees hues du 9 geschriwwen. Richteg ass 5, well:"),
                           QStringLiteral(
                               "Fir de roude Stär hues du 9 geschriwwen. Richteg ass 4, well:"),
                           QStringLiteral("Fir den türkisen Dräieck no ënnen hues du 9 "
                                          "geschriwwen. Richteg ass 6, well:")}
            << QStringLiteral("Kuck d'Rei 2: do ass just ee Zeechen, de roude Stär.");
        // All three are red, so the colour would tell nothing and is left out; the article alone
        // now follows the n-rule, with "de Krees" but "den Dräieck".
        QTest::addRow("lb shapes")
            << QStringLiteral("lb") << shapes << red
            << QStringList{QStringLiteral(
                               "Fir de Krees hues du 9 geschriwwen. Richteg ass 5, well:"),
                           QStringLiteral(
                               "Fir de Stär hues du 9 geschriwwen. Richteg ass 4, well:"),
                           QStringLiteral("Fir den Dräieck no ënnen hues du 9 geschriwwen. Richteg "
                                          "ass 6, well:")}
            << QStringLiteral("Kuck d'Rei 2: do ass just ee Zeechen, de Stär.");
        // All three are circles, so only the colour is said. Its n now depends on the verb after
        // it: "bloen hues" keeps it before h, and "de rouden." keeps it at the end of the
        // sentence.
        QTest::addRow("lb colours")
            << QStringLiteral("lb") << circles << colors
            << QStringList{QStringLiteral(
                               "Fir de bloen hues du 9 geschriwwen. Richteg ass 5, well:"),
                           QStringLiteral(
                               "Fir de rouden hues du 9 geschriwwen. Richteg ass 4, well:"),
                           QStringLiteral(
                               "Fir den türkisen hues du 9 geschriwwen. Richteg ass 6, well:")}
            << QStringLiteral("Kuck d'Rei 2: do ass just ee Zeechen, de rouden.");
        // The two roles take different cases: "den roten Stern" as the object of "für" and "der
        // rote Stern" as the subject of the lead. The triangle is neuter, so it has "das türkise".
        QTest::addRow("de both")
            << QStringLiteral("de") << shapes << colors
            << QStringList{QStringLiteral(
                               "Für den blauen Kreis hast du 9 geschrieben. Richtig ist 5, denn:"),
                           QStringLiteral(
                               "Für den roten Stern hast du 9 geschrieben. Richtig ist 4, denn:"),
                           QStringLiteral("Für das türkise Dreieck nach unten hast du 9 "
                                          "geschrieben. Richtig ist 6, denn:")}
            << QStringLiteral("Schau dir Reihe 2 an: Dort ist nur ein Zeichen, der rote Stern.");
        QTest::addRow("de shapes")
            << QStringLiteral("de") << shapes << red
            << QStringList{QStringLiteral(
                               "Für den Kreis hast du 9 geschrieben. Richtig ist 5, denn:"),
                           QStringLiteral(
                               "Für den Stern hast du 9 geschrieben. Richtig ist 4, denn:"),
                           QStringLiteral("Für das Dreieck nach unten hast du 9 geschrieben. "
                                          "Richtig ist 6, denn:")}
            << QStringLiteral("Schau dir Reihe 2 an: Dort ist nur ein Zeichen, der Stern.");
        // The shape is not said, but its gender still sets the article and the ending: "den
        // blauen" for a circle here, against "die blaue" for a diamond in the next row.
        QTest::addRow("de colours")
            << QStringLiteral("de") << circles << colors
            << QStringList{QStringLiteral(
                               "Für den blauen hast du 9 geschrieben. Richtig ist 5, denn:"),
                           QStringLiteral(
                               "Für den roten hast du 9 geschrieben. Richtig ist 4, denn:"),
                           QStringLiteral(
                               "Für den türkisen hast du 9 geschrieben. Richtig ist 6, denn:")}
            << QStringLiteral("Schau dir Reihe 2 an: Dort ist nur ein Zeichen, der rote.");
        QTest::addRow("de colours of diamonds")
            << QStringLiteral("de") << diamonds << colors
            << QStringList{QStringLiteral(
                               "Für die blaue hast du 9 geschrieben. Richtig ist 5, denn:"),
                           QStringLiteral(
                               "Für die rote hast du 9 geschrieben. Richtig ist 4, denn:"),
                           QStringLiteral(
                               "Für die türkise hast du 9 geschrieben. Richtig ist 6, denn:")}
            << QStringLiteral("Schau dir Reihe 2 an: Dort ist nur ein Zeichen, die rote.");
        // The colour follows the noun and agrees with it, and the article is shortened before a
        // vowel, as in "l’étoile rouge". The direction of the triangle comes after its colour.
        QTest::addRow("fr both")
            << QStringLiteral("fr") << shapes << colors
            << QStringList{QStringLiteral(
                               "Pour le cercle bleu, tu as écrit 9. La bonne réponse est 5, car :"),
                           QStringLiteral(
                               "Pour l’étoile rouge, tu as écrit 9. La bonne réponse est 4, car :"),
                           QStringLiteral("Pour le triangle turquoise vers le bas, tu as écrit 9. "
                                          "La bonne réponse est 6, car :")}
            << QStringLiteral("Regarde la ligne 2 : il n’y a qu’un seul symbole, l’étoile rouge.");
        QTest::addRow("fr shapes")
            << QStringLiteral("fr") << shapes << red
            << QStringList{QStringLiteral(
                               "Pour le cercle, tu as écrit 9. La bonne réponse est 5, car :"),
                           QStringLiteral(
                               "Pour l’étoile, tu as écrit 9. La bonne réponse est 4, car :"),
                           QStringLiteral("Pour le triangle vers le bas, tu as écrit 9. La bonne "
                                          "réponse est 6, car :")}
            << QStringLiteral("Regarde la ligne 2 : il n’y a qu’un seul symbole, l’étoile.");
        QTest::addRow("fr colours")
            << QStringLiteral("fr") << circles << colors
            << QStringList{QStringLiteral(
                               "Pour le bleu, tu as écrit 9. La bonne réponse est 5, car :"),
                           QStringLiteral(
                               "Pour le rouge, tu as écrit 9. La bonne réponse est 4, car :"),
                           QStringLiteral(
                               "Pour le turquoise, tu as écrit 9. La bonne réponse est 6, car :")}
            << QStringLiteral("Regarde la ligne 2 : il n’y a qu’un seul symbole, le rouge.");
        // With the noun gone the article is no longer shortened: "l’étoile rouge" becomes "la
        // rouge". The feminine shows in "la bleue", where the circles have "le bleu".
        QTest::addRow("fr colours of stars")
            << QStringLiteral("fr") << stars << colors
            << QStringList{QStringLiteral(
                               "Pour la bleue, tu as écrit 9. La bonne réponse est 5, car :"),
                           QStringLiteral(
                               "Pour la rouge, tu as écrit 9. La bonne réponse est 4, car :"),
                           QStringLiteral(
                               "Pour la turquoise, tu as écrit 9. La bonne réponse est 6, car :")}
            << QStringLiteral("Regarde la ligne 2 : il n’y a qu’un seul symbole, la rouge.");
        QTest::addRow("en both")
            << QStringLiteral("en") << shapes << colors
            << QStringList{QStringLiteral(
                               "For the blue circle you wrote 9. The right answer is 5, because:"),
                           QStringLiteral(
                               "For the red star you wrote 9. The right answer is 4, because:"),
                           QStringLiteral("For the turquoise triangle pointing down you wrote 9. "
                                          "The right answer is 6, because:")}
            << QStringLiteral("Look at row 2: it shows only one symbol, the red star.");
        QTest::addRow("en shapes")
            << QStringLiteral("en") << shapes << red
            << QStringList{QStringLiteral(
                               "For the circle you wrote 9. The right answer is 5, because:"),
                           QStringLiteral(
                               "For the star you wrote 9. The right answer is 4, because:"),
                           QStringLiteral("For the triangle pointing down you wrote 9. The right "
                                          "answer is 6, because:")}
            << QStringLiteral("Look at row 2: it shows only one symbol, the star.");
        // English needs a word in place of the missing noun, so each colour is followed by "one".
        QTest::addRow("en colours")
            << QStringLiteral("en") << circles << colors
            << QStringList{QStringLiteral(
                               "For the blue one you wrote 9. The right answer is 5, because:"),
                           QStringLiteral(
                               "For the red one you wrote 9. The right answer is 4, because:"),
                           QStringLiteral("For the turquoise one you wrote 9. The right answer is "
                                          "6, because:")}
            << QStringLiteral("Look at row 2: it shows only one symbol, the red one.");
        // The colour comes after the noun and before the direction: "triângulo turquesa para
        // baixo". The star is feminine and turns "vermelho" into "vermelha".
        QTest::addRow("pt both")
            << QStringLiteral("pt") << shapes << colors
            << QStringList{QStringLiteral("Para o círculo azul escreveste 9. O certo é 5, porque:"),
                           QStringLiteral(
                               "Para a estrela vermelha escreveste 9. O certo é 4, porque:"),
                           QStringLiteral("Para o triângulo turquesa para baixo escreveste 9. O "
                                          "certo é 6, porque:")}
            << QStringLiteral("Olha para a linha 2: só há um símbolo, a estrela vermelha.");
        QTest::addRow("pt shapes")
            << QStringLiteral("pt") << shapes << red
            << QStringList{QStringLiteral("Para o círculo escreveste 9. O certo é 5, porque:"),
                           QStringLiteral("Para a estrela escreveste 9. O certo é 4, porque:"),
                           QStringLiteral(
                               "Para o triângulo para baixo escreveste 9. O certo é 6, porque:")}
            << QStringLiteral("Olha para a linha 2: só há um símbolo, a estrela.");
        QTest::addRow("pt colours")
            << QStringLiteral("pt") << circles << colors
            << QStringList{QStringLiteral("Para o azul escreveste 9. O certo é 5, porque:"),
                           QStringLiteral("Para o vermelho escreveste 9. O certo é 4, porque:"),
                           QStringLiteral("Para o turquesa escreveste 9. O certo é 6, porque:")}
            << QStringLiteral("Olha para a linha 2: só há um símbolo, o vermelho.");
        // "Azul" is the same for both genders, so only the article tells a star from a circle: "a
        // azul" against "o azul".
        QTest::addRow("pt colours of stars")
            << QStringLiteral("pt") << stars << colors
            << QStringList{QStringLiteral("Para a azul escreveste 9. O certo é 5, porque:"),
                           QStringLiteral("Para a vermelha escreveste 9. O certo é 4, porque:"),
                           QStringLiteral("Para a turquesa escreveste 9. O certo é 6, porque:")}
            << QStringLiteral("Olha para a linha 2: só há um símbolo, a vermelha.");
    }
    void symbolsNamedAsTheLanguageSaysThem() {
        QFETCH(QString, language);
        // The alias is needed here: written out, the comma in the array type would split the
        // macro's arguments.
        QFETCH(TLooks, kinds);
        QFETCH(TLooks, colors);
        QFETCH(QStringList, why);
        QFETCH(QString, lead);
        TShownRiddle riddle = SmallRiddle();
        // Only the looks are replaced. Cells, digits and sums stay, so the chain and the right
        // answers are the same for every data row.
        riddle.symbols[kKind] = kinds;
        riddle.symbols[kColor] = colors;
        SwitchLanguage(language);
        const TExplanation e = Explain(BoardOf(riddle));
        const TWorkingText text(e, riddle.symbols);
        QStringList said;
        // The digit 9 is wrong for all three symbols, whose digits are 5, 4 and 6, so each
        // sentence is a true mistake.
        for (int s = 0; s < 3; ++s) {
            said << text.Mistake(s, QStringLiteral("9"));
        }
        const QString first = text.Lead(0);
        // The texts are collected first and the language is set back before they are compared: a
        // failed comparison leaves the function, and the tests after it would then run in the
        // wrong language.
        SwitchLanguage(QString::fromLatin1(kSourceLanguage));
        QCOMPARE(said, why);
        QCOMPARE(first, lead);
    }

    // Spoken, the working holds no digit and no sign, in any language, at any level and look.
    void spokenWorkingHasNoDigitOrSign_data() {
        QTest::addColumn<QString>("language");
        // The rows come from the list of languages, so a language added there is tested without a
        // change here.
        for (const QString& code : LanguageCodes()) {
            QTest::addRow("%s", qPrintable(code)) << code;
        }
    }
    void spokenWorkingHasNoDigitOrSign() {
        QFETCH(QString, language);
        SwitchLanguage(language);
        // A colon set apart by spaces would be a division, but French sets every colon so.
        const QRegularExpression shown(language == QLatin1String("fr")
                                           ? QStringLiteral("[0-9+−×=]")
                                           : QStringLiteral("[0-9+−×=]| : "));
        for (const TLevel& level : kLevels) {
            // Both together, shapes alone and colours alone: each gives other names for the
            // symbols, and so other words that could let a digit or sign slip through.
            for (const auto& [shapes, colors] :
                 {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) {
                TRiddleSeries series(level.number, shapes, colors, 31);
                for (int n = 0; n < 60; ++n) {
                    const TShownRiddle riddle = series.Next();
                    const TExplanation e = Explain(BoardOf(riddle));
                    // The third argument asks for the spoken form; the other tests leave it out
                    // and get the written one.
                    const TWorkingText text(e, riddle.symbols, {true});
                    // Covers the sentences outside the steps too: one with a typed digit that has
                    // to become a word, one for a question row with no answer typed, and the
                    // check.
                    QStringList said{text.Mistake(0, QStringLiteral("9")),
                                     text.Mistake(riddle::kQuestionRow, QString()), text.Check()};
                    for (int step = 0; step < int(e.steps.size()); ++step) {
                        said << text.Lead(step) << text.Result(step);
                    }
                    for (const QString& sentence : said) {
                        QVERIFY2(!shown.match(sentence).hasMatch(),
                                 qPrintable(language + QStringLiteral(": ") + sentence));
                    }
                }
            }
        }
        SwitchLanguage(QString::fromLatin1(kSourceLanguage));
    }

    // Each row's symbols are named in the order the board shows them, from the left.
    void symbolsNamedInBoardOrder() {
        const TShownRiddle riddle = SmallRiddle();
        const TExplanation e = Explain(BoardOf(riddle));
        const TWorkingText text(e, riddle.symbols);
        const auto& n = [&text](int s) { return text.Name(s); };
        // Row 1 shows symbol 1 first and symbol 0 twice, and the text must keep that order,
        // although it is symbol 0 that this step finds.
        QVERIFY2(
            text.Result(1).startsWith(QStringLiteral("Rei 1: %1 + %2 + %2 = 14.").arg(n(1), n(0))),
            qPrintable(text.Result(1)));
        // The order also holds inside the sentence: of the two digits already known, symbol 0 with
        // 5 is put in before symbol 1 with 4, as they stand in the row.
        QVERIFY2(text.Result(2).startsWith(
                     QStringLiteral("Rei 3: %1 + %2 + %3 = 15. Mat %2 = 5 a %3 = 4")
                         .arg(n(2), n(0), n(1))),
                 qPrintable(text.Result(2)));
        // The question row: column 1 shows symbol 2 and, as its second shape, symbol 1.
        QVERIFY2(text.Result(3).startsWith(QStringLiteral("%1 + %2 + %3:").arg(n(0), n(2), n(1))),
                 qPrintable(text.Result(3)));
    }

    // "Firwat?" marks the tried case of the digit the child wrote for the symbol that is tried.
    void whyMarksTheTriedCaseOfTheTypedDigit() {
        Open(4, SeedWith(4, TStepKind::Try));
        f->Press();
        const TShownRiddle shown = Shown();
        const TExplanation e = Explain(BoardOf(shown));
        const TWorkingText text(e, shown.symbols);
        int step = 0;
        // The seed was picked for a chain with such a step, which is what ends this loop.
        while (e.steps[std::size_t(step)].kind != TStepKind::Try) {
            ++step;
        }
        const TStep& tried = e.steps[std::size_t(step)];
        std::size_t wrong = 0;
        // Looks for the first tried digit that did not work out; that one is then typed as the
        // child's wrong answer.
        while (tried.cases[wrong].failure == TFailure::None) {
            ++wrong;
        }
        f->TypeRightAnswers();
        // The step names the symbol it tries, and that is also the number of its answer field.
        f->Answer(tried.tried)->setText(QString::number(tried.cases[wrong].digit));
        f->Press();
        QTest::keyClick(f->window.get(), Qt::Key_F3);
        QVERIFY2(Body().contains(QStringLiteral("→ ") + text.Case(step, wrong)),
                 qPrintable(Body()));
        // Just one arrow in the whole text: the other cases of the step and the other steps stay
        // unmarked.
        QCOMPARE(Body().count(QStringLiteral("→ ")), 1);
        QVERIFY(
            Body().contains(text.Mistake(tried.tried, QString::number(tried.cases[wrong].digit))));
    }

    // The same riddles played with every hint and without any end in the same state, score and
    // captions; without hints the window never changes its size.
    void hintsChangeNothingOfTheGame() {
        const std::uint32_t seed = 4242;
        std::vector<QStringList> seen;
        // The round without hints comes first and is the measure; Open with the same seed then
        // brings the same six riddles again.
        for (const bool hints : {false, true}) {
            Open(3, seed);
            const QSize size = f->window->size();
            QStringList log;
            for (int riddle = 0; riddle < 6; ++riddle) {
                f->Press();
                // The last hint disables "Tipp", which ends the loop, so the full chain is asked
                // for without counting its steps.
                while (hints && HintItem()->isEnabled()) {
                    F2();
                }
                if (!hints) {
                    QCOMPARE(f->window->size(), size);
                    QVERIFY(PanelHidden());
                    QVERIFY(Outline().isHidden());
                }
                f->TypeRightAnswers();
                // Riddles 1, 3 and 5 get a 0 typed over one answer, in fields 1, 3 and 1, so the
                // score is compared over a mixed game and not over right answers alone.
                if (riddle % 2) {
                    f->Answer(riddle % 4)->setText(QStringLiteral("0"));
                }
                f->Press();
                // Asked for on riddles 1 and 4 where the button allows it, so that a game with
                // solutions shown is compared too.
                if (riddle % 3 == 1 && f->SolutionButton()->isEnabled()) {
                    QTest::mouseClick(f->SolutionButton(), Qt::LeftButton);
                }
                const TGameState& s = f->window->State();
                // Everything a player or the game could notice goes into one line of text per
                // riddle: captions, counters, the score grid, the answers, the verdicts and the
                // stored values. A difference then shows up with its riddle in the failed
                // comparison.
                QStringList line{f->MainButton()->text(),
                                 QString::number(f->SolutionButton()->isEnabled()),
                                 QString::number(s.iAsked), QString::number(s.iCorrect),
                                 QString::number(s.iResult)};
                for (int r = 0; r < 4; ++r) {
                    line << f->Find<TStringGrid>(QStringLiteral("sgEval"))->Cell(1, r)
                         << f->Answer(r)->text() << QString::number(f->HasVerdict(r));
                    for (int v : s.aValues[r]) {
                        line << QString::number(v);
                    }
                }
                log << line.join(QLatin1Char(' '));
                QVERIFY(f->shown.empty());
            }
            seen.push_back(log);
        }
        // Entry 0 is the game without hints and entry 1 the one with every hint.
        QCOMPARE(seen[1], seen[0]);
    }

    // The worksheet dialog's "mam Rechewee" puts each riddle's working under its key line; it
    // goes with the key.
    void worksheetDialogWithWorking() {
        Open(4, 11);
        // Written to the fixture's own folder, so no file is left among the user's.
        const QString path = f->workDir.Path() + QStringLiteral("/sheet.pdf");
        TWorksheetOptions saved;
        AnswerDialogs<TWorksheetDialog>(*f->window, [&](TWorksheetDialog& dialog) {
            auto* working = dialog.findChild<QCheckBox*>(QStringLiteral("cbWorking"));
            auto* key = dialog.findChild<QCheckBox*>(QStringLiteral("cbKey"));
            // QVERIFY returns without a value, so this function must not return one; a failure
            // leaves only the dialog's part of the test.
            QVERIFY(working && key);
            QVERIFY(!working->isChecked());
            QVERIFY(working->isEnabled());
            working->click();
            QVERIFY(dialog.Options().working);
            key->click();
            // The box stays checked while it is disabled, yet the option is off. With the key
            // switched on again the option returns without another click on the box.
            QVERIFY(!working->isEnabled());
            QVERIFY(!dialog.Options().working);
            key->click();
            QVERIFY(dialog.Options().working);
            dialog.findChild<QSpinBox*>(QStringLiteral("seCount"))->setValue(4);
            // Takes the place of the question for a file name, so no file dialog opens and waits
            // for an answer.
            dialog.askFileName = [&](const QString&) { return path; };
            // Kept for after the dialog is gone: the riddles are made again from the same options,
            // which is why these are read after the count was set.
            saved = dialog.Options();
            dialog.findChild<QPushButton*>(QStringLiteral("btSavePdf"))->click();
        });
        f->Item("mGameWorksheet")->trigger();
        QProcess text;
        // An outside program that has to be installed: it turns the PDF back into text, and "-"
        // sends that to its output. If it cannot start, the wait below returns false.
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString sheet = QString::fromUtf8(text.readAllStandardOutput());
        // Only the part from the key's heading on is searched, so a match among the riddles before
        // it does not count.
        const QString key = sheet.mid(sheet.indexOf(QStringLiteral("Léisungen")));
        int at = 0;
        for (const TShownRiddle& riddle : WorksheetRiddles(saved)) {
            for (const QString& line : ShortWorking(riddle)) {
                // Each search starts where the last find ended: a line of 30 characters found at
                // 120 sends the next search to 150. The working must therefore stand in the order
                // of the riddles, and one printed line cannot serve for two.
                const int found = key.indexOf(line, at);
                QVERIFY2(found >= 0, qPrintable(line));
                at = found + int(line.size());
            }
        }
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated meta-object code has to be
// included after it; without it the test would not link.
QTEST_MAIN(TeachingTest)
#include "teaching_test.moc"
