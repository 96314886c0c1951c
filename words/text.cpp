// UTF-8 helpers and Qt's placeholders for the words room.
#include "words/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace words {

namespace {

// A placeholder at `at` ("%" and one or two digits, 1 to 99): its number, and its length.
int Placeholder(std::string_view text, std::size_t at, std::size_t* length) {
    // 0 stands for no placeholder and leaves `length` unwritten; "%0" gives 0 as well, so callers
    // must test for n > 0 before they use the length.
    if (text[at] != '%' || at + 1 >= text.size() || text[at + 1] < '0' || text[at + 1] > '9') {
        return 0;
    }
    int n = text[at + 1] - '0';
    std::size_t used = 2;
    // A second digit belongs to the number: "%123" is placeholder 12 followed by a "3".
    if (at + 2 < text.size() && text[at + 2] >= '0' && text[at + 2] <= '9') {
        n = n * 10 + (text[at + 2] - '0');
        used = 3;
    }
    *length = used;
    return n;
}

}  // namespace

std::string Arg(std::string_view text, std::initializer_list<std::string_view> args) {
    // The numbers present, lowest first; the i-th of them takes the i-th argument.
    std::vector<int> numbers;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t length = 0;
        if (const int n = Placeholder(text, at, &length); n > 0) {
            numbers.push_back(n);
        }
    }
    // Sorted and without duplicates, a number's index here is the index of its argument: "%3 %1
    // %3" with "a" and "b" gives {1, 3}, hence "b a b".
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    // Placeholders beyond the arguments stay in the text as written, so a second call can fill
    // them: a case of trying fills %1 and %2 first, then %3.
    if (numbers.size() > args.size()) {
        numbers.resize(args.size());
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        const int n = Placeholder(text, at, &length);
        const auto found = std::find(numbers.begin(), numbers.end(), n);
        if (n > 0 && found != numbers.end()) {
            out += *(args.begin() + (found - numbers.begin()));
            at += length;
        } else {
            // Copying byte by byte keeps UTF-8 whole, since "%" never occurs inside a multi-byte
            // sequence.
            out += text[at++];
        }
    }
    return out;
}

std::string Arg(std::string_view text, int n) {
    // The temporary string outlives the call, which copies it into the result, so the view on it
    // stays valid.
    return Arg(text, {std::to_string(n)});
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += items[i];
    }
    return out;
}

std::vector<std::string> Repeated(int count, const std::string& item) {
    // A negative count gives an empty list; cast unclamped, it would become a huge size.
    return std::vector<std::string>(static_cast<std::size_t>(std::max(count, 0)), item);
}

char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t* length) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    // The lead byte tells the length; 0 marks a continuation byte (0x80 to 0xBF), which cannot
    // start a sequence.
    std::size_t size = first < 0x80    ? 1
                       : first >= 0xF0 ? 4
                       : first >= 0xE0 ? 3
                       : first >= 0xC0 ? 2
                                       : 0;
    char32_t c = size == 1   ? first
                 : size == 2 ? first & 0x1F
                 : size == 3 ? first & 0x0F
                             : first & 0x07;
    // A sequence cut off by the end of the text is broken, and the loop then reads none of its
    // bytes.
    bool valid = size > 0 && at + size <= text.size();
    for (std::size_t i = 1; valid && i < size; ++i) {
        valid = (byte(at + i) & 0xC0) == 0x80;
        // Each continuation byte adds six bits: "é" is C3 A9, so 0x03 shifted by six, with 0x29,
        // makes 0xE9.
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    if (length) {
        *length = valid ? size : 1;
    }
    return valid ? c : U'\uFFFD';
}

char32_t CodePointBefore(std::string_view text, std::size_t at) {
    std::size_t start = at - 1;
    // Steps back over continuation bytes to the lead byte, at most four bytes before `at`, the
    // longest sequence there is.
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 &&
           at - start < 4) {
        --start;
    }
    return CodePointAt(text, start);
}

