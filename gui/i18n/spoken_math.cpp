// The spoken numbers and signs of the words room, in a language of the game, on the desktop.
#include "gui/i18n/spoken_math.h"

QString SpokenNumber(int n, const QString& language) {
    return FromWords(words::SpokenNumber(n, SpokenWords(language)));
}

QString SpokenCount(int n, const QString& language, const QString& two) {
    return FromWords(words::SpokenCount(n, SpokenWords(language), ToWords(two)));
}

bool FeminineOne(const QString& one, const QString& language) {
    return words::FeminineOne(ToWords(one), SpokenWords(language));
}

QString SpokenSign(TSign sign, const QString& language) {
    return FromWords(words::SpokenSign(sign, SpokenWords(language)));
}
