// The class book: pupils and every evaluated riddle, in one SQLite file on this computer.
#pragma once

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gui/classbook/record_steps.h"
#include "gui/classbook/riddle_record.h"

// The longest name the class list takes, in characters.
inline constexpr int kPupilNameLength = 60;
// `name` cut to kPupilNameLength characters (never inside one): a name any program of the user
// could have written into the file is bounded before anything lays it out.
QString BoundedName(const QString& name);

struct sqlite3;

// The four answers as the class book joins them into one text: parted by line breaks, a
// backslash escaping a break or itself. For QString and for the file's own UTF-8 bytes alike,
// since the marks are ASCII.
template <typename Text, typename Part>
std::array<Part, 4> SplitJoinedAnswers(const Text& joined) {
    std::array<Part, 4> answers;
    std::size_t field = 0;
    for (qsizetype i = 0; i < joined.size() && field < answers.size(); ++i) {
        const auto c = joined[i];
        if (c == u'\n') {
            ++field;
        } else if (c == u'\\' && i + 1 < joined.size()) {
            ++i;
            answers[field] += joined[i] == u'n' ? decltype(c)(u'\n') : joined[i];
        } else {
            answers[field] += c;
        }
    }
    return answers;
}

// The four answers joined into `joined` as SplitJoinedAnswers parts them again, for QString and
// for UTF-8 bytes alike: answers hold digits as typed, but a pasted text could hold anything, so
// the separator and the escape are escaped.
template <typename Text, typename Part>
void JoinAnswersInto(Text& joined, const std::array<Part, 4>& answers) {
    joined.resize(0);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (i > 0) {
            joined += '\n';
        }
        for (const auto c : answers[i]) {
            if (c == '\\' || c == '\n') {
                joined += '\\';
                joined += c == '\n' ? 'n' : '\\';
            } else {
                joined += c;
            }
        }
    }
}

// A record as the book keeps its columns, its texts in UTF-8: the ids in lower case, the
// answers joined (SplitJoinedAnswers), an empty pupil for a guest and an empty sheet for none.
// What an import binds straight from a class file's bytes; the views are the caller's.
struct TRecordRow {
    QByteArrayView id;
    QByteArrayView computer;
    QByteArrayView pupil;
    qint64 at = 0;
    int level = 1;
    bool shapes = true;
    bool colors = true;
    QByteArrayView sheet;
    QByteArrayView board;
    QByteArrayView answers;
    int verdicts = 0;
    int hints = 0;
    double seconds = 0;
};

class TRecordStore {
public:
    enum class TState {
        Closed,       // not opened yet
        Absent,       // there is no class book yet, and none was made
        Open,         // records are kept
        Damaged,      // the file is no class book this game can read; it is left untouched
        Unavailable,  // the file cannot be created or opened (a read-only or missing folder)
        NoDriver,     // Qt SQL has no SQLite driver here (a plugin of its own); nothing touched
    };

    // The Debian package of Qt SQL's SQLite driver, for those who can install it.
    static constexpr const char* kDriverPackage = "libqt6sql6-sqlite";

    // The schema this build writes. Files of an older version are migrated on opening; a newer
    // one counts as damaged, since this build cannot know what it would break.
    static constexpr int kSchemaVersion = 5;

    // The store in `path`; nothing is touched before Open.
    explicit TRecordStore(QString path);
    ~TRecordStore();
    TRecordStore(const TRecordStore&) = delete;
    TRecordStore& operator=(const TRecordStore&) = delete;

    // The Qt SQL driver Open asks for: QSQLITE, unless a test names one that is not there, as a
    // computer without Qt's SQLite driver would have it. No other driver can keep the book, which
    // is worked on through SQLite's own connection too.
    void SetDriver(QString driver) { driver_ = std::move(driver); }

    // records.sqlite in the user's data folder for the game (QStandardPaths::AppDataLocation
    // of "vexorad"), whichever program asks.
    static QString DefaultPath();

    // Whether opening may make the file when there is none.
    enum class TCreate {
        IfMissing,  // the file and its folder are made: a teacher sets up a class, a tool asks
        Never,      // a missing file is left missing (TState::Absent), and so is its folder
    };

    // Opens the file, checks it and migrates its schema: journal in WAL mode, foreign keys on.
    // A missing file is made, with its folder, only as `create` allows; Never touches nothing
    // when there is no file, not even where a file would go (Absent, also without the driver).
    // Without Qt's SQLite driver nothing is touched either (NoDriver). Returns the state
    // reached.
    TState Open(TCreate create = TCreate::IfMissing);
    TState State() const { return state_; }
    // Why the store is damaged or unavailable, or why the last write failed (SQLite's words).
    QString Error() const { return error_; }
    const QString& Path() const { return path_; }

