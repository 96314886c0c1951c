// Opening a sheet's riddle in the game.
#include "gui/sheet_riddle/sheet_riddle.h"

#include "gui/game/game_host.h"
#include "riddle/riddle_series.h"
#include "riddle/sheet_code.h"

void TSheetRiddle::Open(const riddle::TWorksheetOptions& sheet, int number) {
    // The series reads the looks from the menu marks, which show the sheet's, as the game's own
    // riddles do.
    riddle::TRiddleSeries series(sheet.level, sheet.shapes, sheet.colors, sheet.seed);
    series.Skip(number - 1);
    host_.PutRiddle(
        sheet.level, sheet.shapes, sheet.colors,
        [&series](riddle::TGame& game) { series.NextOnto(game); }, Name(sheet, number));
}

QString TSheetRiddle::Name(const riddle::TWorksheetOptions& sheet, int number) {
    return QStringLiteral("%1:%2")
        .arg(QString::fromStdString(riddle::SheetCode(sheet)))
        .arg(number);
}
