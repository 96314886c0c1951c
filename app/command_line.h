// What the game's command-line tools share: how they answer --help, --version and bad arguments.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>

enum class TParse { Run, Help, Version, Bad };

// The usage on stdout for --help, "PROGRAM VERSION" for --version, each with status 0; the usage
// on stderr with status 2 for bad arguments; nothing when the tool is to run.
inline std::optional<int> AnswerParse(TParse parse, const char* program,
                                      void (*printUsage)(std::FILE*)) {
    switch (parse) {
        case TParse::Help:
            printUsage(stdout);
            break;
        case TParse::Version:
            std::printf("%s %s\n", program, VEXORAD_VERSION);
            break;
        case TParse::Bad:
            printUsage(stderr);
            return 2;
        case TParse::Run:
            return std::nullopt;
    }
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
