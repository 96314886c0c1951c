// Writing a riddle as JSON.
#include "riddle/riddle_json.h"

#include <array>

#include "riddle/solver.h"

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

void AppendCells(std::string& out, const TGameState& state, const TCells& aCells) {
    out += '[';
    for (int r = 0; r < 4; ++r) {
        out += r ? ",[" : "[";
        for (int cell = 0; cell < 6; ++cell) {
            if (cell) {
                out += ',';
            }
            const int symbol = SymbolOfDigit(state.aSymbols, state.aValues[r][cell]);
            const bool shown = aCells[r][cell]->Visible() && symbol >= 0;
            out += shown ? std::to_string(symbol) : "null";
        }
        out += ']';
    }
    out += ']';
}

}  // namespace

std::string RiddleJson(const TGameState& state, const TCells& aCells) {
    std::string out = "{\"level\":" + std::to_string(state.iLevel);
    out += ",\"digits\":";
    AppendList(out, state.aSymbols[kDigit]);
    out += ",\"kinds\":";
    AppendList(out, state.aSymbols[kKind]);
    out += ",\"colors\":";
    AppendList(out, state.aSymbols[kColor]);
    out += ",\"cells\":";
    AppendCells(out, state, aCells);
    out += ",\"sums\":";
    AppendList(out, RowSums(state, aCells));
    out += ",\"result\":" + std::to_string(QuestionRowValue(state.aValues)) + "}";
    return out;
}

}  // namespace riddle
