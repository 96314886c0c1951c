// Hand-checked boards of every level with the working they must get, step by step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explanation_checker.h"
#include "riddle/explanation.h"
#include "riddle_fixture.h"

namespace riddle::testing {
namespace {

// Compares explanations with hand-solved boards by turning each chain of steps into one line of
// text, so that a mismatch shows both chains in full. The helpers from Symbol up to Chain build
// that line from the fields of the explanation without judging them; RiddleOn turns the same board
// into a riddle for the independent checker. Further tests cover a board built by the game from
// scripted draws, the rows a step names and boards without an answer. The last one spoils correct
// explanations and expects the checker to object.
std::string Symbol(int s) {
    return "s" + std::to_string(s);
}

// A factor of 1 is left out: row 1 once is "r1", twice is "2r1".
std::string Term(const TTerm& t) {
    return (t.times > 1 ? std::to_string(t.times) : "") + "r" + std::to_string(t.row);
}

// A reading as "HOW COUNT*SYMBOL=REST", HOW being "r1" (row 1), "r2-r0" (row 2 less row 0),
// "2r1-r0" (twice row 1 less row 0), "r2-(r0-r1)" (the group row 0 less row 1 inside row 2) or
// "r0-all/4" (one of each, a quarter of all rows, inside row 0).
std::string Reading(const TReading& r) {
    // The way shapes just the left part. Count and rest are printed as the reading states them, in
    // whole factors, which is why a quarter of all rows inside row 0 reads "r0-all/4 4*s2=12" and
    // not 1*s2=3.
    std::string how = Term(r.from);
    switch (r.way) {
        case TWay::Row:
            break;
        case TWay::Difference:
        case TWay::Multiple:
            how += "-" + Term(r.less);
            break;
        case TWay::Bundle:
            how += "-(r" + std::to_string(r.group[0]) + "-r" + std::to_string(r.group[1]) + ")";
            break;
        case TWay::AllRows:
            how += "-all/" + std::to_string(r.share);
            break;
    }
    return how + " " + std::to_string(r.count) + "*" + Symbol(r.symbol) + "=" +
           std::to_string(r.rest);
}

// An unknown digit shows as 0, so "[4,0,0]" means that s0 alone is known.
std::string Digits(const std::array<int, 3>& d) {
    return "[" + std::to_string(d[0]) + "," + std::to_string(d[1]) + "," + std::to_string(d[2]) +
           "]";
}

// The chain in a line: steps joined by "; ". A Try step lists each case as DIGIT:OUTCOME, the
// outcome "ok", "no" (not a digit), "taken by sN", "row N is T", "row N is at least T" or
// "open".
std::string Chain(const TExplanation& e) {
    std::string out;
    for (const TStep& step : e.steps) {
        if (!out.empty()) {
            out += "; ";
        }
        switch (step.kind) {
            case TStepKind::OneKind:
                out += "one kind " + Reading(step.reading);
                break;
            case TStepKind::PutIn:
                out += "put in " + Reading(step.reading);
                break;
            case TStepKind::Compare:
                out += "compare " + Reading(step.reading);
                break;
            case TStepKind::Try:
                // The row is named just when one gives the bound: "try s1<=4 by r0", but "try
                // s1<=9" when nothing limits the digits.
                out += "try " + Symbol(step.tried) + "<=" + std::to_string(step.bound) +
                       (step.boundRow >= 0 ? " by r" + std::to_string(step.boundRow) : "") + " {";
                for (const TCase& c : step.cases) {
                    out += " " + std::to_string(c.digit) + ":";
                    switch (c.failure) {
                        case TFailure::None:
                            out += "ok";
                            break;
                        case TFailure::NotADigit:
                            out += "no";
                            break;
                        case TFailure::Taken:
                            out += "taken by " + Symbol(c.other);
                            break;
                        case TFailure::RowWrong:
                            out +=
                                "row " + std::to_string(c.row) + " is " + std::to_string(c.total);
                            break;
                        case TFailure::TooBig:
                            out += "row " + std::to_string(c.row) + " is at least " +
                                   std::to_string(c.total);
                            break;
                        case TFailure::Open:
                            out += "open";
                            break;
                    }
                }
                out += " }";
                break;
            case TStepKind::Question:
                out += "question " + std::to_string(step.reading.rest);
                // Goes straight to the next step and so skips the digits added after the switch:
                // the question step finds none.
                continue;
        }
        out += " " + Digits(step.digits);
    }
    return out;
}

// One board with its digits and the exact line Chain must give for it. The digits are stated
// separately so that the checker gets them from here and not from the explanation under test.
struct TCaseRow {
    const char* name;
    TBoard board;
    std::array<int, 3> digits;  // the riddle's, hand-solved
    const char* chain;
};

// Lets the tables write a board as plain nested braces: shapes per row and symbol, the three sums,
// then the shapes of the question row.
TBoard Board(TCoefficients rows, TSums sums, std::array<int, 3> question) {
    return {rows, sums, question};
}

// The lines can be followed by hand. For rows 4,0,0 = 8, 3,1,1 = 16 and 1,1,2 = 15, row 0 gives s0
// = 2. Taking row 1 from row 2 at once would give 15 - 16, below zero; with s0 put in they are 13
// and 10, and the difference is s2 = 3. Row 1 then leaves s1 = 10 - 3 = 7, and the question row
// adds up to 2 + 7 + 3 = 12. A change in the order in which steps are chosen changes these lines
// even when the digits stay right.
const TCaseRow kBoards[] = {
    {"level 1: three rows of one kind, top down",
     Board({{{3, 0, 0}, {0, 3, 0}, {0, 0, 3}}}, {12, 21, 3}, {1, 1, 1}),
     {4, 7, 1},
     "one kind r0 3*s0=12 [4,0,0]; one kind r1 3*s1=21 [4,7,0]; one kind r2 3*s2=3 [4,7,1]; "
     "question 12"},
    {"level 2: a triple row, then a pair row, then a mixed row",
     Board({{{2, 1, 0}, {0, 3, 0}, {1, 1, 1}}}, {14, 12, 15}, {1, 1, 1}),
     {5, 4, 6},
     "one kind r1 3*s1=12 [0,4,0]; put in r0 2*s0=10 [5,4,0]; put in r2 1*s2=6 [5,4,6]; "
     "question 15"},
    {"level 2: the mixed row of one symbol twice goes first, as it has one left",
     Board({{{3, 0, 0}, {1, 1, 1}, {1, 2, 0}}}, {6, 17, 18}, {2, 1, 1}),
     {2, 8, 7},
     "one kind r0 3*s0=6 [2,0,0]; put in r2 2*s1=16 [2,8,0]; put in r1 1*s2=7 [2,8,7]; "
     "question 19"},
    {"level 3: a triple row of four, then two rows compared once the known digit is put in",
     Board({{{4, 0, 0}, {2, 1, 1}, {1, 1, 2}}}, {8, 14, 15}, {2, 0, 1}),
     {2, 7, 3},
     "one kind r0 4*s0=8 [2,0,0]; compare r2-r1 1*s2=3 [2,0,3]; put in r1 1*s1=7 [2,7,3]; "
     "question 7"},
    {"level 4 (all rows of all symbols): rows that differ in one symbol",
     Board({{{1, 1, 1}, {1, 1, 2}, {2, 1, 1}}}, {16, 24, 19}, {2, 2, 2}),
     {3, 5, 8},
     "compare r1-r0 1*s2=8 [0,0,8]; compare r2-r0 1*s0=3 [3,0,8]; put in r0 1*s1=5 [3,5,8]; "
     "question 32"},
    {"level 4: a difference of two rows is a group, found again inside a row",
     Board({{{3, 0, 2}, {2, 0, 1}, {1, 1, 1}}}, {16, 9, 14}, {2, 2, 2}),
     {2, 7, 5},
     "compare r1-(r0-r1) 1*s0=2 [2,0,0]; put in r0 2*s2=10 [2,0,5]; put in r2 1*s1=7 [2,7,5]; "
     "question 28"},
    {"level 4: all rows together are four of each symbol",
     Board({{{1, 1, 2}, {1, 2, 1}, {2, 1, 1}}}, {13, 16, 11}, {2, 2, 2}),
     {1, 6, 3},
     "compare r0-all/4 4*s2=12 [0,0,3]; compare r1-r0 1*s1=6 [0,6,3]; put in r0 1*s0=1 [1,6,3]; "
     "question 20"},
    {"level 4: twice a row less another leaves five of one symbol",
     Board({{{4, 1, 0}, {3, 2, 0}, {1, 1, 3}}}, {39, 38, 33}, {2, 2, 2}),
     {8, 7, 6},
     "compare 2r0-r1 5*s0=40 [8,0,0]; put in r0 1*s1=7 [8,7,0]; put in r2 3*s2=18 [8,7,6]; "
     "question 42"},
    {"level 3: the known digit put into both rows first, so that no difference is negative",
     Board({{{4, 0, 0}, {3, 1, 1}, {1, 1, 2}}}, {8, 16, 15}, {1, 1, 1}),
     {2, 7, 3},
     "one kind r0 4*s0=8 [2,0,0]; compare r2-r1 1*s2=3 [2,0,3]; put in r1 1*s1=7 [2,7,3]; "
     "question 12"},
    {"level 4 (two equal rows): the digits tried, bounded by a row",
     Board({{{1, 3, 0}, {1, 3, 0}, {2, 1, 1}}}, {13, 13, 18}, {2, 2, 2}),
     {4, 3, 7},
     "try s1<=4 by r0 { 1:no 2:taken by s1 3:ok 4:no } [4,3,7]; question 28"},
    {"level 4 (two equal rows): no row bounds the digits below 9",
     Board({{{2, 1, 2}, {0, 3, 1}, {0, 3, 1}}}, {21, 31, 31}, {2, 2, 2}),
     {2, 9, 4},
     "try s1<=9 { 1:no 2:no 3:no 4:no 5:no 6:no 7:no 8:row 0 is at least 24 9:ok } [2,9,4]; "
     "question 30"},
};

class ExplanationTable : public ::testing::TestWithParam<TCaseRow> {};

// The checker's view of a board: one cell per shape.
TShownRiddle RiddleOn(const TBoard& board, const std::array<int, 3>& digits) {
    TShownRiddle riddle;
    riddle.symbols[kDigit] = digits;
    for (int r = 0; r < 4; ++r) {
        // -1 marks a cell without a shape, which the checker's constructor skips; cells left
        // unfilled below must not count as symbol 0.
        riddle.cells[r].fill(-1);
        const std::array<int, 3>& counts = r < 3 ? board.rows[r] : board.question;
        // Runs on across the three symbols, so counts 2,1,0 fill the cells 0, 0, 1. A row's counts
        // together must fit into its cells.
        int cell = 0;
        for (int s = 0; s < 3; ++s) {
            for (int n = 0; n < counts[s]; ++n) {
                riddle.cells[r][cell++] = s;
            }
        }
        // Rows 0 to 2 add nothing; the question row adds its value. Shapes 2,0,1 with digits 2,7,3
        // give 4 + 0 + 3 = 7.
        riddle.result +=
            r == 3 ? counts[0] * digits[0] + counts[1] * digits[1] + counts[2] * digits[2] : 0;
    }
    // The sums come from the board, not from the digits, so hand-solved digits that do not match
    // the rows make the checker object instead of passing unnoticed.
    riddle.sums = board.sums;
    return riddle;
}

// Tests the explanation twice over: against the expected line, which fixes the choice and order of
// steps, and with the checker, which derives each step from the board again.
TEST_P(ExplanationTable, GivesTheHandCheckedChain) {
    const TCaseRow& row = GetParam();
    const TExplanation e = Explain(row.board);
    EXPECT_EQ(Chain(e), row.chain);
    EXPECT_TRUE(e.complete);
    EXPECT_EQ(e.digits, row.digits);
    EXPECT_EQ(TChainChecker(RiddleOn(row.board, row.digits)).Check(e), "");
}

// Tests are named by position, because the descriptions in the table hold spaces and colons that a
// test name may not have.
INSTANTIATE_TEST_SUITE_P(Boards, ExplanationTable, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return "Board" + std::to_string(info.index); });

// A level-2 riddle from scripted draws (digits 4, 7, 1; the triple row is row 1 of symbol 2; two
// pair rows): the working reads the board the game built.
class ExplanationOfGame : public RiddleTest {};

TEST_F(ExplanationOfGame, ReadsTheBoardGenerationBuilt) {
    StartGame(2);
    // The draws are queued before Generate runs and must stay in this order, since each group
    // settles one part of the board.
    random.Append({{9, 3},
                   {6, 0},
                   {6, 0},
                   {9, 3},
                   {6, 3},
                   {6, 3},
                   {9, 6},
                   {6, 1},
                   {6, 1},
                   {9, 0},
                   {6, 2},
                   {6, 2}});                          // digits 4, (4 again), 7, 1
    random.Append({{3, 2}, {3, 0}, {3, 1}});          // Q = 2 0 1
    random.Append({{3, 1}, {3, 2}, {3, 0}, {3, 1}});  // T = 1, S0 = 2, S1 = 0, S2 = 1
    random.Append({{3, 2}, {3, 0}, {3, 1}, {2, 0}});  // row 0: pair S0 + S0 + S1
    random.Append({{3, 0}, {3, 1}, {3, 2}, {2, 0}});  // row 2: pair S0 + S0 + S2
    random.Append({{3, 1}, {3, 0}, {3, 2}});          // question row: column 1 doubled
    game.Generate();
    const TShownRiddle riddle = ShownRiddle(game.State(), memory.Tables().aCells);
    const TExplanation e = Explain(BoardOf(riddle));
    // Row 1 holds three of s2 with sum 3, so s2 = 1. Row 0 is s2, s2, s0 with sum 6, so s0 = 4;
    // row 2 is s2, s2, s1 with sum 9, so s1 = 7. The question row has s0 doubled: 1 + 2*4 + 7 =
    // 16.
    EXPECT_EQ(Chain(e),
              "one kind r1 3*s2=3 [0,0,1]; put in r0 1*s0=4 [4,0,1]; put in r2 1*s1=7 [4,7,1]; "
              "question 16");
    EXPECT_EQ(TChainChecker(riddle).Check(e), "");
    // Asks by symbol which step found its digit. The chain finds s2 first, then s0, then s1, so s0
    // belongs to step 1, s1 to step 2 and s2 to step 0; the question row has the step after them.
    EXPECT_EQ(StepFinding(e, 0), 1);
    EXPECT_EQ(StepFinding(e, 1), 2);
    EXPECT_EQ(StepFinding(e, 2), 0);
    EXPECT_EQ(StepFinding(e, kQuestionRow), 3);
}

TEST(ExplanationRows, EachStepNamesTheRowsItReads) {
    const TExplanation compared =
        Explain(Board({{{1, 1, 1}, {1, 1, 2}, {2, 1, 1}}}, {16, 24, 19}, {2, 2, 2}));
    // An assertion that ends the test, as the lines below index the steps.
    ASSERT_EQ(compared.steps.size(), 4u);
    // The reading is r1-r0, yet the rows are expected in rising order.
    EXPECT_EQ(RowsOf(compared.steps[0]), (std::vector<int>{0, 1}));
    EXPECT_EQ(RowsOf(compared.steps[1]), (std::vector<int>{0, 2}));
    EXPECT_EQ(RowsOf(compared.steps[2]), (std::vector<int>{0}));
    EXPECT_EQ(RowsOf(compared.steps[3]), (std::vector<int>{kQuestionRow}));

    const TExplanation tried =
        Explain(Board({{{1, 3, 0}, {1, 3, 0}, {2, 1, 1}}}, {13, 13, 18}, {2, 2, 2}));
    ASSERT_EQ(tried.steps.size(), 2u);
    // Row 0 gives the bound and the first digit of a case, row 2 the next. Row 1 equals row 0, is
    // not read and so is not named.
    EXPECT_EQ(RowsOf(tried.steps[0]), (std::vector<int>{0, 2}));
    // One try settles the three digits together, so each of them is found by step 0.
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(StepFinding(tried, s), 0);
    }
}

