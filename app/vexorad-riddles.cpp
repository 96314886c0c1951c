// vexorad-riddles: prints generated riddles as JSON lines, without a display.
#include <getopt.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "command_line.h"
#include "riddle/levels.h"
#include "riddle/riddle_json.h"
#include "riddle/riddle_series.h"

namespace {

// Writes riddles to stdout as they are made, one JSON text to a line. ParseArguments fills
// TOptions, AnswerParse settles help, version and bad arguments, and main then draws every riddle
// from a single TRiddleSeries, so the seed governs the whole run. Messages from the series go to
// stderr through TStderrDialogs, which keeps stdout readable by a program.
constexpr const char* kUsage =
    "usage: vexorad-riddles --level L --count N [--seed S] [--no-shapes] [--no-colors]\n"
    "                       [--explain]\n"
    "       vexorad-riddles --help | --version\n"
    "Prints N riddles of level L (%d to %d) as JSON lines. The same seed S (0 to 4294967295)\n"
    "gives the same riddles; without one the riddles are seeded from the clock.\n"
    "  --no-shapes   the three symbols do not differ in shape\n"
    "  --no-colors   the three symbols do not differ in colour\n"
    "  --explain     add each riddle's working, step by step, as \"steps\"\n";

// Level 0 and count -1 stand for "not given" and are tested at the end of ParseArguments. The seed
// needs an optional, as 0 is a seed like any other.
struct TOptions {
    int level = 0;
    long long count = -1;
    std::optional<std::uint32_t> seed;
    bool shapes = true;
    bool colors = true;
    bool explain = false;
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out, kUsage, riddle::kFirstLevel, riddle::kLastLevel);
}

TParse ParseArguments(int argc, char** argv, TOptions& options) {
    // The last field is what getopt_long returns. Capitals keep --no-shapes and --no-colors apart
    // from --seed and --count, and the row of zeros ends the table, as getopt_long requires.
    static const option longOptions[] = {{"level", required_argument, nullptr, 'l'},
                                         {"count", required_argument, nullptr, 'c'},
                                         {"seed", required_argument, nullptr, 's'},
                                         {"no-shapes", no_argument, nullptr, 'S'},
                                         {"no-colors", no_argument, nullptr, 'C'},
                                         {"help", no_argument, nullptr, 'h'},
                                         {"version", no_argument, nullptr, 'V'},
                                         {"explain", no_argument, nullptr, 'E'},
                                         {nullptr, 0, nullptr, 0}};
    opterr = 0;  // the usage says what is wrong
    for (int option = 0; (option = getopt_long(argc, argv, "h", longOptions, nullptr)) != -1;) {
        // Fresh for each option. The cases with a value break to the test below the switch; the
        // plain flags use `continue` to pass it by, since their empty number would be taken for a
        // bad one.
        std::optional<long long> number;
        switch (option) {
            case 'l':
                number = ParseNumber(optarg, riddle::kFirstLevel, riddle::kLastLevel);
                options.level = static_cast<int>(number.value_or(0));
                break;
            case 'c':
                // A count of 0 is accepted and prints nothing, with status 0.
                number = ParseNumber(optarg, 0, 1'000'000'000'000LL);
                options.count = number.value_or(-1);
                break;
            case 's':
                number = ParseNumber(optarg, 0, 0xFFFFFFFFLL);
                // The 0 put in for an unreadable seed is never used: the test below the switch
                // returns Bad first.
                options.seed = static_cast<std::uint32_t>(number.value_or(0));
                break;
            case 'S':
                options.shapes = false;
                continue;
            case 'C':
                options.colors = false;
                continue;
            case 'E':
                options.explain = true;
                continue;
            case 'h':
                // Options are read in order, so `--level x --help` is bad at the level, while
                // `--help --level x` gives the help.
                return TParse::Help;
            case 'V':
                return TParse::Version;
            // Unknown options and options lacking their value both arrive here.
            default:
                return TParse::Bad;
        }
        if (!number) {
            return TParse::Bad;
        }
    }
    // The level and the count must both have been given, and optind short of argc means that a
    // stray word is left over. A repeated option is no error: the last one holds.
    const bool complete = optind == argc && options.level != 0 && options.count >= 0;
    return complete ? TParse::Run : TParse::Bad;
}

// The game's warning dialog becomes one line on stderr.
struct TStderrDialogs final : riddle::IDialogs {
    void Message(const std::string& title, const std::string& text, riddle::TMessageKind) override {
        std::string line = text;
        for (std::size_t at; (at = line.find("\r\n")) != std::string::npos;) {
            line.erase(at, 2);
        }
        std::fprintf(stderr, "vexorad-riddles: %s: %s\n", title.c_str(), line.c_str());
    }
};

}  // namespace

int main(int argc, char** argv) {
    TOptions options;
    if (const auto status =
            AnswerParse(ParseArguments(argc, argv, options), "vexorad-riddles", PrintUsage)) {
        return *status;
    }
    // Declared before the series, which is given its address, so that it is destroyed after it.
    TStderrDialogs dialogs;
    riddle::TRiddleSeries series(options.level, options.shapes, options.colors,
                                 options.seed.value_or(riddle::TickCountSeed()), &dialogs);
    std::string out;
    for (long long n = 0; n < options.count; ++n) {
        const riddle::TShownRiddle shown = series.Next();
        // The working is derived from the board of the riddle just shown, so the steps belong to
        // the same line.
        out = options.explain ? riddle::RiddleJson(shown, riddle::Explain(riddle::BoardOf(shown)))
                              : riddle::RiddleJson(shown);
        out += '\n';
        // Stop at the first write that fails: a full disk, or a reader that has gone.
        if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size()) {
            break;
        }
    }
    // A short write sets stdout's error flag, so the loop can simply break and the failure is
    // found here. The flush brings out errors in what was still buffered, such as a disk that
    // fills at the very end.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "vexorad-riddles: cannot write the riddles: %s\n",
                     std::strerror(errno));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
