// Every board a teacher can lay out, with every three digits: the working is sound wherever it is
// complete, it is never complete on a board without exactly one answer, and the one-answer boards
// it cannot work out are counted (the check refuses them). Prints the figures of the README.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "explanation_checker.h"
#include "riddle/explanation.h"
#include "riddle/riddle_json.h"

namespace riddle::testing {
namespace {

using TCounts = std::array<int, 3>;

// A row's shapes of each symbol: at most six (two per column), at least one.
std::vector<TCounts> AllRows() {
    std::vector<TCounts> rows;
    for (int a = 0; a <= 6; ++a) {
        for (int b = 0; a + b <= 6; ++b) {
            for (int c = 0; a + b + c <= 6; ++c) {
                if (a + b + c > 0) {
                    rows.push_back({a, b, c});
                }
            }
        }
    }
    return rows;
}

// Whether a row fits in three columns that each show one symbol once or twice: the 53 rows of
// the board the game itself draws on.
bool OneSymbolPerColumn(const TCounts& row) {
    int columns = 0;
    int most = 0;
    for (const int n : row) {
        // n shapes of one symbol take (n + 1) / 2 columns at the fewest, n at the most.
        columns += (n + 1) / 2;
        most += n;
    }
    return columns <= 3 && most >= 3;
}

// The riddle laid out from its rows' counts, column by column, each symbol's shapes together.
TShownRiddle LaidOut(const std::array<TCounts, 3>& rows, const TCounts& digits) {
    TShownRiddle riddle;
    riddle.level = 4;
    riddle.symbols[kDigit] = digits;
    for (auto& row : riddle.cells) {
        row.fill(-1);
    }
    for (int r = 0; r < kEquationRows; ++r) {
        int cell = 0;
        for (int s = 0; s < 3; ++s) {
            for (int n = 0; n < rows[r][s]; ++n, ++cell) {
                // Cells 0, 3, 1, 4, 2, 5: each column's first shape before its second.
                riddle.cells[r][(cell % 2) * kSecondShape + cell / 2] = s;
            }
            riddle.sums[r] += rows[r][s] * digits[s];
        }
    }
    riddle.cells[kQuestionRow] = {0, 1, 2, -1, -1, -1};
    riddle.result = digits[0] + digits[1] + digits[2];
    return riddle;
}

struct TFigures {
    long layouts = 0, riddles = 0, oneAnswerBoards = 0, severalAnswerBoards = 0;
    long incomplete = 0, tried = 0, noAnswerProbes = 0;
    std::vector<std::string> faults;

    void Add(const TFigures& o) {
        layouts += o.layouts;
        riddles += o.riddles;
        oneAnswerBoards += o.oneAnswerBoards;
        severalAnswerBoards += o.severalAnswerBoards;
        incomplete += o.incomplete;
        tried += o.tried;
        noAnswerProbes += o.noAnswerProbes;
        faults.insert(faults.end(), o.faults.begin(), o.faults.end());
    }
};

std::vector<TCounts> Triples() {
    std::vector<TCounts> triples;
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
            for (int c = 1; c <= 9; ++c) {
                if (a != b && a != c && b != c) {
                    triples.push_back({a, b, c});
                }
            }
        }
    }
    return triples;
}

