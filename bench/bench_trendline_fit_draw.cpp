// Trend lines of degree 3 and 6 over a line chart of 1,000, 10,000 and 100,000 points: the
// least-squares fit alone, and the whole pass (points gathered from the series, model fitted,
// curve, markers and equation label drawn into an 800 x 600 Cairo target). Figures: time per
// fit or pass, and the process's peak resident memory after the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Chart.h"
#include "common/ChartBody.h"
#include "common/ChartModuleProcess.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "paint/ChartAreasLayout.h"
#include "paint/PaintContext.h"
#include "paint/TrendlineRegression.h"
#include "painters/trendlines/TrendlinePainter.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Value.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/host/FakeAppEnvironment.h"

namespace {

constexpr int32_t kPolynomial = 4;

double sampleValue(int32_t j) { return 50.0 + 30.0 * ((j * 7919) % 1000) / 1000.0 + j * 0.001; }

double peakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_Fit(benchmark::State& state) {
  const int32_t degree = static_cast<int32_t>(state.range(0));
  const int32_t n = static_cast<int32_t>(state.range(1));
  chart::TrendPointSet set;
  for (int32_t j = 0; j < n; ++j) set.points.emplace_back(j + 1.0, sampleValue(j));
  chart::computePointSetStats(set, set.points);
  for (auto _ : state) {
    chart::TrendModelRef model =
        chart::TrendModelRef::adopt(chart::createPolynomialTrendModel(set, degree));
    benchmark::DoNotOptimize(model.get());
  }
  state.counters["peak_MB"] = peakResidentMegabytes();
}

/// A process with the module's classes at a host version whose charts paint themselves.
class TrendProcess : public chart::test::ChartModuleProcess {
 public:
  TrendProcess()
      : ChartModuleProcess(Options().withoutHostExtension().withCompatibilityVersion(80315)) {}
};

void BM_FitAndDraw(benchmark::State& state) {
  const int32_t degree = static_cast<int32_t>(state.range(0));
  const int32_t n = static_cast<int32_t>(state.range(1));
  TrendProcess process;
  com::ComPtr<chart::IChart> chart = process.process().create<chart::IChart>(ids::kCLSID_Chart);
  chart::Chart& engine = chart::test::chartBody(chart.get());
  chart->suspendUpdates(true);
  chart->setChartTypeNotify(0);
  chart->setSeriesCountNotify(1);
  chart->setPointCountNotify(n);
  for (int32_t j = 0; j < n; ++j)
    if (chart::ChartValueData* cell = engine.getValueData(0, j))
      cell->setValue(core::Value(sampleValue(j)));
  chart->suspendUpdates(false);
  chart->setBounds(core::Rect(0, 0, 800, 600));
  const int64_t seriesId = chart->getSeriesIdAt(0);
  com::ComPtr<chart::ITrendlines> lines =
      com::queryInterface<chart::ITrendlines>(engine.getSeriesTrendlines(seriesId));
  if (!lines) {
    state.SkipWithError("the series has no trend-line collection");
    return;
  }
  chart::ITrendline* line = lines->add();
  line->setApproximationType(kPolynomial);
  line->setApproximationDegree(static_cast<uint32_t>(degree));
  line->setShowEquation(true);
  line->setShowDeterminationFactor(true);
  com::ComPtr<grphcs::IGraphics> target = grphcs::CairoGraphics::create(core::Size(800, 600));
  engine.drawByChartType(target.get(), false);
  for (auto _ : state) {
    // Gathering the points and fitting are part of every pass.
    lines->resetPointSets();
    chart::drawTrendlineOverlays(engine.paintContext(target.get(), false),
                                 engine.plotArea().contentRect);
  }
  state.counters["peak_MB"] = peakResidentMegabytes();
}

void arguments(benchmark::internal::Benchmark* bench) {
  for (int64_t degree : {3, 6})
    for (int64_t n : {1000, 10000, 100000}) bench->Args({degree, n});
}

BENCHMARK(BM_Fit)->Apply(arguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitAndDraw)->Apply(arguments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
