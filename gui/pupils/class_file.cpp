// Writing, checking and merging class files.
#include "gui/pupils/class_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "gui/pupils/export_file.h"
#include "gui/pupils/record_store.h"
#include "riddle/levels.h"

namespace {

// The text limits count UTF-16 units, as QString::size() does, and are inclusive: 60 letters pass
// as a name, but so do just 30 characters from beyond the first plane, which take two units each.
constexpr int kMaxNameLength = 60;
constexpr int kMaxAnswerLength = 16;
constexpr int kMaxSheetLength = 64;
constexpr int kMaxBoardLength = 2048;
constexpr int kMaxHints = 1000;
constexpr double kMaxSeconds = 7 * 24 * 3600.0;
// The trailing space belongs to the mark: the version's digits follow it directly, and
// ParseClassFile cuts them off at kMagic.size().
const QByteArray kMagic = "vexorad-class ";

// Absent texts are written as null because the reader refuses an empty string for a pupil id or a
// sheet code; on null it leaves the field as it is by default, so absence survives the round trip.
QJsonValue NullOr(const QString& text) {
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

// A record is an array without field names, so position alone gives each value its meaning. The
// order and the count of 13 must match the indices in ReadRecord. The time goes through double
// without loss: the latest one allowed, about 7.3e12, lies far below 2^53.
QJsonArray RecordJson(const TRiddleRecord& r) {
    QJsonArray answers;
    for (const QString& answer : r.answers) {
        answers.append(answer);
    }
    return {r.id,       r.computer, NullOr(r.pupil), double(r.at), r.level,
            r.shapes,   r.colors,   NullOr(r.sheet), r.board,      answers,
            r.verdicts, r.hints,    r.seconds};
}

// ReadPupil insists on exactly these seven keys, so "locked" is written as null rather than left
// out when no level is locked. A key added here makes the file unreadable to a reader that still
// expects seven.
QJsonObject PupilJson(const TPupil& p) {
    return {{QStringLiteral("id"), p.id},
            {QStringLiteral("name"), p.name},
            {QStringLiteral("position"), p.position},
            {QStringLiteral("renamed"), double(p.renamedAt)},
            {QStringLiteral("removed"), p.removed},
            {QStringLiteral("adaptive"), p.adaptive},
            {QStringLiteral("locked"), p.lockedLevel ? QJsonValue(*p.lockedLevel) : QJsonValue()}};
}

// Parsing fails by throwing this, with the field that was wrong.
struct TBad {
    // Plain English, not translated; ParseClassFile hands it on as the result's detail, while
    // CleanPupilName drops it.
    QString detail;
};

[[noreturn]] void Bad(const QString& what) {
    throw TBad{what};
}

// QUuid also parses the form in braces, which has 38 characters; the length test admits just the
// 32 digits with their 4 hyphens. Text that cannot be parsed yields a null QUuid, so isNull()
// refuses it along with the nil id.
bool IsUuid(const QString& text) {
    return text.size() == 36 && !QUuid::fromString(text).isNull();
}

// An id in the one spelling the game writes, lower case: a copy of a file with its ids in
// capitals names the same pupils and records, and is merged, deduplicated and checked against
// the pupils deleted for good as such.
QString Uuid(const QJsonValue& value, const char* what) {
    if (!value.isString() || !IsUuid(value.toString())) {
        Bad(QStringLiteral("%1 is no id").arg(QLatin1String(what)));
    }
    return value.toString().toLower();
}

// Printable text of at most `length` characters: control characters (line breaks, escapes,
// NUL) have no place in a name or an answer and would garble the report and its CSV.
QString Text(const QJsonValue& value, int length, const char* what, bool empty = false) {
    if (!value.isString()) {
        Bad(QStringLiteral("%1 is no text").arg(QLatin1String(what)));
    }
    const QString text = value.toString();
    if (text.size() > length || (!empty && text.isEmpty())) {
        Bad(QStringLiteral("%1 has a bad length").arg(QLatin1String(what)));
    }
    // A surrogate without its partner is refused before toUcs4() below, which would turn it into a
    // replacement character and hide it from the loop.
    if (!text.isValidUtf16()) {
        Bad(QStringLiteral("%1 is no valid text").arg(QLatin1String(what)));
    }
    // By code point, so that the format characters beyond the first plane (the tags from U+E0001
    // on) are seen whole, as those of the first are.
    for (const char32_t c : text.toUcs4()) {
        // Other_Format also covers invisible joiners: an emoji built from several with U+200D
        // between them is refused. Ordinary spaces are of another category and pass, so a name of
        // blanks alone gets through here and is caught by CleanPupilName.
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
            QChar::isNonCharacter(c)) {
            Bad(QStringLiteral("%1 holds a control character").arg(QLatin1String(what)));
        }
    }
    return text;
}

// Both bounds are inclusive. A missing object key gives an undefined value, which is no double and
// is refused like a string or null, so absence cannot pass for zero.
double Number(const QJsonValue& value, double min, double max, const char* what) {
    const double n = value.toDouble(std::nan(""));
    if (!value.isDouble() || !std::isfinite(n) || n < min || n > max) {
        Bad(QStringLiteral("%1 is out of range").arg(QLatin1String(what)));
    }
    return n;
}

// Judged by value, not by spelling: 3, 3.0 and 3e0 are all taken as 3, while 3.5 is refused. The
// cast is exact as long as callers keep their bounds within 2^53, and the later casts to int need
// bounds that fit an int.
qint64 Integer(const QJsonValue& value, double min, double max, const char* what) {
    const double n = Number(value, min, max, what);
    if (n != std::floor(n)) {
        Bad(QStringLiteral("%1 is no whole number").arg(QLatin1String(what)));
    }
    return qint64(n);
}

// The type is tested first because toBool() gives false for anything that is no boolean, which
// would let 1 or "true" be read as false.
bool Flag(const QJsonValue& value, const char* what) {
    if (!value.isBool()) {
        Bad(QStringLiteral("%1 is no flag").arg(QLatin1String(what)));
    }
    return value.toBool();
}

// Milliseconds since 1970 up to the year 2200.
constexpr double kLatestTime = 7258118400000.0;

// Seven fields are demanded and seven are looked up, each refusing a missing value. Together that
// rules out unknown keys: a misspelt one would leave its proper name undefined.
TPupil ReadPupil(const QJsonValue& value) {
    const QJsonObject o = value.toObject();
    if (!value.isObject() || o.size() != 7) {
        Bad(QStringLiteral("a pupil is malformed"));
    }
    TPupil p;
    p.id = Uuid(o[QLatin1String("id")], "a pupil's id");
    // The raw text is checked before it is trimmed, so outer blanks count towards the 60 units and
    // a tab at either end is refused. What remains is trimmed: " Ann " is kept as "Ann", and a
    // name of blanks alone ends as nullopt.
    const std::optional<QString> name =
        CleanPupilName(Text(o[QLatin1String("name")], kMaxNameLength, "a name"));
    if (!name) {
        Bad(QStringLiteral("a name is blank"));
    }
    p.name = *name;
    p.position = int(Integer(o[QLatin1String("position")], 0, 1e6, "a position"));
    p.renamedAt = Integer(o[QLatin1String("renamed")], 0, kLatestTime, "a rename time");
    p.removed = Flag(o[QLatin1String("removed")], "removed");
    p.adaptive = Flag(o[QLatin1String("adaptive")], "adaptive");
    const QJsonValue locked = o[QLatin1String("locked")];
    // Null means that no level is locked. A missing key is undefined rather than null, so it goes
    // on to Integer and is refused there.
    if (!locked.isNull()) {
        p.lockedLevel =
            int(Integer(locked, riddle::kFirstLevel, riddle::kLastLevel, "a locked level"));
    }
    return p;
}

// `pupils` must already hold the id of every pupil in the file, in lower case as Uuid gives them;
// that is why ParseBody reads the pupils first.
TRiddleRecord ReadRecord(const QJsonValue& value, const QSet<QString>& pupils) {
    const QJsonArray a = value.toArray();
    if (!value.isArray() || a.size() != 13) {
        Bad(QStringLiteral("a record is malformed"));
    }
    TRiddleRecord r;
    r.id = Uuid(a[0], "a record's id");
    r.computer = Uuid(a[1], "a record's computer");
    if (!a[2].isNull()) {
        r.pupil = Uuid(a[2], "a record's pupil");
        if (!pupils.contains(r.pupil)) {
            Bad(QStringLiteral("a record names a pupil the file does not hold"));
        }
    }
    r.at = Integer(a[3], 0, kLatestTime, "a record's time");
    r.level = int(Integer(a[4], riddle::kFirstLevel, riddle::kLastLevel, "a level"));
    r.shapes = Flag(a[5], "shapes");
    r.colors = Flag(a[6], "colors");
    if (!a[7].isNull()) {
        r.sheet = Text(a[7], kMaxSheetLength, "a sheet code");
    }
    // The board is JSON kept as a string inside the file's JSON. It is parsed here just to see
    // that it is an object; its fields are not looked at, and the text is stored as it came.
    r.board = Text(a[8], kMaxBoardLength, "a board");
    if (!QJsonDocument::fromJson(r.board.toUtf8()).isObject()) {
        Bad(QStringLiteral("a board is no riddle"));
    }
    const QJsonArray answers = a[9].toArray();
    if (!a[9].isArray() || answers.size() != 4) {
        Bad(QStringLiteral("the answers are malformed"));
    }
    // An answer may be empty, unlike the other texts, but it must still be a string: null is
    // refused.
    for (int i = 0; i < 4; ++i) {
        r.answers[i] = Text(answers[i], kMaxAnswerLength, "an answer", true);
    }
    r.verdicts = int(Integer(a[10], 0, TRiddleRecord::kAllRight, "the verdicts"));
    r.hints = int(Integer(a[11], 0, kMaxHints, "the hints"));
    r.seconds = Number(a[12], 0, kMaxSeconds, "the seconds");
    return r;
}

// Whether an object of `json`, which has parsed as JSON, names one key twice. The parser keeps
// one of the two values silently, so a file could say two things of one field.
bool HasDuplicateKey(const QByteArray& json) {
    // One entry per open object or array: the keys of an object so far; nothing for an array.
    std::vector<std::optional<std::set<QByteArray>>> open;
    // One pass over the bytes with a stack of open brackets. Each object has its own set of keys,
    // so the "id" of two pupils does not clash. Brackets inside strings do not disturb the stack,
    // since the string branch moves `i` to the closing quote.
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{') {
            open.emplace_back(std::set<QByteArray>());
        } else if (c == '[') {
            open.emplace_back(std::nullopt);
        } else if ((c == '}' || c == ']') && !open.empty()) {
            open.pop_back();
        } else if (c == '"') {
            const qsizetype start = i;
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                i += json[i] == '\\' ? 1 : 0;
            }
            qsizetype next = i + 1;
            while (next < json.size() && std::isspace(static_cast<unsigned char>(json[next]))) {
                ++next;
            }
            // A string is a key when the innermost open bracket is an object and a colon follows
            // it, blanks aside. Values and array elements fail this test.
            if (open.empty() || !open.back() || next >= json.size() || json[next] != ':') {
                continue;
            }
            // The bytes between the quotes: in {"a":1} the string starts at 1 and ends with i at
            // 3, so one byte from position 2 is taken.
            QByteArray key = json.mid(start + 1, i - start - 1);
            if (key.contains('\\')) {
                // The same key spelled with escapes: compared as the text it stands for.
                key =
                    QJsonDocument::fromJson("[\"" + key + "\"]").array().at(0).toString().toUtf8();
            }
            if (!open.back()->insert(key).second) {
                return true;
            }
        }
    }
    return false;
}

