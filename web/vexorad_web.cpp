// The page's entry points: one game of the riddle logic on in-memory elements (see vexorad_web.h).
#include "vexorad_web.h"

#include <emscripten/emscripten.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "riddle/evaluation.h"
#include "riddle/explanation.h"
#include "riddle/game.h"
#include "riddle/levels.h"
#include "riddle/memory_elements.h"
#include "riddle/riddle_json.h"
#include "riddle/riddle_series.h"
#include "riddle/sheet_code.h"
#include "riddle/texts.h"

namespace {

// The level and looks of the game itself, kept while a sheet's riddle shows the sheet's own.
struct TOwn {
    int level;
    bool shapes;
    bool colors;
};

struct TWebGame {
    explicit TWebGame(std::uint32_t seed) : random(seed), game(memory.Tables(), random) {}
    riddle::TMemoryElements memory;
    riddle::TStdRandomSource random;
    riddle::TGame game;
    std::optional<TOwn> own;
    std::string sheet;  // "V1-...:5" while a sheet's riddle is on the board
};

std::unique_ptr<TWebGame> web;
std::string out;

void AppendString(std::string& to, std::string_view text) {
    to += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                to += "\\\"";
                break;
            case '\\':
                to += "\\\\";
                break;
            case '\n':
                to += "\\n";
                break;
            case '\r':
                to += "\\r";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    to += "\\u00";
                    to += kHex[(c >> 4) & 0xF];
                    to += kHex[c & 0xF];
                } else {
                    to += c;
                }
        }
    }
    to += '"';
}

const char* Bool(bool b) {
    return b ? "true" : "false";
}

// Before whatever leaves a sheet's riddle: the game's own level and looks come back, as the
// desktop's sheet riddle closes before the next command.
void CloseSheet(TWebGame& g) {
    if (!g.own) {
        return;
    }
    g.memory.mSettingsShapesShapes.checked = g.own->shapes;
    g.memory.mSettingsShapesColors.checked = g.own->colors;
    g.game.State().iLevel = g.own->level;
    g.own.reset();
    g.sheet.clear();
}

TWebGame& Game() {
    if (!web) {
        vx_start(riddle::kFirstLevel, 1, 1, 0);
    }
    return *web;
}

