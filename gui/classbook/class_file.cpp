// Writing, checking and merging class files.
#include "gui/classbook/class_file.h"

#include <openssl/evp.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/classbook/export_file.h"
#include "gui/classbook/rapidjson.h"
#include "gui/classbook/record_store.h"
#include "riddle/levels.h"

namespace {

constexpr int kMaxAnswerLength = 16;
constexpr int kMaxSheetLength = 64;
constexpr int kMaxBoardLength = 2048;
constexpr int kMaxHints = 1000;
constexpr double kMaxSeconds = 7 * 24 * 3600.0;
const QByteArray kMagic = "vexorad-class ";

QJsonValue NullOr(const QString& text) {
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonArray RecordJson(const TRiddleRecord& r) {
    QJsonArray answers;
    for (const QString& answer : r.answers) {
        answers.append(answer);
    }
    return {r.id,       r.computer, NullOr(r.pupil), double(r.at), r.level,
            r.shapes,   r.colors,   NullOr(r.sheet), r.board,      answers,
            r.verdicts, r.hints,    r.seconds};
}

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
    QString detail;
};

[[noreturn]] void Bad(const QString& what) {
    throw TBad{what};
}

// Thrown when the one reading the file wants no more of it (the database failed, a cap was
// passed, the import was cancelled).
struct TStopped {};

// One value of a pupil or a record as read: a record's answers are its one list.
struct TField {
    enum class TKind { Null, Flag, Number, Text, List } kind = TKind::Null;
    bool flag = false;
    double number = 0;
    // UTF-8, as read: where it lies in the reader's texts of one record, and, once the record
    // is whole, a view of it.
    qsizetype at = 0;
    qsizetype size = 0;
    QByteArrayView text;
    std::vector<TField> list;
};

// Each byte's value as a hex digit of either case, -1 for any other: every id of every record
// is read through it, several times.
constexpr std::array<signed char, 256> kHexDigit = [] {
    std::array<signed char, 256> digits{};
    for (int c = 0; c < 256; ++c) {
        digits[std::size_t(c)] = c >= '0' && c <= '9'   ? char(c - '0')
                                 : c >= 'a' && c <= 'f' ? char(c - 'a' + 10)
                                 : c >= 'A' && c <= 'F' ? char(c - 'A' + 10)
                                                        : char(-1);
    }
    return digits;
}();

int HexDigit(char c) {
    return kHexDigit[static_cast<unsigned char>(c)];
}

constexpr bool IsUuidDash(qsizetype i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

// The 8-4-4-4-12 form of a UUID, in hex digits of either case.
bool IsUuid(QByteArrayView text) {
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' ||
        text[23] != '-') {
        return false;
    }
    bool hex = true;
    for (qsizetype i = 0; i < 36; ++i) {
        hex &= IsUuidDash(i) || HexDigit(text[i]) >= 0;
    }
    return hex;
}

// A record's id as two numbers: the ids of a file are kept to tell one given twice, and a school
// year's file holds hundreds of thousands.
using TIdBits = std::pair<quint64, quint64>;

// Of an id that passed IsUuid.
TIdBits BitsOf(QByteArrayView id) {
    std::array<quint64, 2> bits{};
    int digit = 0;
    for (qsizetype i = 0; i < 36; ++i) {
        if (!IsUuidDash(i)) {
            quint64& half = bits[std::size_t(digit++ / 16)];
            half = half << 4 | quint64(HexDigit(id[i]));
        }
    }
    return {bits[0], bits[1]};
}

// The texts of a record's row that are not the file's own bytes: its ids in the one spelling
// (Uuid) and its answers joined. Kept from record to record, so that reading one allocates
// nothing.
struct TRowTexts {
    TIdBits idBits;
    std::array<char, 36> id{};
    std::array<char, 36> computer{};
    std::array<char, 36> pupil{};
    QByteArray answers;
};

// The id in `value`, checked as IsUuid does and lower-cased into `out`; its bits into `bits`,
// where asked for. In one pass over its digits: three of each record's fields are ids.
QByteArrayView UuidBytes(const TField& value, std::array<char, 36>& out, const char* what,
                         TIdBits* bits = nullptr) {
    const QByteArrayView text = value.text;
    bool sound = value.kind == TField::TKind::Text && text.size() == 36 && text[8] == '-' &&
                 text[13] == '-' && text[18] == '-' && text[23] == '-';
    std::array<quint64, 2> halves{};
    bool upper = false;
    if (sound) {
        // The groups of 8, 4 and 4 digits make the first half, those of 4 and 12 the second.
        const auto digits = [&](qsizetype from, qsizetype to, quint64& half) {
            for (qsizetype i = from; i < to; ++i) {
                const char c = text[i];
                const int hex = HexDigit(c);
                sound &= hex >= 0;
                upper |= c >= 'A' && c <= 'F';
                half = half << 4 | quint64(hex & 0xf);
            }
        };
        digits(0, 8, halves[0]);
        digits(9, 13, halves[0]);
        digits(14, 18, halves[0]);
        digits(19, 23, halves[1]);
        digits(24, 36, halves[1]);
    }
    if (!sound) {
        Bad(QStringLiteral("%1 is no id").arg(QLatin1String(what)));
    }
    if (bits) {
        *bits = {halves[0], halves[1]};
    }
    if (!upper) {
        return text;
    }
    for (std::size_t i = 0; i < 36; ++i) {
        const char c = text[qsizetype(i)];
        out[i] = c >= 'A' && c <= 'F' ? char(c | 0x20) : c;
    }
    return QByteArrayView(out.data(), 36);
}

// An id in the one spelling the game writes, lower case: a copy of a file with its ids in
// capitals names the same pupils and records, and is merged, deduplicated and checked against
// the pupils deleted for good as such.
QString Uuid(const TField& value, const char* what) {
    std::array<char, 36> id;
    return QString::fromLatin1(UuidBytes(value, id, what));
}

// Printable text of at most `length` characters: control characters (line breaks, escapes,
// NUL) have no place in a name or an answer and would garble the report and its CSV.
QString CheckedText(const QString& text, int length, const char* what, bool empty) {
    if (text.size() > length || (!empty && text.isEmpty())) {
        Bad(QStringLiteral("%1 has a bad length").arg(QLatin1String(what)));
    }
    if (!text.isValidUtf16()) {
        Bad(QStringLiteral("%1 is no valid text").arg(QLatin1String(what)));
    }
    // By code point, so that the format characters beyond the first plane (the tags from U+E0001
    // on) are seen whole, as those of the first are.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
            QChar::isNonCharacter(c)) {
            Bad(QStringLiteral("%1 holds a control character").arg(QLatin1String(what)));
        }
    }
    return text;
}

