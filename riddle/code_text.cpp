// Reading a typed code character by character, shared by sheet codes and riddle codes.
#include "riddle/code_text.h"

#include <algorithm>
#include <iterator>

namespace riddle {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// The code points of UTF-8 text. Every byte that is not part of a well-formed character becomes
// one U+FFFD, as Qt's decoding does it, so that a text gives the same reading whether the window
// layer decoded it first or not.
std::u32string Decoded(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const auto byte = [text](std::size_t at) -> unsigned char {
        return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            out += char32_t(lead);
            ++i;
            continue;
        }
        int more = 0;
        char32_t point = 0;
        // The range of the first continuation byte rules out overlong forms, the surrogates
        // and anything beyond U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            point = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            point = lead & 0x0Fu;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            point = lead & 0x07u;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        bool whole = more > 0;
        for (int k = 1; whole && k <= more; ++k) {
            const unsigned char next = byte(i + std::size_t(k));
            whole = next >= low && next <= high;
            point = (point << 6) | (next & 0x3Fu);
            low = 0x80;
            high = 0xBF;
        }
        // A broken character gives up its first byte only: what follows is read again.
        out += whole ? point : kReplacement;
        i += whole ? std::size_t(more) + 1 : 1;
    }
    return out;
}

// Besides a to z, the characters whose capitals (in Unicode's full case mapping) hold letters of
// the alphabet, ß being SS and the ligature ﬁ FI. They are read in capitals, so that a text
// reads as the same sheet, or as none, as it does once put in capitals. Every other character is
// in no code in either case, and is left as typed.
struct TCapitals {
    char32_t small;
    std::u32string_view capitals;
};
constexpr TCapitals kCapitals[] = {
    {U'\u00DF', U"SS"},      {U'\u0131', U"I"},       {U'\u0149', U"\u02BCN"},
    {U'\u017F', U"S"},       {U'\u01F0', U"J\u030C"}, {U'\u1E96', U"H\u0331"},
    {U'\u1E97', U"T\u0308"}, {U'\u1E98', U"W\u030A"}, {U'\u1E99', U"Y\u030A"},
    {U'\u1E9A', U"A\u02BE"}, {U'\uFB00', U"FF"},      {U'\uFB01', U"FI"},
    {U'\uFB02', U"FL"},      {U'\uFB03', U"FFI"},     {U'\uFB04', U"FFL"},
    {U'\uFB05', U"ST"},      {U'\uFB06', U"ST"},
};

// The text as the code reads it: its characters in capitals (see kCapitals), without spaces.
}  // namespace

std::u32string CodeText(std::string_view text) {
    std::u32string code;
    for (const char32_t c : Decoded(text)) {
        if (c == U' ') {
            continue;
        }
        if (c >= U'a' && c <= U'z') {
            code += char32_t(c - U'a' + U'A');
            continue;
        }
        const auto* capitals =
            std::find_if(std::begin(kCapitals), std::end(kCapitals),
                         [c](const TCapitals& entry) { return entry.small == c; });
        if (capitals != std::end(kCapitals)) {
            code += capitals->capitals;
        } else {
            code += c;
        }
    }
    return code;
}

int CodeValue(char32_t c) {
    const auto at = c < 0x80 ? kSheetCodeAlphabet.find(char(c)) : std::string_view::npos;
    return at != std::string_view::npos ? int(at) : -1;
}

int CodeCheckSum(const std::vector<int>& values, int version) {
    int sum = version;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += int(i + 1) * values[i];
    }
    return sum % int(kSheetCodeAlphabet.size());
}

std::string CodeOf(int version, std::vector<int> values, std::size_t group) {
    const int base = int(kSheetCodeAlphabet.size());
    // The check character c makes the weighted sum 0: n c = -(the rest) modulo the prime base.
    values.back() = 0;
    const int weight = int(values.size());
    int inverse = 1;
    while (inverse * weight % base != 1) {
        ++inverse;
    }
    values.back() = (base - CodeCheckSum(values, version)) * inverse % base;
    std::string code = "V" + std::to_string(version);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i % group == 0) {
            code += '-';
        }
        code += kSheetCodeAlphabet[std::size_t(values[i])];
    }
    return code;
}

TCodeReading ReadCode(std::string_view text, int version, std::size_t characters) {
    TCodeReading reading;
    const std::u32string code = CodeText(text);
    if (code.empty() || code.front() != U'V') {
        reading.form = TCodeForm::Form;
        return reading;
    }
    // The version ends at the first dash; typed without dashes, the last characters are the
    // code's own, since they may be digits too.
    const std::size_t dash = code.find(U'-');
    const std::size_t versionEnd = dash != std::u32string::npos ? dash
                                   : code.size() > characters   ? code.size() - characters
                                                                : 1;
    const std::u32string versionText = code.substr(1, versionEnd - 1);
    std::u32string body = code.substr(versionEnd);
    std::erase(body, U'-');
    bool versionRead = !versionText.empty() && versionText.size() <= 3;
    for (const char32_t c : versionText) {
        versionRead = versionRead && c >= U'0' && c <= U'9';
    }
    if (!versionRead) {
        reading.form = TCodeForm::Form;
        return reading;
    }
    for (const char32_t c : versionText) {
        reading.version = reading.version * 10 + int(c - U'0');
    }
    if (reading.version != version) {
        reading.form = TCodeForm::Version;
        return reading;
    }
    for (const char32_t c : body) {
        if (CodeValue(c) < 0) {
            reading.form = TCodeForm::Character;
            reading.character = c;
            return reading;
        }
    }
    if (body.size() != characters) {
        reading.form = TCodeForm::Form;
        return reading;
    }
    for (const char32_t c : body) {
        reading.values.push_back(CodeValue(c));
    }
    if (CodeCheckSum(reading.values, version) != 0) {
        reading.form = TCodeForm::Mistyped;
        reading.values.clear();
    }
    return reading;
}

}  // namespace riddle