void Sweep(const std::vector<TCounts>& rows, std::size_t first, std::size_t step,
           TFigures& figures) {
    const std::vector<TCounts> triples = Triples();
    // How many triples give each three sums (each below 64), so that a board's answers are
    // counted by grouping rather than searched for.
    std::vector<int> answers(64 * 64 * 64, 0);
    std::vector<int> keys(triples.size());
    const std::size_t n = rows.size();
    for (std::size_t at = first; at < n * n * n; at += step) {
        const std::array<TCounts, 3> layout = {rows[at / (n * n)], rows[at / n % n], rows[at % n]};
        ++figures.layouts;
        TBoard board;
        board.level = 4;
        board.question = {1, 1, 1};
        for (int r = 0; r < 3; ++r) {
            board.rows[r] = layout[r];
        }
        for (std::size_t t = 0; t < triples.size(); ++t) {
            int key = 0;
            for (int r = 0; r < 3; ++r) {
                const TCounts& d = triples[t];
                key = key * 64 + layout[r][0] * d[0] + layout[r][1] * d[1] + layout[r][2] * d[2];
            }
            keys[t] = key;
            ++answers[std::size_t(key)];
        }
        figures.riddles += long(triples.size());
        for (std::size_t t = 0; t < triples.size(); ++t) {
            const int key = keys[t];
            const int count = answers[std::size_t(key)];
            if (count == 0) {
                continue;  // a board seen already
            }
            answers[std::size_t(key)] = 0;
            board.sums = {key / 4096, key / 64 % 64, key % 64};
            const TExplanation e = Explain(board);
            const auto fault = [&](const std::string& what) {
                if (figures.faults.size() < 10) {
                    figures.faults.push_back(what + ": " +
                                             RiddleJson(LaidOut(layout, triples[t]), e));
                }
            };
            if (count > 1) {
                ++figures.severalAnswerBoards;
                if (e.complete) {
                    fault("complete working on a board of several answers");
                }
                continue;
            }
            ++figures.oneAnswerBoards;
            if (!e.complete) {
                ++figures.incomplete;
                continue;
            }
            const bool tries = std::any_of(e.steps.begin(), e.steps.end(),
                                           [](const TStep& s) { return s.kind == TStepKind::Try; });
            figures.tried += tries;
            const std::string checked = TChainChecker(LaidOut(layout, triples[t]),
                                                      TChainChecker::TTrying::WhereNoRowSettles)
                                            .Check(e);
            if (!checked.empty()) {
                fault(checked);
            }
            // The same rows with the first sum one more: a board of no answer (where no triple
            // gives those sums) is never worked out either.
            TBoard off = board;
            ++off.sums[0];
            if (CountSolutions(off.rows, off.sums) == 0) {
                ++figures.noAnswerProbes;
                if (Explain(off).complete) {
                    fault("complete working on a board of no answer");
                }
            }
        }
    }
}

TFigures SweepAll(const std::vector<TCounts>& rows) {
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<TFigures> parts(threads);
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < threads; ++t) {
        workers.emplace_back([&rows, &parts, t, threads] { Sweep(rows, t, threads, parts[t]); });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    TFigures all;
    for (const TFigures& part : parts) {
        all.Add(part);
    }
    for (const std::string& fault : all.faults) {
        ADD_FAILURE() << fault;
    }
    std::printf(
        "%ld layouts, %ld riddles: %ld with one answer (%ld without complete working, %.2f%% of "
        "the others tried), %ld with several; %ld boards of no answer probed\n",
        all.layouts, all.riddles, all.oneAnswerBoards, all.incomplete,
        100.0 * double(all.tried) / double(all.oneAnswerBoards - all.incomplete),
        all.severalAnswerBoards, all.noAnswerProbes);
    return all;
}

// The rows the game's board shows: three columns, each one symbol once or twice. The riddles
// are counted with their digits, so that one board is counted once for each triple that gives it.
TEST(ComposedSweep, TheGamesRowsAreWorkedOutSoundlyOrRefused) {
    std::vector<TCounts> rows = AllRows();
    std::erase_if(rows, [](const TCounts& row) { return !OneSymbolPerColumn(row); });
    ASSERT_EQ(rows.size(), 53u);
    const TFigures all = SweepAll(rows);
    EXPECT_EQ(all.layouts, 148'877);
    EXPECT_EQ(all.riddles, 148'877L * 504);
    // The claim the check rests on: only these one-answer riddles lack a complete working, and
    // the check refuses them. A change to the working that completes more of them lowers the
    // figure; one that completes fewer is a fault.
    EXPECT_EQ(all.incomplete, 7'956);
}

// Every row of one to six shapes, as the editor lets a teacher lay out (columns of two
// symbols, empty cells): four times the riddles, over a minute, so it is run by hand with
// --gtest_also_run_disabled_tests.
TEST(ComposedSweep, DISABLED_EveryRowIsWorkedOutSoundlyOrRefused) {
    const TFigures all = SweepAll(AllRows());
    EXPECT_EQ(all.layouts, 83L * 83 * 83);
    EXPECT_EQ(all.incomplete, 1'077'960);
}

}  // namespace
}  // namespace riddle::testing
