// A pivot chart over n points in groups of 100 and 50 series in 5 groups, its trees and values
// put straight into its data model's stores: the refill of its chart (measuring, scale keeping,
// texts, colours, values and tool-tip texts), with every point shown and with a page of 6 points.
// Figures: milliseconds per refill and cells per second. Then a host source (the test host's fake)
// of n point members x 50 series members and one resource: binding a fresh chart to it (the
// source set, the resource, the series field and the points field placed, the last placement
// filling every cell) and the refill (reload, fill, chart update) after the source's change event.
// Every benchmark runs at n = 10,000 and 4n = 40,000 points, so that growth shows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chartobject/ChartItemStore.h"
#include "common/ChartModuleProcess.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotValueKeys.h"
#include "platform/com/ComPtr.h"
#include "platform/host/FakePivotSource.h"
#include "platform/tql/Utf.h"

namespace {

constexpr int32_t kPointsPerGroup = 100;
constexpr int32_t kSeriesGroups = 5;
constexpr int32_t kSeriesPerGroup = 10;

/// A process with the module's classes and no host chart extension (so runtime mode, real data).
class PivotProcess : public chart::test::ChartModuleProcess {
 public:
  PivotProcess() : ChartModuleProcess(Options().withoutHostExtension()) {}

  /// The pivot chart with its two-level trees, every item expanded, values on the leaves.
  chart::PivotChart& build(int32_t pointCount) {
    m_chart = chart::PivotChart::create();
    chart::PivotChart& pivot = *static_cast<chart::PivotChart*>(m_chart.get());
    const std::vector<uint32_t> points =
        leaves(*pivot.getPointsStore(), pointCount / kPointsPerGroup, kPointsPerGroup);
    const std::vector<uint32_t> series =
        leaves(*pivot.getSeriesStore(), kSeriesGroups, kSeriesPerGroup);
    chart::IChartIdValueMap& values = *pivot.getDataModel()->getValueMap();
    int32_t n = 0;
    for (uint32_t point : points)
      for (uint32_t s : series)
        chart::setPivotValue(values, point, s, core::Value(core::Numeric(++n % 997)));
    pivot.recalculate();
    return pivot;
  }

  /// A fresh pivot chart showing every point, bound to source with the resource, series and points fields placed in that
  /// order, so that only the last placement fills the whole table.
  chart::PivotChart& bind(host::IPivotSource& source) {
    m_chart = chart::PivotChart::create();
    chart::PivotChart& pivot = *static_cast<chart::PivotChart*>(m_chart.get());
    pivot.setHorizontalScaleKeeping(static_cast<int32_t>(chart::PivotScaleKeeping::AllValues));
    chart::IPivotChartDataModel& model = *pivot.getDataModel();
    model.setSource(&source);
    model.placeResource(source.getResourceHandle(0), static_cast<int32_t>(chart::PivotArea::Data));
    model.placeField(source.getFieldHandle(1), static_cast<int32_t>(chart::PivotArea::Series));
    model.placeField(source.getFieldHandle(0), static_cast<int32_t>(chart::PivotArea::Points));
    return pivot;
  }
  void release() { m_chart = nullptr; }

 private:
  static std::vector<uint32_t> leaves(chart::IChartItemStore& store, int32_t groups,
                                      int32_t perGroup) {
    std::vector<uint32_t> ids;
    for (int32_t g = 0; g < groups; ++g) {
      const uint32_t group = store.addItem(0)->getId();
      for (int32_t i = 0; i < perGroup; ++i) ids.push_back(store.addItem(group)->getId());
    }
    store.showLevel(0);
    store.setHiddenWhenExpandedAll(true);
    return ids;
  }

