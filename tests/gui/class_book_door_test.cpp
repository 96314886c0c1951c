// The class book's items before its module is loaded: shown where no class was set up, in the
// class book's own places and words, loading nothing until one is chosen; choosing one loads the
// module, which runs the choice. With a book, the module joins after the first frame. Lies in
// the build tree's top folder, beside the modules.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gui/base/class_book_path.h"
#include "gui/i18n/languages.h"
#include "gui/window/game_modules.h"
#include "support/mapped_files.h"
#include "window_fixture.h"

namespace {

using vexorad::testing::IsMapped;

// The game's window with its modules, as started, once its first frame is shown.
struct TStartedGame : TWindowFixture {
    TStartedGame() {
        Open();
        LoadModulesAfterFirstFrame(*window, window->Host());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The modules join once the event loop is free after the first paint.
        QTest::qWait(100);
    }
    QAction* Visible(const char* name) const {
        for (QAction* item : window->findChildren<QAction*>(QString::fromLatin1(name))) {
            if (item->isVisible()) {
                return item;
            }
        }
        return nullptr;
    }
    QMenu* Menu(int index) const { return window->menuBar()->actions().value(index)->menu(); }
    // The texts of a menu's visible items, in order.
    QStringList Texts(QMenu* menu) const {
        QStringList texts;
        for (QAction* item : menu->actions()) {
            if (item->isVisible()) {
                texts << item->text();
            }
        }
        return texts;
    }
};

// Rejects the next modal dialog, noting its object name.
void RejectNextDialog(QString& name) {
    QTimer::singleShot(50, [&name] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            name = dialog->objectName();
            dialog->reject();
        }
    });
}

}  // namespace

class ClassBookDoorTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QFile::remove(ClassBookPath());
        SwitchLanguage(QStringLiteral("lb"));
    }

    void withoutABookOnlyTheItemsAreThere() {
        TStartedGame game;
        QAction* player = game.Visible("mSettingsPlayer");
        QAction* classBook = game.Visible("mGameClassBook");
        QVERIFY(player && classBook);
        QCOMPARE(player->text(), QStringLiteral("Spiller…"));
        QCOMPARE(classBook->text(), QStringLiteral("Klassebuch…"));
        QVERIFY(!game.window->findChild<QObject*>(QStringLiteral("pupilsDesk")));
        QVERIFY(!IsMapped(QStringLiteral("vexorad-pupils.so")));
        QVERIFY(!IsMapped(QStringLiteral("libQt6Sql")));
        QVERIFY(!QFile::exists(ClassBookPath()));
        // The class book's words in every language.
        SwitchLanguage(QStringLiteral("de"));
        QTRY_COMPARE(player->text(), QStringLiteral("Spieler…"));
        QCOMPARE(classBook->text(), QStringLiteral("Klassenbuch…"));
    }

    void choosingAnItemLoadsTheClassBookInItsPlace_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("told");
        QTest::newRow("player") << "mSettingsPlayer"
                                << "dlgPlayer"
                                << "";
        QTest::newRow("class book") << "mGameClassBook"
                                    << ""
                                    << "D'Klassebuch ass net do.";
    }
    void choosingAnItemLoadsTheClassBookInItsPlace() {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        QFETCH(QString, told);
        TStartedGame game;
        const QStringList settings = game.Texts(game.Menu(1));
        const QStringList riddles = game.Texts(game.Menu(0));
        QString opened;
        RejectNextDialog(opened);
        game.Visible(qPrintable(item))->trigger();
        QCOMPARE(opened, dialog);
        QCOMPARE(game.shown.empty() ? QString() : game.shown.front().text, told);
        QVERIFY(game.window->findChild<QObject*>(QStringLiteral("pupilsDesk")));
        QVERIFY(IsMapped(QStringLiteral("vexorad-pupils.so")));
        // The module's items stand where the window's stood, and only they answer.
        QTest::qWait(10);
        QCOMPARE(game.Texts(game.Menu(1)), settings);
        QCOMPARE(game.Texts(game.Menu(0)), riddles);
        QCOMPARE(game.window->findChildren<QAction*>(item).size(), 1);
        // Nothing was set up, so nothing was written.
        QVERIFY(!QFile::exists(ClassBookPath()));
    }

    // A class set up while the game runs, by the teacher's tool: the next marked riddle brings
    // the class book in the items' place, running none of them and asking nothing, and the
    // riddle after it is recorded, as the tool's own report shows.
    void aBookMadeWhileTheGameRunsJoinsAtTheNextRiddle() {
        TStartedGame game;
        game.Press();
        game.TypeRightAnswers();
        game.Press();
        QTemporaryDir none;
        QCOMPARE(QProcess::execute(QStringLiteral(VEXORAD_CLASS_TOOL),
                                   {QStringLiteral("import"), none.path()}),
                 0);
        QVERIFY(!game.window->findChild<QObject*>(QStringLiteral("pupilsDesk")));
        game.Press();
        game.TypeRightAnswers();
        game.Press();
        QTRY_VERIFY(game.window->findChild<QObject*>(QStringLiteral("pupilsDesk")));
        QTRY_COMPARE(game.window->findChildren<QAction*>(QStringLiteral("mSettingsPlayer")).size(),
                     1);
        QVERIFY(game.Visible("mSettingsPlayer"));
        game.Press();
        game.TypeRightAnswers();
        game.Press();
        QVERIFY(game.shown.empty());
        QVERIFY(!QApplication::activeModalWidget());
        const QString csv = none.filePath(QStringLiteral("report.csv"));
        QCOMPARE(QProcess::execute(QStringLiteral(VEXORAD_CLASS_TOOL),
                                   {QStringLiteral("report"), QStringLiteral("--csv"), csv}),
                 0);
        QFile report(csv);
        QVERIFY(report.open(QIODevice::ReadOnly));
        int records = 0;
        while (!report.atEnd()) {
            records += report.readLine().startsWith("record");
        }
        QCOMPARE(records, 1);
    }

    void withABookTheClassBookJoinsAfterTheFirstFrame() {
        // The teacher's tool makes the book, as on a computer where a class was set up.
        QTemporaryDir none;
        QCOMPARE(QProcess::execute(QStringLiteral(VEXORAD_CLASS_TOOL),
                                   {QStringLiteral("import"), none.path()}),
                 0);
        QVERIFY(QFile::exists(ClassBookPath()));
        TStartedGame game;
        QTRY_VERIFY(game.window->findChild<QObject*>(QStringLiteral("pupilsDesk")));
        QCOMPARE(game.window->findChildren<QAction*>(QStringLiteral("mSettingsPlayer")).size(), 1);
    }
};

QTEST_MAIN(ClassBookDoorTest)
#include "class_book_door_test.moc"
