// Numbers and signs as a voice says them: words in the voice's language, never digits or
// symbols, which speech engines read by rules of their own (or not at all).
#pragma once

#include <QString>

enum class TSign { Plus, Minus, Times, DividedBy, Equals };

// `n` (0 or more) in words of `language`, a code of the game's languages: "dräizéng",
// "vierundzwanzig", "vingt-quatre".
QString SpokenNumber(int n, const QString& language);

// `sign` in words of `language`: "plus", "minus", "mol", "gedeelt duerch", "ass gläich".
QString SpokenSign(TSign sign, const QString& language);
