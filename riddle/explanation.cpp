// Deriving the working of a riddle from its rows, simplest steps first.
#include "riddle/explanation.h"

#include <algorithm>
#include <optional>

namespace riddle {

// BoardOf counts the shapes of a shown riddle into a board, and Explain works that board out as a
// chain of steps. Each round takes the simplest step that fits: a row with one unknown symbol,
// then rows combined, and last a trial of digits. The digits found so far travel in a TDigits,
// where 0 means unknown; a step keeps them as known before and digits after, and the next round
// starts from the latter. StepFinding and RowsOf read finished steps, to tell where a symbol was
// found and which rows a step used.
TBoard BoardOf(const TShownRiddle& riddle) {
    TBoard board;
    for (int r = 0; r < 4; ++r) {
        for (const int symbol : riddle.cells[r]) {
            // A cell value outside 0 to 2 is no symbol; it is left out and must not reach the
            // indexing below.
            if (symbol < 0 || symbol > 2) {
                continue;
            }
            if (r == kQuestionRow) {
                ++board.question[symbol];
            } else {
                ++board.rows[r][symbol];
            }
        }
    }
    board.sums = riddle.sums;
    board.level = riddle.level;
    for (int r = 0; r < 4; ++r) {
        // Column by column, each column's first shape before its second.
        std::array<int, 3>& order = board.order[r];
        std::size_t placed = 0;
        for (int column = 0; column < kCellsPerRow / 2; ++column) {
            for (const int cell : {column, column + kCellsPerRow / 2}) {
                const int symbol = riddle.cells[r][cell];
                if (symbol >= 0 && symbol < 3 &&
                    std::find(order.begin(), order.begin() + placed, symbol) ==
                        order.begin() + placed) {
                    // Positions before placed hold the symbols met so far. Swapping, rather than
                    // overwriting, keeps all three symbols in order, so one absent from the row
                    // ends up behind those present; this needs order to start with each symbol
                    // once. Starting from 0, 1, 2, the cells 2, 0, -1, -1, 1, -1 give 2, 0, 1.
                    std::swap(*std::find(order.begin() + placed, order.end(), symbol),
                              order[placed]);
                    ++placed;
                }
            }
        }
    }
    return board;
}

namespace {

using TDigits = std::array<int, 3>;
using TCounts = std::array<int, 3>;

// The rows with the known digits put in: each stands for its unknown shapes alone and what is
// left of its sum.
struct TReduced {
    std::array<TCounts, 3> counts{};
    std::array<int, 3> sums{};
};

// With A = 4 known, 2A + B = 11 becomes B = 3: the worth of known shapes comes off the sum and
// their counts stay 0, so the finders see unknown symbols alone.
TReduced Reduce(const TBoard& board, const TDigits& known) {
    TReduced reduced;
    for (int r = 0; r < kEquationRows; ++r) {
        reduced.sums[r] = board.sums[r];
        for (int s = 0; s < 3; ++s) {
            if (known[s] != 0) {
                reduced.sums[r] -= board.rows[r][s] * known[s];
            } else {
                reduced.counts[r][s] = board.rows[r][s];
            }
        }
    }
    return reduced;
}

// The counts and sum of whole factors of the reduced rows.
struct TCombined {
    TCounts counts{};
    int sum = 0;
};

// Adds up the rows on both sides, each taken factors[r] times, so the result is again a true
// equation. A factor of -1 takes a row away.
TCombined Combine(const TReduced& reduced, const TCounts& factors) {
    TCombined c;
    for (int r = 0; r < kEquationRows; ++r) {
        for (int s = 0; s < 3; ++s) {
            c.counts[s] += factors[r] * reduced.counts[r][s];
        }
        c.sum += factors[r] * reduced.sums[r];
    }
    return c;
}

bool NoneNegative(const TCounts& counts) {
    return std::all_of(counts.begin(), counts.end(), [](int n) { return n >= 0; });
}

// Counts kinds of symbol, not shapes: 3A + B gives 2.
int NonZero(const TCounts& counts) {
    return static_cast<int>(std::count_if(counts.begin(), counts.end(), [](int n) { return n; }));
}

TCounts Unit(int row, int times = 1) {
    TCounts f{};
    f[row] = times;
    return f;
}

TCounts Minus(TCounts a, const TCounts& b) {
    for (int i = 0; i < 3; ++i) {
        a[i] -= b[i];
    }
    return a;
}

// The reading `factors` give when they leave one unknown symbol and no negative count.
std::optional<TReading> Single(const TBoard& board, const TReduced& reduced, TReading reading) {
    const TCombined c = Combine(reduced, reading.factors);
    // A result such as -3A = -12 is refused although it would give 4. That is why the finders that
    // compare two rows try both orders.
    if (!NoneNegative(c.counts) || NonZero(c.counts) != 1) {
        return std::nullopt;
    }
    reading.symbol = static_cast<int>(
        std::find_if(c.counts.begin(), c.counts.end(), [](int n) { return n; }) - c.counts.begin());
    reading.count = c.counts[reading.symbol];
    // count shapes of symbol are now worth rest, which is all that DigitOf needs.
    reading.rest = c.sum;
    for (int r = 0; r < kEquationRows; ++r) {
        for (int s = 0; s < 3; ++s) {
            // These totals come from the full board, known shapes included, while count and rest
            // come from the reduced rows.
            reading.counts[s] += reading.factors[r] * board.rows[r][s];
        }
        reading.total += reading.factors[r] * board.sums[r];
    }
    return reading;
}

std::optional<TReading> RowReading(const TBoard& board, const TReduced& reduced, int r) {
    TReading reading;
    reading.from = {r, 1};
    reading.factors = Unit(r);
    return Single(board, reduced, reading);
}

// Takes row a from row b, for both orders of each pair. 3A + B = 9 less A + B = 5 leaves 2A = 4.
std::optional<TReading> DifferenceReading(const TBoard& board, const TReduced& reduced) {
    for (int b = 0; b < kEquationRows; ++b) {
        for (int a = 0; a < kEquationRows; ++a) {
            if (a == b) {
                continue;
            }
            TReading reading;
            reading.way = TWay::Difference;
            reading.from = {b, 1};
            reading.less = {a, 1};
            reading.factors = Minus(Unit(b), Unit(a));
            if (auto found = Single(board, reduced, reading)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

// Two rows give the worth of a group of shapes, which is then taken out of row c in one piece.
// With 3A + B + C = 13 and 2A + C = 8 the group A + B is worth 5, so A + B + 3C = 17 leaves 3C =
// 12.
std::optional<TReading> BundleReading(const TBoard& board, const TReduced& reduced) {
    for (int c = 0; c < kEquationRows; ++c) {
        for (int g0 = 0; g0 < kEquationRows; ++g0) {
            for (int g1 = 0; g1 < kEquationRows; ++g1) {
                // g1 may be row c itself; the factors then come to twice row c less row g0.
                if (g0 == g1 || g0 == c) {
                    continue;
                }
                const TCounts group = Combine(reduced, Minus(Unit(g0), Unit(g1))).counts;
                // A group of one kind is a plain difference, which SimpleStep has already looked
                // for by the time it gets here.
                if (!NoneNegative(group) || NonZero(group) < 2) {
                    continue;
                }
                TReading reading;
                reading.way = TWay::Bundle;
                reading.from = {c, 1};
                reading.group = {g0, g1};
                reading.factors = Minus(Unit(c), Minus(Unit(g0), Unit(g1)));
                if (auto found = Single(board, reduced, reading)) {
                    return found;
                }
            }
        }
    }
    return std::nullopt;
}

// Works when the three rows together hold each unknown symbol equally often. 2A + B + C = 11, B +
// 2C = 11 and A + B = 5 add up to three of each, worth 27. Three times the first row is 33, and 33
// - 27 leaves 3A = 6.
std::optional<TReading> AllRowsReading(const TBoard& board, const TReduced& reduced) {
    const TCombined all = Combine(reduced, {1, 1, 1});
    int share = 0;
    for (const int n : all.counts) {
        if (n != 0 && share != 0 && n != share) {
            return std::nullopt;
        }
        share = n != 0 ? n : share;
    }
    // The division must come out even, so that one of each unknown shape has a whole worth, 27 / 3
    // = 9 in the example. With fewer than two unknown symbols there is nothing to share.
    if (share <= 0 || NonZero(all.counts) < 2 || all.sum % share != 0) {
        return std::nullopt;
    }
    for (int c = 0; c < kEquationRows; ++c) {
        TReading reading;
        reading.way = TWay::AllRows;
        reading.from = {c, 1};
        reading.share = share;
        // Scaling row c by share, instead of dividing the total, keeps the factors whole.
        reading.factors = Minus(Unit(c, share), {1, 1, 1});
        if (auto found = Single(board, reduced, reading)) {
            return found;
        }
    }
    return std::nullopt;
}

// Lines up two rows by taking one of them two or three times, doubling before tripling. Twice A +
// 2B = 8 less 2A + B = 7 leaves 3B = 9.
std::optional<TReading> MultipleReading(const TBoard& board, const TReduced& reduced) {
    for (const int times : {2, 3}) {
        for (int p = 0; p < kEquationRows; ++p) {
            for (int q = 0; q < kEquationRows; ++q) {
                if (p == q) {
                    continue;
                }
                TReading reading;
                reading.way = TWay::Multiple;
                reading.from = {p, times};
                reading.less = {q, 1};
                reading.factors = Minus(Unit(p, times), Unit(q));
                if (auto found = Single(board, reduced, reading)) {
                    return found;
                }
                // The same pair the other way round, for when the plain row holds more than the
                // multiplied one.
                reading.from = {q, 1};
                reading.less = {p, times};
                reading.factors = Minus(Unit(q), Unit(p, times));
                if (auto found = Single(board, reduced, reading)) {
                    return found;
                }
            }
        }
    }
    return std::nullopt;
}

bool ShowsKnown(const TBoard& board, int r, const TDigits& known) {
    for (int s = 0; s < 3; ++s) {
        if (board.rows[r][s] != 0 && known[s] != 0) {
            return true;
        }
    }
    return false;
}

// The digit a reading gives, or 0 when it gives no whole digit from 1 to 9.
int DigitOf(const TReading& reading) {
    // Three shapes worth 12 give 4; three worth 10 give 0, as do results below 1 or above 9.
    // Callers can test for 0 because it is no valid digit.
    if (reading.count <= 0 || reading.rest % reading.count != 0) {
        return 0;
    }
    const int digit = reading.rest / reading.count;
    return digit >= 1 && digit <= 9 ? digit : 0;
}

// The symbol other than `symbol` that has `digit`, or -1.
int HolderOf(const TDigits& digits, int digit, int symbol) {
    // Two symbols may not share a digit. Callers rule out digit 0 first, since it would match a
    // symbol that is still unknown.
    for (int s = 0; s < 3; ++s) {
        if (s != symbol && digits[s] == digit) {
            return s;
        }
    }
    return -1;
}

bool AllKnown(const TDigits& digits) {
    return digits[0] != 0 && digits[1] != 0 && digits[2] != 0;
}

// The first row that has one unknown symbol left, of the kind asked.
std::optional<TReading> RowOfKind(const TBoard& board, const TReduced& reduced,
                                  const TDigits& known, bool putIn) {
    for (int r = 0; r < kEquationRows; ++r) {
        // Separates a row that shows one kind of shape from the start from a row that gets there
        // only because earlier digits were put in.
        if (ShowsKnown(board, r, known) != putIn) {
            continue;
        }
        if (auto reading = RowReading(board, reduced, r)) {
            return reading;
        }
    }
    return std::nullopt;
}

// The simplest step that reads a digit off the rows: one row, then rows taken together.
std::optional<TStep> SimpleStep(const TBoard& board, const TDigits& known) {
    const TReduced reduced = Reduce(board, known);
    TStep step;
    step.known = known;
    // Rows that need no earlier digit go first, even when a put-in row stands above them on the
    // board.
    for (const TStepKind kind : {TStepKind::OneKind, TStepKind::PutIn}) {
        if (auto reading = RowOfKind(board, reduced, known, kind == TStepKind::PutIn)) {
            step.kind = kind;
            step.reading = *reading;
            return step;
        }
    }
    using TFinder = std::optional<TReading> (*)(const TBoard&, const TReduced&);
    // The order sets which explanation is given: the first finder with a reading wins, so moving
    // one changes the steps shown.
    for (const TFinder finder :
         {&DifferenceReading, &BundleReading, &AllRowsReading, &MultipleReading}) {
        if (auto reading = finder(board, reduced)) {
            // digits is not filled in here; Explain does that once it has checked the digit.
            step.kind = TStepKind::Compare;
            step.reading = *reading;
            return step;
        }
    }
    return std::nullopt;
}

// What a row says of a case: 1 it adds up wrongly, 2 it is too big even with every unknown
// shape worth 1; `total` is what it adds up to, or at least.
int RowVerdict(const TBoard& board, int r, const TDigits& digits, int& total) {
    total = 0;
    int unknown = 0;
    for (int s = 0; s < 3; ++s) {
        total += board.rows[r][s] * digits[s];
        unknown += digits[s] == 0 ? board.rows[r][s] : 0;
    }
    // Unknown shapes count 1 each, their least worth. For 2A + B = 8 with A = 4 the total is at
    // least 8 + 1 = 9, so the row is too big before B is known.
    total += unknown;
    if (unknown == 0) {
        return total != board.sums[r] ? 1 : 0;
    }
    return total > board.sums[r] ? 2 : 0;
}

// Follows `symbol` = `digit` through the rows until every digit is known or a row says no.
TCase RunCase(const TBoard& board, TDigits digits, int symbol, int digit) {
    TCase c;
    c.digit = digit;
    digits[symbol] = digit;
    for (;;) {
        // Every row is checked again after each new digit, before another reading is taken, so a
        // case ends at the earliest contradiction. On failure total keeps the sum of the row that
        // failed.
        for (int r = 0; r < kEquationRows; ++r) {
            if (const int verdict = RowVerdict(board, r, digits, c.total); verdict != 0) {
                c.failure = verdict == 1 ? TFailure::RowWrong : TFailure::TooBig;
                c.row = r;
                return c;
            }
        }
        c.total = 0;
        // All rows were checked just above with these digits, so the case fits and failure stays
        // as it was initialised.
        if (AllKnown(digits)) {
            return c;
        }
        const TReduced reduced = Reduce(board, digits);
        std::optional<TReading> reading;
        for (int r = 0; r < kEquationRows && !reading; ++r) {
            // Only single rows are followed within a case, not combinations. If none has just one
            // unknown symbol left, the case ends as Open.
            reading = RowReading(board, reduced, r);
        }
        if (!reading) {
            c.failure = TFailure::Open;
            return c;
        }
        // Stored before the digit is checked, so that a case that fails on this reading still
        // shows it.
        c.readings.push_back(*reading);
        const int found = DigitOf(*reading);
        if (found == 0) {
            c.failure = TFailure::NotADigit;
            return c;
        }
        if (const int holder = HolderOf(digits, found, reading->symbol); holder >= 0) {
            c.failure = TFailure::Taken;
            c.other = holder;
            return c;
        }
        // Each round fills in one unknown symbol, so the loop ends after a few rounds at most.
        digits[reading->symbol] = found;
    }
}

// The largest digit `symbol` can have by row r, whose other unknown shapes are worth 1 at least;
// nothing when the row has no other unknown shape to share its sum with.
std::optional<int> BoundBy(const TBoard& board, int r, int symbol, const TDigits& known) {
    // In 2A + B + C = 12 with nothing known, B and C take at least 2, which leaves 10 for two A:
    // the bound is 5. If B is known to be 3, 12 - 3 - 1 = 8 leaves 4.
    const int count = board.rows[r][symbol];
    int rest = board.sums[r];
    int others = 0;
    for (int s = 0; s < 3; ++s) {
        if (known[s] != 0) {
            rest -= board.rows[r][s] * known[s];
        } else if (s != symbol) {
            others += board.rows[r][s];
        }
    }
    if (count == 0 || others == 0) {
        return std::nullopt;
    }
    const int room = rest - others;
    // 0 means that not even the digit 1 fits, and Candidates then returns an empty list.
    return room < count ? 0 : std::min(9, room / count);
}

std::vector<int> Candidates(int bound, const TDigits& known) {
    std::vector<int> digits;
    for (int d = 1; d <= bound; ++d) {
        // Digits already held by another symbol are passed over; the zeros of unknown symbols
        // never match, since d starts at 1.
        if (std::find(known.begin(), known.end(), d) == known.end()) {
            digits.push_back(d);
        }
    }
    return digits;
}

// The cases of trying every digit of `symbol` up to `bound`, unless one is left open.
std::optional<std::vector<TCase>> CasesOf(const TBoard& board, const TDigits& known, int symbol,
                                          int bound) {
    std::vector<TCase> cases;
    for (const int digit : Candidates(bound, known)) {
        cases.push_back(RunCase(board, known, symbol, digit));
        // One open case spoils the whole list, because it could be neither ruled out nor
        // confirmed.
        if (cases.back().failure == TFailure::Open) {
            return std::nullopt;
        }
    }
    return cases;
}

std::size_t ReadingsIn(const std::vector<TCase>& cases) {
    std::size_t readings = 0;
    for (const TCase& c : cases) {
        readings += c.readings.size();
    }
    return readings;
}

// Tries the digits of the symbol that gives the shortest list: the fewest cases, then the fewest
// readings in them, then the first symbol; a symbol whose cases leave digits open is not tried.
// Nothing when no symbol leaves exactly one case that fits.
std::optional<TStep> TryStep(const TBoard& board, const TDigits& known) {
    std::optional<TStep> best;
    for (int s = 0; s < 3; ++s) {
        if (known[s] != 0) {
            continue;
        }
        TStep step;
        step.kind = TStepKind::Try;
        step.known = known;
        step.tried = s;
        for (int r = 0; r < kEquationRows; ++r) {
            // The strict comparison keeps the first row that gives the tightest bound, and
            // boundRow names the row the limit came from.
            if (const auto b = BoundBy(board, r, s, known); b && *b < step.bound) {
                step.bound = *b;
                step.boundRow = r;
            }
        }
        auto cases = CasesOf(board, known, s, step.bound);
        if (!cases) {
            continue;
        }
        int fits = 0;
        for (const TCase& c : *cases) {
            if (c.failure != TFailure::None) {
                continue;
            }
            ++fits;
            // Rebuilds the digits of the fitting case from its readings, as TCase does not carry
            // them. A second fit would overwrite them, but then the step is dropped below.
            step.digits = known;
            step.digits[s] = c.digit;
            for (const TReading& reading : c.readings) {
                step.digits[reading.symbol] = DigitOf(reading);
            }
        }
        // This ends the search over all symbols, not just this one: the cases cover every possible
        // digit of s, so the number of fits is the number of answers the rows allow.
        if (fits != 1) {
            return std::nullopt;  // the rows leave no single answer
        }
        step.cases = std::move(*cases);
        // On a full tie the earlier symbol stays, as neither comparison is true.
        if (!best || step.cases.size() < best->cases.size() ||
            (step.cases.size() == best->cases.size() &&
             ReadingsIn(step.cases) < ReadingsIn(best->cases))) {
            best = std::move(step);
        }
    }
    return best;
}

// Needs all three digits known. The answer goes into reading.rest, where Explain picks it up as
// the result.
TStep QuestionStep(const TBoard& board, const TDigits& known) {
    TStep question;
    question.kind = TStepKind::Question;
    question.known = known;
    question.digits = known;
    for (int s = 0; s < 3; ++s) {
        question.reading.rest += board.question[s] * known[s];
    }
    return question;
}

// The row the question row is, once or twice over: a check a teacher points out.
void FindShortcut(TExplanation& explanation) {
    const TBoard& board = explanation.board;
    for (const int times : {1, 2}) {
        for (int r = 0; r < kEquationRows; ++r) {
            bool same = true;
            for (int s = 0; s < 3; ++s) {
                same = same && board.question[s] == times * board.rows[r][s];
            }
            // An empty question row is left out, because it would match an empty equation row.
            if (same && board.question != TCounts{}) {
                explanation.questionRow = r;
                explanation.questionTimes = times;
                return;
            }
        }
    }
}

}  // namespace

// Repeats until the three digits are known, each round adding at least one. When no step is found
// or the rows contradict each other, it returns early with the steps so far, and complete is set
// only on the full path.
TExplanation Explain(const TBoard& board) {
    TExplanation explanation;
    explanation.board = board;
    TDigits known{};
    while (!AllKnown(known)) {
        std::optional<TStep> step = SimpleStep(board, known);
        if (step) {
            const int digit = DigitOf(step->reading);
            // SimpleStep hands over a reading unchecked, so a result that is no digit or is
            // already taken shows up here. Trying digits would not help, as the rows themselves
            // demand this value.
            if (digit == 0 || HolderOf(known, digit, step->reading.symbol) >= 0) {
                return explanation;  // the rows contradict the digits' rule
            }
            step->digits = known;
            step->digits[step->reading.symbol] = digit;
        } else {
            step = TryStep(board, known);
            if (!step) {
                return explanation;
            }
        }
        // Must come before the push, which moves the step away.
        known = step->digits;
        explanation.steps.push_back(std::move(*step));
    }
    explanation.steps.push_back(QuestionStep(board, known));
    explanation.complete = true;
    explanation.digits = known;
    // The question step has just been pushed, so the last step holds the worth of the question
    // row.
    explanation.result = explanation.steps.back().reading.rest;
    FindShortcut(explanation);
    return explanation;
}

const char* StepKindName(TStepKind kind) {
    switch (kind) {
        case TStepKind::OneKind:
            return "one-kind";
        case TStepKind::PutIn:
            return "put-in";
        case TStepKind::Compare:
            return "compare";
        case TStepKind::Try:
            return "try";
        case TStepKind::Question:
            // The last kind leaves the switch, so the function returns a name on every path.
            break;
    }
    return "question";
}

const char* WayName(TWay way) {
    switch (way) {
        case TWay::Row:
            return "row";
        case TWay::Difference:
            return "difference";
        case TWay::Bundle:
            return "bundle";
        case TWay::AllRows:
            return "all-rows";
        case TWay::Multiple:
            break;
    }
    return "multiple";
}

// symbol is 0 to 2, or kQuestionRow for the question step. The finding step is the one where the
// digit goes from 0 to a value; a Try step can do this for several symbols, which then share one
// index. Anything else gives -1.
int StepFinding(const TExplanation& explanation, int symbol) {
    for (std::size_t i = 0; i < explanation.steps.size(); ++i) {
        const TStep& step = explanation.steps[i];
        const bool found = symbol == kQuestionRow
                               ? step.kind == TStepKind::Question
                               : symbol >= 0 && symbol < 3 && step.kind != TStepKind::Question &&
                                     step.known[symbol] == 0 && step.digits[symbol] != 0;
        if (found) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<int> RowsOf(const TReading& reading) {
    std::vector<int> rows;
    for (int r = 0; r < kEquationRows; ++r) {
        // Walking the rows by number gives an ascending list without duplicates, whatever roles
        // the rows play.
        if (reading.factors[r] != 0 || reading.group[0] == r || reading.group[1] == r) {
            rows.push_back(r);
        }
    }
    return rows;
}

std::vector<int> RowsOf(const TStep& step) {
    if (step.kind == TStepKind::Question) {
        return {kQuestionRow};
    }
    if (step.kind != TStepKind::Try) {
        return RowsOf(step.reading);
    }
    std::vector<int> rows;
    const auto add = [&rows](int r) {
        // A negative row means none is set, for instance when a case failed on no particular row.
        // Rows used by several cases are listed once.
        if (r >= 0 && std::find(rows.begin(), rows.end(), r) == rows.end()) {
            rows.push_back(r);
        }
    };
    add(step.boundRow);
    for (const TCase& c : step.cases) {
        for (const TReading& reading : c.readings) {
            for (const int r : RowsOf(reading)) {
                add(r);
            }
        }
        // The row that refuted the case belongs to the working as well, even if no reading used
        // it.
        add(c.row);
    }
    // Rows were gathered in the order the cases met them; sorting matches the order of the other
    // overload.
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace riddle
