// A riddle of a printed worksheet in the game: the child types the sheet's code and the riddle's
// number, and exactly that riddle comes onto the board as the next riddle of the game, to be
// answered, marked and scored as any other. While it is on the board the level and look marks of
// the menu show the sheet's settings; the next riddle gives the menu its own marks back.
#pragma once

#include <QAction>
#include <array>
#include <optional>

#include "gui/worksheet/worksheet.h"
#include "riddle/game.h"

class TSheetRiddle {
public:
    // The menu items whose marks show the settings of the riddle on the board: the level items,
    // easiest first, and the two look options. They and `game` must outlive this object.
    struct TMarks {
        std::array<QAction*, 4> levels;
        QAction* shapes;
        QAction* colors;
    };

    TSheetRiddle(riddle::TGame& game, const TMarks& marks) : game_(game), marks_(marks) {}

    // Puts riddle `number` (1 to sheet.count) of `sheet` on the board as the game's next riddle
    // and shows the sheet's level and looks in the menu. The menu's own marks and the game's
    // level are kept until Close, also across a second sheet riddle.
    void Open(const TWorksheetOptions& sheet, int number);
    // Gives the menu its own marks back and the game its own level in force; nothing happens
    // when no riddle of a sheet is open.
    void Close();
    bool IsOpen() const { return own_.has_value(); }
    // The open riddle's sheet code and number, as "V1-227Y-DBJF-G9QB:5"; empty when none is open.
    QString Opened() const;

private:
    struct TOwn {
        std::array<bool, 4> levels;
        bool shapes;
        bool colors;
        int level;
    };
    struct TOpened {
        TWorksheetOptions sheet;
        int number;
    };

    riddle::TGame& game_;
    TMarks marks_;
    std::optional<TOwn> own_;
    std::optional<TOpened> opened_;
};
