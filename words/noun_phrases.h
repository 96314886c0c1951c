// The symbols named inside a sentence: a shape's or a colour's one word, and each symbol as a
// noun phrase with its article and the colour's ending ("de bloe Krees", "der blaue Kreis", "le
// cercle bleu"), from the noun-phrase tables of the catalogues.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "riddle/game_state.h"
#include "words/language.h"

namespace words {

// Whether the three values differ from one another.
bool AllDiffer(const std::array<int, 3>& values);

// A shape kind's name ("Dräieck") and a colour's ("blo") as the screen writes them; the number
// itself, or "#rrggbb", for one the game does not name.
std::string KindName(int kind, const TLanguage& language);
std::string ColorName(int color, const TLanguage& language);

// The part a symbol's name plays in a sentence, for the languages whose articles and adjectives
// change with it: the one who does (nominative), or what is done to (accusative).
enum class TRole { Subject, Object };

// Marks a movable final n of Luxembourgish (an invisible separator, U+2063) until the word after
// it is known; the working settles it and takes the mark away.
inline constexpr std::string_view kMovableNMark = "\u2063";

// The symbols named inside a sentence, each as a noun phrase with its article and the colour's
// ending: "de bloen Krees", "der blaue Kreis", "le cercle bleu"; by only the shape or only the
// colour where only that tells them apart ("de Krees", "the blue one"). Luxembourgish phrases
// keep their movable n marked (kMovableNMark).
std::array<std::string, 3> SymbolPhrases(const riddle::TSymbols& symbols, TRole role,
                                         const TLanguage& language);

}  // namespace words