    // For a damaged file: moves it and its journal files aside under a dated name, never over
    // an existing file, and opens a new one. Returns the new name of the damaged file, or
    // nothing when it could not be moved (then nothing changed).
    std::optional<QString> MoveAsideAndRenew();

    // This computer's id, made when the file was created.
    QString ComputerId() const { return computer_; }

    // Keeps one record, in one short transaction of its own. False when it could not be written
    // (a full disk, a folder turned read-only); Error() says why.
    bool Record(const TRiddleRecord& record);
    // Keeps `records` in one transaction, waiting at most `waitMs` for another program that
    // holds the book (an import); a record whose id is known already is kept once, and one the
    // book refuses (its pupil deleted for good meanwhile) is left out. False when none was kept:
    // Busy() then tells whether another program held the book.
    bool RecordAll(const std::vector<TRiddleRecord>& records, int waitMs);
    // Whether the last statement that failed found the book held by another connection.
    bool Busy() const;

    // Whether a commit may copy the journal into the file when it has grown (SQLite's automatic
    // checkpoint, which makes that one commit take milliseconds). Without it the owner calls
    // Checkpoint at a moment when nobody waits; closing the file checkpoints too.
    void SetAutoCheckpoint(bool on);
    void Checkpoint();

    // The class list in its order; with `removed`, also the pupils taken off it.
    std::vector<TPupil> Pupils(bool removed = false);
    std::optional<TPupil> Pupil(const QString& id);
    // Adds a pupil at the end of the list; returns the new id, or nothing on failure.
    std::optional<QString> AddPupil(const QString& name);
    bool RenamePupil(const QString& id, const QString& name);
    // Takes a pupil off the class list; the records stay for the report.
    bool RemovePupil(const QString& id);
    // Moves a pupil one place up (-1) or down (+1) in the list.
    bool MovePupil(const QString& id, int step);
    bool SetAdaptive(const QString& id, bool adaptive);
    bool SetLockedLevel(const QString& id, std::optional<int> level);
    // Deletes a pupil and every record of theirs for good: the freed pages are wiped from the
    // file (VACUUM), so nothing of them can be read back from it. What stays is a hash of the
    // id, by which a class file that still holds them does not bring them back.
    bool DeletePupilForGood(const QString& id);
    // Whether the pupil `id` was deleted for good here.
    bool IsDeletedForGood(const QString& id);

    // Whether each of the pupil's last `count` riddles at `level` was fully right, newest first.
    // An empty `pupil` means the guest.
    std::vector<bool> RecentResults(const QString& pupil, int level, int count);
    // Every record, oldest first.
    std::vector<TRiddleRecord> Records();

    std::optional<QString> Meta(const QString& key);
    bool SetMeta(const QString& key, const QString& value);

    // Runs `work` in one transaction: committed when it returns true, rolled back otherwise.
    // The write lock is taken first, waiting up to the busy timeout for another program's
    // write; false when it could not be had (Busy() then says so) or the work failed.
    bool InTransaction(const std::function<bool()>& work);
    // Inserts or updates one pupil as given; part of a merge, so it runs in the caller's
    // transaction. The later rename of the two wins the name.
    bool MergePupil(const TPupil& pupil);
    // Inserts one record unless its id is known already; true when it was new. Part of a merge.
    std::optional<bool> MergeRecord(const TRiddleRecord& record);
    // The same for a row, whose board the caller has read already (`board`).
    std::optional<bool> MergeRow(const TRecordRow& row, const TBoardRead& board);
    // Whether a class file whose body has this SHA-256 (in hex) was merged whole into this
    // book, and noting that one was: merging the same body again changes nothing, so an import
    // only checks it. Part of a merge.
    std::optional<bool> WasMerged(const QByteArray& sha256);
    bool NoteMerged(const QByteArray& sha256);
    // Hands the id of every record kept to `each`, in no order; false when the database failed.
    // A merge reads them once, to pass over a known record before working anything out for it.
    bool EachRecordId(const std::function<void(QByteArrayView)>& each);
    // Runs `work` inside the caller's transaction as a unit of its own: what it wrote is kept
    // when it returns true and undone when it returns false. False also when the database
    // failed (Error() says why).
    bool InSavepoint(const std::function<bool()>& work);

    // The report's reads (record_store_report.cpp). Each hands its rows to `each` and is false
    // when the database failed; the rows' views last until `each` returns.

