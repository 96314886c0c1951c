// Worksheet settings written in one line, for the tests of sheets and their codes; plain C++.
#pragma once

#include <cstdint>

#include "riddle/sheet_options.h"

namespace vexorad::testing {

inline riddle::TWorksheetOptions Sheet(int level, bool shapes, bool colors, int count,
                                       std::uint32_t seed,
                                       int perPage = riddle::kDefaultRiddlesPerPage,
                                       bool key = true, bool grey = false) {
    riddle::TWorksheetOptions sheet;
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
