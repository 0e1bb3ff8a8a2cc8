// Recalculation of a column chart of 100 series x 10,000 points: series extremes, display order,
// data range, value scale, layout and category steps, on a 1 x 1 measuring target. Figure:
// recalculations per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "common/ChartModuleProcess.h"
#include "engine/ChartTypes.h"
#include "engine/ChartValueData.h"
#include "engine/IChart.h"
#include "interactive/ChartPresenterSource.h"
#include "paint/ChartCalculator.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Value.h"
#include "platform/host/FakeAppEnvironment.h"

namespace {

/// A process with the module's classes and no host chart extension.
class RecalcProcess : public chart::test::ChartModuleProcess {
 public:
  // Hosts from 80316 on present column charts through the render model, which the chart's own
  // calculation leaves alone.
  RecalcProcess()
      : ChartModuleProcess(Options().withoutHostExtension().withCompatibilityVersion(80315)) {}
};

void BM_RecalculateColumnChart(benchmark::State& state) {
  const auto series = static_cast<int32_t>(state.range(0));
  const auto points = static_cast<int32_t>(state.range(1));
  RecalcProcess process;
  com::ComPtr<chart::IChart> chart = process.createChart();
  chart::ChartCalculator& calculator =
      com::queryInterface<chart::ChartPresenterSource>(chart.get())->calculator();
  chart->suspendUpdates(true);
  chart->setChartTypeNotify(chart::chartTypeNumber(chart::ChartType::Column));
  chart->setSeriesCountNotify(series);
  chart->setPointCountNotify(points);
  for (int32_t i = 0; i < series; ++i)
    for (int32_t j = 0; j < points; ++j)
      if (chart::ChartValueData* cell = chart->getValueData(i, j))
        cell->setValue(core::Value(static_cast<double>((i * 7919 + j * 104729) % 1000) - 250.0));
  chart->suspendUpdates(false);
  chart->setBounds(core::Rect(0, 0, 800, 600));
  for (auto _ : state) {
    calculator.recalculate(nullptr);
    benchmark::DoNotOptimize(calculator.scaleMax);
  }
  state.counters["recalculations_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RecalculateColumnChart)->Args({100, 10000})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