// The one check of a text field, for what is kept as Qt's text and what is bound straight from
// the file's bytes alike: its bytes, the file's own UTF-8, once checked; `decoded`, where given,
// gets the text.
QByteArrayView CheckedField(const TField& value, int length, const char* what, bool empty,
                            QString* decoded) {
    if (value.kind != TField::TKind::Text) {
        Bad(QStringLiteral("%1 is no text").arg(QLatin1String(what)));
    }
    // Most texts (ids, boards, digits) are printable ASCII, which needs no check by code point.
    const QByteArrayView bytes = value.text;
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7f; })) {
        if (bytes.size() > length || (!empty && bytes.isEmpty())) {
            Bad(QStringLiteral("%1 has a bad length").arg(QLatin1String(what)));
        }
        if (decoded) {
            *decoded = QString::fromLatin1(bytes.data(), bytes.size());
        }
        return bytes;
    }
    // Strictly: an escaped lone surrogate reaches here as bytes that are no UTF-8.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(bytes);
    if (decode.hasError()) {
        Bad(QStringLiteral("%1 is no valid text").arg(QLatin1String(what)));
    }
    CheckedText(text, length, what, empty);
    if (decoded) {
        *decoded = text;
    }
    return bytes;
}

QString Text(const TField& value, int length, const char* what, bool empty = false) {
    QString text;
    CheckedField(value, length, what, empty, &text);
    return text;
}

double Number(const TField& value, double min, double max, const char* what) {
    const double n = value.number;
    if (value.kind != TField::TKind::Number || !std::isfinite(n) || n < min || n > max) {
        Bad(QStringLiteral("%1 is out of range").arg(QLatin1String(what)));
    }
    return n;
}

qint64 Integer(const TField& value, double min, double max, const char* what) {
    const double n = Number(value, min, max, what);
    if (n != std::floor(n)) {
        Bad(QStringLiteral("%1 is no whole number").arg(QLatin1String(what)));
    }
    return qint64(n);
}

bool Flag(const TField& value, const char* what) {
    if (value.kind != TField::TKind::Flag) {
        Bad(QStringLiteral("%1 is no flag").arg(QLatin1String(what)));
    }
    return value.flag;
}

// How far a file's times may lie ahead of the clock of the computer that reads it: the clocks of
// a school's computers differ, but not by days. A time further on is no time of the past, and a
// rename dated in 2200 would win every rename after it.
constexpr qint64 kClockSlackMs = 24 * 3600 * 1000LL;

// A pupil's fields by name, as read.
using TPupilFields = std::vector<std::pair<QByteArray, TField>>;

const TField& FieldOf(const TPupilFields& fields, const char* name) {
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return value;
        }
    }
    Bad(QStringLiteral("a pupil is malformed"));
}

// `latest`: the latest time a file read now may hold.
TPupil ReadPupil(const TPupilFields& o, qint64 latest) {
    if (o.size() != 7) {
        Bad(QStringLiteral("a pupil is malformed"));
    }
    TPupil p;
    p.id = Uuid(FieldOf(o, "id"), "a pupil's id");
    const std::optional<QString> name =
        CleanPupilName(Text(FieldOf(o, "name"), kPupilNameLength, "a name"));
    if (!name) {
        Bad(QStringLiteral("a name is blank"));
    }
    p.name = *name;
    p.position = int(Integer(FieldOf(o, "position"), 0, 1e6, "a position"));
    p.renamedAt = Integer(FieldOf(o, "renamed"), 0, double(latest), "a rename time");
    p.removed = Flag(FieldOf(o, "removed"), "removed");
    p.adaptive = Flag(FieldOf(o, "adaptive"), "adaptive");
    const TField& locked = FieldOf(o, "locked");
    if (locked.kind != TField::TKind::Null) {
        p.lockedLevel =
            int(Integer(locked, riddle::kFirstLevel, riddle::kLastLevel, "a locked level"));
    }
    return p;
}

// A text as Text checks it, as the file's own UTF-8.
QByteArrayView TextBytes(const TField& value, int length, const char* what, bool empty = false) {
    return CheckedField(value, length, what, empty, nullptr);
}

