// Opening a sheet's riddle in the game.
#include "gui/sheet_riddle/sheet_riddle.h"

#include "riddle/levels.h"
#include "riddle/riddle_series.h"
#include "riddle/sheet_code.h"

TSheetRiddle::TSheetRiddle(TGameController& game) : game_(game), marks_(game.Marks()) {
    // Before the command acts: it then finds the menu's own marks and the game's own level.
    leaving_ = QObject::connect(&game, &TGameController::Leaving, &game, [this] { Close(); });
}

TSheetRiddle::~TSheetRiddle() {
    QObject::disconnect(leaving_);
}

void TSheetRiddle::Open(const riddle::TWorksheetOptions& sheet, int number) {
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
    const TOpened opened{sheet, number};
    game_.PutRiddle([&series](riddle::TGame& game) { series.NextOnto(game); }, Name(opened));
    // Only once it is on the board.
    opened_ = opened;
}

QString TSheetRiddle::Name(const TOpened& opened) {
    return QStringLiteral("%1:%2")
        .arg(QString::fromStdString(riddle::SheetCode(opened.sheet)))
        .arg(opened.number);
}

QString TSheetRiddle::Opened() const {
    return opened_ ? Name(*opened_) : QString();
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
