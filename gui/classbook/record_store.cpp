// The class book on SQLite through Qt SQL.
#include "gui/classbook/record_store.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <atomic>
#include <map>

#include <sqlite3.h>

#include <QSqlDriver>

#include "gui/base/class_book_path.h"
#include "gui/classbook/record_steps.h"

namespace {

// How long a statement waits for another program's write to end; RecordAll is given its own wait.
constexpr int kBusyTimeoutMs = 3000;
constexpr int kBusyPollMs = 10;

// SQLite's primary result codes that the store tells apart.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteConstraint = 19;

int PrimaryCode(const QSqlError& error) {
    return error.nativeErrorCode().toInt() & 0xff;
}

// Whether SQLite refused because another connection holds the lock it needs, of any extended
// kind.
bool IsBusy(int code) {
    return code == kSqliteBusy || code == kSqliteLocked;
}

// The looks of the three symbols, from a board's JSON.
#define LOOKS_FROM_BOARD(board)                                                    \
    "kind0 = json_extract(" #board ", '$.kinds[0]'), kind1 = json_extract(" #board \
    ", '$.kinds[1]'), kind2 = json_extract(" #board                                \
    ", '$.kinds[2]'), color0 = "                                                   \
    "json_extract(" #board ", '$.colors[0]'), color1 = json_extract(" #board       \
    ", '$.colors[1]'), color2 = json_extract(" #board ", '$.colors[2]')"

// Each step brings a file from version index to index + 1; a file's version is its
// PRAGMA user_version, 0 for a new file.
const char* const kMigrations[][12] = {
    // 1: the class list, the records and what the computer knows of itself.
    {"CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
     "CREATE TABLE pupils(id TEXT PRIMARY KEY, name TEXT NOT NULL, position INTEGER NOT NULL,"
     " renamed_at INTEGER NOT NULL, removed INTEGER NOT NULL DEFAULT 0)",
     "CREATE TABLE records(id TEXT PRIMARY KEY, computer TEXT NOT NULL,"
     " pupil TEXT REFERENCES pupils(id) ON DELETE CASCADE, at INTEGER NOT NULL,"
     " level INTEGER NOT NULL, shapes INTEGER NOT NULL, colors INTEGER NOT NULL, sheet TEXT,"
     " board TEXT NOT NULL, answers TEXT NOT NULL, verdicts INTEGER NOT NULL,"
     " hints INTEGER NOT NULL, seconds REAL NOT NULL)",
     "CREATE INDEX records_by_pupil ON records(pupil, level, at)"},
    // 2: a level that adapts, or one the teacher fixed.
    {"ALTER TABLE pupils ADD COLUMN adaptive INTEGER NOT NULL DEFAULT 0",
     "ALTER TABLE pupils ADD COLUMN locked_level INTEGER"},
    // 3: each symbol's look beside the board, so that the report counts mistakes by look
    // without reading every board's JSON; every insert fills them, whoever writes it.
    {"ALTER TABLE records ADD COLUMN kind0 INTEGER", "ALTER TABLE records ADD COLUMN kind1 INTEGER",
     "ALTER TABLE records ADD COLUMN kind2 INTEGER",
     "ALTER TABLE records ADD COLUMN color0 INTEGER",
     "ALTER TABLE records ADD COLUMN color1 INTEGER",
     "ALTER TABLE records ADD COLUMN color2 INTEGER", "UPDATE records SET " LOOKS_FROM_BOARD(board),
     "CREATE TRIGGER records_looks AFTER INSERT ON records BEGIN UPDATE records "
     "SET " LOOKS_FROM_BOARD(NEW.board) " WHERE rowid = NEW.rowid; END"},
    // 4: the kind of step that finds each symbol (StepKindKey), so that the report counts
    // mistakes by step without working every board out again; the rows kept so far are worked
    // out once here (FillFindingSteps), every new one as it is written.
    {"ALTER TABLE records ADD COLUMN step0 TEXT", "ALTER TABLE records ADD COLUMN step1 TEXT",
     "ALTER TABLE records ADD COLUMN step2 TEXT"},
    // 5: the looks are bound with each insert, from the one reading of the board that also
    // finds its steps: the trigger read the board six times over and wrote each row twice, a
    // quarter of an import. The class files merged whole, so that the same file imported again
    // is only checked. And one index by pupil and level that holds every column the report
    // reads, in the order its grouping asks for, so that its sums never read a record nor sort
    // one: kept up with each insert at little more than the narrow index it takes the place of,
    // which served the recent results alone (and the pupils' cascade, which it serves too).
    {"DROP TRIGGER records_looks",
     "CREATE TABLE merged_files(sha256 TEXT PRIMARY KEY) WITHOUT ROWID",
     "DROP INDEX IF EXISTS records_by_pupil",
     "CREATE INDEX IF NOT EXISTS records_report ON records(pupil, level, verdicts, step0, step1,"
     " step2, at, hints, kind0, color0, kind1, color1, kind2, color2)"},
};
static_assert(std::size(kMigrations) == TRecordStore::kSchemaVersion);

// The columns this build reads; a file that lacks one is not a class book of ours.
const std::map<QString, QStringList> kColumns = {
    {QStringLiteral("meta"), {QStringLiteral("key"), QStringLiteral("value")}},
    {QStringLiteral("merged_files"), {QStringLiteral("sha256")}},
    {QStringLiteral("pupils"),
     {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("position"),
      QStringLiteral("renamed_at"), QStringLiteral("removed"), QStringLiteral("adaptive"),
      QStringLiteral("locked_level")}},
    {QStringLiteral("records"),
     {QStringLiteral("id"),      QStringLiteral("computer"), QStringLiteral("pupil"),
      QStringLiteral("at"),      QStringLiteral("level"),    QStringLiteral("shapes"),
      QStringLiteral("colors"),  QStringLiteral("sheet"),    QStringLiteral("board"),
      QStringLiteral("answers"), QStringLiteral("verdicts"), QStringLiteral("hints"),
      QStringLiteral("seconds"), QStringLiteral("kind0"),    QStringLiteral("kind1"),
      QStringLiteral("kind2"),   QStringLiteral("color0"),   QStringLiteral("color1"),
      QStringLiteral("color2"),  QStringLiteral("step0"),    QStringLiteral("step1"),
      QStringLiteral("step2")}},
};

QString NewId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The meta key that marks a pupil deleted for good: a hash, so that the file keeps nothing
// by which the pupil could be named, while a class file that holds them is still told.
QString DeletedKey(const QString& id) {
    return QStringLiteral("deleted/") +
           QString::fromLatin1(
               QCryptographicHash::hash(id.toLatin1(), QCryptographicHash::Sha256).toHex());
}

QVariant Nullable(const QString& text) {
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

QString JoinAnswers(const std::array<QString, 4>& answers) {
    QString joined;
    JoinAnswersInto(joined, answers);
    return joined;
}

QVariant NullInt(const std::optional<int>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
}

QVariant StepValue(const std::optional<riddle::TStepKind>& step) {
    return step ? QVariant(StepKindKey(*step)) : QVariant(QMetaType(QMetaType::QString));
}

// Binds the three kinds from position `first` on; NULL where the working does not say.
void BindFindingSteps(QSqlQuery& q, int first, const TFindingSteps& steps) {
    for (int i = 0; i < 3; ++i) {
        q.bindValue(first + i, StepValue(steps[i]));
    }
}

// What the book keeps beside a record's own columns, read off its board: the looks of its three
// symbols, and the keys of the steps that find them (StepKindKey; null where the working does
// not say).
struct TBoardColumns {
    std::array<std::optional<int>, 3> kinds;
    std::array<std::optional<int>, 3> colors;
    std::array<const char*, 3> steps{};
};

TBoardColumns BoardColumns(const TBoardRead& board) {
    TBoardColumns columns{board.kinds, board.colors, {}};
    const TFindingSteps steps = FindingSteps(board);
    for (std::size_t i = 0; i < 3; ++i) {
        columns.steps[i] = steps[i] ? riddle::StepKindName(*steps[i]) : nullptr;
    }
    return columns;
}

// The same as Qt binds them, in the order they are inserted: kinds, colours, steps.
std::array<QVariant, 9> BoardValues(const TBoardRead& board) {
    const TBoardColumns columns = BoardColumns(board);
    std::array<QVariant, 9> values;
    for (std::size_t i = 0; i < 3; ++i) {
        values[i] = NullInt(columns.kinds[i]);
        values[3 + i] = NullInt(columns.colors[i]);
        values[6 + i] = columns.steps[i] ? QVariant(QString::fromLatin1(columns.steps[i]))
                                         : QVariant(QMetaType(QMetaType::QString));
    }
    return values;
}

// One column of a row type: its name in the table, and how its value is read off the row and
// put into it.
template <class T>
struct TColumn {
    const char* name;
    QVariant (*get)(const T& row);
    void (*set)(T& row, const QVariant& value);
};

const TColumn<TPupil> kPupilColumns[] = {
    {"id", [](const TPupil& p) { return QVariant(p.id); },
     [](TPupil& p, const QVariant& v) { p.id = v.toString(); }},
    {"name", [](const TPupil& p) { return QVariant(p.name); },
     [](TPupil& p, const QVariant& v) { p.name = BoundedName(v.toString()); }},
    {"position", [](const TPupil& p) { return QVariant(p.position); },
     [](TPupil& p, const QVariant& v) { p.position = v.toInt(); }},
    {"renamed_at", [](const TPupil& p) { return QVariant(p.renamedAt); },
     [](TPupil& p, const QVariant& v) { p.renamedAt = v.toLongLong(); }},
    {"removed", [](const TPupil& p) { return QVariant(int(p.removed)); },
     [](TPupil& p, const QVariant& v) { p.removed = v.toBool(); }},
    {"adaptive", [](const TPupil& p) { return QVariant(int(p.adaptive)); },
     [](TPupil& p, const QVariant& v) { p.adaptive = v.toBool(); }},
    {"locked_level", [](const TPupil& p) { return NullInt(p.lockedLevel); },
     [](TPupil& p, const QVariant& v) {
         p.lockedLevel = v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
     }},
};

// A record's own columns. The looks and the steps kept beside them are the store's, worked out
// from the board.
const TColumn<TRiddleRecord> kRecordColumns[] = {
    {"id", [](const TRiddleRecord& r) { return QVariant(r.id); },
     [](TRiddleRecord& r, const QVariant& v) { r.id = v.toString(); }},
    {"computer", [](const TRiddleRecord& r) { return QVariant(r.computer); },
     [](TRiddleRecord& r, const QVariant& v) { r.computer = v.toString(); }},
    {"pupil", [](const TRiddleRecord& r) { return Nullable(r.pupil); },
     [](TRiddleRecord& r, const QVariant& v) { r.pupil = v.toString(); }},
    {"at", [](const TRiddleRecord& r) { return QVariant(r.at); },
     [](TRiddleRecord& r, const QVariant& v) { r.at = v.toLongLong(); }},
    {"level", [](const TRiddleRecord& r) { return QVariant(r.level); },
     [](TRiddleRecord& r, const QVariant& v) { r.level = v.toInt(); }},
    {"shapes", [](const TRiddleRecord& r) { return QVariant(int(r.shapes)); },
     [](TRiddleRecord& r, const QVariant& v) { r.shapes = v.toBool(); }},
    {"colors", [](const TRiddleRecord& r) { return QVariant(int(r.colors)); },
     [](TRiddleRecord& r, const QVariant& v) { r.colors = v.toBool(); }},
    {"sheet", [](const TRiddleRecord& r) { return Nullable(r.sheet); },
     [](TRiddleRecord& r, const QVariant& v) { r.sheet = v.toString(); }},
    {"board", [](const TRiddleRecord& r) { return QVariant(r.board); },
     [](TRiddleRecord& r, const QVariant& v) { r.board = v.toString(); }},
    {"answers", [](const TRiddleRecord& r) { return QVariant(JoinAnswers(r.answers)); },
     [](TRiddleRecord& r, const QVariant& v) {
         r.answers = SplitJoinedAnswers<QString, QString>(v.toString());
     }},
    {"verdicts", [](const TRiddleRecord& r) { return QVariant(r.verdicts); },
     [](TRiddleRecord& r, const QVariant& v) { r.verdicts = v.toInt(); }},
    {"hints", [](const TRiddleRecord& r) { return QVariant(r.hints); },
     [](TRiddleRecord& r, const QVariant& v) { r.hints = v.toInt(); }},
    {"seconds", [](const TRiddleRecord& r) { return QVariant(r.seconds); },
     [](TRiddleRecord& r, const QVariant& v) { r.seconds = v.toDouble(); }},
};

// The columns' names as a SELECT or an INSERT lists them: "id, name, ...".
template <class T, std::size_t N>
QString ColumnList(const TColumn<T> (&columns)[N]) {
    QStringList names;
    for (const TColumn<T>& column : columns) {
        names << QLatin1String(column.name);
    }
    return names.join(QStringLiteral(", "));
}

// The row `q` stands on, of a query that selected ColumnList(columns) first: every read goes
// through the same list as the SELECT, so a column cannot be read into the wrong field.
template <class T, std::size_t N>
T ReadRow(const QSqlQuery& q, const TColumn<T> (&columns)[N]) {
    T row;
    for (std::size_t i = 0; i < N; ++i) {
        columns[i].set(row, q.value(int(i)));
    }
    return row;
}

// Binds `row` from position 0 on, for a statement that lists ColumnList(columns) first.
template <class T, std::size_t N>
void BindRow(QSqlQuery& q, const T& row, const TColumn<T> (&columns)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        q.bindValue(int(i), columns[i].get(row));
    }
}

// "?, ?, ?": the places of `count` bound values.
QString Places(std::size_t count) {
    QStringList places;
    for (std::size_t i = 0; i < count; ++i) {
        places << QStringLiteral("?");
    }
    return places.join(QStringLiteral(", "));
}

// A record as it is inserted: its own columns, then BoardValues.
QString RecordInsertColumns() {
    return ColumnList(kRecordColumns) +
           QStringLiteral(", kind0, kind1, kind2, color0, color1, color2, step0, step1, step2");
}
constexpr std::size_t kRecordInsertCount = std::size(kRecordColumns) + 9;

TBoardRead ReadBoardOf(const TRiddleRecord& r) {
    return ReadBoard(r.board.toUtf8());
}

void BindRecord(QSqlQuery& q, const TRiddleRecord& r) {
    BindRow(q, r, kRecordColumns);
    int place = int(std::size(kRecordColumns));
    for (const QVariant& value : BoardValues(ReadBoardOf(r))) {
        q.bindValue(place++, value);
    }
}

// Binds `value` to place `place` (from 1) of a statement of SQLite's own, as Qt's driver would:
// a null text as NULL, texts as UTF-8, the file's own encoding. A text is bound where it lies
// in `keep`, which the caller keeps as it is until the statement has run: SQLite copies it then,
// once, into the row.
int BindNative(sqlite3_stmt* statement, int place, const QVariant& value, QByteArray& keep) {
    const void* data = value.constData();
    switch (value.isNull() ? QMetaType::UnknownType : value.typeId()) {
        case QMetaType::QString:
            keep = static_cast<const QString*>(data)->toUtf8();
            return sqlite3_bind_text(statement, place, keep.constData(), int(keep.size()),
                                     SQLITE_STATIC);
        case QMetaType::Int:
            return sqlite3_bind_int64(statement, place, *static_cast<const int*>(data));
        case QMetaType::LongLong:
            return sqlite3_bind_int64(statement, place, *static_cast<const qint64*>(data));
        case QMetaType::Bool:
            return sqlite3_bind_int64(statement, place, *static_cast<const bool*>(data));
        case QMetaType::Double:
            return sqlite3_bind_double(statement, place, *static_cast<const double*>(data));
        case QMetaType::UnknownType:
            return sqlite3_bind_null(statement, place);
        default:
            return sqlite3_bind_int64(statement, place, value.toLongLong());
    }
}

// A text that lives until the statement has run; an empty one as NULL where `nullWhenEmpty`
// says so.
int BindText(sqlite3_stmt* statement, int place, QByteArrayView text, bool nullWhenEmpty = false) {
    if (nullWhenEmpty && text.isEmpty()) {
        return sqlite3_bind_null(statement, place);
    }
    // SQLite wants a pointer even for an empty text, or it binds NULL.
    return sqlite3_bind_text(statement, place, text.isEmpty() ? "" : text.data(), int(text.size()),
                             SQLITE_STATIC);
}

int BindInt(sqlite3_stmt* statement, int place, const std::optional<int>& value) {
    return value ? sqlite3_bind_int64(statement, place, *value)
                 : sqlite3_bind_null(statement, place);
}

// Binds `row` and what its board gives to the insert of PrepareInserts, in the order of
// RecordInsertColumns: kRecordColumns, then the kinds, colours and steps. SQLite copies each
// text once, into the row itself.
void BindRowNative(sqlite3_stmt* s, const TRecordRow& row, const TBoardColumns& board) {
    static_assert(std::size(kRecordColumns) == 13);
    BindText(s, 1, row.id);
    BindText(s, 2, row.computer);
    BindText(s, 3, row.pupil, true);
    sqlite3_bind_int64(s, 4, row.at);
    sqlite3_bind_int64(s, 5, row.level);
    sqlite3_bind_int64(s, 6, row.shapes);
    sqlite3_bind_int64(s, 7, row.colors);
    BindText(s, 8, row.sheet, true);
    BindText(s, 9, row.board);
    BindText(s, 10, row.answers);
    sqlite3_bind_int64(s, 11, row.verdicts);
    sqlite3_bind_int64(s, 12, row.hints);
    sqlite3_bind_double(s, 13, row.seconds);
    int place = 14;
    for (const std::optional<int>& kind : board.kinds) {
        BindInt(s, place++, kind);
    }
    for (const std::optional<int>& color : board.colors) {
        BindInt(s, place++, color);
    }
    for (const char* step : board.steps) {
        if (step) {
            sqlite3_bind_text(s, place++, step, -1, SQLITE_STATIC);
        } else {
            sqlite3_bind_null(s, place++);
        }
    }
}

}  // namespace

