// Worksheets for a class: a page of riddles to print or save as PDF, with an answer key. The
// riddles come from the game's own generator, so the same options and seed give the same sheet.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "riddle/riddle_series.h"

class QPagedPaintDevice;

inline constexpr int kMaxWorksheetRiddles = 24;
inline constexpr int kDefaultWorksheetRiddles = 8;

struct TWorksheetOptions {
    int level = 1;                         // see riddle::IsLevel
    int count = kDefaultWorksheetRiddles;  // 1 to kMaxWorksheetRiddles
    std::uint32_t seed = 0;
    bool shapes = true;
    bool colors = true;
    bool key = true;
};

// The sheet's riddles: riddle k is riddle k of vexorad-riddles run with the same level, options
// and seed. `options` must not have both look options off.
std::vector<riddle::TShownRiddle> WorksheetRiddles(const TWorksheetOptions& options);

// How many pages the sheet has: two riddles on the first page, under the header, three on each
// page after it, and with the key its pages at the end.
int WorksheetPageCount(int count, bool key);

// What every page's footer says of the sheet, enough to make it again.
QString WorksheetCode(const TWorksheetOptions& options);

// Draws the sheet onto `device` (a PDF writer or a printer) in vector shapes and text, on pages
// of the device's own size. Returns false when the device refused a page.
bool PaintWorksheet(QPagedPaintDevice& device, const TWorksheetOptions& options);

// Writes the sheet as a PDF file. The file appears under `path` only once it is complete; on
// failure nothing is left there and the reason is returned, otherwise an empty text.
QString WriteWorksheetPdf(const QString& path, const TWorksheetOptions& options);