// Whether `board` is a riddle of the game's shape: three rows and the question row, each of
// their cells a symbol or hidden, three sums; and at least one hidden cell, as every riddle of
// the game has.
bool IsRiddleBoard(const TBoardRead& board) {
    if (!board.shown) {
        return false;
    }
    for (const auto& row : board.shown->cells) {
        if (std::find(row.begin(), row.end(), -1) != row.end()) {
            return true;
        }
    }
    return false;
}

// The row of the fields `a`, its texts in `texts` or the reader's, with its board read into
// `board`; no time later than `latest`.
TRecordRow ReadRow(const std::vector<TField>& a, const QSet<TIdBits>& pupils, TRowTexts& texts,
                   TBoardRead& board, qint64 latest) {
    if (a.size() != 13) {
        Bad(QStringLiteral("a record is malformed"));
    }
    TRecordRow r;
    r.id = UuidBytes(a[0], texts.id, "a record's id", &texts.idBits);
    r.computer = UuidBytes(a[1], texts.computer, "a record's computer");
    if (a[2].kind != TField::TKind::Null) {
        TIdBits pupil;
        r.pupil = UuidBytes(a[2], texts.pupil, "a record's pupil", &pupil);
        if (!pupils.contains(pupil)) {
            Bad(QStringLiteral("a record names a pupil the file does not hold"));
        }
    }
    r.at = Integer(a[3], 0, double(latest), "a record's time");
    r.level = int(Integer(a[4], riddle::kFirstLevel, riddle::kLastLevel, "a level"));
    r.shapes = Flag(a[5], "shapes");
    r.colors = Flag(a[6], "colors");
    if (a[7].kind != TField::TKind::Null) {
        r.sheet = TextBytes(a[7], kMaxSheetLength, "a sheet code");
    }
    r.board = TextBytes(a[8], kMaxBoardLength, "a board");
    board = ReadBoard(r.board);
    if (!IsRiddleBoard(board)) {
        Bad(QStringLiteral("a board is no riddle"));
    }
    if (a[9].kind != TField::TKind::List || a[9].list.size() != 4) {
        Bad(QStringLiteral("the answers are malformed"));
    }
    std::array<QByteArrayView, 4> answers;
    // Digits as the game takes them, or nothing: a spreadsheet would run "-1+1" or "=1".
    for (std::size_t i = 0; i < 4; ++i) {
        answers[i] = TextBytes(a[9].list[i], kMaxAnswerLength, "an answer", true);
        if (!std::all_of(answers[i].begin(), answers[i].end(),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            Bad(QStringLiteral("an answer is no number"));
        }
    }
    JoinAnswersInto(texts.answers, answers);
    r.answers = texts.answers;
    r.verdicts = int(Integer(a[10], 0, TRiddleRecord::kAllRight, "the verdicts"));
    r.hints = int(Integer(a[11], 0, kMaxHints, "the hints"));
    r.seconds = Number(a[12], 0, kMaxSeconds, "the seconds");
    return r;
}

// The record of a row, for a caller that wants the file's records whole.
TRiddleRecord RecordOf(const TRecordRow& row) {
    TRiddleRecord r;
    r.id = QString::fromLatin1(row.id);
    r.computer = QString::fromLatin1(row.computer);
    r.pupil = QString::fromLatin1(row.pupil);
    r.at = row.at;
    r.level = row.level;
    r.shapes = row.shapes;
    r.colors = row.colors;
    r.sheet = QString::fromUtf8(row.sheet);
    r.board = QString::fromUtf8(row.board);
    const std::array<QByteArray, 4> answers =
        SplitJoinedAnswers<QByteArrayView, QByteArray>(row.answers);
    for (std::size_t i = 0; i < 4; ++i) {
        r.answers[i] = QString::fromUtf8(answers[i]);
    }
    r.verdicts = row.verdicts;
    r.hints = row.hints;
    r.seconds = row.seconds;
    return r;
}

// A JSON number's value, exactly. Most are whole and short (times, levels, counts), and read
// as such at once: every one of them is exact in a double.
double NumberOf(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (!digits.empty() && digits.size() <= 15 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        qint64 n = 0;
        for (const char c : digits) {
            n = n * 10 + (c - '0');
        }
        return negative ? -double(n) : double(n);
    }
    double n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size()) {
        Bad(QStringLiteral("a number is out of range"));
    }
    return n;
}

// What a class file's reader hands on as it reads.
struct TClassSink {
    // The file's pupils, once, before any record; false stops the reading.
    std::function<bool(const std::vector<TPupil>&)> pupils;
    // Each record as soon as it is read and checked, with its board as read; false stops the
    // reading.
    std::function<bool(const TRecordRow&, const TBoardRead&)> record;
};

// The body of a class file, {"pupils":[...],"records":[...]}, as RapidJSON reads it: each pupil
// and record is gathered alone, checked and handed on, so that a file of any length is read in
// the memory of one record. Anything off the one shape is refused as it is met, nesting too.
class TBodyReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TBodyReader> {
public:
    explicit TBodyReader(const TClassSink& sink) : sink_(sink) {}

    // After the last record: a file this game writes holds each record once; a flood of one
    // is no export.
    void Finish() {
        if (at_ != TAt::End) {
            Bad(QStringLiteral("the content is no JSON object"));
        }
        std::sort(ids_.begin(), ids_.end());
        if (std::adjacent_find(ids_.begin(), ids_.end()) != ids_.end()) {
            Bad(QStringLiteral("a record appears twice"));
        }
    }

