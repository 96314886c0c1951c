// libFuzzer target: arbitrary bytes as a record's board, which every import works out once per
// record. The first byte chooses whether the rest is read as the board's text (the JSON's
// checks) or laid out as a board that is sound in form, cell by cell and sum by sum (the
// working's own paths, on boards no riddle of the game has). The same board always gives the same
// steps, and each step's kind travels through its key and back.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "gui/classbook/record_steps.h"
#include "riddle/board.h"

namespace {

// The board laid out from `data`: a symbol or a hidden shape per cell, then the three sums.
QString LaidOut(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    const auto next = [&] { return at < size ? data[at++] : std::uint8_t(0); };
    QJsonArray cells;
    for (int r = 0; r < riddle::kRowCount; ++r) {
        QJsonArray row;
        for (int c = 0; c < riddle::kCellsPerRow; ++c) {
            const int symbol = next() % 4;
            row.append(symbol == 3 ? QJsonValue() : QJsonValue(symbol));
        }
        cells.append(row);
    }
    QJsonArray sums;
    for (int r = 0; r < 3; ++r) {
        sums.append(next() % (riddle::kCellsPerRow * 9 + 2));
    }
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("cells"), cells}, {QStringLiteral("sums"), sums}})
            .toJson(QJsonDocument::Compact));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const QString board = data[0] & 1 ? QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                                          qsizetype(size - 1))
                                      : LaidOut(data + 1, size - 1);
    const TFindingSteps steps = FindingSteps(board);
    if (steps != FindingSteps(board)) {
        std::abort();
    }
    for (const std::optional<riddle::TStepKind>& kind : steps) {
        if (kind && StepKindOfKey(StepKindKey(*kind)) != kind) {
            std::abort();
        }
    }
    return 0;
}
