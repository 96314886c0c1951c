// Elements that only remember what they were told: for the dump tool, benchmarks and tests.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "riddle/elements.h"
#include "riddle/game_state.h"

namespace riddle {

struct TMemoryShape final : IBoardShape {
    int kind = kBlankKind;
    int color = kBlankColor;
    bool visible = true;
    int left = 0;
    void SetKind(int k) override { kind = k; }
    void SetColor(int c) override { color = c; }
    void SetVisible(bool v) override { visible = v; }
    bool Visible() const override { return visible; }
    void SetLeft(int l) override { left = l; }
};

struct TMemoryField final : IAnswerField {
    std::string text;
    int focusCount = 0;
    void SetText(const std::string& t) override { text = t; }
    std::string Text() const override { return text; }
    void SetFocus() override { ++focusCount; }
};

// Loads succeed unless the file name is listed in *missing.
struct TMemoryPicture final : IPicture {
    std::string picture;  // the file last loaded; empty when cleared
    const std::set<std::string>* missing = nullptr;
    void Clear() override { picture.clear(); }
    void Load(const std::string& fileName) override;
};

struct TMemoryTable final : IStatsTable {
    std::string cells[2][4];
    void SetCell(int column, int row, const std::string& text) override {
        cells[column][row] = text;
    }
};

struct TMemoryButton final : IButton {
    std::string caption;
    bool enabled = true;
    void SetCaption(const std::string& c) override { caption = c; }
    std::string Caption() const override { return caption; }
    void SetEnabled(bool e) override { enabled = e; }
};

// Its command inverts the check mark, as the option items' handlers do.
struct TMemoryOption final : IOptionItem {
    bool checked = true;
    bool Checked() const override { return checked; }
    void Perform() override { checked = !checked; }
};

struct TMemoryDialogs final : IDialogs {
    struct TShown {
        std::string title, text;
        TMessageKind kind;
    };
    std::vector<TShown> shown;
    void Message(const std::string& title, const std::string& text, TMessageKind kind) override {
        shown.push_back({title, text, kind});
    }
};

// A complete set of elements, wired into tables. Not copyable: the tables point into it.
class TMemoryElements {
public:
    TMemoryElements();
    TMemoryElements(const TMemoryElements&) = delete;
    TMemoryElements& operator=(const TMemoryElements&) = delete;

    const TElements& Tables() const { return tables_; }

    TMemoryShape cells[kRowCount][kCellsPerRow];
    TMemoryShape legend[kSymbolCount];
    TMemoryField answers[4];
    TMemoryField results[4];
    TMemoryPicture evals[4];
    TMemoryTable sgEval;
    TMemoryButton btQuestion;
    TMemoryButton btShow;
    TMemoryOption mSettingsShapesShapes;
    TMemoryOption mSettingsShapesColors;
    TMemoryDialogs dialogs;
    std::set<std::string> missingFiles;

private:
    TElements tables_;
};

}  // namespace riddle
