// The report's figures: a share right, and one pupil's share over time, for the report and for
// the chart that draws it (progress_chart.h) alike.
#pragma once

#include <QtGlobal>

// Riddles (or symbols) asked, and how many of them were answered right.
struct TShare {
    int riddles = 0;
    int right = 0;
    // Whole per cent, or -1 before any riddle.
    int Percent() const { return riddles ? (200 * right + riddles) / (2 * riddles) : -1; }
};

// The share right of one pupil in one day or week at one level.
struct TProgressPoint {
    qint64 day = 0;  // milliseconds since 1970 at the start of the day or week (UTC)
    int level = 1;
    TShare share;
    bool week = false;  // the point counts a week rather than a day
};
