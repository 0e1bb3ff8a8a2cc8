// Points added one at a time through the script collection ("Points.Add"), on a chart of 20
// series: each add must cost the same whatever the point count, so n and 4n adds take about
// one and four times as long (the goal: 4n under 6 times n; n = 8,000, the count that took
// minutes when every add moved every cell). Figures: adds per second.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ScriptProcess.h"

namespace {

using bench::ScriptProcess;

void BM_PointsAddOneAtATime(benchmark::State& state) {
  const auto adds = static_cast<int32_t>(state.range(0));
  ScriptProcess process;
  host::ScriptDriver& driver = process.driver();
  for (auto _ : state) {
    state.PauseTiming();
    core::Value chart = driver.create(u"Chart");
    driver.set(chart, u"SeriesCount", core::Value(20));
    const core::Value points = driver.get(chart, u"Points");
    state.ResumeTiming();
    for (int32_t k = 0; k < adds; ++k) benchmark::DoNotOptimize(driver.call(points, u"Add"));
    state.PauseTiming();
    chart = core::Value();
    state.ResumeTiming();
  }
  state.counters["adds_per_second"] =
      benchmark::Counter(static_cast<double>(adds) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PointsAddOneAtATime)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