    bool Null() { return Value({}); }
    bool Bool(bool b) {
        TField f;
        f.kind = TField::TKind::Flag;
        f.flag = b;
        return Value(std::move(f));
    }
    // Numbers come as their text (kParseNumbersAsStringsFlag) and are read exactly here, as
    // Qt read them: RapidJSON's own exact reading of a double is undefined for some inputs.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        TField f;
        f.kind = TField::TKind::Number;
        f.number = NumberOf(std::string_view(text, length));
        return Value(std::move(f));
    }
    // Every text of a record goes into one buffer, kept from record to record: hundreds of
    // thousands of records make no allocation each.
    bool String(const char* text, rapidjson::SizeType length, bool) {
        TField f;
        f.kind = TField::TKind::Text;
        f.at = qsizetype(texts_.size());
        f.size = qsizetype(length);
        texts_.append(text, length);
        return Value(std::move(f));
    }
    bool StartObject() {
        if (at_ == TAt::Start) {
            at_ = TAt::Root;
        } else if (at_ == TAt::Pupils) {
            at_ = TAt::Pupil;
            pupil_.clear();
            texts_.clear();
        } else {
            Malformed();
        }
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        const QByteArray key(text, qsizetype(length));
        if (at_ == TAt::Root) {
            RootKey(key);
        } else {
            for (const auto& field : pupil_) {
                if (field.first == key) {
                    Bad(QStringLiteral("an object names a field twice"));
                }
            }
            key_ = key;
        }
        return true;
    }
    bool EndObject(rapidjson::SizeType) {
        if (at_ == TAt::Pupil) {
            EndPupil();
        } else {
            if (!pupilsDone_ || !recordsSeen_) {
                Bad(QStringLiteral("the content lacks pupils or records"));
            }
            at_ = TAt::End;
        }
        return true;
    }
    bool StartArray() {
        if (at_ == TAt::Root && key_ == "pupils") {
            at_ = TAt::Pupils;
        } else if (at_ == TAt::Root && key_ == "records") {
            at_ = TAt::Records;
        } else if (at_ == TAt::Records) {
            at_ = TAt::Record;
            record_.clear();
            texts_.clear();
        } else if (at_ == TAt::Record && record_.size() == 9) {
            at_ = TAt::Answers;
            answers_.clear();
        } else {
            Malformed();
        }
        return true;
    }
    bool EndArray(rapidjson::SizeType) {
        switch (at_) {
            case TAt::Pupils:
                pupilsDone_ = true;
                at_ = TAt::Root;
                if (!sink_.pupils(pupils_)) {
                    throw TStopped{};
                }
                break;
            case TAt::Records:
                at_ = TAt::Root;
                break;
            case TAt::Record:
                EndRecord();
                break;
            default:  // the answers
                TField list;
                list.kind = TField::TKind::List;
                list.list = std::move(answers_);
                answers_ = {};
                record_.push_back(std::move(list));
                at_ = TAt::Record;
                break;
        }
        return true;
    }

private:
    // Where the reader stands: in the root object, in its list of pupils, in one pupil, ...
    enum class TAt { Start, Root, Pupils, Pupil, Records, Record, Answers, End };

    [[noreturn]] void Malformed() const {
        switch (at_) {
            case TAt::Start:
                Bad(QStringLiteral("the content is no JSON object"));
            case TAt::Pupils:
            case TAt::Pupil:
                Bad(QStringLiteral("a pupil is malformed"));
            case TAt::Answers:
                Bad(QStringLiteral("the answers are malformed"));
            case TAt::Records:
            case TAt::Record:
                Bad(QStringLiteral("a record is malformed"));
            default:
                Bad(QStringLiteral("the content lacks pupils or records"));
        }
    }

    bool Value(TField&& value) {
        if (at_ == TAt::Pupil && pupil_.size() < 7) {
            pupil_.emplace_back(key_, std::move(value));
        } else if (at_ == TAt::Record && record_.size() < 13) {
            record_.push_back(std::move(value));
        } else if (at_ == TAt::Answers && answers_.size() < 4) {
            answers_.push_back(std::move(value));
        } else {
            Malformed();
        }
        return true;
    }

    void RootKey(const QByteArray& key) {
        bool& seen = key == "pupils" ? pupilsSeen_ : recordsSeen_;
        if (key != "pupils" && key != "records") {
            Bad(QStringLiteral("the content lacks pupils or records"));
        }
        if (seen) {
            Bad(QStringLiteral("an object names a field twice"));
        }
        // Each record names its pupil, who must be known by then.
        if (key == "records" && !pupilsDone_) {
            Bad(QStringLiteral("the records come before the pupils"));
        }
        seen = true;
        key_ = key;
    }

    // Points the texts of `fields` into the buffer, which holds still now.
    void SeeTexts(std::vector<TField>& fields) const {
        for (TField& field : fields) {
            field.text = QByteArrayView(texts_.data(), qsizetype(texts_.size()))
                             .sliced(field.at, field.size);
            SeeTexts(field.list);
        }
    }

    void EndPupil() {
        for (auto& field : pupil_) {
            field.second.text = QByteArrayView(texts_.data(), qsizetype(texts_.size()))
                                    .sliced(field.second.at, field.second.size);
        }
        pupils_.push_back(ReadPupil(pupil_, latest_));
        if (pupils_.size() > std::size_t(kMaxClassFilePupils)) {
            Bad(QStringLiteral("the file holds too many pupils"));
        }
        const TIdBits id = BitsOf(pupils_.back().id.toLatin1());
        if (pupilIds_.contains(id)) {
            Bad(QStringLiteral("a pupil appears twice"));
        }
        pupilIds_.insert(id);
        at_ = TAt::Pupils;
    }

    void EndRecord() {
        SeeTexts(record_);
        const TRecordRow row = ReadRow(record_, pupilIds_, rowTexts_, board_, latest_);
        ids_.push_back(rowTexts_.idBits);
        at_ = TAt::Records;
        if (!sink_.record(row, board_)) {
            throw TStopped{};
        }
    }

    const TClassSink& sink_;
    TAt at_ = TAt::Start;
    QByteArray key_;
    bool pupilsSeen_ = false;
    bool pupilsDone_ = false;
    bool recordsSeen_ = false;
    TPupilFields pupil_;
    std::vector<TField> record_;
    std::vector<TField> answers_;
    std::vector<TPupil> pupils_;
    QSet<TIdBits> pupilIds_;
    std::vector<TIdBits> ids_;
    // A string's clear() keeps its room, which a QByteArray's gives back.
    std::string texts_;
    TRowTexts rowTexts_;
    TBoardRead board_;
    const qint64 latest_ = QDateTime::currentMSecsSinceEpoch() + kClockSlackMs;
};

