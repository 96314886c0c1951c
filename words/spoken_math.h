// Numbers and signs as a voice says them: words in the voice's language, never digits or
// symbols, which speech engines read by rules of their own (or not at all).
#pragma once

#include <string>

#include "words/language.h"

namespace words {

enum class TSign { Plus, Minus, Times, DividedBy, Equals };

// `n` (0 or more) in words of `language`: "dräizéng", "vierundzwanzig", "vingt-quatre"; its
// digits where the speller has no words for it.
std::string SpokenNumber(int n, const TLanguage& language);

// `n` counting things whose word for two is `two` ("zwou" Ellipsen, "duas" estrelas): the words
// of the grammatical gender that says two so, or SpokenNumber's where none does.
std::string SpokenCount(int n, const TLanguage& language, const std::string& two);

// Whether `one`, the word for one before a noun ("une" étoile, "uma" estrela), is the feminine
// of `language` where the feminine says one differently.
bool FeminineOne(const std::string& one, const TLanguage& language);

// `sign` in words of `language`: "plus", "minus", "mol", "gedeelt duerch", "ass gläich".
std::string SpokenSign(TSign sign, const TLanguage& language);

}  // namespace words
