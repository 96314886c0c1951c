// Placing symbols, summing rows and starting a new game.
#include <gtest/gtest.h>

#include "riddle/evaluation.h"
#include "riddle/texts.h"
#include "riddle_fixture.h"

namespace riddle::testing {
namespace {

using GameStateTest = RiddleTest;

// Tests board changes below the level of whole riddles: placing one symbol, summing a row,
// resetting a game and the choice the main button makes. The tests work on the fixture's in-memory
// elements, so a write through memory.Tables() shows up in memory.cells. The index into each inner
// list is the symbol: symbol 1 is digit 7 as a blue circle.
constexpr TSymbols kSymbols = {
    {{4, 7, 1}, {stSquare, stCircle, stTriangle}, {clRed, clBlue, clLime}}};

TEST_F(GameStateTest, SecondShapeMovesTheFirstShapeToTheColumnStart) {
    TValues values{};
    // Row 1, cell 2, symbol 1, column 2: a lone first shape sits centred, at 35 + 192 * 2 = 419.
    PlaceSymbol(kSymbols, 1, 2, 1, 2, kCentredOffset, memory.Tables().aCells, values);
    EXPECT_EQ(memory.cells[1][2].left, 35 + 192 * 2);
    EXPECT_EQ(values[1][2], 7);
    EXPECT_EQ(memory.cells[1][2].kind, stCircle);
    EXPECT_EQ(memory.cells[1][2].color, clBlue);

    // Cell 5 is the second shape of column 2 (2 + 3). Hiding it first proves that placing a symbol
    // makes it visible.
    memory.cells[1][5].visible = false;
    PlaceSymbol(kSymbols, 1, 5, 2, 2, kPairedOffset, memory.Tables().aCells, values);
    EXPECT_TRUE(memory.cells[1][5].visible);
    EXPECT_EQ(memory.cells[1][5].kind, stTriangle);
    EXPECT_EQ(values[1][5], 1);
    EXPECT_EQ(memory.cells[1][2].left, 8 + 192 * 2) << "the first shape moves";
    EXPECT_EQ(memory.cells[1][5].left, 0) << "a second shape never moves";
}

TEST_F(GameStateTest, RowValueIgnoresStaleDigitsOfHiddenSecondShapes) {
    TValues values{};
    values[0] = {1, 2, 3, 9, 9, 9};
    for (int cell = 3; cell < 6; ++cell) {
        memory.cells[0][cell].visible = false;
    }
    // Hidden cells keep their old digits, so the sum must go by visibility: 1 + 2 + 3 = 6, and
    // showing cell 4 adds its 9 to give 15.
    EXPECT_EQ(RowValue(0, memory.Tables().aCells, values), 6);
    memory.cells[0][4].visible = true;
    EXPECT_EQ(RowValue(0, memory.Tables().aCells, values), 15);
}

TEST_F(GameStateTest, NewGameBlanksBoardAndScoreButKeepsTheVerdicts) {
    // Every field gets a value that differs from its reset state, so a field that NewGame skips is
    // noticed.
    game.State().iLevelChosen = 3;
    game.State().iAsked = 5;
    game.State().iCorrect = 2;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            TMemoryShape& shape = memory.cells[r][c];
            shape.kind = stStar;
            shape.color = clAqua;
            shape.visible = true;
            shape.left = 8;
        }
        memory.answers[r].text = "3";
        memory.results[r].text = "17";
        memory.evals[r].picture = kCorrectPicture;
        memory.sgEval.cells[1][r] = "    1";
    }
    memory.btQuestion.caption = kCaptionNext;
    memory.btShow.enabled = true;

    game.NewGame();

    EXPECT_EQ(game.State().iLevel, 3);
    EXPECT_EQ(game.State().iAsked, 0);
    EXPECT_EQ(game.State().iCorrect, 0);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(memory.cells[r][c].kind, stRectangle);
            EXPECT_EQ(memory.cells[r][c].color, clWhite);
            EXPECT_EQ(memory.cells[r][c].left, 35 + 192 * c);
            EXPECT_FALSE(memory.cells[r][c + 3].visible);
        }
        EXPECT_EQ(memory.answers[r].text, "");
        EXPECT_EQ(memory.evals[r].picture, kCorrectPicture)
            << "verdicts stay until the next riddle";
        EXPECT_EQ(memory.sgEval.cells[1][r], "");
        EXPECT_EQ(memory.results[r].text, r < 3 ? "" : "17") << "the question row's field is kept";
    }
    EXPECT_EQ(memory.btQuestion.caption, kCaptionStart);
    EXPECT_FALSE(memory.btShow.enabled);
}

TEST_F(GameStateTest, MainButtonGeneratesOnStartAndWeiderAndEvaluatesOtherwise) {
    StartGame(1);
    memory.btQuestion.caption = "start";  // not an exact match: evaluates
    game.State().iAsked = 1;
    game.PressMainButton();
    EXPECT_EQ(memory.btQuestion.caption, kCaptionNext);
    EXPECT_EQ(memory.evals[0].picture, kFalsePicture);

    for (const char* caption : {kCaptionNext, kCaptionStart}) {
        memory.btQuestion.caption = caption;
        // Level 1 takes nine draws for three distinct symbols and three for the question order 0,
        // 1, 2. The fixture's TearDown fails on leftovers, so each press must use up exactly this
        // script.
        random.Append({{9, 0}, {6, 0}, {6, 0}, {9, 1}, {6, 1}, {6, 1}, {9, 2}, {6, 2}, {6, 2}});
        random.Append({{3, 0}, {3, 1}, {3, 2}});
        game.PressMainButton();
        EXPECT_EQ(memory.btQuestion.caption, kCaptionEvaluate);
    }
    // The two generated riddles raise the count from 1 to 3; the evaluating press adds nothing.
    EXPECT_EQ(game.State().iAsked, 3);
}

}  // namespace
}  // namespace riddle::testing
