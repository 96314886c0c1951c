// Computing the report in SQL, and writing it as CSV.
#include "gui/classbook/class_report.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "gui/classbook/export_file.h"
#include "gui/classbook/record_steps.h"
#include "gui/classbook/record_store.h"
#include "riddle/game_state.h"
#include "riddle/levels.h"

namespace {

constexpr qint64 kDay = 24 * 3600 * 1000LL;
// A kind of step a pupil is told to practise: asked this often, and right less often than this.
constexpr int kEnoughToSay = 3;
constexpr int kGoodPercent = 80;

QString GuestName() {
    //: The pupil "guest": whoever plays without choosing a name. Read by children 6 to 12.
    return QCoreApplication::translate("TPupilsDesk", "Gaascht");
}

}  // namespace

QString SymbolLookName(int kind, int color) {
    const char* colorName = "";
    for (const riddle::TColorName& name : riddle::ColorNames) {
        if (name.color == color) {
            colorName = name.name;
        }
    }
    const char* kindName =
        kind >= 0 && kind < riddle::kShapeKindCount ? riddle::ShapeKindNames[kind] : "";
    return QStringLiteral("%1, %2").arg(QCoreApplication::translate("riddle", kindName),
                                        QCoreApplication::translate("riddle", colorName));
}

QStringList ClassTableTitles() {
    //: Column titles of the class table: name, riddles, share right, per level, the last 7
    //: and 30 days, hints per riddle. Teachers read them.
    return {QCoreApplication::translate("TClassReport", "Numm"),
            QCoreApplication::translate("TClassReport", "Rätselen"),
            QCoreApplication::translate("TClassReport", "Richteg"),
            QCoreApplication::translate("TClassReport", "Stuf 1"),
            QCoreApplication::translate("TClassReport", "Stuf 2"),
            QCoreApplication::translate("TClassReport", "Stuf 3"),
            QCoreApplication::translate("TClassReport", "Stuf 4"),
            QCoreApplication::translate("TClassReport", "7 Deeg"),
            QCoreApplication::translate("TClassReport", "30 Deeg"),
            QCoreApplication::translate("TClassReport", "Hëllef/Rätsel")};
}

QStringList ClassTableRow(const TPupilSummary& p) {
    const QLocale locale = ReportLocale();
    return {p.name,
            locale.toString(p.all.riddles),
            PercentText(p.all),
            PercentText(p.levels[0]),
            PercentText(p.levels[1]),
            PercentText(p.levels[2]),
            PercentText(p.levels[3]),
            PercentText(p.last7),
            PercentText(p.last30),
            locale.toString(p.HintsPerRiddle(), 'f', 2)};
}

QStringList SymbolTableTitles() {
    //: Column titles of the table of symbols: the symbol, how often it was asked, how often
    //: its digit was right.
    return {QCoreApplication::translate("TClassReport", "Zeechen"),
            QCoreApplication::translate("TClassReport", "Gefrot"),
            QCoreApplication::translate("TClassReport", "Richteg")};
}

QStringList SymbolTableRow(const TSymbolMistakes& s) {
    return {SymbolLookName(s.kind, s.color), ReportLocale().toString(s.share.riddles),
            PercentText(s.share)};
}

QStringList StepTableTitles() {
    //: Column titles of the table of step kinds: the kind of step in a riddle's working that
    //: finds a symbol, how often such a symbol was asked, how often its digit was right.
    return {QCoreApplication::translate("TClassReport", "Schrëtt"),
            QCoreApplication::translate("TClassReport", "Gefrot"),
            QCoreApplication::translate("TClassReport", "Richteg")};
}

QStringList StepTableRow(const TStepMistakes& s) {
    return {StepKindTitle(s.kind), ReportLocale().toString(s.share.riddles), PercentText(s.share)};
}

QLocale ReportLocale() {
    //: Not shown: the locale whose numbers and dates the teacher's report and its CSV follow, as
    //: QLocale reads it, the language code and the country (de_LU, fr_LU, en_GB, pt_PT).
    return QLocale(QCoreApplication::translate("TClassReport", "lb_LU"));
}

QString PercentText(const TShare& share, const QLocale& locale) {
    //: A share in per cent as the teacher's report writes it: %1 is the number. Put a space (in
    //: French a narrow no-break space) before the sign where your language does: "33 %", "33%".
    return share.riddles ? QCoreApplication::translate("TClassReport", "%1 %")
                               .arg(locale.toString(share.Percent()))
                         : QStringLiteral("–");
}

