// The layout of a data table of 1,000 points x 50 series (50,000 cells) under a column chart: a
// new table element bound to the points scale makes its column and row headings on a recording
// target and measures the heading band and the body twice, as the layout does. Figure: layouts
// per second (and the time of one). For hosts up to 8.3.10 the same table goes through the older
// layout step (label bands, table band, steps) and the older table painter (grid, headers and
// 50,000 value cells drawn on a recording target).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "Chart.h"
#include "common/ChartBody.h"
#include "common/ChartModuleProcess.h"
#include "engine/ChartTypes.h"
#include "paint/ChartCalculator.h"
#include "paint/IsometricElement.h"
#include "paint/PaintContext.h"
#include "painters/legacy/LegacyDataTablePainter.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Value.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/host/FakeAppEnvironment.h"

namespace {

class TableProcess : public chart::test::ChartModuleProcess {
 public:
  explicit TableProcess(int32_t version = 80315)
      : ChartModuleProcess(Options().withoutHostExtension().withCompatibilityVersion(version)) {}
};

/// A column chart of points x series own values with its data table shown, 4000 x 3000.
com::ComPtr<chart::IChart> makeTableChart(TableProcess& process, int32_t points, int32_t series) {
  com::ComPtr<chart::IChart> chart = process.createChart();
  chart::Chart& engine = chart::test::chartBody(chart.get());
  chart->suspendUpdates(true);
  chart->setChartTypeNotify(chart::chartTypeNumber(chart::ChartType::Column));
  chart->setSeriesCountNotify(series);
  chart->setPointCountNotify(points);
  for (int32_t i = 0; i < series; ++i)
    for (int32_t j = 0; j < points; ++j)
      if (chart::ChartValueData* cell = engine.getValueData(i, j))
        cell->setValue(core::Value(static_cast<double>((i * 7919 + j * 104729) % 1000) - 250.0));
  chart->setShowDataTableNotify(true);
  chart->suspendUpdates(false);
  chart->setBounds(core::Rect(0, 0, 4000, 3000));
  return chart;
}

void BM_LayOutDataTable(benchmark::State& state) {
  const auto points = static_cast<int32_t>(state.range(0));
  const auto series = static_cast<int32_t>(state.range(1));
  TableProcess process;
  com::ComPtr<chart::IChart> chart = makeTableChart(process, points, series);
  chart::Chart& engine = chart::test::chartBody(chart.get());
  com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(4000, 3000));
  chart::ChartCalculator& calculation = engine.calculator();
  calculation.recalculate(target.get());
  const chart::ChartSource& source = *engine.paintContext(target.get(), false).chart;
  const chart::ChartScaleView pointsScale = source.scale(chart::ChartScaleRole::Points);
  const core::Rect plot = calculation.plotRect;
  for (auto _ : state) {
    std::shared_ptr<chart::IsometricElement> table =
        chart::createScaleElement(chart::ScaleElementKind::DataTable);
    table->init(source, calculation, pointsScale, target.get());
    core::Rect margins = table->measure(plot, plot.width(), 0.0, target.get(), 0.0);
    margins = table->measure(plot, plot.width() - margins.left, 0.0, target.get(), 0.0);
    benchmark::DoNotOptimize(margins);
  }
  state.counters["layouts_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LayOutDataTable)->Args({1000, 50})->Unit(benchmark::kMillisecond);

void BM_LayOutLegacyDataTable(benchmark::State& state) {
  TableProcess process(80310);
  com::ComPtr<chart::IChart> chart = makeTableChart(process, static_cast<int32_t>(state.range(0)),
                                                    static_cast<int32_t>(state.range(1)));
  chart::Chart& engine = chart::test::chartBody(chart.get());
  com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(4000, 3000));
  chart::ChartCalculator& calculation = engine.calculator();
  calculation.recalculate(target.get());
  const core::Rect plot = calculation.plotRect;
  for (auto _ : state) {
    calculation.plotRect = plot;
    calculation.layoutLegacy(target.get());
    benchmark::DoNotOptimize(calculation.dataTableTop);
  }
  if (!calculation.showDataTable) state.SkipWithError("the layout dropped the table");
  state.counters["layouts_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LayOutLegacyDataTable)->Args({1000, 50})->Unit(benchmark::kMillisecond);

void BM_PaintLegacyDataTable(benchmark::State& state) {
  TableProcess process(80310);
  com::ComPtr<chart::IChart> chart = makeTableChart(process, static_cast<int32_t>(state.range(0)),
                                                    static_cast<int32_t>(state.range(1)));
  chart::Chart& engine = chart::test::chartBody(chart.get());
  com::ComPtr<grphcs::IGraphics> measuring =
      grphcs::RecordingGraphics::create(core::Size(4000, 3000));
  engine.calculator().recalculate(measuring.get());
  if (!engine.calculator().showDataTable) state.SkipWithError("the layout dropped the table");
  for (auto _ : state) {
    state.PauseTiming();
    com::ComPtr<grphcs::IGraphics> target =
        grphcs::RecordingGraphics::create(core::Size(4000, 3000));
    state.ResumeTiming();
    chart::LegacyDataTablePainter(engine.paintContext(target.get(), false)).drawDataTable();
    benchmark::DoNotOptimize(target.get());
  }
  state.counters["paints_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PaintLegacyDataTable)->Args({1000, 50})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
