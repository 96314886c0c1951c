// A riddle of a printed worksheet in the game: the child types the sheet's code and the riddle's
// number, and exactly that riddle comes onto the board as the next riddle of the game, to be
// answered, marked and scored as any other. While it is on the board the level and look marks of
// the menu show the sheet's settings; the next riddle gives the menu its own marks back.
#pragma once

#include <QString>

#include "riddle/game.h"
#include "riddle/sheet_options.h"

class IGameHost;

class TSheetRiddle {
public:
    // Opens riddles on the game behind `host`, which must outlive this object.
    explicit TSheetRiddle(IGameHost& host) : host_(host) {}

    // Puts riddle `number` (1 to sheet.count) of `sheet` on the board as the game's next riddle
    // and shows the sheet's level and looks in the menu. The menu's own marks and the game's
    // level come back with the next command that leaves the riddle or the choices (see
    // TGameController::PutRiddle), also after a second sheet riddle.
    void Open(const riddle::TWorksheetOptions& sheet, int number);

    // "V1-227Y-DBJF-G9QB:5": riddle `number` of `sheet`.
    static QString Name(const riddle::TWorksheetOptions& sheet, int number);

private:
    IGameHost& host_;
};
