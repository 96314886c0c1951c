// The records that wait for the class book.
#include "gui/classbook/waiting_records.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include "gui/base/system_file.h"
#include "gui/classbook/record_store.h"

namespace {

// Far more than a class plays while an import runs; a larger file is no list of ours.
constexpr qint64 kMostBytes = 16LL * 1024 * 1024;

}  // namespace

TWaitingRecords::TWaitingRecords(const QString& bookPath)
    : path_(bookPath + QStringLiteral(".waiting")) {}

void TWaitingRecords::Load() {
    // Opened without blocking, and only as a regular file.
    TReadOnlyFile file(QFile::encodeName(path_).toStdString());
    if (!file.IsOpen()) {
        return;
    }
    onDisk_ = true;
    if (file.Identity().size > kMostBytes) {
        return;
    }
    QByteArray bytes(qsizetype(file.Identity().size), '\0');
    if (file.Read(bytes.data(), bytes.size()) != bytes.size()) {
        return;
    }
    std::vector<TRiddleRecord> loaded;
    for (const QJsonValue& value : QJsonDocument::fromJson(bytes).array()) {
        TRiddleRecord record = TRecordStore::RecordFromValues(value.toObject().toVariantMap());
        // The book checks the rest as it inserts; without an id a record could not be kept once.
        if (!QUuid::fromString(record.id).isNull()) {
            loaded.push_back(std::move(record));
        }
    }
    records_.insert(records_.begin(), loaded.begin(), loaded.end());
}

bool TWaitingRecords::Save() {
    QJsonArray list;
    for (const TRiddleRecord& record : records_) {
        list.append(QJsonObject::fromVariantMap(TRecordStore::RecordValues(record)));
    }
    const QByteArray bytes = QJsonDocument(list).toJson(QJsonDocument::Compact);
    int error = 0;
    onDisk_ = true;
    // Children's work, beside their class book: for this user alone.
    return ReplaceFile(QFile::encodeName(path_).toStdString(),
                       std::string_view(bytes.constData(), std::size_t(bytes.size())), false, error,
                       true) == TReplaceResult::Replaced;
}

void TWaitingRecords::Clear() {
    records_.clear();
    if (onDisk_) {
        QFile::remove(path_);
        onDisk_ = false;
    }
}
