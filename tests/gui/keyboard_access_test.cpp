// A child at the keyboard and a screen reader: Enter on the focused button, Enter in an answer
// field, the first focus, the menus' Alt letters and the answer fields' names.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "gui/i18n/languages.h"
#include "gui/widgets/shape.h"
#include "riddle/game_state.h"
#include "window_fixture.h"

using namespace riddle;

// Sends key events to the real window and reads back the button texts, the focus, the game state
// and the accessible names. The main button's text tells the phase: "Änwert" while a riddle waits
// for its answers, "Weider" once it is evaluated. Starting a riddle moves the focus to the first
// answer field, so tests that press the button again first give it the focus back. Qt Test runs
// init and cleanup around every data row, so each row has its own window and starts in
// Luxembourgish.
class KeyboardAccessTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWindowFixture> f;

    // Qt reports a focus widget only while one of the application's windows is active, so waiting
    // for exposure would not be enough for the key tests.
    void ShowActive() {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    }
    // Reads the name through Qt's accessibility interface, as a screen reader would get it. Qt
    // owns the interface, so it is not deleted here.
    static QString AccessibleName(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }

private slots:
    void init() {
        // The language is set before the fixture exists, because the tests compare with
        // Luxembourgish literals.
        SwitchLanguage(QStringLiteral("lb"));
        f = std::make_unique<TWindowFixture>();
        f->Open();
    }
    void cleanup() {
        // The window goes first, so none is left to retranslate. The language belongs to the whole
        // process and some tests leave it at another one.
        f.reset();
        SwitchLanguage(QStringLiteral("lb"));
    }

    void startsWithTheFocusOnTheMainButton() {
        ShowActive();
        QCOMPARE(QApplication::focusWidget(), f->MainButton());
        // Enter alone starts the first riddle; the focus then goes to the first answer field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QCOMPARE(QApplication::focusWidget(), f->Answer(0));
    }

    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Return and the keypad's Enter are two key codes, and the second always carries
        // KeypadModifier. A rule that refused every modifier would therefore fail the second row.
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void enterPressesTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto press = [&](QWidget* target) {
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };
        ShowActive();
        f->MainButton()->setFocus();
        press(f->MainButton());
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QCOMPARE(f->window->State().iAsked, 1);

        // The first press has moved the focus into the answer field.
        f->MainButton()->setFocus();
        press(f->MainButton());  // nothing typed: evaluated as wrong
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Weider"));
        QVERIFY(f->SolutionButton()->isEnabled());

        f->SolutionButton()->setFocus();
        press(f->SolutionButton());
        // Showing the solution uses the button up for this riddle, while the main button stays
        // ready for the next one.
        QVERIFY(!f->SolutionButton()->isEnabled());
        QCOMPARE(f->Answer(0)->text().toInt(), f->window->State().aSymbols[kDigit][0]);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Weider"));
        // Checked after both buttons have had the focus and been pressed, as either could have
        // become the default on the way.
        QVERIFY(!f->MainButton()->isDefault());
        QVERIFY(!f->SolutionButton()->isDefault());
    }

    // A held key presses once, and Enter with a modifier is not a press.
    void heldOrModifiedEnterPressesOnce() {
        ShowActive();
        f->MainButton()->setFocus();
        QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The last argument marks the event as auto-repeat, which QTest::keyClick has no parameter
        // for. The events go straight to the button, because the first one moves the focus away.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(f->MainButton(), &first);
        QApplication::sendEvent(f->MainButton(), &repeat);
        QApplication::sendEvent(f->MainButton(), &repeat);
        // If repeats counted, the first would evaluate the riddle and the second start another.
        // The text would be "Änwert" again, but iAsked would be 2 instead of 1.
        QCOMPARE(f->window->State().iAsked, 1);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        f->MainButton()->setFocus();
        // Had Ctrl+Return pressed the button, the empty answers would be evaluated and the text
        // would turn to "Weider".
        QTest::keyClick(f->MainButton(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
    }

    // No button is the window's default: Enter in any answer field leaves the riddle as it was.
    void enterInAnAnswerFieldChangesNothing() {
        ShowActive();
        f->Press();
        // With right answers in place, an Enter that evaluated would change the text, the score
        // and the verdicts at once.
        f->TypeRightAnswers();
        // A copy, so that it keeps the values from before the keys.
        const TGameState before = f->window->State();
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(f->Answer(i), Qt::Key_Return);
            QTest::keyClick(f->Answer(i), Qt::Key_Enter, Qt::KeypadModifier);
        }
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
        QCOMPARE(f->window->State().iAsked, before.iAsked);
        QCOMPARE(f->window->State().iCorrect, before.iCorrect);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!f->HasVerdict(i));
            QVERIFY(!f->Answer(i)->text().isEmpty());
        }
        // The fixture collects the message boxes in shown; Enter must not have raised one either.
        QVERIFY(f->shown.empty());
    }

    void altLetterOpensAMenu_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("letters");  // of Rätsel, Astellungen, Hëllef in that language
        QTest::newRow("lb") << "lb"
                            << "RAH";
        QTest::newRow("de") << "de"
                            << "REH";
        QTest::newRow("fr") << "fr"
                            << "ERA";
        QTest::newRow("en") << "en"
                            << "PSH";
        QTest::newRow("pt") << "pt"
                            << "EDA";
    }

    void altLetterOpensAMenu() {
        QFETCH(QString, code);
        QFETCH(QString, letters);
        SwitchLanguage(code);
        // Delivers posted language-change events, so the menus carry the new language before a
        // letter is tried.
        QCoreApplication::processEvents();
        ShowActive();
        const char* menus[] = {"mGame", "mSettings", "mHelp"};
        for (int i = 0; i < 3; ++i) {
            auto* menu = f->Find<QMenu>(QString::fromLatin1(menus[i]));
            // Without '&' in the title Qt has no mnemonic of its own, so the letter has to work by
            // the window's handling.
            QVERIFY(!menu->title().contains(u'&'));
            // Qt's codes for the keys A to Z equal the capital letters' character codes, so the
            // table must hold capitals. In the row "lb" the second round sends Alt+A and expects
            // mSettings.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(letters.at(i).unicode()),
                            Qt::AltModifier);
            QTRY_VERIFY2(menu->isVisible(), menus[i]);
            menu->close();
            QTRY_VERIFY(!menu->isVisible());
            // Gives the next letter a known focus widget to start from, whatever closing the menu
            // left behind.
            f->MainButton()->setFocus();
        }
    }

    // Each answer field is named as the legend names its symbol, the fourth "Resultat", and the
    // names follow each riddle whatever tells the symbols apart.
    void answerFieldsAreNamedAfterTheirSymbols_data() {
        QTest::addColumn<bool>("shapes");
        QTest::addColumn<bool>("colors");
        QTest::newRow("shapes only") << true << false;
        QTest::newRow("colours only") << false << true;
        QTest::newRow("shapes and colours") << true << true;
    }

    void answerFieldsAreNamedAfterTheirSymbols() {
        QFETCH(bool, shapes);
        QFETCH(bool, colors);
        // Before the first riddle the three pictures are alike, so their fields share one name.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(AccessibleName(f->Answer(i)), QStringLiteral("Rechteck, wäiss"));
        }
        QCOMPARE(AccessibleName(f->Answer(3)), QStringLiteral("Resultat"));
        // Both distinctions start switched on, so a row triggers the item of the one it does
        // without. "shapes and colours" triggers neither.
        if (!shapes) {
            f->Item("mSettingsShapesShapes")->trigger();
        }
        if (!colors) {
            f->Item("mSettingsShapesColors")->trigger();
        }
        for (int riddle = 0; riddle < 5; ++riddle) {
            f->Press();
            const TGameState& state = f->window->State();
            QStringList names;
            for (int i = 0; i < 3; ++i) {
                const QString name = AccessibleName(f->Answer(i));
                // The field's name must agree with the riddle's state and, below, with the name of
                // the picture itself.
                QCOMPARE(name,
                         TShape::Describe(state.aSymbols[kKind][i], state.aSymbols[kColor][i]));
                QCOMPARE(name, AccessibleName(f->Find<TShape>(QStringLiteral("shShape%1").arg(i))));
                // Two fields with the same name could not be told apart by ear.
                QVERIFY(!names.contains(name));
                names << name;
            }
            QCOMPARE(AccessibleName(f->Answer(3)), QStringLiteral("Resultat"));
            // Evaluates the empty answers, so that the next round's press starts a new riddle.
            f->Press();
        }
        SwitchLanguage(QStringLiteral("de"));
        QCoreApplication::processEvents();
        QCOMPARE(AccessibleName(f->Answer(3)), QStringLiteral("Ergebnis"));
        // The riddle on the board outlives the switch; only the words of its names change.
        const TGameState& state = f->window->State();
        QCOMPARE(AccessibleName(f->Answer(0)),
                 TShape::Describe(state.aSymbols[kKind][0], state.aSymbols[kColor][0]));
        QVERIFY(!AccessibleName(f->Answer(0)).contains(QStringLiteral("Krees")));
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "keyboard_access_test.moc"
