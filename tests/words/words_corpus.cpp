// Prints every text the game words for the riddles of fixed seeds, in one language: the record a
// change of the words is read against (tests/fixtures/words/corpus-LANG.txt.xz).
//
// Usage: vexorad-words-corpus LANGUAGE [RIDDLES]
//        vexorad-words-corpus --written LANGUAGE   (the records of tests/words/written_words.h)
//        vexorad-words-corpus --teaching LANGUAGE < CASES
// The teaching mode reads cases, a line each, "LEVEL SHAPES COLORS SEED NUMBER A0 A1 A2 A3"
// (riddle NUMBER, from 1, of the series of that seed and looks; A0..A3 the answers typed, "-"
// for an empty field), and prints for each a line of JSON with the hint panel as the window's
// teaching fills it: {"riddle":RIDDLE,"hints":[PANEL,..],"why":PANEL}, where RIDDLE is the line
// vexorad-riddles prints, each PANEL is {"header":..,"text":..,"rows":[..]}, the hints are those
// of every press of "Tipp" in turn and "Firwat?" follows them once the answers are marked.
// One record a line, "key<TAB>text", the text's line breaks written "\n" (and a backslash "\\").
// Records whose key starts with "spoken" are said aloud; the others are written.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "gui/i18n/desktop_words.h"
#include "gui/i18n/languages.h"
#include "gui/i18n/spoken_math.h"
#include "gui/speech/sentences.h"
#include "gui/teaching/working_text.h"
#include "riddle/explanation.h"
#include "riddle/memory_elements.h"
#include "riddle/riddle_json.h"
#include "riddle/riddle_series.h"
#include "riddle/texts.h"
#include "tests/words/written_words.h"
#include "words/hint_ladder.h"

namespace {

void Record(const std::string& key, const QString& text) {
    std::string line = key;
    line += '\t';
    for (const char c : text.toStdString()) {
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\\') {
            line += "\\\\";
        } else {
            line += c;
        }
    }
    line += '\n';
    std::fputs(line.c_str(), stdout);
}

std::string Key(const char* what, int a = -1, int b = -1) {
    std::string key = what;
    if (a >= 0) {
        key += ' ' + std::to_string(a);
    }
    if (b >= 0) {
        key += '.' + std::to_string(b);
    }
    return key;
}

// Every text of one working, written or spoken (`prefix` "" or "spoken ").
// `readAsPage`: the written results also read aloud as a page of text is.
void Working(const riddle::TExplanation& e, const riddle::TSymbols& symbols, bool spoken,
             bool readAsPage) {
    const TWorkingText text(e, symbols, TWorkingStyle{spoken});
    const std::string prefix = spoken ? "spoken " : "";
    const auto key = [&prefix](const char* what, int a = -1, int b = -1) {
        return prefix + Key(what, a, b);
    };
    for (int step = 0; step < int(e.steps.size()); ++step) {
        Record(key("lead", step), text.Lead(step));
        const QString result = text.Result(step);
        Record(key("result", step), result);
        if (!spoken) {
            if (readAsPage) {
                // The screen's text read aloud as the how-to page is: digits and signs said.
                Record("spoken text " + Key("result", step), SpokenText(result, CurrentLanguage()));
            }
            Record(key("short", step), text.Short(step));
        }
        const riddle::TStep& s = e.steps[std::size_t(step)];
        if (s.kind == riddle::TStepKind::Try) {
            for (std::size_t i = 0; i < s.cases.size(); ++i) {
                Record(key("case", step, int(i)), text.Case(step, i));
            }
            Record(key("try conclusion", step), text.TryConclusion(step));
        }
    }
    Record(key("check"), text.Check());
    Record(key("known"), text.Known(e.digits));
    Record(key("known first"), text.Known({e.digits[0], 0, 0}));
    for (int symbol : {0, 1, 2, riddle::kQuestionRow}) {
        const int right = symbol == riddle::kQuestionRow ? e.result : e.digits[symbol];
        Record(key("mistake", symbol), text.Mistake(symbol, QString::number(right % 9 + 1)));
        Record(key("mistake empty", symbol), text.Mistake(symbol, QString()));
    }
}

// The looks a board can take: both, shapes only, colours only.
struct TLook {
    const char* name;
    bool shapes;
    bool colors;
};
constexpr int kFirstRiddles = 20;

constexpr std::array<TLook, 3> kLooks = {
    {{"shapes+colours", true, true}, {"shapes", true, false}, {"colours", false, true}}};

QJsonObject Panel(const std::string& header, const std::string& text,
                  const std::vector<int>& rows) {
    QJsonArray outlined;
    for (const int row : rows) {
        outlined.append(row);
    }
    return {{QStringLiteral("header"), FromWords(header)},
            {QStringLiteral("text"), FromWords(text)},
            {QStringLiteral("rows"), outlined}};
}

