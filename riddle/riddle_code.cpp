// Writing and reading riddle codes.
#include "riddle/riddle_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "riddle/code_text.h"
#include "riddle/sheet_code.h"

namespace riddle {

// Packs a composed riddle into one mixed-radix number, held as fourteen base-31 digits, and
// unpacks it again. RiddleCode pushes each field with its own radix and hands the digits to
// CodeOf; ReadRiddleCode gets them from ReadCode and pops the fields in exactly the reverse order.
// Changing a radix, a table's order or the order of the fields on one side alone makes codes read
// back as other riddles. Both directions consult ProblemOf.
static_assert(kSheetCodeVersion != kRiddleCodeVersion,
              "sheet codes skip the riddle codes' version");

namespace {

constexpr int kBase = int(kSheetCodeAlphabet.size());
// The fields multiply to 36^3 * 504 * 13^12, about 5.5e20 numbers; 31^14 is about 7.6e20, while
// 31^13 would be too small.
constexpr int kValueDigits = 14;
constexpr std::size_t kCharacters = kValueDigits + 1;
constexpr int kGroup = 5;
static_assert(kBase == 31 && kCharacters < 31,
              "weights 1 to 15 differ and none is 0 modulo the prime base");

// The riddle's number in base 31, most significant digit first.
using TNumber = std::array<int, kValueDigits>;

// number = number * radix + value.
void Push(TNumber& number, int radix, int value) {
    // Works from the least significant digit up, as in long multiplication. `value` must lie in
    // 0..radix - 1, or it spills into the field pushed before it and Pop cannot separate the two.
    int carry = value;
    for (int i = kValueDigits - 1; i >= 0; --i) {
        const int next = number[std::size_t(i)] * radix + carry;
        number[std::size_t(i)] = next % kBase;
        carry = next / kBase;
    }
    if (carry != 0) {
        throw std::logic_error("a riddle's number outgrew its code");
    }
}

// Returns number % radix and leaves number / radix.
int Pop(TNumber& number, int radix) {
    // Long division from the most significant digit down, which undoes the latest Push: with last
    // digits 1, 9 (the number 40) and radix 13, it leaves 3 and returns 1.
    int rest = 0;
    for (int i = 0; i < kValueDigits; ++i) {
        const int current = rest * kBase + number[std::size_t(i)];
        number[std::size_t(i)] = current / radix;
        rest = current % radix;
    }
    return rest;
}

// A column's contents as one of 13: 0 none, 1 + s one shape, 4 + 3 s + t two.
constexpr int kColumnStates = 13;
// 9 * 8 * 7 ordered triples of different digits.
constexpr int kTriples = 504;
constexpr int kLooks = 6;

// The rank of `digits` in lexicographic order, counting only triples of different digits: {1, 2,
// 3} is 0, {1, 2, 4} is 1, {1, 3, 2} is 7. Gives -1 for a repeated digit or one outside 1..9,
// which must not reach Push.
int TripleIndex(const std::array<int, 3>& digits) {
    int index = 0;
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
            for (int c = 1; c <= 9; ++c) {
                if (a == b || a == c || b == c) {
                    continue;
                }
                if (std::array<int, 3>{a, b, c} == digits) {
                    return index;
                }
                ++index;
            }
        }
    }
    return -1;
}

// The inverse of TripleIndex, so both must visit triples in the same order. The index counts down
// only on triples of different digits, because && stops before the decrement otherwise.
std::array<int, 3> TripleAt(int index) {
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
            for (int c = 1; c <= 9; ++c) {
                if (a != b && a != c && b != c && index-- == 0) {
                    return {a, b, c};
                }
            }
        }
    }
    return {};
}

// A value not in the table gives N, which is out of range as a base-N field, so callers need a
// value that is present.
template <std::size_t N>
int IndexIn(const std::array<int, N>& table, int value) {
    return int(std::find(table.begin(), table.end(), value) - table.begin());
}

}  // namespace

std::string RiddleCode(const TComposedRiddle& riddle) {
    if (ProblemOf(riddle) != TComposedProblem::None) {
        throw std::invalid_argument("a riddle with a problem has no code");
    }
    // Most significant first: the looks, the digits, then the columns from the top left.
    TNumber number{};
    for (int s = 0; s < kSymbolCount; ++s) {
        Push(number, kLooks, IndexIn(SymbolKinds, riddle.symbols[kKind][s]));
        Push(number, kLooks, IndexIn(SymbolColors, riddle.symbols[kColor][s]));
    }
    Push(number, kTriples, TripleIndex(riddle.symbols[kDigit]));
    for (const auto& row : riddle.cells) {
        for (int c = 0; c < kColumnCount; ++c) {
            const int first = row[c];
            const int second = row[c + kSecondShape];
            // First shape 2 with second shape 1 gives 4 + 6 + 1 = 11; reading takes 11 - 4 = 7
            // apart as 7 / 3 = 2 and 7 % 3 = 1.
            Push(number, kColumnStates,
                 first < 0    ? 0
                 : second < 0 ? 1 + first
                              : 4 + 3 * first + second);
        }
    }
    std::vector<int> digits(number.begin(), number.end());
    digits.push_back(0);  // the check character
    return CodeOf(kRiddleCodeVersion, std::move(digits), kGroup);
}

TRiddleCodeReading ReadRiddleCode(std::string_view text) {
    TRiddleCodeReading reading;
    const TCodeReading code = ReadCode(text, kRiddleCodeVersion, kCharacters);
    reading.version = code.version;
    reading.character = code.character;
    // By TCodeForm.
    constexpr TRiddleCodeProblem kProblems[] = {
        TRiddleCodeProblem::None, TRiddleCodeProblem::Form, TRiddleCodeProblem::Version,
        TRiddleCodeProblem::Character, TRiddleCodeProblem::Mistyped};
    // The table is indexed by the enumerator's value, so its entries must keep the order of
    // TCodeForm.
    reading.problem = kProblems[int(code.form)];
    if (code.form != TCodeForm::Read) {
        return reading;
    }
    const std::vector<int>& digits = code.values;
    TNumber number{};
    std::copy(digits.begin(), digits.begin() + kValueDigits, number.begin());
    TComposedRiddle& riddle = reading.riddle;
    // The last column was pushed last, so it comes off first.
    for (int r = kRowCount - 1; r >= 0; --r) {
        for (int c = kColumnCount - 1; c >= 0; --c) {
            const int state = Pop(number, kColumnStates);
            riddle.cells[r][c] = state == 0 ? -1 : state < 4 ? state - 1 : (state - 4) / 3;
            riddle.cells[r][c + kSecondShape] = state < 4 ? -1 : (state - 4) % 3;
        }
    }
    riddle.symbols[kDigit] = TripleAt(Pop(number, kTriples));
    for (int s = kSymbolCount - 1; s >= 0; --s) {
        // Colour before kind, since RiddleCode pushes the kind first.
        riddle.symbols[kColor][s] = SymbolColors[std::size_t(Pop(number, kLooks))];
        riddle.symbols[kKind][s] = SymbolKinds[std::size_t(Pop(number, kLooks))];
    }
    // Fourteen digits can hold more numbers than there are riddles; a number beyond the last
    // riddle leaves a nonzero quotient after all the pops.
    const bool rest = std::any_of(number.begin(), number.end(), [](int d) { return d != 0; });
    if (rest || ProblemOf(riddle) != TComposedProblem::None) {
        reading.problem = TRiddleCodeProblem::Riddle;
        // Drops the half-valid riddle so that callers get the default one with every problem.
        reading.riddle = TComposedRiddle();
    }
    return reading;
}

}  // namespace riddle
