// How the working of a riddle reads, in the language spoken now: the hints and "Firwat?" of the
// window, and the short form under a worksheet's key.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "riddle/explanation.h"

// The symbols named as the board tells them apart: by shape when the shapes differ, by colour
// when only the colours do, by both when both do.
std::array<QString, 3> SymbolNames(const riddle::TSymbols& symbols);

// A riddle's working in short form, a line per step, as under a worksheet's key.
QStringList ShortWorking(const riddle::TShownRiddle& riddle);

class TWorkingText {
public:
    // `explanation` and `symbols` (only their kinds and colours are read) must outlive the text.
    TWorkingText(const riddle::TExplanation& explanation, const riddle::TSymbols& symbols);

    const QString& Name(int symbol) const { return names_[symbol]; }
    // "Rei 2" for equation row 1, and the question row's name for kQuestionRow.
    static QString RowName(int row);

    // Where step `step` starts and why: the first half of a hint.
    QString Lead(int step) const;
    // What the step finds, with its arithmetic; a Try step gives one line per case.
    QString Result(int step) const;
    // The step in one short line, as under a worksheet's key.
    QString Short(int step) const;
    // The digits known, as "Krees = 5, Stär = 3"; empty when none is.
    QString Known(const std::array<int, 3>& digits) const;

private:
    // `count` shapes of `symbol` added up: "Krees + Krees", or "3 × Krees" beyond two.
    QString Terms(int symbol, int count) const;
    // A row, or a difference of rows, written out with its known digits: "Krees + Stär".
    QString Sum(const std::array<int, 3>& counts) const;
    // What a reading says, "row 1 gives Krees = 7", for one case of trying.
    QString Reading(const riddle::TReading& reading) const;
    QString Rows(const std::array<int, 2>& rows) const;
    QString KnownIn(const std::array<int, 3>& counts, const std::array<int, 3>& known) const;
    std::array<int, 3> Counts(const std::array<int, 2>& rows) const;

    // The symbol the step finds with its digit, and the division that gives it when it takes
    // more than one: "Dräieck = 12 : 3 = 4".
    QString WorkedOut(const riddle::TStep& step) const;
    // The row, or the difference of rows, a PutIn or Compare step reads, with `counts` its
    // shapes: "Stär + Krees = 7".
    QString Equation(const riddle::TStep& step, const std::array<int, 3>& counts) const;
    // A PutIn or Compare step: its equation, the known digits put in, and the digit found.
    QString EquationResult(const riddle::TStep& step) const;
    // What reading `i` of a case of trying gives, and where the case fails on it, why.
    QString CaseReading(const riddle::TCase& c, std::size_t i) const;
    // One case of trying: the digit tried, what each row then gives, and whether it fits.
    QString CaseLine(const riddle::TStep& step, const riddle::TCase& c) const;
    // A Try step: a line per case, then the digits found.
    QString TryResult(const riddle::TStep& step) const;
    // The question row: its shapes, their digits and the result.
    QString QuestionResult(const riddle::TStep& step) const;

    const riddle::TExplanation& explanation_;
    std::array<QString, 3> names_;
};
