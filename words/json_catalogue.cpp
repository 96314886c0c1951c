// The catalogue of a JSON file, looked up as Qt's translators look up their own.

// RapidJSON 1.1 (the one Debian ships) adds to a null pointer when it first grows its empty
// stack, harmlessly but undefined: the sanitizer build leaves that one check off for RapidJSON's
// own functions. Included first, so that the check is off where each of them is declared.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/document.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif

#include "words/json_catalogue.h"

namespace words {

namespace {

std::string Key(std::string_view context, std::string_view source,
                std::string_view disambiguation) {
    std::string key;
    key.reserve(context.size() + source.size() + disambiguation.size() + 2);
    key.append(context).append(1, '\x04').append(source).append(1, '\x04').append(disambiguation);
    return key;
}

// Which of a language's plural forms counts `n`, as Qt's numerus rules for the game's languages
// have it: French says the singular of 0 and 1, the others of 1 alone.
std::size_t PluralForm(std::string_view language, int n) {
    if (language == "fr" || language == "pt") {
        return n <= 1 ? 0 : 1;
    }
    return n == 1 ? 0 : 1;
}

std::string WithCount(std::string text, int n) {
    const std::string number = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
        text.replace(at, 2, number);
        at += number.size();
    }
    return text;
}

}  // namespace

std::optional<TJsonCatalogue> TJsonCatalogue::Parse(std::string_view json) {
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("language") ||
        !document["language"].IsString() || !document.HasMember("contexts") ||
        !document["contexts"].IsObject()) {
        return std::nullopt;
    }
    TJsonCatalogue catalogue;
    catalogue.language_ = document["language"].GetString();
    const rapidjson::Value& contexts = document["contexts"];
    for (rapidjson::SizeType c = 0; c < contexts.MemberCount(); ++c) {
        const auto& context = *(contexts.MemberBegin() + c);
        if (!context.value.IsObject()) {
            return std::nullopt;
        }
        for (rapidjson::SizeType s = 0; s < context.value.MemberCount(); ++s) {
            const auto& source = *(context.value.MemberBegin() + s);
            if (!source.value.IsObject()) {
                return std::nullopt;
            }
            for (rapidjson::SizeType t = 0; t < source.value.MemberCount(); ++t) {
                const auto& told = *(source.value.MemberBegin() + t);
                if (!told.value.IsArray() || told.value.Empty()) {
                    return std::nullopt;
                }
                std::vector<std::string> forms;
                for (rapidjson::SizeType f = 0; f < told.value.Size(); ++f) {
                    const rapidjson::Value& form = told.value[f];
                    if (!form.IsString()) {
                        return std::nullopt;
                    }
                    forms.emplace_back(form.GetString(), form.GetStringLength());
                }
                catalogue.forms_[Key({context.name.GetString(), context.name.GetStringLength()},
                                     {source.name.GetString(), source.name.GetStringLength()},
                                     {told.name.GetString(), told.name.GetStringLength()})] =
                    std::move(forms);
            }
        }
    }
    return catalogue;
}

std::string TJsonCatalogue::Text(const char* context, const char* source,
                                 const char* disambiguation, int n) const {
    auto found = forms_.find(Key(context, source, disambiguation ? disambiguation : ""));
    // As Qt's translators: a text asked for with a disambiguation may have been kept without.
    if (found == forms_.end() && disambiguation && *disambiguation) {
        found = forms_.find(Key(context, source, ""));
    }
    if (found == forms_.end()) {
        return n >= 0 ? WithCount(source, n) : source;
    }
    const std::vector<std::string>& forms = found->second;
    if (n < 0) {
        return forms.front();
    }
    return WithCount(forms[std::min(PluralForm(language_, n), forms.size() - 1)], n);
}

}  // namespace words
