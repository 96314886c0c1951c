// UTF-8 text as the words room writes it: Qt's placeholders (%1, %2…), and the few Unicode
// properties the grammar of generated text asks about, without a toolkit.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace words {

// `text` with its placeholders filled as Qt's QString::arg fills them: the lowest-numbered
// placeholder (%1 to %99) present takes the first of `args` at each of its places, the next
// lowest the second, and so on; the text put in is not searched again.
std::string Arg(std::string_view text, std::initializer_list<std::string_view> args);
std::string Arg(std::string_view text, int n);

// `items` with `separator` between each two.
std::string Join(const std::vector<std::string>& items, std::string_view separator);
// `count` times `item`.
std::vector<std::string> Repeated(int count, const std::string& item);

// The code point that starts at `at` of `text` (a valid position), and the number of bytes it
// takes; U+FFFD for a broken sequence, of one byte.
char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t* length = nullptr);
// The code point that ends just before `at` (at > 0).
char32_t CodePointBefore(std::string_view text, std::size_t at);
void AppendUtf8(std::string& text, char32_t c);

// As Qt's QChar says of a code point, for the scripts the game's languages write and their
// neighbours: a letter, a letter or number, white space, and the case of a letter.
bool IsLetter(char32_t c);
bool IsLetterOrNumber(char32_t c);
// A character of a word as a regular expression's \w with Unicode properties: a letter, a
// mark, a number or a connector.
bool IsWordCharacter(char32_t c);
bool IsSpace(char32_t c);
bool IsLower(char32_t c);
char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);

// `text` without white space at its ends, and each run of white space inside as one space.
std::string Simplified(std::string_view text);
bool EndsWith(std::string_view text, std::string_view end);
bool StartsWith(std::string_view text, std::string_view start);

}  // namespace words
