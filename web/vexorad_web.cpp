// The page's entry points: one game of the riddle logic on in-memory elements (see vexorad_web.h).
#include "vexorad_web.h"

#include <emscripten/emscripten.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "riddle/evaluation.h"
#include "riddle/explanation.h"
#include "riddle/game.h"
#include "riddle/levels.h"
#include "riddle/memory_elements.h"
#include "riddle/riddle_json.h"
#include "riddle/riddle_series.h"
#include "riddle/sheet_code.h"
#include "riddle/texts.h"
#include "words/hint_ladder.h"
#include "words/json_catalogue.h"
#include "words/working.h"

namespace {

// The level and looks of the game itself, kept while a sheet's riddle shows the sheet's own.
struct TOwn {
    // Saved from iLevel, the level in play, not from iLevelChosen.
    int level;
    bool shapes;
    bool colors;
};

// What the hint panel follows of the riddle on the board, as the desktop's teaching does.
struct TTeaching {
    // Selects what vx_teaching words: nothing, the latest hint, or the explanation of the marked
    // answers.
    enum class TMode { Hidden, Hints, Why };
    riddle::TShownRiddle shown;
    riddle::TExplanation explanation;
    // Hints shown so far for this riddle, from 0 up to HintsAvailable; also the number of the hint
    // on show.
    int hints = 0;
    bool marked = false;
    words::TMarkedAnswers answers;
    TMode mode = TMode::Hidden;
};

// Members are initialised in the order declared, and game is built from memory and random, so both
// must stay above it.
struct TWebGame {
    explicit TWebGame(std::uint32_t seed) : random(seed), game(memory.Tables(), random) {}
    riddle::TMemoryElements memory;
    riddle::TStdRandomSource random;
    riddle::TGame game;
    // Holds a value only while a sheet's riddle is open: vx_open_sheet fills it and CloseSheet
    // empties it.
    std::optional<TOwn> own;
    std::string sheet;  // "V1-...:5" while a sheet's riddle is on the board
    TTeaching teaching;
};

// Null until vx_start succeeds or Game() starts a default game. Entry points reach it through
// Game().
std::unique_ptr<TWebGame> web;
// The one buffer behind every text returned to the page. The next call that returns text
// overwrites it, so the caller must copy the text before calling again.
std::string out;

// No words for numbers: the panel's texts are written, with digits, and never ask for them.
class TNoSpeller final : public words::ISpeller {
public:
    std::optional<std::string> Spelled(int, std::string_view, std::string_view) const override {
        return std::nullopt;
    }
};

const TNoSpeller speller;
// Kept outside TWebGame, so the chosen language survives a vx_start that replaces the game.
words::TJsonCatalogue catalogue;

// Built afresh for each use, so a catalogue set in between takes effect at once. A catalogue
// without a language code counts as the source language.
words::TLanguage Language() {
    const std::string& code = catalogue.Language();
    return {code.empty() ? std::string(words::kSourceLanguage) : code, &catalogue, &speller};
}

// The riddle just put on the board: the panel hides and counts its hints from none.
void NewRiddle(TWebGame& g) {
    TTeaching& t = g.teaching;
    // Read back from the board, so this must run after the game or a series has put the riddle
    // there.
    t.shown = riddle::ShownRiddle(g.game.State(), g.game.Elements().aCells);
    t.explanation = riddle::Explain(riddle::BoardOf(t.shown));
    t.hints = 0;
    t.marked = false;
    t.answers = {};
    t.mode = TTeaching::TMode::Hidden;
}

// The main button's caption serves as the game's phase: "evaluate" means a riddle is waiting for
// its answers.
bool Awaits(const TWebGame& g) {
    return g.memory.btQuestion.caption == riddle::kCaptionEvaluate;
}

bool Marked(const TWebGame& g) {
    return g.memory.btQuestion.caption == riddle::kCaptionNext;
}

// With three hints available, presses at counts 0, 1 and 2 are allowed and a fourth is refused.
// Marking the answers ends the hints too, since the caption changes.
bool HintAllowed(const TWebGame& g) {
    return Awaits(g) && g.teaching.hints < words::HintsAvailable(g.teaching.explanation);
}

// Needs marked answers, and an explanation that is complete.
bool WhyAllowed(const TWebGame& g) {
    return Marked(g) && g.teaching.explanation.complete;
}

// Appends the text as a quoted JSON string. UTF-8 bytes from 0x80 up pass through unchanged.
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
                // Where char is signed, UTF-8 bytes are negative; without the cast they would pass
                // as control characters and be escaped.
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

// Adding a bool to a std::string directly would append a character of value 0 or 1, not a word.
const char* Bool(bool b) {
    return b ? "true" : "false";
}

// Before whatever leaves a sheet's riddle: the game's own level and looks come back, as the
// desktop's sheet riddle closes before the next command.
void CloseSheet(TWebGame& g) {
    // With no sheet open this does nothing, so commands can call it unconditionally.
    if (!g.own) {
        return;
    }
    g.memory.mSettingsShapesShapes.checked = g.own->shapes;
    g.memory.mSettingsShapesColors.checked = g.own->colors;
    g.game.State().iLevel = g.own->level;
    // Emptied so that the next sheet saves the settings current at that time.
    g.own.reset();
    g.sheet.clear();
}

// Lets the page call any entry point before vx_start: the first use starts a game at the first
// level with both looks and seed 0. This relies on kFirstLevel passing IsLevel, as vx_start
// creates nothing otherwise.
TWebGame& Game() {
    if (!web) {
        vx_start(riddle::kFirstLevel, 1, 1, 0);
    }
    return *web;
}

// Accepts at most four ASCII digits. The empty text passes too, which lets a field be cleared;
// "0042" passes, "-1" and "12345" do not.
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
    // Reached only by a value outside the cases above.
    return "form";
}

