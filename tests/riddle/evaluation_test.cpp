// Answer conversion, score formatting, evaluation with its failures, and the solution.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "riddle/errors.h"
#include "riddle/evaluation.h"
#include "riddle/texts.h"
#include "riddle_fixture.h"

namespace riddle::testing {
namespace {

// Tests the evaluation from its small parts up: text to number, number to score text, the
// percentage, then whole evaluations on a game with a fixed riddle. The fixture writes the riddle
// into the game state, the tests type answers into the memory board, evaluate, and read pictures,
// score grid, buttons and state back from it. Evaluation works through the answers in order and
// counts the score last, which is why a failure can leave some pictures set but the score
// untouched.
TEST(AnswerValueTest, ConvertsSignedDecimalsAndRejectsTheRest) {
    const struct {
        std::string text;
        std::optional<int> value;  // nullopt: not an integer
    } cases[] = {
        {"", -1},    {"0", 0},           {"7", 7},    {"08", 8},
        {"+5", 5},   {"-3", -3},         {"007", 7},  {"2147483647", 2147483647},
        {"x", {}},   {"1x", {}},         {" 1", {}},  {"1 ", {}},
        {"+", {}},   {"-", {}},          {"+-1", {}}, {"--1", {}},
        {"0x1", {}}, {"2147483648", {}}, {"１", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        if (c.value) {
            // Empty text counts as -1 instead of throwing, so an answer left blank is simply
            // wrong. Leading zeros and a sign are accepted, spaces are not.
            EXPECT_EQ(AnswerValue(c.text), *c.value);
        } else {
            try {
                AnswerValue(c.text);
                // Reached only when the conversion let a bad text through; the loop then goes on
                // with the other cases.
                ADD_FAILURE() << "no exception";
            } catch (const TInvalidIntegerError& e) {
                EXPECT_EQ(std::string(e.what()), "\"" + c.text + "\" is an invalid integer");
            }
        }
    }
}

// Texts are five characters wide, suffix included, up to 999 and 100%. A count of 1000 keeps two
// leading spaces and so takes six.
TEST(FormatScoreTest, RightAlignsCountsAndPercentages) {
    const struct {
        int n;
        const char* suffix;
        const char* text;
    } cases[] = {
        {0, "", "    0"},     {7, "", "    7"},    {42, "", "   42"},  {999, "", "  999"},
        {1000, "", "  1000"}, {0, "%", "   0%"},   {12, "%", "  12%"}, {38, "%", "  38%"},
        {75, "%", "  75%"},   {100, "%", " 100%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatScore(c.n, c.suffix), c.text) << c.n << c.suffix;
    }
}

// 1 of 8 is 12.5 and goes down to 12, 3 of 8 is 37.5 and goes up to 38. With nothing asked the
// result is 0, not a division by zero.
TEST(ScorePercentageTest, RoundsHalvesToEven) {
    EXPECT_EQ(ScorePercentage(1, 8), 12);
    EXPECT_EQ(ScorePercentage(3, 8), 38);
    EXPECT_EQ(ScorePercentage(0, 1), 0);
    EXPECT_EQ(ScorePercentage(1, 1), 100);
    EXPECT_EQ(ScorePercentage(2, 3), 67);
    EXPECT_EQ(ScorePercentage(0, 0), 0);
}

// A riddle on the board with digits 4, 7, 1 and a question row worth 8.
class EvaluationTest : public RiddleTest {
protected:
    // The started game's riddle is overwritten to make the right answers known: 4, 7, 1 and 8.
    // With eight riddles asked, one right answer gives seven wrong and 12%.
    void SetUp() override {
        StartGame(1);
        TGameState& s = game.State();
        s.aSymbols[kDigit] = {4, 7, 1};
        s.aValues[kQuestionRow] = {1, 4, 1, 1, 1, 0};
        s.iAsked = 8;
        memory.btQuestion.caption = kCaptionEvaluate;
    }
    // Takes the three digits in order, then the result of the question row.
    void Type(const char* a0, const char* a1, const char* a2, const char* r) {
        memory.answers[0].text = a0;
        memory.answers[1].text = a1;
        memory.answers[2].text = a2;
        memory.answers[3].text = r;
    }
    std::string Verdicts() const {
        std::string v;
        for (const auto& e : memory.evals) {
            // The dash stands for a picture that is neither of the two, as on an answer not yet
            // marked.
            v += e.picture == kCorrectPicture ? 'R' : e.picture == kFalsePicture ? 'F' : '-';
        }
        return v;
    }
    // The verdicts the game state keeps, in the pictures' letters.
    std::string KeptVerdicts() const {
        std::string v;
        for (const bool right : game.State().aVerdicts) {
            v += right ? 'R' : 'F';
        }
        return v;
    }
};

// The numbers are compared, not the texts, so "08" and "+4" are right. A blank third answer reads
// as -1 and gets an F while the others are still marked. One wrong answer is enough to leave the
// score alone and offer the solution.
TEST_F(EvaluationTest, MarksEachAnswerAndScoresOnlyAFullyRightRiddle) {
    const struct {
        const char* answers[4];
        const char* verdicts;
        int correct;
        bool solutionOffered;
    } cases[] = {
        {{"", "", "", ""}, "FFFF", 0, true},        {{"4", "7", "1", "8"}, "RRRR", 1, false},
        {{"4", "7", "1", "08"}, "RRRR", 1, false},  {{"4", "1", "7", "8"}, "RFFR", 0, true},
        {{"4", "7", "1", "9"}, "RRRF", 0, true},    {{"-1", "7", "1", "8"}, "FRRR", 0, true},
        {{"04", "07", "", "008"}, "RRFR", 0, true}, {{"+4", "7", "1", "8"}, "RRRR", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdicts);
        // All cases share one game, so score, buttons and caption go back to their start before
        // each.
        game.State().iCorrect = 0;
        memory.btShow.enabled = false;
        memory.btQuestion.caption = kCaptionEvaluate;
        Type(c.answers[0], c.answers[1], c.answers[2], c.answers[3]);

        const TVerdicts returned = game.Evaluate();

        EXPECT_EQ(Verdicts(), c.verdicts);
        EXPECT_EQ(KeptVerdicts(), c.verdicts) << "the state keeps what the pictures show";
        EXPECT_EQ(returned, game.State().aVerdicts);
        EXPECT_EQ(game.State().iResult, 8);
        EXPECT_EQ(game.State().iCorrect, c.correct);
        EXPECT_EQ(memory.btShow.enabled, c.solutionOffered);
        EXPECT_EQ(memory.btQuestion.caption, kCaptionNext);
        EXPECT_EQ(memory.sgEval.cells[1][0], "    8");
        EXPECT_EQ(memory.sgEval.cells[1][1], c.correct ? "    1" : "    0");
        EXPECT_EQ(memory.sgEval.cells[1][2], c.correct ? "    7" : "    8");
        EXPECT_EQ(memory.sgEval.cells[1][3], c.correct ? "  12%" : "   0%");
    }
}

// Each answer is converted and its picture set before the next is looked at: "x" in second place
// leaves "R---". The result is worked out after the three digits, so "8 " in last place fails with
// the result already stored. A picture file that cannot be opened stops the evaluation at the
// first answer that needs it.
TEST_F(EvaluationTest, FailuresStopWhereTheyOccurAndLeaveTheScoreAlone) {
    const struct {
        const char* answers[4];
        const char* missingFile;
        const char* message;
        const char* verdicts;
        bool resultComputed;
    } cases[] = {
        {{"4", "x", "1", "8"}, "", "\"x\" is an invalid integer", "R---", false},
        {{"4", "7", "1", "8 "}, "", "\"8 \" is an invalid integer", "RRR-", true},
        {{"4", "5", "1", "8"}, "false.png", "Unable to open file \"false.png\"", "R---", false},
        {{"4", "7", "1", "8"}, "correct.png", "Unable to open file \"correct.png\"", "----", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        for (auto& e : memory.evals) {
            // Clears the pictures of the previous case, so that a dash means this evaluation did
            // not get that far.
            e.Clear();
        }
        memory.missingFiles = {c.missingFile};
        memory.btShow.enabled = false;
        // Values no evaluation here would produce: -5 still there afterwards shows that the result
        // was not computed, and 3 that the score was not counted.
        game.State().iResult = -5;
        game.State().iCorrect = 3;
        game.State().aVerdicts = {true, false, true, false};
        for (int r = 0; r < 4; ++r) {
            memory.sgEval.cells[1][r] = "old";
        }
        Type(c.answers[0], c.answers[1], c.answers[2], c.answers[3]);

        try {
            // Goes through the main button, so the test also shows that the exception reaches the
            // caller of the press.
            game.PressMainButton();
            ADD_FAILURE() << "no exception";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(Verdicts(), c.verdicts);
        EXPECT_EQ(game.State().iResult, c.resultComputed ? 8 : -5);
        EXPECT_EQ(game.State().iCorrect, 3);
        EXPECT_EQ(KeptVerdicts(), "RFRF") << "a failed evaluation keeps the last verdicts";
        EXPECT_EQ(memory.sgEval.cells[1][0], "old");
        // The caption stays, so the riddle is still waiting for its evaluation.
        EXPECT_EQ(memory.btQuestion.caption, kCaptionEvaluate);
        EXPECT_FALSE(memory.btShow.enabled);
    }
}

TEST_F(EvaluationTest, SolutionFillsTheRightAnswersOnce) {
    Type("1", "2", "3", "");
    game.Evaluate();
    // Without an offered solution the rest would prove nothing, so the test ends here.
    ASSERT_TRUE(memory.btShow.enabled);
    game.ShowSolution();
    EXPECT_EQ(memory.answers[0].text, "4");
    EXPECT_EQ(memory.answers[1].text, "7");
    EXPECT_EQ(memory.answers[2].text, "1");
    EXPECT_EQ(memory.answers[3].text, "8");
    // Showing the solution takes the offer back. The filled-in answers are not evaluated again, so
    // pictures and caption stay as the evaluation left them.
    EXPECT_FALSE(memory.btShow.enabled);
    EXPECT_EQ(Verdicts(), "FFFF") << "the verdicts stay";
    EXPECT_EQ(memory.btQuestion.caption, kCaptionNext);
}

}  // namespace
}  // namespace riddle::testing
