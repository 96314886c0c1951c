// The game's commands.
#include "riddle/game.h"

#include "riddle/evaluation.h"
#include "riddle/generation.h"
#include "riddle/texts.h"

namespace riddle {

// Passes this game's state and elements to the free functions that build, mark and solve a riddle.
// NewGame copies iLevelChosen to iLevel, so a level chosen in mid-game does not change the riddles
// generated before the next new game. The main button's caption also serves as state:
// PressMainButton reads it back to decide between generating and evaluating, so changing a caption
// changes what the next press does.
void TGame::NewGame() {
    state_.iLevel = state_.iLevelChosen;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            IBoardShape& shape = *elements_.aCells[r][c];
            shape.SetKind(kBlankKind);
            shape.SetColor(kBlankColor);
            shape.SetLeft(ColumnLeft(c, kCentredOffset));
        }
        for (int cell = 3; cell < 6; ++cell) {
            elements_.aCells[r][cell]->SetVisible(false);
        }
        if (r < kEquationRows) {
            elements_.aResults[r]->SetText("");
        }
        elements_.aAnswers[r]->SetText("");
    }
    for (int r = 0; r < 4; ++r) {
        elements_.sgEval->SetCell(1, r, "");
    }
    state_.iAsked = 0;
    state_.iCorrect = 0;
    elements_.btQuestion->SetCaption(kCaptionStart);
    elements_.btShow->SetEnabled(false);
}

void TGame::PressMainButton() {
    if (MainButtonGenerates()) {
        Generate();
    } else {
        Evaluate();
    }
}

bool TGame::MainButtonGenerates() const {
    const std::string caption = elements_.btQuestion->Caption();
    return caption == kCaptionStart || caption == kCaptionNext;
}

void TGame::Generate() {
    GenerateRiddle(state_, elements_, *random_);
}

void TGame::GenerateWith(TRandomSource& random) {
    GenerateRiddle(state_, elements_, random);
}

TVerdicts TGame::Evaluate() {
    return EvaluateAnswers(state_, elements_);
}

void TGame::ShowSolution() {
    // The namespace is spelled out because the member's own name hides the free function here.
    riddle::ShowSolution(state_, elements_);
}

}  // namespace riddle
