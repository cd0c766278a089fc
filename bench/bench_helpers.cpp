#include "helpers/uHelpFunctions.h"
#include "scalelink/uSignalFiltering.h"

#include <benchmark/benchmark.h>

#include <cmath>

// Rounding runs for every reading shown and every axle stored.
static void BM_RoundToAccuracy(benchmark::State& state)
{
    double x = 12345.675;
    for (auto _ : state) {
        benchmark::DoNotOptimize(THelpFunctions::RoundToAccuracy(2, x));
        x += 0.001;
    }
}
BENCHMARK(BM_RoundToAccuracy);

static void BM_FormatWeight(benchmark::State& state)
{
    double x = 12345.675;
    for (auto _ : state) {
        benchmark::DoNotOptimize(THelpFunctions::FormatWeight(1, x));
        x += 0.001;
    }
}
BENCHMARK(BM_FormatWeight);

// An axle of a few hundred samples is filtered when it ends.
static void BM_CalcAxisValueFiltered(benchmark::State& state)
{
    QList<double> samples;
    for (int i = 0; i < state.range(0); ++i)
        samples << 5000 + 3000 * std::sin(i / 40.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcAxisValue(samples, true, 20));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CalcAxisValueFiltered)->Arg(100)->Arg(500);
