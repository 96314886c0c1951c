// Generating riddles off screen.
#include "riddle/riddle_series.h"

#include <stdexcept>

namespace riddle {

TShownRiddle ShownRiddle(const TGameState& state, const TCells& aCells) {
    TShownRiddle shown;
    shown.level = state.iLevel;
    shown.symbols = state.aSymbols;
    for (int r = 0; r < 4; ++r) {
        for (int cell = 0; cell < 6; ++cell) {
            const int symbol = SymbolOfDigit(state.aSymbols, state.aValues[r][cell]);
            shown.cells[r][cell] = aCells[r][cell]->Visible() ? symbol : -1;
        }
    }
    shown.sums = RowSums(state, aCells);
    shown.result = QuestionRowValue(state.aValues);
    return shown;
}

namespace {

TElements WithDialogs(TElements elements, IDialogs* dialogs) {
    if (dialogs) {
        elements.dialogs = dialogs;
    }
    return elements;
}

}  // namespace

TRiddleSeries::TRiddleSeries(int level, bool shapes, bool colors, std::uint32_t seed,
                             IDialogs* dialogs)
    : elements_(WithDialogs(memory_.Tables(), dialogs)), random_(seed), game_(elements_, random_) {
    memory_.mSettingsShapesShapes.checked = shapes;
    memory_.mSettingsShapesColors.checked = colors;
    game_.State().iLevelChosen = level;
    game_.NewGame();
}

TShownRiddle TRiddleSeries::Next() {
    game_.Generate();
    return ShownRiddle(game_.State(), elements_.aCells);
}

void TRiddleSeries::Skip(int count) {
    for (int i = 0; i < count; ++i) {
        game_.Generate();
    }
}

// A riddle depends only on the draws, the level and the look options, never on what the board
// showed before: every attempt hides the second shapes and places every first shape anew.
void TRiddleSeries::NextOnto(TGame& game) {
    const TElements& theirs = game.Elements();
    if (theirs.mSettingsShapesShapes->Checked() != memory_.mSettingsShapesShapes.checked ||
        theirs.mSettingsShapesColors->Checked() != memory_.mSettingsShapesColors.checked) {
        throw std::invalid_argument("the game's look options are not the series'");
    }
    game.State().iLevel = game_.State().iLevel;
    game.GenerateWith(random_);
}

}  // namespace riddle