namespace {

// The most often wrong first: the lowest share right, then the most asked.
template <class T>
void SortByMistakes(std::vector<T>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const T& a, const T& b) {
        const qint64 left = qint64(a.share.right) * b.share.riddles;
        const qint64 right = qint64(b.share.right) * a.share.riddles;
        return left != right ? left < right : a.share.riddles > b.share.riddles;
    });
}

// The pupils with records in the class list's order (those taken off it too), the guest last of
// them, then the pupils on the list who have not played yet: they are part of the class too.
void Order(TRecordStore& store, std::map<QString, TPupilSummary>& played, TClassReport& report) {
    std::vector<TPupilSummary> idle;
    for (const TPupil& pupil : store.Pupils(true)) {
        const auto summary = played.find(pupil.id);
        if (summary != played.end()) {
            summary->second.id = pupil.id;
            summary->second.name = pupil.name;
            report.pupils.push_back(std::move(summary->second));
            played.erase(summary);
        } else if (!pupil.removed) {
            idle.push_back({});
            idle.back().id = pupil.id;
            idle.back().name = pupil.name;
        }
    }
    if (const auto guest = played.find(QString()); guest != played.end()) {
        guest->second.name = GuestName();
        report.pupils.push_back(std::move(guest->second));
    }
    report.pupils.insert(report.pupils.end(), idle.begin(), idle.end());
}

// Adds the riddles of one group to `share`, and to its right ones when `right`.
void Count(TShare& share, int riddles, bool right) {
    share.riddles += riddles;
    share.right += right ? riddles : 0;
}

// The sums per pupil, level and period, and per kind of step, from one pass over the report's
// index in its own order: SQLite groups the records by what tells them apart for the report,
// and a group row stands for many records.
void ReadGroups(TRecordStore& store, qint64 now, TClassReport& report) {
    std::map<QString, TPupilSummary> pupils;
    std::map<QString, std::map<riddle::TStepKind, TShare>> steps;
    store.EachReportGroup(
        now - 7 * kDay, now - 30 * kDay, [&](const TRecordStore::TReportGroup& g) {
            TPupilSummary& pupil = pupils[g.pupil];
            const bool right = g.verdicts == TRiddleRecord::kAllRight;
            Count(pupil.all, g.riddles, right);
            if (g.level >= 1 && g.level <= int(pupil.levels.size())) {
                Count(pupil.levels[g.level - 1], g.riddles, right);
            }
            Count(pupil.last7, g.since7, right);
            Count(pupil.last30, g.since30, right);
            pupil.hints += g.hints;
            report.first = report.first ? std::min(report.first, g.first) : g.first;
            report.last = std::max(report.last, g.last);
            // Bit i of the verdicts is symbol i's answer; a board the working could not read has
            // no step for it.
            for (int i = 0; i < 3; ++i) {
                if (const std::optional<riddle::TStepKind> kind = StepKindOfKey(g.steps[i])) {
                    Count(steps[g.pupil][*kind], g.riddles, (g.verdicts >> i) & 1);
                }
            }
        });
    std::map<riddle::TStepKind, TShare> all;
    for (auto& [id, kinds] : steps) {
        for (const auto& [kind, share] : kinds) {
            pupils[id].steps.push_back({kind, share});
            all[kind].riddles += share.riddles;
            all[kind].right += share.right;
        }
        SortByMistakes(pupils[id].steps);
    }
    for (const auto& [kind, share] : all) {
        report.steps.push_back({kind, share});
    }
    SortByMistakes(report.steps);
    Order(store, pupils, report);
}

// Each riddle asks three symbols; bit i of the verdicts is symbol i's answer. One grouping per
// symbol, each on one number that holds the look and the verdict.
void ReadSymbols(TRecordStore& store, TClassReport& report) {
    constexpr int kColorBits = 24;
    std::map<std::pair<int, int>, TShare> looks;
    for (int i = 0; i < 3; ++i) {
        store.EachSymbolLook(i, [&](qint64 key, int riddles) {
            const int color = int((key >> 1) & ((1 << kColorBits) - 1));
            Count(looks[{int(key >> (kColorBits + 1)), color}], riddles, key & 1);
        });
    }
    for (const auto& [look, share] : looks) {
        report.symbols.push_back({look.first, look.second, share});
    }
    SortByMistakes(report.symbols);
}

}  // namespace