// The hint panel for each case on standard input, as the window's teaching (gui/teaching) fills
// it through the words room: every hint, then "Firwat?" after the game marked the answers.
int Teaching() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        int level = 0, shapes = 0, colors = 0, number = 0;
        std::uint32_t seed = 0;
        std::array<std::string, 4> typed;
        in >> level >> shapes >> colors >> seed >> number >> typed[0] >> typed[1] >> typed[2] >>
            typed[3];
        if (!in || number < 1) {
            std::fprintf(stderr, "not a case: %s\n", line.c_str());
            return 2;
        }
        riddle::TRiddleSeries series(level, shapes != 0, colors != 0, seed);
        riddle::TMemoryElements memory;
        memory.mSettingsShapesShapes.checked = shapes != 0;
        memory.mSettingsShapesColors.checked = colors != 0;
        riddle::TStdRandomSource unused(0);
        riddle::TGame game(memory.Tables(), unused);
        series.Skip(number - 1);
        series.NextOnto(game);
        const riddle::TShownRiddle shown =
            riddle::ShownRiddle(game.State(), game.Elements().aCells);
        const riddle::TExplanation e = riddle::Explain(riddle::BoardOf(shown));
        const TWorkingText text(e, shown.symbols, TWorkingStyle{false});
        const int available = words::HintsAvailable(e);
        QJsonArray hints;
        for (int press = 1; press <= available; ++press) {
            hints.append(Panel(words::HintHeader(press, WindowWords()),
                               words::HintText(text.Words(), e, press), words::HintRows(e, press)));
        }
        for (int i = 0; i < 4; ++i) {
            memory.answers[i].SetText(typed[i] == "-" ? std::string() : typed[i]);
        }
        game.Evaluate();
        // As the teaching hears the marking: the verdicts, and what was written, trimmed.
        words::TMarkedAnswers marked;
        for (int i = 0; i < 4; ++i) {
            marked.wrong[i] = memory.evals[i].picture != riddle::kCorrectPicture;
            marked.typed[i] = ToWords(FromWords(memory.answers[i].text).trimmed());
        }
        const QJsonObject why =
            Panel(words::WhyHeader(available, WindowWords()),
                  words::WhyText(text.Words(), e, marked), words::WhyRows(e, marked.wrong));
        const QJsonObject out{{QStringLiteral("riddle"), FromWords(riddle::RiddleJson(shown))},
                              {QStringLiteral("hints"), hints},
                              {QStringLiteral("why"), why}};
        std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
        std::fputc('\n', stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--written" &&
        IsLanguage(QString::fromUtf8(argv[2]))) {
        SwitchLanguage(QString::fromUtf8(argv[2]));
        PrintWritten(WindowWords(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--teaching" &&
        IsLanguage(QString::fromUtf8(argv[2]))) {
        SwitchLanguage(QString::fromUtf8(argv[2]));
        return Teaching();
    }
    if (argc < 2 || !IsLanguage(QString::fromUtf8(argv[1]))) {
        std::fprintf(stderr, "usage: %s LANGUAGE [RIDDLES]\n", argv[0]);
        return 2;
    }
    const QString language = QString::fromUtf8(argv[1]);
    const int riddles = argc > 2 ? std::atoi(argv[2]) : 300;
    SwitchLanguage(language);
    const TPhrasebook words(language);

    for (int row = 0; row < 4; ++row) {
        Record(Key("row name", row), TWorkingText::RowName(row));
    }
    for (int n = 0; n <= 120; ++n) {
        Record(Key("spoken number", n), SpokenNumber(n, language));
    }
    for (const TSign sign :
         {TSign::Plus, TSign::Minus, TSign::Times, TSign::DividedBy, TSign::Equals}) {
        Record(Key("spoken sign", int(sign)), SpokenSign(sign, language));
    }

    for (int level = 1; level <= 4; ++level) {
        for (std::size_t look = 0; look < kLooks.size(); ++look) {
            const TLook& l = kLooks[look];
            const auto seed = std::uint32_t(1000 * level + 100 * int(look) + 37);
            riddle::TRiddleSeries series(level, l.shapes, l.colors, seed);
            riddle::TMemoryElements memory;
            memory.mSettingsShapesShapes.checked = l.shapes;
            memory.mSettingsShapesColors.checked = l.colors;
            riddle::TStdRandomSource unused(0);
            riddle::TGame game(memory.Tables(), unused);
            for (int i = 0; i < riddles; ++i) {
                series.NextOnto(game);
                const riddle::TGameState& state = game.State();
                const riddle::TCells& cells = game.Elements().aCells;
                const riddle::TShownRiddle shown = riddle::ShownRiddle(state, cells);
                Record("riddle", QStringLiteral("level %1, %2, seed %3, riddle %4")
                                     .arg(level)
                                     .arg(QLatin1String(l.name))
                                     .arg(seed)
                                     .arg(i));
                const riddle::TExplanation e = riddle::Explain(riddle::BoardOf(shown));
                // The texts that only repeat others in another form, for the first riddles only.
                const bool first = i < kFirstRiddles;
                Working(e, shown.symbols, false, first);
                Working(e, shown.symbols, true, false);
                Record("short working", ShortWorking(shown).join(QLatin1Char('\n')));
                const std::array<QString, 3> names = SymbolNames(shown.symbols);
                Record("symbol names", QStringList(names.begin(), names.end()).join(u'|'));

                const TSpokenBoard board = SpokenBoard(state, cells);
                Record("spoken riddle question", RiddleSentences(words, board, true));
                if (first) {
                    Record("spoken riddle", RiddleSentences(words, board, false));
                }
                const std::array<std::array<bool, 4>, 3> verdicts = {
                    {{true, true, true, true},
                     {false, false, false, false},
                     {i % 2 == 0, i % 2 != 0, i % 3 == 0, i % 3 != 0}}};
                for (std::size_t v = 0; v < verdicts.size(); ++v) {
                    Record(Key("spoken verdicts", int(v)),
                           VerdictSentences(words, board, verdicts[v]));
                }
                Record("spoken solution", SolutionSentences(words, board, shown.result));
            }
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