// Encodes one code point in one to four bytes, the lead byte carrying the top bits and each
// following byte six more. U+00E9 takes two: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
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

// Returns -1 for an unknown level and leaves a running game as it was. Otherwise the old game
// goes, with its sheet, hints and answers, and the looks and level are set before NewGame runs.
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
    // Comes first so that NewGame starts from the game's own settings, not the sheet's.
    CloseSheet(g);
    g.game.NewGame();
    // No riddle is left to teach: the panel hides, and the hint count and kept answers are
    // dropped.
    g.teaching = {};
}

// Records the choice in iLevelChosen only; iLevel changes here just when an open sheet hands back
// the game's own. A refused level returns before the sheet is closed.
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
    // Must precede the two assignments: closing a sheet writes the saved looks back and would undo
    // the new ones.
    CloseSheet(g);
    g.memory.mSettingsShapesShapes.checked = shapes != 0;
    g.memory.mSettingsShapesColors.checked = colors != 0;
}

// The one main button does two jobs, and the game decides which is due: generating the next riddle
// or marking the current one.
EMSCRIPTEN_KEEPALIVE void vx_press() {
    TWebGame& g = Game();
    if (g.game.MainButtonGenerates()) {
        CloseSheet(g);
        g.game.Generate();
        NewRiddle(g);
        return;
    }
    // The verdicts and what was written as the marking found them: the solution overwrites the
    // fields later.
    g.game.Evaluate();
    TTeaching& t = g.teaching;
    t.marked = true;
    for (std::size_t i = 0; i < t.answers.wrong.size(); ++i) {
        // Anything but the correct picture counts as wrong here, whereas vx_state reports a field
        // with neither picture as null.
        t.answers.wrong[i] = g.memory.evals[i].picture != riddle::kCorrectPicture;
        t.answers.typed[i] = g.memory.answers[i].text;
    }
}

// Generates without asking MainButtonGenerates, so a riddle still waiting for answers is replaced
// unmarked.
EMSCRIPTEN_KEEPALIVE const char* vx_next(int explain) {
    TWebGame& g = Game();
    CloseSheet(g);
    g.game.Generate();
    NewRiddle(g);
    return vx_riddle(explain);
}

EMSCRIPTEN_KEEPALIVE int vx_set_answer(int index, const char* text) {
    // The upper bound is inclusive: one more field follows those of the symbols.
    if (index < 0 || index > riddle::kSymbolCount || !text || !IsAnswerText(text)) {
        return -1;
    }
    Game().memory.answers[index].SetText(text);
    return 0;
}

// Leaves the teaching's copy of the answers alone, so vx_why still explains what the player typed.
EMSCRIPTEN_KEEPALIVE void vx_show_solution() {
    Game().game.ShowSolution();
}

EMSCRIPTEN_KEEPALIVE const char* vx_riddle(int explain) {
    TWebGame& g = Game();
    // Read from the board on each call, not from the copy kept for teaching.
    const riddle::TShownRiddle shown =
        riddle::ShownRiddle(g.game.State(), g.game.Elements().aCells);
    out = explain ? riddle::RiddleJson(shown, riddle::Explain(riddle::BoardOf(shown)))
                  : riddle::RiddleJson(shown);
    return out.c_str();
}

