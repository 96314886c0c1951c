// Composed riddles: the check over boards of one and several answers, the problems that make a
// layout no riddle, the levels' rules against the generator, and answers counted on boards whose
// digits do not solve them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "explanation_checker.h"
#include "riddle/composed.h"
#include "riddle/levels.h"
#include "riddle/memory_elements.h"
#include "riddle/riddle_json.h"
#include "riddle/riddle_series.h"
#include "riddle/solver.h"

namespace riddle::testing {
namespace {

using TTriple = std::array<int, 3>;

// A riddle from four rows written "abc|def" (the symbol in each cell, '.' for none) and its
// digits, with three different looks.
TComposedRiddle Composed(const std::array<const char*, 4>& rows, TTriple digits) {
    TComposedRiddle riddle;
    riddle.symbols[kDigit] = digits;
    riddle.symbols[kKind] = {stSquare, stCircle, stTriangle};
    riddle.symbols[kColor] = {clRed, clBlue, clLime};
    for (int r = 0; r < kRowCount; ++r) {
        const std::string text = rows[r];
        int cell = 0;
        for (const char c : text) {
            if (c != '|') {
                riddle.cells[r][cell++] = c == '.' ? -1 : c - '0';
            }
        }
    }
    return riddle;
}

TComposedRiddle ComposedOf(const TShownRiddle& shown) {
    TComposedRiddle riddle;
    riddle.symbols = shown.symbols;
    riddle.cells = shown.cells;
    return riddle;
}

struct TCheckCase {
    const char* name;
    std::array<const char*, 4> rows;
    TTriple digits;
    int answers;
    std::vector<TTriple> triples;
    bool complete;
    bool tries;
    int level;
};

const TCheckCase kCheckCases[] = {
    {"LevelOne",
     {"000|...", "111|...", "222|...", "012|..."},
     {4, 7, 2},
     1,
     {{4, 7, 2}},
     true,
     false,
     1},
    {"LevelTwo",
     {"000|...", "001|...", "012|...", "201|2.."},
     {3, 5, 9},
     1,
     {{3, 5, 9}},
     true,
     false,
     2},
    {"LevelThreeSeconds",
     {"000|0.0", "001|..1", "102|...", "120|..."},
     {2, 6, 4},
     1,
     {{2, 6, 4}},
     true,
     false,
     3},
    // One answer, but no level: the rows are not the generator's.
    {"NoLevel",
     {"012|...", "11.|...", "2..|...", "0..|..."},
     {5, 1, 8},
     1,
     {{5, 1, 8}},
     true,
     false,
     0},
    // A + B = 4 and 2 A + 2 B = 8 say the same, so no rows settle A: the working tries it
    // against A + 2 C = 7.
    {"NeedsTrying",
     {"01.|...", "01.|01.", "02.|.2.", "012|..."},
     {3, 1, 2},
     1,
     {{3, 1, 2}},
     true,
     true,
     0},
    // Two rows the same and a third: A + B + 2C = 20 twice, A + 2B + C = 13. One answer, which
    // no step of the working reaches, so a child is never given it.
    {"DuplicateRowNoWorking",
     {"012|..2", "012|..2", "012|.1.", "012|..."},
     {3, 1, 8},
     1,
     {{3, 1, 8}},
     false,
     false,
     0},
    // Each row shows all three once: any three digits of the same sum answer.
    {"SeveralAnswers",
     {"012|...", "012|...", "012|...", "012|..."},
     {1, 2, 6},
     2,
     {{1, 2, 6}, {1, 3, 5}},
     false,
     false,
     0},
    // C appears in no equation row: its digit is anyone's guess.
    {"SymbolOnlyAsked",
     {"000|...", "111|...", "01.|...", "012|..."},
     {2, 3, 4},
     2,
     {{2, 3, 1}, {2, 3, 4}},
     false,
     false,
     0},
};

class RiddleCheckTest : public ::testing::TestWithParam<TCheckCase> {};

TEST_P(RiddleCheckTest, CountsAnswersAndReadsTheWorking) {
    const TCheckCase& c = GetParam();
    const TComposedRiddle riddle = Composed(c.rows, c.digits);
    const TRiddleCheck check = CheckRiddle(riddle);
    ASSERT_EQ(check.problem, TComposedProblem::None);
    EXPECT_EQ(check.answers, c.answers);
    EXPECT_EQ(check.triples, c.triples);
    EXPECT_EQ(check.working.complete, c.complete);
    EXPECT_EQ(check.needsTrying, c.tries);
    EXPECT_EQ(check.level, c.level);
    EXPECT_EQ(check.Playable(), c.answers == 1 && c.complete);
    if (check.working.complete) {
        // The independent checker reads the board afresh: the working is sound, step by step.
        const TShownRiddle shown = ShownRiddleOf(riddle, check.working.board.level);
        EXPECT_EQ(TChainChecker(shown).Check(check.working), "") << RiddleJson(shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, RiddleCheckTest, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RiddleCheckTest, SumsComeFromTheDigits) {
    const TShownRiddle shown =
        ShownRiddleOf(Composed({"012|..2", "012|..2", "012|.1.", "01.|0.."}, {3, 1, 8}), 2);
    EXPECT_EQ(shown.sums, (TSums{20, 20, 13}));
    EXPECT_EQ(shown.result, 7);
    EXPECT_EQ(shown.level, 2);
}

struct TProblemCase {
    const char* name;
    TComposedProblem problem;
    void (*spoil)(TComposedRiddle&);
};

const TProblemCase kProblemCases[] = {
    {"DigitZero", TComposedProblem::Digit, [](TComposedRiddle& r) { r.symbols[kDigit][1] = 0; }},
    {"DigitTen", TComposedProblem::Digit, [](TComposedRiddle& r) { r.symbols[kDigit][2] = 10; }},
    {"SameDigit", TComposedProblem::SameDigit,
     [](TComposedRiddle& r) { r.symbols[kDigit][2] = r.symbols[kDigit][0]; }},
    {"KindNotDrawn", TComposedProblem::Look,
     [](TComposedRiddle& r) { r.symbols[kKind][0] = stRectangle; }},
    {"ColourNotDrawn", TComposedProblem::Look,
     [](TComposedRiddle& r) { r.symbols[kColor][1] = clWhite; }},
    {"SameLook", TComposedProblem::SameLook,
     [](TComposedRiddle& r) {
         r.symbols[kKind][2] = r.symbols[kKind][1];
         r.symbols[kColor][2] = r.symbols[kColor][1];
     }},
    {"CellOutOfRange", TComposedProblem::Cell, [](TComposedRiddle& r) { r.cells[1][4] = 3; }},
    {"CellBelowNone", TComposedProblem::Cell, [](TComposedRiddle& r) { r.cells[3][0] = -2; }},
    {"LoneSecond", TComposedProblem::LoneSecond,
     [](TComposedRiddle& r) {
         r.cells[2][1] = -1;
         r.cells[2][4] = 0;
     }},
    {"EmptyEquationRow", TComposedProblem::EmptyRow,
     [](TComposedRiddle& r) { r.cells[1].fill(-1); }},
    {"EmptyQuestionRow", TComposedProblem::EmptyRow,
     [](TComposedRiddle& r) { r.cells[kQuestionRow].fill(-1); }},
};

class ComposedProblemTest : public ::testing::TestWithParam<TProblemCase> {};

TEST_P(ComposedProblemTest, IsFoundAndNothingIsCounted) {
    TComposedRiddle riddle = Composed({"000|...", "001|...", "012|...", "012|..."}, {3, 5, 9});
    ASSERT_EQ(ProblemOf(riddle), TComposedProblem::None);
    GetParam().spoil(riddle);
    const TRiddleCheck check = CheckRiddle(riddle);
    EXPECT_EQ(check.problem, GetParam().problem);
    EXPECT_EQ(check.answers, 0);
    EXPECT_FALSE(check.Playable());
}

INSTANTIATE_TEST_SUITE_P(Spoilt, ComposedProblemTest, ::testing::ValuesIn(kProblemCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every generated riddle meets its own level's rules and, composed again, is playable and reads
// as its level or an easier one whose rules it meets as well (a level-2 board is a level-3 board
// that drew no second shapes).
TEST(LevelRulesTest, EveryGeneratedRiddleMeetsItsLevel) {
    for (const TLevel& level : kLevels) {
        for (const bool colors : {false, true}) {
            TRiddleSeries series(level.number, true, colors, 4242u + unsigned(level.number));
            for (int n = 0; n < 3000; ++n) {
                const TShownRiddle shown = series.Next();
                ASSERT_TRUE(MeetsLevelRules(shown.cells, level.number)) << RiddleJson(shown);
                const TRiddleCheck check = CheckRiddle(ComposedOf(shown));
                ASSERT_TRUE(check.Playable()) << RiddleJson(shown);
                ASSERT_GE(check.level, kFirstLevel) << RiddleJson(shown);
                ASSERT_LE(check.level, level.number) << RiddleJson(shown);
                EXPECT_TRUE(MeetsLevelRules(shown.cells, check.level));
            }
        }
    }
}

// Boards one rule away from a level's: each is refused by that level.
struct TRuleCase {
    const char* name;
    int level;
    std::array<const char*, 4> rows;
};

const TRuleCase kBrokenRules[] = {
    {"OneSecondInLevel1", 1, {"000|.0.", "111|...", "222|...", "012|..."}},
    {"RowsRepeatASymbolInLevel1", 1, {"000|...", "000|...", "222|...", "012|..."}},
    {"QuestionRepeatsInLevel1", 1, {"000|...", "111|...", "222|...", "011|..."}},
    {"QuestionSecondInLevel1", 1, {"000|...", "111|...", "222|...", "012|0.."}},
    {"SecondsInLevel2", 2, {"000|...", "001|..1", "012|...", "012|..."}},
    {"TwoTripleRowsInLevel2", 2, {"000|...", "111|...", "012|...", "012|..."}},
    {"PairRowsAlikeInLevel2", 2, {"000|...", "001|...", "010|...", "012|..."}},
    {"MixedAgainFirstInLevel2", 2, {"000|...", "011|...", "012|...", "012|..."}},
    {"TwoFirstMixedInLevel2", 2, {"000|...", "012|...", "021|...", "012|..."}},
    {"QuestionSecondOtherInLevel2", 2, {"000|...", "001|...", "012|...", "012|1.."}},
    {"BothPairColumnsDoubledInLevel3", 3, {"000|...", "001|00.", "012|...", "012|..."}},
    {"PairColumnDoubledOtherInLevel3", 3, {"000|...", "001|1..", "012|...", "012|..."}},
    {"TripleSecondOtherInLevel3", 3, {"000|..1", "001|...", "012|...", "012|..."}},
    {"MixedAgainSecondsOutOfOrderInLevel3", 3, {"000|...", "012|...", "011|01.", "012|..."}},
    {"MixedAgainThirdSymbolInLevel3", 3, {"000|...", "012|...", "011|2..", "012|..."}},
    {"QuestionWithoutSecondInLevel4", 4, {"012|...", "012|..2", "012|1..", "012|01."}},
    {"PatternRepeatsInLevel4", 4, {"012|...", "012|...", "012|..2", "012|012"}},
    {"ColumnOrderDiffersInLevel4", 4, {"012|...", "021|..1", "012|0..", "012|012"}},
    {"PatternNotInTableInLevel4", 4, {"012|...", "012|.12", "012|0..", "012|012"}},
    {"TwoSymbolRowsDifferInLevel4", 4, {"012|...", "011|...", "022|..2", "012|012"}},
    {"TwoSymbolPatternNotInTableInLevel4", 4, {"012|...", "011|0..", "011|...", "012|012"}},
};

class LevelRuleTest : public ::testing::TestWithParam<TRuleCase> {};

TEST_P(LevelRuleTest, BrokenRuleIsRefused) {
    const TRuleCase& c = GetParam();
    EXPECT_FALSE(MeetsLevelRules(Composed(c.rows, {1, 2, 3}).cells, c.level));
}

INSTANTIATE_TEST_SUITE_P(Broken, LevelRuleTest, ::testing::ValuesIn(kBrokenRules),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelRuleTest, RulesHoldUnderRenamedSymbols) {
    // The level-4 board of two-symbol rows, its symbols renamed 0 -> 2 -> 1 -> 0.
    EXPECT_TRUE(MeetsLevelRules(
        Composed({"012|1..", "011|..1", "011|.1.", "012|012"}, {1, 2, 3}).cells, 4));
    EXPECT_TRUE(MeetsLevelRules(
        Composed({"201|0..", "200|..0", "200|.0.", "201|201"}, {1, 2, 3}).cells, 4));
    EXPECT_FALSE(MeetsLevelRules(
        Composed({"201|0..", "200|..0", "200|.0.", "201|201"}, {1, 2, 3}).cells, 0));
}

// Answers counted on the rows and sums alone, as a board typed with its sums could show them.
struct TSolutionsCase {
    const char* name;
    TCoefficients rows;
    TSums sums;
    std::vector<TTriple> triples;
};

const TSolutionsCase kSolutionsCases[] = {
    {"NoAnswer", {{{3, 0, 0}, {0, 3, 0}, {0, 0, 2}}}, {3, 6, 11}, {}},
    {"OnlyEqualDigitsFit", {{{2, 0, 0}, {1, 1, 0}, {1, 0, 1}}}, {8, 8, 9}, {}},
    {"One", {{{3, 0, 0}, {2, 1, 0}, {1, 1, 1}}}, {9, 11, 12}, {{3, 5, 4}}},
    {"Several", {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}, {9, 9, 9}, {{1, 2, 6}, {1, 3, 5}}},
};

class SolutionsTest : public ::testing::TestWithParam<TSolutionsCase> {};

TEST_P(SolutionsTest, FindsTheTriplesUpToTheLimit) {
    const TSolutionsCase& c = GetParam();
    EXPECT_EQ(Solutions(c.rows, c.sums, 2), c.triples);
    EXPECT_EQ(CountSolutions(c.rows, c.sums, 2), static_cast<int>(c.triples.size()));
    EXPECT_LE(Solutions(c.rows, c.sums, 1).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Boards, SolutionsTest, ::testing::ValuesIn(kSolutionsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A board whose shown shapes do not carry the symbols' digits (a first shape left with a digit
// no symbol has) has a regular system all the same; its one solution is no triple of digits.
TEST(HasUniqueAnswerTest, ARegularSystemTheDigitsDoNotSolveHasNoAnswer) {
    TMemoryElements memory;
    TGameState state;
    state.aSymbols[kDigit] = {1, 2, 3};
    state.aValues[0] = {1, 1, 1, 0, 0, 0};
    state.aValues[1] = {2, 2, 2, 0, 0, 0};
    state.aValues[2] = {3, 3, 5, 0, 0, 0};
    for (auto& row : memory.cells) {
        for (int cell = 3; cell < 6; ++cell) {
            row[cell].visible = false;
        }
    }
    const TCells& cells = memory.Tables().aCells;
    // Row 2 reads 3 + 3 + 5 = 11 for two shapes of symbol 2: 2 C = 11 has no digit.
    EXPECT_EQ(RowCoefficients(state, cells)[2], (std::array<int, 3>{0, 0, 2}));
    EXPECT_FALSE(HasUniqueAnswer(state, cells));
    state.aValues[2] = {3, 3, 3, 0, 0, 0};
    EXPECT_TRUE(HasUniqueAnswer(state, cells));
}

}  // namespace
}  // namespace riddle::testing