    // One group of records that the report cannot tell apart: the same pupil (empty for the
    // guest), level, verdicts and kinds of step of the three symbols (their keys, empty where
    // the working could not read the board).
    struct TReportGroup {
        QString pupil;
        int level = 1;
        int verdicts = 0;
        std::array<QString, 3> steps;
        int riddles = 0;
        int hints = 0;
        qint64 first = 0;  // the time of its first and its last record
        qint64 last = 0;
        int since7 = 0;  // how many of them are at or after `since7`, and `since30`
        int since30 = 0;
    };
    bool EachReportGroup(qint64 since7, qint64 since30,
                         const std::function<void(const TReportGroup&)>& each);
    // For symbol `symbol` (0 to 2) of every riddle whose board tells its look: the look and the
    // verdict in one number ((kind << 24 | color) << 1 | right), and how many riddles have it.
    bool EachSymbolLook(int symbol, const std::function<void(qint64 look, int riddles)>& each);
    // The times of the pupil's first and last record (an empty pupil: the guest); nothing
    // without records or when the database failed.
    std::optional<std::pair<qint64, qint64>> RecordSpan(const QString& pupil);
    // The pupil's records by period and level, in that order: periods of `length` ms from
    // `start` on, each named by its first millisecond; how many riddles, how many fully right.
    bool EachProgressPeriod(
        const QString& pupil, qint64 start, qint64 length,
        const std::function<void(qint64 period, int level, int riddles, int right)>& each);
    // Every record, oldest first, in the book's own UTF-8 (no board); its finding steps' keys
    // beside it. Stops early, and is true, when `each` returns false.
    bool EachRecordRow(const std::function<bool(const TRecordRow& row,
                                                const std::array<QByteArrayView, 3>& steps)>& each);

    // A record as values named by the book's columns, and back: for records kept beside the book.
    static QVariantMap RecordValues(const TRiddleRecord& record);
    static TRiddleRecord RecordFromValues(const QVariantMap& values);

private:
    // The tests' look at the book through the store's own connection, for what only it shows
    // (its pragmas) or what no function of the store would do (a file made old or full).
    friend struct TRecordStoreProbe;

    QSqlDatabase Database() const { return QSqlDatabase::database(connection_, false); }
    // SQLite's own connection under Qt's, for the few paths where Qt's binding costs more than
    // SQLite's work (the import's merge, the CSV's rows); null when Qt's driver is not SQLite's.
    sqlite3* Connection() const;
    // The steps of Open. Each returns false when it failed, after Fail.
    bool MakeFolder();
    bool Connect(TCreate create);
    // The file's schema version, read after checking that the file is a whole SQLite database
    // of ours (or a new, empty one).
    std::optional<int> CheckedVersion();
    // The version, and whether the tables it promises are there at all.
    std::optional<int> ReadVersion();
    bool BringUpToDate(int version);
    // Migrates behind the write lock, from the version read there.
    bool MigrateUnderLock();
    bool StartJournal();
    bool ReadComputerId();
    bool PrepareInserts();

    // Leaves the file in `state`, which `error` explains; Open closes it. Returns false for the
    // caller's ease.
    bool Fail(TState state, const QString& error);
    bool Exec(const QString& sql);
    bool Exec(QSqlQuery& query);
    // Runs `sql`, which undoes what a failure left, keeping that failure's cause in Error() and
    // Busy(): SQLite may have undone more already (a full disk ends the whole transaction), and
    // "no such savepoint" would hide why.
    void Undo(const QString& sql);
    // Exec again and again while another connection holds the lock, up to the busy timeout: for
    // what SQLite refuses at once instead of waiting (turning a new file to WAL).
    bool ExecWhileBusy(const QString& sql);
    // Every step from `from` on, in the caller's transaction.
    bool Migrate(int from);
    // Works out the finding steps of every record kept before the store kept them.
    bool FillFindingSteps();
    bool SchemaComplete();
    QString LastError(const QSqlQuery& query) const;
    // Notes why `error` failed, for Error() and Busy().
    void Note(const QSqlError& error, const QString& text);
    void SetBusyTimeout(int ms);
    void Close();

    QString path_;
    QString driver_ = QStringLiteral("QSQLITE");
    QString connection_;
    TState state_ = TState::Closed;
    QString error_;
    // SQLite's primary result code of the last failure.
    int code_ = 0;
    QString computer_;
    std::optional<QSqlQuery> insert_;
    // The merge's statements on SQLite itself (see record_store.cpp).
    struct TMergeStatements;
    std::unique_ptr<TMergeStatements> merge_;
};
