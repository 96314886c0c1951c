// The written working of fixed riddles through the words room, a record a line.
#include "tests/words/written_words.h"

#include <string>

#include "riddle/explanation.h"
#include "riddle/riddle_series.h"
#include "words/text.h"
#include "words/working.h"

namespace {

// The record separator is the line break, so one inside a text is spelled as backslash and n: a
// working of three lines still makes one record.
void Record(std::FILE* out, const std::string& key, const std::string& text) {
    std::string line = key + '\t';
    for (const char c : text) {
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    line += '\n';
    std::fputs(line.c_str(), out);
}

}  // namespace

// Output depends only on the fixed seeds and the language, so two programs' prints can be compared
// line by line. After four row names come 4 levels x 2 looks x 30 = 240 riddles; reordering the
// loops or records changes the output.
void PrintWritten(const words::TLanguage& language, std::FILE* out) {
    for (int row = 0; row < 4; ++row) {
        Record(out, "row name", words::RowName(row, language));
    }
    for (int level = 1; level <= 4; ++level) {
        for (const bool shapes : {true, false}) {
            // Both looks of a level share a seed, 7 for level 1 up to 28 for level 4; colours stay
            // on in both.
            riddle::TRiddleSeries series(level, shapes, true, std::uint32_t(7 * level));
            for (int i = 0; i < 30; ++i) {
                const riddle::TShownRiddle shown = series.Next();
                const riddle::TExplanation e = riddle::Explain(riddle::BoardOf(shown));
                const words::TWorkingText text(e, shown.symbols, language);
                for (int step = 0; step < int(e.steps.size()); ++step) {
                    Record(out, "lead", text.Lead(step));
                    Record(out, "result", text.Result(step));
                    Record(out, "short", text.Short(step));
                }
                Record(out, "check", text.Check());
                Record(out, "known", text.Known(e.digits));
                for (int symbol : {0, 1, 2, riddle::kQuestionRow}) {
                    // The typed digit cycles with the riddle, not with its solution: i = 0 types
                    // 1, i = 8 types 9, i = 9 types 1 again.
                    Record(out, "mistake", text.Mistake(symbol, std::to_string(i % 9 + 1)));
                    Record(out, "mistake empty", text.Mistake(symbol, ""));
                }
                const auto names = words::SymbolNames(shown.symbols, language);
                Record(out, "symbol names", names[0] + '|' + names[1] + '|' + names[2]);
                Record(out, "short working",
                       words::Join(words::ShortWorking(shown, language), "\n"));
            }
        }
    }
}