TClassReport BuildReport(TRecordStore& store, qint64 now, TReportParts parts) {
    TClassReport report;
    report.made = now;
    if (store.State() != TRecordStore::TState::Open) {
        return report;
    }
    report.className = BoundedName(store.Meta(QLatin1String(kClassNameKey)).value_or(QString()));
    ReadGroups(store, now, report);
    if (parts == TReportParts::All) {
        ReadSymbols(store, report);
    }
    return report;
}

QString PracticeSentence(const TPupilSummary& pupil) {
    if (pupil.all.riddles == 0) {
        //: In a pupil's page of the teacher's report, for the talk with the parents: %1 is the
        //: child's name.
        return QCoreApplication::translate("TClassReport", "%1 huet nach keng Rätsele gemaach.")
            .arg(pupil.name);
    }
    // The kind of step that goes wrong most, once it has been asked often enough to say so.
    const auto weak = std::find_if(pupil.steps.begin(), pupil.steps.end(), [](const auto& s) {
        return s.share.riddles >= kEnoughToSay && s.share.Percent() < kGoodPercent;
    });
    if (weak == pupil.steps.end()) {
        //: In a pupil's page of the teacher's report, for the talk with the parents, as a
        //: primary teacher would say it: %1 is the child's name.
        return QCoreApplication::translate(
                   "TClassReport",
                   "%1 mécht dat schonn gutt. Eng méi schwéier Stuf kann elo eng schéin "
                   "Erausfuerderung sinn.")
            .arg(pupil.name);
    }
    switch (weak->kind) {
        case riddle::TStepKind::OneKind:
            //: What the child could practise, for the talk with the parents (%1: the name).
            return QCoreApplication::translate(
                       "TClassReport",
                       "%1 kann nach üben, eng Rei mat just enger Zort Zeechen ze léisen (3 "
                       "gläich Zeeche maachen 12, also ass eent 4).")
                .arg(pupil.name);
        case riddle::TStepKind::PutIn:
            //: What the child could practise, for the talk with the parents (%1: the name).
            return QCoreApplication::translate(
                       "TClassReport",
                       "%1 kann nach üben, déi Zuelen, déi ee scho weess, an eng Rei anzesetzen, "
                       "fir dat lescht Zeechen ze fannen.")
                .arg(pupil.name);
        case riddle::TStepKind::Compare:
            //: What the child could practise, for the talk with the parents (%1: the name).
            return QCoreApplication::translate(
                       "TClassReport",
                       "%1 kann nach üben, zwou Reien ze vergläichen: Wat huet déi eng méi, a wéi "
                       "vill méi ass hir Zomm?")
                .arg(pupil.name);
        case riddle::TStepKind::Try:
        case riddle::TStepKind::Question:
            break;
    }
    //: What the child could practise, for the talk with the parents (%1: the name).
    return QCoreApplication::translate(
               "TClassReport",
               "%1 kann nach üben, d'Zifferen eng no der anerer ze probéieren an all Rei "
               "nozerechnen.")
        .arg(pupil.name);
}

bool ProgressByWeek(qint64 first, qint64 last) {
    // Two weeks of days still label one by one under a chart.
    constexpr qint64 kDaysLabelled = 14;
    return (last - first) / kDay + 1 > kDaysLabelled;
}

std::vector<TProgressPoint> PupilProgress(TRecordStore& store, const QString& pupil) {
    std::vector<TProgressPoint> points;
    if (store.State() != TRecordStore::TState::Open) {
        return points;
    }
    const std::optional<std::pair<qint64, qint64>> span = store.RecordSpan(pupil);
    if (!span) {
        return points;
    }
    const bool week = ProgressByWeek(span->first, span->second);
    // 1970-01-01 was a Thursday: weeks start four days later, on a Monday.
    const qint64 length = week ? 7 * kDay : kDay;
    const qint64 start = week ? 4 * kDay : 0;
    store.EachProgressPeriod(pupil, start, length,
                             [&](qint64 period, int level, int riddles, int right) {
                                 points.push_back({period, level, {riddles, right}, week});
                             });
    return points;
}

