// The game window as it opens, headless: its layout, fonts, fields, frame, menu, tab order and
// shapes.
#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "gui/elements/window_elements.h"
#include "gui/form/form_geometry.h"
#include "gui/i18n/languages.h"
#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"
#include "riddle/texts.h"
#include "window_fixture.h"

using namespace riddle;

// Checks the window in the state Open leaves it, mostly without playing a riddle: each test starts
// on a fresh window in `f` and compares what it finds there with fixed expected values. The layout
// test is driven by a table of rows, one per element, while the other tests look elements up by
// name through the fixture. Two tests work apart from the game window: one builds shapes of its
// own to check painting and spoken names, and one adds a small widget tree to try names that occur
// twice. Tests that depend on focus, exposure or the final size must show the window and wait for
// it first.
class WindowFormTest : public TWindowTestCase {
    Q_OBJECT

private slots:
    // The window checks its form against its geometry with Q_ASSERT, so the tests must run with
    // assertions compiled in wherever the build asks for them (VEXORAD_ASSERTS). A plain release
    // build leaves them out on purpose and has nothing to check here; one that asked for them
    // and lost them on the way fails.
    void assertionsAreOn() {
#if defined(QT_NO_DEBUG) && !defined(QT_FORCE_ASSERTS)
        constexpr bool qAssertOn = false;
#else
        constexpr bool qAssertOn = true;
#endif
#ifdef NDEBUG
        constexpr bool assertOn = false;
#else
        constexpr bool assertOn = true;
#endif
#ifndef VEXORAD_ASSERTS
        // Q_ASSERT and assert() are switched by different macros, so either can be off alone, and
        // one missing is enough to skip. With VEXORAD_ASSERTS defined this branch is not compiled,
        // and the same condition fails below instead.
        if (!qAssertOn || !assertOn) {
            QSKIP("assertions are off in this build by design (no VEXORAD_ASSERTS)");
        }
#endif
        QVERIFY2(qAssertOn, "Q_ASSERT is off in this build");
        QVERIFY2(assertOn, "assert() is off in this build");
    }

    // Builds one row per element: its name, its rectangle at normal size, its text, its font
    // height in pixels (0 where the font is not checked) and whether it may be larger than the
    // rectangle. The board rows come from the form's constants, the rest from literal numbers, so
    // a change to the layout must be made here as well.
    void layoutMatchesTheForm_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<bool>("grows");
        using namespace form;
        for (int r = 0; r < kRowCount; ++r) {
            const int y = RowTop(r);
            // The first arg() fills %1 with the row and the second fills %2, so "laOperator%1%2"
            // with r = 2 and n = 1 gives laOperator21.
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
                // The operator names skip the number 2: columns 0 and 1 carry the plus signs as 0
                // and 1, and column 2 carries the equals sign as 3. In row 0 that gives
                // laOperator00, laOperator01 and laOperator03.
                const int label = c < 2 ? c : 3;
                QTest::addRow("%s", qPrintable(row("laOperator%1%2", label)))
                    << row("laOperator%1%2", label)
                    << QRect(kOperatorLefts[c], y + kOperatorDrop, kOperatorWidth, kOperatorHeight)
                    << (c < 2 ? "+" : "=") << 33 << true;
            }
            // The sums of rows 0 to 2 are empty before a riddle is asked, while row 3, the
            // question row, already shows its question mark.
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

