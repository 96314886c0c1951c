// One riddle on the board as a line of JSON, for inspecting the generator.
#pragma once

#include <string>

#include "riddle/explanation.h"
#include "riddle/game_state.h"
#include "riddle/riddle_series.h"

namespace riddle {

// {"level":..,"digits":[..],"kinds":[..],"colors":[..],"cells":[[..]x4],"sums":[..],"result":..}
// cells holds, for each shown cell, the index of its symbol, and null for a hidden one.
std::string RiddleJson(const TShownRiddle& riddle);
std::string RiddleJson(const TGameState& state, const TCells& aCells);

// The same line with the riddle's working added as "steps", one object per step:
//   {"kind":"one-kind"|"put-in"|"compare","rows":[..],"symbol":s,"count":n,"rest":r,"digit":d}
//     rows [r] is one row; [a,b] is row b minus row a. `rest` is the sum (or difference) less the
//     digits known so far, and is `count` shapes of `symbol`, each worth `digit`.
//   {"kind":"try","symbol":s,"bound":b,"bound_row":r|null,"cases":[..],"digits":[..]}
//     each case {"digit":d,"readings":[{"rows","symbol","count","rest"}..],"fails":..}, where
//     fails is null for the case that fits, "not-a-digit", "taken" (with "other", the symbol that
//     has the digit) or "row-wrong" (with "row" and its "total").
//   {"kind":"question","rows":[3],"counts":[..],"value":v}
// A board without a single answer has no question step.
std::string RiddleJson(const TShownRiddle& riddle, const TExplanation& explanation);

}  // namespace riddle
