// Checks a riddle's working against the board on its own: every step's arithmetic, the order of
// simplest steps first, and the conclusion. Written apart from the explanation and the solver, so
// that a fault in either cannot hide itself.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "riddle/explanation.h"
#include "riddle/riddle_series.h"

namespace riddle::testing {

class TChainChecker {
public:
    // Reads the board off the riddle's cells: shown shapes count, hidden ones (-1) do not.
    explicit TChainChecker(const TShownRiddle& riddle) : riddle_(riddle) {
        for (int r = 0; r < 4; ++r) {
            for (const int symbol : riddle.cells[r]) {
                if (symbol >= 0) {
                    ++counts_[r][symbol];
                }
            }
        }
    }

    // Empty when the working is sound, else what is wrong with it.
    std::string Check(const TExplanation& e) const {
        for (int r = 0; r < 3; ++r) {
            for (int s = 0; s < 3; ++s) {
                if (e.board.rows[r][s] != counts_[r][s]) {
                    return "the board is misread in row " + std::to_string(r);
                }
            }
            if (e.board.sums[r] != riddle_.sums[r]) {
                return "sum of row " + std::to_string(r) + " misread";
            }
        }
        if (!e.complete) {
            return "no conclusion";
        }
        Digits known{};
        for (std::size_t i = 0; i < e.steps.size(); ++i) {
            const TStep& step = e.steps[i];
            const std::string where = "step " + std::to_string(i) + ": ";
            if (step.known != known) {
                return where + "starts from other digits than the steps before found";
            }
            if ((step.kind == TStepKind::Question) != (i + 1 == e.steps.size())) {
                return where + "the question row is not the last step";
            }
            std::string fault;
            Digits after = known;
            switch (step.kind) {
                case TStepKind::OneKind:
                case TStepKind::PutIn:
                case TStepKind::Compare:
                    fault = CheckSimple(step, known, after);
                    break;
                case TStepKind::Try:
                    fault = CheckTry(step, known, after);
                    break;
                case TStepKind::Question:
                    fault = CheckQuestion(step, known);
                    break;
            }
            if (!fault.empty()) {
                return where + fault;
            }
            if (step.digits != after) {
                return where + "claims other digits than it shows";
            }
            known = after;
        }
        if (known != riddle_.symbols[kDigit] || e.digits != known) {
            return "the conclusion is not the hidden digits";
        }
        if (e.result != riddle_.result) {
            return "the conclusion is not the question row's value";
        }
        return {};
    }

private:
    using Digits = std::array<int, 3>;
    using Counts = std::array<int, 3>;

    Counts Coefficients(const std::array<int, 2>& rows) const {
        Counts c = counts_[rows[0]];
        if (rows[1] >= 0) {
            for (int s = 0; s < 3; ++s) {
                c[s] = counts_[rows[1]][s] - counts_[rows[0]][s];
            }
        }
        return c;
    }
    int Sum(const std::array<int, 2>& rows) const {
        return rows[1] >= 0 ? riddle_.sums[rows[1]] - riddle_.sums[rows[0]] : riddle_.sums[rows[0]];
    }

    // How many unknown symbols the rows (or their difference) still show, and whether known ones.
    void Unknowns(const std::array<int, 2>& rows, const Digits& known, int& unknown,
                  bool& withKnown) const {
        const Counts c = Coefficients(rows);
        unknown = 0;
        withKnown = false;
        for (int s = 0; s < 3; ++s) {
            if (c[s] == 0) {
                continue;
            }
            if (known[s]) {
                withKnown = true;
            } else {
                ++unknown;
            }
        }
    }

    // The simplest kind of step the board allows with `known`, as 0 OneKind, 1 PutIn, 2 Compare,
    // 3 nothing but trying.
    int SimplestAvailable(const Digits& known) const {
        int best = 3;
        for (int r = 0; r < 3; ++r) {
            int unknown = 0;
            bool withKnown = false;
            Unknowns({r, -1}, known, unknown, withKnown);
            if (unknown == 1) {
                best = std::min(best, withKnown ? 1 : 0);
            }
        }
        for (const auto& pair : {std::array<int, 2>{0, 1}, {0, 2}, {1, 2}}) {
            int unknown = 0;
            bool withKnown = false;
            Unknowns(pair, known, unknown, withKnown);
            if (unknown == 1) {
                best = std::min(best, 2);
            }
        }
        return best;
    }

    // A reading with `digits` known: its symbol unknown and alone, its rest the sum less the
    // known shapes. Sets `digit` to what it gives (0 when no whole digit 1..9).
    std::string CheckReading(const TReading& reading, const Digits& digits, int& digit) const {
        const auto& rows = reading.rows;
        if (rows[0] < 0 || rows[0] > 2 || rows[1] > 2 || rows[0] == rows[1]) {
            return "reads no proper rows";
        }
        if (reading.symbol < 0 || reading.symbol > 2 || digits[reading.symbol] != 0) {
            return "reads a symbol that is no unknown one";
        }
        const Counts c = Coefficients(rows);
        int rest = Sum(rows);
        for (int s = 0; s < 3; ++s) {
            if (s == reading.symbol) {
                continue;
            }
            if (c[s] != 0 && digits[s] == 0) {
                return "leaves a second unknown symbol";
            }
            rest -= c[s] * digits[s];
        }
        if (c[reading.symbol] != reading.count || reading.count <= 0) {
            return "miscounts the shapes of its symbol";
        }
        if (rest != reading.rest) {
            return "subtracts wrongly: " + std::to_string(reading.rest) + " instead of " +
                   std::to_string(rest);
        }
        digit = 0;
        for (int d = 1; d <= 9; ++d) {
            if (d * reading.count == rest) {
                digit = d;
            }
        }
        return {};
    }