// Throws TBad at the first thing wrong, so the caller gets a whole file or none. `computer` comes
// from the header, already checked.
TClassFile ParseBody(const QByteArray& body, const QString& computer) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        Bad(QStringLiteral("the content is no JSON object"));
    }
    // This follows the parse because HasDuplicateKey relies on well-formed JSON: it tracks
    // brackets without checking that they match.
    if (HasDuplicateKey(body)) {
        Bad(QStringLiteral("an object names a field twice"));
    }
    const QJsonObject root = document.object();
    if (root.size() != 2 || !root[QLatin1String("pupils")].isArray() ||
        !root[QLatin1String("records")].isArray()) {
        Bad(QStringLiteral("the content lacks pupils or records"));
    }
    // The count is checked before a single pupil is read, so an overlong list costs no more than
    // the JSON parse.
    if (root[QLatin1String("pupils")].toArray().size() > kMaxClassFilePupils) {
        Bad(QStringLiteral("the file holds too many pupils"));
    }
    TClassFile file;
    file.computer = computer;
    QSet<QString> pupilIds;
    for (const QJsonValue& value : root[QLatin1String("pupils")].toArray()) {
        file.pupils.push_back(ReadPupil(value));
        // Ids arrive in lower case, so the same id written once in capitals and once in small
        // letters counts as a repeat.
        if (pupilIds.contains(file.pupils.back().id)) {
            Bad(QStringLiteral("a pupil appears twice"));
        }
        pupilIds.insert(file.pupils.back().id);
    }
    QSet<QString> recordIds;
    const QJsonArray records = root[QLatin1String("records")].toArray();
    file.records.reserve(records.size());
    recordIds.reserve(records.size());
    for (const QJsonValue& value : records) {
        file.records.push_back(ReadRecord(value, pupilIds));
        // A file this game writes holds each record once; a flood of one is no export.
        if (recordIds.contains(file.records.back().id)) {
            Bad(QStringLiteral("a record appears twice"));
        }
        recordIds.insert(file.records.back().id);
    }
    return file;
}

}  // namespace

