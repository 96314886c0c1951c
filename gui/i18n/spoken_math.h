// Numbers and signs as a voice says them, on the desktop: the words room's (words/spoken_math.h)
// with ICU's spelling, and the country each language's voice speaks.
#pragma once

#include <QString>

#include "gui/i18n/desktop_words.h"
#include "words/spoken_math.h"

using TSign = words::TSign;

// words::SpokenNumber, words::SpokenCount, words::FeminineOne and words::SpokenSign in
// `language`, a code of the game's languages, with its own catalogue.
QString SpokenNumber(int n, const QString& language);
QString SpokenCount(int n, const QString& language, const QString& two);
bool FeminineOne(const QString& one, const QString& language);
QString SpokenSign(TSign sign, const QString& language);
