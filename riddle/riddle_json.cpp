// Writing a riddle as JSON.
#include "riddle/riddle_json.h"

#include <array>

namespace riddle {

namespace {

void AppendList(std::string& out, const std::array<int, 3>& values) {
    out += '[';
    for (int i = 0; i < 3; ++i) {
        if (i) {
            out += ',';
        }
        out += std::to_string(values[i]);
    }
    out += ']';
}

void AppendCells(std::string& out, const TShownRiddle& riddle) {
    out += '[';
    for (int r = 0; r < 4; ++r) {
        out += r ? ",[" : "[";
        for (int cell = 0; cell < 6; ++cell) {
            if (cell) {
                out += ',';
            }
            const int symbol = riddle.cells[r][cell];
            out += symbol >= 0 ? std::to_string(symbol) : "null";
        }
        out += ']';
    }
    out += ']';
}

}  // namespace

std::string RiddleJson(const TShownRiddle& riddle) {
    std::string out = "{\"level\":" + std::to_string(riddle.level);
    out += ",\"digits\":";
    AppendList(out, riddle.symbols[kDigit]);
    out += ",\"kinds\":";
    AppendList(out, riddle.symbols[kKind]);
    out += ",\"colors\":";
    AppendList(out, riddle.symbols[kColor]);
    out += ",\"cells\":";
    AppendCells(out, riddle);
    out += ",\"sums\":";
    AppendList(out, riddle.sums);
    out += ",\"result\":" + std::to_string(riddle.result) + "}";
    return out;
}

std::string RiddleJson(const TGameState& state, const TCells& aCells) {
    return RiddleJson(ShownRiddle(state, aCells));
}

}  // namespace riddle
