// Riddles from a seed: pinned for the series version, and put on a game's board exactly as the
// series makes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "riddle/game.h"
#include "riddle/memory_elements.h"
#include "riddle/riddle_json.h"
#include "riddle/riddle_series.h"
#include "riddle/texts.h"

namespace riddle::testing {
namespace {

// FNV-1a: a fingerprint that is the same on every compiler and library.
std::uint64_t Fingerprint(const std::string& text) {
    std::uint64_t hash = 14695981039346656037u;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211u;
    }
    return hash;
}

struct TPinned {
    int level;
    bool shapes, colors;
    std::uint32_t seed;
    std::uint64_t fingerprint;  // of the first twelve riddles' JSON lines
};

// Sheets printed with version 1 are made again from these riddles. When a change to the
// generator or the random source alters them, raise kSeriesVersion (and with it the sheet
// codes' version) and pin the new riddles here.
constexpr TPinned kVersion1[] = {
    {1, true, true, 0, 11487408466009365144u},
    {2, true, true, 1, 13866573560098271671u},
    {3, true, false, 20261224, 11337482853119257688u},
    {4, false, true, 4294967295u, 14655081690591416674u},
    {4, true, true, 77, 15042323522388797598u},
    {3, false, true, 123456, 16832050099951558563u},
};

TEST(RiddleSeriesTest, SeedsGiveTheRiddlesOfTheirVersion) {
    ASSERT_EQ(kSeriesVersion, 1);
    for (const TPinned& pinned : kVersion1) {
        TRiddleSeries series(pinned.level, pinned.shapes, pinned.colors, pinned.seed);
        std::string lines;
        for (int i = 0; i < 12; ++i) {
            lines += RiddleJson(series.Next()) + "\n";
        }
        EXPECT_EQ(Fingerprint(lines), pinned.fingerprint)
            << "level " << pinned.level << ", seed " << pinned.seed
            << ": the riddles of a seed have changed";
    }
}

// A game of its own, with its own random source, and a riddle of its own already played.
struct TOtherGame {
    TMemoryElements memory;
    TStdRandomSource random{99};
    TGame game{memory.Tables(), random};
    TOtherGame(int level, bool shapes, bool colors) {
        memory.mSettingsShapesShapes.checked = shapes;
        memory.mSettingsShapesColors.checked = colors;
        game.State().iLevelChosen = level == 1 ? 4 : 1;
        game.NewGame();
        game.Generate();
        game.Evaluate();
    }
};

TEST(RiddleSeriesTest, NextOntoPutsTheSeriesRiddleOnAGame) {
    for (const TPinned& pinned : kVersion1) {
        for (const int k : {1, 2, 9}) {
            TRiddleSeries series(pinned.level, pinned.shapes, pinned.colors, pinned.seed);
            series.Skip(k - 1);
            const std::string riddle = RiddleJson(series.Next());

            TOtherGame other(pinned.level, pinned.shapes, pinned.colors);
            TStdRandomSource untouched = other.random;
            TRiddleSeries onto(pinned.level, pinned.shapes, pinned.colors, pinned.seed);
            onto.Skip(k - 1);
            onto.NextOnto(other.game);
            EXPECT_EQ(RiddleJson(other.game.State(), other.memory.Tables().aCells), riddle)
                << "seed " << pinned.seed << ", riddle " << k;
            EXPECT_EQ(other.game.State().iAsked, 2);
            EXPECT_EQ(other.memory.btQuestion.caption, kCaptionEvaluate);
            // The game's own riddles go on from where they were.
            EXPECT_EQ(other.random.Random(1000), untouched.Random(1000));
            // And so does the series.
            TRiddleSeries after(pinned.level, pinned.shapes, pinned.colors, pinned.seed);
            after.Skip(k);
            EXPECT_EQ(RiddleJson(onto.Next()), RiddleJson(after.Next()));
        }
    }
}

TEST(RiddleSeriesTest, NextOntoRefusesAGameWithOtherLooks) {
    TOtherGame other(2, true, false);
    const std::string before = RiddleJson(other.game.State(), other.memory.Tables().aCells);
    TRiddleSeries series(2, true, true, 5);
    EXPECT_THROW(series.NextOnto(other.game), std::invalid_argument);
    EXPECT_EQ(RiddleJson(other.game.State(), other.memory.Tables().aCells), before);
    EXPECT_EQ(other.game.State().iAsked, 1);
}

}  // namespace
}  // namespace riddle::testing
