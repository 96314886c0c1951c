// Writing and reading sheet codes.
#include "riddle/sheet_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "riddle/code_text.h"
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
    const std::u32string code = CodeText(text);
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
        if (CodeValue(c) < 0) {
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
        digits[std::size_t(i)] = CodeValue(body[std::size_t(i)]);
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
