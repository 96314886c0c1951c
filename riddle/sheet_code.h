// Sheet codes: everything that makes a worksheet, in a short code printed on each of its pages
// and typed in again to remake the sheet or to open one of its riddles in the game, e.g.
// V1-3K7Q-9M2P-X4HA.
//
// After "V" and the format version come twelve characters of an alphabet without 0, O, 1, I and
// L, which children mix up, in groups of four. The first eleven hold the sheet's settings and
// seed as one number in base 31; the last is a check character, so that a mistyped character or
// two neighbours typed the wrong way round are refused rather than read as another sheet.
//
// Texts are UTF-8 both ways; the window layer converts at its edge (QString::fromStdString,
// toStdString).
#pragma once

#include <string>
#include <string_view>

#include "riddle/code_text.h"
#include "riddle/sheet_options.h"

namespace riddle {

// A code's version names both how its characters are laid out and the riddles the generator
// makes from a seed (kSeriesVersion, which sheet_code.cpp checks at build time). A program reads
// codes of its own version only, so an old code never turns into another sheet: whenever either
// changes, the version goes up.
inline constexpr int kSheetCodeVersion = 1;

// The code of a sheet, in capitals with dashes ("V1-" and three groups of four); `options` must
// be a sheet the worksheet tools can make. `working` is not part of it.
std::string SheetCode(const TWorksheetOptions& options);

enum class TSheetCodeProblem {
    None,
    Form,       // not "V", a version, "-" and twelve characters
    Version,    // a version this program does not read
    Character,  // a character that is in no code
    Mistyped,   // the check character does not match
    Settings,   // it checks, but names no sheet this program makes
};

struct TSheetCodeReading {
    TSheetCodeProblem problem = TSheetCodeProblem::None;
    TWorksheetOptions options;  // the sheet, when there is no problem; the default otherwise
    int version = 0;            // the version the code names, where it names one
    // With Character: the first character that is in no code, as one code point. The characters
    // that a code is read in capitals for (a to z, and the few whose capitals hold Latin
    // letters, as ß's are SS and ǰ's J and a caron) count as their capitals: "l" is reported as
    // "L", ǰ as the caron. Any other character is reported as typed, and a display puts it in
    // capitals itself. Bytes that are not UTF-8 are U+FFFD.
    char32_t character = 0;
};

// Reads a code as a person types it: in either case, with or without the dashes between groups,
// with spaces (U+0020) anywhere. `text` is UTF-8, read character by character, a character
// being a code point. Every byte that is not part of a well-formed UTF-8 character reads as one
// U+FFFD, as Qt's decoding has it; U+FFFD is in no code, so such bytes are a Character problem
// among the twelve and a Form problem where the "V" or the version should be. The problems are
// looked for in the order of their list: the form up to the version, the version, the
// characters, their count, the check character, the settings.
TSheetCodeReading ReadSheetCode(std::string_view text);

}  // namespace riddle
