// The words room (words/) on the desktop: Qt's catalogues and ICU's spelling handed to it, and
// its UTF-8 texts as QStrings.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "words/language.h"

class QTranslator;

// The language and country `language` (a code of the game's languages) is spoken in, for its
// voice and its numbers: the language's own country, but Great Britain's English, which
// Luxembourg's schools teach, and Portugal's Portuguese, which most of its Portuguese-speaking
// families speak.
QLocale SpokenLocale(const QString& language);

// The game's catalogue of `language`, for texts said in a language other than the window's;
// loaded once per thread, null for the source language (and one without a catalogue).
const QTranslator* SpokenCatalogue(const QString& language);

// The catalogues installed in the application now, as tr finds its texts: the window's
// language.
class TInstalledCatalogue final : public words::ICatalogue {
public:
    std::string Text(const char* context, const char* source, const char* disambiguation = nullptr,
                     int n = -1) const override;
};

// One catalogue loaded apart (see SpokenCatalogue); null for the source language.
class TTranslatorCatalogue final : public words::ICatalogue {
public:
    explicit TTranslatorCatalogue(const QTranslator* translator) : translator_(translator) {}
    std::string Text(const char* context, const char* source, const char* disambiguation = nullptr,
                     int n = -1) const override;

private:
    const QTranslator* translator_;
};

// ICU's spelling of numbers, in the country SpokenLocale gives each language.
class TIcuSpeller final : public words::ISpeller {
public:
    std::optional<std::string> Spelled(int n, std::string_view language,
                                       std::string_view ruleSet) const override;
};

// The language the window speaks now, with the installed catalogues and ICU's spelling; what it
// refers to lives as long as the program.
words::TLanguage WindowWords();
// `code`, a language of the game, with its own catalogue whatever the window speaks; what it
// refers to lives as long as the calling thread.
words::TLanguage SpokenWords(const QString& code);

inline QString FromWords(const std::string& text) {
    return QString::fromStdString(text);
}
QStringList FromWords(const std::vector<std::string>& lines);
inline std::string ToWords(const QString& text) {
    return text.toStdString();
}
