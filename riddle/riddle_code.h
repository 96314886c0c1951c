// Riddle codes: one composed riddle (its shapes, digits and looks, not its title) in a code a
// teacher writes on the board, e.g. V2-3K7QX-9M2PA-X4HAB.
//
// After "V" and the format version come fifteen characters of the sheet codes' alphabet, in
// groups of five: fourteen hold the riddle as one number, the last is a check character, so that
// a mistyped character or two neighbours typed the wrong way round are refused rather than read
// as another riddle. Fourteen are needed: the twelve columns of 13 contents each (none, one of
// three shapes, or two), 504 triples of digits and 36 looks per symbol need 69 bits.
//
// Texts are UTF-8 both ways, read as sheet codes are (see ReadSheetCode): either case, dashes
// and spaces anywhere.
#pragma once

#include <string>
#include <string_view>

#include "riddle/composed.h"

namespace riddle {

// Sheet codes never take this version, so that "V2-" always names a riddle.
inline constexpr int kRiddleCodeVersion = 2;

// The code of `riddle`, in capitals with dashes. Throws std::invalid_argument when the riddle
// has a problem (see ProblemOf): no such riddle has a code.
std::string RiddleCode(const TComposedRiddle& riddle);

enum class TRiddleCodeProblem {
    None,
    Form,       // not "V", a version, "-" and fifteen characters
    Version,    // a version this program does not read as a riddle code
    Character,  // a character that is in no code
    Mistyped,   // the check character does not match
    Riddle,     // it checks, but names no riddle (a number out of range, a riddle with a problem)
};

struct TRiddleCodeReading {
    TRiddleCodeProblem problem = TRiddleCodeProblem::None;
    // The riddle, with an empty title, when there is no problem; the default otherwise.
    TComposedRiddle riddle;
    int version = 0;         // the version the code names, where it names one
    char32_t character = 0;  // with Character: the first character in no code
};

TRiddleCodeReading ReadRiddleCode(std::string_view text);

}  // namespace riddle
