// The teacher's report: per pupil the riddles, the share right overall, per level and lately,
// and the hints; per pupil the share right over time; the symbols and the kinds of step that go
// wrong most. With its
// exports as CSV (RFC 4180) and as a vector PDF.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "riddle/explanation.h"

class TRecordStore;

struct TShare {
    int riddles = 0;
    int right = 0;
    // Whole per cent, or -1 before any riddle.
    int Percent() const { return riddles ? (200 * right + riddles) / (2 * riddles) : -1; }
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
};

// How often a symbol's digit was asked and answered wrong, by its look.
struct TSymbolMistakes {
    int kind = 0;
    int color = 0;
    TShare share;  // riddles counts the times asked, right the times answered right
};

// How often a symbol found by one kind of step in its riddle's working was asked and answered
// wrong.
struct TStepMistakes {
    riddle::TStepKind kind = riddle::TStepKind::OneKind;
    TShare share;  // riddles counts the symbols asked, right those answered right
};

// The share right of one pupil on one day at one level.
struct TProgressPoint {
    qint64 day = 0;  // milliseconds since 1970 at the start of the day (UTC)
    int level = 1;
    TShare share;
};

struct TClassReport {
    std::vector<TPupilSummary> pupils;     // the class list's order, the guest last
    std::vector<TSymbolMistakes> symbols;  // the most often wrong first
    std::vector<TStepMistakes> steps;      // the most often wrong first
};

// The report as of `now` (milliseconds since 1970). Pupils taken off the list stay while they
// have records.
TClassReport BuildReport(TRecordStore& store, qint64 now);
// The points of one pupil's chart, by day and level; an empty id means the guest.
std::vector<TProgressPoint> PupilProgress(TRecordStore& store, const QString& pupil);

// One row per record, then one per pupil summary, under one header row; RFC 4180 (CRLF, quoted
// where needed), UTF-8. A field that a spreadsheet would take for a formula gets a leading '.
QByteArray ReportCsv(TRecordStore& store, const TClassReport& report);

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

// Writes ReportCsv to `path`, whole or not at all; false with `error` set when it cannot.
bool WriteReportCsv(TRecordStore& store, const TClassReport& report, const QString& path,
                    QString* error);

// One CSV field as RFC 4180 writes it.
QByteArray CsvField(const QString& text);

// The report as PDF with vector text and charts, written whole or not at all; false with
// `error` set when it cannot be written. Needs a QApplication (the charts are Qt Charts).
bool WriteReportPdf(TRecordStore& store, const TClassReport& report, const QString& path,
                    QString* error);