QString BoundedName(const QString& name) {
    if (name.size() <= kPupilNameLength) {
        return name;
    }
    qsizetype end = 0;
    for (int count = 0; count < kPupilNameLength && end < name.size(); ++count) {
        end += name[end].isHighSurrogate() && end + 1 < name.size() ? 2 : 1;
    }
    return name.left(end);
}

// An import inserts each new record, hundreds of thousands of times: through Qt SQL, binding its
// twenty-two values (a name made for each place, every text turned into UTF-16 and back) cost more
// than SQLite's own work. So the merge binds on SQLite's statements, on the connection Qt opened.
struct TRecordStore::TMergeStatements {
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;  // INSERT OR IGNORE of a record
    sqlite3_stmt* ids = nullptr;     // the id of every record
    sqlite3_stmt* pupil = nullptr;   // a pupil inserted, or renamed by a later rename
    // The texts bound to a pupil's places, until their statement has run.
    std::array<QByteArray, std::size(kPupilColumns)> texts;
    TMergeStatements() = default;
    TMergeStatements(const TMergeStatements&) = delete;
    TMergeStatements& operator=(const TMergeStatements&) = delete;
    ~TMergeStatements() {
        sqlite3_finalize(insert);
        sqlite3_finalize(ids);
        sqlite3_finalize(pupil);
    }
    // Runs `statement` once and makes it ready for the next; whether it gave a row, or nothing
    // on an error (then `error` says why).
    // `code` gets SQLite's primary result code, as a refusal through Qt SQL notes it, so that
    // a busy book and a refused record are told apart alike on either path.
    std::optional<bool> Step(sqlite3_stmt* statement, QString& error, int& code) const {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            code = result & 0xff;
            error = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_reset(statement);
            return std::nullopt;
        }
        sqlite3_reset(statement);
        return result == SQLITE_ROW;
    }
};

