// One riddle on the board as a line of JSON, for inspecting the generator.
#pragma once

#include <string>

#include "riddle/game_state.h"
#include "riddle/riddle_series.h"

namespace riddle {

// {"level":..,"digits":[..],"kinds":[..],"colors":[..],"cells":[[..]x4],"sums":[..],"result":..}
// cells holds, for each shown cell, the index of its symbol, and null for a hidden one.
std::string RiddleJson(const TShownRiddle& riddle);
std::string RiddleJson(const TGameState& state, const TCells& aCells);

}  // namespace riddle
