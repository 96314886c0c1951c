// Riddle generation: symbols, equation rows by level, sums, question row and legend.
#include "riddle/generation.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "riddle/levels.h"
#include "riddle/placement.h"
#include "riddle/solver.h"
#include "riddle/texts.h"

namespace riddle {

// Builds a riddle by drawing and testing. GenerateRiddle checks the level and picks the source's
// type, then Generate draws symbols and equation rows again and again until HasUniqueAnswer
// accepts them. The sums, the question row and the legend are written only after that, from the
// accepted attempt. The look options are checked first because the symbols are drawn according to
// them.
void CheckOptions(const TElements& elements) {
    if (elements.mSettingsShapesShapes->Checked() || elements.mSettingsShapesColors->Checked()) {
        return;
    }
    elements.dialogs->Message(kOptionWarningTitle, kOptionWarningText, TMessageKind::Warning);
    elements.mSettingsShapesShapes->Perform();
}

// Each symbol is redrawn as a whole until it differs from those before it: if only the digit
// clashes, the kind and colour are drawn again too. An option that is off takes no draw, so the
// same source gives different riddles under different options.
template <class TRandom>
void DrawSymbols(TSymbols& aSymbols, bool shapes, bool colors, TRandom& random) {
    for (int i = 0; i < 3; ++i) {
        bool accepted = false;
        while (!accepted) {
            aSymbols[kDigit][i] = random.Random(9) + 1;
            aSymbols[kKind][i] = shapes ? SymbolKinds[random.Random(6)] : kPlainKind;
            aSymbols[kColor][i] = colors ? SymbolColors[random.Random(6)] : kPlainColor;
            accepted = true;
            for (int j = 0; j < i; ++j) {
                // Kinds and colours are compared only when drawn. With an option off all symbols
                // share the plain look, and comparing it would reject the second symbol forever.
                if (aSymbols[kDigit][j] == aSymbols[kDigit][i] ||
                    (shapes && aSymbols[kKind][j] == aSymbols[kKind][i]) ||
                    (colors && aSymbols[kColor][j] == aSymbols[kColor][i])) {
                    accepted = false;
                }
            }
        }
    }
}

namespace {

void ClearBoardForAttempt(TGameState& state, const TElements& elements) {
    static const std::string empty;
    for (auto& row : elements.aCells) {
        for (int cell = 3; cell < 6; ++cell) {
            row[cell]->SetVisible(false);
        }
    }
    for (int r = 0; r < 4; ++r) {
        elements.aAnswers[r]->SetText(empty);
        elements.aEvals[r]->Clear();
    }
    // QuestionRowValue adds all six cells without looking at visibility, so digits left from the
    // last riddle would be counted. The equation rows need no such reset, as RowValue skips hidden
    // second shapes.
    state.aValues[kQuestionRow].fill(0);
}

template <class TRandom>
void FillEquationRows(TGameState& state, const TCells& aCells, TRandom& random) {
    switch (LevelOf(state.iLevel).fill) {
        case TFill::Level1:
            FillLevel1(state, aCells);
            break;
        case TFill::Levels2And3:
            FillLevels2And3(state, aCells, random);
            break;
        case TFill::Level4:
            FillLevel4(state, aCells, random);
            break;
    }
}

template <class TRandom>
void FillQuestionRow(TGameState& state, const TCells& aCells, TRandom& random,
                     const std::array<int, 3>& Q) {
    const TQuestionSeconds seconds = LevelOf(state.iLevel).questionSeconds;
    for (int c = 0; c < 3; ++c) {
        PlaceFirst(state, aCells, kQuestionRow, c, Q[c]);
        // The draw is made only for OneInThree, once per column; Always takes none. A second shape
        // repeats the column's first symbol, so a 5 counts as 5 or 10.
        if (seconds == TQuestionSeconds::Always ||
            (seconds == TQuestionSeconds::OneInThree && random.Random(3) == 0)) {
            PlaceSecond(state, aCells, kQuestionRow, c, Q[c]);
        }
    }
}

template <class TRandom>
void Generate(TGameState& state, const TElements& elements, TRandom& random) {
    CheckOptions(elements);
    // Counted outside the loop, so rejected attempts do not raise the number of riddles asked.
    ++state.iAsked;
    const bool shapes = elements.mSettingsShapesShapes->Checked();
    const bool colors = elements.mSettingsShapesColors->Checked();

    std::array<int, 3> Q{};
    do {
        ClearBoardForAttempt(state, elements);
        DrawSymbols(state.aSymbols, shapes, colors, random);
        // Q is used only after the loop, but it is drawn in each attempt, before the equation
        // rows. Moving this draw would change the riddle that a given seed produces.
        Q = DrawPermutation(random);
        FillEquationRows(state, elements.aCells, random);
    } while (!HasUniqueAnswer(state, elements.aCells));

    for (int r = 0; r < kEquationRows; ++r) {
        elements.aResults[r]->SetText(std::to_string(RowValue(r, elements.aCells, state.aValues)));
    }
    FillQuestionRow(state, elements.aCells, random, Q);
    for (int i = 0; i < 3; ++i) {
        elements.aLegend[i]->SetKind(state.aSymbols[kKind][i]);
        elements.aLegend[i]->SetColor(state.aSymbols[kColor][i]);
    }
    elements.aAnswers[0]->SetFocus();
    elements.btQuestion->SetCaption(kCaptionEvaluate);
    elements.btShow->SetEnabled(false);
}

}  // namespace

void GenerateRiddle(TGameState& state, const TElements& elements, TRandomSource& random) {
    if (!IsLevel(state.iLevel)) {
        throw std::out_of_range("no level " + std::to_string(state.iLevel));
    }
    // The production source is final: given its type, every draw is inlined.
    if (typeid(random) == typeid(TStdRandomSource)) {
        Generate(state, elements, static_cast<TStdRandomSource&>(random));
    } else {
        Generate(state, elements, random);
    }
}

// The template's body is in this source file, so other source files can link only to these two
// instantiations; a further source type needs its own line here.
template void DrawSymbols(TSymbols&, bool, bool, TRandomSource&);
template void DrawSymbols(TSymbols&, bool, bool, TStdRandomSource&);

}  // namespace riddle
