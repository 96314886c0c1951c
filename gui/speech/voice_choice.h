// Which of an engine's voices speaks a language of the game. speech-dispatcher lists espeak-ng's
// voices by language only: Qt files its "pt" voice, Portugal's, under Brazil with Brazil's own,
// so the country must be found in the voice's name as well as in its locale.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

// A voice an engine offers: its name and the locale it is listed under.
struct TOfferedVoice {
    QLocale locale;
    QString name;
};

// The locale to ask the engine for, to speak in `wanted` (a language and its country): `wanted`
// itself where it is offered, otherwise another country's of the same language; none where the
// language is not offered at all.
std::optional<QLocale> VoiceLocale(const QLocale& wanted, const QList<QLocale>& offered);

// The voice for `wanted` among those `offered` under the locale VoiceLocale chose: one listed
// under `wanted`'s country, or else one whose name names that country ("Portuguese (Portugal)");
// none where no voice is of that country, and the engine's own choice then stands.
std::optional<QString> VoiceName(const QLocale& wanted, const QList<TOfferedVoice>& offered);
