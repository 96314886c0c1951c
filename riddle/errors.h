// The two failures a running command can meet: a bad answer text and an unreadable picture file.
#pragma once

#include <stdexcept>
#include <string>

namespace riddle {

// An answer text that is not an integer.
class InvalidIntegerError : public std::runtime_error {
public:
    explicit InvalidIntegerError(const std::string& text)
        : std::runtime_error("\"" + text + "\" is an invalid integer") {}
};

// A file that cannot be opened at all.
class FileOpenError : public std::runtime_error {
public:
    explicit FileOpenError(const std::string& fileName)
        : std::runtime_error("Unable to open file \"" + fileName + "\"") {}
};

// A file that opens but is no picture the loader can read; the reason comes from the reader.
class PictureReadError : public std::runtime_error {
public:
    PictureReadError(const std::string& fileName, const std::string& reason)
        : std::runtime_error("Unable to read picture \"" + fileName + "\": " + reason) {}
};

}  // namespace riddle