// ParseRecord's counterpart, ReadRecord, refuses a record whose pupil is not listed, so the list
// taken here must cover each pupil that a record names, or the file could not be read back.
QByteArray ClassFileBytes(TRecordStore& store) {
    QJsonArray pupils;
    for (const TPupil& pupil : store.Pupils(true)) {
        pupils.append(PupilJson(pupil));
    }
    QJsonArray records;
    for (const TRiddleRecord& record : store.Records()) {
        records.append(RecordJson(record));
    }
    // The body is serialized once and these very bytes are both hashed and written. Serializing
    // again for the hash would tie the checksum to two runs giving the same bytes.
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("pupils"), pupils},
                                                      {QStringLiteral("records"), records}})
                                .toJson(QJsonDocument::Compact);
    // The result is "vexorad-class N", "computer <id>" and "sha256 <64 hex digits>", each ended by
    // a newline, then the JSON. The checksum covers the JSON alone, not the header.
    return kMagic + QByteArray::number(kClassFileVersion) + "\ncomputer " +
           store.ComputerId().toLatin1() + "\nsha256 " +
           QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n' + body;
}

bool WriteClassFile(TRecordStore& store, const QString& path, QString* error) {
    return WriteExportFile(path, ClassFileBytes(store), error);
}

// The order of the tests decides which error is reported. The version is judged before the
// computer id and the checksum, so a file of another format is named as such even if those lines
// look different there.
TClassFileResult ParseClassFile(const QByteArray& bytes) {
    TClassFileResult result;
    // The file is emptied on each failure, so a result with an error carries no partly read pupils
    // or records.
    const auto fail = [&](TClassFileError error, QString detail = {}) {
        result.error = error;
        result.detail = std::move(detail);
        result.file = {};
        return result;
    };
    if (bytes.size() > kMaxClassFileBytes) {
        return fail(TClassFileError::TooLarge);
    }
    if (!bytes.startsWith(kMagic)) {
        return fail(TClassFileError::NotAClassFile);
    }
    // Three header lines, then the body.
    qsizetype at = 0;
    QByteArrayList lines;
    for (int i = 0; i < 3; ++i) {
        const qsizetype end = bytes.indexOf('\n', at);
        // 100 bytes leave room to spare: the longest line written, the checksum's, has 7 + 64 =
        // 71. The limit stops a long run of text without a newline from being taken for a header.
        // A missing first line means another kind of file, a missing later one a cut.
        if (end < 0 || end - at > 100) {
            return fail(i == 0 ? TClassFileError::NotAClassFile : TClassFileError::BadChecksum,
                        QStringLiteral("the header is cut short"));
        }
        lines << bytes.mid(at, end - at);
        at = end + 1;
    }
    // The version in its one form: decimal digits alone, no sign, space or leading zero.
    const QByteArray versionText = lines[0].mid(kMagic.size());
    // toInt() alone would also take a sign or blanks around the number. Nine digits at most keep
    // the value within an int. A header whose line ends became "\r\n" fails here too, as "\r" is
    // no digit.
    const bool digits = !versionText.isEmpty() && versionText.size() <= 9 &&
                        versionText[0] != '0' &&
                        std::all_of(versionText.begin(), versionText.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    bool ok = false;
    const int version = versionText.toInt(&ok);
    if (!digits || !ok) {
        return fail(TClassFileError::NotAClassFile);
    }
    if (version != kClassFileVersion) {
        return fail(TClassFileError::UnknownVersion, QStringLiteral("version %1").arg(version));
    }
    // "computer " has 9 characters. Cutting before the prefix is tested does no harm: mid() past
    // the end gives an empty text, and the next line refuses the result unless prefix and id both
    // fit.
    const QString computer = QString::fromLatin1(lines[1].mid(9)).toLower();
    if (!lines[1].startsWith("computer ") || !IsUuid(computer)) {
        return fail(TClassFileError::BadContent, QStringLiteral("the computer id is malformed"));
    }
    if (!lines[2].startsWith("sha256 ") || lines[2].size() != 7 + 64) {
        return fail(TClassFileError::BadChecksum, QStringLiteral("the checksum is malformed"));
    }
    const QByteArray body = bytes.mid(at);
    // toHex() writes small letters and the comparison is exact, so a checksum in capitals counts
    // as wrong. The body runs to the last byte, so even a newline added at the end changes the
    // hash.
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() != lines[2].mid(7)) {
        return fail(TClassFileError::BadChecksum);
    }
    try {
        result.file = ParseBody(body, computer);
    } catch (const TBad& bad) {
        return fail(TClassFileError::BadContent, bad.detail);
    }
    return result;
}