sqlite3* TRecordStore::Connection() const {
    const QVariant handle = Database().driver()->handle();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
               ? *static_cast<sqlite3* const*>(handle.constData())
               : nullptr;
}

TRecordStore::TRecordStore(QString path) : path_(std::move(path)) {
    // Qt SQL's names of connections are one table for the whole process, and a module that
    // carries its own copy of the store (the report's PDF) counts from 1 too: the store's
    // address tells apart the stores alive at once.
    static std::atomic<int> count{0};
    connection_ = QStringLiteral("vexorad-records-%1-%2").arg(++count).arg(quintptr(this), 0, 16);
}

TRecordStore::~TRecordStore() {
    Close();
}

void TRecordStore::Close() {
    insert_.reset();
    merge_.reset();
    if (QSqlDatabase::contains(connection_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }
}

QString TRecordStore::DefaultPath() {
    return ClassBookPath();
}

bool TRecordStore::Fail(TState state, const QString& error) {
    state_ = state;
    error_ = error;
    return false;
}

QString TRecordStore::LastError(const QSqlQuery& query) const {
    const QString text = query.lastError().text();
    return text.isEmpty() ? Database().lastError().text() : text;
}

void TRecordStore::Note(const QSqlError& error, const QString& text) {
    code_ = PrimaryCode(error);
    error_ = text;
}

bool TRecordStore::Busy() const {
    return IsBusy(code_);
}

bool TRecordStore::Exec(const QString& sql) {
    QSqlQuery q(Database());
    if (!q.exec(sql)) {
        Note(q.lastError(), LastError(q));
        return false;
    }
    return true;
}

void TRecordStore::Undo(const QString& sql) {
    const int code = code_;
    const QString error = error_;
    Exec(sql);
    code_ = code;
    error_ = error;
}

bool TRecordStore::ExecWhileBusy(const QString& sql) {
    const QDeadlineTimer deadline(kBusyTimeoutMs);
    for (;;) {
        QSqlQuery q(Database());
        if (q.exec(sql)) {
            return true;
        }
        Note(q.lastError(), LastError(q));
        if (!Busy() || deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(kBusyPollMs);
    }
}

bool TRecordStore::Exec(QSqlQuery& query) {
    if (!query.exec()) {
        Note(query.lastError(), LastError(query));
        return false;
    }
    return true;
}

TRecordStore::TState TRecordStore::Open(TCreate create) {
    Close();
    state_ = TState::Closed;
    error_.clear();
    const QFileInfo file(path_);
    if (create == TCreate::Never && !file.exists()) {
        state_ = TState::Absent;
        return state_;
    }
    // Without its driver, Qt would fail only once the folder was made, and say no more than
    // "Driver not loaded". A folder or a FIFO in the book's place: SQLite would fail on it (or
    // wait on the FIFO) in words that do not say so.
    if (!QSqlDatabase::isDriverAvailable(driver_)) {
        Fail(TState::NoDriver, QStringLiteral("Qt SQL has no driver %1 (Debian: %2)")
                                   .arg(driver_, QLatin1String(kDriverPackage)));
    } else if (file.exists() && !file.isFile()) {
        Fail(TState::Unavailable, QStringLiteral("%1 is no regular file").arg(path_));
    } else if ((create == TCreate::IfMissing && !MakeFolder()) || !Connect(create)) {
        // Fail said why.
    } else if (const std::optional<int> version = CheckedVersion();
               version && BringUpToDate(*version) && StartJournal() && ReadComputerId() &&
               PrepareInserts()) {
        state_ = TState::Open;
    }
    // Closed here, not where a step failed: the step's queries and handles are gone by now, and
    // Qt would complain of a connection still in use.
    if (state_ != TState::Open) {
        Close();
    }
    return state_;
}

bool TRecordStore::MakeFolder() {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        // Children's names and work: a folder made for them is for this user alone (SQLite
        // gives its files the usual mode), as on a computer shared by several accounts.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (!QFileInfo(folder).isDir()) {
        return Fail(TState::Unavailable, QStringLiteral("cannot create the folder %1").arg(folder));
    }
    return true;
}

bool TRecordStore::Connect(TCreate create) {
    // SQLite counts every allocation under a global lock, for statistics the game never reads;
    // an import makes millions of them. Only possible before SQLite first starts, which no
    // other part of the program does.
    static const bool uncounted = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    Q_UNUSED(uncounted);
    QSqlDatabase db = QSqlDatabase::addDatabase(driver_, connection_);
    if (create == TCreate::Never) {
        // Read and written, never made: should the file go between the look above and this
        // opening, SQLite fails instead of making an empty one in its place.
        db.setDatabaseName(QStringLiteral("file:%1?mode=rw")
                               .arg(QString::fromLatin1(QUrl::toPercentEncoding(path_, "/"))));
        db.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_URI").arg(kBusyTimeoutMs));
    } else {
        db.setDatabaseName(path_);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    }
    if (!db.open()) {
        return Fail(TState::Unavailable, db.lastError().text());
    }
    return true;
}

std::optional<int> TRecordStore::CheckedVersion() {
    QSqlQuery q(Database());
    // Reading the header and every page's structure tells garbage, a truncated file and a
    // foreign database from a class book; SQLite itself would only fail on some later query.
    if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
        const QString why = LastError(q);
        const bool cannot = q.lastError().nativeErrorCode() == QLatin1String("14");  // CANTOPEN
        Fail(cannot ? TState::Unavailable : TState::Damaged, why);
        return std::nullopt;
    }
    if (!q.next() || q.value(0).toString() != QLatin1String("ok")) {
        Fail(TState::Damaged, q.value(0).toString());
        return std::nullopt;
    }
    return ReadVersion();
}

