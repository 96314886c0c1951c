// The game in every language of the build's list: every text of the window and of the worksheet
// dialog translated and unclipped, the hints and "Firwat?" too, a whole riddle played, a switch
// in the middle of one, and the choice kept for the next start.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>
#include <set>

#include "gui/base/settings_store.h"
#include "gui/i18n/languages.h"
#include "gui/i18n/n_rule.h"
#include "gui/teaching/working_text.h"
#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"
#include "gui/window/startup.h"
#include "gui/worksheet/worksheet_dialog.h"
#include "riddle/explanation.h"
#include "riddle/riddle_series.h"
#include "riddle/texts.h"
#include "window_fixture.h"

namespace {

// The Luxembourgish source texts of the catalogue that are translated differently in it.
std::set<QString> ChangedSources(const QString& code) {
    // The catalogue is read as its .ts source from the source tree, found through
    // VEXORAD_TESTS_DIR, and not as the compiled .qm that the game embeds.
    QFile file(QStringLiteral(VEXORAD_TESTS_DIR "/../../gui/i18n/vexorad_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly)) {
        // Ends the whole run. The QVERIFY macros return without a value, so they cannot stand in a
        // function that returns a set, and an empty set would let every later check pass.
        qFatal("no catalogue for %s", qPrintable(code));
    }
    const QString ts = QString::fromUtf8(file.readAll());
    // &amp; has to come last: a text that itself reads "&lt;" is stored as "&amp;lt;" and must
    // come back as "&lt;". Replaced first, it would turn into "&lt;" early and end as "<".
    const auto unescaped = [](QString text) {
        return text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    };
    std::set<QString> changed;
    // The lazy groups stop at the nearest closing tag that lets the rest match, and the dot also
    // takes line breaks, so texts of several lines are found. An extracomment may stand between
    // source and translation.
    static const QRegularExpression message(
        QStringLiteral("<source>(.*?)</source>\\s*(?:<extracomment>.*?</extracomment>\\s*)?"
                       "<translation>(.*?)</translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    for (const auto& match : message.globalMatch(ts)) {
        // Words spelt alike in both languages are left out, since meeting one of them on screen
        // does not show that a translation is missing.
        if (match.captured(1) != match.captured(2)) {
            changed.insert(unescaped(match.captured(1)));
        }
    }
    return changed;
}

// Every text of the worksheet dialog, with what it is shown in; a level item without its number.
QList<QPair<QString, QWidget*>> DialogTexts(TWorksheetDialog& dialog) {
    // The title has no widget of its own here, so it comes with a null pointer: its translation is
    // checked, but no width.
    QList<QPair<QString, QWidget*>> texts{{dialog.windowTitle(), nullptr}};
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts.append({label->text(), label});
        }
    }
    // QAbstractButton takes in check boxes and radio buttons as well as push buttons.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        texts.append({button->text(), button});
    }
    // "3: Text" is reduced to "Text". With its number in front, an item left untranslated would
    // equal no source text of the catalogue and slip through.
    static const QRegularExpression numbered(QStringLiteral("^\\d+: (.+)$"));
    auto* levels = dialog.findChild<QComboBox*>(QStringLiteral("cbLevel"));
    for (int i = 0; i < levels->count(); ++i) {
        const auto match = numbered.match(levels->itemText(i));
        texts.append({match.hasMatch() ? match.captured(1) : levels->itemText(i), levels});
    }
    return texts;
}

