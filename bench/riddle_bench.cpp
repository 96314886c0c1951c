// Throughput of the riddle logic against in-memory elements: generation per level (with the
// check for exactly one answer), evaluation and score formatting.
#include <benchmark/benchmark.h>

#include "riddle/evaluation.h"
#include "riddle/game.h"
#include "riddle/levels.h"
#include "riddle/memory_elements.h"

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