std::optional<int> TRecordStore::ReadVersion() {
    QSqlQuery q(Database());
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        Fail(TState::Damaged, LastError(q));
        return std::nullopt;
    }
    const int version = q.value(0).toInt();
    if (version > kSchemaVersion) {
        Fail(TState::Damaged,
             QStringLiteral("written by a newer version (schema %1)").arg(version));
        return std::nullopt;
    }
    // A new file has no tables; one of an older version has at least those of the first.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name "
                               "IN ('meta', 'pupils', 'records')")) ||
        !q.next()) {
        Fail(TState::Damaged, LastError(q));
        return std::nullopt;
    }
    const int ours = q.value(0).toInt();
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) {
        Fail(TState::Damaged, LastError(q));
        return std::nullopt;
    }
    if (version == 0 && q.value(0).toInt() != 0) {
        Fail(TState::Damaged, QStringLiteral("a database of another program"));
        return std::nullopt;
    }
    if (version > 0 && ours != 3) {
        Fail(TState::Damaged, QStringLiteral("the tables are not those of a class book"));
        return std::nullopt;
    }
    return version;
}

bool TRecordStore::BringUpToDate(int version) {
    if (!Exec(QStringLiteral("PRAGMA foreign_keys=ON"))) {
        return Fail(TState::Damaged, error_);
    }
    if (version < kSchemaVersion && !MigrateUnderLock()) {
        return false;
    }
    // Nothing was written to a file that is not ours: its version said it needed nothing, or
    // the look under the lock refused it.
    if (!SchemaComplete()) {
        return Fail(TState::Damaged, QStringLiteral("the tables are not those of a class book"));
    }
    return true;
}

