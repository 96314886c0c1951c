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

// Cells 0 to 2 are the first shapes of the three columns and cells 3 to 5 their second shapes, so
// cell 4 belongs to column 1. A negative symbol marks a hidden cell and becomes null, which keeps
// six entries in each row.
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

// A negative second entry means a single row: {2, -1} gives "rows":[2], and {0, 2} gives
// "rows":[0,2].
void AppendRows(std::string& out, const std::array<int, 2>& rows) {
    out += "\"rows\":[" + std::to_string(rows[0]);
    if (rows[1] >= 0) {
        out += "," + std::to_string(rows[1]);
    }
    out += ']';
}

// The rows as whole factors, the counts and total they give, the known digits taken off them
// (as [symbol, digit]) and what is left: enough to re-derive the reading from the board alone.
void AppendReading(std::string& out, const TReading& reading, const std::array<int, 3>& known) {
    // Only members are written, without braces or a leading comma, so the caller opens and closes
    // the object and can add members of its own after these.
    out += "\"way\":\"";
    out += WayName(reading.way);
    out += "\",\"combine\":[";
    bool first = true;
    for (int r = 0; r < kEquationRows; ++r) {
        // Rows with factor 0 take no part and are left out: factors {2, 0, -1} give
        // [[0,2],[2,-1]]. Since row 0 may be skipped, the comma depends on a flag and not on the
        // index.
        if (reading.factors[r] != 0) {
            out += (first ? "[" : ",[") + std::to_string(r) + "," +
                   std::to_string(reading.factors[r]) + "]";
            first = false;
        }
    }
    out += "],\"counts\":";
    AppendList(out, reading.counts);
    out += ",\"total\":" + std::to_string(reading.total) + ",\"known\":[";
    first = true;
    for (int s = 0; s < 3; ++s) {
        // A symbol is listed only if it has a nonzero known digit and occurs in the counts: counts
        // {2, 1, 0} with known {0, 4, 5} give [[1,4]].
        if (known[s] != 0 && reading.counts[s] != 0) {
            out += (first ? "[" : ",[") + std::to_string(s) + "," + std::to_string(known[s]) + "]";
            first = false;
        }
    }
    out += "],\"symbol\":" + std::to_string(reading.symbol) +
           ",\"count\":" + std::to_string(reading.count) +
           ",\"rest\":" + std::to_string(reading.rest);
    if (reading.way == TWay::Bundle) {
        out += ",\"group\":[" + std::to_string(reading.group[0]) + "," +
               std::to_string(reading.group[1]) + "]";
    } else if (reading.way == TWay::AllRows) {
        out += ",\"share\":" + std::to_string(reading.share);
    }
}

// The names carry their own quotes, so that the case without a failure can return a bare JSON null
// through the same path.
const char* FailureName(TFailure failure) {
    switch (failure) {
        case TFailure::NotADigit:
            return "\"not-a-digit\"";
        case TFailure::Taken:
            return "\"taken\"";
        case TFailure::RowWrong:
            return "\"row-wrong\"";
        case TFailure::TooBig:
            return "\"too-big\"";
        case TFailure::Open:
            return "\"open\"";
        case TFailure::None:
            break;
    }
    return "null";
}

// The digits come by value because this function adds to them as it goes: what one reading yields
// counts as known in the readings after it.
void AppendCase(std::string& out, const TCase& c, std::array<int, 3> digits) {
    out += "{\"digit\":" + std::to_string(c.digit) + ",\"readings\":[";
    for (std::size_t i = 0; i < c.readings.size(); ++i) {
        out += i ? ",{" : "{";
        const TReading& reading = c.readings[i];
        AppendReading(out, reading, digits);
        // This runs after the reading is written, so a reading never lists its own result as
        // known. A count of 3 and a rest of 12 record 4; a rest of 13 does not divide and records
        // nothing. Testing the count first also keeps the remainder from dividing by zero.
        if (reading.count > 0 && reading.rest % reading.count == 0) {
            digits[reading.symbol] = reading.rest / reading.count;
        }
        out += '}';
    }
    out += "],\"fails\":";
    out += FailureName(c.failure);
    if (c.failure == TFailure::Taken) {
        out += ",\"other\":" + std::to_string(c.other);
    } else if (c.failure == TFailure::RowWrong || c.failure == TFailure::TooBig) {
        out += ",\"row\":" + std::to_string(c.row) + ",\"total\":" + std::to_string(c.total);
    }
    out += '}';
}

void AppendStep(std::string& out, const TStep& step, const TBoard& board) {
    out += "{\"kind\":\"";
    out += StepKindName(step.kind);
    out += "\",";
    // The kind above ends with a comma, so each branch has to begin with a member and must not
    // write a comma first.
    switch (step.kind) {
        case TStepKind::OneKind:
        case TStepKind::PutIn:
        case TStepKind::Compare:
            // The reading is written with the digits known before the step, while the digit after
            // it comes from the step's own result.
            AppendReading(out, step.reading, step.known);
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
                // Each case starts from a fresh copy of the known digits plus the digit it tries,
                // so nothing worked out in one case carries over into the next.
                std::array<int, 3> digits = step.known;
                digits[step.tried] = step.cases[i].digit;
                AppendCase(out, step.cases[i], digits);
            }
            out += "],\"digits\":";
            AppendList(out, step.digits);
            break;
        case TStepKind::Question:
            AppendRows(out, {kQuestionRow, -1});
            out += ",\"counts\":";
            AppendList(out, board.question);
            out += ",\"value\":" + std::to_string(step.reading.rest);
            break;
    }
    out += '}';
}

}  // namespace

// Reuses the plain line and takes off its last character, the closing brace, to add the steps
// inside the same object. An explanation without steps gives an empty list.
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

// The closing brace must stay the last character, since the overload with an explanation removes
// exactly one. The values are all numbers, lists or null, so nothing needs escaping.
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
