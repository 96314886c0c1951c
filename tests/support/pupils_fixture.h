// For tests and benchmarks of the class book: a fresh folder for its file, and records made up
// to fill it.
#pragma once

#include <QDateTime>
#include <QTemporaryDir>
#include <QUuid>

#include "gui/classbook/record_store.h"

// The store's own connection, for a test's look at what only it shows (its pragmas) or a change
// no function of the store makes (a book made old, full or odd); the store hands it to no one
// else.
struct TRecordStoreProbe {
    static QSqlDatabase Database(const TRecordStore& store) { return store.Database(); }
};

namespace vexorad::testing {

class TClassBookFolder {
public:
    QString Dir() const { return dir_.path(); }
    QString Path() const { return dir_.filePath(QStringLiteral("records.sqlite")); }

private:
    QTemporaryDir dir_;
};

// Record n of `pupil` (empty: the guest) on the store's computer: a level-1 riddle whose
// answers follow n, so that records differ.
inline TRiddleRecord Record(TRecordStore& store, const QString& pupil, int n) {
    TRiddleRecord r;
    r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.computer = store.ComputerId();
    r.pupil = pupil;
    r.at = QDateTime::currentMSecsSinceEpoch() - qint64(n) * 3600 * 1000;
    r.level = 1;
    const int kinds[] = {1, 5, 8, 12, 7, 11};
    r.board = QStringLiteral(
                  "{\"level\":1,\"digits\":[4,7,1],\"kinds\":[%1,%2,5],\"colors\":[255,16711680,"
                  "65280],\"cells\":[[0,0,0,null,null,null],[1,1,1,null,null,null],[2,2,2,null,"
                  "null,null],[0,1,2,null,null,null]],\"sums\":[12,21,3],\"result\":12}")
                  .arg(kinds[n % 6])
                  .arg(kinds[(n + 1) % 6]);
    r.answers = {QStringLiteral("4"), QString::number(n % 9 + 1), QStringLiteral("1"),
                 QStringLiteral("12")};
    r.verdicts = n % 9 + 1 == 7 ? TRiddleRecord::kAllRight : 0xD;
    r.hints = n % 3 == 0;
    r.seconds = 5 + n % 20;
    return r;
}

}  // namespace vexorad::testing