bool TRecordStore::MigrateUnderLock() {
    // The write lock first, then the version: of two programs that make the same new book at
    // once, the second waits here (the busy timeout) and finds it made. One transaction for
    // every step, so that a step that fails leaves the file as it was.
    if (!Exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        return Fail(
            TState::Unavailable,
            QStringLiteral("cannot lock the class book to bring it up to date: %1").arg(error_));
    }
    const std::optional<int> from = ReadVersion();
    if (!from) {
        Undo(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (!Migrate(*from) || !Exec(QStringLiteral("COMMIT"))) {
        // The file is as it was and may well be sound: the step failed (a full disk, a folder
        // turned read-only, a lock held too long), which is no damage of the book.
        Undo(QStringLiteral("ROLLBACK"));
        const QString why = error_;
        return Fail(TState::Unavailable,
                    QStringLiteral("cannot bring the class book from schema %1 to %2: %3")
                        .arg(*from)
                        .arg(kSchemaVersion)
                        .arg(why));
    }
    return true;
}

bool TRecordStore::StartJournal() {
    // WAL: a commit is one append, and a process killed at any moment leaves every committed
    // record readable. NORMAL synchronisation keeps that against a killed process. Turning a new
    // file to WAL needs it alone, and another program opening the same new book holds it a
    // moment.
    if (!ExecWhileBusy(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !Exec(QStringLiteral("PRAGMA synchronous=NORMAL")) ||
        // The report reads a school year's records at once: let them stay in memory.
        !Exec(QStringLiteral("PRAGMA cache_size=-32768"))) {
        return Fail(TState::Unavailable, error_);
    }
    return true;
}

bool TRecordStore::ReadComputerId() {
    const std::optional<QString> computer = Meta(QStringLiteral("computer"));
    if (!computer || QUuid::fromString(*computer).isNull()) {
        return Fail(TState::Damaged, QStringLiteral("no computer id"));
    }
    computer_ = *computer;
    return true;
}

bool TRecordStore::PrepareInserts() {
    // Prepared once: recording is one bound statement. A merge leaves a known id as it is.
    const QString insert = QStringLiteral("INTO records(%1) VALUES(%2)")
                               .arg(RecordInsertColumns(), Places(kRecordInsertCount));
    insert_.emplace(Database());
    if (!insert_->prepare(QStringLiteral("INSERT ") + insert)) {
        return Fail(TState::Damaged, LastError(*insert_));
    }
    auto merge = std::make_unique<TMergeStatements>();
    merge->db = Connection();
    if (!merge->db) {
        return Fail(TState::Unavailable, QStringLiteral("no SQLite connection"));
    }
    const QByteArray mergeSql = (QStringLiteral("INSERT OR IGNORE ") + insert).toUtf8();
    const QByteArray pupilSql =
        QStringLiteral(
            "INSERT INTO pupils(%1) VALUES(%2) ON CONFLICT(id) DO UPDATE SET "
            "name = excluded.name, renamed_at = excluded.renamed_at "
            "WHERE excluded.renamed_at > pupils.renamed_at")
            .arg(ColumnList(kPupilColumns), Places(std::size(kPupilColumns)))
            .toUtf8();
    if (sqlite3_prepare_v2(merge->db, mergeSql.constData(), -1, &merge->insert, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(merge->db, "SELECT id FROM records", -1, &merge->ids, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(merge->db, pupilSql.constData(), -1, &merge->pupil, nullptr) !=
            SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(merge->db));
        // Finalized before the connection closes, which it could not with them open.
        merge.reset();
        return Fail(TState::Damaged, why);
    }
    merge_ = std::move(merge);
    return true;
}

bool TRecordStore::Migrate(int from) {
    for (int version = from; version < kSchemaVersion; ++version) {
        for (const char* sql : kMigrations[version]) {
            if (sql && !Exec(QString::fromLatin1(sql))) {
                return false;
            }
        }
        if (version == 0) {
            QSqlQuery q(Database());
            q.prepare(QStringLiteral("INSERT INTO meta(key, value) VALUES('computer', ?)"));
            q.addBindValue(NewId());
            if (!Exec(q)) {
                return false;
            }
        }
        if (version == 3 && !FillFindingSteps()) {
            return false;
        }
    }
    // The version is a plain number of ours, not outside input.
    return Exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
}

bool TRecordStore::FillFindingSteps() {
    QSqlQuery read(Database());
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT rowid, board FROM records"))) {
        error_ = LastError(read);
        return false;
    }
    QSqlQuery write(Database());
    if (!write.prepare(
            QStringLiteral("UPDATE records SET step0 = ?, step1 = ?, step2 = ? WHERE rowid = ?"))) {
        error_ = LastError(write);
        return false;
    }
    while (read.next()) {
        BindFindingSteps(write, 0, FindingSteps(read.value(1).toString()));
        write.bindValue(3, read.value(0));
        if (!Exec(write)) {
            return false;
        }
    }
    return true;
}

bool TRecordStore::SchemaComplete() {
    for (const auto& [table, columns] : kColumns) {
        QSqlQuery q(Database());
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
            return false;
        }
        QStringList present;
        while (q.next()) {
            present << q.value(1).toString();
        }
        for (const QString& column : columns) {
            if (!present.contains(column)) {
                return false;
            }
        }
    }
    return true;
}

std::optional<QString> TRecordStore::MoveAsideAndRenew() {
    Close();
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside;
    for (int n = 0;; ++n) {
        aside = path_ + QStringLiteral(".damaged-") + stamp +
                (n ? QStringLiteral("-%1").arg(n) : QString());
        if (!QFileInfo::exists(aside) && !QFileInfo::exists(aside + QStringLiteral("-wal")) &&
            !QFileInfo::exists(aside + QStringLiteral("-shm"))) {
            break;
        }
    }
    // QFile::rename never replaces an existing file.
    if (QFileInfo::exists(path_) && !QFile::rename(path_, aside)) {
        error_ = QStringLiteral("cannot move %1 aside").arg(path_);
        return std::nullopt;
    }
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path_ + suffix)) {
            QFile::rename(path_ + suffix, aside + suffix);
        }
    }
    Open();
    return aside;
}