  com::ComPtr<chart::IPivotChart> m_chart;
};

void refill(benchmark::State& state, chart::PivotScaleKeeping keeping) {
  PivotProcess process;
  chart::PivotChart& pivot = process.build(static_cast<int32_t>(state.range(0)));
  pivot.setHorizontalScaleKeeping(static_cast<int32_t>(keeping));
  int64_t cells = 0;
  for (auto _ : state) {
    pivot.updateChart(true);
    cells += static_cast<int64_t>(pivot.chartInterface()->getStoredPointCount()) *
             pivot.chartInterface()->getStoredSeriesCount();
  }
  state.SetItemsProcessed(cells);
  state.counters["points"] = pivot.chartInterface()->getStoredPointCount();
  state.counters["series"] = pivot.chartInterface()->getStoredSeriesCount();
}

void BM_PivotRefillAllPoints(benchmark::State& state) {
  refill(state, chart::PivotScaleKeeping::AllValues);
}
BENCHMARK(BM_PivotRefillAllPoints)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_PivotRefillOnePage(benchmark::State& state) {
  refill(state, chart::PivotScaleKeeping::ValueCount);
}
BENCHMARK(BM_PivotRefillOnePage)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

constexpr int32_t kSourceSeries = 50;

/// The fake source: field 0 "Item" with points members, field 1 "Line" with kSourceSeries
/// members, resource "Sales" with a value in every cell.
com::ComPtr<host::IPivotSource> makeSource(int32_t points) {
  com::ComPtr<host::IPivotSource> source =
      com::makeObject<host::FakePivotSource, host::IPivotSource>();
  auto& fake = *static_cast<host::FakePivotSource*>(source.get());
  auto field = [](const char16_t* name, const char16_t* prefix, int32_t count) {
    host::FakePivotFieldSpec spec{name, name, name, {}, {}, 1, {}};
    for (int32_t i = 0; i < count; ++i)
      spec.members.push_back({tql::WString(prefix) + tql::fromUtf8(std::to_string(i)), {}, {}, {}});
    return spec;
  };
  host::FakePivotFieldSpec items = field(u"Item", u"I", points);
  host::FakePivotFieldSpec lines = field(u"Line", u"L", kSourceSeries);
  int32_t n = 0;
  for (const host::FakePivotMemberSpec& item : items.members)
    for (const host::FakePivotMemberSpec& line : lines.members)
      fake.setValue(u"Sales", {{u"Item", item.key}, {u"Line", line.key}},
                    core::Value(core::Numeric(++n % 997)));
  fake.addField(std::move(items));
  fake.addField(std::move(lines));
  fake.addResource({u"Sales", u"Sales", u"Sales"});
  return source;
}

void countCells(benchmark::State& state, chart::PivotChart& pivot, int64_t runs) {
  const int64_t points = pivot.chartInterface()->getStoredPointCount();
  const int64_t series = pivot.chartInterface()->getStoredSeriesCount();
  state.SetItemsProcessed(runs * points * series);
  state.counters["points"] = static_cast<double>(points);
  state.counters["series"] = static_cast<double>(series);
}

void BM_PivotBindHostSource(benchmark::State& state) {
  PivotProcess process;
  com::ComPtr<host::IPivotSource> source = makeSource(static_cast<int32_t>(state.range(0)));
  chart::PivotChart* pivot = nullptr;
  for (auto _ : state) {
    state.PauseTiming();
    process.release();
    state.ResumeTiming();
    pivot = &process.bind(*source);
  }
  if (pivot) countCells(state, *pivot, state.iterations());
}
BENCHMARK(BM_PivotBindHostSource)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_PivotRefillAfterSourceChange(benchmark::State& state) {
  PivotProcess process;
  com::ComPtr<host::IPivotSource> source = makeSource(static_cast<int32_t>(state.range(0)));
  chart::PivotChart& pivot = process.bind(*source);
  int64_t runs = 0;
  // The event only marks the model stale; the host's refresh then reloads and refills.
  for (auto _ : state) {
    static_cast<host::FakePivotSource*>(source.get())->fireDataChanged();
    pivot.getDataModel()->refresh();
    ++runs;
  }
  countCells(state, pivot, runs);
}
BENCHMARK(BM_PivotRefillAfterSourceChange)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
