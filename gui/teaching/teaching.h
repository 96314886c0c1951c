// Graded hints and "Firwat?": the working of the riddle on the board, shown step by step in a
// panel below the board while the player works, and whole once the answers are marked. Beside
// the game: until the player asks for it, nothing of the window changes.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/game/game_events.h"
#include "riddle/elements.h"
#include "riddle/explanation.h"
#include "riddle/game_state.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class IGameHost;
class TWorkingText;

// Outlines equation rows (and the question row) of the board, over it, without taking a click or
// the focus from anything under it.
class TRowOutline : public QWidget {
    Q_OBJECT
public:
    explicit TRowOutline(QWidget* board);

    // Rows 0 to 3; an empty list outlines nothing and hides the outline.
    void SetRows(const std::vector<int>& rows);
    const std::vector<int>& Rows() const { return rows_; }
    void SetZoom(double zoom, QSize client);
    // Where the outline of `row` runs, in the board's coordinates: just outside its shapes and
    // its sum.
    QRect RowRect(int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> rows_;
    double zoom_ = 1.0;
};

// What the teaching needs of the window; everything must outlive it.
struct TTeachingParts {
    QWidget* board = nullptr;  // the client area; the panel goes below its stored layout
    QSize client;              // the client area's size in the stored layout
    QMenu* help = nullptr;     // "Hëllef": the two items go in first, before a separator
    int fontPixels = 17;       // the window's base font height in the stored layout
    // The game, whose events the teaching follows, and the window, which takes the panel below
    // the board and hears the hints counted and the texts to be read aloud.
    IGameHost* host = nullptr;
};

class TTeaching : public QObject, private IGameListener {
    Q_OBJECT
public:
    TTeaching(const TTeachingParts& parts, QObject* parent = nullptr);
    ~TTeaching() override;

    // Enables "Tipp" while a riddle awaits its answers and hints are left, and "Firwat?" once it
    // is marked, as the game's snapshot gives its phase.
    void Sync();
    // "Tipp": the next part of a step: the row to start with and why, then the step's result;
    // where digits are tried, the bound first, then one tried digit per press.
    void Hint();
    // "Firwat?": the whole chain, each wrong answer's step marked and started with what the
    // child wrote and what is right, the tried case of the child's digit marked too.
    void Why();

    // Places and sizes the panel and the outline at `zoom` times the stored layout.
    void SetZoom(double zoom);
    // The panel's text at least `pixels` high, whatever the zoom (0: no least height), as full
    // screen asks for a class that reads it from afar.
    void SetLeastFontPixels(int pixels);
    // The height the panel adds below the board: 0 while it is hidden.
    int PanelHeight() const;
    void Retranslate();

    int HintsUsed() const { return hints_; }
    // Two parts per step of the riddle's chain; a step that tries digits has its lead and one
    // part per tried digit.
    int HintsAvailable() const;
    const riddle::TExplanation& Explanation() const { return explanation_; }
    const TRowOutline& Outline() const { return *outline_; }

signals:
    // The panel appeared, changed its height or went: the window takes its new size.
    void HeightChanged();
    // "Tipp" or "Firwat?" has just shown what `spoken` says, in words to be read aloud:
    // built from the same working as the panel's text, its numbers and signs as words.
    void Spoken(const QString& spoken);

private:
    enum class TMode { Hidden, Hints, Why };

    // The game's events and the window's zoom.
    void GameStarted() override { Reset(); }
    void RiddleShown(const TRiddleShown& shown) override { NewRiddle(shown.riddle); }
    void AnswersMarked(const TAnswersMarked& marked) override { Marked(marked); }
    void SolutionShown() override { Sync(); }
    void LanguageChanged() override { Retranslate(); }
    void Zoomed(const TZoom& zoom) override;

    void NewRiddle(const riddle::TShownRiddle& shown);
    void Reset();
    void MakeTexts();
    void Marked(const TAnswersMarked& marked);
    void UpdateActions();
    void MakePanel();
    void Render();
    // The step and the part of it the hints have reached.
    std::pair<int, int> HintPlace() const;
    QString HintText(const TWorkingText& text) const;
    QString WhyText(const TWorkingText& text) const;
    int BodyHeight() const;

    TTeachingParts parts_;
    QAction* hint_;
    QAction* why_;
    // Made by MakePanel on the first hint or "Firwat?".
    QFrame* panel_ = nullptr;
    QLabel* header_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* body_ = nullptr;
    TRowOutline* outline_;

    riddle::TShownRiddle shown_;
    riddle::TExplanation explanation_;
    std::unique_ptr<TWorkingText> text_;
    std::unique_ptr<TWorkingText> spoken_;
    int hints_ = 0;
    bool marked_ = false;
    std::array<bool, 4> wrong_{};
    std::array<QString, 4> typed_;
    TMode mode_ = TMode::Hidden;
    double zoom_ = 1.0;
    int leastFontPixels_ = 0;
    int height_ = 0;
    // The panel's place below the board.
    int place_;
};