bool TRecordStore::Record(const TRiddleRecord& record) {
    if (state_ != TState::Open) {
        return false;
    }
    BindRecord(*insert_, record);
    const bool done = Exec(*insert_);
    insert_->finish();
    return done;
}

bool TRecordStore::RecordAll(const std::vector<TRiddleRecord>& records, int waitMs) {
    if (state_ != TState::Open) {
        return false;
    }
    SetBusyTimeout(waitMs);
    const bool done = InTransaction([&] {
        for (const TRiddleRecord& record : records) {
            // A refused statement is undone alone; the transaction goes on with the next.
            if (!MergeRecord(record) && code_ != kSqliteConstraint) {
                return false;
            }
        }
        return true;
    });
    const int code = code_;
    const QString error = error_;
    SetBusyTimeout(kBusyTimeoutMs);
    code_ = code;
    error_ = error;
    return done;
}

void TRecordStore::SetBusyTimeout(int ms) {
    // A plain number of ours, not outside input.
    Exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(ms));
}

QVariantMap TRecordStore::RecordValues(const TRiddleRecord& record) {
    QVariantMap values;
    for (const TColumn<TRiddleRecord>& column : kRecordColumns) {
        values.insert(QLatin1String(column.name), column.get(record));
    }
    return values;
}

