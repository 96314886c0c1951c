// Riddle codes: every composed riddle comes back from its code exactly, as typed in either case
// and with or without dashes; every mistyped character and every swap of two neighbours is
// refused; codes that name no riddle are told apart.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "riddle/riddle_code.h"
#include "riddle/sheet_code.h"

namespace riddle::testing {
namespace {

// A riddle drawn at random, with or without a problem.
TComposedRiddle RandomRiddle(std::mt19937& random) {
    const auto draw = [&random](int n) { return int(random() % unsigned(n)); };
    TComposedRiddle riddle;
    for (int s = 0; s < kSymbolCount; ++s) {
        riddle.symbols[kDigit][s] = 1 + draw(9);
        riddle.symbols[kKind][s] = SymbolKinds[std::size_t(draw(6))];
        riddle.symbols[kColor][s] = SymbolColors[std::size_t(draw(6))];
    }
    for (auto& row : riddle.cells) {
        for (int c = 0; c < kColumnCount; ++c) {
            row[c] = draw(4) - 1;
            row[c + kSecondShape] = row[c] < 0 ? -1 : draw(4) - 1;
        }
    }
    return riddle;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return text;
}

TEST(RiddleCodeTest, EveryRiddleComesBackFromItsCode) {
    std::mt19937 random(20240611u);
    int coded = 0;
    while (coded < 20000) {
        TComposedRiddle riddle = RandomRiddle(random);
        if (ProblemOf(riddle) != TComposedProblem::None) {
            EXPECT_THROW(RiddleCode(riddle), std::invalid_argument);
            continue;
        }
        ++coded;
        const std::string code = RiddleCode(riddle);
        ASSERT_EQ(code.size(), 3u + 15u + 2u) << code;
        ASSERT_EQ(code.substr(0, 3), "V2-");
        std::string bare = code;
        std::erase(bare, '-');
        for (const std::string& typed : {code, Lower(code), bare, " " + Lower(bare) + " "}) {
            const TRiddleCodeReading reading = ReadRiddleCode(typed);
            ASSERT_EQ(reading.problem, TRiddleCodeProblem::None) << typed;
            ASSERT_EQ(reading.riddle, riddle) << typed;
        }
        // A title is not in the code.
        riddle.title = "Eis Rätselen";
        ASSERT_EQ(RiddleCode(riddle), code);
    }
}

// Every character of a few codes mistyped as every other character of the alphabet, and every
// two different neighbours swapped: none reads as a riddle.
TEST(RiddleCodeTest, EveryMistypeAndSwapIsRefused) {
    std::mt19937 random(7u);
    for (int n = 0; n < 40;) {
        const TComposedRiddle riddle = RandomRiddle(random);
        if (ProblemOf(riddle) != TComposedProblem::None) {
            continue;
        }
        ++n;
        std::string code = RiddleCode(riddle);
        std::erase(code, '-');
        const std::string body = code.substr(2);
        for (std::size_t i = 0; i < body.size(); ++i) {
            for (const char c : kSheetCodeAlphabet) {
                if (c == body[i]) {
                    continue;
                }
                std::string typed = body;
                typed[i] = c;
                EXPECT_EQ(ReadRiddleCode("V2" + typed).problem, TRiddleCodeProblem::Mistyped)
                    << code << " with " << c << " at " << i;
            }
            if (i + 1 < body.size() && body[i] != body[i + 1]) {
                std::string typed = body;
                std::swap(typed[i], typed[i + 1]);
                EXPECT_EQ(ReadRiddleCode("V2" + typed).problem, TRiddleCodeProblem::Mistyped)
                    << code << " swapped at " << i;
            }
        }
    }
}

struct TCodeCase {
    const char* name;
    std::string text;
    TRiddleCodeProblem problem;
};

TEST(RiddleCodeTest, CodesThatNameNoRiddleSayWhy) {
    TComposedRiddle riddle;
    riddle.symbols = {{{3, 1, 8}, {stSquare, stCircle, stTriangle}, {clRed, clBlue, clLime}}};
    riddle.cells = {
        {{0, 1, 2, -1, -1, 2}, {0, 1, 2, -1, -1, 2}, {0, 1, 2, -1, 1, -1}, {0, 1, 2, -1, -1, -1}}};
    const std::string code = RiddleCode(riddle);
    const std::string body = code.substr(3);
    // All fourteen characters of the number at their highest: beyond every riddle, yet checked.
    std::string highest(14, 'Z');
    int sum = 2;
    for (int i = 0; i < 14; ++i) {
        sum += (i + 1) * 30;
    }
    highest += kSheetCodeAlphabet[std::size_t((31 - sum % 31) * 29 % 31)];
    const TCodeCase cases[] = {
        {"Empty", "", TRiddleCodeProblem::Form},
        {"NoV", body, TRiddleCodeProblem::Form},
        {"NoVersion", "V-" + body, TRiddleCodeProblem::Form},
        {"SheetVersion", "V1-" + body, TRiddleCodeProblem::Version},
        {"LaterVersion", "V3-" + body, TRiddleCodeProblem::Version},
        {"LetterO", "V2-" + body.substr(0, 4) + "O" + body.substr(5),
         TRiddleCodeProblem::Character},
        {"OneShort", code.substr(0, code.size() - 1), TRiddleCodeProblem::Form},
        {"OneLong", code + "2", TRiddleCodeProblem::Form},
        {"SheetCodeLength", "V2-3K7Q-9M2P-X4HA", TRiddleCodeProblem::Form},
        {"BeyondEveryRiddle", "V2-" + highest, TRiddleCodeProblem::Riddle},
        {"Fits", code, TRiddleCodeProblem::None},
    };
    for (const TCodeCase& c : cases) {
        EXPECT_EQ(ReadRiddleCode(c.text).problem, c.problem) << c.name << ": " << c.text;
    }
    EXPECT_EQ(ReadRiddleCode("V2-" + body.substr(0, 4) + "O" + body.substr(5)).character, U'O');
    EXPECT_EQ(ReadRiddleCode(code).riddle, riddle);
    // A riddle code is no sheet code: the sheet reader names its version and stops.
    EXPECT_EQ(ReadSheetCode(code).problem, TSheetCodeProblem::Version);
}

}  // namespace
}  // namespace riddle::testing