    std::string CheckSimple(const TStep& step, const Digits& known, Digits& after) const {
        int digit = 0;
        if (std::string fault = CheckReading(step.reading, known, digit); !fault.empty()) {
            return fault;
        }
        const bool pair = step.reading.rows[1] >= 0;
        const Counts c = Coefficients(step.reading.rows);
        bool withKnown = false;
        for (int s = 0; s < 3; ++s) {
            withKnown = withKnown || (c[s] != 0 && s != step.reading.symbol);
        }
        const int kind = step.kind == TStepKind::OneKind ? 0
                         : step.kind == TStepKind::PutIn ? 1
                                                         : 2;
        if ((kind == 2) != pair || (kind == 0 && withKnown) || (kind == 1 && !withKnown)) {
            return "is of another kind than it says";
        }
        if (SimplestAvailable(known) != kind) {
            return "is not the simplest step there is";
        }
        if (digit == 0 || std::find(known.begin(), known.end(), digit) != known.end()) {
            return "gives no new digit";
        }
        after[step.reading.symbol] = digit;
        return {};
    }

    std::string CheckTry(const TStep& step, const Digits& known, Digits& after) const {
        if (SimplestAvailable(known) != 3) {
            return "tries digits where a row settles one";
        }
        const int s = step.tried;
        if (s < 0 || s > 2 || known[s] != 0 || step.bound < 1 || step.bound > 9) {
            return "tries no proper symbol";
        }
        if (step.boundRow >= 0) {
            // Any digit above the bound leaves the row's other unknown shapes less than 1 each.
            const Counts c = counts_[step.boundRow];
            int rest = riddle_.sums[step.boundRow];
            int others = 0;
            for (int t = 0; t < 3; ++t) {
                if (known[t]) {
                    rest -= c[t] * known[t];
                } else if (t != s) {
                    others += c[t];
                }
            }
            if (c[s] == 0 || others == 0 || c[s] * (step.bound + 1) + others <= rest) {
                return "bounds the digits unsoundly";
            }
        } else if (step.bound != 9) {
            return "bounds the digits without a row";
        }
        std::vector<int> expected;
        for (int d = 1; d <= step.bound; ++d) {
            if (std::find(known.begin(), known.end(), d) == known.end()) {
                expected.push_back(d);
            }
        }
        if (expected.size() != step.cases.size()) {
            return "tries other digits than it must";
        }
        int fits = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const TCase& c = step.cases[i];
            if (c.digit != expected[i]) {
                return "tries other digits than it must";
            }
            Digits digits = known;
            digits[s] = c.digit;
            if (std::string fault = CheckCase(c, digits); !fault.empty()) {
                return "case " + std::to_string(c.digit) + ": " + fault;
            }
            if (c.failure == TFailure::None) {
                ++fits;
                after = digits;
            }
        }
        return fits == 1 ? std::string() : "leaves " + std::to_string(fits) + " cases that fit";
    }

    // Plays one case through; `digits` ends with what it found.
    std::string CheckCase(const TCase& c, Digits& digits) const {
        for (std::size_t i = 0; i < c.readings.size(); ++i) {
            int digit = 0;
            if (std::string fault = CheckReading(c.readings[i], digits, digit); !fault.empty()) {
                return fault;
            }
            const bool last = i + 1 == c.readings.size();
            const int sym = c.readings[i].symbol;
            const bool taken =
                digit != 0 && std::find(digits.begin(), digits.end(), digit) != digits.end();
            if (last && c.failure == TFailure::NotADigit) {
                return digit == 0 ? std::string() : "calls a digit no digit";
            }
            if (last && c.failure == TFailure::Taken) {
                return taken && c.other >= 0 && c.other <= 2 && digits[c.other] == digit
                           ? std::string()
                           : "calls a free digit taken";
            }
            if (digit == 0 || taken) {
                return "goes on from an impossible digit";
            }
            digits[sym] = digit;
        }
        if (c.failure == TFailure::NotADigit || c.failure == TFailure::Taken) {
            return "fails without a reading";
        }
        for (int t = 0; t < 3; ++t) {
            if (digits[t] == 0 && c.failure == TFailure::None) {
                return "fits with a digit unknown";
            }
        }
        if (c.failure == TFailure::RowWrong) {
            if (c.row < 0 || c.row > 2) {
                return "blames no row";
            }
            int total = 0;
            for (int t = 0; t < 3; ++t) {
                if (counts_[c.row][t] != 0 && digits[t] == 0) {
                    return "blames a row with an unknown digit";
                }
                total += counts_[c.row][t] * digits[t];
            }
            return total == c.total && total != riddle_.sums[c.row] ? std::string()
                                                                    : "blames a row that adds up";
        }
        if (c.failure != TFailure::None) {
            return "is left open";
        }
        for (int r = 0; r < 3; ++r) {
            int total = 0;
            for (int t = 0; t < 3; ++t) {
                total += counts_[r][t] * digits[t];
            }
            if (total != riddle_.sums[r]) {
                return "fits although row " + std::to_string(r) + " does not add up";
            }
        }
        return {};
    }

    std::string CheckQuestion(const TStep& step, const Digits& known) const {
        int value = 0;
        for (int s = 0; s < 3; ++s) {
            if (known[s] == 0) {
                return "adds up the question row with a digit unknown";
            }
            value += counts_[3][s] * known[s];
        }
        if (step.reading.rows[0] != kQuestionRow || step.reading.rest != value) {
            return "adds up the question row wrongly";
        }
        return {};
    }

    TShownRiddle riddle_;
    std::array<Counts, 4> counts_{};
};

}  // namespace riddle::testing
