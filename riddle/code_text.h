// How a typed code is read: the characters of sheet codes and riddle codes alike.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace riddle
