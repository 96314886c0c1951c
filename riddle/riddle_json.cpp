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

void AppendRows(std::string& out, const std::array<int, 2>& rows) {
    out += "\"rows\":[" + std::to_string(rows[0]);
    if (rows[1] >= 0) {
        out += "," + std::to_string(rows[1]);
    }
    out += ']';
}

void AppendReading(std::string& out, const TReading& reading) {
    AppendRows(out, reading.rows);
    out += ",\"symbol\":" + std::to_string(reading.symbol) +
           ",\"count\":" + std::to_string(reading.count) +
           ",\"rest\":" + std::to_string(reading.rest);
}

const char* FailureName(TFailure failure) {
    switch (failure) {
        case TFailure::NotADigit:
            return "\"not-a-digit\"";
        case TFailure::Taken:
            return "\"taken\"";
        case TFailure::RowWrong:
            return "\"row-wrong\"";
        case TFailure::Open:
            return "\"open\"";
        case TFailure::None:
            break;
    }
    return "null";
}

void AppendCase(std::string& out, const TCase& c) {
    out += "{\"digit\":" + std::to_string(c.digit) + ",\"readings\":[";
    for (std::size_t i = 0; i < c.readings.size(); ++i) {
        out += i ? ",{" : "{";
        AppendReading(out, c.readings[i]);
        out += '}';
    }
    out += "],\"fails\":";
    out += FailureName(c.failure);
    if (c.failure == TFailure::Taken) {
        out += ",\"other\":" + std::to_string(c.other);
    } else if (c.failure == TFailure::RowWrong) {
        out += ",\"row\":" + std::to_string(c.row) + ",\"total\":" + std::to_string(c.total);
    }
    out += '}';
}

void AppendStep(std::string& out, const TStep& step, const TBoard& board) {
    out += "{\"kind\":\"";
    out += StepKindName(step.kind);
    out += "\",";
    switch (step.kind) {
        case TStepKind::OneKind:
        case TStepKind::PutIn:
        case TStepKind::Compare:
            AppendReading(out, step.reading);
            out += ",\"digit\":" + std::to_string(step.digits[step.reading.symbol]);
            break;
        case TStepKind::Try:
            out += "\"symbol\":" + std::to_string(step.tried) +
                   ",\"bound\":" + std::to_string(step.bound) + ",\"bound_row\":" +
                   (step.boundRow >= 0 ? std::to_string(step.boundRow) : "null") + ",\"cases\":[";
            for (std::size_t i = 0; i < step.cases.size(); ++i) {
                if (i) {
                    out += ',';
                }
                AppendCase(out, step.cases[i]);
            }
            out += "],\"digits\":";
            AppendList(out, step.digits);
            break;
        case TStepKind::Question:
            AppendRows(out, step.reading.rows);
            out += ",\"counts\":";
            AppendList(out, board.question);
            out += ",\"value\":" + std::to_string(step.reading.rest);
            break;
    }
    out += '}';
}

}  // namespace

std::string RiddleJson(const TShownRiddle& riddle, const TExplanation& explanation) {
    std::string out = RiddleJson(riddle);
    out.pop_back();
    out += ",\"steps\":[";
    for (std::size_t i = 0; i < explanation.steps.size(); ++i) {
        if (i) {
            out += ',';
        }
        AppendStep(out, explanation.steps[i], explanation.board);
    }
    out += "]}";
    return out;
}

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