bool IsAnswerText(std::string_view text) {
    if (text.size() > 4) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

const char* ProblemName(riddle::TSheetCodeProblem problem) {
    using riddle::TSheetCodeProblem;
    switch (problem) {
        case TSheetCodeProblem::None:
            return "none";
        case TSheetCodeProblem::Form:
            return "form";
        case TSheetCodeProblem::Version:
            return "version";
        case TSheetCodeProblem::Character:
            return "character";
        case TSheetCodeProblem::Mistyped:
            return "mistyped";
        case TSheetCodeProblem::Settings:
            return "settings";
    }
    return "form";
}

void AppendUtf8(std::string& to, char32_t c) {
    if (c < 0x80) {
        to += static_cast<char>(c);
    } else if (c < 0x800) {
        to += static_cast<char>(0xC0 | (c >> 6));
        to += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        to += static_cast<char>(0xE0 | (c >> 12));
        to += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        to += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        to += static_cast<char>(0xF0 | (c >> 18));
        to += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        to += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        to += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int vx_start(int level, int shapes, int colors, std::uint32_t seed) {
    if (!riddle::IsLevel(level)) {
        return -1;
    }
    web = std::make_unique<TWebGame>(seed);
    web->memory.mSettingsShapesShapes.checked = shapes != 0;
    web->memory.mSettingsShapesColors.checked = colors != 0;
    web->game.State().iLevelChosen = level;
    web->game.NewGame();
    return 0;
}

EMSCRIPTEN_KEEPALIVE void vx_new_game() {
    TWebGame& g = Game();
    CloseSheet(g);
    g.game.NewGame();
}

EMSCRIPTEN_KEEPALIVE int vx_choose_level(int level) {
    if (!riddle::IsLevel(level)) {
        return -1;
    }
    TWebGame& g = Game();
    CloseSheet(g);
    g.game.State().iLevelChosen = level;
    return 0;
}

EMSCRIPTEN_KEEPALIVE void vx_set_looks(int shapes, int colors) {
    TWebGame& g = Game();
    CloseSheet(g);
    g.memory.mSettingsShapesShapes.checked = shapes != 0;
    g.memory.mSettingsShapesColors.checked = colors != 0;
}

EMSCRIPTEN_KEEPALIVE void vx_press() {
    TWebGame& g = Game();
    if (g.game.MainButtonGenerates()) {
        CloseSheet(g);
        g.game.Generate();
        return;
    }
    g.game.Evaluate();
}

EMSCRIPTEN_KEEPALIVE const char* vx_next(int explain) {
    TWebGame& g = Game();
    CloseSheet(g);
    g.game.Generate();
    return vx_riddle(explain);
}

EMSCRIPTEN_KEEPALIVE int vx_set_answer(int index, const char* text) {
    if (index < 0 || index > riddle::kSymbolCount || !text || !IsAnswerText(text)) {
        return -1;
    }
    Game().memory.answers[index].SetText(text);
    return 0;
}

EMSCRIPTEN_KEEPALIVE void vx_show_solution() {
    Game().game.ShowSolution();
}

EMSCRIPTEN_KEEPALIVE const char* vx_riddle(int explain) {
    TWebGame& g = Game();
    const riddle::TShownRiddle shown =
        riddle::ShownRiddle(g.game.State(), g.game.Elements().aCells);
    out = explain ? riddle::RiddleJson(shown, riddle::Explain(riddle::BoardOf(shown)))
                  : riddle::RiddleJson(shown);
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vx_state() {
    TWebGame& g = Game();
    const riddle::TGameState& state = g.game.State();
    const riddle::TMemoryElements& m = g.memory;
    out = "{\"level\":" + std::to_string(state.iLevel) +
          ",\"chosen\":" + std::to_string(state.iLevelChosen);
    out += ",\"shapes\":";
    out += Bool(m.mSettingsShapesShapes.checked);
    out += ",\"colors\":";
    out += Bool(m.mSettingsShapesColors.checked);
    out += ",\"caption\":";
    AppendString(out, m.btQuestion.caption);
    out += ",\"solution\":";
    out += Bool(m.btShow.enabled);
    out += ",\"answers\":[";
    for (int i = 0; i < 4; ++i) {
        out += i ? "," : "";
        AppendString(out, m.answers[i].text);
    }
    out += "],\"verdicts\":[";
    for (int i = 0; i < 4; ++i) {
        out += i ? "," : "";
        const std::string& picture = m.evals[i].picture;
        out += picture == riddle::kCorrectPicture ? "true"
               : picture == riddle::kFalsePicture ? "false"
                                                  : "null";
    }
    out += "],\"score\":[";
    for (int i = 0; i < 4; ++i) {
        out += i ? "," : "";
        AppendString(out, m.sgEval.cells[1][i]);
    }
    out += "],\"asked\":" + std::to_string(state.iAsked) +
           ",\"correct\":" + std::to_string(state.iCorrect) + ",\"sheet\":";
    if (g.sheet.empty()) {
        out += "null";
    } else {
        AppendString(out, g.sheet);
    }
    out += ",\"messages\":[";
    bool first = true;
    for (const auto& shown : m.dialogs.shown) {
        out += first ? "{\"title\":" : ",{\"title\":";
        AppendString(out, shown.title);
        out += ",\"text\":";
        AppendString(out, shown.text);
        out += '}';
        first = false;
    }
    out += "]}";
    g.memory.dialogs.shown.clear();
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vx_open_sheet(const char* code, int number) {
    TWebGame& g = Game();
    const riddle::TSheetCodeReading reading = riddle::ReadSheetCode(code ? code : "");
    const riddle::TWorksheetOptions& sheet = reading.options;
    const bool fits = reading.problem != riddle::TSheetCodeProblem::None ||
                      (number >= 1 && number <= sheet.count);
    out = "{\"problem\":\"";
    out += fits ? ProblemName(reading.problem) : "number";
    out += "\",\"version\":" + std::to_string(reading.version) + ",\"character\":";
    std::string character;
    if (reading.character) {
        AppendUtf8(character, reading.character);
    }
    AppendString(out, character);
    out += ",\"count\":" + std::to_string(sheet.count) + '}';
    if (reading.problem != riddle::TSheetCodeProblem::None || !fits) {
        return out.c_str();
    }
    if (!g.own) {
        g.own = TOwn{g.game.State().iLevel, g.memory.mSettingsShapesShapes.checked,
                     g.memory.mSettingsShapesColors.checked};
    }
    // The series reads the looks from the game's options, as the game's own riddles do.
    g.memory.mSettingsShapesShapes.checked = sheet.shapes;
    g.memory.mSettingsShapesColors.checked = sheet.colors;
    riddle::TRiddleSeries series(sheet.level, sheet.shapes, sheet.colors, sheet.seed);
    series.Skip(number - 1);
    series.NextOnto(g.game);
    g.sheet = riddle::SheetCode(sheet) + ':' + std::to_string(number);
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vx_texts() {
    out = "{\"captions\":{\"start\":";
    AppendString(out, riddle::kCaptionStart);
    out += ",\"evaluate\":";
    AppendString(out, riddle::kCaptionEvaluate);
    out += ",\"next\":";
    AppendString(out, riddle::kCaptionNext);
    out += "},\"levels\":[";
    for (std::size_t i = 0; i < riddle::kLevels.size(); ++i) {
        out += i ? "," : "";
        AppendString(out, riddle::kLevels[i].name);
    }
    out += "],\"kinds\":[";
    for (std::size_t i = 0; i < riddle::ShapeKindNames.size(); ++i) {
        out += i ? "," : "";
        AppendString(out, riddle::ShapeKindNames[i]);
    }
    out += "],\"colors\":[";
    for (std::size_t i = 0; i < riddle::ColorNames.size(); ++i) {
        out += i ? ",[" : "[";
        out += std::to_string(riddle::ColorNames[i].color) + ',';
        AppendString(out, riddle::ColorNames[i].name);
        out += ']';
    }
    out += "],\"warning\":{\"title\":";
    AppendString(out, riddle::kOptionWarningTitle);
    out += ",\"text\":";
    AppendString(out, riddle::kOptionWarningText);
    out += "}}";
    return out.c_str();
}

}  // extern "C"
