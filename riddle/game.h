// One game: its state, the elements it shows itself on, and the commands that drive it.
#pragma once

#include "riddle/elements.h"
#include "riddle/game_state.h"
#include "riddle/random_source.h"

namespace riddle {

class TGame {
public:
    // The elements and the random source must outlive the game.
    TGame(const TElements& elements, RandomSource& random)
        : elements_(elements), random_(&random) {}

    TGameState& State() { return state_; }
    const TGameState& State() const { return state_; }

    // Blanks the board and the score and starts counting anew at the chosen level.
    void NewGame();
    // The main button: generates on "Start" or "Weider", evaluates on anything else.
    void PressMainButton();
    void Generate();
    void Evaluate();
    void ShowSolution();

private:
    TElements elements_;
    RandomSource* random_;
    TGameState state_;
};

}  // namespace riddle
