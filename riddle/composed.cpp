// Checking a composed riddle, and reading its layout against the levels' rules.
#include "riddle/composed.h"

#include <algorithm>

#include "riddle/levels.h"
#include "riddle/solver.h"

namespace riddle {

namespace {

// True when any of the row's cells, first or second shape, holds 0 or more. It does not test the
// upper bound, so a value past the last symbol would count as shown.
bool Shows(const TCellSymbols& cells, int row) {
    return std::any_of(cells[row].begin(), cells[row].end(), [](int s) { return s >= 0; });
}

}  // namespace

// Returns at the first failed check, so a riddle with several faults reports only the earliest.
// Later checks lean on earlier ones: once the cells are known to lie within range and no second
// shape stands alone, the last loop has only to look for any shape at all.
TComposedProblem ProblemOf(const TComposedRiddle& riddle) {
    const auto& digits = riddle.symbols[kDigit];
    for (const int digit : digits) {
        if (digit < 1 || digit > 9) {
            return TComposedProblem::Digit;
        }
    }
    if (digits[0] == digits[1] || digits[0] == digits[2] || digits[1] == digits[2]) {
        return TComposedProblem::SameDigit;
    }
    for (int s = 0; s < kSymbolCount; ++s) {
        const int kind = riddle.symbols[kKind][s];
        const int color = riddle.symbols[kColor][s];
        if (std::find(SymbolKinds.begin(), SymbolKinds.end(), kind) == SymbolKinds.end() ||
            std::find(SymbolColors.begin(), SymbolColors.end(), color) == SymbolColors.end()) {
            return TComposedProblem::Look;
        }
    }
    for (int s = 0; s < kSymbolCount; ++s) {
        for (int t = s + 1; t < kSymbolCount; ++t) {
            // Kind and colour must both match to be a clash: two symbols of the same kind in
            // different colours pass, and so do two kinds in one colour.
            if (riddle.symbols[kKind][s] == riddle.symbols[kKind][t] &&
                riddle.symbols[kColor][s] == riddle.symbols[kColor][t]) {
                return TComposedProblem::SameLook;
            }
        }
    }
    for (const auto& row : riddle.cells) {
        for (const int symbol : row) {
            if (symbol < -1 || symbol >= kSymbolCount) {
                return TComposedProblem::Cell;
            }
        }
    }
    for (const auto& row : riddle.cells) {
        for (int c = 0; c < kColumnCount; ++c) {
            // The second shape sits kSecondShape cells after its column's first, so one pass over
            // the columns covers the whole row.
            if (row[c] < 0 && row[c + kSecondShape] >= 0) {
                return TComposedProblem::LoneSecond;
            }
        }
    }
    for (int r = 0; r < kRowCount; ++r) {
        if (!Shows(riddle.cells, r)) {
            return TComposedProblem::EmptyRow;
        }
    }
    return TComposedProblem::None;
}

namespace {

using TRow = std::array<int, kCellsPerRow>;

int First(const TRow& row, int column) {
    return row[column];
}
int Second(const TRow& row, int column) {
    return row[column + kSecondShape];
}

bool IsSymbol(int s) {
    return s >= 0 && s < kSymbolCount;
}

// Every column shows a first shape, and the three first shapes are the three symbols.
bool FirstsArePermutation(const TRow& row) {
    std::array<bool, kSymbolCount> seen{};
    for (int c = 0; c < kColumnCount; ++c) {
        // IsSymbol has to come first, because the same value then indexes `seen`. Three valid
        // symbols without a repeat must be all three, so no final count is needed.
        if (!IsSymbol(First(row, c)) || seen[First(row, c)]) {
            return false;
        }
        seen[First(row, c)] = true;
    }
    return true;
}

bool NoSeconds(const TRow& row) {
    for (int c = 0; c < kColumnCount; ++c) {
        if (Second(row, c) >= 0) {
            return false;
        }
    }
    return true;
}

// Every second shape repeats its column's first; with `always`, every column has one.
bool SecondsRepeat(const TRow& row, bool always) {
    for (int c = 0; c < kColumnCount; ++c) {
        const int second = Second(row, c);
        // With firsts 0 1 2 and seconds -1 1 -1, the row passes when `always` is false and fails
        // when it is true. Seconds 1 -1 -1 fail both ways, since column 0 would show 0 and then 1.
        if ((always && second < 0) || (second >= 0 && second != First(row, c))) {
            return false;
        }
    }
    return true;
}

// The first shapes must be a permutation at every level; only the demand on the second shapes
// varies. OneInThree is judged by what the layout could show, so any number of repeated seconds
// passes, including none.
bool QuestionRowMeets(const TRow& row, TQuestionSeconds seconds) {
    if (!FirstsArePermutation(row)) {
        return false;
    }
    switch (seconds) {
        case TQuestionSeconds::Never:
            return NoSeconds(row);
        case TQuestionSeconds::OneInThree:
            return SecondsRepeat(row, false);
        case TQuestionSeconds::Always:
            break;
    }
    return SecondsRepeat(row, true);
}

// The symbol all three first shapes show, or -1.
int TripleSymbol(const TRow& row) {
    const int s = First(row, 0);
    return IsSymbol(s) && First(row, 1) == s && First(row, 2) == s ? s : -1;
}

// Each equation row shows one symbol three times with no second shapes, and `seen` makes the three
// rows use three different symbols, in any order.
bool Level1Meets(const TCellSymbols& cells) {
    std::array<bool, kSymbolCount> seen{};
    for (int r = 0; r < kEquationRows; ++r) {
        const int s = TripleSymbol(cells[r]);
        if (s < 0 || seen[s] || !NoSeconds(cells[r])) {
            return false;
        }
        seen[s] = true;
    }
    return true;
}

// How FillPairRow and FillMixedRow shape a row other than the triple row, told by its first
// shapes: the pair row shows S0 twice and another symbol X; the mixed row S0 once and two other
// symbols, different ones (the first mixed row) or one twice (a mixed row after another).
enum class TRowRole { None, Pair, Mixed, MixedAgain };

struct TRoleOf {
    TRowRole role = TRowRole::None;
    int other = -1;  // Pair, MixedAgain: the symbol beside S0
};

// Counts S0 among the first shapes and keeps the rest in column order. With S0 = 0, firsts 0 2 0
// give Pair with other 2, firsts 1 0 2 give Mixed, and firsts 1 0 1 give MixedAgain with other 1.
// A row with no S0, with three, or with a cell that is no symbol has the role None.
TRoleOf RoleOf(const TRow& row, int s0) {
    int zeros = 0;
    std::array<int, 2> others{-1, -1};
    int n = 0;
    for (int c = 0; c < kColumnCount; ++c) {
        const int s = First(row, c);
        if (!IsSymbol(s)) {
            return {};
        }
        if (s == s0) {
            ++zeros;
        } else {
            // A third symbol other than S0 overwrites slot 1 instead of running past the array.
            // Such a row has no S0 and ends as None, so the lost value does not matter.
            others[n++ == 0 ? 0 : 1] = s;
        }
    }
    if (zeros == 2) {
        return {TRowRole::Pair, others[0]};
    }
    if (zeros == 1) {
        return others[0] != others[1] ? TRoleOf{TRowRole::Mixed, -1}
                                      : TRoleOf{TRowRole::MixedAgain, others[0]};
    }
    return {};
}

// Level 3's second shapes in a row of `role` (see FillPairRow, FillMixedRow).
bool Level3SecondsMeet(const TRow& row, const TRoleOf& role, int s0) {
    switch (role.role) {
        case TRowRole::Pair: {
            // At most one of the two S0 columns gets a second S0; the other column any second.
            int doubled = 0;
            for (int c = 0; c < kColumnCount; ++c) {
                const int second = Second(row, c);
                // Only the columns whose first shape is S0 are restricted; a second in the
                // remaining column is skipped here whatever it shows.
                if (First(row, c) == s0 && second >= 0) {
                    if (second != s0) {
                        return false;
                    }
                    ++doubled;
                }
            }
            return doubled <= 1;
        }
        case TRowRole::Mixed:
            return true;  // each column any second shape
        case TRowRole::MixedAgain: {
            // Columns from the left: seconds of the other symbol, then, once S0 is drawn, S0.
            bool s0Seen = false;
            for (int c = 0; c < kColumnCount; ++c) {
                const int second = Second(row, c);
                if (second < 0) {
                    continue;
                }
                if (second == s0) {
                    s0Seen = true;
                } else if (second != role.other || s0Seen) {
                    // With S0 = 0 and other = 1, seconds 1 -1 0 pass, while 0 1 -1 fail because
                    // the other symbol follows S0. The third symbol fails anywhere.
                    return false;
                }
            }
            return true;
        }
        case TRowRole::None:
            break;
    }
    return false;
}

// Finds the single triple row in a first pass, because its symbol is the S0 by which the other two
// rows are judged and it may stand below them. The second pass goes from the top, as a row's role
// can depend on the row before it.
bool Levels2And3Meet(const TCellSymbols& cells, bool seconds) {
    int triple = -1;
    for (int r = 0; r < kEquationRows; ++r) {
        if (TripleSymbol(cells[r]) >= 0) {
            if (triple >= 0) {
                return false;
            }
            triple = r;
        }
    }
    if (triple < 0) {
        return false;
    }
    const int s0 = TripleSymbol(cells[triple]);
    if (!(seconds ? SecondsRepeat(cells[triple], false) : NoSeconds(cells[triple]))) {
        return false;
    }
    int pairOther = -1;
    bool mixedDone = false;
    for (int r = 0; r < kEquationRows; ++r) {
        if (r == triple) {
            continue;
        }
        const TRoleOf role = RoleOf(cells[r], s0);
        switch (role.role) {
            case TRowRole::None:
                return false;
            case TRowRole::Pair:
                // A second pair row shows the symbol the first did not.
                if (role.other == pairOther) {
                    return false;
                }
                pairOther = role.other;
                break;
            case TRowRole::Mixed:
                if (mixedDone) {
                    return false;
                }
                mixedDone = true;
                break;
            case TRowRole::MixedAgain:
                // Order matters: with S0 = 0, firsts 1 0 2 followed by 1 0 1 pass, but the same
                // two rows swapped fail.
                if (!mixedDone) {
                    return false;
                }
                break;
        }
        if (!(seconds ? Level3SecondsMeet(cells[r], role, s0) : NoSeconds(cells[r]))) {
            return false;
        }
    }
    return true;
}

// The pattern of shapes per column of a row whose seconds repeat their firsts, as an entry of
// TwinPatternsPerm or TwinPatternsXY, or -1.
int PatternOf(const TRow& row, const TPatterns& patterns) {
    std::array<int, 3> shapes{};
    for (int c = 0; c < kColumnCount; ++c) {
        // Records only whether a second shape is present, not which one, so callers also need
        // SecondsRepeat. A second in column 0 alone gives 2 1 1.
        shapes[c] = Second(row, c) >= 0 ? 2 : 1;
    }
    const auto at = std::find(patterns.begin(), patterns.end(), shapes);
    return at != patterns.end() ? static_cast<int>(at - patterns.begin()) : -1;
}

// All three rows show the three symbols in the same column order as row 0 and differ only in which
// columns are doubled. The patterns must differ pairwise, otherwise two rows would be identical.
bool AllSymbolRowsMeet(const TCellSymbols& cells) {
    std::array<int, kEquationRows> patterns{};
    for (int r = 0; r < kEquationRows; ++r) {
        const TRow& row = cells[r];
        if (!FirstsArePermutation(row) || !SecondsRepeat(row, false) ||
            (r > 0 && !std::equal(row.begin(), row.begin() + kColumnCount, cells[0].begin()))) {
            return false;
        }
        patterns[r] = PatternOf(row, TwinPatternsPerm);
        if (patterns[r] < 0) {
            return false;
        }
    }
    return patterns[0] != patterns[1] && patterns[0] != patterns[2] && patterns[1] != patterns[2];
}

// Tries each row in turn as the one showing all three symbols. The other two must both read X Y Y
// with the same X and Y, and must double different columns.
bool FullAndTwoSymbolRowsMeet(const TCellSymbols& cells) {
    for (int full = 0; full < kEquationRows; ++full) {
        if (!FirstsArePermutation(cells[full])) {
            continue;
        }
        bool meets = true;
        int x = -1;
        int y = -1;
        int pattern = -1;
        for (int r = 0; r < kEquationRows && meets; ++r) {
            if (r == full) {
                continue;
            }
            const TRow& row = cells[r];
            const int rowPattern = PatternOf(row, TwinPatternsXY);
            // `x`, `y` and `pattern` start at -1, so the first of the two rows is not compared
            // with anything; the second must repeat its symbols and differ in its pattern.
            meets = IsSymbol(First(row, 0)) && IsSymbol(First(row, 1)) &&
                    First(row, 0) != First(row, 1) && First(row, 2) == First(row, 1) &&
                    SecondsRepeat(row, false) && rowPattern >= 0 && rowPattern != pattern &&
                    (x < 0 || (First(row, 0) == x && First(row, 1) == y));
            x = First(row, 0);
            y = First(row, 1);
            pattern = rowPattern;
        }
        if (meets) {
            return true;
        }
    }
    return false;
}

}  // namespace

// IsLevel is tested before LevelOf is asked for the level's settings. The question row is then
// checked the same way for every level, and the equation rows by the level's fill.
bool MeetsLevelRules(const TCellSymbols& cells, int level) {
    if (!IsLevel(level) || !QuestionRowMeets(cells[kQuestionRow], LevelOf(level).questionSeconds)) {
        return false;
    }
    switch (LevelOf(level).fill) {
        case TFill::Level1:
            return Level1Meets(cells);
        case TFill::Levels2And3:
            return Levels2And3Meet(cells, LevelOf(level).randomSeconds);
        case TFill::Level4:
            break;
    }
    return AllSymbolRowsMeet(cells) || FullAndTwoSymbolRowsMeet(cells);
}

TShownRiddle ShownRiddleOf(const TComposedRiddle& riddle, int level) {
    TShownRiddle shown;
    shown.level = level;
    shown.symbols = riddle.symbols;
    shown.cells = riddle.cells;
    for (int r = 0; r < kRowCount; ++r) {
        int value = 0;
        for (const int symbol : riddle.cells[r]) {
            // Empty cells add 0. With digits 3, 5 and 8, a row showing symbols 0, 0 and 1 is worth
            // 3 + 3 + 5 = 11.
            value += IsSymbol(symbol) ? riddle.symbols[kDigit][symbol] : 0;
        }
        if (r == kQuestionRow) {
            shown.result = value;
        } else {
            shown.sums[r] = value;
        }
    }
    return shown;
}

// Runs the cheap validity checks first and stops there on a problem, leaving the other fields at
// their defaults. Otherwise it reads the level from the cells, builds the board with sums from the
// digits, and gets the answers and the working from that board.
TRiddleCheck CheckRiddle(const TComposedRiddle& riddle) {
    TRiddleCheck check;
    check.problem = ProblemOf(riddle);
    if (check.problem != TComposedProblem::None) {
        return check;
    }
    int rulesLevel = 0;
    // The first match wins, so the order of kLevels decides which level is reported when a layout
    // meets the rules of several.
    for (const TLevel& level : kLevels) {
        if (MeetsLevelRules(riddle.cells, level.number)) {
            rulesLevel = level.number;
            break;
        }
    }
    // A layout that fits no level still needs one for its working to be written, so kLastLevel
    // stands in; `rulesLevel` stays 0 and is what gets reported.
    const TShownRiddle shown = ShownRiddleOf(riddle, rulesLevel != 0 ? rulesLevel : kLastLevel);
    const TBoard board = BoardOf(shown);
    check.triples = Solutions(board.rows, board.sums, kAnswerLimit);
    check.answers = static_cast<int>(check.triples.size());
    check.working = Explain(board);
    check.needsTrying = std::any_of(check.working.steps.begin(), check.working.steps.end(),
                                    [](const TStep& step) { return step.kind == TStepKind::Try; });
    // Must come after the answers and the working are filled in, because Playable reads both. A
    // layout that meets a level's rules but has two answers gets 0; a playable one that fits no
    // level also has 0.
    check.level = check.Playable() ? rulesLevel : 0;
    return check;
}

}  // namespace riddle
