// Numbers and signs as a voice says them, on the desktop: the words room's (words/spoken_math.h)
// with ICU's spelling, and the country each language's voice speaks.
#pragma once

#include <QLocale>
#include <QString>

#include "words/spoken_math.h"

class QTranslator;

// The language and country `language` (a code of the game's languages) is spoken in, for its
// voice and its numbers: the language's own country, but Great Britain's English, which
// Luxembourg's schools teach, and Portugal's Portuguese, which most of its Portuguese-speaking
// families speak.
QLocale SpokenLocale(const QString& language);

using TSign = words::TSign;

// words::SpokenNumber, words::SpokenCount, words::FeminineOne and words::SpokenSign in
// `language`, a code of the game's languages, with its own catalogue.
QString SpokenNumber(int n, const QString& language);
QString SpokenCount(int n, const QString& language, const QString& two);
bool FeminineOne(const QString& one, const QString& language);
QString SpokenSign(TSign sign, const QString& language);

// The game's catalogue of `language`, for texts said in a language other than the window's;
// loaded once per thread, null for the source language (and one without a catalogue).
const QTranslator* SpokenCatalogue(const QString& language);
