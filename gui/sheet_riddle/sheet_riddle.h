// A riddle of a printed worksheet in the game: the child types the sheet's code and the riddle's
// number, and exactly that riddle comes onto the board as the next riddle of the game, to be
// answered, marked and scored as any other. While it is on the board the level and look marks of
// the menu show the sheet's settings; the next riddle gives the menu its own marks back.
#pragma once

#include <QAction>
#include <array>
#include <optional>

#include "gui/game/game_controller.h"
#include "riddle/game.h"
#include "riddle/sheet_options.h"

class TSheetRiddle {
public:
    // Shows the sheet's settings on the game's menu marks, and closes itself whenever a command
    // is about to leave the riddle or the choices (see TGameController::Leaving). `game` must
    // outlive this object.
    explicit TSheetRiddle(TGameController& game);
    ~TSheetRiddle();
    TSheetRiddle(const TSheetRiddle&) = delete;
    TSheetRiddle& operator=(const TSheetRiddle&) = delete;

    // Puts riddle `number` (1 to sheet.count) of `sheet` on the board as the game's next riddle
    // and shows the sheet's level and looks in the menu. The menu's own marks and the game's
    // level are kept until Close, also across a second sheet riddle.
    void Open(const riddle::TWorksheetOptions& sheet, int number);
    // Gives the menu its own marks back and the game its own level in force; nothing happens
    // when no riddle of a sheet is open.
    void Close();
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
        riddle::TWorksheetOptions sheet;
        int number;
    };

    // "V1-227Y-DBJF-G9QB:5".
    static QString Name(const TOpened& opened);

    TGameController& game_;
    TMenuMarks marks_;
    QMetaObject::Connection leaving_;
    std::optional<TOwn> own_;
    std::optional<TOpened> opened_;
};
