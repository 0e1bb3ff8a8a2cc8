// The body of a 40 x 40 surface (40 series of 40 points) of each surface type painted into a
// recording target of 800 x 600. Figure: paints per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "Chart.h"
#include "common/ChartBody.h"
#include "common/ChartModuleProcess.h"
#include "engine/ChartTypes.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Value.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/host/FakeAppEnvironment.h"

namespace {

// Serves as both the series count and the point count, so the grid is square and each paint covers
// 40 x 40 = 1,600 cells.
constexpr int32_t kSide = 40;

/// A process with the module's classes and no host chart extension, at a host version whose
/// charts paint themselves.
class SurfaceProcess : public chart::test::ChartModuleProcess {
 public:
  SurfaceProcess()
      : ChartModuleProcess(Options().withoutHostExtension().withCompatibilityVersion(80315)) {}
  com::ComPtr<chart::IChart> createSurface(chart::ChartType type) {
    com::ComPtr<chart::IChart> chart = process().create<chart::IChart>(ids::kCLSID_Chart);
    chart::Chart& engine = chart::test::chartBody(chart.get());
    // Updates stay suspended until the type, both counts and the cells are set, so these changes
    // form one batch; the matching call with false must follow the last of them.
    chart->suspendUpdates(true);
    chart->setChartTypeNotify(chart::chartTypeNumber(type));
    chart->setSeriesCountNotify(kSide);
    chart->setPointCountNotify(kSide);
    // The counts must be set before this loop, as it writes straight into the stored cells and
    // skips an index pair that has none. Values stay within 10 to 90: cell (0, 0) gets 50, cell
    // (5, 0) about 89.9.
    for (int32_t i = 0; i < kSide; ++i)
      for (int32_t j = 0; j < kSide; ++j)
        if (chart::ChartValueData* cell = engine.getValueData(i, j))
          cell->setValue(core::Value(50.0 + 40.0 * std::sin(i * 0.3) * std::cos(j * 0.2)));
    chart->setLightNotify(true);
    chart->suspendUpdates(false);
    chart->setBounds(core::Rect(0, 0, 800, 600));
    return chart;
  }
};

void paintSurface(benchmark::State& state, chart::ChartType type) {
  // Declared before the chart and the target so that it is destroyed after them.
  SurfaceProcess process;
  com::ComPtr<chart::IChart> chart = process.createSurface(type);
  chart::Chart& engine = chart::test::chartBody(chart.get());
  com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(800, 600));
  for (auto _ : state) {
    // Empties the log of the previous round, so that recorded calls do not pile up over the
    // iterations; this small cost is timed with the paint.
    grphcs::RecordingGraphics::from(target.get())->clearLog();
    engine.drawByChartType(target.get(), false);
  }
  // The rate divides the iterations by the measured time: 2,000 paints in 0.5 s give 4,000.
  state.counters["paints_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_WireframeSurface40x40(benchmark::State& state) {
  paintSurface(state, chart::ChartType::WireframeSurface);
}
void BM_Honeycomb40x40(benchmark::State& state) {
  paintSurface(state, chart::ChartType::Honeycomb);
}
void BM_Surface40x40(benchmark::State& state) { paintSurface(state, chart::ChartType::Surface); }
void BM_ConvexSurface40x40(benchmark::State& state) {
  paintSurface(state, chart::ChartType::ConvexSurface);
}
void BM_ShadedSurface40x40(benchmark::State& state) {
  paintSurface(state, chart::ChartType::ShadedSurface);
}
// The unit applies to the reported times only; the paints_per_second counter stays per second.
BENCHMARK(BM_WireframeSurface40x40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Honeycomb40x40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Surface40x40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConvexSurface40x40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShadedSurface40x40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