TRiddleRecord TRecordStore::RecordFromValues(const QVariantMap& values) {
    TRiddleRecord record;
    for (const TColumn<TRiddleRecord>& column : kRecordColumns) {
        column.set(record, values.value(QLatin1String(column.name)));
    }
    return record;
}

void TRecordStore::SetAutoCheckpoint(bool on) {
    if (state_ == TState::Open) {
        Exec(on ? QStringLiteral("PRAGMA wal_autocheckpoint=1000")
                : QStringLiteral("PRAGMA wal_autocheckpoint=0"));
    }
}

void TRecordStore::Checkpoint() {
    if (state_ == TState::Open) {
        Exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    }
}

std::vector<TPupil> TRecordStore::Pupils(bool removed) {
    std::vector<TPupil> pupils;
    if (state_ != TState::Open) {
        return pupils;
    }
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT %1 FROM pupils %2 ORDER BY position, name")
               .arg(ColumnList(kPupilColumns),
                    removed ? QString() : QStringLiteral("WHERE removed = 0")));
    while (q.next()) {
        pupils.push_back(ReadRow(q, kPupilColumns));
    }
    return pupils;
}

std::optional<TPupil> TRecordStore::Pupil(const QString& id) {
    if (state_ != TState::Open) {
        return std::nullopt;
    }
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("SELECT %1 FROM pupils WHERE id = ?").arg(ColumnList(kPupilColumns)));
    q.addBindValue(id);
    if (!Exec(q) || !q.next()) {
        return std::nullopt;
    }
    return ReadRow(q, kPupilColumns);
}

std::optional<QString> TRecordStore::AddPupil(const QString& name) {
    if (state_ != TState::Open) {
        return std::nullopt;
    }
    QSqlQuery q(Database());
    q.prepare(
        QStringLiteral("INSERT INTO pupils(id, name, position, renamed_at) "
                       "VALUES(?, ?, (SELECT coalesce(max(position), 0) + 1 FROM pupils), ?)"));
    const QString id = NewId();
    q.addBindValue(id);
    q.addBindValue(name);
    q.addBindValue(QDateTime::currentMSecsSinceEpoch());
    if (!Exec(q)) {
        return std::nullopt;
    }
    return id;
}

namespace {

// One statement on one pupil; `values` are bound in order before the pupil's id.
bool UpdatePupil(const QSqlDatabase& db, const char* set, const QVariantList& values,
                 const QString& id) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE pupils SET %1 WHERE id = ?").arg(QLatin1String(set)));
    for (const QVariant& value : values) {
        q.addBindValue(value);
    }
    q.addBindValue(id);
    return q.exec() && q.numRowsAffected() == 1;
}

}  // namespace

bool TRecordStore::RenamePupil(const QString& id, const QString& name) {
    return state_ == TState::Open && UpdatePupil(Database(), "name = ?, renamed_at = ?",
                                                 {name, QDateTime::currentMSecsSinceEpoch()}, id);
}

bool TRecordStore::RemovePupil(const QString& id) {
    return state_ == TState::Open && UpdatePupil(Database(), "removed = 1", {}, id);
}

bool TRecordStore::SetAdaptive(const QString& id, bool adaptive) {
    return state_ == TState::Open && UpdatePupil(Database(), "adaptive = ?", {int(adaptive)}, id);
}

bool TRecordStore::SetLockedLevel(const QString& id, std::optional<int> level) {
    return state_ == TState::Open &&
           UpdatePupil(Database(), "locked_level = ?",
                       {level ? QVariant(*level) : QVariant(QMetaType(QMetaType::Int))}, id);
}

bool TRecordStore::MovePupil(const QString& id, int step) {
    if (state_ != TState::Open) {
        return false;
    }
    std::vector<TPupil> pupils = Pupils();
    const auto at = std::find_if(pupils.begin(), pupils.end(),
                                 [&](const TPupil& pupil) { return pupil.id == id; });
    if (at == pupils.end()) {
        return false;
    }
    const auto index = at - pupils.begin();
    const auto other = index + step;
    if (other < 0 || other >= qsizetype(pupils.size())) {
        return false;
    }
    std::swap(pupils[index], pupils[other]);
    return InTransaction([&] {
        for (std::size_t i = 0; i < pupils.size(); ++i) {
            if (!UpdatePupil(Database(), "position = ?", {int(i + 1)}, pupils[i].id)) {
                return false;
            }
        }
        return true;
    });
}

