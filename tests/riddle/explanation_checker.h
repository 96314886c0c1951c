// Checks a riddle's working against the board on its own: every step re-derived from the rows by
// its whole factors, no negative number on the way, one row before rows taken together, trying
// only where the rows cannot settle the digits, and the conclusion. Written apart from the
// explanation and the solver, so that a fault in either cannot hide itself.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "riddle/explanation.h"
#include "riddle/riddle_series.h"

namespace riddle::testing {

// Replays a working from an empty set of digits, carrying the digits found so far from step to
// step, where 0 stands for a digit still unknown. Check drives the walk and sends each step to the
// checker for its kind; those that read a digit go through CheckReading for the arithmetic and
// CheckWay for the numbers shown on the way. Reduce gives the rows as they stand once the known
// digits are put in, and the tests for whether a harder step is allowed work on that. Faults
// travel back as text, an empty string meaning sound, and the first one found ends the check.
class TChainChecker {
public:
    // Where a riddle may try digits: generated riddles only where the rows cannot settle them; a
    // composed board may also need trying where they can, but no step of taking rows together
    // reads a digit (as 3 A + 2 B = 9 beside 2 A + 3 B = 11): never where one row settles one.
    enum class TTrying { WhereSingular, WhereNoRowSettles };

    // Reads the board off the riddle's cells: shown shapes count, hidden ones (-1) do not.
    explicit TChainChecker(const TShownRiddle& riddle, TTrying trying = TTrying::WhereSingular)
        : riddle_(riddle), trying_(trying) {
        // Row 3 is the question row, so it is counted along with the three equation rows;
        // CheckQuestion reads it from there.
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
        // The board the working was made from is compared first, since a chain that is sound on
        // other rows would prove nothing about this riddle.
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
        // All zeros: nothing is known at the start, and a real digit is 1 to 9, so 0 is free to
        // mean unknown.
        Digits known{};
        for (std::size_t i = 0; i < e.steps.size(); ++i) {
            const TStep& step = e.steps[i];
            const std::string where = "step " + std::to_string(i) + ": ";
            // Ties the steps into one chain: a step may rest only on digits that the checked steps
            // before it gave, not on ones it brings along itself.
            if (step.known != known) {
                return where + "starts from other digits than the steps before found";
            }
            // Works both ways: a question step before the end is refused, and so is a last step of
            // another kind.
            if ((step.kind == TStepKind::Question) != (i + 1 == e.steps.size())) {
                return where + "the question row is not the last step";
            }
            std::string fault;
            // The step checkers write only what they find into this copy. The question step leaves
            // it as it is, so that step must claim exactly the digits already known.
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
        // Sound steps are not enough: the digits reached must also be the riddle's own. A working
        // without steps fails here, as its digits are still all 0.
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

    // The rows with the digits of `known` put in: unknown shapes only, and what is left of
    // each sum.
    struct Reduced {
        std::array<Counts, 3> counts{};
        std::array<int, 3> sums{};
    };
    // A known symbol's shapes move to the sum's side and its count stays 0. With A = 3 known, 2 A
    // + B = 11 becomes B = 5. Wrong digits can make a sum negative, which CheckWay looks for.
    Reduced Reduce(const Digits& known) const {
        Reduced red;
        for (int r = 0; r < 3; ++r) {
            red.sums[r] = riddle_.sums[r];
            for (int s = 0; s < 3; ++s) {
                if (known[s]) {
                    red.sums[r] -= counts_[r][s] * known[s];
                } else {
                    red.counts[r][s] = counts_[r][s];
                }
            }
        }
        return red;
    }

    // Whether some row has exactly one unknown symbol left: then no harder step may be taken.
    bool RowSettles(const Digits& known) const {
        const Reduced red = Reduce(known);
        for (int r = 0; r < 3; ++r) {
            int unknown = 0;
            for (int s = 0; s < 3; ++s) {
                // Counts symbols, not shapes: a row left with 3 A has one unknown symbol and
                // settles A, while A + B has two.
                unknown += red.counts[r][s] != 0;
            }
            if (unknown == 1) {
                return true;
            }
        }
        return false;
    }

    // Whether the rows cannot settle the unknown digits: their unknown shapes form a singular
    // system (rank below the number of unknowns), by elimination over fractions.
    bool Singular(const Digits& known) const {
        // One column for each unknown symbol, in three rows. For A + B, 2 A + 2 B and A + 2 C the
        // second row clears to zeros, so the rank is 2 for 3 unknowns and the system is singular.
        // With every digit known there are no columns, and the answer is false.
        const Reduced red = Reduce(known);
        std::vector<std::vector<double>> m;
        for (int r = 0; r < 3; ++r) {
            std::vector<double> row;
            for (int s = 0; s < 3; ++s) {
                if (!known[s]) {
                    row.push_back(red.counts[r][s]);
                }
            }
            m.push_back(row);
        }
        const std::size_t unknowns = m[0].size();
        std::size_t rank = 0;
        for (std::size_t col = 0; col < unknowns && rank < 3; ++col) {
            std::size_t pivot = rank;
            // Rounding in the fractions can leave a tiny remainder where the exact value is 0, so
            // anything below 1e-9 counts as no pivot.
            while (pivot < 3 && std::abs(m[pivot][col]) < 1e-9) {
                ++pivot;
            }
            // No row has a pivot in this column. Going on to the swap would index past the third
            // row, so the column is skipped and the rank stays as it is.
            if (pivot == 3) {
                continue;
            }
            std::swap(m[pivot], m[rank]);
            for (std::size_t r = 0; r < 3; ++r) {
                if (r != rank) {
                    // Taken before the inner loop, which overwrites m[r][col] and would otherwise
                    // change the factor halfway through the row.
                    const double f = m[r][col] / m[rank][col];
                    for (std::size_t c = 0; c < unknowns; ++c) {
                        m[r][c] -= f * m[rank][c];
                    }
                }
            }
            ++rank;
        }
        return rank < unknowns;
    }

    static bool Whole(const Counts& c) {
        return std::all_of(c.begin(), c.end(), [](int n) { return n >= 0; });
    }

    // What `times` times reduced row `row` shows, with its sum last.
    static std::array<int, 4> Scaled(const Reduced& red, int row, int times) {
        std::array<int, 4> v{};
        for (int s = 0; s < 3; ++s) {
            v[s] = times * red.counts[row][s];
        }
        v[3] = times * red.sums[row];
        return v;
    }

    // Every number the reading shows on its way, as the way takes the rows: each row's sum once
    // the known digits are put in, the group and what is left, must be whole and positive, and
    // the factors must be those of the way.
    std::string CheckWay(const TReading& reading, const Digits& known) const {
        const Reduced red = Reduce(known);
        const auto valid = [](int r) { return r >= 0 && r < 3; };
        if (!valid(reading.from.row) || reading.from.times < 1) {
            return "starts from no row";
        }
        std::array<int, 4> left = Scaled(red, reading.from.row, reading.from.times);
        // How many times each row is used in the end, negative where it is taken away. Built from
        // the way alone, it is later held against the factors the reading names, which are the
        // ones CheckReading calculates with.
        Counts factors{};
        factors[reading.from.row] += reading.from.times;
        std::array<int, 4> taken{};
        switch (reading.way) {
            case TWay::Row:
                break;
            case TWay::Difference:
            case TWay::Multiple:
                // A Difference takes each row exactly once; a Multiple must take at least one of
                // the two another number of times. A row set against itself would show nothing.
                if (!valid(reading.less.row) || reading.less.row == reading.from.row ||
                    (reading.way == TWay::Difference) !=
                        (reading.from.times == 1 && reading.less.times == 1)) {
                    return "compares no proper rows";
                }
                taken = Scaled(red, reading.less.row, reading.less.times);
                factors[reading.less.row] -= reading.less.times;
                break;
            case TWay::Bundle: {
                const auto& g = reading.group;
                if (!valid(g[0]) || !valid(g[1]) || g[0] == g[1]) {
                    return "finds its group in no proper rows";
                }
                // The group is what row g[0] has beyond row g[1]. With A + 2 B + C = 8 and B + C =
                // 5 it is A + B = 3; taken from A + 2 B = 5 that leaves B = 2. The factors are
                // then +1 for the starting row, -1 for g[0] and +1 for g[1].
                const auto big = Scaled(red, g[0], 1);
                const auto small = Scaled(red, g[1], 1);
                for (int i = 0; i < 4; ++i) {
                    taken[i] = big[i] - small[i];
                }
                factors[g[0]] -= 1;
                factors[g[1]] += 1;
                break;
            }
            case TWay::AllRows: {
                // The three rows together must show every unknown symbol `share` times, so a share
                // of their sum is one of each. For 2 A + B + C = 7, A + 2 B + C = 8 and A + B + 2
                // C = 9 the share is 4 and 24 / 4 = 6, so the first row leaves A = 7 - 6 = 1.
                const int k = reading.share;
                std::array<int, 4> all{};
                for (int r = 0; r < 3; ++r) {
                    const auto row = Scaled(red, r, 1);
                    for (int i = 0; i < 4; ++i) {
                        all[i] += row[i];
                    }
                    factors[r] -= 1;
                }
                for (int s = 0; s < 3; ++s) {
                    // Known symbols were reduced to 0, so a 0 here must belong to a known symbol,
                    // and an unknown one that no row shows is refused. The test for k < 1 also
                    // keeps the division below from dividing by 0.
                    if (k < 1 || (all[s] != 0 && all[s] != k) || (all[s] == 0) != (known[s] != 0)) {
                        return "takes all rows for what they are not";
                    }
                    taken[s] = known[s] ? 0 : 1;
                }
                if (all[3] % k != 0) {
                    return "shares all rows out unevenly";
                }
                taken[3] = all[3] / k;
                // Multiplying by the share keeps the factors whole: the starting row counts k
                // times, less once for its part in all rows. In the example above that gives 3,
                // -1, -1, and 3 * 7 - 8 - 9 = 4 for 4 A.
                factors[reading.from.row] += k - 1;
                for (int i = 0; i < 4; ++i) {
                    left[i] = i < 3 ? red.counts[reading.from.row][i] : red.sums[reading.from.row];
                }
                break;
            }
        }
        if (factors != reading.factors) {
            return "names other factors than its way takes";
        }
        // Covers the three counts and the sum alike: what is taken away, what it is taken from and
        // what remains. A group whose second row has more of some symbol than its first fails
        // here.
        for (int i = 0; i < 4; ++i) {
            if (taken[i] < 0 || left[i] - taken[i] < 0 || left[i] < 0) {
                return "shows a negative number";
            }
        }
        // A plain Row takes nothing away, so its taken sum is 0 and this stricter test leaves it
        // out.
        if (reading.way != TWay::Row && (taken[3] <= 0 || left[3] <= 0)) {
            return "shows a negative number";
        }
        return {};
    }

    // A reading with `digits` known, re-derived from the board by its factors alone: the counts
    // and total they give, the known digits taken off, one unknown symbol left. Sets `digit` to
    // what it gives (0 when no whole digit 1..9).
    std::string CheckReading(const TReading& reading, const Digits& digits, int& digit) const {
        // Uses the full rows, not the reduced ones, so the known digits are still inside and come
        // off below. This way the result does not lean on Reduce, which CheckWay uses.
        Counts c{};
        int total = 0;
        for (int r = 0; r < 3; ++r) {
            for (int s = 0; s < 3; ++s) {
                c[s] += reading.factors[r] * counts_[r][s];
            }
            total += reading.factors[r] * riddle_.sums[r];
        }
        if (c != reading.counts || total != reading.total) {
            return "gives other counts or another total than its rows";
        }
        if (reading.symbol < 0 || reading.symbol > 2 || digits[reading.symbol] != 0) {
            return "reads a symbol that is no unknown one";
        }
        int rest = total;
        for (int s = 0; s < 3; ++s) {
            if (s == reading.symbol) {
                continue;
            }
            // The other symbols must either cancel out or be known. A count may be negative here,
            // and then its known digit is added back to the rest.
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
        if (std::string fault = CheckWay(reading, digits); !fault.empty()) {
            return fault;
        }
        // Trying the nine digits avoids a division with a remainder: 2 shapes making 8 give 4,
        // while 2 shapes making 11 match nothing and leave 0. That is no fault in itself, as a
        // tried case may end on exactly this.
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
        const TReading& r = step.reading;
        bool withKnown = false;
        for (int s = 0; s < 3; ++s) {
            // Looks at the full row, because in the reduced one the known symbols have vanished.
            // The row index can be used here, since CheckReading has already refused one out of
            // range.
            withKnown = withKnown || (counts_[r.from.row][s] != 0 && known[s] != 0);
        }
        const bool row = r.way == TWay::Row;
        if (row != (step.kind != TStepKind::Compare) ||
            (step.kind == TStepKind::OneKind && withKnown) ||
            (step.kind == TStepKind::PutIn && !withKnown)) {
            return "is of another kind than it says";
        }
        // Keeps the easiest step first: rows may be compared only when no single row is down to
        // one unknown symbol.
        if (!row && RowSettles(known)) {
            return "takes rows together where one row settles a digit";
        }
        if (step.kind == TStepKind::PutIn && !withKnown) {
            return "is of another kind than it says";
        }
        // A digit already held by another symbol is refused too, since the three digits differ.
        if (digit == 0 || std::find(known.begin(), known.end(), digit) != known.end()) {
            return "gives no new digit";
        }
        after[step.reading.symbol] = digit;
        return {};
    }

    std::string CheckTry(const TStep& step, const Digits& known, Digits& after) const {
        // The strict rule allows trying only when the rows leave the digits open; the wider one
        // also allows it on a solvable system, as long as no single row settles a digit.
        if (trying_ == TTrying::WhereSingular ? !Singular(known) : RowSettles(known)) {
            return "tries digits where the rows settle them";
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
            // Trying A in A + 2 C = 7: a bound of 5 holds, as 6 + 2 = 8 is over 7, but 4 does not,
            // as 5 + 2 = 7 could still fit. A looser bound passes, since it only adds cases; one
            // too tight could hide an answer.
            if (c[s] == 0 || others == 0 || c[s] * (step.bound + 1) + others <= rest) {
                return "bounds the digits unsoundly";
            }
        } else if (step.bound != 9) {
            return "bounds the digits without a row";
        }
        // Every digit up to the bound that no known symbol holds, in rising order. The cases must
        // match it one for one, so none can be left out unnoticed.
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
            // Each case starts from the same known digits, so what one case finds cannot leak into
            // the next.
            Digits digits = known;
            digits[s] = c.digit;
            if (std::string fault = CheckCase(c, digits); !fault.empty()) {
                return "case " + std::to_string(c.digit) + ": " + fault;
            }
            if (c.failure == TFailure::None) {
                ++fits;
                // Takes over everything the fitting case found, not just the tried digit, so one
                // try can settle several symbols.
                after = digits;
            }
        }
        // Two fitting cases would leave the answer open and none would contradict the board, so
        // exactly one is asked for.
        return fits == 1 ? std::string() : "leaves " + std::to_string(fits) + " cases that fit";
    }

    // Plays one case through; `digits` ends with what it found.
    std::string CheckCase(const TCase& c, Digits& digits) const {
        for (std::size_t i = 0; i < c.readings.size(); ++i) {
            if (c.readings[i].way != TWay::Row) {
                return "takes rows together in a case";
            }
            int digit = 0;
            if (std::string fault = CheckReading(c.readings[i], digits, digit); !fault.empty()) {
                return fault;
            }
            // Only the last reading may end in the failure the case names; an impossible digit
            // earlier, or under another failure, is refused below.
            const bool last = i + 1 == c.readings.size();
            const int sym = c.readings[i].symbol;
            const bool taken =
                digit != 0 && std::find(digits.begin(), digits.end(), digit) != digits.end();
            if (last && c.failure == TFailure::NotADigit) {
                return digit == 0 ? std::string() : "calls a digit no digit";
            }
            // The case must also name the symbol that holds the digit. With A + B = 4, trying A =
            // 2 gives B = 2, and `other` has to point at A.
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
        // With at least one reading the loop would have returned on the last of them, so getting
        // here means there was none to show the failure.
        if (c.failure == TFailure::NotADigit || c.failure == TFailure::Taken) {
            return "fails without a reading";
        }
        for (int t = 0; t < 3; ++t) {
            if (digits[t] == 0 && c.failure == TFailure::None) {
                return "fits with a digit unknown";
            }
        }
        if (c.failure == TFailure::TooBig) {
            if (c.row < 0 || c.row > 2) {
                return "blames no row";
            }
            // Unknown symbols count as 1, the smallest digit, so a row over its sum even then
            // cannot be met. In A + B = 4, trying A = 5 gives at least 5 + 1 = 6.
            int least = 0;
            for (int t = 0; t < 3; ++t) {
                least += counts_[c.row][t] * (digits[t] ? digits[t] : 1);
            }
            return least == c.total && least > riddle_.sums[c.row] ? std::string()
                                                                   : "blames a row that fits";
        }
        if (c.failure == TFailure::RowWrong) {
            if (c.row < 0 || c.row > 2) {
                return "blames no row";
            }
            // Unlike the case above, the total may be too small as well, which proves something
            // only when every symbol in the row has its digit.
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
        // A case that fits must satisfy all three rows, including those its readings did not use.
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
        // The question step carries its value in `rest`; Check then compares the final result with
        // the riddle's own.
        if (step.reading.rest != value) {
            return "adds up the question row wrongly";
        }
        return {};
    }

    // Held by value, so the checker does not depend on how long the riddle passed in lives.
    TShownRiddle riddle_;
    TTrying trying_;
    // Shapes of each symbol in each row, filled once in the constructor: 0 to 2 are the equation
    // rows, 3 the question row.
    std::array<Counts, 4> counts_{};
};

}  // namespace riddle::testing
