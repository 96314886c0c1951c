// The languages the game speaks: Luxembourgish, the language of its own texts, and the
// translations embedded in the program. The choice is kept in the settings file.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <string>

#include "gui/i18n/language_list.h"

struct TLanguage {
    const char* code;  // ISO 639-1
    const char* name;  // in the language itself, UTF-8
};

// In the order of the menu, Luxembourgish first; the rows come from the build's list of
// languages, which also names the catalogues.
inline constexpr auto kLanguages = std::to_array<TLanguage>({VEXORAD_LANGUAGE_ROWS});
inline constexpr const char* kSourceLanguage = kLanguages.front().code;

bool IsLanguage(const QString& code);
// The codes of kLanguages, in its order.
QStringList LanguageCodes();
// The codes for a help text: "lb, de, fr, en or pt".
QString LanguageCodesText();

// Speaks `code` from now on: installs the game's catalogue and Qt's own (for the buttons of
// Qt's dialogs, where the system has it; German's for Luxembourgish, which Qt has not),
// replacing those of the language before. Every widget
// then gets a LanguageChange event. `code` must satisfy IsLanguage.
void SwitchLanguage(const QString& code);
// The language spoken now.
QString CurrentLanguage();

// The player's last choice, or Luxembourgish when there is none or it is not known.
QString SavedLanguage();
// Keeps `code` as the choice; returns why it cannot be kept, in the language spoken now.
std::optional<QString> SaveLanguage(const QString& code);

// A text of the riddle logic (see VEXORAD_TEXT) in the language spoken now.
QString RiddleText(const char* text);
QString RiddleText(const std::string& text);
