// The languages the game speaks: Luxembourgish, the language of its own texts, and translations
// into German, French and English, embedded in the program. The choice is kept with QSettings.
#pragma once

#include <QString>
#include <array>
#include <string>

struct TLanguage {
    const char* code;  // ISO 639-1
    const char* name;  // in the language itself
};

inline constexpr std::array<TLanguage, 4> kLanguages = {
    {{"lb", "Lëtzebuergesch"}, {"de", "Deutsch"}, {"fr", "Français"}, {"en", "English"}}};
inline constexpr const char* kSourceLanguage = "lb";

bool IsLanguage(const QString& code);

// Speaks `code` from now on: installs the game's catalogue and Qt's own (for the buttons of
// Qt's dialogs, where the system has it), replacing those of the language before. Every widget
// then gets a LanguageChange event. `code` must satisfy IsLanguage.
void SwitchLanguage(const QString& code);
// The language spoken now.
QString CurrentLanguage();

// The player's last choice, or Luxembourgish when there is none or it is not known.
QString SavedLanguage();
void SaveLanguage(const QString& code);

// A text of the riddle logic (see VEXORAD_TEXT) in the language spoken now.
QString RiddleText(const char* text);
QString RiddleText(const std::string& text);
