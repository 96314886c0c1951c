// How a typed code is read: the characters of sheet codes and riddle codes alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace riddle {

// The characters of a code, in the order of their values: no 0, O, 1, I or L, which children mix
// up.
inline constexpr std::string_view kSheetCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// The code points of UTF-8 `text` as a code reads them: in capitals (a to z, and the few
// characters whose capitals hold Latin letters, as ß's are SS), without spaces (U+0020). Every
// byte that is not part of a well-formed UTF-8 character is one U+FFFD, as Qt's decoding has it.
std::u32string CodeText(std::string_view text);

// The value of a code character in kSheetCodeAlphabet, or -1.
int CodeValue(char32_t c);

// The weighted sum of a code's values modulo 31, its version added: value i weighs i + 1. With
// fewer than 31 values the weights differ and none is 0 modulo the prime, so the sum changes with
// any one value changed and with any two different neighbours swapped.
int CodeCheckSum(const std::vector<int>& values, int version);

// "V", the version and `values` (the last one left for the check character, which is set so that
// CodeCheckSum is 0) as characters of the alphabet, a dash before every `group` of them.
std::string CodeOf(int version, std::vector<int> values, std::size_t group);

enum class TCodeForm {
    Read,
    Form,       // not "V", a version, "-" and `characters` characters
    Version,    // another version than the one asked for
    Character,  // a character that is in no code
    Mistyped,   // the check character does not match
};

struct TCodeReading {
    TCodeForm form = TCodeForm::Read;
    int version = 0;          // the version the code names, where it names one
    char32_t character = 0;   // with Character: the first character in no code
    std::vector<int> values;  // with Read: the values of the characters, the check's last
};

// Reads a code of `version` with `characters` characters after its version, as a person types
// it (see CodeText, dashes anywhere after the version), looking for the problems in the order of
// TCodeForm: the form up to the version, the version, the characters, their count, the check.
TCodeReading ReadCode(std::string_view text, int version, std::size_t characters);

}  // namespace riddle
