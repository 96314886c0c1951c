// One game: its state, the elements it shows itself on, and the commands that drive it.
#pragma once

#include "riddle/elements.h"
#include "riddle/game_state.h"
#include "riddle/random_source.h"

namespace riddle {

class TGame {
public:
    // The elements and the random source must outlive the game.
    TGame(const TElements& elements, TRandomSource& random)
        : elements_(elements), random_(&random) {}

    TGameState& State() { return state_; }
    const TGameState& State() const { return state_; }
    const TElements& Elements() const { return elements_; }

    // Starts a new game at state.iLevelChosen: the first shapes become white squares centred in
    // their columns, second shapes are hidden, the row sums (not the question row's "?"), the
    // answers and the score column are emptied, both counters are 0, the main button reads
    // "Start" and the solution button is disabled. Verdict pictures, the legend and the symbols
    // stay as they were.
    void NewGame();
    // The main button: generates when its caption is exactly "Start" or "Weider", evaluates on
    // any other caption.
    void PressMainButton();
    // Whether a press of the main button now would generate a riddle.
    bool MainButtonGenerates() const;
    // The next riddle of this game (see GenerateRiddle).
    void Generate();
    // The next riddle of this game, drawn from `random` instead of the game's own source, which
    // is left as it was. `random` need not outlive the call.
    void GenerateWith(TRandomSource& random);
    // Marks the answers and returns the verdicts (see EvaluateAnswers); throws on a bad answer
    // text or picture.
    TVerdicts Evaluate();
    // Shows the right answers (see riddle::ShowSolution).
    void ShowSolution();

private:
    TElements elements_;
    TRandomSource* random_;
    TGameState state_;
};

}  // namespace riddle
