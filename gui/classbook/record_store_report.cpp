// The report's reads of the class book: its sums grouped by SQLite, and the CSV's rows.
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include "gui/classbook/record_store.h"

namespace {

// A pupil's id as the book keeps it: NULL for the guest.
QVariant PupilValue(const QString& pupil) {
    return pupil.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(pupil);
}

QByteArrayView ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(row, column)) : QByteArrayView();
}

}  // namespace

bool TRecordStore::EachReportGroup(qint64 since7, qint64 since30,
                                   const std::function<void(const TReportGroup&)>& each) {
    // One pass over the report's index in its own order: a group row stands for many records.
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT pupil, level, verdicts, step0, step1, step2, count(*), sum(hints),"
                       " min(at), max(at), sum(at >= ?), sum(at >= ?) FROM records"
                       " GROUP BY pupil, level, verdicts, step0, step1, step2"));
    q.addBindValue(since7);
    q.addBindValue(since30);
    if (!q.exec()) {
        return false;
    }
    TReportGroup group;
    while (q.next()) {
        group.pupil = q.value(0).toString();
        group.level = q.value(1).toInt();
        group.verdicts = q.value(2).toInt();
        for (int i = 0; i < 3; ++i) {
            group.steps[i] = q.value(3 + i).toString();
        }
        group.riddles = q.value(6).toInt();
        group.hints = q.value(7).toInt();
        group.first = q.value(8).toLongLong();
        group.last = q.value(9).toLongLong();
        group.since7 = q.value(10).toInt();
        group.since30 = q.value(11).toInt();
        each(group);
    }
    return true;
}

bool TRecordStore::EachSymbolLook(int symbol,
                                  const std::function<void(qint64 look, int riddles)>& each) {
    if (symbol < 0 || symbol > 2) {
        return false;
    }
    // One grouping on one number that holds the look and the verdict, which SQLite sorts
    // fastest. The symbol's number is checked above, not outside input.
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT ((kind%1 << 24 | color%1) << 1) | ((verdicts >> %1) & 1),"
                               " count(*) FROM records WHERE kind%1 IS NOT NULL AND color%1 IS NOT"
                               " NULL GROUP BY 1")
                    .arg(symbol))) {
        return false;
    }
    while (q.next()) {
        each(q.value(0).toLongLong(), q.value(1).toInt());
    }
    return true;
}

std::optional<std::pair<qint64, qint64>> TRecordStore::RecordSpan(const QString& pupil) {
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT min(at), max(at) FROM records WHERE pupil IS ?"));
    q.addBindValue(PupilValue(pupil));
    if (!q.exec() || !q.next() || q.value(0).isNull()) {
        return std::nullopt;
    }
    return std::pair{q.value(0).toLongLong(), q.value(1).toLongLong()};
}

bool TRecordStore::EachProgressPeriod(
    const QString& pupil, qint64 start, qint64 length,
    const std::function<void(qint64 period, int level, int riddles, int right)>& each) {
    // Only the points a chart draws leave SQLite: one per period and level.
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT (at - ?) / ? * ? + ?, level, count(*), sum(verdicts = 15)"
                       " FROM records WHERE pupil IS ? GROUP BY 1, 2 ORDER BY 1, 2"));
    for (const qint64 value : {start, length, length, start}) {
        q.addBindValue(value);
    }
    q.addBindValue(PupilValue(pupil));
    if (!q.exec()) {
        return false;
    }
    while (q.next()) {
        each(q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt());
    }
    return true;
}

bool TRecordStore::EachRecordRow(
    const std::function<bool(const TRecordRow& row, const std::array<QByteArrayView, 3>& steps)>&
        each) {
    // SQLite's own statement: a school's book passes through no conversion but the caller's, and
    // Qt's binding would cost more than the rows themselves.
    sqlite3* connection = Connection();
    if (!connection) {
        error_ = QStringLiteral("the class book is not open");
        return false;
    }
    // In the index's order the records come oldest first without being sorted in memory first,
    // whatever the size of the book. Made by the first that reads them so; a read-only book is
    // read all the same.
    sqlite3_exec(connection, "CREATE INDEX IF NOT EXISTS records_by_time ON records(at)", nullptr,
                 nullptr, nullptr);
    enum {
        kId,
        kComputer,
        kPupil,
        kAt,
        kLevel,
        kShapes,
        kColors,
        kSheet,
        kAnswers,
        kVerdicts,
        kHints,
        kSeconds,
        kStep0
    };
    constexpr const char* kQuery =
        "SELECT id, computer, pupil, at, level, shapes, colors, sheet, answers, verdicts, hints,"
        " seconds, step0, step1, step2 FROM records ORDER BY at, rowid";
    sqlite3_stmt* r = nullptr;
    int status = sqlite3_prepare_v2(connection, kQuery, -1, &r, nullptr);
    TRecordRow row;
    std::array<QByteArrayView, 3> steps;
    while (status == SQLITE_OK && (status = sqlite3_step(r)) == SQLITE_ROW) {
        row.id = ColumnText(r, kId);
        row.computer = ColumnText(r, kComputer);
        row.pupil = ColumnText(r, kPupil);
        row.at = sqlite3_column_int64(r, kAt);
        row.level = sqlite3_column_int(r, kLevel);
        row.shapes = sqlite3_column_int(r, kShapes);
        row.colors = sqlite3_column_int(r, kColors);
        row.sheet = ColumnText(r, kSheet);
        row.answers = ColumnText(r, kAnswers);
        row.verdicts = sqlite3_column_int(r, kVerdicts);
        row.hints = sqlite3_column_int(r, kHints);
        row.seconds = sqlite3_column_double(r, kSeconds);
        for (int i = 0; i < 3; ++i) {
            steps[i] = ColumnText(r, kStep0 + i);
        }
        if (!each(row, steps)) {
            break;
        }
        status = SQLITE_OK;
    }
    const bool read = status == SQLITE_DONE || status == SQLITE_ROW || status == SQLITE_OK;
    if (!read) {
        error_ = QString::fromUtf8(sqlite3_errmsg(connection));
    }
    sqlite3_finalize(r);
    return read;
}