bool TRecordStore::DeletePupilForGood(const QString& id) {
    if (state_ != TState::Open) {
        return false;
    }
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("DELETE FROM pupils WHERE id = ?"));
    q.addBindValue(id);
    // The records follow through their foreign key. secure_delete overwrites what is freed, and
    // VACUUM rebuilds the file without the freed pages; the WAL is checkpointed and emptied.
    return Exec(QStringLiteral("PRAGMA secure_delete=ON")) && InTransaction([&] {
               return Exec(q) && q.numRowsAffected() == 1 &&
                      SetMeta(DeletedKey(id), QString::number(QDateTime::currentMSecsSinceEpoch()));
           }) &&
           Exec(QStringLiteral("VACUUM")) &&
           Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

bool TRecordStore::IsDeletedForGood(const QString& id) {
    return state_ == TState::Open && Meta(DeletedKey(id)).has_value();
}

std::vector<bool> TRecordStore::RecentResults(const QString& pupil, int level, int count) {
    std::vector<bool> results;
    if (state_ != TState::Open) {
        return results;
    }
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT verdicts FROM records WHERE pupil IS ? AND level = ? "
                       "ORDER BY at DESC, rowid DESC LIMIT ?"));
    q.addBindValue(Nullable(pupil));
    q.addBindValue(level);
    q.addBindValue(count);
    if (Exec(q)) {
        while (q.next()) {
            results.push_back(q.value(0).toInt() == TRiddleRecord::kAllRight);
        }
    }
    return results;
}

std::vector<TRiddleRecord> TRecordStore::Records() {
    std::vector<TRiddleRecord> records;
    if (state_ != TState::Open) {
        return records;
    }
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT %1 FROM records ORDER BY at, rowid")
               .arg(ColumnList(kRecordColumns)));
    while (q.next()) {
        records.push_back(ReadRow(q, kRecordColumns));
    }
    return records;
}

std::optional<QString> TRecordStore::Meta(const QString& key) {
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    q.addBindValue(key);
    if (!Exec(q) || !q.next()) {
        return std::nullopt;
    }
    return q.value(0).toString();
}

bool TRecordStore::SetMeta(const QString& key, const QString& value) {
    if (state_ != TState::Open) {
        return false;
    }
    QSqlQuery q(Database());
    q.prepare(
        QStringLiteral("INSERT INTO meta(key, value) VALUES(?, ?) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
    q.addBindValue(key);
    q.addBindValue(value);
    return Exec(q);
}

bool TRecordStore::InTransaction(const std::function<bool()>& work) {
    // Every transaction here may write, so it takes the write lock at its start and waits for
    // another program's write to end (the busy timeout): a deferred one that read first is
    // refused at once when it asks to write, since waiting could not help it.
    if (!Exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        return false;
    }
    if (!work()) {
        Undo(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (!Exec(QStringLiteral("COMMIT"))) {
        Undo(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

bool TRecordStore::MergePupil(const TPupil& pupil) {
    if (state_ != TState::Open) {
        return false;
    }
    int place = 1;
    for (const TColumn<TPupil>& column : kPupilColumns) {
        BindNative(merge_->pupil, place, column.get(pupil), merge_->texts[std::size_t(place - 1)]);
        ++place;
    }
    return merge_->Step(merge_->pupil, error_, code_).has_value();
}

std::optional<bool> TRecordStore::MergeRecord(const TRiddleRecord& record) {
    const QByteArray id = record.id.toLatin1();
    const QByteArray computer = record.computer.toLatin1();
    const QByteArray pupil = record.pupil.toLatin1();
    const QByteArray sheet = record.sheet.toUtf8();
    const QByteArray board = record.board.toUtf8();
    const QByteArray answers = JoinAnswers(record.answers).toUtf8();
    const TRecordRow row{
        id,    computer, pupil,   record.at,       record.level, record.shapes, record.colors,
        sheet, board,    answers, record.verdicts, record.hints, record.seconds};
    return MergeRow(row, ReadBoard(board));
}

std::optional<bool> TRecordStore::MergeRow(const TRecordRow& row, const TBoardRead& board) {
    if (state_ != TState::Open) {
        return std::nullopt;
    }
    BindRowNative(merge_->insert, row, BoardColumns(board));
    if (!merge_->Step(merge_->insert, error_, code_)) {
        return std::nullopt;
    }
    return sqlite3_changes(merge_->db) == 1;
}

std::optional<bool> TRecordStore::WasMerged(const QByteArray& sha256) {
    if (state_ != TState::Open) {
        return std::nullopt;
    }
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("SELECT 1 FROM merged_files WHERE sha256 = ?"));
    q.addBindValue(QString::fromLatin1(sha256));
    if (!Exec(q)) {
        return std::nullopt;
    }
    return q.next();
}

bool TRecordStore::NoteMerged(const QByteArray& sha256) {
    if (state_ != TState::Open) {
        return false;
    }
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO merged_files(sha256) VALUES(?)"));
    q.addBindValue(QString::fromLatin1(sha256));
    return Exec(q);
}

bool TRecordStore::EachRecordId(const std::function<void(QByteArrayView)>& each) {
    if (state_ != TState::Open) {
        return false;
    }
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(merge_->ids)) == SQLITE_ROW) {
        each(QByteArrayView(static_cast<const char*>(sqlite3_column_blob(merge_->ids, 0)),
                            sqlite3_column_bytes(merge_->ids, 0)));
    }
    sqlite3_reset(merge_->ids);
    if (status != SQLITE_DONE) {
        code_ = status & 0xff;
        error_ = QString::fromUtf8(sqlite3_errmsg(merge_->db));
        return false;
    }
    return true;
}

bool TRecordStore::InSavepoint(const std::function<bool()>& work) {
    if (!Exec(QStringLiteral("SAVEPOINT unit"))) {
        return false;
    }
    if (work()) {
        return Exec(QStringLiteral("RELEASE unit"));
    }
    Undo(QStringLiteral("ROLLBACK TO unit"));
    Undo(QStringLiteral("RELEASE unit"));
    return false;
}
