// The teacher's report: per pupil the riddles, the share right overall, per level and lately,
// the hints and the kinds of step that go wrong; per pupil the share right over time; the
// symbols and the kinds of step that go wrong most in the class. With its export as CSV
// (RFC 4180); the PDF is drawn from it by the room above. Every sum is SQLite's, over the
// report's one covering index.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "gui/classbook/report_share.h"
#include "riddle/explanation.h"

class QIODevice;
class TRecordStore;

// How often a symbol found by one kind of step in its riddle's working was asked and answered
// wrong.
struct TStepMistakes {
    riddle::TStepKind kind = riddle::TStepKind::OneKind;
    TShare share;  // riddles counts the symbols asked, right those answered right
};

struct TPupilSummary {
    QString id;  // empty for the guest
    QString name;
    TShare all;
    std::array<TShare, 4> levels;  // level 1 first
    TShare last7;                  // the last 7 days
    TShare last30;
    int hints = 0;
    double HintsPerRiddle() const { return all.riddles ? double(hints) / all.riddles : 0; }
    std::vector<TStepMistakes> steps;  // the pupil's own, the most often wrong first
};

// How often a symbol's digit was asked and answered wrong, by its look.
struct TSymbolMistakes {
    int kind = 0;
    int color = 0;
    TShare share;  // riddles counts the times asked, right the times answered right
};

struct TClassReport {
    QString className;                     // as the teacher named it; may be empty
    qint64 first = 0;                      // the times of the first and the last record
    qint64 last = 0;                       // (both 0 without records)
    qint64 made = 0;                       // when the report was made
    std::vector<TPupilSummary> pupils;     // the class list's order, the guest last
    std::vector<TSymbolMistakes> symbols;  // the most often wrong first
    std::vector<TStepMistakes> steps;      // the most often wrong first
};

// The meta key of the class's name in the class book.
inline constexpr const char* kClassNameKey = "class-name";

// The locale of the language spoken now, which the report's numbers and dates follow.
QLocale ReportLocale();
// A share as the report's language writes it ("33 %", "33%"), or a dash before any riddle.
QString PercentText(const TShare& share, const QLocale& locale = ReportLocale());
// Under the report's title, in the language spoken now: the class's name (when it has one), the
// dates of the first and the last riddle, and the day the report was made.
QStringList ReportHeaderLines(const TClassReport& report, const QLocale& locale = ReportLocale());
// The sentence for the parents' talk on what `pupil` could practise next, in the language
// spoken now.
QString PracticeSentence(const TPupilSummary& pupil);

// What a report is made for: all of it, or the pupils alone (the CSV's summaries need no
// symbols, whose sums cost the most).
enum class TReportParts { All, Pupils };

// The report as of `now` (milliseconds since 1970). Pupils taken off the list stay while they
// have records.
TClassReport BuildReport(TRecordStore& store, qint64 now, TReportParts parts = TReportParts::All);
// The points of one pupil's chart by level, per day, or per week (from Monday) where the records
// span more days than a chart has room to label; an empty id means the guest.
std::vector<TProgressPoint> PupilProgress(TRecordStore& store, const QString& pupil);
// Whether a chart of records from `first` to `last` counts by week rather than by day.
bool ProgressByWeek(qint64 first, qint64 last);

// The separator of a CSV file's fields: what a spreadsheet in the report's language expects
// (a semicolon where the decimal separator is a comma), or one the teacher chose.
enum class TCsvSeparator { Language, Comma, Semicolon };
char CsvSeparatorChar(TCsvSeparator separator, const QLocale& locale = ReportLocale());

// One row per record, then one per pupil summary, under one header row; RFC 4180 (CRLF, quoted
// where needed), UTF-8 with a byte-order mark, numbers and kinds of step as the report's
// language writes them. A field that a spreadsheet would take for a formula gets a leading '.
// Written to `out` as the records are read, so that a school's book never sits in memory whole;
// false with `error` set when a record could not be read or a write failed.
bool WriteCsv(TRecordStore& store, const TClassReport& report, QIODevice& out,
              TCsvSeparator separator = TCsvSeparator::Language, QString* error = nullptr);
QByteArray ReportCsv(TRecordStore& store, const TClassReport& report,
                     TCsvSeparator separator = TCsvSeparator::Language);

// The class table as the report shows it, in the language spoken now: the column titles, and
// one pupil's row under them.
QStringList ClassTableTitles();
QStringList ClassTableRow(const TPupilSummary& pupil);
// The symbol table's titles, and one symbol's row.
QStringList SymbolTableTitles();
QStringList SymbolTableRow(const TSymbolMistakes& symbol);
// The table of step kinds: titles, and one kind's row.
QStringList StepTableTitles();
QStringList StepTableRow(const TStepMistakes& step);

// A symbol's look in words ("Krees, rout"), in the language spoken now.
QString SymbolLookName(int kind, int color);

// Writes the CSV to `path`, whole or not at all; false with `error` set when it cannot.
bool WriteReportCsv(TRecordStore& store, const TClassReport& report, const QString& path,
                    QString* error, TCsvSeparator separator = TCsvSeparator::Language);

// One CSV field as RFC 4180 writes it, between fields parted by `separator`.
QByteArray CsvField(const QString& text, char separator = ',');