char CsvSeparatorChar(TCsvSeparator separator, const QLocale& locale) {
    switch (separator) {
        case TCsvSeparator::Comma:
            return ',';
        case TCsvSeparator::Semicolon:
            return ';';
        case TCsvSeparator::Language:
            break;
    }
    // A spreadsheet that reads "0,5" as a number cannot part fields by commas too.
    return locale.decimalPoint() == QStringLiteral(",") ? ';' : ',';
}

namespace {

// Whether a spreadsheet would run a cell that starts with `text` as a formula; a name from a
// class file must not. A negative whole number stays a number: "-1+1" is a formula already.
bool LooksLikeFormula(QByteArrayView text) {
    if (text.isEmpty() || !QByteArrayView("=+-@\t\r").contains(text[0])) {
        return false;
    }
    const QByteArrayView digits = text.sliced(1);
    return text[0] != '-' || digits.isEmpty() ||
           !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool NeedsQuotes(QByteArrayView text, char separator) {
    return std::any_of(text.begin(), text.end(), [separator](char c) {
        return c == '"' || c == '\r' || c == '\n' || c == separator;
    });
}

// Appends one field of UTF-8 text. Most fields (ids, numbers, times) need neither quotes nor a
// mark: those are copied as they are.
void AppendField(QByteArray& out, QByteArrayView text, char separator) {
    const bool formula = LooksLikeFormula(text);
    const bool quoted = NeedsQuotes(text, separator);
    if (!formula && !quoted) {
        out.append(text);
        return;
    }
    if (quoted) {
        out += '"';
    }
    if (formula) {
        out += '\'';
    }
    for (const char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    if (quoted) {
        out += '"';
    }
}

// Builds one row field by field, every field through AppendField: a number written with a
// decimal comma holds the separator as much as a name may.
class TCsvRow {
public:
    TCsvRow(QByteArray& out, char separator) : out_(out), separator_(separator) {}
    TCsvRow& operator<<(QByteArrayView text) {
        if (fields_++) {
            out_ += separator_;
        }
        AppendField(out_, text, separator_);
        return *this;
    }
    TCsvRow& operator<<(const QString& text) { return *this << QByteArrayView(text.toUtf8()); }
    TCsvRow& operator<<(const char* text) { return *this << QByteArrayView(text); }
    // A whole number holds no separator, quote or line break, and a negative one is a number to
    // the formula guard too: its digits go in as they are.
    TCsvRow& Number(qint64 value) {
        if (fields_++) {
            out_ += separator_;
        }
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        out_.append(digits, end - digits);
        return *this;
    }
    // Empty fields up to `count` in all, so that every row has the header's columns.
    void PadTo(int count) {
        while (fields_ < count) {
            *this << QByteArrayView();
        }
    }
    ~TCsvRow() { out_ += "\r\n"; }
    TCsvRow(const TCsvRow&) = delete;
    TCsvRow& operator=(const TCsvRow&) = delete;

private:
    QByteArray& out_;
    char separator_;
    int fields_ = 0;
};

// The columns' names stay the same in every language, so that a sheet of formulas built on
// them reads every teacher's file.
constexpr const char* kCsvColumns[] = {
    "row",          "pupil_id",        "pupil",         "record_id",       "computer",
    "time",         "level",           "shapes",        "colors",          "sheet",
    "answer1",      "answer2",         "answer3",       "answer_row",      "right1",
    "right2",       "right3",          "right_row",     "hints",           "seconds",
    "step1",        "step2",           "step3",         "riddles",         "share_right",
    "share_level1", "share_level2",    "share_level3",  "share_level4",    "riddles_7_days",
    "share_7_days", "riddles_30_days", "share_30_days", "hints_per_riddle"};
constexpr int kCsvColumnCount = int(std::size(kCsvColumns));
constexpr int kCsvRecordColumns = 23;  // up to step3

QString Share(const TShare& share) {
    return share.riddles ? QString::number(share.Percent()) : QString();
}

// Local time, in the one form every spreadsheet reads as a date and time ("2026-12-25 08:05:09").
// The records come in the order of time: the offset from UTC is asked of the time zone once a
// quarter of an hour (no zone changes its offset within one), and the digits written here.
class TSheetTime {
public:
    QByteArrayView operator()(qint64 ms) {
        const qint64 quarter = ms / kQuarter;
        if (quarter != quarter_) {
            quarter_ = quarter;
            offset_ = QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc() * qint64(1000);
        }
        const qint64 local = ms + offset_;
        const qint64 days = local >= 0 ? local / kDay : (local - kDay + 1) / kDay;
        const QDate date = QDate(1970, 1, 1).addDays(days);
        const int seconds = int((local - days * kDay) / 1000);
        Put(0, date.year(), 4);
        Put(5, date.month(), 2);
        Put(8, date.day(), 2);
        Put(11, seconds / 3600, 2);
        Put(14, seconds / 60 % 60, 2);
        Put(17, seconds % 60, 2);
        text_[4] = text_[7] = '-';
        text_[10] = ' ';
        text_[13] = text_[16] = ':';
        return QByteArrayView(text_, sizeof text_);
    }

private:
    static constexpr qint64 kQuarter = 15 * 60 * 1000;
    void Put(int at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10) {
            text_[at + i] = char('0' + value % 10);
        }
    }
    qint64 quarter_ = -1;
    qint64 offset_ = 0;
    char text_[19] = {};
};

// What the rows of the records need beside each record: the names, the kinds of step in words
// (in UTF-8), the report's way of writing numbers.
struct TRecordWords {
    std::map<std::string, QByteArray, std::less<>> names;  // by pupil id
    QByteArray guest;
    std::vector<std::pair<QByteArray, QByteArray>> steps;  // the kept key, the field
    char decimalPoint = '.';
    TSheetTime time;

    QByteArrayView Name(QByteArrayView id) const {
        const auto name = names.find(std::string_view(id.data(), std::size_t(id.size())));
        return name != names.end() ? QByteArrayView(name->second) : QByteArrayView(guest);
    }
    QByteArrayView Step(QByteArrayView key) const {
        for (const auto& [kept, words] : steps) {
            if (kept == key) {
                return words;
            }
        }
        return {};
    }
};

// One record's row, from the book's own bytes.
void RecordRow(QByteArray& out, char separator, const TRecordRow& r,
               const std::array<QByteArrayView, 3>& steps, TRecordWords& words) {
    TCsvRow row(out, separator);
    row << "record" << r.pupil << words.Name(r.pupil) << r.id << r.computer << words.time(r.at);
    row.Number(r.level).Number(r.shapes).Number(r.colors);
    row << r.sheet;
    for (const QByteArray& answer : SplitJoinedAnswers<QByteArrayView, QByteArray>(r.answers)) {
        row << QByteArrayView(answer);
    }
    for (int i = 0; i < 4; ++i) {
        row.Number((r.verdicts >> i) & 1);
    }
    row.Number(r.hints);
    // Seconds to a tenth, with the decimal separator of the report's language.
    const qint64 tenths = std::llround(r.seconds * 10);
    char seconds[24];
    char* end = std::to_chars(std::begin(seconds), std::end(seconds) - 2, tenths / 10).ptr;
    *end++ = words.decimalPoint;
    *end++ = char('0' + tenths % 10);
    row << QByteArrayView(seconds, end - seconds);
    for (const QByteArrayView step : steps) {
        row << words.Step(step);
    }
    row.PadTo(kCsvColumnCount);
}

void SummaryRow(QByteArray& out, char separator, const QLocale& locale, const TPupilSummary& p) {
    TCsvRow row(out, separator);
    row << "summary" << p.id << p.name;
    row.PadTo(kCsvRecordColumns);
    row.Number(p.all.riddles) << Share(p.all);
    for (const TShare& level : p.levels) {
        row << Share(level);
    }
    row.Number(p.last7.riddles) << Share(p.last7);
    row.Number(p.last30.riddles) << Share(p.last30);
    row << locale.toString(p.HintsPerRiddle(), 'f', 2);
}

TRecordWords RecordWords(const TClassReport& report, const QLocale& locale) {
    TRecordWords words;
    for (const TPupilSummary& pupil : report.pupils) {
        words.names[pupil.id.toStdString()] = pupil.name.toUtf8();
    }
    words.guest = GuestName().toUtf8();
    for (const riddle::TStepKind kind :
         {riddle::TStepKind::OneKind, riddle::TStepKind::PutIn, riddle::TStepKind::Compare,
          riddle::TStepKind::Try, riddle::TStepKind::Question}) {
        words.steps.emplace_back(StepKindKey(kind).toUtf8(), StepKindTitle(kind).toUtf8());
    }
    words.decimalPoint = locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
    return words;
}

// Hands each record's row to `write`, oldest first; false with `error` set when the records
// could not be read.
bool EachRecordRow(TRecordStore& store, const TClassReport& report, const QLocale& locale,
                   char separator, QByteArray& buffer, const std::function<bool()>& write,
                   QString* error) {
    TRecordWords words = RecordWords(report, locale);
    const bool read =
        store.EachRecordRow([&](const TRecordRow& row, const std::array<QByteArrayView, 3>& steps) {
            RecordRow(buffer, separator, row, steps, words);
            return write();
        });
    if (!read && error) {
        *error = store.Error();
    }
    return read;
}

}  // namespace

QByteArray CsvField(const QString& text, char separator) {
    QByteArray out;
    AppendField(out, text.toUtf8(), separator);
    return out;
}

bool WriteCsv(TRecordStore& store, const TClassReport& report, QIODevice& out,
              TCsvSeparator separator, QString* error) {
    if (store.State() != TRecordStore::TState::Open) {
        return false;
    }
    const QLocale locale = ReportLocale();
    const char sep = CsvSeparatorChar(separator, locale);
    // The mark tells a spreadsheet that the file is UTF-8, so that "Zoé" stays "Zoé".
    QByteArray buffer("\xEF\xBB\xBF");
    {
        TCsvRow header(buffer, sep);
        for (const char* column : kCsvColumns) {
            header << column;
        }
    }
    constexpr qsizetype kChunk = 64 * 1024;
    bool written = true;
    const auto flush = [&](qsizetype least) {
        if (buffer.size() >= least) {
            errno = 0;
            written = written && out.write(buffer) == buffer.size();
            buffer.truncate(0);
            // A file device loses the system's reason on the way (a full disk, a file too
            // large): it is taken where the write failed.
            if (!written && error && error->isEmpty()) {
                *error = errno ? QString::fromLocal8Bit(std::strerror(errno)) : out.errorString();
            }
        }
        return written;
    };
    if (!EachRecordRow(
            store, report, locale, sep, buffer, [&] { return flush(kChunk); }, error)) {
        return false;
    }
    for (const TPupilSummary& p : report.pupils) {
        SummaryRow(buffer, sep, locale, p);
    }
    return flush(0);
}

QByteArray ReportCsv(TRecordStore& store, const TClassReport& report, TCsvSeparator separator) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    WriteCsv(store, report, bytes, separator);
    return bytes.data();
}

