// TGameController: the game's commands, and the one place that announces what they did.
#pragma once

#include <QAction>
#include <QObject>
#include <array>
#include <functional>

#include "gui/game/game_events.h"
#include "riddle/game.h"

// The menu items whose marks hold the player's choices: the level items, easiest first, and
// the two look options.
struct TMenuMarks {
    std::array<QAction*, 4> levels{};
    QAction* shapes = nullptr;
    QAction* colors = nullptr;
};

// Runs the game behind the window's element tables. The riddle logic draws on the elements; the
// phase is the main button's caption and the look options are the menu marks, as the game has
// them. Every feature beside the game hears it through the signals here (or through Listen),
// never through the widgets, so none depends on the order its connections were made in.
class TGameController : public QObject {
    Q_OBJECT
public:
    // The elements, the random source and the marks must outlive the controller.
    TGameController(const riddle::TElements& elements, riddle::TRandomSource& random,
                    const TMenuMarks& marks, QObject* parent = nullptr);

    riddle::TGameState& State() { return game_.State(); }
    const riddle::TGameState& State() const { return game_.State(); }
    const riddle::TElements& Elements() const { return game_.Elements(); }
    const TMenuMarks& Marks() const { return marks_; }
    // Whether a press of the main button now would make a new riddle ("Start" or "Weider").
    bool MainButtonGenerates() const { return game_.MainButtonGenerates(); }

    // The commands. Each throws what the riddle logic throws; it then announces nothing of what it
    // did, though Leaving has been sent before it acted.
    void NewGame();
    // Generates on "Start" and "Weider", evaluates on any other caption.
    void PressMainButton();
    void ShowSolution();
    // Marks level item `level` alone and chooses it for the next game.
    void ChooseLevel(int level);
    void ToggleShapes();
    void ToggleColors();
    // Puts the next riddle of this game on the board through `put` (which generates it onto the
    // game, for one from another source than the game's own) and announces it as coming from
    // `sheet`. Leaves nothing first: the caller has set the menu as the riddle needs it.
    void PutRiddle(const std::function<void(riddle::TGame&)>& put, const QString& sheet);
    // The window speaks another language now.
    void AnnounceLanguageChange() { emit LanguageChanged(); }

    // `listener` hears every event from now on, until `context` is destroyed.
    void Listen(IGameListener& listener, QObject* context);

signals:
    // A command is about to leave the board or the choices as they are: a new game, a new
    // riddle, a level or a look chosen. Sent before the command acts.
    void Leaving();
    void GameStarted();
    void RiddleShown(const TRiddleShown& shown);
    void AnswersMarked(const TAnswersMarked& marked);
    void SolutionShown();
    void LevelChosen(int level);
    void LookChosen(bool shapes, bool colors);
    void LanguageChanged();

private:
    TRiddleShown Shown(const QString& sheet) const;

    riddle::TGame game_;
    TMenuMarks marks_;
};
