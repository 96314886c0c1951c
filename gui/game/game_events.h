// What the game tells the features beside it: plain values and one listener interface, the same
// inside the program and in a module.
#pragma once

#include <QString>
#include <array>

#include "riddle/game_state.h"
#include "riddle/riddle_series.h"

// A riddle has come onto the board.
struct TRiddleShown {
    riddle::TShownRiddle riddle;  // as the player sees it
    // The look options it was drawn with.
    bool shapes = true;
    bool colors = true;
    // The first riddle since the game began, which reading aloud opens with the game's question.
    bool firstOfGame = false;
    // Where it came from a worksheet: the sheet's code and the riddle's number, as
    // "V1-227Y-DBJF-G9QB:5"; empty for the game's own riddles.
    QString sheet;
};

// The answers on the board were marked.
struct TAnswersMarked {
    // As the player typed them, the question row's last.
    std::array<QString, riddle::kSymbolCount + 1> answers;
    // As evaluation judged them.
    riddle::TVerdicts right{};
};

// The riddle's phase, as the main button's caption shows it.
enum class TPhase {
    Start,     // "Start": no riddle on the board yet in this game
    Evaluate,  // "Änwert": a riddle awaits its answers
    Next,      // "Weider": the riddle is marked; a press makes the next one
};

// What the game is at, as the features beside it may read it: the controller reads it off the
// caption and the menu marks, which hold it as the game has it, and keeps the hints itself.
struct TGameSnapshot {
    TPhase phase = TPhase::Start;
    // The look options as the menu marks show them now (those of a sheet's riddle while one is on
    // the board).
    bool shapes = true;
    bool colors = true;
    // The level chosen for the next game.
    int level = 1;
    // Hints ("Tipp") used so far in the riddle on the board.
    int hints = 0;

    bool operator==(const TGameSnapshot&) const = default;
};

// The window's zoom, as the parts a feature shows on or below the board take it.
struct TZoom {
    double factor = 1.0;  // times the stored layout
    // Full screen raises the texts a class reads from afar to at least this height in pixels,
    // whatever the factor; 0 while it raises none.
    int leastTextPixels = 0;
};

// Hears the game, and the window's zoom and reading aloud. Each event of the game comes once the
// board shows what happened; a command that failed (the error box) tells nothing. The one event
// inside another command: generation that finds both looks off performs the shapes item, heard as
// LookChosen before the riddle.
class IGameListener {
public:
    virtual ~IGameListener() = default;
    // New game: the board and the score are back at their start.
    virtual void GameStarted() {}
    virtual void RiddleShown(const TRiddleShown& shown) { static_cast<void>(shown); }
    virtual void AnswersMarked(const TAnswersMarked& marked) { static_cast<void>(marked); }
    virtual void SolutionShown() {}
    // The player chose `level` for the next game.
    virtual void LevelChosen(int level) { static_cast<void>(level); }
    // A look option was switched; these are the marks now.
    virtual void LookChosen(bool shapes, bool colors) {
        static_cast<void>(shapes);
        static_cast<void>(colors);
    }
    // The game speaks another language: texts are to be made again.
    virtual void LanguageChanged() {}
    // The window was zoomed (or fitted to a full screen): a feature's parts on and below the
    // board take `zoom` now. Heard inside the window's own scaling, before the host places the
    // parts below the board, so a part's height must be right when this returns.
    virtual void Zoomed(const TZoom& zoom) { static_cast<void>(zoom); }
    // Reading aloud (IGameHost::Reading) became possible or impossible in the language spoken
    // now, or was chosen or not.
    virtual void ReadingChanged() {}
};
