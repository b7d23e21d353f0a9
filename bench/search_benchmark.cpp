// Microbenchmarks of the search, its screens and the writing of a solution
// line.
#include "solver/operators.h"
#include "solver/screen.h"
#include "solver/search.h"
#include "solver/solution_line.h"

#include <benchmark/benchmark.h>

namespace card24_test {
namespace {

using namespace card24;

// Cards of the values 1 to 13, cycled through so that no single card's
// branches are learned.
const Card Cards[] = {{1, 2, 3, 4}, {3, 3, 8, 8},  {1, 5, 5, 5},   {13, 7, 2, 9},
                      {6, 6, 6, 6}, {1, 1, 1, 11}, {12, 4, 10, 3}, {2, 7, 13, 8}};

// Takes every line and keeps none.
bool discardLine(void*, const char*, std::size_t) {
  return true;
}

void searchCards(benchmark::State& state, double margin) {
  const LineOutput discard = {discardLine, nullptr};
  size_t next = 0;
  int lines = 0;
  for (auto _ : state) {
    Card card = Cards[next++ % (sizeof Cards / sizeof Cards[0])];
    int solutionCount = 0;
    searchCard(card, margin, solutionCount, discard);
    lines += solutionCount;
    benchmark::DoNotOptimize(card);
  }
  state.counters["trials"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 24 * 64 * 4,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["lines/card"] =
      static_cast<double>(lines) / static_cast<double>(state.iterations());
}

// Margin 0: the search alone, no line passes.
void BM_SearchCardNoHits(benchmark::State& state) {
  searchCards(state, 0.0);
}
BENCHMARK(BM_SearchCardNoHits);

void BM_SearchCardWithLines(benchmark::State& state) {
  searchCards(state, 0.001);
}
BENCHMARK(BM_SearchCardWithLines);

// The four screens of one triple: 256 trials, four last steps on either
// side of one number over two arrays of 16 partial values. Margin 0 lets
// nothing through the quick test; the wide margin lets every array through,
// so that each value is also tested exactly.
void BM_Screen(benchmark::State& state, double margin) {
  double first[PartialCount];
  double second[PartialCount];
  for (int i = 0; i < PartialCount; ++i) {
    first[i] = 1.5 * i - 7;
    second[i] = 7 - 0.75 * i;
  }
  double z = 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(z);
    const SideHits hits[2] = {exactHits(first, z, margin, anyHits(first, z, margin)),
                              exactHits(second, z, margin, anyHits(second, z, margin))};
    benchmark::DoNotOptimize(hits);
  }
  state.counters["trials"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 4 * OperatorCount * PartialCount,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_Screen, NothingFlagged, 0.0);
BENCHMARK_CAPTURE(BM_Screen, AllFlagged, 30.0);

void BM_FormatSolutionLine(benchmark::State& state, double a, double value) {
  char line[SolutionLineCapacity];
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(value);
    const NumberText numbers[4] = {numberText(a), numberText(3), numberText(8), numberText(3)};
    benchmark::DoNotOptimize(formatSolutionLine(line, 4, numbers, Divide, Subtract, Divide, value));
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_FormatSolutionLine, WholeNumbers, 8.0, 24.0);
BENCHMARK_CAPTURE(BM_FormatSolutionLine, Fractions, 8.5, 23.99999999999999);

}  // namespace
}  // namespace card24_test

BENCHMARK_MAIN();