void AppendUtf8(std::string& text, char32_t c) {
    // The inverse of CodePointAt: "−" (U+2212) takes the three-byte branch and becomes E2 88 92.
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsLetter(char32_t c) {
    if (c < 0x80) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    if (c < 0x100) {
        // Below 0xC0 only ª, µ and º are letters; 0xD7 and 0xF7 are the signs × and ÷ amid the
        // accented letters.
        return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
    }
    // Latin's extensions and its modifier letters, Greek and Cyrillic; the game's languages write
    // no others.
    return (c <= 0x2FF) || (c >= 0x370 && c <= 0x3FF && c != 0x37E && c != 0x387) ||
           (c >= 0x400 && c <= 0x52F && !(c >= 0x482 && c <= 0x489)) ||
           (c >= 0x1E00 && c <= 0x1FFF);
}

namespace {

bool IsNumber(char32_t c) {
    // Beyond the digits: superscripts and subscripts, fractions, Roman numerals and enclosed
    // numbers.
    return (c >= '0' && c <= '9') || c == 0xB2 || c == 0xB3 || c == 0xB9 ||
           (c >= 0xBC && c <= 0xBE) || (c >= 0x2070 && c <= 0x2089 && c != 0x2072 && c != 0x2073) ||
           (c >= 0x2150 && c <= 0x2189) || (c >= 0x2460 && c <= 0x249B);
}

bool IsMark(char32_t c) {
    // Combining accents, and the Cyrillic marks that IsLetter leaves out of its range.
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x483 && c <= 0x489);
}

}  // namespace

bool IsLetterOrNumber(char32_t c) {
    return IsLetter(c) || IsNumber(c);
}

bool IsWordCharacter(char32_t c) {
    return IsLetterOrNumber(c) || IsMark(c) || c == '_' || c == 0x203F || c == 0x2040;
}

bool IsSpace(char32_t c) {
    // No-break spaces (0xA0, 0x202F) count too, so Simplified turns them into plain ones.
    return (c >= 0x09 && c <= 0x0D) || c == ' ' || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

char32_t ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') {
        return c - 0x20;
    }
    // The capitals of µ and ÿ lie outside Latin-1, so no fixed offset reaches them.
    if (c == 0xB5) {
        return 0x39C;
    }
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        return c - 0x20;
    }
    if (c == 0xFF) {
        return 0x178;
    }
    // Latin Extended-A pairs its cases, capital first, but for the runs that start on an odd
    // code point.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        // Capitals are even in these runs: 0x101 gives 0x100. In the runs below they are odd:
        // 0x17E gives 0x17D.
        return c & 1 ? c - 1 : c;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return c & 1 ? c : c - 1;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) {
        return c - 0x20;
    }
    if (c >= 0x430 && c <= 0x44F) {
        return c - 0x20;
    }
    // This Cyrillic row lies 0x50 from its capitals, not 0x20: ё (0x451) gives Ё (0x401).
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    return c;
}

char32_t ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        return c + 0x20;
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 0x20;
    }
    if (c == 0x178) {
        return 0xFF;
    }
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        // ToUpper's parity test turned round; the ranges of the two functions must stay the same
        // for the cases to pair.
        return c & 1 ? c : c + 1;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return c & 1 ? c + 1 : c;
    }
    // 0x3A2 is an unassigned gap among the Greek capitals.
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) {
        return c + 0x20;
    }
    if (c >= 0x410 && c <= 0x42F) {
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    return c;
}

bool IsLower(char32_t c) {
    // ToUpper leaves ß as it is, so it has to be named here; a caller that wants a capital must
    // still check that ToUpper changes the letter.
    return c == 0xDF || (ToUpper(c) != c);
}

std::string Simplified(std::string_view text) {
    std::string out;
    bool space = false;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        const char32_t c = CodePointAt(text, at, &length);
        if (IsSpace(c)) {
            space = true;
        } else {
            // A space is written only once a character follows it and something precedes it, which
            // drops both ends: "  a \t b " becomes "a b".
            if (space && !out.empty()) {
                out += ' ';
            }
            space = false;
            // Copies the original bytes, not the decoded code point, so a broken sequence passes
            // through unchanged.
            out.append(text.substr(at, length));
        }
        at += length;
    }
    return out;
}

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test must come first: the unsigned subtraction would wrap for a shorter text, and
    // substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool StartsWith(std::string_view text, std::string_view start) {
    // substr stops at the end of the text, so a text shorter than `start` simply compares unequal.
    return text.substr(0, start.size()) == start;
}

}  // namespace words
