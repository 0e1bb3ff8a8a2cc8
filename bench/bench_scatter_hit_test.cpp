// The scatter plot's hit test among the 100,000 points of the peers' scatter workload (e), drawn
// once by an interactive paint at 1600 x 900: the nearest drawn point to a point of the plot.
// Figure: microseconds per hit test.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/ChartModuleProcess.h"
#include "engine/IChart.h"
#include "interactive/ChartPresenterSource.h"
#include "module/ChartUpdateGuard.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartSource.h"
#include "paint/HitRecord.h"
#include "painters/scatter/ScatterPlot.h"
#include "platform/com/ComPtr.h"
#include "platform/core/LocalWString.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/host/FakeAppEnvironment.h"


namespace {

constexpr int32_t kPoints = 100000;
constexpr int32_t kScatter = 43;
constexpr int32_t kPointsAxisFromSeries = 1;
/// The last host version whose charts paint themselves.
constexpr int32_t kHostVersion = 80315;

double frac(double x) { return x - std::floor(x); }
double noise(double i, double s) {
  return frac(std::sin(i * 12.9898 + s * 78.233) * 43758.5453) - 0.5;
}

/// The workload's chart, painted once so that it holds its drawn points.
class DrawnScatter {
 public:
  DrawnScatter()
      : m_module(chart::test::ChartModuleProcess::Options()
                     .withoutHostExtension()
                     .withCompatibilityVersion(kHostVersion)) {
    m_chart = m_module.createChart();
    {
      chart::ChartUpdateGuard<chart::IChart> batch(m_chart.get());
      m_chart->setChartTypeNotify(kScatter);
      m_chart->setSeriesCountNotify(2);
      m_chart->setPointCountNotify(kPoints);
      m_chart->setPointsAxisValuesSource(kPointsAxisFromSeries);
      m_chart->setPointsAxisSeries(0);
      for (int32_t i = 0; i < kPoints; ++i) {
        const double x = noise(i, 0) + 0.5;
        m_chart->setValueNotify(i, 0, core::Value(x), core::Value(), tql::WString(), false);
        m_chart->setValueNotify(i, 1, core::Value(0.6 * x + 0.4 * (noise(i, 1) + 0.5)),
                                core::Value(), tql::WString(), false);
      }
    }
    const core::Rect bounds(0, 0, 1600, 900);
    m_chart->setBounds(bounds);
    com::ComPtr<grphcs::IGraphics> target =
        grphcs::RecordingGraphics::create(core::Size(1600, 900), false);
    m_chart->drawToSize(target.get(), bounds, false, 100);
    m_chart->getDrawnPoints(m_drawn);
  }
  const chart::ScatterPlot& plot() const {
    return *com::queryInterface<chart::ChartPresenterSource>(m_chart.get())
                ->paintSource()
                .scatterPlot();
  }
  const std::vector<chart::DrawnPoint>& drawn() const { return m_drawn; }

 private:
  chart::test::ChartModuleProcess m_module;
  com::ComPtr<chart::IChart> m_chart;
  std::vector<chart::DrawnPoint> m_drawn;
};

void hitTestAmongDrawnPoints(benchmark::State& state) {
  static DrawnScatter scatter;
  if (scatter.drawn().size() < static_cast<std::size_t>(kPoints)) {
    state.SkipWithError("the paint recorded fewer drawn points than the chart has");
    return;
  }
  // Asked once: the hit test alone is timed.
  const chart::ScatterPlot& plot = scatter.plot();
  int32_t k = 0;
  std::size_t hits = 0;
  for (auto _ : state) {
    chart::HitTestResult result;
    // Points spread over the plot, one per hit test.
    const core::Point q(100 + (k * 37) % 1400, 50 + (k * 53) % 800);
    plot.collectHitRegions(q, result, false, scatter.drawn());
    hits += result.hits.size();
    ++k;
    benchmark::DoNotOptimize(result);
  }
  state.counters["drawn points"] = static_cast<double>(scatter.drawn().size());
  state.counters["hits"] =
      benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(hitTestAmongDrawnPoints)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
