// A pivot chart over 10,000 points in 100 groups and 50 series in 5 groups, its trees and values
// put straight into its data model's stores: the refill of its chart (measuring, scale keeping,
// texts, colours, values and tool-tip texts), with every point shown and with a page of 6 points.
// Figures: milliseconds per refill and cells per second. Binding a host source is not measured.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Chart.h"
#include "dendrogram/ChartItemStore.h"
#include "module/ChartModule.h"
#include "module/ClassTable.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotValueKeys.h"
#include "platform/com/ComPtr.h"
#include "platform/host/TestProcess.h"

namespace {

constexpr int32_t kPointGroups = 100;
constexpr int32_t kPointsPerGroup = 100;
constexpr int32_t kSeriesGroups = 5;
constexpr int32_t kSeriesPerGroup = 10;

/// A process with the module's classes and no host chart extension (so runtime mode, real data).
class PivotProcess {
 public:
  PivotProcess() : m_process(std::make_unique<host::TestProcess>()) {
    for (core::ModuleClassRecord* record : chart::moduleClassRecords())
      m_process->registerClass(*record, chart::chartModule());
    m_process->withdrawClass(ids::kCLSID_HostChartExtension);
  }
  ~PivotProcess() {
    m_chart = nullptr;
    for (core::ModuleClassRecord* record : chart::moduleClassRecords())
      m_process->revokeClass(*record, chart::chartModule());
  }

  /// The pivot chart with its two-level trees, every item expanded, values on the leaves.
  chart::PivotChart& build() {
    m_chart = chart::PivotChart::create();
    chart::PivotChart& pivot = *static_cast<chart::PivotChart*>(m_chart.get());
    const std::vector<uint32_t> points = leaves(*pivot.getPointsStore(), kPointGroups, kPointsPerGroup);
    const std::vector<uint32_t> series = leaves(*pivot.getSeriesStore(), kSeriesGroups, kSeriesPerGroup);
    chart::IChartIdValueMap& values = *pivot.getDataModel()->getValueMap();
    int32_t n = 0;
    for (uint32_t point : points)
      for (uint32_t s : series) chart::setPivotValue(values, point, s, core::Value(core::Numeric(++n % 997)));
    pivot.recalculate();
    return pivot;
  }

 private:
  static std::vector<uint32_t> leaves(chart::IChartItemStore& store, int32_t groups, int32_t perGroup) {
    std::vector<uint32_t> ids;
    for (int32_t g = 0; g < groups; ++g) {
      const uint32_t group = store.addItem(0)->getId();
      for (int32_t i = 0; i < perGroup; ++i) ids.push_back(store.addItem(group)->getId());
    }
    store.showLevel(0);
    store.setHiddenWhenExpandedAll(true);
    return ids;
  }

  std::unique_ptr<host::TestProcess> m_process;
  com::ComPtr<chart::IPivotChart> m_chart;
};

void refill(benchmark::State& state, chart::PivotScaleKeeping keeping) {
  PivotProcess process;
  chart::PivotChart& pivot = process.build();
  pivot.setHorizontalScaleKeeping(static_cast<int32_t>(keeping));
  int64_t cells = 0;
  for (auto _ : state) {
    pivot.updateChart(true);
    cells += static_cast<int64_t>(pivot.chartEngine()->getStoredPointCount()) * pivot.chartEngine()->getStoredSeriesCount();
  }
  state.SetItemsProcessed(cells);
  state.counters["points"] = pivot.chartEngine()->getStoredPointCount();
  state.counters["series"] = pivot.chartEngine()->getStoredSeriesCount();
}

void BM_PivotRefillAllPoints(benchmark::State& state) { refill(state, chart::PivotScaleKeeping::AllValues); }
BENCHMARK(BM_PivotRefillAllPoints)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PivotRefillOnePage(benchmark::State& state) { refill(state, chart::PivotScaleKeeping::ValueCount); }
BENCHMARK(BM_PivotRefillOnePage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
