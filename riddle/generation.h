// Building one riddle on the board.
#pragma once

#include "riddle/elements.h"
#include "riddle/game_state.h"
#include "riddle/random_source.h"

namespace riddle {

// With both look options off: warns, then performs the shapes item's command, which turns the
// shapes option on again.
void CheckOptions(const TElements& elements);

// Draws the three symbols: different digits, and different kinds or colours where the
// corresponding option is on.
template <class TRandom>
void DrawSymbols(TSymbols& aSymbols, bool shapes, bool colors, TRandom& random);

// Generates the next riddle of the game at state.iLevel and hands the board to the player:
// checks the look options (see CheckOptions), counts the riddle in state.iAsked, then draws
// attempts until the equation rows have exactly one answer, writes their sums, fills the question
// row and the legend, focuses the first answer field, sets the main button to "Änwert" and
// disables the solution button. Throws std::out_of_range, before touching anything, when
// state.iLevel is no level (see IsLevel).
void GenerateRiddle(TGameState& state, const TElements& elements, TRandomSource& random);

}  // namespace riddle
