// The dialogs the game adds speak the player's language: each one, opened as the game opens it,
// in every language but English, shows no word of Qt's English, and the dialogs that save start
// in the user's documents folder.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "gui/classbook/class_file.h"
#include "gui/i18n/dialog_words.h"
#include "gui/i18n/languages.h"
#include "gui/pupils/pupils_desk.h"
#include "gui/worksheet/worksheet_dialog.h"
#include "support/pupils_fixture.h"
#include "window_fixture.h"

namespace {

// Words that Qt's standard buttons, message boxes and file dialog show in English and that are
// no words of Luxembourgish, German, French or Portuguese ("Name", "Type", "Date", "Kind",
// "List", "Detail" and "Parent" are, so they cannot tell).
const QStringList kEnglishWords = {
    QStringLiteral("Cancel"),    QStringLiteral("Close"),    QStringLiteral("Save"),
    QStringLiteral("Open"),      QStringLiteral("Yes"),      QStringLiteral("Look"),
    QStringLiteral("File"),      QStringLiteral("Files"),    QStringLiteral("Directory"),
    QStringLiteral("Folder"),    QStringLiteral("Back"),     QStringLiteral("Forward"),
    QStringLiteral("Create"),    QStringLiteral("View"),     QStringLiteral("Size"),
    QStringLiteral("Modified"),  QStringLiteral("Choose"),   QStringLiteral("Apply"),
    QStringLiteral("Discard"),   QStringLiteral("Retry"),    QStringLiteral("Ignore"),
    QStringLiteral("Reset"),     QStringLiteral("Restore"),  QStringLiteral("Defaults"),
    QStringLiteral("Help"),      QStringLiteral("Rename"),   QStringLiteral("Delete"),
    QStringLiteral("Recent"),    QStringLiteral("New"),      QStringLiteral("Directories"),
    QStringLiteral("Print"),     QStringLiteral("Printer"),  QStringLiteral("Properties"),
    QStringLiteral("Landscape"), QStringLiteral("Collate"),  QStringLiteral("Reverse"),
    QStringLiteral("Preview"),   QStringLiteral("Advanced"), QStringLiteral("Color"),
    QStringLiteral("Paper"),     QStringLiteral("Margins"),  QStringLiteral("Output"),
    QStringLiteral("Settings"),
};

// What `widget` shows in `texts`: its own title, and for each child its caption, tool tip,
// placeholder, list entries and column titles. The folders and files a file dialog lists are
// the disk's names, not words of the game; they are left out.
void ShownTexts(QWidget* widget, QStringList& texts) {
    texts << widget->windowTitle();
    for (QLabel* label : widget->findChildren<QLabel*>()) {
        texts << label->text() << label->toolTip();
    }
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
        texts << button->text() << button->toolTip();
    }
    // The file list's menu too, which a right click opens.
    for (QAction* action : widget->findChildren<QAction*>()) {
        texts << action->text();
    }
    for (QLineEdit* edit : widget->findChildren<QLineEdit*>()) {
        texts << edit->placeholderText();
    }
    for (QComboBox* combo : widget->findChildren<QComboBox*>()) {
        if (combo->objectName() == QLatin1String("lookInCombo")) {
            continue;
        }
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
        }
    }
    for (QHeaderView* header : widget->findChildren<QHeaderView*>()) {
        if (QAbstractItemModel* model = header->model()) {
            for (int i = 0; i < model->columnCount(); ++i) {
                texts << model->headerData(i, header->orientation()).toString();
            }
        }
    }
}

QStringList EnglishWordsIn(const QStringList& texts) {
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}]+"));
    QStringList found;
    for (const QString& text : texts) {
        for (const QString& word : QString(text).remove(QLatin1Char('&')).split(notLetters)) {
            if (kEnglishWords.contains(word)) {
                found << text;
            }
        }
    }
    return found;
}

using TLook = std::function<void(QDialog&)>;

// Runs `open`, which shows dialogs modally as the game does, and hands the first dialog that
// comes up to the first of `looks`, the next to the next, closing each that the look leaves
// open. False when fewer dialogs came up than there are looks.
bool WhileUp(const std::function<void()>& open, const std::vector<TLook>& looks) {
    std::size_t seen = 0;
    QDialog* last = nullptr;
    // Owned here, so that it cannot fire after `open` has come back.
    QTimer up;
    QObject::connect(&up, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == last || !dialog->isVisible() || seen == looks.size()) {
            return;
        }
        last = dialog;
        looks[seen++](*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    up.start(0);
    open();
    return seen == looks.size();
}
bool WhileUp(const std::function<void()>& open, const TLook& look) {
    return WhileUp(open, std::vector<TLook>{look});
}

QString Desk(const char* text) {
    return QCoreApplication::translate("TPupilsDesk", text);
}
QString Report(const char* text) {
    return QCoreApplication::translate("TReportDialog", text);
}

}  // namespace

