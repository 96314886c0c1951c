// Many seeded riddles at every level and option setting: each must be sound as shown.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "riddle/game.h"
#include "riddle/levels.h"
#include "riddle/memory_elements.h"
#include "support/answer_oracle.h"

namespace riddle::testing {
namespace {

// Generates long runs of seeded riddles for each level and look setting and checks every board as
// a player would see it. The test body plays the riddles, and CheckRiddle rebuilds the rows from
// visible shapes, legend and printed sums, then solves them by brute force. The single answer
// found must equal the hidden digits. Layout and the limits each level puts on second shapes are
// checked afterwards.
struct TSetting {
    int level;
    bool shapes, colors;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// TSetting. {3, false, true} prints as "level 3, colours".
void PrintTo(const TSetting& s, std::ostream* out) {
    *out << "level " << s.level << (s.shapes ? ", shapes" : "") << (s.colors ? ", colours" : "");
}

class RiddlePropertyTest : public ::testing::TestWithParam<TSetting> {};

// The ASSERT and FAIL macros return from this function alone, so the caller has to ask
// HasFatalFailure() before going on.
void CheckRiddle(const TMemoryElements& memory, const TGameState& s, const TSetting& setting) {
    const auto& digits = s.aSymbols[kDigit];
    ASSERT_EQ(std::set<int>(digits.begin(), digits.end()).size(), 3u);
    for (int d : digits) {
        ASSERT_TRUE(d >= 1 && d <= 9);
    }
    // Looks need to differ only in an option that is on. With shapes off, for example, all three
    // symbols are circles and colour alone tells them apart.
    if (setting.shapes) {
        const auto& kinds = s.aSymbols[kKind];
        ASSERT_EQ(std::set<int>(kinds.begin(), kinds.end()).size(), 3u);
    }
    if (setting.colors) {
        const auto& colors = s.aSymbols[kColor];
        ASSERT_EQ(std::set<int>(colors.begin(), colors.end()).size(), 3u);
    }

    // The rows as the player reads them: shapes matched to the legend by their look, and the sums
    // as printed.
    std::array<vexorad::testing::TSeenShape, 3> legend;
    for (int i = 0; i < kSymbolCount; ++i) {
        legend[i] = {true, memory.legend[i].kind, memory.legend[i].color};
    }
    std::array<vexorad::testing::TSeenRow, 3> rows;
    // Stops before the question row, whose result field holds "?" and would make std::stoi throw.
    for (int r = 0; r < kEquationRows; ++r) {
        std::array<vexorad::testing::TSeenShape, 6> seen;
        for (int cell = 0; cell < kCellsPerRow; ++cell) {
            const TMemoryShape& shape = memory.cells[r][cell];
            seen[cell] = {shape.visible, shape.kind, shape.color};
        }
        rows[r] = vexorad::testing::SeenRow(seen, legend, std::stoi(memory.results[r].text));
    }
    // Works from looks and sums alone, so two digit triples that fit the same rows count as a
    // failure even if one is the hidden triple.
    const std::vector<std::array<int, 3>> answers = vexorad::testing::AnswersByBruteForce(rows);
    ASSERT_EQ(answers.size(), 1u) << "not exactly one answer";
    ASSERT_EQ(answers[0], digits) << "the hidden digits do not solve the rows";

    int questionRow = 0;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            ASSERT_TRUE(memory.cells[r][c].visible);
            // Cell c + 3 holds the second shape of column c; when it is visible, the first shape
            // must stand at the paired offset instead of the centred one.
            const bool paired = memory.cells[r][c + 3].visible;
            ASSERT_EQ(memory.cells[r][c].left,
                      ColumnLeft(c, paired ? kPairedOffset : kCentredOffset));
            if (r == 3) {
                // A hidden second cell may hold a stale digit, so it counts as 0. Digits 1, 4, 7
                // with the middle column paired give 1 + 4 + 4 + 7 = 16.
                questionRow += s.aValues[3][c] + (paired ? s.aValues[3][c + 3] : 0);
                if (paired) {
                    ASSERT_EQ(s.aValues[3][c], s.aValues[3][c + 3])
                        << "a question column pairs one symbol";
                }
            }
            const bool equationSecond = r < 3 && paired;
            if (setting.level <= 2 && equationSecond) {
                FAIL() << "second shape in an equation row at level " << setting.level;
            }
            if (setting.level == 1 && r == 3 && paired) {
                FAIL() << "second shape in the question row at level 1";
            }
            if (setting.level == 4 && r == 3) {
                ASSERT_TRUE(paired);
            }
        }
    }
    ASSERT_EQ(questionRow, QuestionRowValue(s.aValues));
    ASSERT_EQ(memory.results[3].text, "?");
}

TEST_P(RiddlePropertyTest, EveryRiddleHasExactlyOneAnswerAndTrueSums) {
    const TSetting setting = GetParam();
    // Each seed starts a fresh board and game, which makes a failure repeatable from the seed and
    // riddle number in the trace. The 250 riddles of a seed share one board, so leftovers from an
    // earlier riddle would also be caught.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        TMemoryElements memory;
        memory.mSettingsShapesShapes.checked = setting.shapes;
        memory.mSettingsShapesColors.checked = setting.colors;
        TStdRandomSource random(seed);
        TGame game(memory.Tables(), random);
        game.State().iLevelChosen = setting.level;
        // NewGame takes over iLevelChosen as the level in play, so the choice has to be set before
        // this call.
        game.NewGame();
        for (int n = 0; n < 250; ++n) {
            game.Generate();
            SCOPED_TRACE("seed " + std::to_string(seed) + " riddle " + std::to_string(n));
            CheckRiddle(memory, game.State(), setting);
            if (HasFatalFailure()) {
                return;
            }
        }
        // An ambiguous attempt that is drawn again must not count, so the total equals the number
        // of Generate calls.
        EXPECT_EQ(game.State().iAsked, 250);
    }
}

// Every level with both options, and a level with each option alone.
std::vector<TSetting> Settings() {
    std::vector<TSetting> settings;
    for (const TLevel& level : kLevels) {
        settings.push_back({level.number, true, true});
    }
    // At least one option stays on in every setting; with both off, Generate would warn and switch
    // shapes back on.
    settings.push_back({3, false, true});
    settings.push_back({4, true, false});
    return settings;
}

INSTANTIATE_TEST_SUITE_P(AllLevelsAndOptions, RiddlePropertyTest, ::testing::ValuesIn(Settings()),
                         [](const auto& info) {
                             // GoogleTest requires unique suffixes of letters, digits and
                             // underscores, so a new setting must differ in level or options. {4,
                             // true, false} becomes "Level4Shapes".
                             const TSetting& s = info.param;
                             return "Level" + std::to_string(s.level) + (s.shapes ? "Shapes" : "") +
                                    (s.colors ? "Colors" : "");
                         });

}  // namespace
}  // namespace riddle::testing
