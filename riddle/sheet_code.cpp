// Writing and reading sheet codes.
#include "riddle/sheet_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "riddle/levels.h"
#include "riddle/riddle_series.h"

namespace riddle {

static_assert(kSeriesVersion == 1,
              "the riddles of a seed have changed: raise kSheetCodeVersion with it");

namespace {

constexpr int kBase = int(kSheetCodeAlphabet.size());
static_assert(kBase == 31, "the check character relies on a prime base");
constexpr int kValueDigits = 11;
constexpr std::size_t kCharacters = kValueDigits + 1;  // with the check character
constexpr int kGroup = 4;

// The settings' places in the code's number, lowest bits first; what is left above them must be
// 0, room for settings to come.
struct TField {
    int bits;
    int shift;
};
constexpr TField kSeed{32, 0};
constexpr TField kLevel{2, 32};
constexpr TField kShapes{1, 34};
constexpr TField kColors{1, 35};
constexpr TField kKey{1, 36};
constexpr TField kGrey{1, 37};
constexpr TField kPerPage{3, 38};
constexpr TField kCount{5, 41};
constexpr int kUsedBits = 46;

std::uint64_t Put(std::uint64_t value, TField field) {
    return value << field.shift;
}
std::uint64_t Get(std::uint64_t number, TField field) {
    return (number >> field.shift) & ((std::uint64_t{1} << field.bits) - 1);
}

// Weights 1 to 12 are different and not 0 modulo the prime 31, so the sum changes with any
// single wrong character and with any two neighbours swapped.
int CheckSum(const std::array<int, kValueDigits + 1>& digits, int version) {
    int sum = version;
    for (int i = 0; i <= kValueDigits; ++i) {
        sum += (i + 1) * digits[std::size_t(i)];
    }
    return sum % kBase;
}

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
std::u32string Typed(std::string_view text) {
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

int ValueOf(char32_t c) {
    const auto at = c < 0x80 ? kSheetCodeAlphabet.find(char(c)) : std::string_view::npos;
    return at != std::string_view::npos ? int(at) : -1;
}

}  // namespace

std::string SheetCode(const TWorksheetOptions& options) {
    const std::uint64_t number =
        Put(options.seed, kSeed) | Put(std::uint64_t(options.level - kFirstLevel), kLevel) |
        Put(options.shapes, kShapes) | Put(options.colors, kColors) | Put(options.key, kKey) |
        Put(options.grey, kGrey) |
        Put(std::uint64_t(options.perPage - kFewestRiddlesPerPage), kPerPage) |
        Put(std::uint64_t(options.count - 1), kCount);
    std::array<int, kValueDigits + 1> digits{};
    std::uint64_t rest = number;
    for (int i = kValueDigits - 1; i >= 0; --i) {
        digits[std::size_t(i)] = int(rest % kBase);
        rest /= kBase;
    }
    // The check character c makes the weighted sum 0: 12 c = -(sum of the rest), and 13 is the
    // inverse of 12 modulo 31.
    digits[kValueDigits] = 0;
    digits[kValueDigits] = (kBase - CheckSum(digits, kSheetCodeVersion)) * 13 % kBase;
    std::string code = "V" + std::to_string(kSheetCodeVersion);
    for (int i = 0; i <= kValueDigits; ++i) {
        if (i % kGroup == 0) {
            code += '-';
        }
        code += kSheetCodeAlphabet[std::size_t(digits[std::size_t(i)])];
    }
    return code;
}

TSheetCodeReading ReadSheetCode(std::string_view text) {
    TSheetCodeReading reading;
    const std::u32string code = Typed(text);
    if (code.empty() || code.front() != U'V') {
        reading.problem = TSheetCodeProblem::Form;
        return reading;
    }
    // The version ends at the first dash; typed without dashes, the last twelve characters are
    // the code's own, since they may be digits too.
    const std::size_t dash = code.find(U'-');
    const std::size_t versionEnd = dash != std::u32string::npos ? dash
                                   : code.size() > kCharacters  ? code.size() - kCharacters
                                                                : 1;
    const std::u32string versionText = code.substr(1, versionEnd - 1);
    std::u32string body = code.substr(versionEnd);
    std::erase(body, U'-');
    bool versionRead = !versionText.empty() && versionText.size() <= 3;
    for (const char32_t c : versionText) {
        versionRead = versionRead && c >= U'0' && c <= U'9';
    }
    if (!versionRead) {
        reading.problem = TSheetCodeProblem::Form;
        return reading;
    }
    int version = 0;
    for (const char32_t c : versionText) {
        version = version * 10 + int(c - U'0');
    }
    reading.version = version;
    if (version != kSheetCodeVersion) {
        reading.problem = TSheetCodeProblem::Version;
        return reading;
    }
    for (const char32_t c : body) {
        if (ValueOf(c) < 0) {
            reading.problem = TSheetCodeProblem::Character;
            reading.character = c;
            return reading;
        }
    }
    if (body.size() != kCharacters) {
        reading.problem = TSheetCodeProblem::Form;
        return reading;
    }
    std::array<int, kValueDigits + 1> digits{};
    for (int i = 0; i <= kValueDigits; ++i) {
        digits[std::size_t(i)] = ValueOf(body[std::size_t(i)]);
    }
    if (CheckSum(digits, version) != 0) {
        reading.problem = TSheetCodeProblem::Mistyped;
        return reading;
    }
    // Eleven digits of base 31 stay below 2^55, within 64 bits.
    std::uint64_t number = 0;
    for (int i = 0; i < kValueDigits; ++i) {
        number = number * kBase + std::uint64_t(digits[std::size_t(i)]);
    }
    TWorksheetOptions& options = reading.options;
    options.seed = std::uint32_t(Get(number, kSeed));
    options.level = kFirstLevel + int(Get(number, kLevel));
    options.shapes = Get(number, kShapes) != 0;
    options.colors = Get(number, kColors) != 0;
    options.key = Get(number, kKey) != 0;
    options.grey = Get(number, kGrey) != 0;
    options.perPage = kFewestRiddlesPerPage + int(Get(number, kPerPage));
    options.count = 1 + int(Get(number, kCount));
    if ((number >> kUsedBits) != 0 || !IsLevel(options.level) ||
        (!options.shapes && !options.colors) || options.perPage > kMostRiddlesPerPage ||
        options.count > kMaxWorksheetRiddles) {
        reading.problem = TSheetCodeProblem::Settings;
        reading.options = TWorksheetOptions();
    }
    return reading;
}

}  // namespace riddle