    void layoutMatchesTheForm() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixelHeight);
        QFETCH(bool, grows);
        const QWidget* widget = f->Find(name);
        // Elements marked as growing may come out larger than the stored size because their text
        // depends on the font at hand. Their top left corner must still match exactly, and they
        // may not be smaller; other elements must match in full.
        if (grows) {
            QCOMPARE(widget->pos(), geometry.topLeft());
            QVERIFY(widget->width() >= geometry.width());
            QVERIFY(widget->height() >= geometry.height());
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        // The text is compared for labels, line edits and buttons. Widgets of other classes, such
        // as the score grid, fall through, so the text column of their rows has no effect.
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

    void fontStylesAndFlags() {
        QVERIFY(f->Find(QStringLiteral("laOperator21"))->font().bold());
        QVERIFY(f->Find(QStringLiteral("edResult2"))->font().bold());
        QVERIFY(f->Find(QStringLiteral("StaticText1"))->font().bold());
        QVERIFY(f->Find(QStringLiteral("Label4"))->font().underline());
        QVERIFY(f->Find(QStringLiteral("Label7"))->font().underline());
        QVERIFY(!f->Find(QStringLiteral("Label6"))->font().bold());
        QCOMPARE(f->window->font().pixelSize(), form::kBaseFontPixels);
        QVERIFY(QFontInfo(f->Grid()->font()).fixedPitch());

        for (int r = 0; r < 4; ++r) {
            const auto* sum = f->Find<QLineEdit>(QStringLiteral("edResult%1").arg(r));
            QVERIFY(sum->isReadOnly());
            QCOMPARE(sum->focusPolicy(), Qt::NoFocus);
            QCOMPARE(sum->alignment(), Qt::AlignCenter);
            // A shape hides one digit, so fields 0 to 2 take one character; field 3 is edAnswerR,
            // the result, and takes two.
            QCOMPARE(f->Answer(r)->maxLength(), r < 3 ? 1 : 2);
            QCOMPARE(f->Answer(r)->alignment(), Qt::AlignCenter);
        }
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f->Find<QLabel>(QStringLiteral("imEval%1").arg(i))->alignment(),
                     Qt::AlignCenter);
        }
        QCOMPARE(f->Grid()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(f->Grid()->RowCount(), 4);
        QCOMPARE(f->Grid()->ColumnCount(), 2);
        QCOMPARE(f->Grid()->ColumnWidth(0), 115);
        QCOMPARE(f->Grid()->ColumnWidth(1), 63);
        const char* labels[] = {"Rätselfroen", "Richteg", "Falsch", "Auswertung"};
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(f->Grid()->Cell(0, r), QString::fromUtf8(labels[r]));
        }
        QVERIFY(!f->MainButton()->autoDefault());
        QVERIFY(!f->SolutionButton()->autoDefault());
    }

    // Real key events are used because setText would go round the validator. From "a-+ 7" only the
    // 7 gets in, and the 8 that follows is refused by the length limit; in the result field "x123"
    // loses the x and stops after two digits, leaving "12".
    void answerFieldsTakeDigitsOnly() {
        QLineEdit* answer = f->Answer(0);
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
        const Qt::WindowFlags flags = f->window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        // The frame can be dragged larger.
        QVERIFY(f->window->maximumSize().width() > form::kClientWidth);

        // The central widget gets its final size when the window is laid out for showing, so its
        // size is compared only after the window is exposed.
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        QCOMPARE(f->window->centralWidget()->size(),
                 QSize(form::kClientWidth, form::kClientHeight));
        // The elements have fixed places: a larger window adds empty space and must neither move
        // nor stretch them. The button at the lower right and the first board shape stand for the
        // rest.
        const QRect before = f->Find(QStringLiteral("btQuestion"))->geometry();
        f->window->resize(1500, 700);
        QApplication::processEvents();
        QCOMPARE(f->Find(QStringLiteral("btQuestion"))->geometry(), before);
        QCOMPARE(f->Find(QStringLiteral("shN00"))->geometry(),
                 QRect(ColumnLeft(0, kCentredOffset), form::kRowTop, form::kShapeSide,
                       form::kShapeSide));

        // A window manager may apply or take back a window state after the call has returned, so
        // the check is retried until the window has left the maximized state or the time runs out.
        f->window->showMaximized();
        QTRY_VERIFY(!f->window->isMaximized());
    }

    void menuTreeAndMarks() {
        const QMenuBar* bar = f->window->menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("mMenu"));
        // Collects the captions in menu order, so one comparison covers wording, order and number
        // of items. A separator is an action without text and appears as an empty string in the
        // expected lists.
        const auto titles = [](const QList<QAction*>& actions) {
            QStringList list;
            for (const QAction* a : actions) {
                list << a->text();
            }
            return list;
        };
        QCOMPARE(titles(bar->actions()), QStringList({"Rätsel", "Astellungen", "Hëllef"}));
        QCOMPARE(titles(f->Find<QMenu>(QStringLiteral("mGame"))->actions()),
                 QStringList({"Nei", "Aarbechtsblat…", "Rätsel vum Blat…", "Verloossen"}));
        QCOMPARE(titles(f->Find<QMenu>(QStringLiteral("mSettings"))->actions()),
                 QStringList({"Schwieregkeet", "Zueleformen", "Sprooch", "Virliesen",
                              "Zifferen um Ecran", "", "Ganzen Ecran"}));
        QStringList languages;  // each in its own name, in the order of the build's list
        for (const TLanguage& language : kLanguages) {
            languages << QString::fromUtf8(language.name);
        }
        QCOMPARE(titles(f->Find<QMenu>(QStringLiteral("mSettingsLanguage"))->actions()), languages);
        QVERIFY(f->Item("mSettingsLanguage_lb")->isChecked());
        QVERIFY(f->Item("mSettingsLanguage_lb")->actionGroup()->isExclusive());
        QCOMPARE(titles(f->Find<QMenu>(QStringLiteral("mSettingsLevel"))->actions()),
                 QStringList({"ganz einfach", "zimlech einfach", "net ëmmer einfach",
                              "zimlech schwiereg"}));
        QCOMPARE(titles(f->Find<QMenu>(QStringLiteral("mSettingsShapes"))->actions()),
                 QStringList({"verschidde Formen", "verschidde Faarwen"}));
        QCOMPARE(titles(f->Find<QMenu>(QStringLiteral("mHelp"))->actions()),
                 QStringList({"Tipp", "Firwat?", "", "Wéi spillt een?", "Iwwer"}));
        const struct {
            const char* name;
            bool checked;
        } marks[] = {{"mSettingsLevel1", true},       {"mSettingsLevel2", false},
                     {"mSettingsLevel3", false},      {"mSettingsLevel4", false},
                     {"mSettingsShapesShapes", true}, {"mSettingsShapesColors", true},
                     {"mSettingsDigitPad", false}};
        // Both look options start switched on and the digit pad off, while of the four levels just
        // the first is marked.
        for (const auto& m : marks) {
            QCOMPARE(f->Item(m.name)->isChecked(), m.checked);
        }
        QVERIFY(!f->Item("mGameNew")->isCheckable());
    }

    void startUpState() {
        for (int r = 0; r < 4; ++r) {
            // Cells 0 to 2 of a row are the first shapes and 3 to 5 their partners, so c + 3 is
            // the second shape of column c. At start each column shows one white rectangle and
            // hides its partner.
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(f->Cell(r, c)->Kind(), static_cast<int>(stRectangle));
                QCOMPARE(f->Cell(r, c)->Color(), clWhite);
                QVERIFY(f->Cell(r, c)->Visible());
                QVERIFY(!f->Cell(r, c + 3)->Visible());
            }
            QVERIFY(!f->HasVerdict(r));
            QVERIFY(f->Score(r).isEmpty());
            QVERIFY(f->Answer(r)->text().isEmpty());
        }
        QCOMPARE(AccessibleName(f->Cell(0, 0)), QStringLiteral("Rechteck, wäiss"));
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Start"));
        QVERIFY(!f->SolutionButton()->isEnabled());
        // Two levels are kept: the one chosen in the menu and the one in play. They agree at start
        // and can differ later.
        QCOMPARE(f->window->State().iLevelChosen, 1);
        QCOMPARE(f->window->State().iLevel, 1);
        QCOMPARE(f->window->State().iAsked, 0);
        QVERIFY(f->shown.empty());
    }

    void tabMovesAmongButtonsAndAnswers() {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        // Starts from the main button, presses Tab the given number of times and notes who holds
        // the focus after each. The window must be active, since otherwise QApplication has no
        // focus widget to send the key to.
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
        // Tab passes over disabled widgets, so the first round has five stops without the solution
        // button. Enabling it by hand adds btShow between the result field and the main button,
        // which makes six.
        f->SolutionButton()->setEnabled(true);
        QCOMPARE(cycle(6), QStringList({"edAnswer0", "edAnswer1", "edAnswer2", "edAnswerR",
                                        "btShow", "btQuestion"}));
    }

    // The window finds its elements through one index of its form: for every name in the form,
    // and where two objects share a name, the index must answer as a search of the form does.
    void formIndexAnswersAsTheFormDoes() {
        const QWidget& window = *f->window;
        const TFormIndex index(window);
        int names = 0;
        for (QObject* object : window.findChildren<QObject*>()) {
            if (const QString name = object->objectName(); !name.isEmpty()) {
                QCOMPARE(index.Element<QObject>(name), window.findChild<QObject*>(name));
                ++names;
            }
        }
        // Guards against a loop that checked almost nothing: without this count, a form whose
        // objects had lost their names would pass.
        QVERIFY(names > 80);

        QWidget root;
        // Two objects share the name "twin": a label one level down, made first, and a button
        // directly under the root. A typed lookup must find the one of its own type; for plain
        // QObject both fit, so the expected object is taken from findChild itself instead of being
        // fixed here.
        auto* deep = new QWidget(&root);
        auto* label = new QLabel(deep);
        label->setObjectName(QStringLiteral("twin"));
        auto* button = new QPushButton(&root);
        button->setObjectName(QStringLiteral("twin"));
        const TFormIndex twins(root);
        QCOMPARE(twins.Element<QLabel>(QStringLiteral("twin")), label);
        QCOMPARE(twins.Element<QPushButton>(QStringLiteral("twin")), button);
        QCOMPARE(twins.Element<QObject>(QStringLiteral("twin")),
                 root.findChild<QObject*>(QStringLiteral("twin")));
    }

    void shapesPaintEveryKind() {
        for (int kind = 0; kind < kShapeKindCount; ++kind) {
            // A fresh shape for each kind, so nothing painted for the last one can count. grab()
            // renders the widget without its being shown.
            TShape shape;
            shape.resize(81, 81);
            shape.SetKind(kind);
            shape.SetColor(clRed);
            const QImage image = shape.grab().toImage();
            // The point just below the middle lies inside each kind's figure, so it must have the
            // fill colour. The point near the top left corner is filled only by the four kinds
            // that reach into that corner, which tells the outlines apart.
            QCOMPARE(image.pixelColor(40, 44), QColor(255, 0, 0));
            const bool fillsCorner = kind == stRectangle || kind == stSquare ||
                                     kind == stTriangleRight || kind == stTriangleDown;
            QCOMPARE(image.pixelColor(3, 3) == QColor(255, 0, 0), fillsCorner);
        }
        TShape shape;
        shape.SetKind(stCircle);
        shape.SetColor(clBlue);
        QCOMPARE(AccessibleName(&shape), QStringLiteral("Krees, blo"));
        shape.SetKind(stStar);  // heard as it is now, not as it was made
        QCOMPARE(AccessibleName(&shape), QStringLiteral("Stär, blo"));
        // The colour number holds red in its lowest byte, then green, then blue: 0x00FFFF has red
        // and green full and no blue, which is yellow. Read in the usual web order it would be
        // cyan.
        QCOMPARE(TShape::ToQColor(0x00FFFF), QColor(255, 255, 0));
        QCOMPARE(TShape::Describe(stStar, clYellow), QStringLiteral("Stär, giel"));
    }
};

QTEST_MAIN(WindowFormTest)
#include "window_form_test.moc"
