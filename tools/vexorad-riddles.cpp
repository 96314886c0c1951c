// vexorad-riddles: prints generated riddles as JSON lines, without a display.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "riddle/game.h"
#include "riddle/levels.h"
#include "riddle/memory_elements.h"
#include "riddle/riddle_json.h"

namespace {

// Reads the options strictly, then runs the game on in-memory elements instead of widgets.
// ParseArguments yields either a complete set of options or nothing, in which case main prints
// this text and exits with 2. Otherwise one game object, fed by one random source, generates every
// riddle in turn, and each is serialized from the game state and the cells.
constexpr std::string_view kUsage =
    "usage: vexorad-riddles --level L --count N [--seed S] [--no-shapes] [--no-colors]\n"
    "  L: 1 to 4; N: riddles to print; S: a seed from 0 to 4294967295\n";

// Level 0 and count -1 mean not given, and ParseArguments refuses both; a count of 0 is valid and
// prints nothing.
struct TOptions {
    int level = 0;
    long long count = -1;
    std::optional<std::uint32_t> seed;
    bool shapes = true;
    bool colors = true;
};

// Accepts digits only, so signs and spaces fail. The limit of 18 characters keeps the value below
// 10^18, so the multiplication cannot overflow before the check against max.
std::optional<long long> ParseNumber(std::string_view text, long long max) {
    if (text.empty() || text.size() > 18) {
        return std::nullopt;
    }
    long long value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = value * 10 + (ch - '0');
    }
    if (value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<TOptions> ParseArguments(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that lacks its value falls through to the last branch and is refused as
        // unknown.
        const bool hasValue = i + 1 < argc;
        if (arg == "--no-shapes") {
            options.shapes = false;
        } else if (arg == "--no-colors") {
            options.colors = false;
        } else if (arg == "--level" && hasValue) {
            const auto level = ParseNumber(argv[++i], riddle::kLastLevel);
            // Zero passes ParseNumber, which only checks the upper bound, so the level is tested
            // again here.
            if (!level || !riddle::IsLevel(static_cast<int>(*level))) {
                return std::nullopt;
            }
            options.level = static_cast<int>(*level);
        } else if (arg == "--count" && hasValue) {
            const auto count = ParseNumber(argv[++i], 1'000'000'000'000LL);
            if (!count) {
                return std::nullopt;
            }
            options.count = *count;
        } else if (arg == "--seed" && hasValue) {
            const auto seed = ParseNumber(argv[++i], 0xFFFFFFFFLL);
            if (!seed) {
                return std::nullopt;
            }
            options.seed = static_cast<std::uint32_t>(*seed);
        } else {
            return std::nullopt;
        }
    }
    if (options.level == 0 || options.count < 0) {
        return std::nullopt;
    }
    return options;
}

// The warning dialog of the game becomes a line on stderr.
struct TStderrDialogs final : riddle::IDialogs {
    // Using stderr keeps stdout purely JSON lines.
    void Message(const std::string& title, const std::string& text, riddle::TMessageKind) override {
        std::cerr << "vexorad-riddles: " << title << ": " << text << '\n';
    }
};

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseArguments(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    riddle::TMemoryElements memory;
    // Declared before the game so that it outlives it, as the elements hold only a pointer to it.
    TStderrDialogs dialogs;
    riddle::TElements elements = memory.Tables();
    elements.dialogs = &dialogs;
    memory.mSettingsShapesShapes.checked = options->shapes;
    memory.mSettingsShapesColors.checked = options->colors;

    riddle::TStdRandomSource random(options->seed.value_or(riddle::TickCountSeed()));
    riddle::TGame game(elements, random);
    // The level is set before NewGame, which runs once; the loop then calls only Generate.
    game.State().iLevelChosen = options->level;
    game.NewGame();

    std::string out;
    for (long long n = 0; n < options->count; ++n) {
        game.Generate();
        out = riddle::RiddleJson(game.State(), elements.aCells);
        out += '\n';
        std::cout << out;
    }
    // Flushing first brings out a late write error, such as a full disk, in time for the exit
    // status.
    std::cout.flush();
    return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}