// A class file read in pieces, as RapidJSON's input stream: each piece is added to the hash of
// the body as it is read, so that the file is read once whatever it holds. Reads at most one
// byte more than a class file may have.
class TChunkStream {
public:
    using Ch = char;

    TChunkStream(QIODevice& in, const std::function<void(qint64)>& progress)
        : in_(in), progress_(progress) {
        hash_.reset(EVP_MD_CTX_new());
        EVP_DigestInit_ex(hash_.get(), EVP_sha256(), nullptr);
        Refill();
    }

    Ch Peek() const { return buffer_[std::size_t(at_)]; }
    Ch Take() {
        const Ch c = buffer_[std::size_t(at_)];
        if (++at_ >= size_) {
            Refill();
        }
        return c;
    }
    std::size_t Tell() const { return std::size_t(read_ + at_); }
    // RapidJSON's writing side, which reading never uses.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }

    // The line up to the next line break, without it; nothing when there is none within
    // `length` bytes.
    std::optional<QByteArray> Line(int length) {
        QByteArray line;
        while (Peek() != '\n') {
            if (AtEnd() || line.size() == length) {
                return std::nullopt;
            }
            line += Take();
        }
        Take();
        return line;
    }

    // What is read from here on is the body, whose hash is taken.
    void StartBody() {
        hashing_ = true;
        hashFrom_ = at_;
    }
    // Reads the rest, for the hash; returns it in hex.
    QByteArray BodyHash() {
        while (!AtEnd()) {
            Refill();
        }
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(hash_.get(), digest, &length);
        return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
    }
    bool AtEnd() const { return size_ == 0; }
    bool Failed() const { return failed_; }
    bool TooLarge() const { return read_ + size_ > kMaxClassFileBytes; }

private:
    // The next piece, with a NUL after it: RapidJSON's end of input, which Peek gives at the
    // end without a test of its own for each byte.
    void Refill() {
        if (hashing_) {
            EVP_DigestUpdate(hash_.get(), buffer_.data() + hashFrom_,
                             std::size_t(size_ - hashFrom_));
        }
        read_ += size_;
        hashFrom_ = 0;
        at_ = 0;
        size_ = 0;
        if (!failed_ && !TooLarge()) {
            const qint64 n = in_.read(buffer_.data(), qint64(buffer_.size() - 1));
            failed_ = n < 0;
            size_ = std::max<qint64>(n, 0);
        }
        buffer_[std::size_t(size_)] = '\0';
        if (progress_ && size_ > 0) {
            progress_(read_ + size_);
        }
    }

    QIODevice& in_;
    const std::function<void(qint64)>& progress_;
    // OpenSSL's SHA-256: a third of the instructions of Qt's, and the processor's own SHA
    // instructions where it has them.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> hash_{nullptr, EVP_MD_CTX_free};
    std::array<char, 64 * 1024> buffer_{};
    qint64 at_ = 0;
    qint64 size_ = 0;
    qint64 read_ = 0;
    qint64 hashFrom_ = 0;
    bool hashing_ = false;
    bool failed_ = false;
};

// Why a file was refused, or that its reader was stopped.
struct TReadOutcome {
    TReadOutcome() = default;
    TReadOutcome(TClassFileError error, QString detail) : error(error), detail(std::move(detail)) {}
    static TReadOutcome Stopped() {
        TReadOutcome outcome;
        outcome.stopped = true;
        return outcome;
    }

    TClassFileError error = TClassFileError::None;
    QString detail;
    bool stopped = false;
    // The body's SHA-256 in hex, once checked; and whether the file was merged whole before,
    // so that only its hash was checked.
    QByteArray sha;
    bool merged = false;
};

// Whether a body of this SHA-256 was merged whole before; nothing when the book cannot say,
// which stops the reading.
using TMergedBefore = std::function<std::optional<bool>(const QByteArray&)>;

