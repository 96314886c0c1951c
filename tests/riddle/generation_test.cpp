// Exact boards from scripted draws, at every level and with the look options.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "riddle/generation.h"
#include "riddle/texts.h"
#include "riddle_fixture.h"

namespace riddle::testing {
namespace {

using TDraws = std::vector<TScriptedRandom::TDraw>;

// Draws for one accepted symbol: digit index + 1, kind and colour table indices.
TDraws Symbol(int digit, int kind, int color) {
    return {{9, digit - 1}, {6, kind}, {6, color}};
}

// Digits 4, 7, 1; square/red, circle/blue, triangle/lime; the second symbol's first attempt
// repeats digit 4 and is rejected.
TDraws Symbols471() {
    TDraws d = Symbol(4, 0, 0);
    for (const TDraws& part : {Symbol(4, 3, 3), Symbol(7, 1, 1), Symbol(1, 2, 2)}) {
        d.insert(d.end(), part.begin(), part.end());
    }
    return d;
}

TDraws Three(int a, int b, int c) {
    return {{3, a}, {3, b}, {3, c}};
}

class GenerationTest : public RiddleTest {
protected:
    void Expect(int r, const char* cells, std::array<int, 3> lefts, const char* sum) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(Row(r), cells);
        EXPECT_EQ(FirstShapeLefts(r), lefts);
        if (r < 3) {
            EXPECT_EQ(memory.results[r].text, sum);
        }
    }
};

constexpr std::array<int, 3> kCentred = {35, 227, 419};

TEST_F(GenerationTest, LevelOneShowsEachSymbolThreeTimesAndAShuffledQuestionRow) {
    StartGame(1);
    memory.btShow.enabled = true;
    random.Append(Symbols471());
    random.Append(Three(0, 0, 1));  // rejected question order
    random.Append(Three(2, 0, 1));
    game.Generate();

    const TGameState& s = game.State();
    EXPECT_EQ(s.aSymbols,
              (TSymbols{{{4, 7, 1}, {stSquare, stCircle, stTriangle}, {clRed, clBlue, clLime}}}));
    Expect(0, "000|...", kCentred, "12");
    Expect(1, "111|...", kCentred, "21");
    Expect(2, "222|...", kCentred, "3");
    Expect(3, "201|...", kCentred, "");
    EXPECT_EQ(memory.results[3].text, "?");
    EXPECT_EQ(QuestionRowValue(s.aValues), 12);
    EXPECT_EQ(memory.cells[3][0].kind, stTriangle);
    EXPECT_EQ(memory.cells[3][0].color, clLime);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(memory.legend[i].kind, s.aSymbols[kKind][i]);
        EXPECT_EQ(memory.legend[i].color, s.aSymbols[kColor][i]);
    }
    EXPECT_EQ(s.iAsked, 1);
    EXPECT_EQ(memory.answers[0].focusCount, 1);
    EXPECT_EQ(memory.btQuestion.caption, kCaptionEvaluate);
    EXPECT_FALSE(memory.btShow.enabled);
}

TEST_F(GenerationTest, GenerationClearsAnswersAndVerdictsOfThePreviousRiddle) {
    StartGame(1);
    for (int r = 0; r < 4; ++r) {
        memory.answers[r].text = "5";
        memory.evals[r].picture = kFalsePicture;
    }
    memory.cells[0][4].visible = true;
    random.Append(Symbols471());
    random.Append(Three(0, 1, 2));
    game.Generate();
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(memory.answers[r].text, "");
        EXPECT_EQ(memory.evals[r].picture, "");
    }
    EXPECT_FALSE(memory.cells[0][4].visible);
}

TEST_F(GenerationTest, LevelTwoTwoPairRowsUseS1ThenS2) {
    StartGame(2);
    random.Append(Symbols471());
    random.Append(Three(2, 0, 1));            // Q = 2 0 1
    random.Append({{3, 1}, {3, 2}});          // T = 1, S0 = 2
    random.Append({{3, 0}, {3, 1}});          // S1 = 0, S2 = 1
    random.Append(Three(2, 0, 1));            // row 0: c1 c2 c3 = 2 0 1
    random.Append({{2, 0}});                  //   pair row
    random.Append(Three(0, 1, 2));            // row 2: c1 c2 c3 = 0 1 2
    random.Append({{2, 0}});                  //   pair row
    random.Append({{3, 1}, {3, 0}, {3, 2}});  // question row: column 1 doubled
    game.Generate();

    Expect(0, "202|...", kCentred, "6");
    Expect(1, "222|...", kCentred, "3");
    Expect(2, "221|...", kCentred, "9");
    Expect(3, "201|.0.", {35, 200, 419}, "");
    EXPECT_EQ(QuestionRowValue(game.State().aValues), 16);
}

