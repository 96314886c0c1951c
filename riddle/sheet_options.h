// A worksheet's settings: its riddles, how many go on a page, its look and its answer key.
#pragma once

#include <cstdint>

namespace riddle {

inline constexpr int kMaxWorksheetRiddles = 24;
inline constexpr int kDefaultWorksheetRiddles = 8;
inline constexpr int kFewestRiddlesPerPage = 2;
inline constexpr int kMostRiddlesPerPage = 6;
inline constexpr int kDefaultRiddlesPerPage = 4;

// Plain data: the worksheet tools draw a sheet from it, and a sheet code holds all of it but
// `working`.
struct TWorksheetOptions {
    int level = 1;                         // see IsLevel
    int count = kDefaultWorksheetRiddles;  // 1 to kMaxWorksheetRiddles
    int perPage = kDefaultRiddlesPerPage;  // kFewestRiddlesPerPage to kMostRiddlesPerPage
    std::uint32_t seed = 0;
    bool shapes = true;
    bool colors = true;
    bool key = true;
    // For a printer without colour: each of a riddle's colours also gets a fill pattern of its
    // own, named in the riddle's legend.
    bool grey = false;
    // Under each riddle's line in the key, its working in short form (see ShortWorking in
    // words/working.h).
    bool working = false;
};

}  // namespace riddle