// The header's three lines; a refusal when they are not those of a class file this build reads.
TReadOutcome ReadHeader(TChunkStream& in, QByteArray& sha) {
    std::array<QByteArray, 3> lines;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<QByteArray> line = in.Line(100);
        if (!line || (i == 0 && !line->startsWith(kMagic))) {
            return {i == 0 ? TClassFileError::NotAClassFile : TClassFileError::BadChecksum,
                    i == 0 ? QString() : QStringLiteral("the header is cut short")};
        }
        lines[i] = *line;
    }
    // The version in its one form: decimal digits alone, no sign, space or leading zero.
    const QByteArray versionText = lines[0].mid(kMagic.size());
    const bool digits = !versionText.isEmpty() && versionText.size() <= 9 &&
                        versionText[0] != '0' &&
                        std::all_of(versionText.begin(), versionText.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        return {TClassFileError::NotAClassFile, {}};
    }
    if (versionText.toInt() != kClassFileVersion) {
        return {TClassFileError::UnknownVersion,
                QStringLiteral("version %1").arg(QLatin1String(versionText))};
    }
    if (!lines[1].startsWith("computer ") || !IsUuid(QByteArrayView(lines[1]).sliced(9))) {
        return {TClassFileError::BadContent, QStringLiteral("the computer id is malformed")};
    }
    // The checksum in its one form, 64 lower-case hex digits: anything else was never written
    // by a game, and is no sign of a file cut short.
    const QByteArrayView checksum =
        QByteArrayView(lines[2]).sliced(std::min<qsizetype>(7, lines[2].size()));
    if (!lines[2].startsWith("sha256 ") || checksum.size() != 64 ||
        !std::all_of(checksum.begin(), checksum.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); })) {
        return {TClassFileError::BadContent, QStringLiteral("the checksum is malformed")};
    }
    sha = lines[2].mid(7);
    return {};
}

// Reads the rest of the body for its hash, which must be `sha`. Whatever else is wrong (`bad`),
// a file cut short or changed is that first.
TReadOutcome CheckedHash(TChunkStream& stream, QIODevice& in, const QByteArray& sha,
                         const std::optional<QString>& bad, bool merged) {
    const QByteArray hash = stream.BodyHash();
    if (stream.Failed()) {
        return {TClassFileError::Unreadable, in.errorString()};
    }
    if (stream.TooLarge()) {
        return {TClassFileError::TooLarge, {}};
    }
    if (hash != sha) {
        return {TClassFileError::BadChecksum, {}};
    }
    if (bad) {
        return {TClassFileError::BadContent, *bad};
    }
    TReadOutcome outcome;
    outcome.sha = sha;
    outcome.merged = merged;
    return outcome;
}

// Reads a class file from `in`, handing its pupils and records on to `sink` as they come. The
// sink may have been handed part of a file that is then refused: its caller undoes that.
// A file that `mergedBefore` knows by the checksum in its header is only hashed: when the hash
// holds, merging it again would change nothing.
TReadOutcome ReadClassStream(QIODevice& in, const TClassSink& sink,
                             const std::function<void(qint64)>& progress = {},
                             const TMergedBefore& mergedBefore = {}) {
    TChunkStream stream(in, progress);
    QByteArray sha;
    TReadOutcome outcome = ReadHeader(stream, sha);
    if (outcome.error != TClassFileError::None) {
        return stream.TooLarge() ? TReadOutcome{TClassFileError::TooLarge, {}} : outcome;
    }
    stream.StartBody();
    if (mergedBefore) {
        const std::optional<bool> merged = mergedBefore(sha);
        if (!merged) {
            return TReadOutcome::Stopped();
        }
        if (*merged) {
            return CheckedHash(stream, in, sha, {}, true);
        }
    }
    TBodyReader body(sink);
    rapidjson::Reader reader;
    std::optional<QString> bad;
    try {
        // Iterative: a file nested deep cannot run the stack out.
        // Its texts are checked as UTF-8 where they are read (Text), its keys by their names.
        reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(stream,
                                                                                             body);
        if (reader.HasParseError()) {
            // An escaped half of a surrogate pair alone is text that is no text, not a file
            // that is no JSON.
            const rapidjson::ParseErrorCode code = reader.GetParseErrorCode();
            Bad(code == rapidjson::kParseErrorStringUnicodeSurrogateInvalid ||
                        code == rapidjson::kParseErrorStringInvalidEncoding ||
                        code == rapidjson::kParseErrorStringUnicodeEscapeInvalidHex
                    ? QStringLiteral("a text is malformed")
                    : QStringLiteral("the content is no JSON object"));
        }
        body.Finish();
    } catch (const TBad& refused) {
        bad = refused.detail;
    } catch (const TStopped&) {
        return TReadOutcome::Stopped();
    }
    return CheckedHash(stream, in, sha, bad, false);
}

// The computer named in the header of a file that passed ReadHeader.
QString ComputerOf(const QByteArray& bytes) {
    const qsizetype line = bytes.indexOf('\n') + 1;
    return QString::fromLatin1(bytes.mid(line + 9, 36)).toLower();
}

}  // namespace

QByteArray ClassFileBytes(TRecordStore& store) {
    QJsonArray pupils;
    for (const TPupil& pupil : store.Pupils(true)) {
        pupils.append(PupilJson(pupil));
    }
    QJsonArray records;
    for (const TRiddleRecord& record : store.Records()) {
        records.append(RecordJson(record));
    }
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("pupils"), pupils},
                                                      {QStringLiteral("records"), records}})
                                .toJson(QJsonDocument::Compact);
    return kMagic + QByteArray::number(kClassFileVersion) + "\ncomputer " +
           store.ComputerId().toLatin1() + "\nsha256 " +
           QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n' + body;
}

bool WriteClassFile(TRecordStore& store, const QString& path, QString* error) {
    return WriteExportFile(path, ClassFileBytes(store), error);
}