namespace {

QString DateText(qint64 ms, const QLocale& locale) {
    return locale.toString(QDateTime::fromMSecsSinceEpoch(ms).date(), QLocale::ShortFormat);
}

}  // namespace

QStringList ReportHeaderLines(const TClassReport& report, const QLocale& locale) {
    QStringList lines;
    if (!report.className.isEmpty()) {
        //: In the header of the teacher's report: %1 is the class's name as the teacher gave it.
        lines << QCoreApplication::translate("TClassReport", "Klass: %1").arg(report.className);
    }
    lines << (report.first
                  //: In the header of the teacher's report: the dates of the first and the last
                  //: riddle it counts.
                  ? QCoreApplication::translate("TClassReport", "Rätsele vum %1 bis den %2")
                        .arg(DateText(report.first, locale), DateText(report.last, locale))
                  //: In the header of the teacher's report, before any pupil has played.
                  : QCoreApplication::translate("TClassReport", "Nach keng Rätselen."));
    //: In the header of the teacher's report: the day it was made.
    lines << QCoreApplication::translate("TClassReport", "Gemaach den %1")
                 .arg(DateText(report.made, locale));
    return lines;
}

bool WriteReportCsv(TRecordStore& store, const TClassReport& report, const QString& path,
                    QString* error, TCsvSeparator separator) {
    // Only a regular file, or a name where there is none yet, is replaced: never a device or a
    // FIFO. The rows go to a file beside it, which takes the name only once written whole.
    const QFileInfo target(path);
    QString why;
    if (target.exists() && !target.isFile()) {
        why = QStringLiteral("it is no regular file");
    } else {
        QSaveFile file(path);
        // Unbuffered: the rows come in large pieces, and a write that fails says why at once.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            why = file.errorString();
        } else if (!WriteCsv(store, report, file, separator, &why)) {
            file.cancelWriting();
        } else if (!file.commit()) {
            why = file.errorString();
        }
    }
    if (!why.isEmpty() && error) {
        *error = why;
    }
    return why.isEmpty();
}