class DialogWordsTest : public QObject {
    Q_OBJECT

    struct TDesk : TWindowFixture {
        vexorad::testing::TClassBookFolder book;
        TPupilsDesk* desk = nullptr;
        // The real dialogs, kept before the test answers the desk's PIN itself.
        TPupilsDesk::TAsk real;

        TDesk() {
            Open();
            desk = new TPupilsDesk(window->Host(), book.Path());
            real = desk->Ask();
            desk->Ask().pin = [](const QString&) { return std::optional<QString>("2468"); };
            desk->MakeStore();
            desk->Store().AddPupil(QStringLiteral("Anna"));
        }
    };

    // A data row for each language, the source language too.
    static void EveryLanguage() {
        QTest::addColumn<QString>("code");
        for (const TLanguage& language : kLanguages) {
            QTest::newRow(language.code) << QString::fromLatin1(language.code);
        }
    }

    // The ways the game opens each of its dialogs, by name.
    using TOpen = std::function<void(TDesk&)>;
    static std::vector<std::pair<QString, TOpen>> Openers() {
        return {
            {"player", [](TDesk& d) { d.desk->mSettingsPlayerClick(); }},
            {"PIN", [](TDesk& d) { d.real.pin(Desk("PIN vum Enseignant:")); }},
            {"name", [](TDesk& d) { d.real.name(Desk("Numm vum Kand:"), QString()); }},
            {"class list", [](TDesk& d) { d.desk->ClassListDialog(); }},
            {"class book", [](TDesk& d) { d.desk->mGameClassBookClick(); }},
            {"export",
             [](TDesk& d) {
                 d.real.saveFile(Report("Klassendatei exportéieren"),
                                 Report("Klassendatei (*%1)").arg(kClassFileSuffix));
             }},
            {"CSV", [](TDesk& d) { d.real.saveFile(Report("Als CSV späicheren"), "CSV (*.csv)"); }},
            {"import", [](TDesk& d) { d.real.folder(Report("Dossier importéieren")); }},
            {"worksheet", [](TDesk& d) { d.Item("mGameWorksheet")->trigger(); }},
            {"worksheet's file",
             [](TDesk& d) {
                 TWorksheetDialog dialog(TWorksheetOptions(), d.window->MessageBoxes());
                 dialog.SavePdf();
             }},
            {"sheet riddle", [](TDesk& d) { d.Item("mGameSheetRiddle")->trigger(); }},
            // Qt's own printer dialog, which the game does not word: Qt's catalogue does.
            {"printer",
             [](TDesk& d) {
                 TWorksheetDialog dialog(TWorksheetOptions(), d.window->MessageBoxes());
                 dialog.Print();
             }},
        };
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }
    void cleanup() { SwitchLanguage(QString::fromLatin1(kSourceLanguage)); }

