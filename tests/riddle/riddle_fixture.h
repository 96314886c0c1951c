// A game on in-memory elements with scripted draws, and a readable picture of its board.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "riddle/game.h"
#include "riddle/memory_elements.h"
#include "support/scripted_random.h"

namespace riddle::testing {

class RiddleTest : public ::testing::Test {
protected:
    RiddleTest() : game(memory.Tables(), random) {}

    void TearDown() override { EXPECT_EQ(random.Unused(), 0u) << "scripted draws left unused"; }

    void StartGame(int level) {
        game.State().iLevelChosen = level;
        game.NewGame();
    }

    // One board row as "abc|def": the symbol index in each cell, '.' for a hidden shape.
    std::string Row(int r) const {
        std::string text;
        for (int cell = 0; cell < 6; ++cell) {
            if (cell == 3) {
                text += '|';
            }
            const int symbol = SymbolOfDigit(game.State().aSymbols, game.State().aValues[r][cell]);
            text += memory.cells[r][cell].visible ? static_cast<char>('0' + symbol) : '.';
        }
        return text;
    }

    std::array<int, 3> FirstShapeLefts(int r) const {
        return {memory.cells[r][0].left, memory.cells[r][1].left, memory.cells[r][2].left};
    }

    TMemoryElements memory;
    TScriptedRandom random;
    TGame game;
};

}  // namespace riddle::testing
