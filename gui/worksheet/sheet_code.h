// Sheet codes: everything that makes a worksheet, in a short code printed on each of its pages
// and typed in again to remake the sheet or to open one of its riddles in the game, e.g.
// V1-3K7Q-9M2P-X4HA.
//
// After "V" and the format version come twelve characters of an alphabet without 0, O, 1, I and
// L, which children mix up, in groups of four. The first eleven hold the sheet's settings and
// seed as one number in base 31; the last is a check character, so that a mistyped character or
// two neighbours typed the wrong way round are refused rather than read as another sheet.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "gui/worksheet/worksheet.h"
#include "riddle/riddle_series.h"

// A code's version names both how its characters are laid out and the riddles the generator
// makes from a seed. A program reads codes of its own version only, so an old code never turns
// into another sheet: whenever either changes, the version goes up.
inline constexpr int kSheetCodeVersion = 1;
static_assert(riddle::kSeriesVersion == 1,
              "the riddles of a seed have changed: raise kSheetCodeVersion with it");

// The characters of a code, in the order of their values.
inline constexpr std::string_view kSheetCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// The code of a sheet; `options` must be a sheet the worksheet tools can make.
QString SheetCode(const TWorksheetOptions& options);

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
    TWorksheetOptions options;  // the sheet, when there is no problem
    int version = 0;            // the version the code names, where it names one
    QChar character;            // with Character: the first one that is in no code
};

// Reads a code as a person types it: in either case, with or without the dashes between groups,
// with spaces anywhere.
TSheetCodeReading ReadSheetCode(const QString& text);
