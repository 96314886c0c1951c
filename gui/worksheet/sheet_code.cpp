// Writing and reading sheet codes.
#include "gui/worksheet/sheet_code.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "riddle/levels.h"

namespace {

constexpr int kBase = int(kSheetCodeAlphabet.size());
static_assert(kBase == 31, "the check character relies on a prime base");
constexpr int kValueDigits = 11;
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

int ValueOf(QChar c) {
    const auto at = kSheetCodeAlphabet.find(char(c.toUpper().toLatin1()));
    return c.unicode() < 128 && at != std::string_view::npos ? int(at) : -1;
}

}  // namespace

QString SheetCode(const TWorksheetOptions& options) {
    const std::uint64_t number =
        Put(options.seed, kSeed) | Put(std::uint64_t(options.level - riddle::kFirstLevel), kLevel) |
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
    QString code = QStringLiteral("V%1").arg(kSheetCodeVersion);
    for (int i = 0; i <= kValueDigits; ++i) {
        if (i % kGroup == 0) {
            code += QLatin1Char('-');
        }
        code += QLatin1Char(kSheetCodeAlphabet[std::size_t(digits[std::size_t(i)])]);
    }
    return code;
}

TSheetCodeReading ReadSheetCode(const QString& text) {
    TSheetCodeReading reading;
    QString code = text.toUpper();
    code.remove(QLatin1Char(' '));
    if (!code.startsWith(QLatin1Char('V'))) {
        reading.problem = TSheetCodeProblem::Form;
        return reading;
    }
    // The version ends at the first dash; typed without dashes, the last twelve characters are
    // the code's own, since they may be digits too.
    const qsizetype dash = code.indexOf(QLatin1Char('-'));
    const qsizetype versionEnd =
        dash >= 0 ? dash : std::max<qsizetype>(1, code.size() - kValueDigits - 1);
    const QString versionText = code.mid(1, versionEnd - 1);
    QString body = code.mid(versionEnd);
    body.remove(QLatin1Char('-'));
    bool versionRead = !versionText.isEmpty() && versionText.size() <= 3;
    for (const QChar c : versionText) {
        versionRead = versionRead && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    }
    if (!versionRead) {
        reading.problem = TSheetCodeProblem::Form;
        return reading;
    }
    const int version = versionText.toInt();
    reading.version = version;
    if (version != kSheetCodeVersion) {
        reading.problem = TSheetCodeProblem::Version;
        return reading;
    }
    for (const QChar c : body) {
        if (ValueOf(c) < 0) {
            reading.problem = TSheetCodeProblem::Character;
            reading.character = c;
            return reading;
        }
    }
    if (body.size() != kValueDigits + 1) {
        reading.problem = TSheetCodeProblem::Form;
        return reading;
    }
    std::array<int, kValueDigits + 1> digits{};
    for (int i = 0; i <= kValueDigits; ++i) {
        digits[std::size_t(i)] = ValueOf(body[i]);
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
    options.level = riddle::kFirstLevel + int(Get(number, kLevel));
    options.shapes = Get(number, kShapes) != 0;
    options.colors = Get(number, kColors) != 0;
    options.key = Get(number, kKey) != 0;
    options.grey = Get(number, kGrey) != 0;
    options.perPage = kFewestRiddlesPerPage + int(Get(number, kPerPage));
    options.count = 1 + int(Get(number, kCount));
    if ((number >> kUsedBits) != 0 || !riddle::IsLevel(options.level) ||
        (!options.shapes && !options.colors) || options.perPage > kMostRiddlesPerPage ||
        options.count > kMaxWorksheetRiddles) {
        reading.problem = TSheetCodeProblem::Settings;
        reading.options = TWorksheetOptions();
    }
    return reading;
}
