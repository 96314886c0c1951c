// Riddles one after another from one seed, on in-memory elements: what vexorad-riddles prints
// and what a worksheet shows, so that the same level, options and seed give the same riddles.
#pragma once

#include <array>
#include <cstdint>

#include "riddle/game.h"
#include "riddle/memory_elements.h"
#include "riddle/random_source.h"
#include "riddle/solver.h"

namespace riddle {

// A riddle as the player sees it.
struct TShownRiddle {
    int level = 0;
    TSymbols symbols{};
    // [row][cell]: the symbol shown in each cell, -1 where the shape is hidden.
    std::array<std::array<int, kCellsPerRow>, kRowCount> cells{};
    TSums sums{};
    int result = 0;
};

// Reads the riddle on the board.
TShownRiddle ShownRiddle(const TGameState& state, const TCells& aCells);

// The riddles a seed gives, as of this program. Raised with every change to the generator or
// to the production random source that gives some seed other riddles than before; the series
// test pins the riddles of this version.
inline constexpr int kSeriesVersion = 1;

class TRiddleSeries {
public:
    // Riddles of `level` (see IsLevel) with the look options given. With both options off,
    // `dialogs` (or, without them, nobody) hears the game's warning and shapes are turned on, as
    // in the game.
    TRiddleSeries(int level, bool shapes, bool colors, std::uint32_t seed,
                  IDialogs* dialogs = nullptr);
    TRiddleSeries(const TRiddleSeries&) = delete;
    TRiddleSeries& operator=(const TRiddleSeries&) = delete;

    // Generates the next riddle.
    TShownRiddle Next();
    // Goes past the next `count` riddles, as `count` calls of Next would.
    void Skip(int count);
    // Generates the series' next riddle on `game`'s board instead, as the next riddle of that
    // game (see TGame::GenerateWith), so that the game shows exactly the riddle Next would have
    // made: the game's level in force becomes the series' level, and the game's look options
    // must be the series' own. Throws std::invalid_argument, before touching anything, when they
    // are not. The series then goes on after that riddle.
    void NextOnto(TGame& game);

private:
    TMemoryElements memory_;
    TElements elements_;
    TStdRandomSource random_;
    TGame game_;
};

}  // namespace riddle