TClassFileResult ReadClassFile(const QString& path) {
    TClassFileResult result;
    QFile file(path);
    // Only a regular file: a FIFO or a device in the folder must not hold the import.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.error = TClassFileError::Unreadable;
        result.detail = file.errorString();
        return result;
    }
    // An oversized file is turned away by its stated size, before any of it is read into memory.
    if (file.size() > kMaxClassFileBytes) {
        result.error = TClassFileError::TooLarge;
        return result;
    }
    // One byte more than allowed tells a file that grew after the size was read.
    const QByteArray bytes = file.read(kMaxClassFileBytes + 1);
    // A failed read can give an empty array just as an empty file does; asking for the error tells
    // them apart, so that a disk fault is not reported as "not a class file".
    if (file.error() != QFileDevice::NoError) {
        result.error = TClassFileError::Unreadable;
        result.detail = file.errorString();
        return result;
    }
    return ParseClassFile(bytes);
}

// Works in two stages: every file is read and checked first, then the good ones are merged in one
// transaction. A bad file is listed in `refused` and does not stop the others, whereas a failing
// store ends the whole import.
TImportResult ImportClassFolder(TRecordStore& store, const QString& folder) {
    TImportResult result;
    const QDir dir(folder);
    if (!dir.exists()) {
        result.failed = true;
        result.error = QStringLiteral("no folder %1").arg(folder);
        return result;
    }
    std::vector<TClassFile> files;
    // Hidden and System bring in dot files, and also FIFOs and dangling links that bear the
    // suffix, so that they turn up among the refused instead of being passed over in silence.
    // Sorting by name gives the merge a repeatable order.
    const QStringList names = dir.entryList({QStringLiteral("*") + QLatin1String(kClassFileSuffix)},
                                            QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        TClassFileResult read = ReadClassFile(dir.filePath(name));
        if (read.error == TClassFileError::None) {
            files.push_back(std::move(read.file));
        } else {
            result.refused.push_back({name, read.error, read.detail});
        }
    }
    int added = 0;
    const bool merged = store.InTransaction([&] {
        for (const TClassFile& file : files) {
            // A pupil the teacher deleted for good here stays deleted, records and all, though
            // another computer's file still holds them.
            QSet<QString> deleted;
            // Pupils go before records, so that `deleted` is complete when the records are
            // filtered. One set per file is enough, since a record can name just pupils of its own
            // file.
            for (const TPupil& pupil : file.pupils) {
                if (store.IsDeletedForGood(pupil.id)) {
                    deleted.insert(pupil.id);
                } else if (!store.MergePupil(pupil)) {
                    return false;
                }
            }
            for (const TRiddleRecord& record : file.records) {
                // A record without a pupil has an empty id here, which is not in the set, so it is
                // merged.
                if (deleted.contains(record.pupil)) {
                    continue;
                }
                // Two answers in one: no value means that the store failed and ends the merge,
                // while true or false tells whether the record adds to the count, as 1 or 0.
                const std::optional<bool> fresh = store.MergeRecord(record);
                if (!fresh) {
                    return false;
                }
                added += *fresh;
            }
        }
        return true;
    });
    // `files` and `newRecords` keep their defaults on failure, but the refused files gathered so
    // far stay in the result.
    if (!merged) {
        result.failed = true;
        result.error = store.Error();
        return result;
    }
    // Counts the files that were read and merged, including those that brought no new record.
    result.files = int(files.size());
    result.newRecords = added;
    return result;
}

