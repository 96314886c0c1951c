// The hint ladder and "Firwat?" in the words of a working.
#include "words/hint_ladder.h"

#include <algorithm>
#include <charconv>

#include "riddle/texts.h"
#include "words/text.h"

namespace words {

namespace {

// The texts are the hint panel's own, which the desktop's translators find under TTeaching.
constexpr const char* kContext = "TTeaching";

// The hints a step takes: its lead, then its result, or one tried digit after another.
int PartsOf(const riddle::TStep& step) {
    return step.kind == riddle::TStepKind::Try ? 1 + static_cast<int>(step.cases.size()) : 2;
}

// What an answer field's text is worth as a number, as Qt's QString::toInt reads it: 0 for
// anything but a whole number in range.
int NumberOf(std::string_view typed) {
    if (!typed.empty() && typed.front() == '+') {
        typed.remove_prefix(1);
        if (!typed.empty() && typed.front() == '-') {
            return 0;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    return error == std::errc() && end == typed.data() + typed.size() ? value : 0;
}

int SymbolOfField(int field) {
    return field < 3 ? field : riddle::kQuestionRow;
}

// A step of "Firwat?": its lead and result, and where it finds a wrong answer, first what the
// child wrote, and in trying, the case of the child's digit marked.
std::string WhyStep(const TWorkingText& text, const riddle::TExplanation& explanation, int step,
                    const TMarkedAnswers& marked) {
    const riddle::TStep& current = explanation.steps[static_cast<std::size_t>(step)];
    std::vector<std::string> mistakes;
    int typedTried = 0;
    for (int i = 0; i < 4; ++i) {
        const int symbol = SymbolOfField(i);
        if (marked.wrong[i] && riddle::StepFinding(explanation, symbol) == step) {
            mistakes.push_back(text.Mistake(symbol, marked.typed[i]));
            if (i == current.tried) {
                typedTried = NumberOf(marked.typed[i]);
            }
        }
    }
    std::string body;
    if (current.kind == riddle::TStepKind::Try) {
        std::vector<std::string> lines;
        for (std::size_t c = 0; c < current.cases.size(); ++c) {
            const std::string line = text.Case(step, c);
            // Marked in words and with an arrow, never by colour alone.
            //: Marks, in "Firwat?", the tried case of the digit the child wrote (%1 the case).
            //: Read by children of 6 to 12.
            lines.push_back(current.cases[c].digit == typedTried
                                ? "→ " + Arg(text.Language().Text(
                                                 kContext, VEXORAD_TEXT("TTeaching",
                                                                        "%1 Dat war deng Ziffer.")),
                                             {line})
                                : line);
        }
        lines.push_back(text.TryConclusion(step));
        body = Join(lines, "\n");
    } else {
        body = text.Result(step);
    }
    std::string paragraph = text.Num(step + 1) + ". " + text.Lead(step) + '\n' + body;
    if (!mistakes.empty()) {
        // Marked in words and with a cross, never by colour alone.
        paragraph = "✗ " + Join(mistakes, "\n") + '\n' + paragraph;
    }
    return paragraph;
}

}  // namespace

int HintsAvailable(const riddle::TExplanation& explanation) {
    if (!explanation.complete) {
        return 0;
    }
    int parts = 0;
    for (const riddle::TStep& step : explanation.steps) {
        parts += PartsOf(step);
    }
    return parts;
}

std::pair<int, int> HintPlace(const riddle::TExplanation& explanation, int hints) {
    int left = hints - 1;
    for (int step = 0; step < static_cast<int>(explanation.steps.size()); ++step) {
        const int parts = PartsOf(explanation.steps[static_cast<std::size_t>(step)]);
        if (left < parts) {
            return {step, left};
        }
        left -= parts;
    }
    return {0, 0};
}

std::string HintText(const TWorkingText& text, const riddle::TExplanation& explanation, int hints) {
    const auto [step, part] = HintPlace(explanation, hints);
    const riddle::TStep& current = explanation.steps[static_cast<std::size_t>(step)];
    std::vector<std::string> lines;
    if (const std::string known = text.Known(current.known); !known.empty()) {
        //: Above a hint: the digits found so far (%1, as "Krees = 5, Stär = 3"). Read by
        //: children of 6 to 12.
        lines.push_back(
            Arg(text.Language().Text(kContext, VEXORAD_TEXT("TTeaching", "Du weess schonn: %1.")),
                {known}));
    }
    lines.push_back(text.Lead(step));
    if (part == 0) {
        return Join(lines, "\n");
    }
    if (current.kind != riddle::TStepKind::Try) {
        lines.push_back(text.Result(step));
        return Join(lines, "\n");
    }
    lines.push_back(text.Case(step, static_cast<std::size_t>(part - 1)));
    if (part == static_cast<int>(current.cases.size())) {
        lines.push_back(text.TryConclusion(step));
    }
    return Join(lines, "\n");
}

std::vector<int> WrongSteps(const riddle::TExplanation& explanation,
                            const std::array<bool, 4>& wrong) {
    std::vector<int> steps;
    for (int i = 0; i < 4; ++i) {
        if (wrong[i]) {
            const int step = riddle::StepFinding(explanation, SymbolOfField(i));
            if (step >= 0 && std::find(steps.begin(), steps.end(), step) == steps.end()) {
                steps.push_back(step);
            }
        }
    }
    return steps;
}

std::string WhyText(const TWorkingText& text, const riddle::TExplanation& explanation,
                    const TMarkedAnswers& marked) {
    std::vector<std::string> paragraphs;
    for (int step = 0; step < static_cast<int>(explanation.steps.size()); ++step) {
        paragraphs.push_back(WhyStep(text, explanation, step, marked));
    }
    return Join(paragraphs, "\n\n");
}

std::vector<int> HintRows(const riddle::TExplanation& explanation, int hints) {
    return riddle::RowsOf(
        explanation.steps[static_cast<std::size_t>(HintPlace(explanation, hints).first)]);
}

std::vector<int> WhyRows(const riddle::TExplanation& explanation,
                         const std::array<bool, 4>& wrong) {
    std::vector<int> rows;
    for (const int step : WrongSteps(explanation, wrong)) {
        for (const int row : riddle::RowsOf(explanation.steps[static_cast<std::size_t>(step)])) {
            if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
                rows.push_back(row);
            }
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::string HintHeader(int hints, const TLanguage& language) {
    //: The hint panel's heading: how many hints (%1) this riddle has had. Read by children of 6
    //: to 12.
    return Arg(
        language.Text(kContext, VEXORAD_TEXT("TTeaching", "Tipp · Tipps fir dëst Rätsel: %1")),
        hints);
}

std::string WhyHeader(int hints, const TLanguage& language) {
    //: The heading of "Firwat?", the whole working of a riddle; %1 counts the hints it had. Read
    //: by children of 6 to 12.
    return Arg(
        language.Text(kContext,
                      VEXORAD_TEXT("TTeaching",
                                   "Firwat? Sou fënnt een d'Léisung · Tipps fir dëst Rätsel: %1")),
        hints);
}

}  // namespace words
