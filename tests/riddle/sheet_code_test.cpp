// Sheet codes as teachers and children type them: every sheet comes back from its code, and
// typing errors, unknown versions and impossible sheets are refused, never read as another sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "riddle/sheet_code.h"
#include "support/sheet_options_fixture.h"

namespace riddle {

// Problems by name in the failure messages.
void PrintTo(TSheetCodeProblem problem, std::ostream* out) {
    constexpr const char* kNames[] = {"None",      "Form",     "Version",
                                      "Character", "Mistyped", "Settings"};
    *out << kNames[static_cast<int>(problem)];
}

namespace testing {
namespace {

using vexorad::testing::Sheet;

// What a code holds of a sheet (all but the working), to compare and to show.
std::string Described(const TWorksheetOptions& o) {
    return "level " + std::to_string(o.level) + ", " + std::to_string(o.count) + " riddles, " +
           std::to_string(o.perPage) + " a page, seed " + std::to_string(o.seed) +
           (o.shapes ? ", shapes" : "") + (o.colors ? ", colours" : "") + (o.key ? ", key" : "") +
           (o.grey ? ", grey" : "");
}

// The code with the character at `at` (counting only the twelve after "V1-") replaced by
// `text`, which may be several bytes.
std::string WithCharacter(std::string code, int at, const std::string& text) {
    code.replace(std::size_t(3 + at + at / 4), 1, text);
    return code;
}

// The twelve characters of a code, without "V1" and the dashes.
std::string Body(const std::string& code) {
    std::string body = code.substr(3);
    std::erase(body, '-');
    return body;
}

std::string Small(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

const std::vector<TWorksheetOptions>& Sheets() {
    static const std::vector<TWorksheetOptions> sheets = {
        TWorksheetOptions(),  // the dialog's start
        Sheet(1, true, false, 1, 0, 2, false, false),
        Sheet(4, true, true, 24, 0xFFFFFFFFu, 6, true, true),
        Sheet(2, false, true, 13, 123456789, 3, true, true),
        Sheet(3, true, false, 7, 42, 5, false, false),
        Sheet(4, false, true, 24, 1u << 31, 4, true, false),
    };
    return sheets;
}

TEST(SheetCodeTest, EverySheetComesBack) {
    const std::regex shape("^V1(-[2-9A-HJKMNP-Z]{4}){3}$");
    for (const TWorksheetOptions& sheet : Sheets()) {
        SCOPED_TRACE(Described(sheet));
        const std::string code = SheetCode(sheet);
        EXPECT_TRUE(std::regex_match(code, shape)) << code;
        const TSheetCodeReading reading = ReadSheetCode(code);
        EXPECT_EQ(reading.problem, TSheetCodeProblem::None);
        EXPECT_EQ(Described(reading.options), Described(sheet));
        EXPECT_EQ(reading.version, 1);
        EXPECT_EQ(reading.character, U'\0');
    }
}

// The working under the key is the printer's choice, not the sheet's: no code holds it.
TEST(SheetCodeTest, TheWorkingIsNotPartOfTheCode) {
    TWorksheetOptions sheet = Sheet(2, true, true, 8, 1000);
    const std::string without = SheetCode(sheet);
    sheet.working = true;
    EXPECT_EQ(SheetCode(sheet), without);
    EXPECT_FALSE(ReadSheetCode(without).options.working);
}

// Sheets printed with version 1 are made again from these codes, by every program to come that
// reads version 1.
TEST(SheetCodeTest, PrintedCodesStayTheSame) {
    const struct {
        TWorksheetOptions sheet;
        const char* code;
    } kPrinted[] = {
        {TWorksheetOptions(), "V1-22MU-VAQ6-N3MD"},
        {Sheet(1, true, false, 1, 0, 2, false, false), "V1-2222-ND4K-V5JP"},
        {Sheet(4, true, true, 24, 0xFFFFFFFFu, 6, true, true), "V1-23YX-B69H-BZSN"},
        {Sheet(2, false, true, 13, 123456789, 3, true, true), "V1-232K-2VFP-8EG2"},
        {Sheet(3, true, false, 7, 42, 5, false, false), "V1-22JG-GSXJ-6ABR"},
    };
    for (const auto& printed : kPrinted) {
        EXPECT_EQ(SheetCode(printed.sheet), printed.code);
        EXPECT_EQ(Described(ReadSheetCode(printed.code).options), Described(printed.sheet))
            << printed.code;
    }
}

// As a person types a code: small letters, no dashes or dashes elsewhere, spaces anywhere.
TEST(SheetCodeTest, EveryWayOfTypingACodeReadsTheSheet) {
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> typed;
    } kTypings[] = {
        {"small letters", [](const std::string& code) { return Small(code); }},
        {"without dashes", [](const std::string& code) { return "V1" + Body(code); }},
        {"small, without dashes, stray spaces",
         [](const std::string& code) {
             std::string typed = Small("V1" + Body(code));
             typed.insert(5, "  ");
             return typed;
         }},
        {"a space after every character",
         [](const std::string& code) {
             std::string typed = " ";
             for (const char c : code) {
                 typed += std::string(1, c) + " ";
             }
             return typed;
         }},
        {"dashes doubled",
         [](const std::string& code) {
             std::string typed;
             for (const char c : code) {
                 typed += c == '-' ? std::string("--") : std::string(1, c);
             }
             return typed;
         }},
        {"groups of three",
         [](const std::string& code) {
             const std::string body = Body(code);
             return "V1-" + body.substr(0, 3) + "-" + body.substr(3, 3) + "-" + body.substr(6, 3) +
                    "-" + body.substr(9);
         }},
        {"a dash at the end", [](const std::string& code) { return code + "-"; }},
        {"the version with a 0 before it",
         [](const std::string& code) { return "V01" + code.substr(2); }},
        {"small v, the version's 0 and no dashes",
         [](const std::string& code) { return "v01" + Body(code); }},
    };
    for (const TWorksheetOptions& sheet : Sheets()) {
        for (const auto& typing : kTypings) {
            const std::string typed = typing.typed(SheetCode(sheet));
            SCOPED_TRACE(std::string(typing.name) + ": " + typed);
            const TSheetCodeReading reading = ReadSheetCode(typed);
            EXPECT_EQ(reading.problem, TSheetCodeProblem::None);
            EXPECT_EQ(Described(reading.options), Described(sheet));
            EXPECT_EQ(reading.version, 1);
        }
    }
}

// The few characters whose capitals are letters of the codes read as those capitals, as in a text
// put in capitals.
TEST(SheetCodeTest, CharactersWhoseCapitalsAreCodeLettersReadAsThem) {
    const struct {
        const char* small;
        const char* capitals;
    } kSmalls[] = {
        {"\u017F", "S"}, {"\u00DF", "SS"}, {"\uFB00", "FF"}, {"\uFB05", "ST"}, {"\uFB06", "ST"},
    };
    for (const auto& small : kSmalls) {
        // The first sheet whose code has those capitals, typed without dashes so that they
        // stand side by side.
        TWorksheetOptions sheet;
        while (Body(SheetCode(sheet)).find(small.capitals) == std::string::npos) {
            ASSERT_LT(++sheet.seed, 10'000'000u) << "no code with " << small.capitals;
        }
        const std::string body = Body(SheetCode(sheet));
        std::string typed = "V1" + body;
        typed.replace(typed.find(small.capitals), std::string(small.capitals).size(), small.small);
        SCOPED_TRACE(typed);
        const TSheetCodeReading reading = ReadSheetCode(typed);
        EXPECT_EQ(reading.problem, TSheetCodeProblem::None);
        EXPECT_EQ(Described(reading.options), Described(sheet));
    }
}

// Sheets that differ in one setting have different codes.
TEST(SheetCodeTest, EverySettingChangesTheCode) {
    const TWorksheetOptions base = Sheet(2, true, true, 8, 1000, 4, true, false);
    const std::function<void(TWorksheetOptions&)> kChanges[] = {
        [](TWorksheetOptions& o) { o.level = 3; },
        [](TWorksheetOptions& o) { o.shapes = false; },
        [](TWorksheetOptions& o) { o.colors = false; },
        [](TWorksheetOptions& o) { o.count = 9; },
        [](TWorksheetOptions& o) { o.perPage = 5; },
        [](TWorksheetOptions& o) { o.key = false; },
        [](TWorksheetOptions& o) { o.grey = true; },
        [](TWorksheetOptions& o) { o.seed = 1001; },
    };
    std::set<std::string> codes{SheetCode(base)};
    for (const auto& change : kChanges) {
        TWorksheetOptions other = base;
        change(other);
        codes.insert(SheetCode(other));
    }
    EXPECT_EQ(codes.size(), std::size(kChanges) + 1);
}

// Every single mistyped character and every two neighbours swapped, in codes of many sheets.
TEST(SheetCodeTest, EveryTypingSlipIsRefused) {
    for (const std::uint32_t seed : {0u, 77u, 4000000000u}) {
        const std::string code = SheetCode(Sheet(3, true, true, 24, seed, 4, true, false));
        const std::string body = Body(code);
        for (int at = 0; at < 12; ++at) {
            for (const char c : kSheetCodeAlphabet) {
                if (c != body[std::size_t(at)]) {
                    const std::string slip = WithCharacter(code, at, std::string(1, c));
                    EXPECT_EQ(ReadSheetCode(slip).problem, TSheetCodeProblem::Mistyped) << slip;
                }
            }
            if (at < 11 && body[std::size_t(at)] != body[std::size_t(at) + 1]) {
                const std::string swapped = WithCharacter(
                    WithCharacter(code, at, std::string(1, body[std::size_t(at) + 1])), at + 1,
                    std::string(1, body[std::size_t(at)]));
                EXPECT_EQ(ReadSheetCode(swapped).problem, TSheetCodeProblem::Mistyped) << swapped;
            }
        }
    }
}

struct TRefusal {
    std::string name;
    std::string code;
    TSheetCodeProblem problem;
    int version;
    char32_t character = 0;  // with Character
};

std::vector<TRefusal> Refusals() {
    const std::string good = SheetCode(TWorksheetOptions());
    const std::string body = good.substr(2);  // "-" and the three groups
    const std::string twelve = Body(good);
    std::vector<TRefusal> refusals = {
        {"nothing", "", TSheetCodeProblem::Form, 0},
        {"only spaces", "   ", TSheetCodeProblem::Form, 0},
        {"no version", "V-" + good.substr(3), TSheetCodeProblem::Form, 0},
        {"no V", good.substr(1), TSheetCodeProblem::Form, 0},
        {"a seed, not a code", "12345", TSheetCodeProblem::Form, 0},
        {"a group short", good.substr(0, 12), TSheetCodeProblem::Form, 1},
        {"a character more", good + "A", TSheetCodeProblem::Form, 1},
        {"version 2", "V2" + body, TSheetCodeProblem::Version, 2},
        {"version 0", "V0" + body, TSheetCodeProblem::Version, 0},
        {"version 10", "V10" + body, TSheetCodeProblem::Version, 10},
        {"version 10 without dashes", "V10" + twelve, TSheetCodeProblem::Version, 10},
        {"a version of four digits", "V0001" + body, TSheetCodeProblem::Form, 0},
        {"a letter for the version", "VX" + body, TSheetCodeProblem::Form, 0},
        // Bytes that are not UTF-8 are no letter or digit where the V and the version go.
        {"a byte that is no UTF-8 before the V", "\xFF" + good, TSheetCodeProblem::Form, 0},
        {"a byte that is no UTF-8 in the version", "V\xFF" + body, TSheetCodeProblem::Form, 0},
        // Without dashes the version ends twelve characters before the end: each byte of a
        // broken character counts as one, so "12" is the version.
        {"a broken character's bytes count one each", "V12\xE1\x80" + twelve.substr(2),
         TSheetCodeProblem::Version, 12},
        // A character beyond U+FFFF is one character too.
        {"an emoji in a code without dashes",
         "V1" + twelve.substr(0, 4) + "\U0001F600" + twelve.substr(5), TSheetCodeProblem::Character,
         1, U'\U0001F600'},
    };
    // Characters that no code has, and what the reading reports of them: a to z, and the
    // characters whose capitals hold Latin letters, in capitals; any other as typed.
    const struct {
        const char* name;
        const char* typed;
        char32_t reported;
    } kCharacters[] = {
        {"0", "0", U'0'},
        {"O", "O", U'O'},
        {"1", "1", U'1'},
        {"I", "I", U'I'},
        {"L", "L", U'L'},
        {"small l", "l", U'L'},
        {"#", "#", U'#'},
        {"a tab, which is no space", "\t", U'\t'},
        {"a no-break space", "\u00A0", U'\u00A0'},
        {"\u00C4", "\u00C4", U'\u00C4'},
        {"small \u00E4", "\u00E4", U'\u00E4'},
        {"\u00E9", "\u00E9", U'\u00E9'},
        {"an emoji", "\U0001F600", U'\U0001F600'},
        // Its capital I, which no code has.
        {"dotless \u0131", "\u0131", U'I'},
        // Capitals of more than one character: J and a caron, N after an apostrophe.
        {"\u01F0", "\u01F0", U'\u030C'},
        {"\u0149", "\u0149", U'\u02BC'},
        // F and I, which no code has.
        {"the ligature \uFB01", "\uFB01", U'I'},
        // Bytes that are not UTF-8 read as U+FFFD.
        {"a character cut short", "\xC3", U'\uFFFD'},
        {"a byte that begins no character", "\xFF", U'\uFFFD'},
        {"a continuation byte alone", "\x80", U'\uFFFD'},
        {"an overlong /", "\xC0\xAF", U'\uFFFD'},
        {"an overlong / of three bytes", "\xE0\x80\xAF", U'\uFFFD'},
        {"an overlong / of four bytes", "\xF0\x80\x80\xAF", U'\uFFFD'},
        {"a surrogate", "\xED\xA0\x80", U'\uFFFD'},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U'\uFFFD'},
    };
    for (const auto& c : kCharacters) {
        refusals.push_back({std::string("with ") + c.name, WithCharacter(good, 5, c.typed),
                            TSheetCodeProblem::Character, 1, c.reported});
    }
    // Codes that check but name no sheet: no riddle can be made of them.
    refusals.push_back({"25 riddles", SheetCode(Sheet(1, true, true, 25, 1, 4, true, false)),
                        TSheetCodeProblem::Settings, 1});
    refusals.push_back({"7 a page", SheetCode(Sheet(1, true, true, 8, 1, 7, true, false)),
                        TSheetCodeProblem::Settings, 1});
    refusals.push_back({"no look at all", SheetCode(Sheet(1, false, false, 8, 1, 4, true, false)),
                        TSheetCodeProblem::Settings, 1});
    return refusals;
}

TEST(SheetCodeTest, BadCodesAreRefusedWithTheReason) {
    for (const TRefusal& refusal : Refusals()) {
        SCOPED_TRACE(refusal.name + ": \"" + refusal.code + "\"");
        const TSheetCodeReading reading = ReadSheetCode(refusal.code);
        EXPECT_EQ(reading.problem, refusal.problem);
        EXPECT_EQ(reading.version, refusal.version);
        EXPECT_EQ(std::uint32_t(reading.character), std::uint32_t(refusal.character));
        // A refused code names no sheet.
        EXPECT_EQ(Described(reading.options), Described(TWorksheetOptions()));
    }
}

// A number beyond every setting there is: whichever check character is typed, it is refused,
// and the one that checks is refused as no sheet.
TEST(SheetCodeTest, ANumberBeyondTheSettingsIsNoSheet) {
    const std::string beyond = WithCharacter(SheetCode(TWorksheetOptions()), 0, "Z");
    int checking = 0;
    for (const char c : kSheetCodeAlphabet) {
        const TSheetCodeProblem problem =
            ReadSheetCode(WithCharacter(beyond, 11, std::string(1, c))).problem;
        EXPECT_TRUE(problem == TSheetCodeProblem::Mistyped ||
                    problem == TSheetCodeProblem::Settings)
            << c;
        checking += problem == TSheetCodeProblem::Settings;
    }
    EXPECT_EQ(checking, 1);
}

}  // namespace
}  // namespace testing
}  // namespace riddle
