// Worksheets for a class: pages of riddles to print or save as PDF, with an answer key. The
// riddles come from the game's own generator, so the same options and seed give the same sheet.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "riddle/riddle_series.h"
#include "riddle/sheet_options.h"

class QPagedPaintDevice;

// The sheet's settings are the riddle logic's (riddle/sheet_options.h), so that sheet codes can
// be read without the window layer; the worksheet code names them as its own.
using riddle::kDefaultRiddlesPerPage;
using riddle::kDefaultWorksheetRiddles;
using riddle::kFewestRiddlesPerPage;
using riddle::kMaxWorksheetRiddles;
using riddle::kMostRiddlesPerPage;
using riddle::TWorksheetOptions;

// What a teacher may add to a sheet of their own: it changes how the sheet looks, never its
// riddles, so its code stays the same with or without it.
inline constexpr int kMaxSheetTitle = 80;
inline constexpr int kMaxSheetInstruction = 200;
struct TSheetLook {
    QString title;            // in place of the game's headline, when not empty
    QString instruction;      // a second instruction after the game's own, when not empty
    bool largeBoxes = false;  // writing boxes of 20 × 16 mm for the youngest, not 16 × 12
};
// Whether a sheet of `level` has the large boxes unless the teacher says otherwise: a child of 7
// writes a two-digit sum larger than the 16 × 12 mm boxes take.
inline bool LargeBoxesByDefault(int level) {
    return level <= 2;
}

// The sheet's riddles: riddle k is riddle k of vexorad-riddles run with the same level, options
// and seed. `options` must not have both look options off.
std::vector<riddle::TShownRiddle> WorksheetRiddles(const TWorksheetOptions& options);

// How many riddles each riddle page holds: the fewest pages of at most `perPage` riddles, with
// the riddles shared out as evenly as they go, fuller pages first. So a last page holds a lone
// riddle only where every page holds one or two.
std::vector<int> RiddlesPerPage(int count, int perPage);

// Where one riddle sits on its page, in millimetres from the page's top left corner.
struct TRiddlePlace {
    int riddle = 0;  // index into WorksheetRiddles
    // The riddle's block: its number above, the board of four rows, and the answer boxes.
    QRectF bounds;
    QPointF board;     // the board's top left
    double scale = 0;  // window pixels of the board to millimetres of paper
    // The legend shape of each symbol, and the writing boxes: one digit for each symbol, then
    // the result of the question row.
    std::array<QRectF, 3> legend;
    std::array<QRectF, 4> boxes;
};

struct TSheetPage {
    std::vector<TRiddlePlace> riddles;  // empty on a page of the key
    // A page of the key lists the answers of riddles firstKeyRiddle to firstKeyRiddle +
    // keyRiddles - 1.
    int firstKeyRiddle = 0;
    int keyRiddles = 0;
};

// The sheet's pages on paper of `pageMm`: the riddle pages, each under the headline, a line for
// the pupil's name, class and date, and the instructions, then, with the key, its own pages. Every
// riddle of the sheet is drawn as large as its share of the page allows, at most as large as on
// the screen at 0.16 mm a pixel.
std::vector<TSheetPage> WorksheetLayout(const TWorksheetOptions& options, QSizeF pageMm,
                                        const TSheetLook& look = TSheetLook());

// How many pages the sheet has on A4.
int WorksheetPageCount(const TWorksheetOptions& options, const TSheetLook& look = TSheetLook());

// Draws the sheet onto `device` (a PDF writer or a printer) in vector shapes and text, on pages
// of the device's own size. Returns false when the device refused a page.
bool PaintWorksheet(QPagedPaintDevice& device, const TWorksheetOptions& options,
                    const TSheetLook& look = TSheetLook());

// Why the faces the sheet is drawn in cannot draw its text (no fonts at all, or none with its
// digits and signs), or an empty text when they can.
QString WorksheetFontProblem();

// Writes the sheet as a PDF file on A4 to `path`, the exact bytes the system names the file by.
// The file appears under `path` only once it is complete and on the disk, replacing a regular
// file of that name in one step; on any failure (no font to draw with, a device or a FIFO of
// that name, a full disk) whatever was under `path` stays as it was, and the reason is
// returned; otherwise an empty text.
QString WriteWorksheetPdf(const std::string& path, const TWorksheetOptions& options,
                          const TSheetLook& look = TSheetLook());
