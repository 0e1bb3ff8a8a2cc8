// The body of a RadarArea and a RadarLine chart of 5 series x 12 points painted into a recording
// target and into a Cairo target of 800 x 600. Figure: paints per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "Chart.h"
#include "common/ChartBody.h"
#include "common/ChartModuleProcess.h"
#include "engine/ChartTypes.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Value.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/host/FakeAppEnvironment.h"

namespace {

/// A process with the module's classes and no host chart extension, at a host version whose
/// charts paint themselves.
class RadarProcess : public chart::test::ChartModuleProcess {
 public:
  RadarProcess()
      : ChartModuleProcess(Options().withoutHostExtension().withCompatibilityVersion(80315)) {}
  com::ComPtr<chart::IChart> createRadar(chart::ChartType type) {
    // The chart is filled through two views of one object: counts and type go through the
    // interface, values straight into the cells of the engine body. The counts are set first
    // because the cells are then looked up by series and point.
    com::ComPtr<chart::IChart> chart = process().create<chart::IChart>(ids::kCLSID_Chart);
    chart::Chart& engine = chart::test::chartBody(chart.get());
    chart->suspendUpdates(true);
    chart->setChartTypeNotify(chart::chartTypeNumber(type));
    chart->setSeriesCountNotify(5);
    chart->setPointCountNotify(12);
    // Fixed values from 10 to 49, so each run paints the same shape: series 2, point 3 gives 10 +
    // (14 + 39) % 40 = 23. A cell that comes back null is skipped.
    for (int32_t i = 0; i < 5; ++i)
      for (int32_t j = 0; j < 12; ++j)
        if (chart::ChartValueData* cell = engine.getValueData(i, j))
          cell->setValue(core::Value(static_cast<double>(10 + (i * 7 + j * 13) % 40)));
    chart->suspendUpdates(false);
    // The same size as the targets made in paintRadar; change them together.
    chart->setBounds(core::Rect(0, 0, 800, 600));
    return chart;
  }
};

// Chart and target are built once, outside the timed loop. process is declared first and so
// destroyed last, after the chart and the target made while it was alive.
void paintRadar(benchmark::State& state, chart::ChartType type, bool cairo) {
  RadarProcess process;
  com::ComPtr<chart::IChart> chart = process.createRadar(type);
  chart::Chart& engine = chart::test::chartBody(chart.get());
  com::ComPtr<grphcs::IGraphics> target =
      cairo ? grphcs::CairoGraphics::create(core::Size(800, 600))
            : grphcs::RecordingGraphics::create(core::Size(800, 600));
  for (auto _ : state) {
    // Emptied before each paint, or the log would grow with the number of iterations. The clearing
    // lies inside the timed loop and counts towards the recording figures.
    if (!cairo) grphcs::RecordingGraphics::from(target.get())->clearLog();
    engine.drawByChartType(target.get(), false);
  }
  // kIsRate divides the count by the measured seconds: 5000 paints in 2 s show as 2500.
  state.counters["paints_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RadarAreaRecording(benchmark::State& state) {
  paintRadar(state, chart::ChartType::RadarArea, false);
}
void BM_RadarLineRecording(benchmark::State& state) {
  paintRadar(state, chart::ChartType::RadarLine, false);
}
void BM_RadarAreaCairo(benchmark::State& state) {
  paintRadar(state, chart::ChartType::RadarArea, true);
}
void BM_RadarLineCairo(benchmark::State& state) {
  paintRadar(state, chart::ChartType::RadarLine, true);
}
// The unit affects only the displayed times; the counter stays per second.
BENCHMARK(BM_RadarAreaRecording)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RadarLineRecording)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RadarAreaCairo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RadarLineCairo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
