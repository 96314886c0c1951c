// The application icon at the sizes a window offers, drawn by the build: setting the window's
// icon then draws nothing (some 1.5 M instructions of every start).
#pragma once

#include <cstdint>
#include <span>

// One size of the icon: `size` × `size` pixels, row by row, as QImage's premultiplied ARGB32.
struct TIconPixels {
    int size;
    const std::uint32_t* argb;
};

// Every size of kApplicationIconSizes up to kLargestWindowIconSize, smallest first, exactly as
// DrawApplicationIcon draws it into a transparent QImage of that format.
std::span<const TIconPixels> WindowIconPixels();