TEST_F(GenerationTest, LevelTwoSecondMixedRowRepeatsOneSymbol) {
    StartGame(2);
    random.Append(Symbols471());
    random.Append(Three(0, 1, 2));
    random.Append({{3, 0}, {3, 0}});          // T = 0, S0 = 0
    random.Append({{3, 0}, {3, 1}});          // S1 = S0: drawn again
    random.Append({{3, 1}, {3, 2}});          // S1 = 1, S2 = 2
    random.Append(Three(1, 2, 0));            // row 1: c1 c2 c3 = 1 2 0
    random.Append({{2, 1}});                  //   mixed row: S0 + S1 + S2
    random.Append(Three(2, 1, 0));            // row 2: c1 c2 c3 = 2 1 0
    random.Append({{2, 1}, {2, 1}});          //   mixed row after a mixed row: X := Y
    random.Append({{3, 1}, {3, 1}, {3, 1}});  // question row: no second shapes
    game.Generate();

    Expect(0, "000|...", kCentred, "12");
    Expect(1, "012|...", kCentred, "12");
    Expect(2, "022|...", kCentred, "6");
    Expect(3, "012|...", kCentred, "");
}

TEST_F(GenerationTest, LevelThreeTripleRowOfSixAndSecondShapesOfPairAndFreshMixedRow) {
    StartGame(3);
    random.Append(Symbols471());
    random.Append(Three(2, 0, 1));            // Q = 2 0 1
    random.Append({{3, 2}, {3, 1}});          // T = 2, S0 = 1
    random.Append({{2, 0}, {2, 0}, {2, 0}});  // triple row doubled in every column
    random.Append({{3, 0}, {3, 2}});          // S1 = 0, S2 = 2
    random.Append(Three(0, 1, 2));            // row 0: c1 c2 c3 = 0 1 2
    random.Append({{2, 0}});                  //   pair row S0 + S0 + S1
    random.Append({{2, 0}, {2, 1}});          //   S0 doubled in c2
    random.Append({{2, 0}, {3, 2}});          //   c3 gets S2 as second shape
    random.Append(Three(2, 1, 0));            // row 1: c1 c2 c3 = 2 1 0
    random.Append({{2, 1}});                  //   mixed row after a pair: S0 + S2 + S1
    random.Append({{3, 0}, {3, 0}});          //   column 0: second shape, symbol drawn: 0
    random.Append({{3, 2}});                  //   column 1: none
    random.Append({{3, 0}, {3, 1}});          //   column 2: second shape, symbol drawn: 1
    random.Append({{3, 0}, {3, 1}, {3, 0}});  // question row: columns 0 and 2 doubled
    game.Generate();

    Expect(0, "110|.12", {35, 200, 392}, "26");
    Expect(1, "102|0.1", {8, 227, 392}, "23");
    Expect(2, "111|111", {8, 200, 392}, "42");
    Expect(3, "201|2.1", {8, 227, 392}, "");
    EXPECT_EQ(QuestionRowValue(game.State().aValues), 20);
}

TEST_F(GenerationTest, AmbiguousAttemptIsDrawnAgainWithoutCountingTwice) {
    StartGame(3);
    // Attempt 1: rows 1 and 2 both read 2 S0 + S1 + S2, so S1 and S2 cannot be told apart.
    random.Append(Symbols471());
    random.Append(Three(0, 1, 2));
    random.Append({{3, 0}, {3, 0}, {2, 1}, {2, 1}, {2, 1}});  // T = 0, S0 = 0, no doubles
    random.Append({{3, 1}, {3, 2}});                          // S1 = 1, S2 = 2
    random.Append(Three(0, 1, 2));
    random.Append({{2, 0}, {2, 1}, {2, 0}, {3, 2}});  // pair S0 S0 S1, c3 doubled with S2
    random.Append(Three(0, 1, 2));
    random.Append({{2, 0}, {2, 1}, {2, 0}, {3, 1}});  // pair S0 S0 S2, c3 doubled with S1
    // Attempt 2: digits 2, 5, 9, and two mixed rows.
    for (const TDraws& part : {Symbol(2, 3, 3), Symbol(5, 4, 4), Symbol(9, 5, 5), Three(1, 2, 0)}) {
        random.Append(part);
    }
    random.Append({{3, 1}, {3, 2}, {2, 1}, {2, 0}, {2, 1}});  // T = 1, S0 = 2, column 1 doubled
    random.Append({{3, 0}, {3, 1}});                          // S1 = 0, S2 = 1
    random.Append(Three(0, 1, 2));
    random.Append({{2, 1}});                          // mixed S0 + S1 + S2
    random.Append({{3, 1}, {3, 2}, {3, 0}, {3, 0}});  // only column 2 doubled, with 0
    random.Append(Three(1, 0, 2));
    random.Append({{2, 1}, {2, 0}});          // mixed again: Y := X
    random.Append({{3, 0}, {2, 1}});          // column 0 doubled, X stays 0
    random.Append({{3, 0}, {2, 0}});          // column 1 doubled, X := S0
    random.Append({{3, 1}});                  // column 2: none
    random.Append({{3, 1}, {3, 1}, {3, 1}});  // question row: no doubles
    game.Generate();

    const TGameState& s = game.State();
    EXPECT_EQ(s.aSymbols[kDigit], (std::array<int, 3>{2, 5, 9}));
    EXPECT_EQ(s.aSymbols[kKind], (std::array<int, 3>{stStar, stDiamond, stTriangleDown}));
    EXPECT_EQ(s.aSymbols[kColor], (std::array<int, 3>{clYellow, clFuchsia, clAqua}));
    Expect(0, "012|..0", {35, 227, 392}, "18");
    Expect(1, "222|.2.", {35, 200, 419}, "36");
    Expect(2, "002|02.", {8, 200, 419}, "24");
    Expect(3, "120|...", kCentred, "");
    EXPECT_EQ(s.iAsked, 1);
}

