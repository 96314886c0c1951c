// The game's own texts that the riddle logic writes.
#pragma once

// Marks a text of the game for its translators; the text itself is unchanged. The translation
// tools read VEXORAD_TEXT as Qt's QT_TRANSLATE_NOOP, and the window layer translates the text in
// `context` when it shows it, while the riddle logic keeps its own words.
#define VEXORAD_TEXT(context, text) text

namespace riddle {

// The main button's captions double as the state of the current riddle.
//: The main button before the first riddle of a game: press to get a riddle. Read by children
//: of 6 to 12; one or two short words that fit the button.
inline constexpr const char* kCaptionStart = VEXORAD_TEXT("riddle", "Start");
//: The main button while a riddle waits for its answers: press to have them checked. Read by
//: children of 6 to 12.
inline constexpr const char* kCaptionEvaluate = VEXORAD_TEXT("riddle", "Änwert");
//: The main button after the answers were checked: press for the next riddle. Read by children
//: of 6 to 12.
inline constexpr const char* kCaptionNext = VEXORAD_TEXT("riddle", "Weider");

//: Title of the warning shown when both look options ("different shapes", "different colours")
//: were switched off. Read by children of 6 to 12.
inline constexpr const char* kOptionWarningTitle = VEXORAD_TEXT("riddle", "Auswielfehler");
//: The warning's text: no look option was chosen, so the game has switched "different shapes"
//: on again. Keep the line break and the quoted menu item as that item reads in the menu.
inline constexpr const char* kOptionWarningText = VEXORAD_TEXT(
    "riddle", "Et si keng Zueleformen Astellunge gemeet!\r\n Op \"verschidde Formen\" gesat.");

// Verdict pictures, read by relative name from the working directory.
inline constexpr const char* kCorrectPicture = "correct.png";
inline constexpr const char* kFalsePicture = "false.png";

}  // namespace riddle