namespace {

// Opens `path` for reading when it is a regular file of a class file's size; the refusal
// otherwise.
TClassFileError OpenClassFile(QFile& file, QString& detail) {
    // Only a regular file: a FIFO or a device in the folder must not hold the import.
    if (!QFileInfo(file.fileName()).isFile() ||
        !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        detail = file.errorString();
        return TClassFileError::Unreadable;
    }
    return file.size() > kMaxClassFileBytes ? TClassFileError::TooLarge : TClassFileError::None;
}

// Reads a whole class file into memory, for a file that is small or a fuzzer's input.
TClassFileResult CollectClassFile(QIODevice& in) {
    TClassFileResult result;
    const TClassSink sink{[&](const std::vector<TPupil>& pupils) {
                              result.file.pupils = pupils;
                              return true;
                          },
                          [&](const TRecordRow& row, const TBoardRead&) {
                              result.file.records.push_back(RecordOf(row));
                              return true;
                          }};
    const TReadOutcome outcome = ReadClassStream(in, sink);
    if (outcome.error != TClassFileError::None) {
        return {outcome.error, outcome.detail, {}};
    }
    return result;
}

}  // namespace

TClassFileResult ParseClassFile(const QByteArray& bytes) {
    if (bytes.size() > kMaxClassFileBytes) {
        return {TClassFileError::TooLarge, {}, {}};
    }
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    TClassFileResult result = CollectClassFile(in);
    if (result.error == TClassFileError::None) {
        result.file.computer = ComputerOf(bytes);
    }
    return result;
}

TClassFileResult ReadClassFile(const QString& path) {
    QFile file(path);
    TClassFileResult result;
    result.error = OpenClassFile(file, result.detail);
    if (result.error != TClassFileError::None) {
        return result;
    }
    result = CollectClassFile(file);
    if (result.error == TClassFileError::None) {
        file.seek(0);
        result.file.computer = ComputerOf(file.read(200));
    }
    return result;
}

namespace {

// One import as it goes: what it has read and merged, and why it stopped if it did.
class TImport {
public:
    TImport(TRecordStore& store, const TImportControl& control, qint64 total)
        : store_(store), control_(control), total_(total) {}

    // Merges the file at `path` in a unit of its own: a file refused is undone whole. Returns
    // the refusal; None also when the import was stopped (then Stop() says why).
    TReadOutcome MergeFile(const QString& path) {
        QFile file(path);
        TReadOutcome outcome;
        outcome.error = OpenClassFile(file, outcome.detail);
        if (outcome.error != TClassFileError::None) {
            return outcome;
        }
        deleted_.clear();
        const qint64 before = done_;
        const std::function<void(qint64)> progress = [&](qint64 read) {
            done_ = before + read;
            if (control_.progress) {
                control_.progress(std::min(done_, total_), total_);
            }
        };
        const TClassSink sink{
            [this](const std::vector<TPupil>& pupils) { return Pupils(pupils); },
            [this](const TRecordRow& row, const TBoardRead& board) { return Record(row, board); }};
        const TMergedBefore mergedBefore = [this](const QByteArray& sha) {
            const std::optional<bool> merged = store_.WasMerged(sha);
            if (!merged) {
                Failed();
            }
            return merged;
        };
        store_.InSavepoint([&] {
            outcome = ReadClassStream(file, sink, progress, mergedBefore);
            if (outcome.error != TClassFileError::None || outcome.stopped) {
                return false;
            }
            if (!outcome.merged && !store_.NoteMerged(outcome.sha)) {
                Failed();
                return false;
            }
            return true;
        });
        // Its records are known to the files after it once it is kept: a file undone leaves
        // them to a whole copy of it.
        if (outcome.error == TClassFileError::None && !outcome.stopped) {
            added_ += fileAdded_;
            for (const TIdBits& id : fileIds_) {
                known_.insert(id);
            }
        }
        fileAdded_ = 0;
        fileIds_.clear();
        return outcome;
    }

    TImportResult::TStop Stop() const { return stop_; }
    int Added() const { return added_; }

    // Reads the ids of the records kept, once: asking SQLite for each record of every file cost
    // more than all the rest of passing over a known one.
    bool ReadKnown() {
        return store_.EachRecordId([this](QByteArrayView id) {
            // An id of another form, which no writer of ours makes, matches no class file's.
            if (IsUuid(id)) {
                known_.insert(BitsOf(id));
            }
        }) || Failed();
    }

private:
    bool Failed() {
        stop_ = TImportResult::TStop::Database;
        return false;
    }

    // A pupil the teacher deleted for good here stays deleted, records and all, though another
    // computer's file still holds them.
    bool Pupils(const std::vector<TPupil>& pupils) {
        for (const TPupil& pupil : pupils) {
            if (store_.IsDeletedForGood(pupil.id)) {
                deleted_.insert(BitsOf(pupil.id.toLatin1()));
            } else if (!store_.MergePupil(pupil)) {
                return Failed();
            }
        }
        return true;
    }

    // A record known already is passed over before anything is worked out for it.
    bool Record(const TRecordRow& record, const TBoardRead& board) {
        if (control_.cancel && control_.cancel->load(std::memory_order_relaxed)) {
            stop_ = TImportResult::TStop::Cancelled;
            return false;
        }
        if (++records_ > kMaxImportRecords) {
            stop_ = TImportResult::TStop::TooManyRecords;
            return false;
        }
        if (!deleted_.isEmpty() && !record.pupil.isEmpty() &&
            deleted_.contains(BitsOf(record.pupil))) {
            return true;
        }
        const TIdBits id = BitsOf(record.id);
        if (known_.contains(id)) {
            return true;
        }
        const std::optional<bool> fresh = store_.MergeRow(record, board);
        if (!fresh) {
            return Failed();
        }
        fileAdded_ += *fresh;
        fileIds_.push_back(id);
        return true;
    }

