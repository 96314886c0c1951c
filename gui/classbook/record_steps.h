// Which step of a riddle's working finds each symbol, read off a record's board: the report counts
// the kinds of step whose symbols go wrong most.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

#include "riddle/explanation.h"
#include "riddle/riddle_series.h"

using TFindingSteps = std::array<std::optional<riddle::TStepKind>, 3>;

// What a record's board says, read in one pass: every record a class file brings is read so.
struct TBoardRead {
    bool object = false;  // the board is one JSON object, in valid UTF-8
    // Its cells and sums as the player saw them; nothing unless every one is sound.
    std::optional<riddle::TShownRiddle> shown;
    // Each symbol's kind and colour, where the board gives them as whole numbers.
    std::array<std::optional<int>, 3> kinds;
    std::array<std::optional<int>, 3> colors;
};

// `board` in UTF-8, as a class file or the game writes it (riddle::RiddleJson).
TBoardRead ReadBoard(QByteArrayView board);

// For symbols 0 to 2 of `board` (a record's board, riddle::RiddleJson), the kind of the step
// of its working that finds the symbol's digit. Nothing for a symbol the working does not reach,
// and for all three when the board cannot be read (a class file is outside input).
TFindingSteps FindingSteps(const QString& board);
TFindingSteps FindingSteps(const TBoardRead& board);

// The kind as the class book keeps it and the CSV shows it ("one-kind", ...), and back.
QString StepKindKey(riddle::TStepKind kind);
std::optional<riddle::TStepKind> StepKindOfKey(const QString& key);

// The kind in words, in the language spoken now.
QString StepKindTitle(riddle::TStepKind kind);
