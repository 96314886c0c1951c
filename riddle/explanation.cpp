// Deriving the working of a riddle from its rows, simplest steps first.
#include "riddle/explanation.h"

#include <algorithm>
#include <optional>

namespace riddle {

TBoard BoardOf(const TShownRiddle& riddle) {
    TBoard board;
    for (int r = 0; r < 4; ++r) {
        for (const int symbol : riddle.cells[r]) {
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
    return board;
}

namespace {

using TDigits = std::array<int, 3>;

// The three pairs of equation rows, in the order they are compared.
constexpr std::array<std::array<int, 2>, 3> kPairs = {{{0, 1}, {0, 2}, {1, 2}}};

struct TEquation {
    std::array<int, 3> counts{};
    int sum = 0;
};

TEquation EquationOf(const TBoard& board, const std::array<int, 2>& rows) {
    if (rows[1] < 0) {
        return {board.rows[rows[0]], board.sums[rows[0]]};
    }
    TEquation e;
    for (int s = 0; s < 3; ++s) {
        e.counts[s] = board.rows[rows[1]][s] - board.rows[rows[0]][s];
    }
    e.sum = board.sums[rows[1]] - board.sums[rows[0]];
    return e;
}

// The reading of `rows` once the known digits are put in, when exactly one unknown symbol is left.
std::optional<TReading> ReadingOf(const TBoard& board, std::array<int, 2> rows,
                                  const TDigits& known) {
    const TEquation e = EquationOf(board, rows);
    int symbol = -1;
    int rest = e.sum;
    for (int s = 0; s < 3; ++s) {
        if (e.counts[s] == 0) {
            continue;
        }
        if (known[s] != 0) {
            rest -= e.counts[s] * known[s];
        } else if (symbol >= 0) {
            return std::nullopt;
        } else {
            symbol = s;
        }
    }
    if (symbol < 0) {
        return std::nullopt;
    }
    int count = e.counts[symbol];
    if (count < 0) {
        // Only a difference can be negative; the row with more of the symbol goes second.
        std::swap(rows[0], rows[1]);
        count = -count;
        rest = -rest;
    }
    return TReading{rows, symbol, count, rest};
}

// Whether the equation of `rows` shows a known symbol, that is, whether digits must be put in.
bool UsesKnown(const TBoard& board, const std::array<int, 2>& rows, const TDigits& known) {
    const TEquation e = EquationOf(board, rows);
    for (int s = 0; s < 3; ++s) {
        if (e.counts[s] != 0 && known[s] != 0) {
            return true;
        }
    }
    return false;
}

// The digit a reading gives, or 0 when it gives no whole digit from 1 to 9.
int DigitOf(const TReading& reading) {
    if (reading.rest % reading.count != 0) {
        return 0;
    }
    const int digit = reading.rest / reading.count;
    return digit >= 1 && digit <= 9 ? digit : 0;
}

// The symbol other than `symbol` that has `digit`, or -1.
int HolderOf(const TDigits& digits, int digit, int symbol) {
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

// One row, then one pair of rows, that gives a digit: a OneKind, PutIn or Compare step.
std::optional<TStep> SimpleStep(const TBoard& board, const TDigits& known) {
    TStep step;
    step.known = known;
    for (const TStepKind kind : {TStepKind::OneKind, TStepKind::PutIn}) {
        for (int r = 0; r < kEquationRows; ++r) {
            const auto reading = ReadingOf(board, {r, -1}, known);
            const bool putIn = UsesKnown(board, {r, -1}, known);
            if (reading && putIn == (kind == TStepKind::PutIn)) {
                step.kind = kind;
                step.reading = *reading;
                return step;
            }
        }
    }
    // Rows that differ in one symbol alone before those that differ in known ones too.
    for (const bool putIn : {false, true}) {
        for (const auto& pair : kPairs) {
            const auto reading = ReadingOf(board, pair, known);
            if (reading && UsesKnown(board, pair, known) == putIn) {
                step.kind = TStepKind::Compare;
                step.reading = *reading;
                return step;
            }
        }
    }
    return std::nullopt;
}

// The next reading in a case of trying: one row, else a pair of rows.
std::optional<TReading> NextReading(const TBoard& board, const TDigits& digits) {
    for (int r = 0; r < kEquationRows; ++r) {
        if (const auto reading = ReadingOf(board, {r, -1}, digits)) {
            return reading;
        }
    }
    for (const auto& pair : kPairs) {
        if (const auto reading = ReadingOf(board, pair, digits)) {
            return reading;
        }
    }
    return std::nullopt;
}

// Follows `symbol` = `digit` through the rows until every digit is known or a row says no.
TCase RunCase(const TBoard& board, TDigits digits, int symbol, int digit) {
    TCase c;
    c.digit = digit;
    digits[symbol] = digit;
    for (;;) {
        for (int r = 0; r < kEquationRows; ++r) {
            int total = 0;
            bool known = true;
            for (int s = 0; s < 3; ++s) {
                known = known && (board.rows[r][s] == 0 || digits[s] != 0);
                total += board.rows[r][s] * digits[s];
            }
            if (known && total != board.sums[r]) {
                c.failure = TFailure::RowWrong;
                c.row = r;
                c.total = total;
                return c;
            }
        }
        if (AllKnown(digits)) {
            return c;
        }
        const auto reading = NextReading(board, digits);
        if (!reading) {
            c.failure = TFailure::Open;
            return c;
        }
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
        digits[reading->symbol] = found;
    }
}

// The largest digit `symbol` can have by row r, whose other unknown shapes are worth 1 at least;
// nothing when the row has no other unknown shape to share its sum with.
std::optional<int> BoundBy(const TBoard& board, int r, int symbol, const TDigits& known) {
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
    return room < count ? 0 : std::min(9, room / count);
}

std::vector<int> Candidates(int bound, const TDigits& known) {
    std::vector<int> digits;
    for (int d = 1; d <= bound; ++d) {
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
// readings in them; a symbol whose cases leave digits open is not tried. Nothing when no symbol
// leaves exactly one case that fits.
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
            step.digits = known;
            step.digits[s] = c.digit;
            for (const TReading& reading : c.readings) {
                step.digits[reading.symbol] = DigitOf(reading);
            }
        }
        if (fits != 1) {
            return std::nullopt;  // the rows leave no single answer
        }
        step.cases = std::move(*cases);
        if (!best || step.cases.size() < best->cases.size() ||
            (step.cases.size() == best->cases.size() &&
             ReadingsIn(step.cases) < ReadingsIn(best->cases))) {
            best = std::move(step);
        }
    }
    return best;
}

}  // namespace

TExplanation Explain(const TBoard& board) {
    TExplanation explanation;
    explanation.board = board;
    TDigits known{};
    while (!AllKnown(known)) {
        std::optional<TStep> step = SimpleStep(board, known);
        if (step) {
            const int digit = DigitOf(step->reading);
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
        known = step->digits;
        explanation.steps.push_back(std::move(*step));
    }
    TStep question;
    question.kind = TStepKind::Question;
    question.known = known;
    question.digits = known;
    question.reading.rows = {kQuestionRow, -1};
    for (int s = 0; s < 3; ++s) {
        question.reading.rest += board.question[s] * known[s];
    }
    explanation.steps.push_back(question);
    explanation.complete = true;
    explanation.digits = known;
    explanation.result = question.reading.rest;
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
            break;
    }
    return "question";
}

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

std::vector<int> RowsOf(const TStep& step) {
    std::vector<int> rows;
    const auto add = [&rows](int r) {
        if (r >= 0 && std::find(rows.begin(), rows.end(), r) == rows.end()) {
            rows.push_back(r);
        }
    };
    if (step.kind == TStepKind::Try) {
        add(step.boundRow);
        for (const TCase& c : step.cases) {
            for (const TReading& reading : c.readings) {
                add(reading.rows[0]);
                add(reading.rows[1]);
            }
            add(c.row);
        }
    } else {
        add(step.reading.rows[0]);
        add(step.reading.rows[1]);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace riddle