// Not a pure read: pending messages are handed over and then cleared, so each is reported once and
// the page must act on it from this reply.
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
        // Three outcomes: true, false, or null while the field shows neither verdict picture.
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
    // Also true when the code itself is unreadable, so that its own problem is reported. "number"
    // is left for a good code with a number outside 1 to count: with count 10, 11 gives "number".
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
    // Up to here only the reply has been written, so a refused sheet leaves the board, the
    // settings and any open sheet as they were.
    if (reading.problem != riddle::TSheetCodeProblem::None || !fits) {
        return out.c_str();
    }
    // Saved only when no sheet is open. Going from one sheet straight to another would otherwise
    // save the first sheet's settings as the game's own.
    if (!g.own) {
        g.own = TOwn{g.game.State().iLevel, g.memory.mSettingsShapesShapes.checked,
                     g.memory.mSettingsShapesColors.checked};
    }
    // The series reads the looks from the game's options, as the game's own riddles do.
    g.memory.mSettingsShapesShapes.checked = sheet.shapes;
    g.memory.mSettingsShapesColors.checked = sheet.colors;
    riddle::TRiddleSeries series(sheet.level, sheet.shapes, sheet.colors, sheet.seed);
    // Numbers count from 1: riddle 5 skips four and takes the next.
    series.Skip(number - 1);
    series.NextOnto(g.game);
    NewRiddle(g);
    // Written anew from the options read, not copied from the text typed.
    g.sheet = riddle::SheetCode(sheet) + ':' + std::to_string(number);
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE int vx_set_language(const char* text) {
    if (!text || !*text) {
        catalogue = words::TJsonCatalogue();
        return 0;
    }
    // Parsed into a separate value, so a text that fails returns -1 and the current language
    // stays.
    std::optional<words::TJsonCatalogue> read = words::TJsonCatalogue::Parse(text);
    if (!read) {
        return -1;
    }
    catalogue = std::move(*read);
    return 0;
}

EMSCRIPTEN_KEEPALIVE int vx_hint() {
    TWebGame& g = Game();
    if (!HintAllowed(g)) {
        return -1;
    }
    // Only the count and mode change here; the page fetches the wording with vx_teaching.
    ++g.teaching.hints;
    g.teaching.mode = TTeaching::TMode::Hints;
    return 0;
}

EMSCRIPTEN_KEEPALIVE int vx_why() {
    TWebGame& g = Game();
    if (!WhyAllowed(g)) {
        return -1;
    }
    // The hint count is kept, as WhyHeader takes it.
    g.teaching.mode = TTeaching::TMode::Why;
    return 0;
}

// Words the panel anew on every call from the kept explanation, so after vx_set_language the same
// hint comes back in the new language without a new riddle or a lost count.
EMSCRIPTEN_KEEPALIVE const char* vx_teaching() {
    TWebGame& g = Game();
    const TTeaching& t = g.teaching;
    const words::TLanguage language = Language();
    std::string header;
    std::string text;
    std::vector<int> rows;
    const char* mode = "hidden";
    if (t.mode != TTeaching::TMode::Hidden) {
        const words::TWorkingText working(t.explanation, t.shown.symbols, language);
        if (t.mode == TTeaching::TMode::Hints) {
            mode = "hints";
            // The count is at least 1 here, because vx_hint raises it before setting this mode.
            header = words::HintHeader(t.hints, language);
            text = words::HintText(working, t.explanation, t.hints);
            rows = words::HintRows(t.explanation, t.hints);
        } else {
            mode = "why";
            header = words::WhyHeader(t.hints, language);
            text = words::WhyText(working, t.explanation, t.answers);
            rows = words::WhyRows(t.explanation, t.answers.wrong);
        }
    }
    out = "{\"mode\":\"";
    out += mode;
    out += "\",\"header\":";
    AppendString(out, header);
    out += ",\"text\":";
    AppendString(out, text);
    out += ",\"rows\":[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += i ? "," : "";
        out += std::to_string(rows[i]);
    }
    out += "],\"hint\":";
    // Permissions are worked out at the time of the call, so the page can enable its two buttons
    // straight from this reply.
    out += Bool(HintAllowed(g));
    out += ",\"why\":";
    out += Bool(WhyAllowed(g));
    out += ",\"hints\":" + std::to_string(t.hints) +
           ",\"available\":" + std::to_string(words::HintsAvailable(t.explanation)) + '}';
    return out.c_str();
}

// Reads constants only: it starts no game, and the catalogue does not translate these texts.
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
        // Each colour is a pair, its number and its name, so the page can look up a name by the
        // number.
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
