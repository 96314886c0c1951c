// Reading the working off a record's board.
#include "gui/pupils/record_steps.h"

#include <QCoreApplication>

#include "gui/pupils/rapidjson.h"
#include "riddle/board.h"
#include "riddle/riddle_series.h"

namespace {

constexpr riddle::TStepKind kKinds[] = {riddle::TStepKind::OneKind, riddle::TStepKind::PutIn,
                                        riddle::TStepKind::Compare, riddle::TStepKind::Try,
                                        riddle::TStepKind::Question};

// The largest sum a row of nine-valued shapes can show; a board beyond it is no riddle.
constexpr int kLargestSum = riddle::kCellsPerRow * 9;

// A whole number within int's range, or `fallback`.
int IntOf(const rapidjson::Value& value, int fallback) {
    return value.IsInt() ? value.GetInt() : fallback;
}

// The cells and sums of `board`, as the player saw them; nothing unless every one is sound.
// Read by RapidJSON, in a few instructions a byte: every record a class file brings is read here.
std::optional<riddle::TShownRiddle> ShownOf(const QString& board) {
    const QByteArray json = board.toUtf8();
    // A board is some 300 bytes: its values fit in the stack, with no allocation.
    char values[8192];
    char parse[1024];
    rapidjson::MemoryPoolAllocator<> valueAllocator(values, sizeof values);
    rapidjson::MemoryPoolAllocator<> parseAllocator(parse, sizeof parse);
    rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<>,
                               rapidjson::MemoryPoolAllocator<>>
        document(&valueAllocator, sizeof parse, &parseAllocator);
    // Recursive: quicker, and a board's nesting is bounded by its length (kMaxBoardLength in a
    // class file, far less in the game's own).
    document.Parse(json.constData(), std::size_t(json.size()));
    if (document.HasParseError() || !document.IsObject()) {
        return std::nullopt;
    }
    if (!document.HasMember("cells") || !document.HasMember("sums")) {
        return std::nullopt;
    }
    const rapidjson::Value& cells = document["cells"];
    const rapidjson::Value& sums = document["sums"];
    if (!cells.IsArray() || !sums.IsArray() || cells.Size() != riddle::kRowCount ||
        sums.Size() != 3) {
        return std::nullopt;
    }
    riddle::TShownRiddle shown;
    for (int r = 0; r < riddle::kRowCount; ++r) {
        const rapidjson::Value& row = cells[rapidjson::SizeType(r)];
        if (!row.IsArray() || row.Size() != riddle::kCellsPerRow) {
            return std::nullopt;
        }
        for (int c = 0; c < riddle::kCellsPerRow; ++c) {
            const rapidjson::Value& cell = row[rapidjson::SizeType(c)];
            const int symbol = cell.IsNull() ? -1 : IntOf(cell, -2);
            if (symbol < -1 || symbol > 2) {
                return std::nullopt;
            }
            shown.cells[r][c] = symbol;
        }
    }
    for (int r = 0; r < 3; ++r) {
        const int sum = IntOf(sums[rapidjson::SizeType(r)], -1);
        if (sum < 0 || sum > kLargestSum) {
            return std::nullopt;
        }
        shown.sums[r] = sum;
    }
    return shown;
}

}  // namespace

TFindingSteps FindingSteps(const QString& board) {
    TFindingSteps kinds;
    const std::optional<riddle::TShownRiddle> shown = ShownOf(board);
    if (!shown) {
        return kinds;
    }
    const riddle::TExplanation working = riddle::Explain(riddle::BoardOf(*shown));
    for (int symbol = 0; symbol < 3; ++symbol) {
        const int step = riddle::StepFinding(working, symbol);
        if (step >= 0) {
            kinds[symbol] = working.steps[static_cast<std::size_t>(step)].kind;
        }
    }
    return kinds;
}

QString StepKindKey(riddle::TStepKind kind) {
    return QString::fromLatin1(riddle::StepKindName(kind));
}

std::optional<riddle::TStepKind> StepKindOfKey(const QString& key) {
    for (const riddle::TStepKind kind : kKinds) {
        if (key == QLatin1String(riddle::StepKindName(kind))) {
            return kind;
        }
    }
    return std::nullopt;
}

QString StepKindTitle(riddle::TStepKind kind) {
    switch (kind) {
        case riddle::TStepKind::OneKind:
            //: A kind of step in a riddle's working, in the teacher's report: a row shows one
            //: symbol only ("▲ + ▲ + ▲ = 12, so ▲ = 4").
            return QCoreApplication::translate("TClassReport", "Eng Zort an enger Rei");
        case riddle::TStepKind::PutIn:
            //: A kind of step in the teacher's report: the digits already found are put into a
            //: row, which leaves one symbol.
            return QCoreApplication::translate("TClassReport", "Bekannt Zuelen asetzen");
        case riddle::TStepKind::Compare:
            //: A kind of step in the teacher's report: two rows are compared ("row 2 has one ■
            //: more than row 1 and is 6 more").
            return QCoreApplication::translate("TClassReport", "Zwou Reie vergläichen");
        case riddle::TStepKind::Try:
            //: A kind of step in the teacher's report: the digits 1 to 9 are tried one by one.
            return QCoreApplication::translate("TClassReport", "Zifferen ausprobéieren");
        case riddle::TStepKind::Question:
            break;
    }
    //: A kind of step in the teacher's report: the question row added up.
    return QCoreApplication::translate("TClassReport", "D'Fro-Rei zesummerechnen");
}
