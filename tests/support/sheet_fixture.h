// Worksheet settings written in one line, for the tests of sheets and their codes.
#pragma once

#include <QMetaType>
#include <cstdint>

#include "gui/worksheet/worksheet.h"

Q_DECLARE_METATYPE(TWorksheetOptions)

namespace vexorad::testing {

inline TWorksheetOptions Sheet(int level, bool shapes, bool colors, int count, std::uint32_t seed,
                               int perPage = kDefaultRiddlesPerPage, bool key = true,
                               bool grey = false) {
    TWorksheetOptions sheet;
    sheet.level = level;
    sheet.shapes = shapes;
    sheet.colors = colors;
    sheet.count = count;
    sheet.perPage = perPage;
    sheet.key = key;
    sheet.grey = grey;
    sheet.seed = seed;
    return sheet;
}

}  // namespace vexorad::testing