TEST_F(GenerationTest, LevelFourVariantAUsesThreeDifferentPatterns) {
    StartGame(4);
    random.Append(Symbols471());
    random.Append(Three(0, 1, 2));            // Q
    random.Append(Three(2, 0, 1));            // P = 2 0 1
    random.Append({{3, 0}});                  // variant A
    random.Append({{5, 0}});                  // row 0: pattern 0
    random.Append({{5, 0}, {5, 1}});          // row 1: pattern 1
    random.Append({{5, 1}, {5, 0}, {5, 2}});  // row 2: pattern 2
    random.Append({{5, 4}});                  // drawn after the last row, unused
    game.Generate();

    Expect(0, "201|...", kCentred, "12");
    Expect(1, "201|..1", {35, 227, 392}, "19");
    Expect(2, "201|2..", {8, 227, 419}, "13");
    Expect(3, "012|012", {8, 200, 392}, "");
    EXPECT_EQ(QuestionRowValue(game.State().aValues), 24);
}

TEST_F(GenerationTest, LevelFourVariantBFullRowMayDoubleWithAnotherSymbol) {
    StartGame(4);
    random.Append(Symbols471());
    random.Append(Three(0, 1, 2));    // Q
    random.Append(Three(0, 1, 2));    // P = 0 1 2
    random.Append({{3, 1}, {3, 1}});  // variant B, T = 1
    random.Append({{3, 0}, {3, 2}});  // column 0 doubled with P[2]
    random.Append({{3, 1}, {3, 2}});  // columns 1 and 2 single
    random.Append({{3, 1}, {3, 1}});  // X = Y: drawn again
    random.Append({{3, 2}, {3, 0}});  // X = 2, Y = 0
    random.Append({{5, 4}});          // row 0: pattern 4
    random.Append({{5, 4}, {5, 0}});  // row 2: pattern 0
    random.Append({{5, 3}});          // unused
    game.Generate();

    Expect(0, "200|20.", {8, 200, 419}, "14");
    Expect(1, "012|2..", {8, 227, 419}, "13");
    Expect(2, "200|...", kCentred, "9");
    Expect(3, "012|012", {8, 200, 392}, "");
}

TEST_F(GenerationTest, BothOptionsOffWarnsOnceAndTurnsShapesOn) {
    StartGame(1);
    memory.mSettingsShapesShapes.checked = false;
    memory.mSettingsShapesColors.checked = false;
    random.Append({{9, 3}, {6, 0}});
    random.Append({{9, 6}, {6, 0}});  // same kind: rejected
    random.Append({{9, 6}, {6, 1}, {9, 0}, {6, 2}});
    random.Append(Three(0, 1, 2));
    game.Generate();

    ASSERT_EQ(memory.dialogs.shown.size(), 1u);
    EXPECT_EQ(memory.dialogs.shown[0].title, "Auswielfehler");
    EXPECT_EQ(memory.dialogs.shown[0].text,
              "Et si keng Zueleformen Astellunge gemeet!\r\n Op \"verschidde Formen\" gesat.");
    EXPECT_EQ(memory.dialogs.shown[0].kind, TMessageKind::Warning);
    EXPECT_TRUE(memory.mSettingsShapesShapes.checked);
    EXPECT_FALSE(memory.mSettingsShapesColors.checked);
    EXPECT_EQ(game.State().aSymbols,
              (TSymbols{{{4, 7, 1}, {stSquare, stCircle, stTriangle}, {clBlue, clBlue, clBlue}}}));
}

TEST_F(GenerationTest, ShapesOffGivesCirclesOfDifferentColours) {
    StartGame(1);
    memory.mSettingsShapesShapes.checked = false;
    random.Append({{9, 3}, {6, 0}, {9, 6}, {6, 0}, {9, 6}, {6, 1}, {9, 0}, {6, 2}});
    random.Append(Three(0, 1, 2));
    game.Generate();

    EXPECT_TRUE(memory.dialogs.shown.empty());
    EXPECT_EQ(game.State().aSymbols,
              (TSymbols{{{4, 7, 1}, {stCircle, stCircle, stCircle}, {clRed, clBlue, clLime}}}));
    EXPECT_EQ(memory.cells[0][0].kind, stCircle);
}

}  // namespace
}  // namespace riddle::testing
