// Wiring the in-memory elements into tables.
#include "riddle/memory_elements.h"

#include "riddle/errors.h"

namespace riddle {

// A null missing or an unlisted name means the load succeeds. The throw comes before the
// assignment, so a failed load leaves the earlier picture's name in place.
void TMemoryPicture::Load(const std::string& fileName) {
    if (missing != nullptr && missing->count(fileName) != 0) {
        throw TFileOpenError(fileName);
    }
    picture = fileName;
}

TMemoryElements::TMemoryElements() {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            tables_.aCells[r][c] = &cells[r][c];
        }
        tables_.aAnswers[r] = &answers[r];
        tables_.aResults[r] = &results[r];
        tables_.aEvals[r] = &evals[r];
        // All four pictures point to the one set, and Load looks in it at each call, so a name
        // added to missingFiles after construction still makes later loads fail.
        evals[r].missing = &missingFiles;
    }
    for (int i = 0; i < 3; ++i) {
        tables_.aLegend[i] = &legend[i];
    }
    // assign() rather than = "?": GCC 12 at -O2 warns falsely (-Wrestrict) on the latter.
    results[kQuestionRow].text.assign(1, '?');
    tables_.sgEval = &sgEval;
    tables_.btQuestion = &btQuestion;
    tables_.btShow = &btShow;
    tables_.mSettingsShapesShapes = &mSettingsShapesShapes;
    tables_.mSettingsShapesColors = &mSettingsShapesColors;
    tables_.dialogs = &dialogs;
}

}  // namespace riddle
