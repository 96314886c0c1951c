// 100,000 generated riddles at every level and look setting: each is explained, and the working
// passes the independent checker (every step re-derived from the board by its rows' factors, no
// negative number, trying only where the rows cannot settle the digits). Prints how often each
// kind of step occurs, how many riddles need trying and how long chains are.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "explanation_checker.h"
#include "riddle/explanation.h"
#include "riddle/levels.h"
#include "riddle/riddle_json.h"
#include "riddle/riddle_series.h"

namespace riddle::testing {
namespace {

// Drives the generator, the explainer and the checker together: each setting draws a long series
// of riddles, explains each from its board and has TChainChecker judge the result against the
// riddle itself. Along the way the test counts kinds of steps, tries and chain lengths, and prints
// them as one line once the whole series has passed. Settings builds the combinations of level and
// looks that the suite is run with.
constexpr int kRiddles = 100'000;

struct TSetting {
    int level;
    bool shapes, colors;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// TSetting.
void PrintTo(const TSetting& s, std::ostream* out) {
    *out << "level " << s.level << (s.shapes ? ", shapes" : "") << (s.colors ? ", colours" : "");
}

class ExplanationSweep : public ::testing::TestWithParam<TSetting> {};

TEST_P(ExplanationSweep, EveryRiddleIsExplainedSoundly) {
    const TSetting setting = GetParam();
    // Gives each combination its own seed: level 3 with shapes and colours gets 3000 + 2 + 1 =
    // 3003.
    TRiddleSeries series(
        setting.level, setting.shapes, setting.colors,
        static_cast<std::uint32_t>(1000 * setting.level + 2 * setting.shapes + setting.colors));
    std::map<std::string, long> kinds;
    long tried = 0;
    std::map<std::size_t, long> lengths;
    long steps = 0;
    for (int n = 0; n < kRiddles; ++n) {
        const TShownRiddle riddle = series.Next();
        const TExplanation explanation = Explain(BoardOf(riddle));
        const std::string fault = TChainChecker(riddle).Check(explanation);
        // Stops this setting at its first fault and prints the riddle, so the case can be rebuilt
        // without running the series again.
        ASSERT_EQ(fault, "") << "riddle " << n << ": " << RiddleJson(riddle);
        bool tries = false;
        for (const TStep& step : explanation.steps) {
            // Comparisons are counted under the name of their way, the other steps under that of
            // their kind.
            ++kinds[step.kind == TStepKind::Compare ? WayName(step.reading.way)
                                                    : StepKindName(step.kind)];
            tries = tries || step.kind == TStepKind::Try;
        }
        // Adds 0 or 1 per riddle, however many of its steps are tries.
        tried += tries;
        steps += static_cast<long>(explanation.steps.size());
        ++lengths[explanation.steps.size()];
    }
    // The figures of the README, one line per setting.
    std::string line = "level " + std::to_string(setting.level) +
                       (setting.shapes ? " shapes" : "") + (setting.colors ? " colours" : "") + ":";
    // These shares are of all steps; those for trying and for lengths below are of all riddles.
    for (const auto& [kind, count] : kinds) {
        char share[64];
        std::snprintf(share, sizeof share, " %s %.2f%%", kind.c_str(),
                      100.0 * static_cast<double>(count) / static_cast<double>(steps));
        line += share;
    }
    char triedShare[64];
    std::snprintf(triedShare, sizeof triedShare, " | riddles with trying %.2f%%",
                  100.0 * static_cast<double>(tried) / kRiddles);
    line += triedShare;
    line += " | steps:";
    for (const auto& [length, count] : lengths) {
        char share[64];
        std::snprintf(share, sizeof share, " %zu: %.2f%%", length,
                      100.0 * static_cast<double>(count) / kRiddles);
        line += share;
    }
    std::printf("%s\n", line.c_str());
}

std::vector<TSetting> Settings() {
    std::vector<TSetting> settings;
    for (const TLevel& level : kLevels) {
        // The level 0 in these entries is a filler; the loop body puts the real number in.
        for (const TSetting looks :
             {TSetting{0, true, true}, {0, true, false}, {0, false, true}, {0, false, false}}) {
            settings.push_back({level.number, looks.shapes, looks.colors});
        }
    }
    return settings;
}

// Test names must be unique and may not hold spaces or commas, so they are built apart from
// PrintTo, as in Level2ShapesColors or Level2Neither.
INSTANTIATE_TEST_SUITE_P(AllLevelsAndOptions, ExplanationSweep, ::testing::ValuesIn(Settings()),
                         [](const auto& info) {
                             const TSetting& s = info.param;
                             return "Level" + std::to_string(s.level) + (s.shapes ? "Shapes" : "") +
                                    (s.colors ? "Colors" : "") +
                                    (s.shapes || s.colors ? "" : "Neither");
                         });

}  // namespace
}  // namespace riddle::testing
