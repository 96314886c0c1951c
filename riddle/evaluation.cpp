// Evaluation of the answers, the score and the solution.
#include "riddle/evaluation.h"

#include <charconv>
#include <cmath>

#include "riddle/errors.h"
#include "riddle/texts.h"

namespace riddle {

// Marking turns each typed text into a number, compares it with the state's digits and the
// question row's value, and loads a verdict picture for it. ShowSolution writes out the iResult
// that EvaluateAnswers stores, so it belongs after it. In EvaluateAnswers the steps that can throw
// come before the counter, the table and the caption change.
int AnswerValue(const std::string& text) {
    if (text.empty()) {
        return -1;
    }
    std::string_view digits = text;
    // from_chars takes a minus but no plus, so the plus is cut off first. Without the check that
    // follows, "+-5" would pass as -5.
    if (digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') {
            throw TInvalidIntegerError(text);
        }
    }
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // ec reports text without digits or a value beyond int; ptr short of the end reports trailing
    // characters, as in "12a".
    if (ec != std::errc() || ptr != end) {
        throw TInvalidIntegerError(text);
    }
    return value;
}

std::string FormatScore(int n, std::string_view suffix) {
    // One space before the digits, up to two more to right-align below 1000, and one more in
    // place of a missing suffix.
    const std::size_t padding = 1 + (n < 10 ? 2 : n < 100 ? 1 : 0) + (suffix.empty() ? 1 : 0);
    // For 7 the padding is 1 + 2 + 1 = 4 spaces and for 7 with "%" it is 3, so both texts take
    // five characters.
    std::string s(padding, ' ');
    s += std::to_string(n);
    s += suffix;
    return s;
}

int ScorePercentage(int correct, int asked) {
    if (asked <= 0) {
        return 0;
    }
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(correct) / asked * 100.0));
}

namespace {

// Loads the verdict for one answer and tells whether it was right.
bool MarkAnswer(IPicture& picture, int answer, int expected) {
    const bool right = answer == expected;
    picture.Load(right ? kCorrectPicture : kFalsePicture);
    return right;
}

void WriteScore(const TGameState& state, IStatsTable& table) {
    table.SetCell(1, 0, FormatScore(state.iAsked));
    table.SetCell(1, 1, FormatScore(state.iCorrect));
    table.SetCell(1, 2, FormatScore(state.iAsked - state.iCorrect));
    table.SetCell(1, 3, FormatScore(ScorePercentage(state.iCorrect, state.iAsked), "%"));
}

}  // namespace

TVerdicts EvaluateAnswers(TGameState& state, const TElements& elements) {
    TVerdicts verdicts{};
    for (int i = 0; i < 3; ++i) {
        const int answer = AnswerValue(elements.aAnswers[i]->Text());
        verdicts[i] = MarkAnswer(*elements.aEvals[i], answer, state.aSymbols[kDigit][i]);
    }
    state.iResult = QuestionRowValue(state.aValues);
    const int answer = AnswerValue(elements.aAnswers[3]->Text());
    verdicts[3] = MarkAnswer(*elements.aEvals[3], answer, state.iResult);
    const bool allRight = AllRight(verdicts);

    if (allRight) {
        // Counted only after the last call that can throw, and before WriteScore reads the
        // counter.
        ++state.iCorrect;
    }
    WriteScore(state, *elements.sgEval);
    if (!allRight) {
        elements.btShow->SetEnabled(true);
    }
    elements.btQuestion->SetCaption(kCaptionNext);
    state.aVerdicts = verdicts;
    return verdicts;
}

void ShowSolution(const TGameState& state, const TElements& elements) {
    for (int i = 0; i < 3; ++i) {
        elements.aAnswers[i]->SetText(std::to_string(state.aSymbols[kDigit][i]));
    }
    elements.aAnswers[3]->SetText(std::to_string(state.iResult));
    elements.btShow->SetEnabled(false);
}

}  // namespace riddle