// Trims first, so outer blanks do not count towards the limit: 60 letters with a blank on each
// side are accepted. Nothing left after trimming, or a control character inside, gives nullopt.
std::optional<QString> CleanPupilName(const QString& name) {
    try {
        const QString clean = Text(QJsonValue(name.trimmed()), kMaxNameLength, "a name");
        return clean;
    } catch (const TBad&) {
        return std::nullopt;
    }
}

// The texts are looked up at the moment of the call, so they follow the language spoken then;
// without a matching translation the Luxembourgish source text is shown. A changed source text
// needs the same change in the catalogues, which are keyed by it.
QString ClassFileErrorText(TClassFileError error) {
    switch (error) {
        case TClassFileError::None:
            return {};
        case TClassFileError::Unreadable:
            //: Teachers read this: a class file from another computer could not be read.
            return QCoreApplication::translate("TClassFile", "D'Datei ka net gelies ginn.");
        case TClassFileError::TooLarge:
            return QCoreApplication::translate("TClassFile", "D'Datei ass ze grouss.");
        case TClassFileError::NotAClassFile:
            return QCoreApplication::translate("TClassFile", "Dat ass keng Klassendatei.");
        case TClassFileError::UnknownVersion:
            //: The class file was written by a newer version of the game.
            return QCoreApplication::translate("TClassFile",
                                               "D'Datei ass vun enger neierer Versioun.");
        case TClassFileError::BadChecksum:
            //: The class file is cut short or was changed after it was written.
            return QCoreApplication::translate("TClassFile",
                                               "D'Datei ass onvollstänneg oder verännert.");
        case TClassFileError::BadContent:
            return QCoreApplication::translate("TClassFile", "D'Datei huet ongülteg Donnéeën.");
    }
    // Reached just for a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new error is given no text here.
    return {};
}

const char* ClassFileErrorEnglish(TClassFileError error) {
    switch (error) {
        case TClassFileError::None:
            return "";
        case TClassFileError::Unreadable:
            return "cannot be read";
        case TClassFileError::TooLarge:
            return "too large";
        case TClassFileError::NotAClassFile:
            return "not a class file";
        case TClassFileError::UnknownVersion:
            return "unknown format version";
        case TClassFileError::BadChecksum:
            return "truncated or changed (checksum)";
        case TClassFileError::BadContent:
            return "invalid content";
    }
    return "";
}