    void noEnglishInTheGamesDialogs_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("dialog");
        for (const TLanguage& language : kLanguages) {
            if (QLatin1String(language.code) == QLatin1String("en")) {
                continue;
            }
            const auto openers = Openers();
            for (int i = 0; i < int(openers.size()); ++i) {
                QTest::addRow("%s %s", language.code, qPrintable(openers[std::size_t(i)].first))
                    << QString::fromLatin1(language.code) << i;
            }
        }
    }

    void noEnglishInTheGamesDialogs() {
        QFETCH(QString, code);
        QFETCH(int, dialog);
        SwitchLanguage(code);
        TDesk d;
        QStringList texts;
        QVERIFY(WhileUp([&] { Openers()[std::size_t(dialog)].second(d); },
                        [&](QDialog& shown) { ShownTexts(&shown, texts); }));
        texts.removeAll(QString());
        QVERIFY(!texts.isEmpty());
        const QStringList english = EnglishWordsIn(texts);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
    }

    // The about box and the how-to page, which stay beside the game rather than wait for an
    // answer, in every language but English.
    void noEnglishInTheGamesPages_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page");
        for (const TLanguage& language : kLanguages) {
            if (QLatin1String(language.code) != QLatin1String("en")) {
                for (const char* page : {"about", "how to play"}) {
                    QTest::addRow("%s %s", language.code, page)
                        << QString::fromLatin1(language.code) << QString::fromLatin1(page);
                }
            }
        }
    }

    void noEnglishInTheGamesPages() {
        QFETCH(QString, code);
        QFETCH(QString, page);
        SwitchLanguage(code);
        TDesk d;
        QStringList texts;
        if (page == QLatin1String("about")) {
            d.Item("mHelpAbout")->trigger();
            QVERIFY(!d.shown.empty());
            texts << d.shown.back().title << d.shown.back().text << d.shown.back().buttonTexts;
        } else {
            d.Item("mHelpHowToPlay")->trigger();
            auto* shown = d.window->findChild<QDialog*>(QStringLiteral("dlgHowToPlay"));
            QVERIFY(shown && shown->isVisible());
            ShownTexts(shown, texts);
            texts << shown->findChild<QTextBrowser*>()->toPlainText();
        }
        texts.removeAll(QString());
        QVERIFY(!texts.isEmpty());
        const QStringList english = EnglishWordsIn(texts);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
    }

    // The question before a pupil is deleted for good, and its two answers.
    void deletingAPupilAsksInTheLanguageChosen_data() { EveryLanguage(); }

    void deletingAPupilAsksInTheLanguageChosen() {
        QFETCH(QString, code);
        SwitchLanguage(code);
        TDesk d;
        QVERIFY(WhileUp([&] { d.desk->ClassListDialog(); },
                        [](QDialog& list) {
                            QTest::mouseClick(list.findChild<QPushButton*>("btDeleteForGood"),
                                              Qt::LeftButton);
                        }));
        QVERIFY(!d.shown.empty());
        QStringList buttons = d.shown.back().buttonTexts;
        buttons.sort();
        QStringList words = {QCoreApplication::translate("TDialogWords", "Jo"),
                             QCoreApplication::translate("TDialogWords", "Neen")};
        words.sort();
        QCOMPARE(buttons, words);
        if (code != QLatin1String("en")) {
            QVERIFY2(EnglishWordsIn(d.shown.back().buttonTexts).isEmpty(), qPrintable(code));
        }
        // Answered with neither: Anna stays.
        QCOMPARE(d.desk->Store().Pupils().size(), std::size_t(1));
    }

    // A file of the same name is replaced only when the teacher agrees, asked in the game's words.
    void replacingAFileIsAskedInTheLanguageChosen_data() { EveryLanguage(); }

    void replacingAFileIsAskedInTheLanguageChosen() {
        QFETCH(QString, code);
        SwitchLanguage(code);
        TDesk d;
        QFile old(QDir(DocumentsFolder()).filePath(QStringLiteral("klass.csv")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QString chosen = QStringLiteral("not asked");
        QStringList texts;
        // Typed without its ending, as a teacher would.
        const TLook chooseTheOldFile = [](QDialog& files) {
            qobject_cast<QFileDialog*>(&files)->selectFile(QStringLiteral("klass"));
            files.accept();
        };
        QVERIFY(
            WhileUp([&] { chosen = d.real.saveFile(Report("Als CSV späicheren"), "CSV (*.csv)"); },
                    {chooseTheOldFile, [&](QDialog& question) { ShownTexts(&question, texts); },
                     [](QDialog&) {}}));
        // Not replaced: the file dialog came back, and was closed.
        QCOMPARE(chosen, QString());
        QVERIFY2(texts.join(QLatin1Char(' ')).contains(QStringLiteral("klass.csv")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        if (code != QLatin1String("en")) {
            const QStringList english = EnglishWordsIn(texts);
            QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
        }

        // Agreed to, it is.
        const TLook agree = [](QDialog& question) {
            auto* box = qobject_cast<QMessageBox*>(&question);
            QVERIFY(box);
            box->button(QMessageBox::Yes)->click();
        };
        QVERIFY(
            WhileUp([&] { chosen = d.real.saveFile(Report("Als CSV späicheren"), "CSV (*.csv)"); },
                    {chooseTheOldFile, agree}));
        QCOMPARE(QFileInfo(chosen), QFileInfo(old));
        QVERIFY(old.remove());
    }

    // A teacher finds what was saved where documents go, not in the program's folder.
    void savingStartsInTheDocumentsFolder_data() {
        QTest::addColumn<int>("dialog");
        const auto openers = Openers();
        for (const char* name : {"export", "CSV", "worksheet's file"}) {
            const auto opener = std::find_if(openers.begin(), openers.end(),
                                             [name](const auto& o) { return o.first == name; });
            QTest::newRow(name) << int(opener - openers.begin());
        }
    }

    void savingStartsInTheDocumentsFolder() {
        QFETCH(int, dialog);
        TDesk d;
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QString folder;
        QVERIFY(WhileUp([&] { Openers()[std::size_t(dialog)].second(d); },
                        [&](QDialog& shown) {
                            auto* files = qobject_cast<QFileDialog*>(&shown);
                            QVERIFY(files);
                            folder = files->directory().absolutePath();
                        }));
        QCOMPARE(folder, QDir(documents).absolutePath());
        QVERIFY(QDir::currentPath() != folder);
    }
};

QTEST_MAIN(DialogWordsTest)
#include "dialog_words_test.moc"
