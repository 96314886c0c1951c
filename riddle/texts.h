// The game's own texts that the riddle logic writes.
#pragma once

// Marks a text of the game for its translators; the text itself is unchanged. The translation
// tools read VEXORAD_TEXT as Qt's QT_TRANSLATE_NOOP, and the window layer translates the text in
// `context` when it shows it, while the riddle logic keeps its own words.
#define VEXORAD_TEXT(context, text) text

namespace riddle {

// The main button's captions double as the state of the current riddle.
inline constexpr const char* kCaptionStart = VEXORAD_TEXT("riddle", "Start");
inline constexpr const char* kCaptionEvaluate = VEXORAD_TEXT("riddle", "Änwert");
inline constexpr const char* kCaptionNext = VEXORAD_TEXT("riddle", "Weider");

inline constexpr const char* kOptionWarningTitle = VEXORAD_TEXT("riddle", "Auswielfehler");
inline constexpr const char* kOptionWarningText = VEXORAD_TEXT(
    "riddle", "Et si keng Zueleformen Astellunge gemeet!\r\n Op \"verschidde Formen\" gesat.");

// Verdict pictures, read by relative name from the working directory.
inline constexpr const char* kCorrectPicture = "correct.png";
inline constexpr const char* kFalsePicture = "false.png";

}  // namespace riddle