// Every text the player sees in the window and its menus, with what it is shown in.
QList<QPair<QString, QWidget*>> VisibleTexts(TfRaetsel& window) {
    QList<QPair<QString, QWidget*>> texts;
    // Labels are taken whether or not they are visible at the moment; only the empty ones are
    // passed over.
    for (QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts.append({label->text(), label});
        }
    }
    for (QPushButton* button : window.centralWidget()->findChildren<QPushButton*>()) {
        texts.append({button->text(), button});
    }
    // Only column 0 is read, which holds the captions; column 1 holds the figures.
    auto* grid = window.findChild<TStringGrid*>(QStringLiteral("sgEval"));
    for (int row = 0; row < grid->RowCount(); ++row) {
        texts.append({grid->Cell(0, row), grid});
    }
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        if (menu->objectName().isEmpty()) {
            continue;
        }
        texts.append({menu->title(), nullptr});
        for (QAction* action : menu->actions()) {
            // An action that opens a submenu is skipped because findChildren also reaches that
            // submenu, whose title is then read there. The languages stand under their own names
            // in every translation, so they are skipped too.
            if (!action->menu() && !action->objectName().startsWith("mSettingsLanguage_")) {
                texts.append({action->text(), nullptr});
            }
        }
    }
    return texts;
}

}  // namespace

