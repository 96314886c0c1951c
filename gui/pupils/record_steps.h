// Which step of a riddle's working finds each symbol, read off a record's board: the report counts
// the kinds of step whose symbols go wrong most.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "riddle/explanation.h"

using TFindingSteps = std::array<std::optional<riddle::TStepKind>, 3>;

// For symbols 0 to 2 of `board` (a record's board, riddle::RiddleJson), the kind of the step
// of its working that finds the symbol's digit. Nothing for a symbol the working does not reach,
// and for all three when the board cannot be read (a class file is outside input).
TFindingSteps FindingSteps(const QString& board);

// The kind as the class book keeps it and the CSV shows it ("one-kind", ...), and back.
QString StepKindKey(riddle::TStepKind kind);
std::optional<riddle::TStepKind> StepKindOfKey(const QString& key);

// The kind in words, in the language spoken now.
QString StepKindTitle(riddle::TStepKind kind);
