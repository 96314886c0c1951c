// Pupils and the class book on a real SQLite file: the store and its faults, class files, the
// report and its exports, the desk on the real window's host, and the plugin the game loads.
#include <sys/resource.h>
#include <sys/stat.h>
#include <QCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPluginLoader>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableWidget>
#include <QUuid>
#include <csignal>
#include <cstring>

#include "gui/base/settings_store.h"
#include "gui/classbook/class_file.h"
#include "gui/classbook/class_report.h"
#include "gui/classbook/record_steps.h"
#include "gui/classbook/teacher_pin.h"
#include "gui/game/game_module.h"
#include "gui/i18n/languages.h"
#include "gui/pupils/class_list_dialog.h"
#include "gui/pupils/progress_chart.h"
#include "gui/pupils/pupils_desk.h"
#include "gui/pupils/report_pdf.h"
#include "support/pupils_fixture.h"
#include "window_fixture.h"

using vexorad::testing::TClassBookFolder;

namespace {

// A path that cannot be opened gives an empty array instead of a failure. Tests use this to look
// into a file that may not be there, such as the "-wal" file beside a book; a test that expects
// content must compare with something that is not empty.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Truncate drops whatever the file held before, so a shorter content leaves no tail of the old
// one. The file is closed when the function returns, so the bytes are there for the store or the
// import opened next. A failed QVERIFY leaves this helper alone; the calling test is marked as
// failed but runs on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A class book that is there, as one made by an earlier version or by a teacher's setting up,
// with `names` on its class list.
void MakeBook(const QString& path, const QStringList& names = {}) {
    // The store lives just for this function, so the desk or store under test opens the finished
    // file by itself and finds the names as a later start of the game would. Open() without an
    // argument makes the file and its folder where they are missing.
    TRecordStore store(path);
    QCOMPARE(store.Open(), TRecordStore::TState::Open);
    for (const QString& name : names) {
        QVERIFY(store.AddPupil(name));
    }
}

// A file made by `statements` alone, as an earlier version of the game or another program left it.
void MakeRawBook(const QString& path, std::initializer_list<const char*> statements) {
    {
        // The connection has a name of its own, "raw", so it takes neither Qt's default connection
        // nor one of the store's. The handle and its query sit in an inner block because both must
        // be gone before removeDatabase() below.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const char* sql : statements) {
            // SQLite's driver runs one statement per exec(), which is why the caller hands over a
            // list and not one long script. The statement itself is the failure message, so a
            // typing error in a hand-written schema shows at once.
            QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
        }
        db.close();
    }
    // Qt warns that a connection is still in use if a QSqlDatabase or QSqlQuery for it is alive at
    // this point; the block above has just ended both. Freeing the name lets the next test add
    // "raw" again.
    QSqlDatabase::removeDatabase("raw");
}

// Every file and folder below `folder`, as paths relative to it.
QStringList Below(const QString& folder) {
    // An empty list means that nothing was made, not even a folder, which is how the tests that
    // promise to leave the disk alone check it. Hidden and system entries are asked for too, since
    // a dot file or a broken link would otherwise slip by unseen; "." and ".." are left out
    // because they are there in an untouched folder as well.
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << QDir(folder).relativeFilePath(it.next());
    }
    return found;
}

// The plugin the game loads after its first frame; the build puts it in its top folder, above
// the tests'.
QString PupilsModulePath() {
#ifdef VEXORAD_PUPILS_MODULE
    // The build can name the plugin's path by this macro. Without it the path is worked out from
    // the test program's own folder, one level up, so it does not depend on the directory the
    // tests are started from.
    return QStringLiteral(VEXORAD_PUPILS_MODULE);
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../vexorad-pupils.so");
#endif
}

int Count(TRecordStore& store, const char* table) {
    QSqlQuery q(TRecordStoreProbe::Database(store));
    q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
    return q.next() ? q.value(0).toInt() : -1;
}

// A class file whose checksum fits its body, whatever the body holds.
QByteArray Sealed(const QByteArray& body, int version = kClassFileVersion) {
    // The header is three lines, the version, the computer and the checksum, and the body follows
    // at once. Since the checksum is worked out from the body given here, a file refused after
    // this was refused for its version or its content, not for its checksum. The computer id is a
    // new one on each call, so two sealed files never claim the same sender.
    return "vexorad-class " + QByteArray::number(version) + "\ncomputer " +
           QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "\nsha256 " +
           QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "\n" + body;
}

// While it lives, no file of this process may grow past `bytes`: a full disk, as a writer
// sees it (the write fails with EFBIG rather than the signal ending the test).
class TFileSizeLimit {
public:
    // Ignoring SIGXFSZ comes before the limit is lowered: by default that signal ends the process,
    // while ignored it lets write() return EFBIG to the code under test. Only the soft limit is
    // changed. The hard one stays as it was, so the process may raise the soft limit again without
    // special rights.
    explicit TFileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit holds for the whole process, Qt's own files and the test log included when they go
    // to a file, so it must end with the block that needs it. Tying it to the object's life also
    // restores it when a failed check returns early.
    ~TFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
    // A copy would put the old limit back when it dies, while the first object's block still
    // counts on the low one.
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit before_{};
};

// A record's board as the game writes it: each row's shapes in order, every second cell a hidden
// shape, which shows nothing and counts for nothing.
QString BoardJson(const std::array<std::array<int, 3>, 3>& rows, const std::array<int, 3>& sums) {
    // rows[r][symbol] says how often a symbol stands in row r. The fourth row is fixed at one of
    // each. A row is filled up to six cells by putting "null" in its middle: {2,1,0} gives 0,0,1
    // and then 0,null,null,null,0,1, so the hidden cells stand between shapes and a reader that
    // stops at the first one miscounts.
    QStringList cells;
    for (int r = 0; r < 4; ++r) {
        QStringList row;
        for (int symbol = 0; symbol < 3; ++symbol) {
            for (int n = 0; n < (r < 3 ? rows[r][symbol] : 1); ++n) {
                row << QString::number(symbol);
            }
        }
        while (row.size() < 6) {
            row.insert(row.size() / 2, QStringLiteral("null"));
        }
        cells << QLatin1Char('[') + row.join(u',') + QLatin1Char(']');
    }
    // The level, digits, kinds and colours are the same for each board made here; the working out
    // of steps has just the cells and the sums to go by. The digits are written as zeros, so an
    // answer read from them instead of worked out would show up. The cells' text holds no percent
    // sign, so the later arg() calls find their own markers.
    return QStringLiteral(
               "{\"level\":4,\"digits\":[0,0,0],\"kinds\":[1,5,8],\"colors\":[255,"
               "65280,16711680],\"cells\":[%1],\"sums\":[%2,%3,%4],\"result\":0}")
        .arg(cells.join(u','))
        .arg(sums[0])
        .arg(sums[1])
        .arg(sums[2]);
}

// Another program that holds the class book in a write of its own, as an import or the
// teacher's tool would: Python's sqlite3, until it is stopped by its process id.
class TBookHolder {
public:
    explicit TBookHolder(const QString& path) {
        process_.start(QStringLiteral("python3"),
                       {QStringLiteral("-c"),
                        QStringLiteral("import sqlite3, sys\n"
                                       "book = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                       "book.execute('BEGIN EXCLUSIVE')\n"
                                       "print('held', flush=True)\n"
                                       "sys.stdin.read()\n"),
                        path});
    }
    ~TBookHolder() { Stop(); }
    TBookHolder(const TBookHolder&) = delete;
    TBookHolder& operator=(const TBookHolder&) = delete;

    // Waits until it holds the book; false when it could not.
    bool Holds() {
        return process_.waitForReadyRead(10000) && process_.readLine().startsWith("held");
    }
    // Ends it; its lock goes with it.
    void Stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

private:
    QProcess process_;
};

// The names `list` shows, in order.
QStringList Shown(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) {
        names << list->item(i)->text();
    }
    return names;
}

// The names on the class list of `store`, in order.
QStringList ClassList(TRecordStore& store) {
    QStringList names;
    for (const TPupil& pupil : store.Pupils()) {
        names << pupil.name;
    }
    return names;
}
}  // namespace

Q_DECLARE_METATYPE(TFindingSteps)
Q_DECLARE_METATYPE(TRecordStore::TCreate)
Q_DECLARE_METATYPE(TRecordStore::TState)

class PupilsTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

    // A window with its desk on the window's host; dialogs and PIN questions answered by the
    // test.
    struct TDesk : TWindowFixture {
        // Null until OpenDesk() has run. The callbacks set there hold a pointer to this object, so
        // a TDesk must stay where it was made; a test that wants to end one early keeps it in a
        // unique_ptr.
        TPupilsDesk* desk = nullptr;
        QStringList pins;  // answers to PIN questions, in order
        // Stands for the person in front of a dialog: it gets the open dialog, clicks what it
        // likes and returns. As it is by default it does nothing, so a dialog that opens unasked
        // neither blocks the test nor chooses anything.
        std::function<void(QDialog&)> dialog = [](QDialog&) {};

        // Builds the window and the desk but does not open the book. A test then either calls
        // desk->OpenStore() and has the result at once, or shows the window and waits with
        // QTRY_COMPARE until the desk has opened the book by itself.
        void OpenDesk(const QString& path) {
            Open();
            // The window owns it.
            desk = new TPupilsDesk(window->Host(), path);
            // With no answer left the question counts as cancelled. Each question takes one answer
            // out of the list, so what is left afterwards tells a test whether a PIN was asked for
            // at all.
            desk->Ask().pin = [this](const QString&) -> std::optional<QString> {
                if (pins.isEmpty()) {
                    return std::nullopt;
                }
                return pins.takeFirst();
            };
            // Looks up the member `dialog` at the moment a dialog opens, so a test may put another
            // handler in place after OpenDesk(), even between two dialogs.
            desk->Ask().exec = [this](QDialog& d) { dialog(d); };
        }
        // The one main button both starts a riddle and evaluates it: the first press shows a new
        // one, the second hands in the answers typed between. Called while a riddle is still
        // waiting, the first press would hand that one in instead.
        void PlayRight() {
            Press();
            TypeRightAnswers();
            Press();
        }
    };

    static void SetPin(const QString& pin) {
        // The fewest rounds a stored hash may carry, so the tests stay quick; the hash carries
        // its own.
        QVERIFY(!TSettingsStore().SetValue(QStringLiteral("teacher/pin"),
                                           HashPin(pin, kFewestPinIterations)));
    }

