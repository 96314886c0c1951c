// The game's levels: which exist, how each fills the three equation rows of a riddle, and where
// it adds second shapes.
#pragma once

#include <array>
#include <cstddef>

#include "riddle/game_state.h"
#include "riddle/random_source.h"
#include "riddle/texts.h"

namespace riddle {

// The three ways of filling the equation rows.
enum class TFill { Level1, Levels2And3, Level4 };

// Whether a column of the question row shows its symbol twice.
enum class TQuestionSeconds { Never, OneInThree, Always };

struct TLevel {
    int number;
    // The level's name in the game's menu.
    const char* name;
    TFill fill;
    // Levels 2 and 3 share a fill; level 3 adds second shapes to it at random.
    bool randomSeconds;
    TQuestionSeconds questionSeconds;
};

// Every level of the game, easiest first; level n is entry n - 1.
inline constexpr std::array<TLevel, 4> kLevels = {{
    {1, VEXORAD_TEXT("riddle", "ganz einfach"), TFill::Level1, false, TQuestionSeconds::Never},
    {2, VEXORAD_TEXT("riddle", "zimlech einfach"), TFill::Levels2And3, false, TQuestionSeconds::OneInThree},
    {3, VEXORAD_TEXT("riddle", "net ëmmer einfach"), TFill::Levels2And3, true, TQuestionSeconds::OneInThree},
    {4, VEXORAD_TEXT("riddle", "zimlech schwiereg"), TFill::Level4, false, TQuestionSeconds::Always},
}};
inline constexpr int kFirstLevel = kLevels.front().number;
inline constexpr int kLastLevel = kLevels.back().number;

constexpr bool IsLevel(int number) {
    return number >= kFirstLevel && number <= kLastLevel;
}

// The entry of level `number`, which must satisfy IsLevel.
constexpr const TLevel& LevelOf(int number) {
    return kLevels[static_cast<std::size_t>(number - kFirstLevel)];
}

// Level-4 second-shape patterns: entry c is how many shapes column c shows (1 or 2).
using TPatterns = std::array<std::array<int, 3>, 5>;
inline constexpr TPatterns TwinPatternsPerm = {
    {{1, 1, 1}, {1, 1, 2}, {2, 1, 1}, {2, 1, 2}, {1, 2, 1}}};
inline constexpr TPatterns TwinPatternsXY = {
    {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {2, 2, 1}}};

// Each equation row r shows symbol r three times. Draws nothing.
void FillLevel1(TGameState& state, const TCells& aCells);

// The levels that draw take the random source as a template parameter, so that draws from the
// final production source are inlined; they are built for TRandomSource and TStdRandomSource.

// One triple row and two rows mixing its symbol with the other two; where state.iLevel has
// randomSeconds, second shapes are added at random.
template <class TRandom>
void FillLevels2And3(TGameState& state, const TCells& aCells, TRandom& random);

// Variant A: every row shows all three symbols with its own pattern of second shapes.
// Variant B: one full row with random second shapes and two rows X + Y + Y with patterns.
template <class TRandom>
void FillLevel4(TGameState& state, const TCells& aCells, TRandom& random);

}  // namespace riddle
