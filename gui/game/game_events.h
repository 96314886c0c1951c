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

// Hears the game. Each event comes once the board shows what happened; a command that failed
// (the error box) tells nothing. The one event inside another command: generation that finds
// both looks off performs the shapes item, heard as LookChosen before the riddle.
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
};