private slots:
    // Runs once before the tests. Test mode moves the standard folders to places of their own, so
    // code that falls back on the default path of the class book does not reach the book of
    // whoever runs the tests.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // A settings file of this process's own: other tests clear theirs while these run.
        QVERIFY(settings_.isValid());
    }
    // Qt calls this before each test function and again for each of its data rows. Without the
    // fresh settings file a PIN or a level set in one row would still be there in the next, and a
    // test that expects the first PIN question twice would get it once.
    void init() {
        QFile::remove(settings_.filePath("vexorad.conf"));
        TSettingsStore::UseFile(settings_.filePath("vexorad.conf").toStdString());
    }

    void newFileHasSchemaWalAndForeignKeys() {
        TClassBookFolder folder;
        TRecordStore store(folder.Path());
        QCOMPARE(store.Open(), TRecordStore::TState::Open);
        QSqlQuery q(TRecordStoreProbe::Database(store));
        QVERIFY(q.exec("PRAGMA journal_mode") && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
        QVERIFY(q.exec("PRAGMA foreign_keys") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(q.exec("PRAGMA user_version") && q.next());
        QCOMPARE(q.value(0).toInt(), TRecordStore::kSchemaVersion);
        QVERIFY(!QUuid::fromString(store.ComputerId()).isNull());
        // The same id on the next opening.
        const QString id = store.ComputerId();
        TRecordStore again(folder.Path());
        QCOMPARE(again.Open(), TRecordStore::TState::Open);
        QCOMPARE(again.ComputerId(), id);
    }

    // A book of the first version, as the game's first release left it, opens whole and is
    // brought up to date: by the game at its start, which makes no book, as by the tools.
    void migratesAVersionOneFile_data() {
        QTest::addColumn<TRecordStore::TCreate>("create");
        // Never forbids making a book, not changing one that is there: the first row checks that
        // the old file is still brought up to date under it.
        QTest::newRow("at the game's start") << TRecordStore::TCreate::Never;
        QTest::newRow("by a tool") << TRecordStore::TCreate::IfMissing;
    }
    void migratesAVersionOneFile() {
        QFETCH(TRecordStore::TCreate, create);
        TClassBookFolder folder;
        // The tables have none of the later columns, such as those for adapting, the locked level,
        // the looks and the steps. What the checks below read from those columns must therefore
        // have been added by Open(). The row order matters too: the record names the pupil, so the
        // pupil goes in first.
        MakeRawBook(
            folder.Path(),
            {"CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
             "CREATE TABLE pupils(id TEXT PRIMARY KEY, name TEXT NOT NULL, position INTEGER "
             "NOT NULL, renamed_at INTEGER NOT NULL, removed INTEGER NOT NULL DEFAULT 0)",
             "CREATE TABLE records(id TEXT PRIMARY KEY, computer TEXT NOT NULL, pupil TEXT "
             "REFERENCES pupils(id) ON DELETE CASCADE, at INTEGER NOT NULL, level INTEGER "
             "NOT NULL, shapes INTEGER NOT NULL, colors INTEGER NOT NULL, sheet TEXT, board "
             "TEXT NOT NULL, answers TEXT NOT NULL, verdicts INTEGER NOT NULL, hints "
             "INTEGER NOT NULL, seconds REAL NOT NULL)",
             "INSERT INTO meta VALUES('computer', '6aa6eafa-d56b-47ed-9405-7c9fbffe8904')",
             "INSERT INTO pupils VALUES('0b4bc6e4-2b7e-4c1e-9d35-3a1a4f6a8f10', 'Lena', 1, "
             "0, 0)",
             "INSERT INTO records VALUES('5f0c7c8e-5b0a-4a57-a1a3-2b8f3f4f2a10', "
             "'6aa6eafa-d56b-47ed-9405-7c9fbffe8904', '0b4bc6e4-2b7e-4c1e-9d35-3a1a4f6a8f10', "
             "0, 1, 1, 1, NULL, '{\"kinds\":[1,5,8],\"colors\":[255,65280,16711680]}', "
             "'4\n7\n1\n12', 11, 0, 9.5)",
             "PRAGMA user_version=1"});
        TRecordStore store(folder.Path());
        QCOMPARE(store.Open(create), TRecordStore::TState::Open);
        QCOMPARE(store.ComputerId(), QStringLiteral("6aa6eafa-d56b-47ed-9405-7c9fbffe8904"));
        const std::vector<TPupil> pupils = store.Pupils();
        QCOMPARE(pupils.size(), std::size_t(1));
        QCOMPARE(pupils[0].name, QStringLiteral("Lena"));
        QVERIFY(!pupils[0].adaptive);
        // Writing the locked level and reading it back shows that the new column is really in the
        // file, not just filled in by a default while reading.
        QVERIFY(store.SetLockedLevel(pupils[0].id, 3));
        QCOMPARE(store.Pupil(pupils[0].id)->lockedLevel, std::optional<int>(3));
        // The record of version 1 is whole, and its symbols' looks are counted.
        const std::vector<TRiddleRecord> records = store.Records();
        QCOMPARE(records.size(), std::size_t(1));
        // Version 1 kept the four answers as one text with line breaks between them. '4\n7\n1\n12'
        // has to come apart into four, the last being the result "12".
        QCOMPARE(records[0].answers[3], QStringLiteral("12"));
        const TClassReport report = BuildReport(store, 0);
        // The verdicts 11 are 1 + 2 + 8: symbols 0 and 1 and the result were right, symbol 2 was
        // wrong. The list starts with the symbol of the lowest share right, so its first entry is
        // symbol 2, with the third kind, 8, and the third colour, 16711680.
        QCOMPARE(report.symbols.size(), std::size_t(3));
        QCOMPARE(report.symbols[0].kind, 8);  // the one answered wrong (bit 2 of 11 is clear)
        QCOMPARE(report.symbols[0].color, 16711680);
    }

    void damagedFilesAreLeftAlone_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("setup");
        QTest::newRow("garbage") << QByteArray(8192, 'x') << QString();
        QTest::newRow("truncated header") << QByteArray("SQLite format 3\0", 16) << QString();
        QTest::newRow("truncated pages") << QByteArray() << QStringLiteral("truncate");
        QTest::newRow("another program's database")
            << QByteArray() << QStringLiteral("CREATE TABLE songs(title TEXT)");
        QTest::newRow("our version, wrong tables")
            << QByteArray() << QStringLiteral("CREATE TABLE meta(k TEXT);PRAGMA user_version=2");
        QTest::newRow("newer version") << QByteArray() << QStringLiteral("newer");
    }
    void damagedFilesAreLeftAlone() {
        QFETCH(QByteArray, content);
        QFETCH(QString, setup);
        TClassBookFolder folder;
        if (!content.isEmpty()) {
            Write(folder.Path(), content);
        } else if (setup == QLatin1String("truncate") || setup == QLatin1String("newer")) {
            {
                TRecordStore store(folder.Path());
                QCOMPARE(store.Open(), TRecordStore::TState::Open);
                for (int i = 0; i < 200; ++i) {
                    store.AddPupil(QStringLiteral("Kand %1 mat engem laangen Numm").arg(i));
                }
                if (setup == QLatin1String("newer")) {
                    QSqlQuery q(TRecordStoreProbe::Database(store));
                    QVERIFY(q.exec(QStringLiteral("PRAGMA user_version=%1")
                                       .arg(TRecordStore::kSchemaVersion + 1)));
                }
                QSqlQuery q(TRecordStoreProbe::Database(store));
                q.exec("PRAGMA wal_checkpoint(TRUNCATE)");
            }
            if (setup == QLatin1String("truncate")) {
                const QByteArray whole = Bytes(folder.Path());
                Write(folder.Path(), whole.left(whole.size() / 2 + 100));
            }
        } else {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
            db.setDatabaseName(folder.Path());
            QVERIFY(db.open());
            for (const QString& sql : setup.split(u';')) {
                QSqlQuery(db).exec(sql);
            }
            db.close();
            db = {};
            QSqlDatabase::removeDatabase("other");
        }
        const QByteArray before = Bytes(folder.Path());
        {
            TRecordStore store(folder.Path());
            QCOMPARE(store.Open(), TRecordStore::TState::Damaged);
            QVERIFY(!store.Error().isEmpty());
            QVERIFY(!store.Record(TRiddleRecord{}));
        }
        QCOMPARE(Bytes(folder.Path()), before);
    }

    void folderThatCannotBeMadeIsUnavailable() {
        TClassBookFolder folder;
        // A plain file stands where a folder is needed. Missing permissions would not do for this:
        // the superuser ignores them, while nobody can make a folder below a file.
        Write(folder.Dir() + "/not-a-folder", "x");
        TRecordStore store(folder.Dir() + "/not-a-folder/records.sqlite");
        QCOMPARE(store.Open(), TRecordStore::TState::Unavailable);
    }

    // At the game's start, where no class was set up: nothing is made, not even the folder,
    // wherever the book would go; a book that is there opens, wherever it lies.
    void aMissingBookIsNotMadeAtTheStart_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "share/vexorad/records.sqlite";
        // Characters that mean something in the URI the opening builds.
        QTest::newRow("question mark") << "a?mode=rwc/records.sqlite";
        // A number sign would start the fragment of the URI, and the path would end at "Klass ".
        QTest::newRow("hash") << "Klass #3/records.sqlite";
        // Here the percent signs must be escaped themselves. Otherwise SQLite would decode
        // "100%41/records%20.sqlite" to "100A/records .sqlite" and look for a book in another
        // place.
        QTest::newRow("percent") << "100%41/records%20.sqlite";
        QTest::newRow("accents") << "Schoul Bouneweg – Cycle 3 (élèves)/records.sqlite";
    }
    void aMissingBookIsNotMadeAtTheStart() {
        QFETCH(QString, name);
        TClassBookFolder folder;
        const QString path = folder.Dir() + "/" + name;
        {
            TRecordStore store(path);
            // Absent is a state of its own beside Unavailable and Damaged: no class was set up,
            // and there is nothing to warn about. A record or a pupil offered in this state is
            // turned down and does not make the file by a side door.
            QCOMPARE(store.Open(TRecordStore::TCreate::Never), TRecordStore::TState::Absent);
            QVERIFY(!store.Record(vexorad::testing::Record(store, QString(), 0)));
            QVERIFY(!store.AddPupil("Lena"));
        }
        QCOMPARE(Below(folder.Dir()), QStringList());
        // Made, as a teacher's setting up makes it, the same path then opens as it is.
        QString id;
        {
            // The store of the first block is gone, so each opening starts from the file system
            // alone. The same awkward path now has to be made, and the third store has to find
            // that very file again: the same computer id and the one record show that it did.
            TRecordStore store(path);
            QCOMPARE(store.Open(TRecordStore::TCreate::IfMissing), TRecordStore::TState::Open);
            id = store.ComputerId();
            QVERIFY(store.Record(vexorad::testing::Record(store, QString(), 0)));
        }
        QVERIFY(QFileInfo::exists(path));
        TRecordStore store(path);
        QCOMPARE(store.Open(TRecordStore::TCreate::Never), TRecordStore::TState::Open);
        QCOMPARE(store.ComputerId(), id);
        QCOMPARE(store.Records().size(), std::size_t(1));
    }

    // What a record and a pupil hold comes back as it was written, field by field.
    void recordsAndPupilsComeBackAsWritten() {
        TClassBookFolder folder;
        TRecordStore store(folder.Path());
        QCOMPARE(store.Open(), TRecordStore::TState::Open);
        // Dereferencing the optional is fine in a test with a store that has just opened; a name
        // turned down would give no id.
        const QString id = *store.AddPupil("Lena");
        QVERIFY(store.SetAdaptive(id, true));
        QVERIFY(store.SetLockedLevel(id, 4));
        const QString other = *store.AddPupil("Tom");
        QVERIFY(store.RemovePupil(other));
        // The values set below differ from one another so that two swapped columns show up. Shapes
        // is switched off while colours stays on, for instance, and the pupil is Lena while the
        // second record has none.
        TRiddleRecord written = vexorad::testing::Record(store, id, 4);
        written.level = 3;
        written.shapes = false;
        written.sheet = QStringLiteral("V1-227Y-DBJF-G9QB:5");
        // The separator and the escape of the stored answers, typed or pasted.
        written.answers = {QStringLiteral("1\\n"), QStringLiteral("a\nb"), QString(),
                           QStringLiteral("12")};
        // 0x9 is 8 + 1: the first symbol and the result right, the other two symbols wrong.
        written.verdicts = 0x9;
        written.hints = 2;
        written.seconds = 12.25;
        QVERIFY(store.Record(written));
        TRiddleRecord guest = vexorad::testing::Record(store, QString(), 5);
        QVERIFY(store.Record(guest));

        const std::vector<TRiddleRecord> records = store.Records();
        QCOMPARE(records.size(), std::size_t(2));
        // The two records are told apart by their ids, so the check does not rest on the order in
        // which Records() gives them.
        const TRiddleRecord& read = records[0].id == written.id ? records[0] : records[1];
        QCOMPARE(read.id, written.id);
        QCOMPARE(read.computer, store.ComputerId());
        QCOMPARE(read.pupil, id);
        QCOMPARE(read.at, written.at);
        QCOMPARE(read.level, 3);
        QVERIFY(!read.shapes);
        QVERIFY(read.colors);
        QCOMPARE(read.sheet, written.sheet);
        QCOMPARE(read.board, written.board);
        QCOMPARE(read.answers, written.answers);
        QCOMPARE(read.verdicts, 0x9);
        QCOMPARE(read.hints, 2);
        QCOMPARE(read.seconds, 12.25);
        const TRiddleRecord& readGuest = records[0].id == guest.id ? records[0] : records[1];
        QVERIFY(readGuest.pupil.isEmpty());
        QVERIFY(readGuest.sheet.isEmpty());

        const std::optional<TPupil> lena = store.Pupil(id);
        QVERIFY(lena);
        QCOMPARE(lena->name, QStringLiteral("Lena"));
        QCOMPARE(lena->position, 1);
        QVERIFY(lena->renamedAt > 0);
        QVERIFY(!lena->removed);
        QVERIFY(lena->adaptive);
        QCOMPARE(lena->lockedLevel, std::optional<int>(4));
        const std::optional<TPupil> tom = store.Pupil(other);
        // Removing a pupil marks the row and keeps it: Pupil() still finds Tom, with his place in
        // the list. His records would otherwise point at nobody.
        QVERIFY(tom && tom->removed && !tom->adaptive && !tom->lockedLevel);
        QCOMPARE(tom->position, 2);
        // A merged pupil comes back as given.
        TPupil merged{
            QUuid::createUuid().toString(QUuid::WithoutBraces), "Zoé", 7, 1234, true, true, 2};
        QVERIFY(store.InTransaction([&] { return store.MergePupil(merged); }));
        const std::optional<TPupil> back = store.Pupil(merged.id);
        QVERIFY(back);
        QCOMPARE(back->name, merged.name);
        QCOMPARE(back->position, 7);
        QCOMPARE(back->renamedAt, qint64(1234));
        QVERIFY(back->removed && back->adaptive);
        QCOMPARE(back->lockedLevel, std::optional<int>(2));
    }

    // Children's names and work: on a computer shared by several accounts, the folder the
    // class book makes is readable by its user alone, whatever the usual file creation mask.
    void theFolderMadeForTheClassBookIsTheUsersAlone() {
        TClassBookFolder folder;
        // Under the mask 022 a folder made without further care would get the mode 0755, readable
        // by everyone. The mask belongs to the whole process, so it is put back before the first
        // check, which may leave the test.
        const mode_t mask = umask(022);
        TRecordStore store(folder.Dir() + "/share/vexorad/records.sqlite");
        const TRecordStore::TState state = store.Open();
        umask(mask);
        QCOMPARE(state, TRecordStore::TState::Open);
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(folder.Dir() + "/share/vexorad") & others,
                 QFile::Permissions());
        // A folder that was there already keeps what its owner gave it.
        TClassBookFolder shared;
        // The second folder is there before the store comes and has been opened to the group on
        // purpose, as a shared folder may be. Taking that away would lock out people its owner let
        // in.
        QVERIFY(QFile::setPermissions(
            shared.Dir(), QFile::permissions(shared.Dir()) | QFile::ReadGroup | QFile::ExeGroup));
        TRecordStore other(shared.Path());
        QCOMPARE(other.Open(), TRecordStore::TState::Open);
        QVERIFY(QFile::permissions(shared.Dir()) & QFile::ReadGroup);
    }

    void withoutAClassListTheGameStartsAsBefore_data() {
        QTest::addColumn<bool>("book");
        QTest::newRow("no class book") << false;
        QTest::newRow("a class book without a class list") << true;
    }
    void withoutAClassListTheGameStartsAsBefore() {
        QFETCH(bool, book);
        TClassBookFolder folder;
        if (book) {
            MakeBook(folder.Path());
        }
        TDesk f;
        int dialogs = 0;
        f.dialog = [&](QDialog&) { ++dialogs; };
        f.OpenDesk(folder.Path());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // The desk opens the book some time after the window is shown, so the state is waited for
        // with the event loop running. The checks that follow would mean little before then, as a
        // dialog could still come.
        QTRY_COMPARE(f.desk->Store().State(),
                     book ? TRecordStore::TState::Open : TRecordStore::TState::Absent);
        QCOMPARE(dialogs, 0);
        QVERIFY(f.shown.empty());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Vexorad"));
        QCOMPARE(f.MainButton()->text(), QStringLiteral("Start"));
        QCOMPARE(f.window->State().iAsked, 0);
    }

    // With the desk and no class, the child plays as without it: not a file is made, not the
    // folder, not the settings, whatever is played and opened, and nothing is said.
    void withoutAClassNothingIsWritten() {
        TClassBookFolder folder;
        const QString path = folder.Dir() + "/share/vexorad/records.sqlite";
        TDesk f;
        int dialogs = 0;
        // Cancels what opens and counts it, so the end of the test can tell the one dialog the
        // child asked for from one that came by itself.
        f.dialog = [&](QDialog& dialog) {
            ++dialogs;
            dialog.reject();
        };
        f.OpenDesk(path);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QTRY_COMPARE(f.desk->Store().State(), TRecordStore::TState::Absent);
        // A tour of what a child can do: a right riddle, a hint, a wrong answer, the solution, the
        // settings for shapes and colours, another level and a new game. Each of these could be a
        // reason for some code to write to the book or the settings.
        f.PlayRight();
        f.Press();
        f.Item("mHelpHint")->trigger();
        QTest::keyClicks(f.Answer(0), "0");
        f.Press();
        f.SolutionButton()->click();
        f.Item("mSettingsShapesColors")->trigger();
        f.Item(qPrintable(vexorad::testing::LevelItemName(2)))->trigger();
        f.Item("mGameNew")->trigger();
        f.PlayRight();
        // The child looks at who plays, and cancels.
        f.Item("mSettingsPlayer")->trigger();
        QCOMPARE(dialogs, 1);
        // The count starts again with the new game, so just the last riddle is in it.
        QCOMPARE(f.window->State().iAsked, 1);
        QCOMPARE(f.aborts, 0);
        QVERIFY(f.shown.empty());
        QCOMPARE(Below(folder.Dir()), QStringList());
        QVERIFY(!QFileInfo::exists(settings_.filePath("vexorad.conf")));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Vexorad"));
    }

    // A teacher sets up the class from "Spiller…": the PIN, then the first pupil, which makes
    // the book. From then on the guest's riddles are kept as the guest's.
    void settingUpAClassMakesTheBook() {
        TClassBookFolder folder;
        const QString path = folder.Dir() + "/share/vexorad/records.sqlite";
        TDesk f;
        f.OpenDesk(path);
        f.desk->OpenStore();
        f.PlayRight();
        QVERIFY(!QFileInfo::exists(path));
        QStringList offered;
        // The handler gives the same name however often it is asked; the test clicks "btAdd" once.
        f.desk->Ask().name = [](const QString&, const QString&) -> std::optional<QString> {
            return QStringLiteral("Lena");
        };
        // One handler serves two dialogs, one inside the other. The click on "btClass" in the
        // player dialog opens the class dialog, and the handler is entered a second time for it
        // before the click returns. By then Lena has been added, and the player list read
        // afterwards must already show her.
        f.dialog = [&](QDialog& dialog) {
            if (dialog.objectName() == QLatin1String("dlgClass")) {
                // Nothing is made before the first name is given.
                QVERIFY(!QFileInfo::exists(path));
                QTest::mouseClick(dialog.findChild<QPushButton*>("btAdd"), Qt::LeftButton);
                dialog.reject();
                return;
            }
            QTest::mouseClick(dialog.findChild<QPushButton*>("btClass"), Qt::LeftButton);
            auto* list = dialog.findChild<QListWidget*>("lwPupils");
            for (int i = 0; i < list->count(); ++i) {
                offered << list->item(i)->text();
            }
            // The guest stands last in the list, after the pupils. Choosing the guest here shows
            // that setting up a class does not make the teacher's first entry the one who plays.
            list->setCurrentRow(list->count() - 1);
            dialog.accept();
        };
        // No PIN is set yet, so it is asked for twice, once to choose it and once to repeat it.
        f.pins = {"2468", "2468"};
        f.Item("mSettingsPlayer")->trigger();
        QCOMPARE(offered, (QStringList{"Lena", "Gaascht"}));
        QVERIFY(f.desk->CurrentPupil().isEmpty());
        QCOMPARE(f.desk->Store().State(), TRecordStore::TState::Open);
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(IsPinHash(TSettingsStore().Value(QStringLiteral("teacher/pin"))));
        f.PlayRight();
        QVERIFY(f.shown.empty());
        // As the file keeps them: the riddle played before the class was set up is not there.
        TRecordStore store(path);
        // Opened with Never, so the check cannot make the book it is looking for.
        QCOMPARE(store.Open(TRecordStore::TCreate::Never), TRecordStore::TState::Open);
        QCOMPARE(store.Pupils().size(), std::size_t(1));
        const std::vector<TRiddleRecord> records = store.Records();
        QCOMPARE(records.size(), std::size_t(1));
        QVERIFY(records[0].pupil.isEmpty());
        QVERIFY(records[0].AllRight());
        QCOMPARE(f.aborts, 0);
    }

    // The desk adds no widget to the window: the menu bar keeps its size and has no corner
    // widget, and a proposed level is an item of the game menu, hidden while there is none.
    void theDeskLeavesTheMenuBarAsItIs() {
        TClassBookFolder folder;
        // A window without a desk is the yardstick. Comparing with it, and not with fixed numbers,
        // keeps the test true under any font or style.
        TWindowFixture alone;
        alone.Open();
        alone.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(alone.window.get()));
        TDesk f;
        f.OpenDesk(folder.Path());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QMenuBar* bar = f.window->menuBar();
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
            QVERIFY(!bar->cornerWidget(corner));
        }
        QCOMPARE(bar->sizeHint(), alone.window->menuBar()->sizeHint());
        QCOMPARE(bar->height(), alone.window->menuBar()->height());
        QCOMPARE(f.window->size(), alone.window->size());
        QCOMPARE(f.window->centralWidget()->geometry(), alone.window->centralWidget()->geometry());
        QAction* proposal = f.Item("mGameLevelProposal");
        // Hidden but in place: the action is part of the game menu from the start and is merely
        // shown when there is something to propose.
        QVERIFY(f.Find<QMenu>("mGame")->actions().contains(proposal));
        QVERIFY(!proposal->isVisible());
        QCOMPARE(bar->actions().size(), alone.window->menuBar()->actions().size());
    }

    // The game loads the plugin after its first frame and attaches it to the window's host; in a
    // fresh data folder, played with and no class set up, it leaves the disk as it was.
    void thePluginJoinsTheWindowAndWritesNothing() {
        const QString data = QFileInfo(TRecordStore::DefaultPath()).absolutePath();
        // The test mode's own data folder, left by an earlier run.
        QVERIFY2(data.contains(QLatin1String(".qttest")), qPrintable(data));
        QDir(data).removeRecursively();
        QPluginLoader loader(PupilsModulePath());
        // instance() loads the library and gives null if that fails, and the cast gives null if
        // the plugin does not offer the game's interface. Both end in the same check, with the
        // loader's own words.
        auto* module = qobject_cast<IGameModule*>(loader.instance());
        QVERIFY2(module, qPrintable(loader.errorString()));
        TWindowFixture f;
        f.Open();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QSize bar = f.window->menuBar()->sizeHint();
        module->Attach(f.window->Host());
        // The desk comes out of the plugin, so it is looked up by object name among the window's
        // children. Its parent must be the window itself, which then ends it.
        QObject* desk = f.window->findChild<QObject*>(QStringLiteral("pupilsDesk"));
        QVERIFY(desk);
        QCOMPARE(desk->parent(), f.window.get());
        for (const char* item : {"mSettingsPlayer", "mGameClassBook", "mGameLevelProposal"}) {
            QVERIFY2(f.window->findChild<QAction*>(QLatin1String(item)), item);
        }
        QVERIFY(!f.Item("mGameLevelProposal")->isVisible());
        QVERIFY(!f.window->menuBar()->cornerWidget(Qt::TopRightCorner));
        QCOMPARE(f.window->menuBar()->sizeHint(), bar);
        // The events are let run before each riddle so that what the plugin put off until later,
        // such as opening the book, happens while the game is played and not after the checks.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            f.Press();
            f.TypeRightAnswers();
            f.Press();
        }
        f.Press();
        f.Press();
        // Three riddles answered right in the loop, and a fourth by the two presses after it: the
        // first shows it, the second hands it in with nothing typed.
        QCOMPARE(f.window->State().iAsked, 4);
        QVERIFY(f.shown.empty());
        QCOMPARE(f.aborts, 0);
        QVERIFY2(!QFileInfo::exists(data), qPrintable(Below(data).join(u' ')));
        QVERIFY(!QFileInfo::exists(settings_.filePath("vexorad.conf")));
    }

    void everyEvaluationIsRecorded() {
        TClassBookFolder folder;
        MakeBook(folder.Path());
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        f.PlayRight();
        f.Press();
        // The second riddle gets a 9 for the first symbol and "08" for the result, while the two
        // fields between stay empty. The answers must be kept as typed, so the leading zero has to
        // survive and an empty field stays empty.
        QTest::keyClicks(f.Answer(0), "9");
        QTest::keyClicks(f.Answer(3), "08");
        f.Press();
        // The score table is the game's own, untouched.
        const std::vector<TRiddleRecord> records = f.desk->Store().Records();
        QCOMPARE(records.size(), std::size_t(2));
        QVERIFY(records[0].AllRight());
        QVERIFY(records[0].pupil.isEmpty());
        QCOMPARE(records[0].level, 1);
        QVERIFY(records[0].shapes && records[0].colors);
        QCOMPARE(records[0].computer, f.desk->Store().ComputerId());
        QVERIFY(records[0].board.startsWith(QStringLiteral("{\"level\":1,\"digits\":[")));
        QCOMPARE(records[0].hints, 0);
        QCOMPARE(records[1].answers[0], QStringLiteral("9"));
        QCOMPARE(records[1].answers[1], QString());
        QCOMPARE(records[1].answers[3], QStringLiteral("08"));
        const int digit = f.window->State().aSymbols[riddle::kDigit][0];
        // The riddle is drawn by chance, so the 9 may be right. The expected bit is worked out
        // from the digit in the window's state; the two empty fields, bits 1 and 2 or together 6,
        // are wrong in any case.
        QCOMPARE(records[1].verdicts & 1, digit == 9 ? 1 : 0);
        QCOMPARE(records[1].verdicts & 6, 0);
        QVERIFY(records[1].seconds >= 0);
        // A press that fails (an answer that is no number) records nothing.
        f.Press();
        // Set by program because the keys a child presses may not get a letter into the field. The
        // press that follows ends in an error inside the game, and an evaluation that did not take
        // place must leave no record.
        f.Answer(0)->setText(QStringLiteral("x"));
        f.Press();
        QCOMPARE(f.desk->Store().Records().size(), std::size_t(2));
        QCOMPARE(f.aborts, 0);
    }

    void theHintsUsedAreRecordedWithTheRiddle() {
        TClassBookFolder folder;
        MakeBook(folder.Path());
        {
            TDesk f;
            f.OpenDesk(folder.Path());
            f.desk->OpenStore();
            QAction* hint = f.Item("mHelpHint");
            // Hints in the first riddle, none in the second, one in a third answered wrong.
            f.Press();
            // Three hints, then a right solution: the record must say 3 and still count as right.
            // The next riddle has none, which shows that the count goes back to zero with each new
            // riddle and is not carried on.
            hint->trigger();
            hint->trigger();
            hint->trigger();
            f.TypeRightAnswers();
            f.Press();
            f.PlayRight();
            f.Press();
            hint->trigger();
            // Just the first field is filled, with a zero; the empty ones already make the riddle
            // wrong whatever the first digit is.
            QTest::keyClicks(f.Answer(0), "0");
            f.Press();
            QCOMPARE(f.aborts, 0);
        }
        // As the file keeps them, read by a store of its own.
        TRecordStore store(folder.Path());
        QCOMPARE(store.Open(), TRecordStore::TState::Open);
        const std::vector<TRiddleRecord> records = store.Records();
        QCOMPARE(records.size(), std::size_t(3));
        QCOMPARE(records[0].hints, 3);
        QVERIFY(records[0].AllRight());
        QCOMPARE(records[1].hints, 0);
        QCOMPARE(records[2].hints, 1);
        QVERIFY(!records[2].AllRight());
    }

    void theStepFindingEachSymbolIsReadOffTheBoard_data() {
        using riddle::TStepKind;
        QTest::addColumn<QString>("board");
        QTest::addColumn<TFindingSteps>("steps");
        const TFindingSteps none{};
        // Hand-solved boards, one or more per kind of step.
        QTest::newRow("three rows of one kind")
            << BoardJson({{{3, 0, 0}, {0, 3, 0}, {0, 0, 3}}}, {12, 21, 3})
            << TFindingSteps{TStepKind::OneKind, TStepKind::OneKind, TStepKind::OneKind};
        // With a, b and c for the three symbols: the second row says 3b = 12, so b is 4 from one
        // kind alone. Put into 2a + b = 14 it gives a = 5, and a + b + c = 15 then gives c = 6,
        // both by putting in known digits.
        QTest::newRow("a row of one kind, then digits put in")
            << BoardJson({{{2, 1, 0}, {0, 3, 0}, {1, 1, 1}}}, {14, 12, 15})
            << TFindingSteps{TStepKind::PutIn, TStepKind::OneKind, TStepKind::PutIn};
        // 4a = 8 gives a = 2. The other rows become b + c = 10 and b + 2c = 13, which differ by
        // one c, so c = 3 comes from comparing and b = 7 from putting it in.
        QTest::newRow("two rows compared once the known digit is put in")
            << BoardJson({{{4, 0, 0}, {2, 1, 1}, {1, 1, 2}}}, {8, 14, 15})
            << TFindingSteps{TStepKind::OneKind, TStepKind::PutIn, TStepKind::Compare};
        // The first two rows differ by one c, 24 - 16 = 8, and the first and third by one a, 19 -
        // 16 = 3. With both known the first row leaves b = 5.
        QTest::newRow("rows that differ in one symbol")
            << BoardJson({{{1, 1, 1}, {1, 1, 2}, {2, 1, 1}}}, {16, 24, 19})
            << TFindingSteps{TStepKind::Compare, TStepKind::PutIn, TStepKind::Compare};
        // The first two rows both say a + 3b = 13, so there is nothing to compare. The pairs 1 and
        // 4, 4 and 3, 7 and 2 fit that row and have to be tried against 2a + b + c = 18, which is
        // why all three symbols count as tried.
        QTest::newRow("two equal rows: the digits tried")
            << BoardJson({{{1, 3, 0}, {1, 3, 0}, {2, 1, 1}}}, {13, 13, 18})
            << TFindingSteps{TStepKind::Try, TStepKind::Try, TStepKind::Try};
        // What a class file may carry instead of a board.
        const QString good = QStringLiteral(
            "{\"cells\":[[0,0,0,null,null,null],[1,1,1,null,null,null],[2,2,2,null,null,null],"
            "[0,1,2,null,null,null]],\"sums\":[12,21,3]}");
        QTest::newRow("the cells and sums alone")
            << good << TFindingSteps{TStepKind::OneKind, TStepKind::OneKind, TStepKind::OneKind};
        QTest::newRow("empty") << QString() << none;
        QTest::newRow("no JSON") << QStringLiteral("{\"cells\":[[0,0,0") << none;
        QTest::newRow("a list, not an object") << QStringLiteral("[1,2,3]") << none;
        QTest::newRow("three rows of cells")
            << QString(good).replace(QStringLiteral(",[0,1,2,null,null,null]]"),
                                     QStringLiteral("]"))
            << none;
        QTest::newRow("a row of five cells")
            << QString(good).replace(QStringLiteral("[0,0,0,null,null,null]"),
                                     QStringLiteral("[0,0,0,null,null]"))
            << none;
        QTest::newRow("a fourth symbol")
            << QString(good).replace(QStringLiteral("[0,1,2,"), QStringLiteral("[0,1,3,")) << none;
        QTest::newRow("a symbol as text")
            << QString(good).replace(QStringLiteral("[0,1,2,"), QStringLiteral("[0,\"1\",2,"))
            << none;
        // Six cells of a digit up to 9 reach 54 at most. The number still fits an int, so it is
        // the range that has to be checked, before anything is added to or multiplied by it.
        QTest::newRow("a sum no row can show")
            << QString(good).replace(QStringLiteral("[12,21,3]"),
                                     QStringLiteral("[12,2100000000,3]"))
            << none;
        QTest::newRow("a negative sum")
            << QString(good).replace(QStringLiteral("[12,21,3]"), QStringLiteral("[12,-21,3]"))
            << none;
        QTest::newRow("two sums") << QString(good).replace(QStringLiteral("[12,21,3]"),
                                                           QStringLiteral("[12,21]"))
                                  << none;
        // Rows that leave no answer: the working stops before the symbols it cannot reach.
        QTest::newRow("rows without an answer")
            << BoardJson({{{3, 0, 0}, {1, 1, 1}, {1, 1, 1}}}, {12, 20, 20})
            << TFindingSteps{TStepKind::OneKind, std::nullopt, std::nullopt};
    }
    void theStepFindingEachSymbolIsReadOffTheBoard() {
        QFETCH(QString, board);
        QFETCH(TFindingSteps, steps);
        // The steps are compared symbol by symbol so that a failure says which one is off; one
        // comparison of the whole arrays would not.
        const TFindingSteps found = FindingSteps(board);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(found[i] == steps[i], qPrintable(QStringLiteral("symbol %1").arg(i)));
        }
    }

    void theReportCountsTheStepsThatGoWrongMost() {
        TClassBookFolder folder;
        TRecordStore store(folder.Path());
        QCOMPARE(store.Open(), TRecordStore::TState::Open);
        const QString lena = *store.AddPupil("Lena");
        // Symbol by symbol, asked / right: one-kind 9 / 8, put-in 5 / 1, compare 1 / 1.
        const QString oneKinds = BoardJson({{{3, 0, 0}, {0, 3, 0}, {0, 0, 3}}}, {12, 21, 3});
        const QString putIns = BoardJson({{{2, 1, 0}, {0, 3, 0}, {1, 1, 1}}}, {14, 12, 15});
        const QString compares = BoardJson({{{4, 0, 0}, {2, 1, 1}, {1, 1, 2}}}, {8, 14, 15});
        // Bit 0, 1 or 2 of the verdicts is the symbol of that number, bit 3 the result. 0xD,
        // binary 1101, has symbol 1 wrong. 0x2 has just symbol 1 right, which on the put-in board
        // is the one-kind symbol. 0xF & ~0x4 is 0xB, symbol 2 wrong. Bit 3 is no symbol and counts
        // for no step.
        const struct {
            QString board;
            int verdicts;
        } played[] = {
            {oneKinds, 0xF}, {oneKinds, 0xD}, {putIns, 0x2}, {compares, 0x5}, {putIns, 0xF & ~0x4}};
        for (int i = 0; i < int(std::size(played)); ++i) {
            TRiddleRecord r = vexorad::testing::Record(store, lena, i);
            r.board = played[i].board;
            r.verdicts = played[i].verdicts;
            QVERIFY(store.Record(r));
        }
        // One from a class file whose board says nothing counts for no step.
        TRiddleRecord odd = vexorad::testing::Record(store, lena, 9);
        odd.board = QStringLiteral("{}");
        QVERIFY(store.Record(odd));

        const TClassReport report = BuildReport(store, 0);
        QCOMPARE(report.steps.size(), std::size_t(3));
        // The kinds are listed by their share right, lowest first: 1 of 5, then 8 of 9, then 1 of
        // 1. The kind asked most is not the one at the top.
        QCOMPARE(report.steps[0].kind, riddle::TStepKind::PutIn);
        QCOMPARE(report.steps[0].share.riddles, 5);
        QCOMPARE(report.steps[0].share.right, 1);
        QCOMPARE(report.steps[1].kind, riddle::TStepKind::OneKind);
        QCOMPARE(report.steps[1].share.riddles, 9);
        QCOMPARE(report.steps[1].share.right, 8);
        QCOMPARE(report.steps[2].kind, riddle::TStepKind::Compare);
        QCOMPARE(report.steps[2].share.riddles, 1);
        QCOMPARE(report.steps[2].share.right, 1);
        QCOMPARE(StepTableRow(report.steps[0]),
                 (QStringList{QStringLiteral("Bekannt Zuelen asetzen"), QStringLiteral("5"),
                              QStringLiteral("20 %")}));

        // The CSV gives each record's steps in the report's words, the oldest record first; in
        // Luxembourgish with semicolons between the fields and a comma in the numbers.
        const QList<QByteArray> lines = ReportCsv(store, report).split('\n');
        const QList<QByteArray> titles = lines[0].trimmed().split(';');
        const qsizetype step1 = titles.indexOf("step1");
        QVERIFY(step1 > 0);
        QCOMPARE(titles.mid(step1, 3), (QList<QByteArray>{"step1", "step2", "step3"}));
        // After the seconds, before the summary's eleven columns.
        const QByteArray summaryColumns(11, ';');
        // The second line is the record numbered 9, the oldest, whose 14,0 seconds are followed by
        // three empty steps. The third is the one numbered 4 with the put-in board, 9,0 seconds
        // and its three steps by name. The eleven separators at the end stand for the summary
        // fields, which a record leaves empty so that each row has the same width.
        QVERIFY2(lines[1].trimmed().endsWith(";14,0;;;" + summaryColumns), lines[1].constData());
        QVERIFY2(lines[2].trimmed().endsWith(";9,0;Bekannt Zuelen asetzen;Eng Zort an enger Rei;"
                                             "Bekannt Zuelen asetzen" +
                                             summaryColumns),
                 lines[2].constData());
        // One title row and six records come first, so index 7 is the row that sums up Lena.
        QCOMPARE(lines[7].trimmed().split(';').size(), titles.size());  // the pupil's summary

        // The PDF has the table, as text.
        const QString pdf = folder.Dir() + "/report.pdf";
        QString error;
        QVERIFY2(WriteReportPdf(store, report, pdf, &error), qPrintable(error));
        QProcess text;
        // The dash sends the text to the standard output. If the tool is not installed the process
        // does not start and the wait fails, so the test cannot pass by reading nothing.
        text.start("pdftotext", {pdf, "-"});
        QVERIFY(text.waitForFinished());
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(words.contains("Schrëtt") && words.contains("Bekannt Zuelen asetzen") &&
                     words.contains("Zwou Reie vergläichen"),
                 qPrintable(words));
    }

    void aVersionThreeFileGetsTheStepsOfItsRecords() {
        TClassBookFolder folder;
        const QString putIns = BoardJson({{{2, 1, 0}, {0, 3, 0}, {1, 1, 1}}}, {14, 12, 15});
        {
            TRecordStore store(folder.Path());
            QCOMPARE(store.Open(), TRecordStore::TState::Open);
            TRiddleRecord r = vexorad::testing::Record(store, QString(), 0);
            r.board = putIns;
            QVERIFY(store.Record(r));
            store.Record(vexorad::testing::Record(store, QString(), 1));
            // Back to what version 3 kept.
            QSqlQuery q(TRecordStoreProbe::Database(store));
            QVERIFY(q.exec("UPDATE records SET step0 = NULL, step1 = NULL, step2 = NULL"));
            QVERIFY(q.exec("DROP INDEX records_report"));
            QVERIFY(q.exec("CREATE INDEX records_by_pupil ON records(pupil, level, at)"));
            for (const char* column : {"step0", "step1", "step2"}) {
                QVERIFY(q.exec(QStringLiteral("ALTER TABLE records DROP COLUMN %1")
                                   .arg(QLatin1String(column))));
            }
            // Version 3 filled the looks by a trigger, and knew no merged files.
            QVERIFY(q.exec("DROP TABLE merged_files"));
            QVERIFY(
                q.exec("CREATE TRIGGER records_looks AFTER INSERT ON records BEGIN "
                       "SELECT 1; END"));
            QVERIFY(q.exec("PRAGMA user_version=3"));
        }
        TRecordStore store(folder.Path());
        QCOMPARE(store.Open(), TRecordStore::TState::Open);
        QSqlQuery q(TRecordStoreProbe::Database(store));
        QVERIFY(q.exec("PRAGMA user_version") && q.next());
        QCOMPARE(q.value(0).toInt(), TRecordStore::kSchemaVersion);
        QVERIFY(q.exec("SELECT count(*) FROM sqlite_schema WHERE type = 'trigger'") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        // The report's index in place of the narrow one by pupil.
        QVERIFY(q.exec("SELECT group_concat(name) FROM sqlite_schema WHERE type = 'index' AND "
                       "sql IS NOT NULL") &&
                q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("records_report"));
        QVERIFY(q.exec("SELECT step0, step1, step2 FROM records ORDER BY at DESC"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("put-in"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("one-kind"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("put-in"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("one-kind"));
        QCOMPARE(BuildReport(store, 0).steps.size(), std::size_t(2));
    }

    void aPupilChosenFromTheClassList() {
        TClassBookFolder folder;
        QString lena;
        {
            TRecordStore store(folder.Path());
            store.Open();
            lena = *store.AddPupil(QStringLiteral("Lena"));
            store.AddPupil(QStringLiteral("Tom"));
        }
        TDesk f;
        QStringList offered;
        f.dialog = [&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>("lwPupils");
            for (int i = 0; i < list->count(); ++i) {
                offered << list->item(i)->text();
            }
            list->setCurrentRow(0);
            QTest::mouseClick(dialog.findChild<QPushButton*>("btOk"), Qt::LeftButton);
        };
        // OpenStore() asks who plays before it returns, as the list is not empty, so the names
        // gathered by the handler can be compared right after it.
        f.OpenDesk(folder.Path());
        // With a class list the game asks who plays once the book is open.
        f.desk->OpenStore();
        QCOMPARE(offered, (QStringList{"Lena", "Tom", "Gaascht"}));
        QCOMPARE(f.desk->CurrentPupil(), lena);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Vexorad – Lena"));
        f.PlayRight();
        // Records() gives the oldest record first, so the riddle just played is the last.
        QCOMPARE(f.desk->Store().Records().back().pupil, lena);
        // The guest again, from the menu.
        f.dialog = [](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>("lwPupils");
            list->setCurrentRow(list->count() - 1);
            dialog.accept();
        };
        f.Item("mSettingsPlayer")->trigger();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Vexorad"));
        QVERIFY(f.desk->CurrentPupil().isEmpty());
    }

    void theTeacherPinIsSetOnFirstUseAndKeptHashed() {
        TClassBookFolder folder;
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        // The first time the PIN is asked for twice and agreed to at once. From then on one answer
        // is enough, as the shorter list below shows; a second question would find the list empty
        // and count as cancelled.
        f.pins = {"2468", "2468"};
        QVERIFY(f.desk->TeacherAgrees());
        const QString stored = TSettingsStore().Value(QStringLiteral("teacher/pin"));
        // The stored text starts with the method and the number of rounds. The number here is the
        // one for new hashes, not the low one SetPin() uses.
        QVERIFY(stored.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(kPinIterations)));
        QVERIFY(!stored.contains(QStringLiteral("2468")));
        f.pins = {"2468"};
        QVERIFY(f.desk->TeacherAgrees());
        f.pins = {"1357"};
        QVERIFY(!f.desk->TeacherAgrees());
        f.pins = {};
        QVERIFY(!f.desk->TeacherAgrees());
    }

    // A PIN has four to twelve digits and nothing else. The rows lie on both sides of each limit,
    // and the last has two sound PINs that are not the same.
    void pinRules_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("set");
        QTest::newRow("four digits") << "0000"
                                     << "0000" << true;
        QTest::newRow("twelve digits") << "123456789012"
                                       << "123456789012" << true;
        QTest::newRow("three digits") << "123"
                                      << "123" << false;
        QTest::newRow("letters") << "12a4"
                                 << "12a4" << false;
        QTest::newRow("thirteen digits") << "1234567890123"
                                         << "1234567890123" << false;
        QTest::newRow("not the same twice") << "1234"
                                            << "1243" << false;
    }
    void pinRules() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, set);
        TClassBookFolder folder;
        TDesk f;
        f.OpenDesk(folder.Path());
        f.pins = {first, second};
        // No book is opened in this test: the PIN lives in the settings, so agreeing does not
        // depend on a class book. A refusal is told in one box, and a PIN that is set says
        // nothing.
        QCOMPARE(f.desk->TeacherAgrees(), set);
        QCOMPARE(f.shown.size(), std::size_t(set ? 0 : 1));
    }

    void aDamagedPinHashAsksForANewPin() {
        TClassBookFolder folder;
        // The right method and a number of rounds, but the rest is cut short. Such an entry can
        // match no PIN, and taking it for one that is set would lock the teacher out, so it has to
        // count as none.
        QVERIFY(!TSettingsStore().SetValue(QStringLiteral("teacher/pin"),
                                           QStringLiteral("pbkdf2-sha256$1000$cut")));
        TDesk f;
        f.OpenDesk(folder.Path());
        f.pins = {"8642", "8642"};
        QVERIFY(f.desk->TeacherAgrees());
        QVERIFY(IsPinHash(TSettingsStore().Value(QStringLiteral("teacher/pin"))));
        f.pins = {"8642"};
        QVERIFY(f.desk->TeacherAgrees());
    }

    void hashesAreSaltedAndChecked() {
        const QString a = HashPin("1234", kFewestPinIterations);
        // The same PIN hashed twice gives two texts because each gets a salt of its own; two
        // teachers with one PIN cannot be told from their settings.
        QVERIFY(a != HashPin("1234", kFewestPinIterations));
        QVERIFY(PinMatches("1234", a));
        QVERIFY(!PinMatches("1235", a));
        QVERIFY(!PinMatches("1234", QString()));
        // The first three fields without the last: the text still looks right at its start but has
        // nothing to compare with, and an absent result must not count as equal.
        QVERIFY(!PinMatches("1234", a.section(u'$', 0, 2)));
        // The number of rounds is put in place of the real one and is larger than a 32-bit int can
        // hold. It must be refused, not cut down to some smaller number.
        QVERIFY(
            !PinMatches("1234", QStringLiteral("pbkdf2-sha256$99999999999$") + a.section(u'$', 2)));
    }

    // A PIN set by an earlier build, whose hash Qt's PBKDF2 made (PIN 2718, the salt
    // "vexorad-fixture!"), opens the teacher's part as it did then.
    void aPinHashedByAnEarlierBuildStillOpens_data() {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the PIN") << "2718" << true;
        QTest::newRow("one digit off") << "2719" << false;
        QTest::newRow("a digit more") << "27180" << false;
        QTest::newRow("none") << "" << false;
    }
    void aPinHashedByAnEarlierBuildStillOpens() {
        QFETCH(QString, pin);
        QFETCH(bool, opens);
        const QString stored = QStringLiteral(
            "pbkdf2-sha256$100000$dmV4b3JhZC1maXh0dXJlIQ==$"
            "k4olR+qkwSc5815mSrJvZCW6vH8i4YeG3XBMUGWpb+8=");
        QVERIFY(IsPinHash(stored));
        QCOMPARE(PinMatches(pin, stored), opens);
    }

    void theTeacherKeepsTheClassList() {
        TClassBookFolder folder;
        SetPin("4321");
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        QStringList names = {"Lena", "Tom", "Zoé \"Zo\" O'Neill"};
        // The names are taken from the front of a list that the dialog handler fills again for the
        // renaming, so one callback serves adding and renaming.
        f.desk->Ask().name = [&](const QString&, const QString&) -> std::optional<QString> {
            return names.takeFirst();
        };
        f.dialog = [&](QDialog& dialog) {
            const auto click = [&](const char* name) {
                QTest::mouseClick(dialog.findChild<QPushButton*>(name), Qt::LeftButton);
            };
            auto* list = dialog.findChild<QListWidget*>("lwClass");
            click("btAdd");
            click("btAdd");
            click("btAdd");
            // The list is Lena, Tom, Zoé. Row 1 is Tom, who moves up and stays selected, so the
            // renaming that follows is his: Thomas, Lena, Zoé. Row 1 is then Lena, and the two
            // settings below are hers.
            list->setCurrentRow(1);
            click("btUp");
            names = {"Thomas"};
            click("btRename");
            list->setCurrentRow(1);
            dialog.findChild<QCheckBox*>("cbAdaptive")->setChecked(true);
            // The third entry of the box, index 2, is level 2, as the check after the dialog
            // shows.
            dialog.findChild<QComboBox*>("cbLockedLevel")->setCurrentIndex(2);
            // Each change is kept when it is made, so leaving the dialog by reject() takes nothing
            // back.
            dialog.reject();
        };
        f.pins = {"4321"};
        f.desk->ClassListDialog();
        const std::vector<TPupil> pupils = f.desk->Store().Pupils();
        QStringList order;
        for (const TPupil& p : pupils) {
            order << p.name;
        }
        QCOMPARE(order, (QStringList{"Thomas", "Lena", "Zoé \"Zo\" O'Neill"}));
        QVERIFY(pupils[1].adaptive);
        QCOMPARE(pupils[1].lockedLevel, std::optional<int>(2));
        // A wrong PIN opens nothing.
        int opened = 0;
        f.dialog = [&](QDialog&) { ++opened; };
        f.pins = {"0000"};
        f.desk->ClassListDialog();
        QCOMPARE(opened, 0);
    }

    void namesThatAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        QTest::newRow("plain") << "Lena" << true;
        QTest::newRow("quotes") << "D'Artagnan \"Tata\"" << true;
        QTest::newRow("SQL") << "x'); DROP TABLE pupils;--" << true;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("line break") << "Le\nna" << false;
        QTest::newRow("escape") << "Le\x1b[31mna" << false;
        QTest::newRow("too long") << QString(61, u'a') << false;
        // A name must show a letter or digit.
        QTest::newRow("Hangul filler") << "\u3164" << false;
        QTest::newRow("Braille blank") << "\u2800\u2800" << false;
        QTest::newRow("a combining mark alone") << "\u0301" << false;
        QTest::newRow("wide spaces") << "\u3000\u00a0" << false;
        QTest::newRow("a filler beside a letter") << "\u3164A" << true;
        QTest::newRow("accent as a mark") << "Le\u0301a" << true;
        QTest::newRow("Arabic digit") << "\u0663" << true;
        QTest::newRow("Han") << "\u674e" << true;
    }
    void namesThatAreRefused() {
        QFETCH(QString, name);
        QFETCH(bool, kept);
        QCOMPARE(bool(CleanPupilName(name)), kept);
    }

    // Names that look the same are one name to the class list; each is kept as typed.
    void namesThatLookTheSame_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("composed and decomposed") << "L\u00e9a"
                                                 << "Le\u0301a" << true;
        QTest::newRow("lower case") << "Lena"
                                    << "lena" << true;
        QTest::newRow("capitals") << "Lena"
                                  << "LENA" << true;
        QTest::newRow("Greek final sigma") << "\u039f\u03a3"
                                           << "\u03bf\u03c2" << true;
        QTest::newRow("another name") << "Lena"
                                      << "Lina" << false;
        QTest::newRow("with and without accent") << "Lea"
                                                 << "L\u00e9a" << false;
    }
    void namesThatLookTheSame() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(PupilNameKey(a) == PupilNameKey(b), same);
        QCOMPARE(CleanPupilName(b), std::optional<QString>(b));
    }

    void aLockedLevelIsPutInForce() {
        TClassBookFolder folder;
        QString id;
        {
            TRecordStore store(folder.Path());
            store.Open();
            id = *store.AddPupil("Lena");
            store.SetLockedLevel(id, 3);
        }
        TDesk f;
        f.OpenDesk(folder.Path());
        // With a pupil in the list the desk asks who plays when the book opens. The question is
        // cancelled here, and the pupil is chosen by id instead.
        f.dialog = [](QDialog& dialog) { dialog.reject(); };
        f.desk->OpenStore();
        f.desk->ChoosePupil(id);
        QCOMPARE(f.window->State().iLevel, 3);
        QVERIFY(f.Item("mSettingsLevel3")->isChecked());
        // A locked level is both put in force and fenced in: the items of the other levels cannot
        // be chosen. The guest chosen next has no lock, so the item must come back.
        QVERIFY(!f.Item("mSettingsLevel1")->isEnabled());
        f.desk->ChoosePupil(QString());
        QVERIFY(f.Item("mSettingsLevel1")->isEnabled());
    }

    // The limits are tested from both sides: seven right riddles propose nothing and eight do,
    // five wrong ones nothing and six do. The last two rows play ten at the ends of the range,
    // levels 4 and 1, where there is no level to go to.
    void theLevelIsProposedNeverImposed_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("riddles");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("7 right: nothing yet") << true << 1 << 7 << QString();
        QTest::newRow("8 right") << true << 1 << 8 << "Nächst Stuf: 2 – 8 vun de leschte 8 richteg";
        QTest::newRow("5 wrong: nothing yet") << false << 3 << 5 << QString();
        QTest::newRow("6 wrong") << false << 3 << 6
                                 << "Méi einfach Stuf: 2 – 6 vun de leschte 6 falsch";
        QTest::newRow("no level above 4") << true << 4 << 10 << QString();
        QTest::newRow("none below 1") << false << 1 << 10 << QString();
    }
    void theLevelIsProposedNeverImposed() {
        QFETCH(bool, right);
        QFETCH(int, start);
        QFETCH(int, riddles);
        QFETCH(QString, proposal);
        TClassBookFolder folder;
        QString id;
        {
            TRecordStore store(folder.Path());
            store.Open();
            id = *store.AddPupil("Lena");
            store.SetAdaptive(id, true);
        }
        TDesk f;
        f.OpenDesk(folder.Path());
        f.dialog = [](QDialog& dialog) { dialog.reject(); };
        f.desk->OpenStore();
        f.desk->ChoosePupil(id);
        // The level is chosen first and the new game begun after it, so that the riddles are
        // played at that level from the first one on.
        f.Item(qPrintable(vexorad::testing::LevelItemName(start)))->trigger();
        f.Item("mGameNew")->trigger();
        for (int i = 0; i < riddles; ++i) {
            f.Press();
            // Without typing, the second press hands in empty answers, which are wrong for sure
            // however the riddle was drawn.
            if (right) {
                f.TypeRightAnswers();
            }
            f.Press();
        }
        // The proposal is the game menu's first item, there only while it stands.
        QAction* item = f.Item("mGameLevelProposal");
        QCOMPARE(f.Find<QMenu>("mGame")->actions().value(0), item);
        QCOMPARE(item->isVisible(), !proposal.isEmpty());
        // The proposal may stand, yet neither the level in force nor the chosen one has moved. It
        // takes the click below to change them, and the item goes away with it.
        QCOMPARE(f.window->State().iLevel, start);
        QCOMPARE(f.window->State().iLevelChosen, start);
        if (!proposal.isEmpty()) {
            QCOMPARE(item->text(), proposal);
            item->trigger();
            const int next = right ? start + 1 : start - 1;
            QCOMPARE(f.window->State().iLevel, next);
            QVERIFY(f.Item(qPrintable(vexorad::testing::LevelItemName(next)))->isChecked());
            QVERIFY(!item->isVisible());
        }
    }

    void adaptingIsOffByDefault() {
        TClassBookFolder folder;
        QString id;
        {
            TRecordStore store(folder.Path());
            store.Open();
            id = *store.AddPupil("Lena");
        }
        TDesk f;
        f.OpenDesk(folder.Path());
        f.dialog = [](QDialog& dialog) { dialog.reject(); };
        f.desk->OpenStore();
        f.desk->ChoosePupil(id);
        // Ten right riddles are more than the eight that bring a proposal to a pupil with adapting
        // switched on, so the silence here comes from the switch and not from too few riddles.
        for (int i = 0; i < 10; ++i) {
            f.PlayRight();
        }
        QVERIFY(!f.desk->Proposal());
        QVERIFY(!f.Item("mGameLevelProposal")->isVisible());
    }

    void aDamagedBookIsMovedAsideOnlyWhenTheTeacherAgrees() {
        TClassBookFolder folder;
        const QByteArray garbage(4096, 'g');
        Write(folder.Path(), garbage);
        {
            TDesk f;
            // Ok is the answer that leaves the book alone. The warning comes once, at the opening;
            // the two riddles after it are played without another, and the file keeps its bytes.
            f.answer = QMessageBox::Ok;
            f.OpenDesk(folder.Path());
            f.desk->OpenStore();
            QCOMPARE(f.shown.size(), std::size_t(1));
            QCOMPARE(f.shown[0].icon, QMessageBox::Warning);
            f.PlayRight();
            f.PlayRight();
            QCOMPARE(f.shown.size(), std::size_t(1));
            QCOMPARE(f.aborts, 0);
            QCOMPARE(Bytes(folder.Path()), garbage);
        }
        TDesk f;
        // Reset is the answer that asks for a new book. It needs the teacher, and as there is no
        // PIN yet it is chosen and repeated on the way.
        f.answer = QMessageBox::Reset;
        f.pins = {"1111", "1111"};
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        QCOMPARE(f.desk->Store().State(), TRecordStore::TState::Open);
        // The old file is found under its new name, with the day in it, and byte for byte as it
        // was: moved and not copied over or mended. The new book then takes the riddle played
        // after it.
        const QStringList aside =
            QDir(folder.Dir()).entryList({"records.sqlite.damaged-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(aside[0].contains(QDate::currentDate().toString("yyyy-MM-dd")));
        QCOMPARE(Bytes(folder.Dir() + "/" + aside[0]), garbage);
        f.PlayRight();
        QCOMPARE(f.desk->Store().Records().size(), std::size_t(1));
    }

    void theTeacherCanStartANewBookLaterFromTheReport() {
        TClassBookFolder folder;
        Write(folder.Path(), QByteArray(4096, 'g'));
        TDesk f;
        f.answer = QMessageBox::Ok;
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        QCOMPARE(f.shown.size(), std::size_t(1));
        f.PlayRight();
        int reports = 0;
        f.dialog = [&](QDialog&) { ++reports; };
        // First the box at the opening was answered with Ok, so the game went on without a book.
        // Opening the class book offers the choice again, and once the new book is there the
        // report opens in the same go, which is the one dialog counted.
        f.answer = QMessageBox::Reset;
        f.pins = {"1212", "1212"};
        f.Item("mGameClassBook")->trigger();
        QCOMPARE(f.desk->Store().State(), TRecordStore::TState::Open);
        QCOMPARE(reports, 1);
        QCOMPARE(QDir(folder.Dir()).entryList({"records.sqlite.damaged-*"}, QDir::Files).size(), 1);
    }

    void aFullDiskWarnsOnceAndPlayGoesOn() {
        TClassBookFolder folder;
        MakeBook(folder.Path());
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        f.PlayRight();
        {
            // The file system refuses to let any file grow: a full disk, as SQLite sees it.
            const TFileSizeLimit none(0);
            for (int i = 0; i < 40; ++i) {
                f.PlayRight();
            }
        }
        QCOMPARE(f.shown.size(), std::size_t(1));
        QCOMPARE(f.shown[0].icon, QMessageBox::Warning);
        // One riddle before the limit and forty under it: the game's own count goes on whether or
        // not the book can follow.
        QCOMPARE(f.window->State().iCorrect, 41);
        QCOMPARE(f.aborts, 0);
    }

    // A data folder that cannot be made: nothing is said while the child plays, nor when the
    // child looks at who plays; the teacher who sets up the class is told each time a name
    // cannot be kept, and has it back as typed (here to cancel it).
    void aFolderThatCannotBeWrittenIsNamedToTheTeacher() {
        TClassBookFolder folder;
        Write(folder.Dir() + "/file", "in the way of the folder");
        SetPin("1234");
        TDesk f;
        f.OpenDesk(folder.Dir() + "/file/records.sqlite");
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QTRY_COMPARE(f.desk->Store().State(), TRecordStore::TState::Absent);
        for (int i = 0; i < 5; ++i) {
            f.PlayRight();
        }
        f.Item("mSettingsPlayer")->trigger();
        QVERIFY(f.shown.empty());
        QStringList asked;
        f.desk->Ask().name = [&](const QString&, const QString& text) -> std::optional<QString> {
            asked << text;
            return text.isEmpty() ? std::optional<QString>("Lena") : std::nullopt;
        };
        f.dialog = [&](QDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>("btAdd"), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QPushButton*>("btAdd"), Qt::LeftButton);
            QCOMPARE(dialog.findChild<QListWidget*>("lwClass")->count(), 0);
        };
        f.pins = {"1234"};
        f.desk->ClassListDialog();
        QCOMPARE(asked, (QStringList{"", "Lena", "", "Lena"}));
        QCOMPARE(f.shown.size(), std::size_t(2));
        QCOMPARE(f.shown[0].icon, QMessageBox::Warning);
        QCOMPARE(f.shown[1].text, f.shown[0].text);
        QCOMPARE(f.window->State().iCorrect, 5);
        QCOMPARE(f.aborts, 0);
    }

    // Without Qt's SQLite driver (a driver name Qt SQL has no plugin for stands in for it) the
    // store touches nothing: no folder is made, a book kept before is left as it is. Where there
    // is no book, the game's start finds none, as it would with the driver.
    void withoutTheDriverTheStoreTouchesNothing_data() {
        QTest::addColumn<TRecordStore::TCreate>("create");
        QTest::addColumn<bool>("booked");
        QTest::addColumn<TRecordStore::TState>("state");
        QTest::newRow("setting up a class")
            << TRecordStore::TCreate::IfMissing << false << TRecordStore::TState::NoDriver;
        QTest::newRow("a tool, with a book")
            << TRecordStore::TCreate::IfMissing << true << TRecordStore::TState::NoDriver;
        QTest::newRow("the start, with a book")
            << TRecordStore::TCreate::Never << true << TRecordStore::TState::NoDriver;
        QTest::newRow("the start, no book")
            << TRecordStore::TCreate::Never << false << TRecordStore::TState::Absent;
    }
    void withoutTheDriverTheStoreTouchesNothing() {
        QFETCH(TRecordStore::TCreate, create);
        QFETCH(bool, booked);
        QFETCH(TRecordStore::TState, state);
        TClassBookFolder folder;
        const QString path = folder.Dir() + "/vexorad/records.sqlite";
        if (booked) {
            QVERIFY(QDir().mkdir(folder.Dir() + "/vexorad"));
            MakeBook(path, {"Lena"});
        }
        const QStringList before = Below(folder.Dir());
        const QByteArray bytes = booked ? Bytes(path) : QByteArray();
        TRecordStore store(path);
        store.SetDriver(QStringLiteral("QVEXORAD_NO_SUCH_DRIVER"));
        QCOMPARE(store.Open(create), state);
        QCOMPARE(Below(folder.Dir()), before);
        if (booked) {
            QCOMPARE(Bytes(path), bytes);
        }
        if (state == TRecordStore::TState::NoDriver) {
            QVERIFY2(store.Error().contains(TRecordStore::kDriverPackage),
                     qPrintable(store.Error()));
        }
    }

    // Without Qt's SQLite driver the child plays on and is told nothing; the teacher who sets
    // up a class, or opens the class book kept before, is told once what is missing.
    void withoutTheDriverTheTeacherIsToldWhatToInstall_data() {
        QTest::addColumn<bool>("booked");
        QTest::newRow("setting up a class") << false;
        QTest::newRow("opening the class book") << true;
    }
    void withoutTheDriverTheTeacherIsToldWhatToInstall() {
        QFETCH(bool, booked);
        TClassBookFolder folder;
        if (booked) {
            MakeBook(folder.Path(), {"Lena"});
        }
        const QStringList before = Below(folder.Dir());
        SetPin("1234");
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->Store().SetDriver(QStringLiteral("QVEXORAD_NO_SUCH_DRIVER"));
        f.desk->OpenStore();
        f.PlayRight();
        f.Item("mSettingsPlayer")->trigger();
        QVERIFY(f.shown.empty());
        int dialogs = 0;
        // The name comes back as typed after the sentence; the teacher cancels it then.
        f.desk->Ask().name = [](const QString&, const QString& text) -> std::optional<QString> {
            return text.isEmpty() ? std::optional<QString>("Tom") : std::nullopt;
        };
        f.dialog = [&](QDialog& dialog) {
            ++dialogs;
            if (auto* add = dialog.findChild<QPushButton*>("btAdd")) {
                QTest::mouseClick(add, Qt::LeftButton);
                QTest::mouseClick(add, Qt::LeftButton);
            }
        };
        f.pins = {"1234"};
        if (booked) {
            f.Item("mGameClassBook")->trigger();
        } else {
            f.desk->ClassListDialog();
        }
        // Once for the report, which cannot open; once for each name that cannot be kept.
        QCOMPARE(f.shown.size(), std::size_t(booked ? 1 : 2));
        QCOMPARE(f.shown[0].icon, QMessageBox::Warning);
        QVERIFY2(f.shown[0].text.contains(QLatin1String(TRecordStore::kDriverPackage)),
                 qPrintable(f.shown[0].text));
        QVERIFY2(f.shown[0].text.contains(QLatin1String("Qt")), qPrintable(f.shown[0].text));
        // Only the class list, to set the class up in: no report of a book that cannot open.
        QCOMPARE(dialogs, booked ? 0 : 1);
        f.PlayRight();
        QCOMPARE(f.window->State().iCorrect, 2);
        QCOMPARE(f.aborts, 0);
        QCOMPARE(Below(folder.Dir()), before);
    }

    // Something in the book's place that SQLite cannot open: the start says nothing to the
    // child; the teacher is told on opening the class book.
    void aBookThatCannotBeOpenedIsNamedToTheTeacher() {
        TClassBookFolder folder;
        // A folder lies under the book's own name, so there is something there, which makes the
        // state Unavailable and not Absent.
        QVERIFY(QDir().mkdir(folder.Path()));
        TDesk f;
        int dialogs = 0;
        f.dialog = [&](QDialog&) { ++dialogs; };
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        QCOMPARE(f.desk->Store().State(), TRecordStore::TState::Unavailable);
        f.PlayRight();
        QVERIFY(f.shown.empty());
        f.Item("mGameClassBook")->trigger();
        // The report does not open over a book that cannot be read; the warning takes its place.
        QCOMPARE(dialogs, 0);
        QCOMPARE(f.shown.size(), std::size_t(1));
        QCOMPARE(f.shown[0].icon, QMessageBox::Warning);
        QCOMPARE(f.aborts, 0);
    }

    void classFilesMergeExactlyOnce() {
        TClassBookFolder a, b, share;
        QString lena;
        {
            TRecordStore store(a.Path());
            store.Open();
            lena = *store.AddPupil("Lena");
            for (int i = 0; i < 5; ++i) {
                TRiddleRecord r = vexorad::testing::Record(store, i % 2 ? lena : QString(), i);
                // Every column of its own, so that none can travel into another's place.
                r.level = 1 + i % 4;
                r.shapes = i != 1;
                r.colors = i != 2;
                r.seconds = 0.25 + i;
                if (i == 3) {
                    r.sheet = QStringLiteral("3-KX7Q-Ä");
                    r.answers[1] = QString();  // not given
                }
                store.Record(r);
            }
            QVERIFY(WriteClassFile(store, share.Dir() + "/a.vexorad-class", nullptr));
            // Renamed after the export: the newer name wins on the teacher's computer too.
            QTest::qWait(2);
            store.RenamePupil(lena, "Lena M.");
            QVERIFY(WriteClassFile(store, share.Dir() + "/a-later.vexorad-class", nullptr));
        }
        TRecordStore teacher(b.Path());
        teacher.Open();
        teacher.Record(vexorad::testing::Record(teacher, QString(), 99));
        TImportResult first = ImportClassFolder(teacher, share.Dir());
        QVERIFY(!first.failed);
        QCOMPARE(first.files, 2);
        QCOMPARE(first.newRecords, 5);
        TImportResult second = ImportClassFolder(teacher, share.Dir());
        QCOMPARE(second.newRecords, 0);
        QCOMPARE(Count(teacher, "records"), 6);
        QCOMPARE(Count(teacher, "pupils"), 1);
        QCOMPARE(teacher.Pupil(lena)->name, QStringLiteral("Lena M."));
        // The records themselves travel unchanged.
        TRecordStore source(a.Path());
        source.Open();
        const auto original = source.Records();
        std::vector<TRiddleRecord> merged;
        for (const TRiddleRecord& r : teacher.Records()) {
            if (r.computer == source.ComputerId()) {
                merged.push_back(r);
            }
        }
        QCOMPARE(merged.size(), original.size());
        for (std::size_t i = 0; i < merged.size(); ++i) {
            const TRiddleRecord& m = merged[i];
            const TRiddleRecord& o = original[i];
            QCOMPARE(m.id, o.id);
            QCOMPARE(m.computer, o.computer);
            QCOMPARE(m.pupil, o.pupil);
            QCOMPARE(m.at, o.at);
            QCOMPARE(m.level, o.level);
            QCOMPARE(m.shapes, o.shapes);
            QCOMPARE(m.colors, o.colors);
            QCOMPARE(m.sheet, o.sheet);
            QCOMPARE(m.board, o.board);
            QCOMPARE(m.answers, o.answers);
            QCOMPARE(m.verdicts, o.verdicts);
            QCOMPARE(m.hints, o.hints);
            QCOMPARE(m.seconds, o.seconds);
        }
    }

    // Each symbol's kind and colour are kept beside the record as its board gives them,
    // whether the game wrote the record or an import brought it; a board that gives them as
    // anything but whole numbers leaves them empty.
    void theLooksAreKeptBesideEveryRecord() {
        TClassBookFolder a, b, share;
        TRecordStore pupil(a.Path());
        pupil.Open();
        TRiddleRecord odd = vexorad::testing::Record(pupil, QString(), 2);
        odd.board.replace(QStringLiteral("\"kinds\":[8,12,5]"),
                          QStringLiteral("\"kinds\":[8,\"12\",5.5],\"kinds\":[1,1,1]"));
        QVERIFY(odd.board.contains(QStringLiteral("5.5")));
        for (const TRiddleRecord& r : {vexorad::testing::Record(pupil, QString(), 0), odd}) {
            QVERIFY(pupil.Record(r));
        }
        QVERIFY(WriteClassFile(pupil, share.Dir() + "/a.vexorad-class", nullptr));
        TRecordStore teacher(b.Path());
        teacher.Open();
        QCOMPARE(ImportClassFolder(teacher, share.Dir()).newRecords, 2);
        for (TRecordStore* store : {&pupil, &teacher}) {
            QSqlQuery q(TRecordStoreProbe::Database(*store));
            QVERIFY(
                q.exec("SELECT kind0, kind1, kind2, color0, color1, color2 FROM records "
                       "ORDER BY at DESC"));
            QVERIFY(q.next());
            const QVariantList first = {1, 5, 5, 255, 16711680, 65280};
            for (int i = 0; i < 6; ++i) {
                QCOMPARE(q.value(i), first[i]);
            }
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 8);
            QVERIFY(q.value(1).isNull() && q.value(2).isNull());
            QCOMPARE(q.value(5).toInt(), 65280);
        }
    }

    // A class file merged whole before is only checked when it comes again: what it holds is in
    // the book. A file changed since, behind the same header, is refused as changed, and a file
    // that grew brings what is new.
    void aFileMergedBeforeIsOnlyChecked_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("newRecords");
        // The error travels as an int because the enum is not declared to Qt's type system.
        QTest::addColumn<int>("error");
        QTest::newRow("the same again") << QString() << 0 << int(TClassFileError::None);
        QTest::newRow("changed behind its header")
            << QStringLiteral("body") << 0 << int(TClassFileError::BadChecksum);
        QTest::newRow("grown by a riddle")
            << QStringLiteral("grown") << 1 << int(TClassFileError::None);
    }
    void aFileMergedBeforeIsOnlyChecked() {
        QFETCH(QString, change);
        QFETCH(int, newRecords);
        QFETCH(int, error);
        TClassBookFolder a, b, share;
        TRecordStore pupil(a.Path());
        pupil.Open();
        const QString lena = *pupil.AddPupil("Lena");
        for (int i = 0; i < 3; ++i) {
            pupil.Record(vexorad::testing::Record(pupil, lena, i));
        }
        const QString path = share.Dir() + "/a.vexorad-class";
        QVERIFY(WriteClassFile(pupil, path, nullptr));
        TRecordStore teacher(b.Path());
        teacher.Open();
        QCOMPARE(ImportClassFolder(teacher, share.Dir()).newRecords, 3);
        // The book keeps a row for each file it has merged, which is how the next import knows a
        // file that comes again.
        QCOMPARE(Count(teacher, "merged_files"), 1);
        if (change == QLatin1String("body")) {
            QByteArray bytes = Bytes(path);
            // The last record's answers begin with [ " 4, so the digit stands two places after the
            // find. Changing it to 5 keeps the file's length and its header, and just the checksum
            // can tell.
            const qsizetype answer = bytes.lastIndexOf("[\"4\"");
            QVERIFY(answer > 0);
            bytes[answer + 2] = '5';
            Write(path, bytes);
        } else if (change == QLatin1String("grown")) {
            // The same path now holds four records instead of three. A new content means a new
            // header, so the file is read through again: the three known records are passed over
            // and one is added.
            pupil.Record(vexorad::testing::Record(pupil, lena, 3));
            QVERIFY(WriteClassFile(pupil, path, nullptr));
        }
        const TImportResult again = ImportClassFolder(teacher, share.Dir());
        QVERIFY(!again.failed);
        QCOMPARE(again.newRecords, newRecords);
        QCOMPARE(again.files, error == int(TClassFileError::None) ? 1 : 0);
        // An empty list of refusals stands for None, so one comparison serves the rows with and
        // without an error.
        QCOMPARE(again.refused.empty() ? int(TClassFileError::None) : int(again.refused[0].error),
                 error);
        QCOMPARE(Count(teacher, "records"), 3 + newRecords);
        // The grown file is a second entry beside the first. A changed file that was refused
        // leaves the single row of the sound one.
        QCOMPARE(Count(teacher, "merged_files"), change == QLatin1String("grown") ? 2 : 1);
    }

    // Quotes and SQL in a name are a name like any other: they travel as written.
    void aNameWithQuotesTravelsAsWritten() {
        const QString name = QStringLiteral("O'Neil \"Bo\"'); DROP TABLE pupils;--");
        TClassBookFolder a, teacher;
        {
            TRecordStore store(a.Path());
            store.Open();
            store.Record(vexorad::testing::Record(store, *store.AddPupil(name), 0));
            // The class file is put into the folder of the book itself. That nothing is refused
            // shows that the import passes over the files there that are no class files.
            QVERIFY(WriteClassFile(store, a.Dir() + "/a.vexorad-class", nullptr));
        }
        TRecordStore store(teacher.Path());
        store.Open();
        const TImportResult result = ImportClassFolder(store, a.Dir());
        QVERIFY(result.refused.empty() && !result.failed);
        QCOMPARE(store.Pupils().size(), std::size_t(1));
        QCOMPARE(store.Pupils()[0].name, name);
        QCOMPARE(Count(store, "records"), 1);
    }

    void hostileClassFilesAreRefusedWhole_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        TClassBookFolder a;
        TRecordStore store(a.Path());
        store.Open();
        const QString lena = *store.AddPupil("Lena");
        for (int i = 0; i < 3; ++i) {
            store.Record(vexorad::testing::Record(store, lena, i));
        }
        const QByteArray good = ClassFileBytes(store);
        const QByteArray body = good.mid(good.indexOf("\n{") + 1);
        const int bad = int(TClassFileError::BadContent);
        QTest::newRow("truncated")
            << good.left(good.size() - 20) << int(TClassFileError::BadChecksum);
        QTest::newRow("header only") << good.left(30) << int(TClassFileError::BadChecksum);
        QByteArray changed = good;
        changed[changed.size() - 5] = changed[changed.size() - 5] == '1' ? '2' : '1';
        QTest::newRow("wrong checksum") << changed << int(TClassFileError::BadChecksum);
        QTest::newRow("unknown version") << Sealed(body, 2) << int(TClassFileError::UnknownVersion);
        QTest::newRow("not a class file")
            << QByteArray("PK\3\4 zip") << int(TClassFileError::NotAClassFile);
        QByteArray control = body;
        control.replace("\"Lena\"", "\"Le\\u001bna\"");
        QTest::newRow("control character in a name") << Sealed(control) << bad;
        // Characters that print nothing yet reorder or break what follows in the report.
        for (const char* hidden : {"\\u0000", "\\u202e", "\\u2028", "\\u0085"}) {
            QByteArray name = body;
            name.replace("\"Lena\"", "\"Le" + QByteArray(hidden) + "na\"");
            QTest::newRow(hidden) << Sealed(name) << bad;
        }
        QByteArray flood = body;
        const qsizetype start = flood.indexOf("\"records\":[") + 11;
        const qsizetype end = flood.indexOf("]]", start) + 1;
        const QByteArray one = flood.mid(start, end - start);
        QByteArray many = one;
        for (int i = 0; i < 2000; ++i) {
            many += ',' + one;
        }
        flood.replace(start, end - start, many);
        QTest::newRow("duplicate flood") << Sealed(flood) << bad;
        // A flood of names, each new, would bury the teacher's class list.
        QJsonArray crowd;
        for (int i = 0; i < kMaxClassFilePupils + 1; ++i) {
            crowd.append(QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                     {"name", QStringLiteral("Kand %1").arg(i)},
                                     {"position", i},
                                     {"renamed", 0},
                                     {"removed", false},
                                     {"adaptive", false},
                                     {"locked", QJsonValue()}});
        }
        QTest::newRow("a flood of names")
            << Sealed(QJsonDocument(QJsonObject{{"pupils", crowd}, {"records", QJsonArray()}})
                          .toJson(QJsonDocument::Compact))
            << bad;
        QByteArray level = body;
        level.replace(",1,true,true,", ",7,true,true,");
        QTest::newRow("level out of range") << Sealed(level) << bad;
        // The game takes digits alone as answers; a spreadsheet would run these.
        for (const char* answer : {"-1+1", "=1", "@x", "4 ", "\u0664"}) {
            QByteArray formula = body;
            formula.replace("[\"4\",", "[\"" + QByteArray(answer) + "\",");
            QVERIFY(formula != body);
            QTest::newRow(qPrintable(QStringLiteral("answer %1").arg(answer)))
                << Sealed(formula) << bad;
        }
        // A board that is no riddle of the game's shape: no cells, or no hidden cell.
        const qsizetype boardAt = body.indexOf("\"{\\\"level");
        const QByteArray board = body.mid(boardAt, body.indexOf("}\"", boardAt) + 2 - boardAt);
        QVERIFY(board.contains("cells"));
        QTest::newRow("a board of nothing")
            << Sealed(QByteArray(body).replace(board, "\"{}\"")) << bad;
        QTest::newRow("a board without a hidden cell")
            << Sealed(QByteArray(body).replace("null,null,null]", "1,1,1]")) << bad;
        // A rename dated far ahead would win every rename after it.
        QString renamed = QString::fromUtf8(body);
        renamed.replace(QRegularExpression(QStringLiteral("\"renamed\":[0-9]+")),
                        QStringLiteral("\"renamed\":7258118400000"));
        QVERIFY(renamed.toUtf8() != body);
        QTest::newRow("a rename in 2200") << Sealed(renamed.toUtf8()) << bad;
        // The checksum in its one form only: a file cut short is told apart from one made up.
        const qsizetype sha = good.indexOf("sha256 ") + 7;
        QByteArray shouting = good;
        shouting.replace(sha, 64, good.mid(sha, 64).toUpper());
        QVERIFY(shouting != good);
        QTest::newRow("a checksum in capitals") << shouting << bad;
        QByteArray notHex = good;
        notHex[sha] = 'g';
        QTest::newRow("a checksum not in hex") << notHex << bad;
        QTest::newRow("a checksum too short") << QByteArray(good).remove(sha, 1) << bad;
        QByteArray extra = body;
        extra.replace("\"pupils\":[{", "\"pupils\":[{\"x\":1,");
        QTest::newRow("a pupil with a field too many") << Sealed(extra) << bad;
        QByteArray orphan = body;
        const qsizetype records = orphan.indexOf("\"records\"");
        orphan.replace(orphan.indexOf(lena.toLatin1(), records), 36,
                       QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1());
        QTest::newRow("a record of an unknown pupil") << Sealed(orphan) << bad;
        // One pupil twice, in the two spellings of the one id.
        QByteArray twice = body;
        const qsizetype pupil = twice.indexOf("\"pupils\":[{") + 10;
        const QByteArray entry = twice.mid(pupil, twice.indexOf('}', pupil) + 1 - pupil);
        QByteArray shouted = entry;
        shouted.replace(lena.toLatin1(), lena.toUpper().toLatin1());
        QVERIFY(shouted != entry);
        twice.insert(pupil, shouted + ',');
        QTest::newRow("one pupil in both spellings of an id") << Sealed(twice) << bad;
        QTest::newRow("no JSON") << Sealed("{\"pupils\":[") << bad;
        // Invisible format characters beyond the first plane and noncharacters, seen as one
        // character each and refused as those of the first plane are.
        for (const char* hidden :
             {"\\udb40\\udc41", "\\udb40\\udc7f", "\\ufdd0", "\\uffff", "\\ud83f\\udffe"}) {
            QByteArray name = body;
            name.replace("\"Lena\"", "\"Le" + QByteArray(hidden) + "na\"");
            QTest::newRow(hidden) << Sealed(name) << bad;
        }
        // One field said twice, the parser keeping one of them: in a pupil, in the file's root,
        // and spelled once with an escape.
        QByteArray twiceNamed = body;
        twiceNamed.replace("\"name\":\"Lena\"", "\"name\":\"Lena\",\"name\":\"Max\"");
        QTest::newRow("a pupil's field twice") << Sealed(twiceNamed) << bad;
        QByteArray twiceRoot = body;
        twiceRoot.insert(twiceRoot.lastIndexOf('}'), ",\"pupils\":[]");
        QTest::newRow("the pupils twice") << Sealed(twiceRoot) << bad;
        QByteArray escaped = body;
        escaped.replace("\"name\":\"Lena\"", "\"name\":\"Lena\",\"n\\u0061me\":\"Max\"");
        QTest::newRow("a field twice, once escaped") << Sealed(escaped) << bad;
        // The header in its one form only.
        for (const char* header :
             {"vexorad-class +1", "vexorad-class  1", "vexorad-class 01", "vexorad-class 1 "}) {
            QByteArray changedHeader = good;
            changedHeader.replace(0, good.indexOf('\n'), header);
            QTest::newRow(header) << changedHeader << int(TClassFileError::NotAClassFile);
        }
    }
    // A copy of a class file with its ids in capitals names the same pupils and records: it adds
    // nothing, and does not bring back a pupil deleted for good.
    void anIdIsOneIdInEitherCase() {
        TClassBookFolder a, b, share, loud;
        TRecordStore store(a.Path());
        store.Open();
        const QString lena = *store.AddPupil("Lena");
        const QString max = *store.AddPupil("Max");
        for (int i = 0; i < 3; ++i) {
            store.Record(vexorad::testing::Record(store, lena, i));
            store.Record(vexorad::testing::Record(store, max, 10 + i));
        }
        const QByteArray good = ClassFileBytes(store);
        QByteArray upper = good.mid(good.indexOf("\n{") + 1);
        static const QRegularExpression id(
            QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
        QString text = QString::fromUtf8(upper);
        for (const QRegularExpressionMatch& m : id.globalMatch(QString::fromUtf8(upper))) {
            text.replace(m.captured(), m.captured().toUpper());
        }
        upper = text.toUtf8();
        QVERIFY(upper.contains(lena.toUpper().toLatin1()));
        Write(share.Dir() + "/a.vexorad-class", good);
        Write(loud.Dir() + "/a-loud.vexorad-class", Sealed(upper));

        TRecordStore teacher(b.Path());
        teacher.Open();
        QCOMPARE(ImportClassFolder(teacher, share.Dir()).newRecords, 6);
        const TImportResult again = ImportClassFolder(teacher, loud.Dir());
        QVERIFY(again.refused.empty());
        QCOMPARE(again.newRecords, 0);
        QCOMPARE(Count(teacher, "records"), 6);
        QCOMPARE(Count(teacher, "pupils"), 2);

        QVERIFY(teacher.DeletePupilForGood(lena));
        QCOMPARE(ImportClassFolder(teacher, loud.Dir()).newRecords, 0);
        QVERIFY(!teacher.Pupil(lena));
        QCOMPARE(Count(teacher, "pupils"), 1);
        QCOMPARE(Count(teacher, "records"), 3);
    }

    // Why a file is refused, as the teacher and the log read it: what is wrong, not a cause it
    // does not have.
    void aRefusalNamesWhatIsWrong_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("detail");
        QTest::newRow("a lone surrogate")
            << Sealed(
                   "{\"pupils\":[{\"id\":\"0b4bc6e4-2b7e-4c1e-9d35-3a1a4f6a8f10\",\"name\":"
                   "\"L\\ud800a\"}],\"records\":[]}")
            << "a text is malformed";
        QTest::newRow("a checksum in capitals")
            << QByteArray(
                   "vexorad-class 1\ncomputer 6aa6eafa-d56b-47ed-9405-7c9fbffe8904\nsha256 ") +
                   QByteArray(64, 'A') + "\n{}"
            << "the checksum is malformed";
        QTest::newRow("a board of nothing")
            << Sealed(
                   "{\"pupils\":[],\"records\":[[\"5f0c7c8e-5b0a-4a57-a1a3-2b8f3f4f2a10\","
                   "\"6aa6eafa-d56b-47ed-9405-7c9fbffe8904\",null,1700000000000,1,true,true,"
                   "null,\"{}\",[\"4\",\"7\",\"\",\"12\"],11,0,9.5]]}")
            << "a board is no riddle";
    }
    void aRefusalNamesWhatIsWrong() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, detail);
        const TClassFileResult result = ParseClassFile(bytes);
        QCOMPARE(result.error, TClassFileError::BadContent);
        QCOMPARE(result.detail, detail);
    }

    void hostileClassFilesAreRefusedWhole() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        TClassBookFolder teacher, share;
        Write(share.Dir() + "/hostile.vexorad-class", bytes);
        TRecordStore store(teacher.Path());
        store.Open();
        // The file is alone in its folder. The import as a whole does not fail over it: it reports
        // the file with its reason, and neither a pupil nor a record of it may be left in the
        // book.
        const TImportResult result = ImportClassFolder(store, share.Dir());
        QVERIFY(!result.failed);
        QCOMPARE(result.refused.size(), std::size_t(1));
        QCOMPARE(int(result.refused[0].error), error);
        QCOMPARE(Count(store, "records"), 0);
        QCOMPARE(Count(store, "pupils"), 0);
    }

    void aHugeFileIsRefusedUnread() {
        TClassBookFolder teacher, share;
        QFile huge(share.Dir() + "/huge.vexorad-class");
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // The first line is that of a sound class file, so it is the size that leads to the
        // refusal and not the header.
        huge.write("vexorad-class 1\n");
        QVERIFY(huge.resize(kMaxClassFileBytes + 1));  // sparse: no disk is used
        huge.close();
        TRecordStore store(teacher.Path());
        store.Open();
        const TImportResult result = ImportClassFolder(store, share.Dir());
        QCOMPARE(result.refused.size(), std::size_t(1));
        QCOMPARE(result.refused[0].error, TClassFileError::TooLarge);
    }

    void theReportCountsTheClass() {
        TClassBookFolder folder;
        TRecordStore store(folder.Path());
        store.Open();
        const QString lena = *store.AddPupil("Lena");
        const QString tom = *store.AddPupil("Tom");
        const qint64 now = 1'800'000'000'000;
        constexpr qint64 kDay = 24 * 3600 * 1000LL;
        struct {
            QString pupil;
            qint64 daysAgo;
            int level;
            int verdicts;
            // Lena's four riddles lie 1, 2, 10 and 40 days back, so they fall on both sides of the
            // 7 and the 30 day limits. Just 15, all four bits, is a riddle solved: the 7 has its
            // three symbols right but not the result and counts as wrong.
            int hints;
        } rows[] = {{lena, 1, 1, 15, 0},
                    {lena, 2, 1, 7, 2},
                    {lena, 10, 2, 15, 1},
                    {lena, 40, 2, 0, 0},
                    {QString(), 0, 4, 15, 0}};
        int n = 0;
        for (const auto& row : rows) {
            TRiddleRecord r = vexorad::testing::Record(store, row.pupil, n++);
            r.at = now - row.daysAgo * kDay;
            r.level = row.level;
            r.verdicts = row.verdicts;
            r.hints = row.hints;
            QVERIFY(store.Record(r));
        }
        const TClassReport report = BuildReport(store, now);
        QCOMPARE(report.pupils.size(), std::size_t(3));
        const TPupilSummary& l = report.pupils[0];
        QCOMPARE(l.name, QStringLiteral("Lena"));
        // Of the four, those of 1 and 10 days ago are right. Two lie within 7 days and three
        // within 30, the right ones among these being two. The hints are 0 + 2 + 1 + 0 over 4
        // riddles, 0.75 each.
        QCOMPARE(l.all.riddles, 4);
        QCOMPARE(l.all.right, 2);
        QCOMPARE(l.levels[0].riddles, 2);
        QCOMPARE(l.levels[0].right, 1);
        QCOMPARE(l.levels[1].right, 1);
        QCOMPARE(l.last7.riddles, 2);
        QCOMPARE(l.last30.riddles, 3);
        QCOMPARE(l.last30.right, 2);
        QCOMPARE(l.HintsPerRiddle(), 0.75);
        QCOMPARE(report.pupils[1].name, QStringLiteral("Gaascht"));
        QCOMPARE(report.pupils[1].all.right, 1);
        QCOMPARE(report.pupils[2].name, QStringLiteral("Tom"));
        // Tom has not played and still has a row, so the teacher sees who is missing.
        QCOMPARE(report.pupils[2].all.riddles, 0);
        QVERIFY(tom == report.pupils[2].id);
        // Three symbols per riddle.
        int asked = 0;
        for (const TSymbolMistakes& s : report.symbols) {
            asked += s.share.riddles;
        }
        QCOMPARE(asked, 15);
        for (std::size_t i = 1; i < report.symbols.size(); ++i) {
            // Compares two shares without dividing: a/b <= c/d is a * d <= c * b as long as the
            // numbers below are positive. The symbols that go wrong most therefore come first.
            QVERIFY(report.symbols[i - 1].share.right * report.symbols[i].share.riddles <=
                    report.symbols[i].share.right * report.symbols[i - 1].share.riddles);
        }
        // Forty days of records count by week, each from its Monday.
        int counted = 0;
        for (const TProgressPoint& point : PupilProgress(store, lena)) {
            QVERIFY(point.week);
            // Days are counted in milliseconds from the epoch, which began on a Thursday. The
            // first Monday is day 4, so a Monday leaves 4 when its day is divided by 7.
            QCOMPARE(point.day % (7 * kDay), 4 * kDay);
            counted += point.share.riddles;
        }
        QCOMPARE(counted, 4);
    }

    void csvFieldsAsRfc4180_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << "Lena" << QByteArray("Lena");
        QTest::newRow("comma") << "Lena, M." << QByteArray("\"Lena, M.\"");
        QTest::newRow("quote") << "Zoé \"Zo\"" << QByteArray("\"Zoé \"\"Zo\"\"\"");
        QTest::newRow("line break") << "a\r\nb" << QByteArray("\"a\r\nb\"");
        QTest::newRow("formula") << "=HYPERLINK(1)" << QByteArray("'=HYPERLINK(1)");
        QTest::newRow("negative number") << "-3" << QByteArray("-3");
        QTest::newRow("negative number, long") << "-1234567" << QByteArray("-1234567");
        // A leading minus and a digit make no number of what follows.
        QTest::newRow("sum") << "-1+1" << QByteArray("'-1+1");
        QTest::newRow("command") << "-1+cmd|' /C calc'!A0" << QByteArray("'-1+cmd|' /C calc'!A0");
        QTest::newRow("minus alone") << "-" << QByteArray("'-");
        QTest::newRow("at") << "@x" << QByteArray("'@x");
        QTest::newRow("empty") << "" << QByteArray();
    }
    void csvFieldsAsRfc4180() {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        QCOMPARE(CsvField(text), field);
    }

    void csvHasARowPerRecordAndPerPupil() {
        TClassBookFolder folder;
        TRecordStore store(folder.Path());
        store.Open();
        const QString lena = *store.AddPupil("Lena, \"L\"");
        for (int i = 0; i < 3; ++i) {
            store.Record(vexorad::testing::Record(store, lena, i));
        }
        // The separator is named here, so the test does not depend on the language in force, which
        // would choose a semicolon.
        const QByteArray csv = ReportCsv(store, BuildReport(store, 0), TCsvSeparator::Comma);
        QVERIFY(csv.endsWith("\r\n"));
        const QList<QByteArray> lines = csv.split('\n');
        // A title row, three records, one summary and the empty piece after the last line break.
        QCOMPARE(lines.size(), 1 + 3 + 1 + 1);
        int records = 0, summaries = 0;
        for (const QByteArray& line : lines) {
            records += line.startsWith("record,");
            summaries += line.startsWith("summary,");
        }
        QCOMPARE(records, 3);
        QCOMPARE(summaries, 1);
        QVERIFY(csv.contains(",\"Lena, \"\"L\"\"\","));
    }

    void thePdfReportIsVectorText() {
        TClassBookFolder folder;
        TRecordStore store(folder.Path());
        store.Open();
        const QString lena = *store.AddPupil("Lena");
        for (int i = 0; i < 20; ++i) {
            store.Record(vexorad::testing::Record(store, lena, i));
        }
        const QString pdf = folder.Dir() + "/report.pdf";
        QString error;
        QVERIFY2(WriteReportPdf(store, BuildReport(store, 0), pdf, &error), qPrintable(error));
        QVERIFY(Bytes(pdf).startsWith("%PDF-"));
        QProcess text;
        text.start("pdftotext", {pdf, "-"});
        QVERIFY(text.waitForFinished());
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        // The words can be read back out, so they are in the file as text and not as outlines or a
        // picture, and the teacher can search and copy them.
        QVERIFY2(words.contains("Klassebuch") && words.contains("Lena") && words.contains("Stuf 1"),
                 qPrintable(words));
        // No page is a picture: the charts are drawn, not pasted.
        QVERIFY(!Bytes(pdf).contains("/Subtype /Image"));
    }

    void theReportDialogShowsTheClass() {
        TClassBookFolder folder;
        MakeBook(folder.Path());
        SetPin("1234");
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        // The book is empty when it opens, so nobody is asked for. Lena is added through the
        // desk's own store and then chosen, and the riddles count for her.
        const QString lena = *f.desk->Store().AddPupil("Lena");
        f.desk->ChoosePupil(lena);
        for (int i = 0; i < 3; ++i) {
            f.PlayRight();
        }
        TClassBookFolder out;
        QStringList saved;
        f.desk->Ask().saveFile = [&](const QString&, const QString& filter) {
            // The kind of export is told from the file filter the desk hands over. The class file
            // is given without its ending, and the reading below finds it with the ending added.
            saved << out.Dir() + (filter.contains("csv")   ? "/class.csv"
                                  : filter.contains("pdf") ? "/class.pdf"
                                                           : "/class");
            return saved.back();
        };
        f.dialog = [&](QDialog& dialog) {
            auto* table = dialog.findChild<QTableWidget*>("twClass");
            // One row: the guest has not played, so no row stands for the guest.
            QCOMPARE(table->rowCount(), 1);
            QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Lena"));
            QCOMPARE(table->item(0, 1)->text(), QStringLiteral("3"));
            QCOMPARE(table->item(0, 2)->text(), QStringLiteral("100 %"));
            QVERIFY(dialog.findChild<QChartView*>("cvProgress")->chart()->series().size() == 1);
            // The nine symbols of the three riddles, each under the step that found it.
            auto* steps = dialog.findChild<QTableWidget*>("twSteps");
            QVERIFY(steps->rowCount() >= 1);
            int asked = 0;
            for (int row = 0; row < steps->rowCount(); ++row) {
                // Three riddles of three symbols make nine, spread over as many kinds of step as
                // the riddles happened to need. The boards are drawn by chance, so the sum is
                // checked and not the single rows.
                asked += steps->item(row, 1)->text().toInt();
                QCOMPARE(steps->item(row, 2)->text(), QStringLiteral("100 %"));
            }
            QCOMPARE(asked, 9);
            for (const char* button : {"btCsv", "btPdf", "btExport"}) {
                QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
            }
            dialog.reject();
        };
        f.pins = {"1234"};
        f.Item("mGameClassBook")->trigger();
        QCOMPARE(saved.size(), 3);
        QVERIFY(Bytes(out.Dir() + "/class.csv").contains("summary;"));
        QVERIFY(Bytes(out.Dir() + "/class.pdf").startsWith("%PDF-"));
        QCOMPARE(ReadClassFile(out.Dir() + "/class.vexorad-class").file.records.size(),
                 std::size_t(3));
        // Without the PIN the report stays shut.
        int opened = 0;
        f.dialog = [&](QDialog&) { ++opened; };
        f.pins = {"9999"};
        f.Item("mGameClassBook")->trigger();
        QCOMPARE(opened, 0);
    }

    // A teacher's export that cannot be written whole (the stick is full: no file may grow past
    // a few bytes) says so once, and the export of last week stays as it was.
    void anExportThatCannotBeWrittenKeepsTheOldFile() {
        TClassBookFolder folder;
        MakeBook(folder.Path());
        SetPin("1234");
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        f.desk->ChoosePupil(*f.desk->Store().AddPupil("Lena"));
        for (int i = 0; i < 3; ++i) {
            f.PlayRight();
        }
        TClassBookFolder out;
        const QStringList names{"/class.csv", "/class.pdf", "/class.vexorad-class"};
        for (const QString& name : names) {
            Write(out.Dir() + name, "old export");
        }
        f.desk->Ask().saveFile = [&](const QString&, const QString& filter) {
            return out.Dir() + (filter.contains("csv")   ? names[0]
                                : filter.contains("pdf") ? names[1]
                                                         : names[2]);
        };
        f.dialog = [&](QDialog& dialog) {
            {
                // The limit holds for the clicks alone and ends before the dialog closes.
                // Sixty-four bytes are fewer than any of the three exports needs, so each starts
                // well and fails part of the way.
                const TFileSizeLimit small(64);
                for (const char* button : {"btCsv", "btPdf", "btExport"}) {
                    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
                }
            }
            dialog.reject();
        };
        f.shown.clear();
        f.pins = {"1234"};
        f.Item("mGameClassBook")->trigger();
        QCOMPARE(f.shown.size(), std::size_t(3));
        for (const TShownBox& box : f.shown) {
            QCOMPARE(box.icon, QMessageBox::Warning);
            // The box must carry the system's own reason, so the teacher learns that it is the
            // room on the stick and not the class book.
            QVERIFY2(box.text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
                     qPrintable(box.text));
        }
        for (const QString& name : names) {
            QCOMPARE(Bytes(out.Dir() + name), QByteArray("old export"));
        }
        // Hidden files are counted too: a temporary file left beside the old exports would make
        // the number larger than three.
        QCOMPARE(QDir(out.Dir()).entryList(QDir::Files | QDir::Hidden).size(), names.size());
    }

    // Deleted for good on the teacher's computer, at the parents' request: the next import of
    // the share, whose class files still hold the pupil, does not bring them back.
    void aPupilDeletedForGoodStaysDeletedOnImport() {
        TClassBookFolder teacher, share;
        TRecordStore store(teacher.Path());
        store.Open();
        // Lena and Tom have played here; the share holds this computer's own class file.
        std::array<QString, 2> pupils{*store.AddPupil("Lena"), *store.AddPupil("Tom")};
        for (int i = 0; i < 6; ++i) {
            store.Record(vexorad::testing::Record(store, pupils[std::size_t(i % 2)], i));
        }
        // Written before the deletion, so the file on the share goes on holding Lena and her three
        // records.
        QVERIFY(WriteClassFile(store, share.Dir() + "/mine.vexorad-class", nullptr));
        const QString lena = pupils[0];
        QVERIFY(store.DeletePupilForGood(lena));
        const TImportResult again = ImportClassFolder(store, share.Dir());
        QVERIFY(!again.failed && again.refused.empty());
        QCOMPARE(again.newRecords, 0);
        QVERIFY(!store.Pupil(lena));
        QCOMPARE(Count(store, "pupils"), 1);
        QCOMPARE(Count(store, "records"), 3);
        // Nothing by which she could be named stays in the file.
        QVERIFY(!Bytes(teacher.Path()).contains(lena.toLatin1()));
    }

    void deletedForGoodLeavesNothingInTheFile() {
        TClassBookFolder folder;
        TRecordStore store(folder.Path());
        store.Open();
        // A name unlike any other text in the file, so finding it in the bytes could mean just one
        // thing.
        const QString name = QStringLiteral("Quirinaxelotl");
        const QString id = *store.AddPupil(name);
        const QString keep = *store.AddPupil("Lena");
        for (int i = 0; i < 50; ++i) {
            TRiddleRecord r = vexorad::testing::Record(store, i % 2 ? id : keep, i);
            r.answers[0] = QStringLiteral("7777%1").arg(i);
            store.Record(r);
        }
        QVERIFY(store.DeletePupilForGood(id));
        QCOMPARE(Count(store, "records"), 25);
        QVERIFY(!store.Pupil(id));
        // SQLite leaves deleted content in free pages and in the "-wal" file unless told
        // otherwise, so both files are searched as raw bytes. A query would not show such remains.
        // The store is still open, so nothing has been tidied up by closing it.
        for (const QString& file : {folder.Path(), folder.Path() + "-wal"}) {
            QVERIFY2(!Bytes(file).contains(name.toUtf8()), qPrintable(file));
            QVERIFY(!Bytes(file).contains(id.toLatin1()));
        }
    }

    // The work a stored hash carries is read off the hash; too little would make the lock none,
    // too much would hold the window. Checked without computing it.
    void aStoredHashCarriesWorkWithinBounds_data() {
        QTest::addColumn<int>("iterations");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one") << 1 << false;
        QTest::newRow("just too few") << kFewestPinIterations - 1 << false;
        QTest::newRow("the fewest") << kFewestPinIterations << true;
        QTest::newRow("new hashes") << kPinIterations << true;
        QTest::newRow("the most") << kMostPinIterations << true;
        QTest::newRow("just too many") << kMostPinIterations + 1 << false;
        QTest::newRow("ten million") << 10'000'000 << false;
    }
    void aStoredHashCarriesWorkWithinBounds() {
        QFETCH(int, iterations);
        QFETCH(bool, accepted);
        const QString made = HashPin("1234", kFewestPinIterations);
        // A sound hash with its number of rounds exchanged and its other fields kept, so that
        // number is the one thing the check can object to.
        const QString stored =
            QStringLiteral("pbkdf2-sha256$%1$").arg(iterations) + made.section(u'$', 2);
        QCOMPARE(IsPinHash(stored), accepted);
        if (!accepted) {
            // Refused before any work: the right PIN does not open it either.
            QVERIFY(!PinMatches("1234", stored));
        }
    }

    // Each wrong PIN in a row doubles the wait before the next is asked, up to half a minute;
    // while it runs the window is not held, the teacher is told how long, and no PIN is asked.
    void wrongPinsInARowWaitLongerEachTime() {
        TClassBookFolder folder;
        SetPin("4321");
        TDesk f;
        f.OpenDesk(folder.Path());
        qint64 now = 1'000'000;
        // The desk asks this for the time, so the waits pass by adding to a number and the test
        // does not have to sit through a minute and a half. The value is read by reference on each
        // call.
        f.desk->Ask().clock = [&] { return now; };
        // Each wait doubles the one before it: after 16000 would come 32000, which is cut to 30000
        // and stays there.
        const qint64 waits[] = {1000, 2000, 4000, 8000, 16000, 30000, 30000};
        for (const qint64 wait : waits) {
            f.pins = {"1111"};
            QVERIFY(!f.desk->TeacherAgrees());
            // The wrong PIN has been taken from the list, so the question was really asked and its
            // answer judged.
            QVERIFY(f.pins.isEmpty());
            // Just before the wait is over: not asked, and told so.
            now += wait - 1;
            f.pins = {"4321"};
            f.shown.clear();
            QVERIFY(!f.desk->TeacherAgrees());
            QCOMPARE(f.pins, QStringList{"4321"});
            QCOMPARE(f.shown.size(), std::size_t(1));
            QVERIFY2(f.shown[0].text.contains(QStringLiteral(" 1 s")), qPrintable(f.shown[0].text));
            now += 1;
        }
        // The right PIN once the wait is over, and the count starts again.
        f.pins = {"4321"};
        QVERIFY(f.desk->TeacherAgrees());
        f.pins = {"1111"};
        QVERIFY(!f.desk->TeacherAgrees());
        // After the right PIN the next wrong one costs the first wait of 1000 again, not a further
        // 30000.
        now += waits[0];
        f.pins = {"4321"};
        QVERIFY(f.desk->TeacherAgrees());
    }

    // The game started again (a new desk on the same settings file) keeps the wait: from the
    // wrong PINs of the last run, or, where the last wrong PIN lies in the future (the clock
    // turned back), for no longer than the whole wait.
    void theWaitAfterWrongPinsHoldsAcrossARestart_data() {
        QTest::addColumn<int>("wrong");    // wrong PINs in the last run; 0: the file says
        QTest::addColumn<qint64>("wait");  // what is left of the wait after the restart
        QTest::newRow("three wrong PINs") << 3 << qint64(4000);
        QTest::newRow("the last in the future") << 0 << qint64(30000);
    }
    void theWaitAfterWrongPinsHoldsAcrossARestart() {
        QFETCH(int, wrong);
        QFETCH(qint64, wait);
        TClassBookFolder folder;
        SetPin("4321");
        qint64 now = 1'000'000;
        if (wrong > 0) {
            TDesk f;
            f.OpenDesk(folder.Path());
            f.desk->Ask().clock = [&] { return now; };
            for (int i = 0; i < wrong; ++i) {
                f.pins = {"1111"};
                QVERIFY(!f.desk->TeacherAgrees());
                QVERIFY(f.pins.isEmpty());
                now += 60'000;
            }
            now -= 60'000;
        } else {
            TSettingsStore settings;
            QVERIFY(!settings.SetValue("teacher/wrong-pins", "9"));
            QVERIFY(!settings.SetValue(
                "teacher/wrong-pin-at",
                QString::number(QDateTime::currentMSecsSinceEpoch() + 365 * 24 * 3600 * 1000LL)));
        }
        // A clock that only goes forward starts anew with the program.
        now = 5'000;
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->Ask().clock = [&] { return now; };
        f.pins = {"4321"};
        QVERIFY(!f.desk->TeacherAgrees());
        QCOMPARE(f.pins, QStringList{"4321"});
        QCOMPARE(f.shown.size(), std::size_t(1));
        QVERIFY2(f.shown[0].text.contains(QStringLiteral(" %1 s").arg(wait / 1000)),
                 qPrintable(f.shown[0].text));
        now += wait;
        QVERIFY(f.desk->TeacherAgrees());
        // The right PIN starts the count again, for the next start too.
        TDesk again;
        again.OpenDesk(folder.Path());
        again.desk->Ask().clock = [&] { return now; };
        again.pins = {"4321"};
        QVERIFY(again.desk->TeacherAgrees());
    }

    // A book whose step to the next version fails is a book not brought up to date, which may
    // well be sound: it is never called damaged (whence it could be moved aside), and it is left
    // as it was.
    void aFailedMigrationIsNoDamage() {
        TClassBookFolder folder;
        // The first version's tables, and a column the second step adds already there.
        MakeRawBook(folder.Path(),
                    {"CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                     "CREATE TABLE pupils(id TEXT PRIMARY KEY, name TEXT NOT NULL, position "
                     "INTEGER NOT NULL, renamed_at INTEGER NOT NULL, removed INTEGER NOT NULL "
                     "DEFAULT 0, adaptive INTEGER NOT NULL DEFAULT 0)",
                     "CREATE TABLE records(id TEXT PRIMARY KEY, board TEXT NOT NULL)",
                     "INSERT INTO meta VALUES('computer', '6aa6eafa-d56b-47ed-9405-7c9fbffe8904')",
                     "PRAGMA user_version=1"});
        const QByteArray before = Bytes(folder.Path());
        {
            TRecordStore store(folder.Path());
            QCOMPARE(store.Open(), TRecordStore::TState::Unavailable);
            // The message names the version the step started from, so the teacher or whoever helps
            // knows how far the book had come.
            QVERIFY2(store.Error().contains(QStringLiteral("from schema 1")),
                     qPrintable(store.Error()));
        }
        QCOMPARE(Bytes(folder.Path()), before);
        // The desk names it as a book it cannot write to, and offers nothing to move aside.
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        QVERIFY(f.shown.empty());
        f.Item("mGameClassBook")->trigger();
        QCOMPARE(f.shown.size(), std::size_t(1));
        // Without the Reset button there is no way from this box to moving the book aside, so a
        // sound book cannot be put away by a hasty click.
        QVERIFY(!(f.shown[0].buttons & QMessageBox::Reset));
        QCOMPARE(Bytes(folder.Path()), before);
    }

    // While another program holds the book in a write (an import), the riddles played wait, in
    // memory and beside the book, and are written once it is free: none is lost, no box stops
    // the child, and the title says the book is busy. Also when the game is gone before then.
    void noRiddleIsLostWhileTheBookIsHeld_data() {
        QTest::addColumn<bool>("closedMeanwhile");
        QTest::newRow("written when the book is free") << false;
        QTest::newRow("written at the next start") << true;
    }
    void noRiddleIsLostWhileTheBookIsHeld() {
        QFETCH(bool, closedMeanwhile);
        TClassBookFolder folder;
        MakeBook(folder.Path(), {"Lena"});
        const QString waiting = folder.Path() + ".waiting";
        // Kept by pointer so that one of the rows can end the game while the book is still held.
        auto f = std::make_unique<TDesk>();
        f->OpenDesk(folder.Path());
        f->desk->OpenStore();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "import");
            db.setDatabaseName(folder.Path());
            QVERIFY(db.open());
            QSqlQuery q(db);
            // BEGIN IMMEDIATE takes SQLite's write lock at once. In WAL mode others may still
            // read, but the desk's records cannot be written until the COMMIT, and there are fifty
            // of them to keep.
            QVERIFY(q.exec("BEGIN IMMEDIATE"));
            QVERIFY(q.exec("UPDATE pupils SET name = 'Lena B.'"));
            for (int i = 0; i < 50; ++i) {
                f->PlayRight();
            }
            QCOMPARE(f->window->State().iCorrect, 50);
            QVERIFY(f->shown.empty());
            QVERIFY2(f->window->windowTitle().contains("D'Klassebuch ass grad besat"),
                     qPrintable(f->window->windowTitle()));
            // The riddles must already be on disk beside the book while it is held; in memory
            // alone they would be lost with the game in the second row. Like the book's folder,
            // the file is for its user alone.
            QVERIFY(QFileInfo(waiting).isFile());
            // The word struct is needed here, as stat is also the name of the function called on
            // the next line.
            struct stat mode {};
            QCOMPARE(stat(QFile::encodeName(waiting).constData(), &mode), 0);
            QCOMPARE(mode.st_mode & 0777, 0600u);
            if (closedMeanwhile) {
                // Ended before the COMMIT, so the desk has no chance to write the records on its
                // way out and the next start has to find them in the file.
                f.reset();
            }
            QVERIFY(q.exec("COMMIT"));
            db.close();
        }
        QSqlDatabase::removeDatabase("import");
        if (closedMeanwhile) {
            f = std::make_unique<TDesk>();
            f->OpenDesk(folder.Path());
            f->desk->OpenStore();
        }
        // Waits with the event loop running, since the desk tries again by itself once the book is
        // free and nobody presses anything. When all fifty are in, the title is the usual one and
        // the file beside the book is gone.
        QTRY_COMPARE(f->desk->Store().Records().size(), std::size_t(50));
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Vexorad"));
        QVERIFY(!QFileInfo::exists(waiting));
        // Each once, in the order played.
        f->PlayRight();
        const std::vector<TRiddleRecord> records = f->desk->Store().Records();
        QCOMPARE(records.size(), std::size_t(51));
        QCOMPARE(std::count_if(records.begin(), records.end(),
                               [](const TRiddleRecord& r) { return r.AllRight(); }),
                 51);
        QCOMPARE(f->shown.size(), std::size_t(0));
    }

    // What waits beside the book from an earlier run is outside input too: kept once each, a
    // record the book cannot take left out without the others, and what is no list of records
    // of ours (or no file) adds nothing and holds nothing up.
    void recordsLeftWaitingAreTakenUpWithCare_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("kept");
        QTest::newRow("two records") << "two" << 2;
        QTest::newRow("one record twice") << "twice" << 1;
        QTest::newRow("one of a pupil not in the book") << "stranger" << 1;
        QTest::newRow("garbage") << "garbage" << 0;
        QTest::newRow("a FIFO") << "fifo" << 0;
    }
    void recordsLeftWaitingAreTakenUpWithCare() {
        QFETCH(QString, content);
        QFETCH(int, kept);
        TClassBookFolder folder;
        const QString waiting = folder.Path() + ".waiting";
        QJsonArray list;
        {
            TRecordStore store(folder.Path());
            QCOMPARE(store.Open(), TRecordStore::TState::Open);
            const QString lena = *store.AddPupil("Lena");
            const auto add = [&](const QString& pupil, int n) {
                // RecordValues() gives a record's fields by name, which is the form the waiting
                // file holds: a JSON list with one object for each riddle.
                list.append(QJsonObject::fromVariantMap(
                    TRecordStore::RecordValues(vexorad::testing::Record(store, pupil, n))));
            };
            add(lena, 1);
            if (content == "two") {
                add(QString(), 2);
            } else if (content == "twice") {
                // The very same record again, with the same id, as it would be if the game ended
                // between writing it to the book and clearing the file.
                list.append(list[0]);
            } else if (content == "stranger") {
                // A pupil id that the book does not know. This record cannot be taken, and Lena's
                // beside it must not be lost with it.
                add(QUuid::createUuid().toString(QUuid::WithoutBraces), 3);
            }
        }
        if (content == "fifo") {
            // Opening a FIFO to read waits until somebody writes to it, and nobody does here. A
            // desk that opened it without looking first would hang the test.
            QCOMPARE(mkfifo(QFile::encodeName(waiting).constData(), 0600), 0);
        } else {
            Write(waiting,
                  content == "garbage" ? QByteArray(4096, '[') : QJsonDocument(list).toJson());
        }
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        // Compared without waiting: OpenStore() takes the records up before it returns.
        QCOMPARE(f.desk->Store().Records().size(), std::size_t(kept));
        QVERIFY(f.shown.empty());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Vexorad"));
        // Once the book has them, nothing waits any more.
        QCOMPARE(QFileInfo::exists(waiting), kept == 0);
    }

    // Something in the book's place that is no file: named as that, opened by nobody (a FIFO
    // would hold the game), and nothing of Qt's on stderr beside it.
    void aBookThatIsNoFileSaysSo_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("a folder") << false;
        QTest::newRow("a FIFO") << true;
    }
    void aBookThatIsNoFileSaysSo() {
        QFETCH(bool, fifo);
        TClassBookFolder folder;
        if (fifo) {
            QCOMPARE(mkfifo(QFile::encodeName(folder.Path()).constData(), 0600), 0);
        } else {
            QVERIFY(QDir().mkdir(folder.Path()));
        }
        // Makes the test fail on Qt's warning about a connection removed while in use; other
        // warnings do not count.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("removeDatabase")));
        // With IfMissing the store may make a book, but something that is no file already has its
        // name, so both ways must end the same.
        for (const TRecordStore::TCreate create :
             {TRecordStore::TCreate::Never, TRecordStore::TCreate::IfMissing}) {
            TRecordStore store(folder.Path());
            QCOMPARE(store.Open(create), TRecordStore::TState::Unavailable);
            QVERIFY2(store.Error().contains(QStringLiteral("no regular file")),
                     qPrintable(store.Error()));
        }
    }

    // Choosing through "Spiller…" as a child does: a click on the name, then OK (or a double
    // click). Each riddle played after a choice goes to the pupil the title names.
    void switchingThePlayerIsCertain_data() {
        QTest::addColumn<QStringList>("choices");  // "-" plays a riddle, "start" shows one
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("a riddle after each")
            << QStringList{"Tom", "-", "Mia", "-", "Lena", "-"} << false;
        QTest::newRow("three in a row, then a riddle")
            << QStringList{"Tom", "Mia", "Lena", "-"} << false;
        // Changes of mind between riddles: the riddles go to Tom, Tom and Tom, and to Lena none,
        // though she was chosen in between.
        QTest::newRow("back and forth")
            << QStringList{"Tom", "-", "Lena", "Tom", "-", "-"} << false;
        QTest::newRow("the same name again")
            << QStringList{"Lena", "-", "Lena", "-", "Mia", "-"} << false;
        QTest::newRow("to the guest and back")
            << QStringList{"Gaascht", "-", "Tom", "-", "Gaascht", "-"} << false;
        // "start" shows a riddle and leaves it waiting while another player is chosen. Two riddles
        // are expected in the book, one of Tom's and one of Lena's: a waiting riddle is not handed
        // in for either player, and the next "-" begins with a new one.
        QTest::newRow("while a riddle waits")
            << QStringList{"start", "Tom", "-", "start", "Mia", "start", "Lena", "-"} << false;
        QTest::newRow("by double clicks") << QStringList{"Tom", "-", "Mia", "Lena", "-"} << true;
    }
    void switchingThePlayerIsCertain() {
        QFETCH(QStringList, choices);
        QFETCH(bool, doubleClick);
        TClassBookFolder folder;
        std::map<QString, QString> ids{{"Gaascht", QString()}};
        {
            TRecordStore store(folder.Path());
            store.Open();
            for (const char* name : {"Lena", "Tom", "Mia"}) {
                ids[name] = *store.AddPupil(name);
            }
        }
        TDesk f;
        // The answer to the question at the opening of the book, and later the name the loop has
        // chosen last. The handler reads it when the dialog opens.
        QString choice = "Lena";
        f.dialog = [&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>("lwPupils");
            const QList<QListWidgetItem*> items = list->findItems(choice, Qt::MatchExactly);
            QCOMPARE(items.size(), 1);
            // The click lands in the middle of the name as it is drawn, so it goes through the
            // list's own handling of the mouse. Setting the row by program would pass even if a
            // click did not select.
            const QPoint at = list->visualItemRect(items[0]).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            if (doubleClick) {
                // A double click has to be enough to choose and to close the dialog, so OK is not
                // pressed after it.
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            } else {
                QTest::mouseClick(dialog.findChild<QPushButton*>("btOk"), Qt::LeftButton);
            }
        };
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        QStringList expected;
        for (const QString& step : choices) {
            if (step == "start") {
                f.Press();
            } else if (step != "-") {
                choice = step;
                f.Item("mSettingsPlayer")->trigger();
            } else {
                f.PlayRight();
                expected << choice;
            }
        }
        QStringList recorded;
        for (const TRiddleRecord& record : f.desk->Store().Records()) {
            // Goes from a pupil's id back to the name; the guest is in the map with an empty id,
            // as in the records.
            const auto named = std::find_if(
                ids.begin(), ids.end(), [&](const auto& id) { return id.second == record.pupil; });
            recorded << named->first;
        }
        QCOMPARE(recorded, expected);
        QCOMPARE(f.window->windowTitle(),
                 choice == "Gaascht" ? QStringLiteral("Vexorad") : "Vexorad – " + choice);
    }

    // The teacher pastes the class's names into the class list's "Lëscht derbäisetzen…".
    void aListOfNamesFillsTheClass_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("classList");  // after the list, "Lena" there before
        QTest::addColumn<int>("warnings");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("told");  // the last sentence said, where the row names it
        QTest::newRow("one per line")
            << "Tom\nMia\r\nZoé" << QStringList{"Lena", "Tom", "Mia", "Zoé"} << 0 << "lb"
            << "";
        QTest::newRow("empty lines and duplicates skipped")
            << "\n Tom \n\nTom\nLena\n  \nMia\n"
            << QStringList{"Lena", "Tom", "Mia"} << 0 << "lb"
            << "";
        QTest::newRow("a spreadsheet's CSV column")
            << "\xEF\xBB\xBF\"Muller, Tom\";;\n\"Zoé \"\"Zo\"\"\"\nMia;"
            << QStringList{"Lena", "Muller, Tom", "Zoé \"Zo\"", "Mia"} << 0 << "lb"
            << "";
        QTest::newRow("lines that are no name are counted")
            << "Tom\n" + QString(61, u'x') + "\nMia\u202E\nMia\n\u2800"
            << QStringList{"Lena", "Tom", "Mia"} << 1 << "lb"
            << "Linnen ouni Numm, iwwersprongen: 3";
        QTest::newRow("nothing new") << "Lena\n\n"
                                     << QStringList{"Lena"} << 0 << "lb"
                                     << "";
        QTest::newRow("names that look the same are one")
            << "LENA\nLe\u0301a\nL\u00e9a\nlena\nTom\nTOM"
            << QStringList{"Lena", "Le\u0301a", "Tom"} << 0 << "lb"
            << "";
        // The count reads right for one in every language.
        const std::pair<const char*, const char*> one[] = {
            {"lb", "Linnen ouni Numm, iwwersprongen: 1"},
            {"de", "Zeilen ohne Namen, übersprungen: 1"},
            {"fr", "Lignes sans nom, ignorées\u00a0: 1"},
            {"en", "Lines without a name, skipped: 1"},
            {"pt", "Linhas sem nome, ignoradas: 1"},
        };
        for (const auto& [language, told] : one) {
            QTest::addRow("one line that is no name, %s", language)
                << "Tom\n\u2800" << QStringList{"Lena", "Tom"} << 1 << language << told;
        }
        QStringList many;
        for (int i = 1; i <= kMaxClassFilePupils; ++i) {
            many << QStringLiteral("Kand %1").arg(i);
        }
        QTest::newRow("more than a class file holds, refused whole")
            << many.join(u'\n') << QStringList{"Lena"} << 1 << "lb"
            << "";
        many.removeLast();
        QStringList full{"Lena"};
        full << many;
        QTest::newRow("as many as a class file holds") << many.join(u'\n') << full << 0 << "lb"
                                                       << "";
    }
    void aListOfNamesFillsTheClass() {
        QFETCH(QString, list);
        QFETCH(QStringList, classList);
        QFETCH(int, warnings);
        QFETCH(QString, language);
        QFETCH(QString, told);
        TClassBookFolder folder;
        MakeBook(folder.Path(), {"Lena"});
        SetPin("1234");
        TDesk f;
        f.OpenDesk(folder.Path());
        f.dialog = [&](QDialog& dialog) {
            if (dialog.objectName() == "dlgNameList") {
                dialog.findChild<QPlainTextEdit*>("peNames")->setPlainText(list);
                QTest::mouseClick(dialog.findChild<QPushButton*>("btOk"), Qt::LeftButton);
                return;
            }
            if (dialog.objectName() == "dlgClass") {
                QTest::mouseClick(dialog.findChild<QPushButton*>("btAddList"), Qt::LeftButton);
                QCOMPARE(dialog.findChild<QListWidget*>("lwClass")->count(), classList.size());
            }
        };
        f.desk->OpenStore();
        f.shown.clear();
        f.pins = {"1234"};
        SwitchLanguage(language);
        f.desk->ClassListDialog();
        SwitchLanguage("lb");
        QCOMPARE(ClassList(f.desk->Store()), classList);
        QCOMPARE(int(f.shown.size()), warnings);
        if (!told.isEmpty()) {
            QCOMPARE(f.shown.back().text, told);
        }
    }

    // The same from a file: a text from a spreadsheet on Windows (Latin-1), a UTF-8 one; a FIFO
    // or a folder is no list and is not read.
    // The file's bounds are checked line by line before anything of it is shown: a file of one
    // long word, a line longer than a name could be, more names than a class holds, or more
    // bytes than such a list takes, is refused whole and shows nothing.
    void aListFileOfNames_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("classList");
        QTest::addColumn<QString>("told");  // a part of the sentence said, if any
        const QString noList = "Dës Datei ass keng Lëscht vun Nimm.";
        QTest::newRow("utf-8") << "utf-8" << QStringList{"Zoé", "Loïc"} << "";
        QTest::newRow("latin-1") << "latin-1" << QStringList{"Zoé", "Loïc"} << "";
        QTest::newRow("fifo") << "fifo" << QStringList{} << noList;
        QTest::newRow("folder") << "folder" << QStringList{} << noList;
        QTest::newRow("one word of 1,040,000 characters") << "word" << QStringList{} << noList;
        QTest::newRow("a line longer than its bound among names")
            << "long line" << QStringList{} << noList;
        QTest::newRow("a line as long as its bound, no name")
            << "bound line" << QStringList{"Zoé", "Loïc"} << "Linnen ouni Numm, iwwersprongen: 1";
        QTest::newRow("more names than a class holds")
            << "too many" << QStringList{} << "héchstens 1000 Kanner";
        QTest::newRow("more bytes than a list takes") << "too large" << QStringList{} << noList;
        QTest::newRow("empty lines aplenty") << "empty lines" << QStringList{"Zoé", "Loïc"} << "";
    }
    void aListFileOfNames() {
        QFETCH(QString, kind);
        QFETCH(QStringList, classList);
        QFETCH(QString, told);
        TClassBookFolder folder, files;
        SetPin("1234");
        const QString path = files.Dir() + "/names.csv";
        const QString names = QStringLiteral("Zoé\r\nLoïc\r\n");
        if (kind == "utf-8") {
            Write(path, names.toUtf8());
        } else if (kind == "latin-1") {
            Write(path, names.toLatin1());
        } else if (kind == "word") {
            Write(path, QByteArray(1'040'000, 'a'));
        } else if (kind == "long line" || kind == "bound line") {
            const qsizetype length = kMaxListLineBytes + (kind == "long line" ? 1 : 0);
            const QList<QByteArray> lines = names.toUtf8().split('\n');
            Write(path, lines[0] + "\n" + QByteArray(length, 'x') + "\r\n" + lines[1] + "\n");
        } else if (kind == "too many") {
            QByteArray many;
            for (int i = 0; i <= kMaxClassFilePupils; ++i) {
                many += "Kand " + QByteArray::number(i) + "\n";
            }
            Write(path, many);
        } else if (kind == "too large") {
            Write(path, names.toUtf8() + QByteArray(kMaxListBytes, '\n'));
        } else if (kind == "empty lines") {
            Write(path, QByteArray(kMaxListBytes - 16, '\n') + names.toUtf8());
        } else if (kind == "fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(QDir().mkdir(path));
        }
        TDesk f;
        f.OpenDesk(folder.Path());
        QString shown;
        int lines = 0;
        f.dialog = [&](QDialog& dialog) {
            if (auto* classDialog = qobject_cast<TClassListDialog*>(&dialog)) {
                classDialog->openList = [&] { return path; };
                QTest::mouseClick(dialog.findChild<QPushButton*>("btAddList"), Qt::LeftButton);
            } else {
                QTest::mouseClick(dialog.findChild<QPushButton*>("btFromFile"), Qt::LeftButton);
                auto* text = dialog.findChild<QPlainTextEdit*>("peNames");
                shown = text->toPlainText();
                lines = text->blockCount();
                QTest::mouseClick(dialog.findChild<QPushButton*>("btOk"), Qt::LeftButton);
            }
        };
        f.desk->OpenStore();
        f.pins = {"1234"};
        f.desk->ClassListDialog();
        QCOMPARE(ClassList(f.desk->Store()), classList);
        if (told.isEmpty()) {
            QVERIFY(f.shown.empty());
        } else {
            QCOMPARE(f.shown.size(), std::size_t(1));
            QVERIFY2(f.shown[0].text.contains(told), qPrintable(f.shown[0].text));
        }
        // A file refused shows nothing of itself; the empty lines of one taken are left out.
        QCOMPARE(shown.isEmpty(), classList.isEmpty());
        QVERIFY(lines <= 4);
        // The first names set the class up; a file that is no list makes no book.
        QCOMPARE(QFileInfo::exists(folder.Path()), !classList.isEmpty());
    }

    // Another program holds the book while the teacher changes the class list: the change is
    // not made, a sentence says why, and what was typed stays where it was typed; once the book
    // is free, the same click makes the change.
    void nothingTheTeacherAddsIsDroppedSilently_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("typed");  // the names asked for, as they came back
        QTest::addColumn<QStringList>("after");  // the class list once the book was free
        QTest::newRow("a list") << "btAddList" << QStringList{}
                                << QStringList{"Lena", "Mia", "Tom", "Zoé"};
        QTest::newRow("a name") << "btAdd" << QStringList{"", "Tom"}
                                << QStringList{"Lena", "Mia", "Tom"};
        QTest::newRow("a rename") << "btRename" << QStringList{"Mia", "Tom"}
                                  << QStringList{"Lena", "Tom"};
        QTest::newRow("a removal") << "btRemove" << QStringList{} << QStringList{"Lena"};
        QTest::newRow("a move") << "btUp" << QStringList{} << QStringList{"Mia", "Lena"};
    }
    void nothingTheTeacherAddsIsDroppedSilently() {
        QFETCH(QString, button);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, after);
        const QStringList before = {"Lena", "Mia"};
        TClassBookFolder folder;
        MakeBook(folder.Path(), before);
        SetPin("1234");
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        TBookHolder holder(folder.Path());
        QVERIFY(holder.Holds());
        // What the teacher saw when the change was refused, then frees the book.
        QStringList toldWhileHeld;
        const auto freeTheBook = [&] {
            for (const TShownBox& box : f.shown) {
                toldWhileHeld << box.text;
            }
            holder.Stop();
        };
        QStringList asked;
        f.desk->Ask().name = [&](const QString&, const QString& text) -> std::optional<QString> {
            asked << text;
            if (asked.size() > 1) {
                freeTheBook();
                return text;
            }
            return QStringLiteral("Tom");
        };
        QString listWhileHeld;
        bool closedWhileHeld = false;
        QStringList classWhileHeld;
        f.dialog = [&](QDialog& dialog) {
            const auto click = [&](const char* name) {
                QTest::mouseClick(dialog.findChild<QPushButton*>(name), Qt::LeftButton);
            };
            if (dialog.objectName() == "dlgNameList") {
                auto* names = dialog.findChild<QPlainTextEdit*>("peNames");
                names->setPlainText("Tom\nZoé");
                click("btOk");
                listWhileHeld = names->toPlainText();
                closedWhileHeld = dialog.result() == QDialog::Accepted;
                freeTheBook();
                click("btOk");
                QCOMPARE(dialog.result(), int(QDialog::Accepted));
                return;
            }
            auto* list = dialog.findChild<QListWidget*>("lwClass");
            list->setCurrentRow(1);
            click(qPrintable(button));
            // A name asked for came back and freed the book; a list has its own dialog.
            if (typed.isEmpty() && button != "btAddList") {
                classWhileHeld = Shown(list);
                freeTheBook();
                click(qPrintable(button));
            }
            QCOMPARE(Shown(list), after);
        };
        f.pins = {"1234"};
        f.desk->ClassListDialog();
        QCOMPARE(ClassList(f.desk->Store()), after);
        QCOMPARE(toldWhileHeld.size(), 1);
        QVERIFY2(toldWhileHeld[0].contains("vun engem anere Programm benotzt"),
                 qPrintable(toldWhileHeld[0]));
        QCOMPARE(f.shown.size(), std::size_t(1));
        QCOMPARE(asked, typed);
        if (button == "btAddList") {
            QCOMPARE(listWhileHeld, QStringLiteral("Tom\nZoé"));
            QVERIFY(!closedWhileHeld);
        } else if (typed.isEmpty()) {
            QCOMPARE(classWhileHeld, before);
        }
    }

    // The class list's duplicate check, for a name typed and a renaming alike: names that look
    // the same are one pupil. A refused name is said why and comes back as typed.
    void aNameTypedIsKeptOrSaidWhy_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("told");  // a part of the sentence, or empty when kept
        const QString twice = "steet schonn op der Klasselëscht";
        QTest::newRow("in capitals") << "btAdd"
                                     << "LENA" << twice;
        QTest::newRow("decomposed") << "btAdd"
                                    << "Le\u0301a" << twice;
        QTest::newRow("another name") << "btAdd"
                                      << "Lina"
                                      << "";
        QTest::newRow("a filler that shows nothing") << "btAdd"
                                                     << "\u3164"
                                                     << "op d'mannst ee Buschtaf oder eng Ziffer";
        QTest::newRow("renamed in other capitals") << "btRename"
                                                   << "TOM"
                                                   << "";
        QTest::newRow("renamed as another pupil") << "btRename"
                                                  << "lena" << twice;
    }
    void aNameTypedIsKeptOrSaidWhy() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, told);
        TClassBookFolder folder;
        MakeBook(folder.Path(), {"Lena", "L\u00e9a", "Tom"});
        SetPin("1234");
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        QStringList asked;
        f.desk->Ask().name = [&](const QString&, const QString& text) -> std::optional<QString> {
            asked << text;
            // The teacher gives up once the name came back.
            return asked.size() == 1 ? std::optional<QString>(name) : std::nullopt;
        };
        f.dialog = [&](QDialog& dialog) {
            dialog.findChild<QListWidget*>("lwClass")->setCurrentRow(2);
            QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
        };
        f.pins = {"1234"};
        f.desk->ClassListDialog();
        const QStringList names = ClassList(f.desk->Store());
        if (told.isEmpty()) {
            QVERIFY(f.shown.empty());
            QVERIFY(names.contains(name));
            QCOMPARE(asked.size(), 1);
        } else {
            QCOMPARE(f.shown.size(), std::size_t(1));
            QVERIFY2(f.shown[0].text.contains(told), qPrintable(f.shown[0].text));
            QCOMPARE(names, (QStringList{"Lena", "L\u00e9a", "Tom"}));
            QCOMPARE(asked.last(), name);
        }
    }

    // A game records from the moment a book is there, whoever made it: a desk that found none
    // uses the one another store made (as the teacher's tool would) from the next riddle on,
    // and a desk that joins a game under way (as the window brings it in) records as the desk
    // does from the start. Both as the guest: nobody is asked who plays in the middle of a
    // game, though the book has a class list.
    void aBookMadeWhileTheGameRunsRecordsTheNextRiddle_data() {
        QTest::addColumn<bool>("deskFirst");
        QTest::newRow("the desk there, the book made meanwhile") << true;
        QTest::newRow("the book made, the desk joining meanwhile") << false;
    }
    void aBookMadeWhileTheGameRunsRecordsTheNextRiddle() {
        QFETCH(bool, deskFirst);
        TClassBookFolder folder;
        TDesk f;
        int dialogs = 0;
        f.dialog = [&](QDialog&) { ++dialogs; };
        if (deskFirst) {
            f.OpenDesk(folder.Path());
            f.desk->OpenStore();
            f.PlayRight();
            QCOMPARE(f.desk->Store().State(), TRecordStore::TState::Absent);
            QVERIFY(!QFileInfo::exists(folder.Path()));
            MakeBook(folder.Path(), {"Lena"});
        } else {
            f.Open();
            f.PlayRight();
            MakeBook(folder.Path(), {"Lena"});
            f.desk = new TPupilsDesk(f.window->Host(), folder.Path());
            f.desk->Ask().exec = [&](QDialog& d) { f.dialog(d); };
            f.desk->OpenStore();
        }
        f.PlayRight();
        f.PlayRight();
        const std::vector<TRiddleRecord> records = f.desk->Store().Records();
        QCOMPARE(records.size(), std::size_t(2));
        QVERIFY(records[0].pupil.isEmpty());
        QVERIFY(records[0].AllRight());
        QCOMPARE(dialogs, 0);
        QVERIFY(f.shown.empty());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Vexorad"));
    }

    // A spreadsheet set to the teacher's language reads the CSV in its columns, and the report
    // writes its numbers as that language does.
    void theReportSpeaksTheTeachersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("hints");
        QTest::addColumn<QString>("step");
        QTest::newRow("lb") << "lb"
                            << ";"
                            << "33 %"
                            << "0,33"
                            << "Eng Zort an enger Rei";
        QTest::newRow("de") << "de"
                            << ";"
                            << "33 %"
                            << "0,33"
                            << "Eine Sorte in einer Reihe";
        // French puts a narrow no-break space before the percent sign, where Luxembourgish and
        // German have another space and English none.
        QTest::newRow("fr") << "fr"
                            << ";"
                            << "33\u202F%"
                            << "0,33"
                            << "Un seul symbole dans une ligne";
        QTest::newRow("en") << "en"
                            << ","
                            << "33%"
                            << "0.33"
                            << "One kind in a row";
        QTest::newRow("pt") << "pt"
                            << ";"
                            << "33%"
                            << "0,33"
                            << "Um só símbolo numa linha";
    }
    void theReportSpeaksTheTeachersLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, separator);
        QFETCH(QString, percent);
        QFETCH(QString, hints);
        QFETCH(QString, step);
        TClassBookFolder folder;
        TRecordStore store(folder.Path());
        store.Open();
        const QString lena = *store.AddPupil("Lena");
        const QString board = BoardJson({{{3, 0, 0}, {0, 3, 0}, {0, 0, 3}}}, {12, 21, 3});
        for (int i = 0; i < 3; ++i) {
            TRiddleRecord r = vexorad::testing::Record(store, lena, i);
            r.board = board;
            // One of three riddles is right, 33 per cent, and one hint over three riddles is 0.33,
            // so both numbers need rounding and the second also shows the decimal sign.
            r.verdicts = i == 0 ? 0xF : 0;
            r.hints = i == 1;
            QVERIFY(store.Record(r));
        }
        SwitchLanguage(language);
        const TClassReport report = BuildReport(store, QDateTime::currentMSecsSinceEpoch());
        const QStringList row = ClassTableRow(report.pupils[0]);
        // The language holds for the whole process. It is put back before a check can leave the
        // test, so that a failure here does not make the tests after it speak French.
        SwitchLanguage("lb");
        QCOMPARE(row[2], percent);
        QCOMPARE(row.back(), hints);
        SwitchLanguage(language);
        const QByteArray bytes = ReportCsv(store, report);
        SwitchLanguage("lb");
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // The byte order mark is three bytes long and is left out before the first line is
        // compared.
        const QString csv = QString::fromUtf8(bytes.mid(3));
        const QStringList lines = csv.split("\r\n");
        QVERIFY(lines[0].startsWith("row" + separator + "pupil_id" + separator));
        QVERIFY2(lines[1].contains(separator + step + separator), qPrintable(lines[1]));
        // The CSV is the teacher's: the boards stay in the class file.
        QVERIFY(!csv.contains("cells"));
        // The title row, three records and the summary. The same number of separators in each
        // shows that no number or name has added a column, which a comma as decimal sign would do
        // in a file set with commas.
        for (const QString& line : lines.mid(0, 5)) {
            QCOMPARE(line.count(separator), lines[0].count(separator));
        }
    }

    // A chart shows a point from the first record on, and labels each day (or each week) once.
    void theChartShowsEveryDayOnce_data() {
        QTest::addColumn<QList<int>>("daysAgo");  // of the records
        QTest::addColumn<bool>("weeks");
        QTest::addColumn<int>("labels");
        QTest::newRow("all on one day") << QList<int>{0, 0, 0} << false << 1;
        QTest::newRow("three days of a week") << QList<int>{0, 1, 5} << false << 6;
        QTest::newRow("two weeks") << QList<int>{0, 13} << false << 14;
        QTest::newRow("forty days") << QList<int>{0, 20, 40} << true << -1;
        QTest::newRow("a school year") << QList<int>{0, 100, 300} << true << -1;
    }
    void theChartShowsEveryDayOnce() {
        QFETCH(QList<int>, daysAgo);
        QFETCH(bool, weeks);
        QFETCH(int, labels);
        TClassBookFolder folder;
        TRecordStore store(folder.Path());
        store.Open();
        const QString lena = *store.AddPupil("Lena");
        constexpr qint64 kDay = 24 * 3600 * 1000LL;
        // Noon, so that no record falls on another day than meant.
        const qint64 today = QDateTime::currentMSecsSinceEpoch() / kDay * kDay + kDay / 2;
        for (int i = 0; i < daysAgo.size(); ++i) {
            TRiddleRecord r = vexorad::testing::Record(store, lena, i);
            r.at = today - daysAgo[i] * kDay;
            QVERIFY(store.Record(r));
        }
        const std::vector<TProgressPoint> points = PupilProgress(store, lena);
        std::unique_ptr<QChart> chart(ProgressChart(points, "Lena", ReportLocale()));
        QCOMPARE(chart->series().size(), 1);
        auto* line = qobject_cast<QLineSeries*>(chart->series()[0]);
        QVERIFY(line->pointsVisible());
        QCOMPARE(line->count(), int(points.size()));
        QCOMPARE(points.front().week, weeks);
        auto* axis = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal)[0]);
        const QStringList shown = axis->categoriesLabels();
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
        if (labels > 0) {
            QCOMPARE(shown.size(), labels);
        } else {
            QVERIFY(shown.size() >= 3 && shown.size() <= 16);
        }
        // Every point sits on a label's period, the first at the left.
        QCOMPARE(line->at(0).x(), 0.0);
        QVERIFY(line->at(line->count() - 1).x() <= axis->max());
    }

    // The PDF opens with the class, the dates and the day it was made, and gives each pupil a
    // page of their own with what to practise.
    void thePdfHasAHeaderAndAPagePerPupil() {
        TClassBookFolder folder;
        TRecordStore store(folder.Path());
        store.Open();
        QVERIFY(store.SetMeta(kClassNameKey, "Cycle 2.1"));
        const QString lena = *store.AddPupil("Lena");
        store.AddPupil("Tom");
        const QString board = BoardJson({{{2, 1, 0}, {0, 3, 0}, {1, 1, 1}}}, {14, 12, 15});
        for (int i = 0; i < 6; ++i) {
            TRiddleRecord r = vexorad::testing::Record(store, lena, i);
            r.board = board;
            // Just the symbol found from one kind is right, and both put-in symbols are wrong in
            // all six riddles, so there is one clear thing to practise.
            r.verdicts = 0x2;
            QVERIFY(store.Record(r));
        }
        const TClassReport report = BuildReport(store, QDateTime::currentMSecsSinceEpoch());
        const QString pdf = folder.Dir() + "/report.pdf";
        QString error;
        QVERIFY2(WriteReportPdf(store, report, pdf, &error), qPrintable(error));
        QProcess info;
        info.start("pdfinfo", {pdf});
        QVERIFY(info.waitForFinished());
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression("Pages: +3\n")));
        QStringList pages;
        for (int page = 1; page <= 3; ++page) {
            QProcess text;
            // Read page by page, with the first and the last page the same, so that a heading on
            // the wrong page is noticed.
            text.start("pdftotext",
                       {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
            QVERIFY(text.waitForFinished());
            // pdftotext gives the ligature the font draws for "fi".
            pages << QString::fromUtf8(text.readAllStandardOutput())
                         .replace(QChar(0xFB01), QStringLiteral("fi"))
                         .simplified();
        }
        const QString today = QLocale(QLocale::Luxembourgish, QLocale::Luxembourg)
                                  .toString(QDate::currentDate(), QLocale::ShortFormat);
        // The header stands on each page, as the pages may be handed out to the parents one by
        // one.
        for (const QString& words : pages) {
            QVERIFY2(words.contains("Klass: Cycle 2.1") && words.contains("Gemaach den " + today) &&
                         words.contains("Rätsele vum"),
                     qPrintable(words));
        }
        QVERIFY(pages[0].contains("Klassebuch"));
        QVERIFY2(pages[1].startsWith("Lena") && pages[1].contains("Fir weider ze üben") &&
                     pages[1].contains(PracticeSentence(report.pupils[0]).simplified()),
                 qPrintable(pages[1]));
        QVERIFY(pages[1].contains("Bekannt Zuelen asetzen"));
        QVERIFY(pages[2].startsWith("Tom") &&
                pages[2].contains("Tom huet nach keng Rätsele gemaach."));
    }

    // What the sentence for the parents asks to practise: the kind of step that goes wrong
    // most, once it has been asked often enough.
    void thePracticeSentenceNamesTheWeakestStep_data() {
        QTest::addColumn<int>("riddles");
        QTest::addColumn<QList<int>>("steps");  // kind, asked, right; the most often wrong first
        QTest::addColumn<QString>("says");
        QTest::newRow("no riddles") << 0 << QList<int>{} << "huet nach keng";
        QTest::newRow("all good") << 10 << QList<int>{0, 10, 9} << "schonn gutt";
        // One of five compared right is the lowest share, and five is enough to go by, so
        // comparing is named and not the kind with 19 of 20.
        QTest::newRow("comparing rows")
            << 10 << QList<int>{int(riddle::TStepKind::Compare), 5, 1, 0, 20, 19} << "vergläichen";
        // Both put-in symbols were wrong, but two are too few to say so. The next kind, 10 of 20,
        // is named instead. The last row has four asked, which is enough.
        QTest::newRow("putting in, one too few to say")
            << 10 << QList<int>{int(riddle::TStepKind::PutIn), 2, 0, 0, 20, 10}
            << "just enger Zort";
        QTest::newRow("trying digits")
            << 10 << QList<int>{int(riddle::TStepKind::Try), 4, 1} << "probéieren";
    }
    void thePracticeSentenceNamesTheWeakestStep() {
        QFETCH(int, riddles);
        QFETCH(QList<int>, steps);
        QFETCH(QString, says);
        TPupilSummary pupil;
        pupil.name = "Lena";
        pupil.all = {riddles, riddles / 2};
        // Takes the numbers three at a time: the kind, how often it was asked, how often it was
        // right. The empty list of the first row gives no step at all.
        for (qsizetype i = 0; i + 2 < steps.size(); i += 3) {
            pupil.steps.push_back({riddle::TStepKind(steps[i]), {steps[i + 1], steps[i + 2]}});
        }
        const QString sentence = PracticeSentence(pupil);
        QVERIFY2(sentence.startsWith("Lena ") && sentence.contains(says), qPrintable(sentence));
    }

    // A name that another program wrote into the book, far longer than the class list allows,
    // is cut before anything lays it out: the report is the one of the name cut.
    void aLongNameIsCutBeforeItIsDrawn() {
        TClassBookFolder folder;
        TRecordStore store(folder.Path());
        store.Open();
        const QString lena = *store.AddPupil("Lena");
        for (int i = 0; i < 5; ++i) {
            QVERIFY(store.Record(vexorad::testing::Record(store, lena, i)));
        }
        // Beyond the plane of one UTF-16 unit: the cut never splits a character.
        const QString character = QString::fromUcs4(U"\U0001F600");
        QString name;
        for (int i = 0; i < 100'000; ++i) {
            name += i % 2 ? QStringLiteral("a") : character;
        }
        QSqlQuery q(TRecordStoreProbe::Database(store));
        q.prepare("UPDATE pupils SET name = ? WHERE id = ?");
        q.addBindValue(name);
        q.addBindValue(lena);
        QVERIFY(q.exec());
        const QString cut = BoundedName(name);
        QCOMPARE(cut.toUcs4().size(), kPupilNameLength);
        QVERIFY(name.startsWith(cut));
        QCOMPARE(store.Pupils()[0].name, cut);
        QCOMPARE(store.Pupil(lena)->name, cut);
        const TClassReport report = BuildReport(store, 0);
        QCOMPARE(report.pupils[0].name, cut);
        QCOMPARE(ClassTableRow(report.pupils[0])[0], cut);
        const QByteArray csv = ReportCsv(store, report);
        QVERIFY(csv.contains(cut.toUtf8()) && !csv.contains((cut + "a").toUtf8()));
        const QString pdf = folder.Dir() + "/report.pdf";
        QString error;
        QVERIFY2(WriteReportPdf(store, report, pdf, &error), qPrintable(error));
        QVERIFY(Bytes(pdf).startsWith("%PDF-"));
        QVERIFY(Bytes(pdf).size() < 1024 * 1024);
    }

    // The report dialog: the class's name kept for the header, and the CSV's separator chosen.
    void theReportDialogNamesTheClassAndChoosesTheSeparator_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QByteArray>("starts");
        // The first choice follows the language in force, Luxembourgish here, and gives the same
        // file as the semicolons chosen by hand.
        QTest::newRow("as the language wants") << 0 << QByteArray("\xEF\xBB\xBFrow;pupil_id;");
        QTest::newRow("commas") << 1 << QByteArray("\xEF\xBB\xBFrow,pupil_id,");
        QTest::newRow("semicolons") << 2 << QByteArray("\xEF\xBB\xBFrow;pupil_id;");
    }
    void theReportDialogNamesTheClassAndChoosesTheSeparator() {
        QFETCH(int, choice);
        QFETCH(QByteArray, starts);
        TClassBookFolder folder, out;
        MakeBook(folder.Path(), {"Lena"});
        SetPin("1234");
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        f.desk->Ask().saveFile = [&](const QString&, const QString&) {
            return out.Dir() + "/class.csv";
        };
        QString header;
        f.dialog = [&](QDialog& dialog) {
            // Lena is in the class, so the question of who plays comes first, at the opening of
            // the book. It is turned away, and the rest is for the report dialog alone.
            if (dialog.objectName() != "dlgClassBook") {
                dialog.reject();
                return;
            }
            auto* name = dialog.findChild<QLineEdit*>("leClassName");
            QTest::keyClicks(name, "Cycle 2.1");
            // Return ends the typing, which is when the name is kept; the header read on the next
            // line must already show it.
            QTest::keyClick(name, Qt::Key_Return);
            header = dialog.findChild<QLabel*>("lbHeader")->text();
            dialog.findChild<QComboBox*>("cbSeparator")->setCurrentIndex(choice);
            QTest::mouseClick(dialog.findChild<QPushButton*>("btCsv"), Qt::LeftButton);
            dialog.reject();
        };
        f.pins = {"1234"};
        f.Item("mGameClassBook")->trigger();
        QVERIFY2(header.startsWith("Klass: Cycle 2.1\n"), qPrintable(header));
        QCOMPARE(f.desk->Store().Meta(kClassNameKey), std::optional<QString>("Cycle 2.1"));
        QVERIFY(Bytes(out.Dir() + "/class.csv").startsWith(starts));
    }

    // The import runs beside the window with its bar; Cancel, pressed while it runs, leaves the
    // book as it was, and without it the records are there once the bar is gone.
    void anImportInTheWindowCanBeCancelled_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("run to its end") << false;
    }
    void anImportInTheWindowCanBeCancelled() {
        QFETCH(bool, cancel);
        TClassBookFolder folder, other, share;
        MakeBook(folder.Path());
        SetPin("1234");
        {
            TRecordStore store(other.Path());
            store.Open();
            const QString lena = *store.AddPupil("Lena");
            for (int i = 0; i < 5; ++i) {
                store.Record(vexorad::testing::Record(store, lena, i));
            }
            QVERIFY(WriteClassFile(store, share.Dir() + "/a.vexorad-class", nullptr));
        }
        TDesk f;
        f.OpenDesk(folder.Path());
        f.desk->OpenStore();
        f.desk->Ask().folder = [&](const QString&) { return share.Dir(); };
        f.dialog = [&](QDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>("btImport"), Qt::LeftButton);
            auto* progress = dialog.findChild<QProgressDialog*>("pdImport");
            QVERIFY(progress);
            if (cancel) {
                QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            }
            QTRY_COMPARE_WITH_TIMEOUT(f.shown.size(), std::size_t(1), 60000);
            auto* table = dialog.findChild<QTableWidget*>("twClass");
            QCOMPARE(table->rowCount(), cancel ? 0 : 1);
            dialog.reject();
        };
        f.shown.clear();
        f.pins = {"1234"};
        f.Item("mGameClassBook")->trigger();
        QCOMPARE(f.shown.size(), std::size_t(1));
        QCOMPARE(f.shown[0].text, cancel ? ImportStopText(TImportResult::TStop::Cancelled)
                                         : QStringLiteral("Klassendateien importéiert: 1. Nei "
                                                          "Rätselen: 5."));
        QCOMPARE(Count(f.desk->Store(), "records"), cancel ? 0 : 5);
        QCOMPARE(Count(f.desk->Store(), "pupils"), cancel ? 0 : 1);
        // A cancelled file is not taken for merged: the next import brings it.
        QCOMPARE(Count(f.desk->Store(), "merged_files"), cancel ? 0 : 1);
    }

    // A folder over the caps is refused before anything is merged, with its reason.
    void aFolderOverTheCapsIsRefusedWhole() {
        TClassBookFolder teacher, share;
        TRecordStore store(teacher.Path());
        store.Open();
        // Sparse files: their bytes are counted, no disk is used and none is read.
        for (int i = 0; i * kMaxClassFileBytes <= kMaxImportBytes; ++i) {
            QFile big(share.Dir() + QStringLiteral("/big%1.vexorad-class").arg(i));
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(kMaxClassFileBytes));
        }
        const TImportResult result = ImportClassFolder(store, share.Dir());
        QVERIFY(result.failed);
        QCOMPARE(result.stop, TImportResult::TStop::TooManyBytes);
        // The list of refused files stays empty: it is the folder that was stopped, with a reason
        // of its own, and not one file in it.
        QVERIFY(result.refused.empty());
        QVERIFY(!ImportStopText(result.stop).isEmpty());
    }

    // Read as a stream, a class file is still taken whole or not at all: a file whose fault
    // comes after records that were already merged leaves none of them, and the files beside it
    // are merged as they are.
    // A book that can grow no more in the middle of a file (SQLite's own page limit stands for
    // a full disk): nothing is imported, and the reason is the full disk, not the undoing that
    // SQLite had done already.
    void aFullDiskDuringAnImportSaysSo() {
        TClassBookFolder a, teacher;
        {
            TRecordStore store(a.Path());
            store.Open();
            std::vector<TRiddleRecord> records;
            for (int i = 0; i < 3000; ++i) {
                records.push_back(vexorad::testing::Record(store, QString(), i));
            }
            QVERIFY(store.RecordAll(records, 0));
            QVERIFY(WriteClassFile(store, a.Dir() + "/a.vexorad-class", nullptr));
        }
        TRecordStore store(teacher.Path());
        QCOMPARE(store.Open(), TRecordStore::TState::Open);
        QSqlQuery q(TRecordStoreProbe::Database(store));
        QVERIFY(q.exec("PRAGMA page_count") && q.next());
        QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count=%1").arg(q.value(0).toInt() + 20)));
        const TImportResult result = ImportClassFolder(store, a.Dir());
        QVERIFY(result.failed);
        QCOMPARE(result.stop, TImportResult::TStop::Database);
        QVERIFY2(result.error.contains(QStringLiteral("full")), qPrintable(result.error));
        QCOMPARE(Count(store, "records"), 0);
    }

    // Read as a stream, a class file is still taken whole or not at all: a file whose fault
    // comes after records that were already merged leaves none of them, and the files beside it
    // are merged as they are.
    void aFaultLateInAFileUndoesAllOfIt_data() {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("recordsFirst");
        // The tail goes where the list of records is still open. A last record holding a single
        // number comes after fifty sound ones, so by then the others have been read.
        QTest::newRow("a bad last record") << QByteArray(",[1]]}") << false;
        QTest::newRow("garbage after the content") << QByteArray("]} x") << false;
        QTest::newRow("the records before the pupils") << QByteArray("]}") << true;
    }
    void aFaultLateInAFileUndoesAllOfIt() {
        QFETCH(QByteArray, tail);
        QFETCH(bool, recordsFirst);
        TClassBookFolder a, b, teacher, share;
        for (const QString& path : {a.Path(), b.Path()}) {
            TRecordStore store(path);
            store.Open();
            const QString lena = *store.AddPupil("Lena");
            for (int i = 0; i < 50; ++i) {
                // Half the records are Lena's and half the guest's, fifty in each of the two
                // files.
                store.Record(vexorad::testing::Record(store, i % 2 ? lena : QString(), i));
            }
            QVERIFY(WriteClassFile(
                store, share.Dir() + (path == a.Path() ? "/a" : "/b") + ".vexorad-class", nullptr));
        }
        const QByteArray good = Bytes(share.Dir() + "/b.vexorad-class");
        QByteArray body = good.mid(good.indexOf("\n{") + 1);
        body.chop(2);  // the "]}" that closes the records and the content
        if (recordsFirst) {
            // Turns the two parts of the content round. The pupils are what stands between the
            // opening brace and the comma before "records"; the records get the bracket back that
            // was cut off, and the new tail closes the root. The result is proper JSON with the
            // same content, and just the order differs.
            const qsizetype records = body.indexOf(",\"records\":");
            const QByteArray pupils = body.mid(1, records - 1);
            body = "{" + body.mid(records + 1) + "]," + pupils;
            tail = "}";
        }
        // Sealed again after the change, so the checksum fits and the file is read until the
        // reader comes to the bad place.
        Write(share.Dir() + "/b.vexorad-class", Sealed(body + tail));
        // A whole copy after it brings the same records: undone with the faulty file, they are
        // not taken for known.
        Write(share.Dir() + "/c.vexorad-class", good);
        TRecordStore store(teacher.Path());
        store.Open();
        // The files a and c bring fifty records and one pupil each, and b brings nothing: two
        // files, one refusal, 100 records and 2 pupils.
        const TImportResult result = ImportClassFolder(store, share.Dir());
        QVERIFY(!result.failed);
        QCOMPARE(result.files, 2);
        QCOMPARE(result.refused.size(), std::size_t(1));
        QCOMPARE(result.refused[0].name, QStringLiteral("b.vexorad-class"));
        QCOMPARE(result.refused[0].error, TClassFileError::BadContent);
        QCOMPARE(result.newRecords, 100);
        QCOMPARE(Count(store, "records"), 100);
        QCOMPARE(Count(store, "pupils"), 2);
    }
};

// Makes the program's main(): a QApplication, which the windows and charts need, and a run of the
// private slots. The include after it brings in what moc writes for the class, needed here because
// a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(PupilsTest)
#include "pupils_test.moc"
