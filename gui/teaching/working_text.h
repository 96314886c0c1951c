// How the working of a riddle reads, in the language the window speaks now: the words room's
// working (words/working.h) on QStrings, for the hints and "Firwat?" of the window and their
// spoken form.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "riddle/explanation.h"
#include "words/working.h"

using TWorkingStyle = words::TWorkingStyle;

// words::SymbolNames and words::ShortWorking in the window's language.
std::array<QString, 3> SymbolNames(const riddle::TSymbols& symbols);
QStringList ShortWorking(const riddle::TShownRiddle& riddle);

// words::TWorkingText in the language the window speaks when it is made; see there.
class TWorkingText {
public:
    // `explanation` and `symbols` must outlive the text.
    TWorkingText(const riddle::TExplanation& explanation, const riddle::TSymbols& symbols,
                 TWorkingStyle style = {});

    QString Name(int symbol) const;
    // "Rei 2" for equation row 1, and the question row's name for kQuestionRow, with digits.
    static QString RowName(int row);

    QString Lead(int step) const;
    QString Result(int step) const;
    QString Case(int step, std::size_t index) const;
    QString TryConclusion(int step) const;
    QString Check() const;
    QString Short(int step) const;
    QString Known(const std::array<int, 3>& digits) const;
    QString Mistake(int symbol, const QString& typed) const;
    QString Num(int n) const;
    // The words room's working underneath, in UTF-8.
    const words::TWorkingText& Words() const { return text_; }

private:
    words::TWorkingText text_;
};