    TRecordStore& store_;
    const TImportControl& control_;
    const qint64 total_;
    qint64 done_ = 0;
    qint64 records_ = 0;
    int added_ = 0;
    int fileAdded_ = 0;
    QSet<TIdBits> deleted_;
    QSet<TIdBits> known_;
    std::vector<TIdBits> fileIds_;  // of the records the file being merged added
    TImportResult::TStop stop_ = TImportResult::TStop::None;
};

// The class files of `dir` by name, and their bytes together; a file too large to be read is
// refused unread and does not count.
std::pair<QStringList, qint64> ClassFilesOf(const QDir& dir) {
    const QStringList names = dir.entryList({QStringLiteral("*") + QLatin1String(kClassFileSuffix)},
                                            QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    qint64 total = 0;
    for (const QString& name : names) {
        const QFileInfo info(dir.filePath(name));
        if (info.isFile() && info.size() <= kMaxClassFileBytes) {
            total += info.size();
        }
    }
    return {names, total};
}

const char* StopEnglish(TImportResult::TStop stop) {
    switch (stop) {
        case TImportResult::TStop::None:
        case TImportResult::TStop::Database:
            break;
        case TImportResult::TStop::NoFolder:
            return "no such folder";
        case TImportResult::TStop::TooManyBytes:
            return "the class files are too large together";
        case TImportResult::TStop::TooManyRecords:
            return "the class files hold too many records together";
        case TImportResult::TStop::Cancelled:
            return "cancelled";
    }
    return "";
}

TImportResult Stopped(TImportResult result, TImportResult::TStop stop, const QString& error) {
    result.stop = stop;
    result.failed = true;
    result.error = error.isEmpty() ? QString::fromLatin1(StopEnglish(stop)) : error;
    result.files = 0;
    result.newRecords = 0;
    return result;
}

}  // namespace

TImportResult ImportClassFolder(TRecordStore& store, const QString& folder,
                                const TImportControl& control) {
    TImportResult result;
    const QDir dir(folder);
    if (!dir.exists()) {
        return Stopped(result, TImportResult::TStop::NoFolder,
                       QStringLiteral("no folder %1").arg(folder));
    }
    const std::pair<QStringList, qint64> listed = ClassFilesOf(dir);
    const QStringList& names = listed.first;
    const qint64 total = listed.second;
    if (total > kMaxImportBytes) {
        return Stopped(result, TImportResult::TStop::TooManyBytes, {});
    }
    TImport import(store, control, total);
    bool kept = true;
    const bool merged = store.InTransaction([&] {
        if (!import.ReadKnown()) {
            return false;
        }
        for (const QString& name : names) {
            const TReadOutcome outcome = import.MergeFile(dir.filePath(name));
            if (import.Stop() != TImportResult::TStop::None) {
                return false;
            }
            if (outcome.error == TClassFileError::None) {
                ++result.files;
            } else {
                result.refused.push_back({name, outcome.error, outcome.detail});
            }
        }
        kept = !control.keep || control.keep();
        return kept;
    });
    if (!merged) {
        const TImportResult::TStop stop = import.Stop() != TImportResult::TStop::None
                                              ? import.Stop()
                                          : kept ? TImportResult::TStop::Database
                                                 : TImportResult::TStop::Cancelled;
        return Stopped(result, stop,
                       stop == TImportResult::TStop::Database ? store.Error() : QString());
    }
    result.newRecords = import.Added();
    return result;
}

namespace {

// Whether `c` is a letter or digit that shows: the Hangul fillers are letters by their category,
// yet print nothing.
bool IsVisibleLetterOrDigit(char32_t c) {
    return QChar::isLetterOrNumber(c) && c != 0x115F && c != 0x1160 && c != 0x3164 && c != 0xFFA0;
}

}  // namespace

std::optional<QString> CleanPupilName(const QString& name) {
    try {
        const QString clean = CheckedText(name.trimmed(), kPupilNameLength, "a name", false);
        const QList<uint> points = clean.toUcs4();
        if (std::none_of(points.begin(), points.end(), IsVisibleLetterOrDigit)) {
            return std::nullopt;
        }
        return clean;
    } catch (const TBad&) {
        return std::nullopt;
    }
}

QString PupilNameKey(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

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
    return {};
}

QString ImportStopText(TImportResult::TStop stop) {
    switch (stop) {
        case TImportResult::TStop::None:
        case TImportResult::TStop::Database:
            break;
        case TImportResult::TStop::NoFolder:
            return QCoreApplication::translate("TClassFile", "Deen Dossier gëtt et net.");
        case TImportResult::TStop::TooManyBytes:
            //: Teachers read this: the class files of the chosen folder are too many or too
            //: large together; nothing was imported.
            return QCoreApplication::translate(
                "TClassFile",
                "D'Klassendateien an dësem Dossier sinn zesummen ze grouss. Importéiert se an "
                "e puer Deeler.");
        case TImportResult::TStop::TooManyRecords:
            return QCoreApplication::translate(
                "TClassFile",
                "D'Klassendateien an dësem Dossier hunn zesummen ze vill Rätselen. Importéiert se "
                "an e puer Deeler.");
        case TImportResult::TStop::Cancelled:
            //: The teacher stopped the import; the class book is as it was before.
            return QCoreApplication::translate("TClassFile",
                                               "Den Import gouf ofgebrach. Näischt gouf geännert.");
    }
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