// Checks the game language by language through real windows. The chosen language belongs to the
// whole process and the choice is stored in the settings, so init() clears both and opens a fresh
// window in Luxembourgish before each test or data row, and cleanup() undoes the language again.
// Tests that need a window built in another language choose the language first and then make their
// own fixture. Expected texts come from the catalogue's source file or from literals, and several
// checks first make sure that enough texts were found to prove something.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Has to come before the first use of QSettings: on Linux its files then lie in Qt's test
    // location, and the clearing in init() leaves the user's own settings alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        QSettings(QStringLiteral("vexorad"), QStringLiteral("vexorad")).clear();
        // Cleared by another hand than the game's: the next read is a new start's.
        TSettingsStore::UseFile({});
        // The language is set before the fixture is made, so the window is built in Luxembourgish
        // whatever the test before has chosen.
        SwitchLanguage(QStringLiteral("lb"));
        f.emplace();
        f->Open();
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
    }
    void cleanup() {
        // The window goes first, so it does not have to follow the switch back.
        f.reset();
        SwitchLanguage(QStringLiteral("lb"));
    }

    void everyTextTranslatedAndUnclipped_data() { EveryLanguage(); }

    void everyTextTranslatedAndUnclipped() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        // Chosen as the player does, in the menu under the language's own name.
        QAction* item = f->Item(qPrintable(QStringLiteral("mSettingsLanguage_") + code));
        QCOMPARE(item->text(), name);
        item->trigger();
        // Posted events, layout requests among them, are dealt with before any width is measured
        // below.
        QCoreApplication::processEvents();
        QCOMPARE(CurrentLanguage(), code);
        f->Press();  // a riddle on the board, and its caption
        // Luxembourgish is the source language and has no translation to miss, so its set is empty
        // and only the fit of its texts is tested.
        const std::set<QString> untranslated =
            code == "lb" ? std::set<QString>{} : ChangedSources(code);
        // Guards the check itself: if the pattern in ChangedSources() found nothing, no text could
        // ever count as untranslated. The count of texts below serves the same end.
        QVERIFY(code == "lb" || untranslated.size() > 50);
        const QRect client = f->window->centralWidget()->rect();
        const auto texts = VisibleTexts(*f->window);
        QVERIFY(texts.size() > 30);
        for (const auto& [text, widget] : texts) {
            QVERIFY2(!untranslated.count(text), qPrintable(code + ": not translated: " + text));
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                QVERIFY2(label->sizeHint().width() <= label->width(),
                         qPrintable("clipped: " + text));
                // geometry() is relative to the label's parent, so this comparison counts on the
                // labels sitting directly on the central widget.
                QVERIFY2(client.contains(label->geometry()), qPrintable("outside: " + text));
                // A label grown for a longer word must not run into its neighbour.
                for (const auto& [other, neighbour] : texts) {
                    // Null for texts shown in buttons, the grid or menus, so only label against
                    // label is tested. The label itself is in the list too and must be left out.
                    auto* next = qobject_cast<QLabel*>(neighbour);
                    QVERIFY2(
                        !next || next == label || !label->geometry().intersects(next->geometry()),
                        qPrintable(code + ": \"" + text + "\" runs into \"" + other + "\""));
                }
            } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                // Leaves 8 pixels beside the text: one 92 pixels wide needs a button of at least
                // 100.
                QVERIFY2(button->fontMetrics().horizontalAdvance(text) + 8 <= button->width(),
                         qPrintable("clipped: " + text));
            } else if (auto* grid = qobject_cast<TStringGrid*>(widget)) {
                // The captions share one column, so the longest of them decides; 6 pixels are left
                // beside it.
                QVERIFY2(grid->fontMetrics().horizontalAdvance(text) + 6 <= grid->ColumnWidth(0),
                         qPrintable("clipped: " + text));
            }
        }

        // The worksheet dialog, with the note that only colours tell the symbols apart.
        bool ran = false;
        // The handler is set up before the menu item is triggered further down. Only ran tells
        // that it was called: a dialog that never opened would otherwise pass without one check
        // made.
        AnswerDialogs<TWorksheetDialog>(*f->window, [&](TWorksheetDialog& dialog) {
            ran = true;
            dialog.findChild<QCheckBox*>(QStringLiteral("cbShapes"))->click();
            dialog.show();
            // In here a failing QVERIFY leaves only the handler, not the test function; the
            // failure is recorded all the same.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("laColorNote"))->isHidden());
            // Widgets that fit the dialog are not enough, since the dialog can grow with its
            // longest text.
            QVERIFY2(dialog.frameGeometry().width() <= dialog.screen()->availableSize().width(),
                     qPrintable(code + ": the worksheet dialog is wider than the screen"));
            for (const auto& [text, widget] : DialogTexts(dialog)) {
                QVERIFY2(!untranslated.count(text),
                         qPrintable(code + ": not translated in the worksheet dialog: " + text));
                auto* label = qobject_cast<QLabel*>(widget);
                // A wrapped label gives way in height, not width, so it is measured by the height
                // its text needs at the present width. Other widgets are measured by width, and
                // the title, which has none, by neither.
                if (label && label->wordWrap()) {
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                             qPrintable("clipped: " + text));
                } else if (widget) {
                    QVERIFY2(widget->sizeHint().width() <= widget->width(),
                             qPrintable("clipped: " + text));
                }
            }
        });
        f->Item("mGameWorksheet")->trigger();
        QVERIFY(ran);
    }

    // Each language of the list is offered with its catalogue, and --lang speaks it; no
    // catalogue is embedded for a language the list does not have.
    void everyListedLanguageIsOffered_data() { EveryLanguage(); }

    void everyListedLanguageIsOffered() {
        QFETCH(QString, code);
        QCOMPARE(StartLanguage(code), code);
        QVERIFY(f->Item(qPrintable(QStringLiteral("mSettingsLanguage_") + code)));
        const QString catalogue = QStringLiteral("vexorad_%1.qm").arg(code);
        // Compares both ways: a translated language must have its .qm file, and the source
        // language, whose texts stand in the code, must have none.
        QCOMPARE(QDir(QStringLiteral(":/i18n")).entryList().contains(catalogue),
                 code != QLatin1String(kSourceLanguage));
    }

    void noCatalogueBesideTheList() {
        for (const QString& catalogue : QDir(QStringLiteral(":/i18n")).entryList()) {
            // Cuts the code out of the file name: "vexorad_de.qm" gives "de.qm" after the first
            // underscore, then "de" before the dot.
            QVERIFY2(IsLanguage(catalogue.section(u'_', 1).section(u'.', 0, 0)),
                     qPrintable("a catalogue of no listed language: " + catalogue));
        }
        // Matches by the start of the object name. With every listed language known to have its
        // item from the test above, an equal count rules out items beyond the list.
        const QRegularExpression item(QStringLiteral("^mSettingsLanguage_"));
        QCOMPARE(f->window->findChildren<QAction*>(item).size(), qsizetype(kLanguages.size()));
    }

    // German on screen, the riddle logic's own words and state underneath, as in Luxembourgish.
    void wholeRiddleInGerman() {
        // Both games draw from a source with the same seed, so they get the same riddle and their
        // states can be compared value by value. Each source is declared before its fixture and so
        // outlives it.
        riddle::TStdRandomSource lbRandom(77);
        TWindowFixture lb;
        lb.Open(&lbRandom);
        Play(lb);

        riddle::TStdRandomSource deRandom(77);
        TWindowFixture de;
        // Chosen before Open(), so this window is built in German rather than switched to it. The
        // Luxembourgish game has been played by now, and only its state is still read.
        Choose(QStringLiteral("de"));
        de.Open(&deRandom);
        QCOMPARE(de.MainButton()->text(), QStringLiteral("Start"));
        de.Press();
        QCOMPARE(de.MainButton()->text(), QStringLiteral("Prüfen"));
        // The riddle is already on the board after the press above, so Play() must not press again
        // before it has typed the answers.
        Play(de, false);
        QCOMPARE(de.MainButton()->text(), QStringLiteral("Weiter"));
        const riddle::TGameState& a = lb.window->State();
        const riddle::TGameState& b = de.window->State();
        QCOMPARE(b.iAsked, a.iAsked);
        QCOMPARE(b.iCorrect, a.iCorrect);
        QVERIFY(b.aValues == a.aValues);
        QVERIFY(b.aSymbols == a.aSymbols);
        auto* grid = de.Find<TStringGrid>(QStringLiteral("sgEval"));
        // One riddle answered right; the count is padded with blanks to five characters.
        QCOMPARE(grid->Cell(1, 1), QStringLiteral("    1"));
        QCOMPARE(grid->Cell(0, 1), QStringLiteral("Richtig"));

        // Its dialogs: the logic's warning, the About box, and Qt's own buttons in the error box.
        de.Item("mSettingsShapesShapes")->trigger();
        de.Item("mSettingsShapesColors")->trigger();
        de.Press();
        QCOMPARE(de.shown.back().title, QStringLiteral("Auswahlfehler"));
        de.Item("mHelpAbout")->trigger();
        QCOMPARE(de.shown.back().title, QStringLiteral("Über „Vexorad“"));
        QVERIFY(de.shown.back().text.contains(
            QStringLiteral("Welche Ziffern verstecken sich hinter den verschiedenen Formen?")));
        de.Answer(0)->setText(QStringLiteral("x"));
        de.Press();
        // The message itself is expected in English in the German game too; it is the button below
        // that has to be German.
        QVERIFY(de.shown.back().text.startsWith(QStringLiteral("\"x\" is an invalid integer.")));
        QVERIFY(de.shown.back().buttonTexts.contains(QStringLiteral("Abbrechen")));
    }

    // Qt's own buttons where Qt lacks the language: Debian has Qt's Portuguese only as Brazil's,
    // and Qt has no Luxembourgish, which takes German's, rather than English.
    void qtsButtonsFromTheNearestCatalogue_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("abort");
        QTest::newRow("pt") << "pt"
                            << "Cancelar";
        QTest::newRow("lb") << "lb"
                            << "Abbrechen";
    }
    void qtsButtonsFromTheNearestCatalogue() {
        QFETCH(QString, code);
        QFETCH(QString, abort);
        Choose(code);
        // Hides the member f, whose window was built in Luxembourgish by init(); this one is made
        // after the language is chosen.
        TWindowFixture f;
        f.Open();
        f.Press();
        f.Answer(0)->setText(QStringLiteral("x"));
        f.Press();
        // The whole list is compared, so the order of the buttons and the absence of a third one
        // are tested too.
        QCOMPARE(f.shown.back().buttonTexts, QStringList({QStringLiteral("OK"), abort}));
    }

    // The hints and "Firwat?" speak the language chosen: every sentence of the working differs
    // from the Luxembourgish one, the menu items are translated, and the panel's text fits it.
    void hintsAndWhyTranslatedAndFit_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("level");
        for (const TLanguage& language : kLanguages) {
            for (const int level : {1, 3, 4}) {
                QTest::addRow("%s, level %d", language.code, level)
                    << QString::fromLatin1(language.code) << level;
            }
        }
    }
    void hintsAndWhyTranslatedAndFit() {
        QFETCH(QString, code);
        QFETCH(int, level);
        // A level-4 riddle that tries digits, so that every kind of sentence comes up.
        const auto tries = [level](std::uint32_t seed) {
            // The arguments must be the same as for the series made after the search, or the seed
            // found here would belong to another riddle.
            riddle::TRiddleSeries series(level, true, true, seed);
            for (const riddle::TStep& step :
                 riddle::Explain(riddle::BoardOf(series.Next())).steps) {
                if (step.kind == riddle::TStepKind::Try) {
                    return true;
                }
            }
            return false;
        };
        std::uint32_t seed = 1;
        // Levels 1 and 3 keep seed 1. Level 4 counts up from there and stops at the first seed
        // whose explanation has a Try step.
        while (level == 4 && !tries(seed)) {
            ++seed;
        }
        // Works out beforehand the riddle the window will show. This holds only as long as the
        // window, given the same seed and level, draws the same riddle as the series; the texts
        // compared below depend on it.
        riddle::TRiddleSeries series(level, true, true, seed);
        const riddle::TShownRiddle riddle = series.Next();
        const riddle::TExplanation e = riddle::Explain(riddle::BoardOf(riddle));
        QStringList source;
        const TWorkingText lb(e, riddle.symbols);
        // The Luxembourgish sentences have to be collected here, while that language is still the
        // current one, because the comparison comes after the switch.
        for (int step = 0; step < int(e.steps.size()); ++step) {
            source << lb.Lead(step);
        }

        riddle::TStdRandomSource random(seed);
        // The window from init() is given up, and a new one is built in the chosen language on the
        // seeded random source.
        f.reset();
        Choose(code);
        f.emplace();
        f->Open(&random);
        // The level is chosen before the new game, so that the riddle asked by the press below is
        // of that level.
        f->Item(vexorad::testing::LevelItemName(level).toLatin1().constData())->trigger();
        f->Item("mGameNew")->trigger();
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        f->Press();
        const TWorkingText text(e, riddle.symbols);
        // The panel is made on the first hint.
        QFrame* panel = nullptr;
        QLabel* header = nullptr;
        QLabel* body = nullptr;
        // Captures by reference, so it sees the pointers that the loop fills in later; it must not
        // be called before the first hint. The header has to fit with its full width, the body
        // only with its minimum one.
        const auto fits = [&] {
            QVERIFY2(header->sizeHint().width() <= header->width(), qPrintable(header->text()));
            QVERIFY(body->minimumSizeHint().width() <= body->width());
            QVERIFY(f->window->centralWidget()->rect().contains(panel->geometry()));
        };
        // Follows the hints press by press: the first press of a step shows its lead, the next
        // ones its result or its cases. A step without cases takes two presses, one with three
        // cases takes four.
        for (int step = 0; step < int(e.steps.size()); ++step) {
            if (code != QString::fromLatin1(kSourceLanguage)) {
                QVERIFY2(text.Lead(step) != source[step], qPrintable(text.Lead(step)));
            }
            f->Item("mHelpHint")->trigger();
            // Looked up after the press, since the panel does not exist before the first hint.
            panel = f->Find<QFrame>(QStringLiteral("frTeaching"));
            header = f->Find<QLabel>(QStringLiteral("laTeachingHeader"));
            body = f->Find<QLabel>(QStringLiteral("laTeachingText"));
            QVERIFY(body->text().contains(text.Lead(step)));
            fits();
            // A step that tries digits shows one tried digit per press.
            const auto& cases = e.steps[std::size_t(step)].cases;
            for (std::size_t c = 0; c < std::max<std::size_t>(cases.size(), 1); ++c) {
                f->Item("mHelpHint")->trigger();
                QVERIFY(
                    body->text().contains(cases.empty() ? text.Result(step) : text.Case(step, c)));
                fits();
            }
        }
        // The item going off exactly here shows that the window has no more steps or cases than
        // the explanation.
        QVERIFY(!f->Item("mHelpHint")->isEnabled());
        f->Press();  // nothing typed: every answer wrong
        f->Item("mHelpWhy")->trigger();
        // One cross is expected for each step that finds an answer, not for each wrong answer. The
        // set merges equal steps: answers found in steps 2, 2, 3 and 5 give three crosses.
        QCOMPARE(body->text().count(QStringLiteral("✗ ")),
                 qsizetype(std::set<int>{riddle::StepFinding(e, 0), riddle::StepFinding(e, 1),
                                         riddle::StepFinding(e, 2),
                                         riddle::StepFinding(e, riddle::kQuestionRow)}
                               .size()));
        fits();
        if (code != QString::fromLatin1(kSourceLanguage)) {
            const std::set<QString> changed = ChangedSources(code);
            for (const char* item : {"mHelpHint", "mHelpWhy"}) {
                QVERIFY(!changed.count(f->Item(item)->text()));
            }
            // The header is tested by a piece of the Luxembourgish wording, not by looking up the
            // whole text in the catalogue.
            QVERIFY(!header->text().contains(QStringLiteral("fir dëst")));
        }
    }

    void switchingMidRiddleKeepsBoardAnswersAndScore() {
        // The first riddle is finished so that there is a score to keep; the second is left on the
        // board with two of its four answers typed.
        f->Press();
        f->TypeRightAnswers();
        f->Press();
        f->Press();
        f->Answer(0)->setText(QStringLiteral("4"));
        f->Answer(3)->setText(QStringLiteral("17"));
        const riddle::TGameState before = f->window->State();
        // A snapshot of what must survive the switch, each value under its object's name so that a
        // failure tells which one moved. isVisibleTo() asks about the shape within the window,
        // whether or not the window itself is on screen.
        const auto board = [this] {
            QStringList seen;
            for (const QLineEdit* edit : f->window->centralWidget()->findChildren<QLineEdit*>()) {
                seen << edit->objectName() + "=" + edit->text();
            }
            for (const TShape* shape : f->window->centralWidget()->findChildren<TShape*>()) {
                seen << QStringLiteral("%1:%2/%3/%4/%5")
                            .arg(shape->objectName())
                            .arg(shape->Kind())
                            .arg(shape->Color())
                            .arg(shape->isVisibleTo(f->window.get()))
                            .arg(shape->x());
            }
            // Only the figures are taken; the captions in column 0 are meant to change with the
            // language.
            auto* grid = f->Find<TStringGrid>(QStringLiteral("sgEval"));
            for (int row = 0; row < 4; ++row) {
                seen << grid->Cell(1, row);
            }
            return seen;
        };
        const QStringList shown = board();

        f->Item("mSettingsLanguage_fr")->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Vérifier"));
        QCOMPARE(f->Find<QLabel>(QStringLiteral("Label6"))->text(), QStringLiteral("Résultat"));
        QCOMPARE(board(), shown);
        QVERIFY(f->window->State().aValues == before.aValues);
        QCOMPARE(f->window->State().iAsked, before.iAsked);
        QVERIFY(f->Item("mSettingsLanguage_fr")->isChecked());
        QVERIFY(!f->Item("mSettingsLanguage_lb")->isChecked());

        // The typed answers are evaluated after the switch, which brings the count of riddles
        // asked to 2.
        f->Press();  // the logic still sees "Änwert" and evaluates
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Suivant"));
        QCOMPARE(f->window->State().iAsked, 2);
    }

    // The movable n of Luxembourgish stays before vowels and d, h, n, t, z only.
    void nRuleOnGeneratedWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ruled");
        QTest::newRow("before a consonant") << "Krees an Stär"
                                            << "Krees a Stär";
        QTest::newRow("before a vowel") << "Krees an Ee"
                                        << "Krees an Ee";
        QTest::newRow("before d h n t z") << "an Dräieck, en Hond, den Nol, un Tuer, an Zuch"
                                          << "an Dräieck, en Hond, den Nol, un Tuer, an Zuch";
        // Three cases in one text: "Den" loses its n before K, "an" keeps it before d, and "en"
        // loses it before Q.
        QTest::newRow("each word in a sentence") << "Den Krees an de Stär, en Quadrat"
                                                 << "De Krees an de Stär, e Quadrat";
        QTest::newRow("umlaut and digit keep it") << "an ëmmer an 5"
                                                  << "an ëmmer an 5";
        QTest::newRow("inside a word untouched") << "Manner Wand"
                                                 << "Manner Wand";
        // With no word after it, the n has nothing to give way to and stays.
        QTest::newRow("at the end untouched") << "Krees an"
                                              << "Krees an";
    }
    void nRuleOnGeneratedWords() {
        QFETCH(QString, text);
        QFETCH(QString, ruled);
        QCOMPARE(ApplyNRule(text), ruled);
    }

    void choiceIsKeptAndLangOverridesIt() {
        // The settings were cleared in init(), so this is the default and not an earlier choice.
        QCOMPARE(SavedLanguage(), QStringLiteral("lb"));
        f->Item("mSettingsLanguage_en")->trigger();
        QCOMPARE(SavedLanguage(), QStringLiteral("en"));
        QCOMPARE(StartLanguage(QString()), QStringLiteral("en"));
        // A language given for one start wins over the saved one but does not replace it, as the
        // next line checks.
        QCOMPARE(StartLanguage(QStringLiteral("de")), QStringLiteral("de"));
        QCOMPARE(SavedLanguage(), QStringLiteral("en"));
        // An unknown code leads to Luxembourgish, not to the saved English.
        QCOMPARE(StartLanguage(QStringLiteral("xx")), QStringLiteral("lb"));

        // The next start speaks the saved choice from its first frame.
        SwitchLanguage(StartLanguage(QString()));
        TWindowFixture next;
        next.Open();
        QCOMPARE(next.Item("mGameNew")->text(), QStringLiteral("New"));
        QVERIFY(next.Item("mSettingsLanguage_en")->isChecked());
    }

private:
    // The rows shared by the tests that run once per language, named by code so that a single one
    // can be run. The names are read as UTF-8 because they may hold letters beyond ASCII.
    static void EveryLanguage() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        for (const TLanguage& language : kLanguages) {
            QTest::newRow(language.code)
                << QString::fromLatin1(language.code) << QString::fromUtf8(language.name);
        }
    }

    void Choose(const QString& code) {
        // Switches directly, without the menu, so it also works when no window is open.
        SwitchLanguage(code);
        QCoreApplication::processEvents();
    }

    // One riddle, answered right.
    static void Play(TWindowFixture& game, bool start = true) {
        // With start false the riddle must already be on the board: a press at this point would
        // evaluate the empty answers.
        if (start) {
            game.Press();
        }
        game.TypeRightAnswers();
        game.Press();
    }

    // Optional so that a test can destroy the window and build it anew in another language or with
    // its own random source.
    std::optional<TWindowFixture> f;
};

// Makes the QApplication that the widgets need and runs the private slots. The .moc file has to be
// included because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
