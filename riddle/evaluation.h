// Marking the answers, the score table and the solution.
#pragma once

#include <string>
#include <string_view>

#include "riddle/elements.h"
#include "riddle/game_state.h"

namespace riddle {

// An answer text as a number: empty gives -1; otherwise an optional sign and decimal digits
// (leading zeros allowed) within the range of int. Throws TInvalidIntegerError for anything else.
int AnswerValue(const std::string& text);

// n right-aligned in five characters for n < 1000: a count ends in a space, a percentage in
// `suffix` ("%"), so the two line up one place apart in a monospaced column.
std::string FormatScore(int n, std::string_view suffix = {});

// Right riddles as a whole percentage of those asked, halves rounded to even; 0 before any.
int ScorePercentage(int correct, int asked);

// Marks each answer with a verdict picture, counts a fully right riddle, writes the score
// column and offers the solution after a mistake, and returns the verdicts, which the state keeps
// as aVerdicts. A bad answer text or an unreadable picture throws and leaves the counters, the
// verdicts, the table and the captions as they were.
TVerdicts EvaluateAnswers(TGameState& state, const TElements& elements);

// Writes the right answers into the answer fields and withdraws the solution button.
void ShowSolution(const TGameState& state, const TElements& elements);

}  // namespace riddle
