// Throughput of the riddle logic against in-memory elements: generation per level (with the
// check for exactly one answer), the working of a riddle, evaluation and score formatting.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "riddle/evaluation.h"
#include "riddle/explanation.h"
#include "riddle/game.h"
#include "riddle/levels.h"
#include "riddle/memory_elements.h"
#include "riddle/riddle_series.h"

namespace {

void BM_Generate(benchmark::State& bench) {
    riddle::TMemoryElements memory;
    riddle::TStdRandomSource random(12345);
    riddle::TGame game(memory.Tables(), random);
    game.State().iLevelChosen = static_cast<int>(bench.range(0));
    game.NewGame();
    for (auto _ : bench) {
        game.Generate();
        benchmark::DoNotOptimize(game.State().aValues);
    }
    bench.SetItemsProcessed(bench.iterations());
    bench.counters["riddles/s"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Generate)->DenseRange(riddle::kFirstLevel, riddle::kLastLevel)->ArgName("level");

// Boards of generated riddles of `level`; with `tried`, only those whose working tries digits.
std::vector<riddle::TBoard> Boards(int level, bool tried) {
    riddle::TRiddleSeries series(level, true, true, 4711);
    std::vector<riddle::TBoard> boards;
    while (boards.size() < 1024) {
        const riddle::TBoard board = riddle::BoardOf(series.Next());
        bool tries = false;
        for (const riddle::TStep& step : riddle::Explain(board).steps) {
            tries = tries || step.kind == riddle::TStepKind::Try;
        }
        if (tries || !tried) {
            boards.push_back(board);
        }
    }
    return boards;
}

// One riddle's whole working; the median of the repetitions is the figure to report.
void ExplainBoards(benchmark::State& bench, const std::vector<riddle::TBoard>& boards) {
    std::size_t next = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(riddle::Explain(boards[next]));
        next = (next + 1) % boards.size();
    }
    bench.counters["chains/s"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}

void BM_Explain(benchmark::State& bench) {
    ExplainBoards(bench, Boards(static_cast<int>(bench.range(0)), false));
}
BENCHMARK(BM_Explain)
    ->DenseRange(riddle::kFirstLevel, riddle::kLastLevel)
    ->ArgName("level")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The level-4 riddles whose working tries digits: the longest chains there are.
void BM_ExplainTried(benchmark::State& bench) {
    ExplainBoards(bench, Boards(riddle::kLastLevel, true));
}
BENCHMARK(BM_ExplainTried)->Repetitions(5)->ReportAggregatesOnly(true);

// Each level-4 riddle's working timed on its own: the median time per riddle, the figure the
// hints must stay within (20 µs), with the slowest tenth beside it.
void BM_ExplainEachRiddle(benchmark::State& bench) {
    const std::vector<riddle::TBoard> boards = Boards(riddle::kLastLevel, false);
    std::vector<double> times;
    std::size_t next = 0;
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(riddle::Explain(boards[next]));
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        next = (next + 1) % boards.size();
    }
    std::sort(times.begin(), times.end());
    bench.counters["median_us"] = times[times.size() / 2];
    bench.counters["p90_us"] = times[times.size() * 9 / 10];
}
BENCHMARK(BM_ExplainEachRiddle);

void BM_Evaluate(benchmark::State& bench) {
    riddle::TMemoryElements memory;
    riddle::TStdRandomSource random(12345);
    riddle::TGame game(memory.Tables(), random);
    game.State().iLevelChosen = 3;
    game.NewGame();
    game.Generate();
    memory.answers[0].text = std::to_string(game.State().aSymbols[riddle::kDigit][0]);
    memory.answers[1].text = "08";
    memory.answers[3].text = "17";
    for (auto _ : bench) {
        game.Evaluate();
        benchmark::DoNotOptimize(memory.sgEval.cells[1][3]);
    }
    bench.counters["evaluations/s"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Evaluate);

void BM_FormatScore(benchmark::State& bench) {
    int n = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(riddle::FormatScore(n, (n & 1) ? "%" : ""));
        n = (n + 7) % 1000;
    }
    bench.counters["calls/s"] =
        benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FormatScore);

}  // namespace

BENCHMARK_MAIN();