// Boards no generated riddle shows: the working stops and says there is no conclusion.
TEST(ExplanationWithoutAnswer, StopsWhereTheRowsLeaveNoSingleAnswer) {
    // steps is the number of steps expected to remain when the working stops; a step that leads
    // nowhere is not kept.
    struct TBad {
        const char* name;
        TBoard board;
        std::size_t steps;
    };
    // In the first board 10 does not divide by 3, so there is no step at all. In the second, s0 =
    // 4 stands, but s1 would be 4 again, which leaves one step. With sums 13, 13 and 40 the bound
    // allows s1 up to 4: 1 gives s0 = 10, and 2, 3 and 4 leave 24, 29 and 34 for s2, so no case
    // fits and the try is dropped.
    const TBad bad[] = {
        {"a row of one kind whose sum does not share out",
         Board({{{3, 0, 0}, {0, 3, 0}, {0, 0, 3}}}, {10, 21, 3}, {1, 1, 1}), 0},
        {"a digit the second row gives twice",
         Board({{{3, 0, 0}, {0, 3, 0}, {0, 0, 3}}}, {12, 12, 3}, {1, 1, 1}), 1},
        {"three equal rows: many answers",
         Board({{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}, {15, 15, 15}, {1, 1, 1}), 0},
        {"rows no digits satisfy",
         Board({{{1, 3, 0}, {1, 3, 0}, {2, 1, 1}}}, {13, 13, 40}, {1, 1, 1}), 0},
        {"an empty board", Board({}, {}, {}), 0},
    };
    for (const TBad& b : bad) {
        SCOPED_TRACE(b.name);
        const TExplanation e = Explain(b.board);
        EXPECT_FALSE(e.complete);
        EXPECT_EQ(e.steps.size(), b.steps);
        // -1 says that no step answers the question row.
        EXPECT_EQ(StepFinding(e, kQuestionRow), -1);
    }
}

// The checker must see a wrong step, or the sweep proves nothing.
TEST(ExplanationChecker, RejectsWorkingWithAFault) {
    // Three correct explanations serve as the base, one with a try, one with plain rows and one
    // with a group. Each must pass before it is spoilt, or a later objection would prove nothing
    // about the change made.
    const TBoard board = Board({{{1, 3, 0}, {1, 3, 0}, {2, 1, 1}}}, {13, 13, 18}, {2, 2, 2});
    const TShownRiddle riddle = RiddleOn(board, {4, 3, 7});
    const TExplanation right = Explain(board);
    ASSERT_EQ(TChainChecker(riddle).Check(right), "");
    const TExplanation level2 =
        Explain(Board({{{2, 1, 0}, {0, 3, 0}, {1, 1, 1}}}, {14, 12, 15}, {1, 1, 1}));
    const TShownRiddle riddle2 = RiddleOn(level2.board, {5, 4, 6});
    ASSERT_EQ(TChainChecker(riddle2).Check(level2), "");
    const TExplanation bundle =
        Explain(Board({{{3, 0, 2}, {2, 0, 1}, {1, 1, 1}}}, {16, 9, 14}, {2, 2, 2}));
    const TShownRiddle riddle3 = RiddleOn(bundle.board, {2, 7, 5});
    ASSERT_EQ(TChainChecker(riddle3).Check(bundle), "");

    // spoil is a plain function pointer, so the lambdas in the table cannot capture anything; each
    // changes the explanation it is handed.
    struct TFault {
        const char* name;
        void (*spoil)(TExplanation&);
        int board;  // 0 the tried one, 1 the level-2 one, 2 the bundle
    };
    // Each entry makes one change, aimed at a particular test. Bound 3 fails because 3*4 + 1 = 13
    // still fits the sum of 13. A rest of 11 stands against 14 - 4 = 10. Swapped steps no longer
    // start from the digits the step before them left. The result 16 stands against a question row
    // worth 15.
    const TFault faults[] = {
        {"a case that fits called not a digit",
         [](TExplanation& e) { e.steps[0].cases[2].failure = TFailure::NotADigit; }, 0},
        {"a failing case called fitting",
         [](TExplanation& e) { e.steps[0].cases[1].failure = TFailure::None; }, 0},
        {"a case left out", [](TExplanation& e) { e.steps[0].cases.pop_back(); }, 0},
        {"a bound too low", [](TExplanation& e) { e.steps[0].bound = 3; }, 0},
        {"a subtraction wrong", [](TExplanation& e) { e.steps[1].reading.rest = 11; }, 1},
        {"a digit wrong", [](TExplanation& e) { e.steps[1].digits[0] = 6; }, 1},
        {"the wrong kind", [](TExplanation& e) { e.steps[1].kind = TStepKind::OneKind; }, 1},
        {"a harder step first", [](TExplanation& e) { std::swap(e.steps[1], e.steps[2]); }, 1},
        {"a question row wrong", [](TExplanation& e) { e.result = 16; }, 1},
        {"no conclusion", [](TExplanation& e) { e.complete = false; }, 1},
        {"factors that give other counts",
         [](TExplanation& e) { e.steps[0].reading.factors[2] = 1; }, 2},
        {"a group taken from the smaller row",
         [](TExplanation& e) {
             TReading& r = e.steps[0].reading;
             std::swap(r.group[0], r.group[1]);
             // Keeps the factors in line with the swapped group: r1-(r1-r0) is row 0 once, so
             // -1,2,0 becomes 1,0,0. The counts the reading states still belong to the old
             // factors, and CheckReading finds that row 0 gives 3,0,2 instead.
             r.factors = {r.factors[0] + 2, r.factors[1] - 2, r.factors[2]};
         },
         2},
        {"rows taken together where one row settles a digit",
         [](TExplanation& e) {
             // Dresses a reading of one row up as a comparison and leaves its factors alone, so
             // they are no longer those of the way it claims.
             TReading& r = e.steps[1].reading;
             r.way = TWay::Multiple;
             r.from = {0, 2};
             r.less = {1, 1};
         },
         2},
    };
    for (const TFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // Both arrays follow the numbering of TFault::board, so an explanation is judged against
        // its own riddle.
        const TExplanation* explanations[] = {&right, &level2, &bundle};
        const TShownRiddle* riddles[] = {&riddle, &riddle2, &riddle3};
        // Spoils a copy, so that each fault is tested alone and the next entry starts from correct
        // working.
        TExplanation spoilt = *explanations[fault.board];
        fault.spoil(spoilt);
        // Any objection will do; the wording of the fault is not fixed here.
        EXPECT_NE(TChainChecker(*riddles[fault.board]).Check(spoilt), "");
    }
}

}  // namespace
}  // namespace riddle::testing
