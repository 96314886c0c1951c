/*
 * Compares locales by language and territory alone; each function looks for the exact country
 * first, then for a looser match, and takes the first hit in the order of the list.
 */
#include "gui/speech/voice_choice.h"

#include <algorithm>

std::optional<QLocale> VoiceLocale(const QLocale& wanted, const QList<QLocale>& offered) {
    // QLocale turns a code it does not know into the C locale, which must not count as a language
    // to speak.
    if (wanted.language() == QLocale::C) {
        return std::nullopt;
    }
    const auto same = [&wanted](const QLocale& l) { return l.language() == wanted.language(); };
    const auto exact = std::find_if(offered.begin(), offered.end(), [&](const QLocale& l) {
        return same(l) && l.territory() == wanted.territory();
    });
    if (exact != offered.end()) {
        return *exact;
    }
    // With pt_PT wanted and only pt_BR offered, this gives pt_BR.
    const auto any = std::find_if(offered.begin(), offered.end(), same);
    return any != offered.end() ? std::optional<QLocale>(*any) : std::nullopt;
}

std::optional<QString> VoiceName(const QLocale& wanted, const QList<TOfferedVoice>& offered) {
    const auto listed = std::find_if(offered.begin(), offered.end(), [&](const TOfferedVoice& v) {
        return v.locale.language() == wanted.language() &&
               v.locale.territory() == wanted.territory();
    });
    if (listed != offered.end()) {
        return listed->name;
    }
    // Qt's territory names are English, as speech-dispatcher's voice names are.
    const QString country = QLocale::territoryToString(wanted.territory());
    // The brackets keep one country from matching inside another's name: "(Niger)" is not found in
    // "(Nigeria)".
    const auto named = std::find_if(offered.begin(), offered.end(), [&](const TOfferedVoice& v) {
        return v.name.contains(QLatin1Char('(') + country + QLatin1Char(')'));
    });
    return named != offered.end() ? std::optional<QString>(named->name) : std::nullopt;
}
