// The game's own texts that the words room says and the window shows too.
#pragma once

#include "words/language.h"

namespace words {

// The game's question in Luxembourgish, its source text in the context "TfRaetsel"; read aloud
// too.
//: The game's question, in the window's headline, the About box and on worksheets: which
//: digit (1 to 9) hides behind each of the shapes? Read by children of 6 to 12.
inline constexpr const char* kGameQuestionText =
    VEXORAD_TEXT("TfRaetsel", "Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen?");

}  // namespace words
