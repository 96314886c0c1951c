// For tests and benchmarks that play the real window: a working folder holding the verdict
// pictures, the names of the level items, and the answers that are right for the board.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <array>

#include "gui/elements/window_elements.h"
#include "riddle/game_state.h"

namespace vexorad::testing {

// Makes a fresh folder with copies of correct.png and false.png the working directory for its
// lifetime, since the game reads them by relative name.
class TPictureFolder {
public:
    TPictureFolder() : previous_(QDir::currentPath()) {
        for (const char* name : {"correct.png", "false.png"}) {
            QFile::copy(QStringLiteral(VEXORAD_RESOURCES_DIR "/") + name, folder_.filePath(name));
        }
        QDir::setCurrent(folder_.path());
    }
    ~TPictureFolder() { QDir::setCurrent(previous_); }
    TPictureFolder(const TPictureFolder&) = delete;
    TPictureFolder& operator=(const TPictureFolder&) = delete;

    bool IsValid() const { return folder_.isValid(); }
    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QString previous_;
};

// The menu item that chooses a level, by its object name.
using ::LevelItemName;

// The answers that are right for the riddle on the board: the digits of symbols 0, 1 and 2, and
// the question row's value, summed here from its cells (a hidden cell holds 0).
inline std::array<int, 4> RightAnswers(const riddle::TGameState& state) {
    int result = 0;
    for (int value : state.aValues[riddle::kQuestionRow]) {
        result += value;
    }
    return {state.aSymbols[riddle::kDigit][0], state.aSymbols[riddle::kDigit][1],
            state.aSymbols[riddle::kDigit][2], result};
}

}  // namespace vexorad::testing
