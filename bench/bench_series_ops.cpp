// Series and point operations of a chart: inserting points in the middle of one series with an
// identifier lookup after each (the lookup must not rebuild its index from scratch; shifting the
// cells is the rest of the cost and grows with every series), and transposing one series of
// 100,000 points. Figures: operations per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "Chart.h"
#include "common/ChartBody.h"
#include "common/ChartModuleProcess.h"
#include "platform/com/ComPtr.h"

namespace {

/// A process with the module's classes and no host chart extension.
class SeriesProcess : public chart::test::ChartModuleProcess {
 public:
  SeriesProcess() : ChartModuleProcess(Options().withoutHostExtension()) {}
};

void BM_InsertPointsWithLookups(benchmark::State& state) {
  const auto inserts = static_cast<int32_t>(state.range(0));
  SeriesProcess process;
  for (auto _ : state) {
    state.PauseTiming();
    com::ComPtr<chart::IChart> chart = process.createChart();
    chart::Chart& engine = chart::test::chartBody(chart.get());
    chart->setSeriesCountNotify(1);
    chart->setPointCountNotify(1000);
    state.ResumeTiming();
    core::Rect invalid;
    for (int32_t k = 0; k < inserts; ++k) {
      engine.insertPoint(engine.getStoredPointCount() / 2,
                         chart::SetOptions::silent().reportingInto(&invalid), nullptr);
      int32_t index = 0;
      benchmark::DoNotOptimize(engine.findPointIndexById(engine.getNextPointId(), index));
    }
    state.PauseTiming();
    chart = nullptr;
    state.ResumeTiming();
  }
  state.counters["inserts_per_second"] =
      benchmark::Counter(static_cast<double>(inserts) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InsertPointsWithLookups)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TransposeOneSeries(benchmark::State& state) {
  const auto points = static_cast<int32_t>(state.range(0));
  SeriesProcess process;
  com::ComPtr<chart::IChart> chart = process.createChart();
  chart::Chart& engine = chart::test::chartBody(chart.get());
  chart->setSeriesCountNotify(1);
  chart->setPointCountNotify(points);
  for (auto _ : state) {
    // Each round turns the chart over and back, so every round starts from 1 x points.
    engine.transpose();
    engine.transpose();
  }
  state.counters["transpositions_per_second"] = benchmark::Counter(
      2.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TransposeOneSeries)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
