// Opening a sheet's riddle in the game.
#include "gui/sheet_riddle/sheet_riddle.h"

#include "gui/worksheet/sheet_code.h"
#include "riddle/levels.h"
#include "riddle/riddle_series.h"

void TSheetRiddle::Open(const TWorksheetOptions& sheet, int number) {
    if (!own_) {
        TOwn own{};
        for (std::size_t i = 0; i < marks_.levels.size(); ++i) {
            own.levels[i] = marks_.levels[i]->isChecked();
        }
        own.shapes = marks_.shapes->isChecked();
        own.colors = marks_.colors->isChecked();
        own.level = game_.State().iLevel;
        own_ = own;
    }
    for (std::size_t i = 0; i < marks_.levels.size(); ++i) {
        marks_.levels[i]->setChecked(int(i) + riddle::kFirstLevel == sheet.level);
    }
    // The series reads the looks from these marks, as the game's own riddles do.
    marks_.shapes->setChecked(sheet.shapes);
    marks_.colors->setChecked(sheet.colors);
    riddle::TRiddleSeries series(sheet.level, sheet.shapes, sheet.colors, sheet.seed);
    series.Skip(number - 1);
    series.NextOnto(game_);
    opened_ = TOpened{sheet, number};
}

QString TSheetRiddle::Opened() const {
    return opened_ ? QStringLiteral("%1:%2").arg(SheetCode(opened_->sheet)).arg(opened_->number)
                   : QString();
}

void TSheetRiddle::Close() {
    if (!own_) {
        return;
    }
    for (std::size_t i = 0; i < marks_.levels.size(); ++i) {
        marks_.levels[i]->setChecked(own_->levels[i]);
    }
    marks_.shapes->setChecked(own_->shapes);
    marks_.colors->setChecked(own_->colors);
    game_.State().iLevel = own_->level;
    own_.reset();
    opened_.reset();
}
