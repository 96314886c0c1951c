// The screen elements the riddle logic drives; the window implements them, tests fake them.
// Every operation is called on the thread that runs the game's commands and returns once the
// element shows the change. Only IPicture::Load may throw; the others never fail.
#pragma once

#include <array>
#include <string>

#include "riddle/board.h"

namespace riddle {

// A legend shape: only its look changes.
class IShape {
public:
    virtual ~IShape() = default;
    // A shape kind ordinal, 0 (stRectangle) to 13 (stStarDown).
    virtual void SetKind(int kind) = 0;
    // A 24-bit colour as $00BBGGRR.
    virtual void SetColor(int color) = 0;
};

// A board shape: a legend shape that can also be hidden and moved sideways.
class IBoardShape : public IShape {
public:
    virtual void SetVisible(bool visible) = 0;
    // The element's own flag, independent of whether its window is on screen.
    virtual bool Visible() const = 0;
    // Moves the shape to `left` client pixels, keeping its top and size.
    virtual void SetLeft(int left) = 0;
};

// A row-sum field: written, never read.
class ITextField {
public:
    virtual ~ITextField() = default;
    // Shows `text` (UTF-8) exactly as given.
    virtual void SetText(const std::string& text) = 0;
};

// An answer field: the player types into it, the logic reads and clears it.
class IAnswerField : public ITextField {
public:
    // What the field holds now, as UTF-8; empty when nothing was typed.
    virtual std::string Text() const = 0;
    // Gives the field the keyboard focus.
    virtual void SetFocus() = 0;
};

// A verdict picture.
class IPicture {
public:
    virtual ~IPicture() = default;
    // Shows nothing.
    virtual void Clear() = 0;
    // Reads the picture file by its name and shows it. Throws TFileOpenError when the file cannot
    // be opened, and another std::exception when it opens but is no readable picture; either way
    // the picture shown before stays.
    virtual void Load(const std::string& fileName) = 0;
};

// The score table: column 0 holds fixed labels, column 1 the figures of rows 0 to 3.
class IStatsTable {
public:
    virtual ~IStatsTable() = default;
    // Writes `text` into cell (column, row), column 0 or 1 and row 0 to 3.
    virtual void SetCell(int column, int row, const std::string& text) = 0;
};

class IButton {
public:
    virtual ~IButton() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    // The caption last set, character for character: the main button's caption is the state of
    // the riddle, so the logic compares it exactly.
    virtual std::string Caption() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// A checkable menu item; Perform runs its command exactly as the player's choice does.
class IOptionItem {
public:
    virtual ~IOptionItem() = default;
    virtual bool Checked() const = 0;
    virtual void Perform() = 0;
};

enum class TMessageKind { Warning, Information };

// Modal messages with a single OK button.
class IDialogs {
public:
    virtual ~IDialogs() = default;
    // Shows `text` under `title`; lines in `text` break at "\r\n". Returns once the message is
    // dismissed.
    virtual void Message(const std::string& title, const std::string& text, TMessageKind kind) = 0;
};

using TCells = std::array<std::array<IBoardShape*, kCellsPerRow>, kRowCount>;

// The element tables and the single elements; they refer to elements their owner keeps alive.
// aCells[row][cell]: rows 0 to 2 are the equation rows, row 3 the question row; cell c (0..2) is
// the first shape of column c and cell c + 3 its second shape. aLegend, aAnswers (the answer for
// the question row last) and aResults are indexed by symbol or row; aEvals by answer. Every
// pointer must be set before a game uses the tables.
struct TElements {
    TCells aCells{};
    std::array<IShape*, kSymbolCount> aLegend{};
    std::array<IAnswerField*, kSymbolCount + 1> aAnswers{};
    std::array<ITextField*, kRowCount> aResults{};
    std::array<IPicture*, kSymbolCount + 1> aEvals{};
    IStatsTable* sgEval = nullptr;
    IButton* btQuestion = nullptr;
    IButton* btShow = nullptr;
    IOptionItem* mSettingsShapesShapes = nullptr;
    IOptionItem* mSettingsShapesColors = nullptr;
    IDialogs* dialogs = nullptr;
};

}  // namespace riddle
