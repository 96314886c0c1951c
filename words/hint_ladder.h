// The hint ladder and "Firwat?": which part of a riddle's working each press of "Tipp" shows,
// and the whole working once the answers are marked, as the hint panel of every face shows them.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "riddle/explanation.h"
#include "words/working.h"

namespace words {

// The answers as they were marked: for each field (the three symbols, then the result) whether
// it was wrong and what the child had written in it.
struct TMarkedAnswers {
    std::array<bool, 4> wrong{};
    std::array<std::string, 4> typed;
};

// The presses of "Tipp" a working takes: two per step, a lead and a result, but a step that
// tries digits has its lead and one per tried digit; none for a working that is not complete.
int HintsAvailable(const riddle::TExplanation& explanation);

// The step and the part of it that `hints` presses (1 to HintsAvailable) have reached.
std::pair<int, int> HintPlace(const riddle::TExplanation& explanation, int hints);

// The panel's text after `hints` presses (1 to HintsAvailable): the digits known before the
// step, the step's lead, then its result, or the tried digits so far and, after the last, the
// digits found; a line each. `text` must be the working of `explanation`.
std::string HintText(const TWorkingText& text, const riddle::TExplanation& explanation, int hints);

// The steps that find a wrong answer, in the order of the fields, each once.
std::vector<int> WrongSteps(const riddle::TExplanation& explanation,
                            const std::array<bool, 4>& wrong);

// "Firwat?": every step, numbered, a blank line between two; a step that finds a wrong answer
// starts with what the child wrote and what is right, marked with a cross, and in trying the
// case of the digit the child wrote is marked with an arrow and in words.
std::string WhyText(const TWorkingText& text, const riddle::TExplanation& explanation,
                    const TMarkedAnswers& marked);

// The rows the panel outlines on the board: those the hint's step reads, or, for "Firwat?",
// those of the steps that find a wrong answer, in ascending order.
std::vector<int> HintRows(const riddle::TExplanation& explanation, int hints);
std::vector<int> WhyRows(const riddle::TExplanation& explanation, const std::array<bool, 4>& wrong);

// The panel's heading over hints and over "Firwat?", with the hints the riddle has had.
std::string HintHeader(int hints, const TLanguage& language);
std::string WhyHeader(int hints, const TLanguage& language);

}  // namespace words
