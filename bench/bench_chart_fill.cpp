// Filling a chart through its main interface: 100 series x 10,000 points, every cell written with
// the interface's value setter, once as it comes and once with updates suspended around the fill.
// Figures: cells per second and the recalculations the chart asked its calculator for.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "Chart.h"
#include "common/ChartBody.h"
#include "common/ChartModuleProcess.h"
#include "module/ChartUpdateGuard.h"
#include "platform/com/ComPtr.h"

namespace {

constexpr int32_t kSeries = 100;
constexpr int32_t kPoints = 10000;

/// A process with the module's classes and no host chart extension, so that the figures are the
/// chart's own work and not the test host's call log.
class FillProcess : public chart::test::ChartModuleProcess {
 public:
  FillProcess() : ChartModuleProcess(Options().withoutHostExtension()) {}
};

void fill(chart::IChart& chart) {
  const core::Value details;
  const tql::WString toolTip;
  for (int32_t series = 0; series < kSeries; ++series)
    for (int32_t point = 0; point < kPoints; ++point)
      chart.setValueNotify(point, series, core::Value(core::Numeric(series * kPoints + point)),
                           details, toolTip, false);
}

void runFill(benchmark::State& state, bool suspended) {
  FillProcess process;
  uint64_t recalculations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    com::ComPtr<chart::IChart> chart = process.createChart();
    if (!chart) {
      state.SkipWithError("the chart class did not answer");
      return;
    }
    chart->setSeriesCountNotify(kSeries);
    chart->setPointCountNotify(kPoints);
    chart::Chart& engine = chart::test::chartBody(chart.get());
    uint64_t before = engine.recalculationRequests();
    state.ResumeTiming();

    if (suspended) {
      chart::ChartUpdateGuard<chart::IChart> guard(chart.get());
      fill(*chart);
    } else {
      fill(*chart);
    }

    state.PauseTiming();
    recalculations = engine.recalculationRequests() - before;
    if (chart->getStoredSeriesCount() != kSeries || chart->getStoredPointCount() != kPoints)
      state.SkipWithError("the chart did not take the counts");
    chart = nullptr;
    state.ResumeTiming();
  }
  const double cells = static_cast<double>(kSeries) * kPoints;
  state.counters["cells_per_second"] = benchmark::Counter(
      cells * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["recalculations"] = static_cast<double>(recalculations);
}

void BM_FillAsItComes(benchmark::State& state) { runFill(state, false); }
void BM_FillSuspended(benchmark::State& state) { runFill(state, true); }

BENCHMARK(BM_FillAsItComes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FillSuspended)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
