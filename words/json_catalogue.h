// A catalogue read from the plain data file the build makes of each translator's catalogue
// (gui/i18n/vexorad_LANG.ts): the same translations, for faces and tests without Qt.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/language.h"

namespace words {

// The file is one JSON object: {"language": "de", "contexts": {CONTEXT: {SOURCE:
// {DISAMBIGUATION: [FORM, ...]}}}}, the disambiguation "" for none, one form for a text without
// plural forms and the language's plural forms in Qt's order for one with them.
class TJsonCatalogue final : public ICatalogue {
public:
    // The catalogue in `json`; nothing where it is not such a file.
    static std::optional<TJsonCatalogue> Parse(std::string_view json);
    // The catalogue of the source language: every text is its own translation.
    TJsonCatalogue() = default;

    const std::string& Language() const { return language_; }
    std::string Text(const char* context, const char* source, const char* disambiguation = nullptr,
                     int n = -1) const override;

private:
    std::string language_;
    // By context, source and disambiguation, joined by '\x04'.
    std::map<std::string, std::vector<std::string>, std::less<>> forms_;
};

}  // namespace words
