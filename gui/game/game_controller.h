// TGameController: the game's commands, and the one place that announces what they did.
#pragma once

#include <QAction>
#include <QObject>
#include <array>
#include <functional>
#include <optional>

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
// them. This is the one place beside the game that reads them: every feature beside the game
// hears it through the signals here (or through Listen) and reads it through Snapshot, never
// through the widgets, so none depends on the order its connections were made in.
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
    // The phase, the looks, the level chosen and the hints, read now; each event is sent with it
    // already as the command left it.
    TGameSnapshot Snapshot() const;
    // One more hint was shown for the riddle on the board; a new riddle or game starts at none.
    void CountHint() { ++hints_; }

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
    // `sheet`. The menu marks show `level`, `shapes` and `colors` first (the series reads the
    // looks from them, as the game's own riddles do); the menu's own marks and the game's own
    // level are kept, also across a second such riddle, and come back before the next command
    // that leaves the riddle or the choices sends Leaving.
    void PutRiddle(int level, bool shapes, bool colors,
                   const std::function<void(riddle::TGame&)>& put, const QString& sheet);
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
    // The player's own marks and level, while a riddle from elsewhere shows its own.
    struct TOwnMarks {
        std::array<bool, 4> levels;
        bool shapes;
        bool colors;
        int level;
    };

    TRiddleShown Shown(const QString& sheet) const;
    // Gives back the marks lent to a riddle from elsewhere, then sends Leaving.
    void Leave();

    riddle::TGame game_;
    TMenuMarks marks_;
    std::optional<TOwnMarks> own_;
    int hints_ = 0;
};
