// The screen elements the riddle logic drives; the window implements them, tests fake them.
#pragma once

#include <array>
#include <string>

namespace riddle {

// A legend shape: only its look changes.
class IShape {
public:
    virtual ~IShape() = default;
    virtual void SetKind(int kind) = 0;
    // colour as $00BBGGRR
    virtual void SetColor(int color) = 0;
};

// A board shape: a legend shape that can also be hidden and moved sideways.
class IBoardShape : public IShape {
public:
    virtual void SetVisible(bool visible) = 0;
    // The element's own flag, independent of whether its window is on screen.
    virtual bool Visible() const = 0;
    virtual void SetLeft(int left) = 0;
};

// A row-sum field: written, never read.
class ITextField {
public:
    virtual ~ITextField() = default;
    virtual void SetText(const std::string& text) = 0;
};

class IAnswerField : public ITextField {
public:
    virtual std::string Text() const = 0;
    virtual void SetFocus() = 0;
};

// A verdict picture.
class IPicture {
public:
    virtual ~IPicture() = default;
    virtual void Clear() = 0;
    // Reads the picture file by its name. Throws FileOpenError when the file cannot be opened,
    // and another std::exception when it opens but is no readable picture.
    virtual void Load(const std::string& fileName) = 0;
};

class IStatsTable {
public:
    virtual ~IStatsTable() = default;
    virtual void SetCell(int column, int row, const std::string& text) = 0;
};

class IButton {
public:
    virtual ~IButton() = default;
    virtual void SetCaption(const std::string& caption) = 0;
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

// Modal messages with a single OK button; returns once the message is dismissed.
class IDialogs {
public:
    virtual ~IDialogs() = default;
    virtual void Message(const std::string& title, const std::string& text, TMessageKind kind) = 0;
};

using TCells = std::array<std::array<IBoardShape*, 6>, 4>;

// The element tables and the single elements; they refer to elements their owner keeps alive.
struct TElements {
    TCells aCells{};
    std::array<IShape*, 3> aLegend{};
    std::array<IAnswerField*, 4> aAnswers{};
    std::array<ITextField*, 4> aResults{};
    std::array<IPicture*, 4> aEvals{};
    IStatsTable* sgEval = nullptr;
    IButton* btQuestion = nullptr;
    IButton* btShow = nullptr;
    IOptionItem* mSettingsShapesShapes = nullptr;
    IOptionItem* mSettingsShapesColors = nullptr;
    IDialogs* dialogs = nullptr;
};

}  // namespace riddle
