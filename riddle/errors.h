// The two failures a running command can meet: a bad answer text and an unreadable picture file.
#pragma once

#include <stdexcept>
#include <string>

namespace riddle {

// An answer text that is not an integer.
class TInvalidIntegerError : public std::runtime_error {
public:
    explicit TInvalidIntegerError(const std::string& text)
        : std::runtime_error("\"" + text + "\" is an invalid integer") {}
};

// A file that cannot be opened at all.
class TFileOpenError : public std::runtime_error {
public:
    explicit TFileOpenError(const std::string& fileName)
        : std::runtime_error("Unable to open file \"" + fileName + "\"") {}
};

// A file that opens but is no picture the loader can read; the reason comes from the reader.
class TPictureReadError : public std::runtime_error {
public:
    TPictureReadError(const std::string& fileName, const std::string& reason)
        : std::runtime_error("Unable to read picture \"" + fileName + "\": " + reason) {}
};

}  // namespace riddle
