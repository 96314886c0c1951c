// Building one riddle on the board.
#pragma once

#include "elements.h"
#include "game_state.h"
#include "random_source.h"

namespace riddle {

// With both look options off: warns, then performs the shapes item's command, which turns the
// shapes option on again.
void CheckOptions(const TElements& elements);

// Draws the three symbols: different digits, and different kinds or colours where the
// corresponding option is on.
template <class TRandom>
void DrawSymbols(TSymbols& aSymbols, bool shapes, bool colors, TRandom& random);

// Generates the next riddle of the game at state.iLevel and hands the board to the player.
// An attempt that leaves the equation rows with more than one answer is drawn again.
void GenerateRiddle(TGameState& state, const TElements& elements, RandomSource& random);

}  // namespace riddle
