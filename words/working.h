// How the working of a riddle reads in one language: the hints and "Firwat?" of the window,
// their spoken form, and the short form under a worksheet's key.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "riddle/explanation.h"
#include "words/language.h"
#include "words/spoken_math.h"

namespace words {

// The symbols in one word each, as inside a sum: by shape when the shapes differ, by colour when
// only the colours do.
std::array<std::string, 3> SymbolNames(const riddle::TSymbols& symbols, const TLanguage& language);

// A riddle's working in short form, a line per step, as under a worksheet's key.
std::vector<std::string> ShortWorking(const riddle::TShownRiddle& riddle,
                                      const TLanguage& language);

// "Rei 2" for equation row 1, and the question row's name for kQuestionRow, with digits.
std::string RowName(int row, const TLanguage& language);

// How the working is written out. The youngest (levels 1 and 2 of the board) have learnt only to
// add and to take away, so every product is written as a sum and every sharing as adding up;
// from level 3 on "×" and ":" appear, each said in plus the first time a chain uses it. Spoken,
// the same sentences carry their numbers and signs in words.
struct TWorkingStyle {
    bool spoken = false;
};

class TWorkingText {
public:
    // `explanation` and `symbols` (only their kinds and colours are read) must outlive the text,
    // and so must the catalogue and the speller of `language`.
    TWorkingText(const riddle::TExplanation& explanation, const riddle::TSymbols& symbols,
                 const TLanguage& language, TWorkingStyle style = {});

    const std::string& Name(int symbol) const { return names_[symbol]; }
    // The language the text is written in.
    const TLanguage& Language() const { return language_; }

    // Where step `step` starts and why: the first half of a hint. A Try step's lead bounds the
    // digits to try.
    std::string Lead(int step) const;
    // What the step finds, with every operation written out; a Try step gives one line per case.
    std::string Result(int step) const;
    // A Try step: what trying its case `index` gives.
    std::string Case(int step, std::size_t index) const;
    // After the last case of a Try step: the digits found.
    std::string TryConclusion(int step) const;
    // The question row's check against the row it equals, or is twice of; empty without one.
    std::string Check() const;
    // The step in one short line, as under a worksheet's key.
    std::string Short(int step) const;
    // The digits known, as "Krees = 5, Stär = 3"; empty when none is.
    std::string Known(const std::array<int, 3>& digits) const;
    // The start of "Firwat?" for one wrong answer: what the child wrote (`typed`, perhaps
    // nothing; a number counts without white space around it) for `symbol` (kQuestionRow: the
    // result), and what is right.
    std::string Mistake(int symbol, std::string_view typed) const;

    // `n` as the style writes it: digits, or words when spoken.
    std::string Num(int n) const;

private:
    using TLines = std::vector<std::string>;

    std::string Tr(const char* source) const;
    std::string Tr(const TTold& told) const;
    std::string Sign(TSign sign) const;
    // "a = b", "a + b", with signs as the style writes them.
    std::string Equals(const std::string& left, const std::string& right) const;
    std::string Joined(const TLines& items, TSign sign) const;
    // "25 − 3": two numbers and a sign between them.
    std::string Op(int left, TSign sign, int right) const;
    std::string Row(int row) const;
    // "a, b and c".
    std::string Listed(const TLines& items) const;
    // `count` shapes of `symbol` added up: "Krees + Krees", or "3 × Krees" from level 3 on.
    std::string Terms(int symbol, int count) const;
    // Shapes of each symbol added up, in the order row `row` shows the symbols.
    std::string Shapes(const std::array<int, 3>& counts, int row) const;
    // What the known shapes among `counts` are worth, one operation at a time, into `worked`;
    // returns their value.
    int KnownValue(const std::array<int, 3>& counts, const std::array<int, 3>& known, int row,
                   TLines& worked) const;
    // A row with the known digits put in: "Rei 1: A + B = 14. A = 2: B = 14 − 2 = 12."
    std::string PutIn(int row, const std::array<int, 3>& known) const;
    // `count` shapes worth `rest` together, shared out: "3 + 3 = 6" or "6 : 2 = 3".
    std::string Shared(int rest, int count, int digit) const;
    std::string Found(int symbol, int digit) const;
    // What the leftover of a reading gives, its shapes shared out: "3 + 3 = 6, also Dräieck = 3."
    std::string Conclusion(const riddle::TReading& reading, int digit) const;
    std::string RowResult(const riddle::TStep& step) const;
    std::string DifferenceResult(const riddle::TStep& step) const;
    // A group of shapes worth `group` found inside row `row` (worth `sum` once the known digits
    // are put in), with the shapes `left` beside it.
    std::string Inside(int row, const std::array<int, 3>& left, int sum, int group) const;
    std::string BundleResult(const riddle::TStep& step) const;
    std::string AllRowsResult(const riddle::TStep& step) const;
    std::string MultipleResult(const riddle::TStep& step) const;
    std::string QuestionResult(const riddle::TStep& step) const;
    std::string CompareLead(const riddle::TStep& step) const;
    std::string TryLead(const riddle::TStep& step) const;
    // The reduced counts and sum of row `row` once `known` is put in.
    std::pair<std::array<int, 3>, int> Reduced(int row, const std::array<int, 3>& known) const;
    // Applies what the language's grammar wants of generated text (the Luxembourgish n-rule).
    std::string Finished(const std::string& text) const;

    const riddle::TExplanation& explanation_;
    TLanguage language_;
    std::array<std::string, 3> names_;
    std::array<std::string, 3> subjects_;
    std::array<std::string, 3> objects_;
    TWorkingStyle style_;
    // The step that first multiplies, and the one that first divides: there the sign is said.
    // Found by writing the chain once, in order.
    mutable int firstTimes_ = -1;
    mutable int firstDivide_ = -1;
    // The step being written, for the first use of a sign, and whether "×" was said in plus in it.
    mutable int writing_ = -1;
    mutable bool timesSaid_ = false;
};

}  // namespace words
