// What the game's command-line tools share: how they answer --help, --version and bad arguments.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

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

// A whole number from `min` to `max` written in decimal digits alone: no sign, no spaces, as a
// script means it. Both tools read their numbers so.
inline std::optional<long long> ParseNumber(std::string_view text, long long min, long long max) {
    long long value = 0;
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}
