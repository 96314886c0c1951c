// Writing and reading sheet codes.
#include "riddle/sheet_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "riddle/code_text.h"
#include "riddle/levels.h"
#include "riddle/riddle_series.h"

namespace riddle {

// Packs a worksheet's settings and seed into one number of 46 bits, splits it into eleven base-31
// digits and hands them to CodeOf for the text. Reading takes the digits from ReadCode and runs
// the same steps backwards. Both directions share the field table below, so moving or resizing a
// field changes what codes already printed mean.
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

// Nothing is masked here, so a value too big for its field spills into the next: perPage 10 is
// stored as 8, which sets the lowest bit of kCount.
std::uint64_t Put(std::uint64_t value, TField field) {
    return value << field.shift;
}
std::uint64_t Get(std::uint64_t number, TField field) {
    return (number >> field.shift) & ((std::uint64_t{1} << field.bits) - 1);
}

}  // namespace

std::string SheetCode(const TWorksheetOptions& options) {
    const std::uint64_t number =
        Put(options.seed, kSeed) | Put(std::uint64_t(options.level - kFirstLevel), kLevel) |
        Put(options.shapes, kShapes) | Put(options.colors, kColors) | Put(options.key, kKey) |
        Put(options.grey, kGrey) |
        Put(std::uint64_t(options.perPage - kFewestRiddlesPerPage), kPerPage) |
        Put(std::uint64_t(options.count - 1), kCount);
    // The twelfth slot, the check character's, stays 0 here.
    std::vector<int> digits(kCharacters);
    std::uint64_t rest = number;
    // Fills from the back, so the highest digit comes first: 67 gives 5 in the last place and 2
    // before it, as 2 * 31 + 5.
    for (int i = kValueDigits - 1; i >= 0; --i) {
        digits[std::size_t(i)] = int(rest % kBase);
        rest /= kBase;
    }
    return CodeOf(kSheetCodeVersion, std::move(digits), kGroup);
}

TSheetCodeReading ReadSheetCode(std::string_view text) {
    TSheetCodeReading reading;
    const TCodeReading code = ReadCode(text, kSheetCodeVersion, kCharacters);
    reading.version = code.version;
    reading.character = code.character;
    // By TCodeForm.
    constexpr TSheetCodeProblem kProblems[] = {
        TSheetCodeProblem::None, TSheetCodeProblem::Form, TSheetCodeProblem::Version,
        TSheetCodeProblem::Character, TSheetCodeProblem::Mistyped};
    // The table is indexed by the enum's value, so its order must follow TCodeForm's.
    reading.problem = kProblems[int(code.form)];
    if (code.form != TCodeForm::Read) {
        return reading;
    }
    const std::vector<int>& digits = code.values;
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
    // Fields can hold more than a sheet allows: three bits give perPage 2 to 9 where 6 is the
    // most, and five bits give count 1 to 32 where 24 is.
    if ((number >> kUsedBits) != 0 || !IsLevel(options.level) ||
        (!options.shapes && !options.colors) || options.perPage > kMostRiddlesPerPage ||
        options.count > kMaxWorksheetRiddles) {
        reading.problem = TSheetCodeProblem::Settings;
        // Drops the half-valid settings, so a refused code leaves only the defaults.
        reading.options = TWorksheetOptions();
    }
    return reading;
}

}  // namespace riddle
