// Luxembourgish drops a word's final "n" before most consonants ("a Stär", "en Dräieck" but "e
// Krees"): the n stays only before a vowel and before d, h, n, t or z, and at the end of a
// sentence. Generated text must follow the rule, since its words meet at run time.
#pragma once

#include <string>
#include <string_view>

namespace words {

// Whether a final "n" stays before `next`, the UTF-8 text that follows it (its first letter
// counts; empty or a non-letter keeps the n).
bool KeepsFinalN(std::string_view next);

// `text` with the rule applied to the short words that carry the movable n: "an", "en", "den",
// "un" (any case of their first letter), wherever one is followed by a space and a word.
std::string ApplyNRule(std::string_view text);

}  // namespace words
