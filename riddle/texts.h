// The game's own texts that the riddle logic writes.
#pragma once

namespace riddle {

// The main button's captions double as the state of the current riddle.
inline constexpr const char* kCaptionStart = "Start";
inline constexpr const char* kCaptionEvaluate = "Änwert";
inline constexpr const char* kCaptionNext = "Weider";

inline constexpr const char* kOptionWarningTitle = "Auswielfehler";
inline constexpr const char* kOptionWarningText =
    "Et si keng Zueleformen Astellunge gemeet!\r\n Op \"verschidde Formen\" gesat.";

// Verdict pictures, read by relative name from the working directory.
inline constexpr const char* kCorrectPicture = "correct.png";
inline constexpr const char* kFalsePicture = "false.png";

}  // namespace riddle
