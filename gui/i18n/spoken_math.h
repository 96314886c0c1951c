// Numbers and signs as a voice says them: words in the voice's language, never digits or
// symbols, which speech engines read by rules of their own (or not at all).
#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

// The language and country `language` (a code of the game's languages) is spoken in, for its
// voice and its numbers: the language's own country, but Great Britain's English, which
// Luxembourg's schools teach, and Portugal's Portuguese, which most of its Portuguese-speaking
// families speak.
QLocale SpokenLocale(const QString& language);

enum class TSign { Plus, Minus, Times, DividedBy, Equals };

// `n` (0 or more) in words of `language`, a code of the game's languages: "dräizéng",
// "vierundzwanzig", "vingt-quatre".
QString SpokenNumber(int n, const QString& language);

// `n` counting things whose word for two is `two` ("zwou" Ellipsen, "duas" estrelas): the words
// of the grammatical gender that says two so, or SpokenNumber's where none does.
QString SpokenCount(int n, const QString& language, const QString& two);

// Whether `one`, the word for one before a noun ("une" étoile, "uma" estrela), is the feminine
// of `language` where the feminine says one differently.
bool FeminineOne(const QString& one, const QString& language);

// `sign` in words of `language`: "plus", "minus", "mol", "gedeelt duerch", "ass gläich".
QString SpokenSign(TSign sign, const QString& language);

// The game's catalogue of `language`, for texts said in a language other than the window's;
// loaded once per thread, null for the source language (and one without a catalogue).
const QTranslator* SpokenCatalogue(const QString& language);
