// The answers of a riddle as the player sees it, found by trying every ordered triple of
// distinct digits: a check that shares nothing with the game's own solver.
#pragma once

#include <array>
#include <vector>

namespace vexorad::testing {

// A shape as it is shown.
struct TSeenShape {
    bool visible = true;
    int kind = 0;
    int color = 0;
};

// An equation row as the player reads it: how many visible shapes of each legend symbol it shows,
// and the sum printed after it. `readable` is false when a visible shape matches no symbol.
struct TSeenRow {
    std::array<int, 3> count{};
    int sum = 0;
    bool readable = true;
};

// Reads an equation row: `cells` are its six shapes, `legend` the three legend shapes, `sum` the
// number shown after the row.
inline TSeenRow SeenRow(const std::array<TSeenShape, 6>& cells,
                        const std::array<TSeenShape, 3>& legend, int sum) {
    TSeenRow row;
    row.sum = sum;
    for (const TSeenShape& cell : cells) {
        if (!cell.visible) {
            continue;
        }
        int symbol = -1;
        for (int i = 0; i < 3; ++i) {
            if (legend[i].kind == cell.kind && legend[i].color == cell.color) {
                symbol = i;
            }
        }
        if (symbol < 0) {
            row.readable = false;
        } else {
            ++row.count[symbol];
        }
    }
    return row;
}

// Every triple (digit of symbol 0, 1, 2) of distinct digits 1..9 that satisfies all three rows,
// tried one by one: all 9 x 8 x 7 = 504 of them, with no shortcut.
inline std::vector<std::array<int, 3>> AnswersByBruteForce(const std::array<TSeenRow, 3>& rows) {
    std::vector<std::array<int, 3>> answers;
    for (const TSeenRow& row : rows) {
        if (!row.readable) {
            return answers;
        }
    }
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
            for (int c = 1; c <= 9; ++c) {
                if (a == b || b == c || a == c) {
                    continue;
                }
                bool all = true;
                for (const TSeenRow& row : rows) {
                    all = all && row.count[0] * a + row.count[1] * b + row.count[2] * c == row.sum;
                }
                if (all) {
                    answers.push_back({a, b, c});
                }
            }
        }
    }
    return answers;
}

}  // namespace vexorad::testing
