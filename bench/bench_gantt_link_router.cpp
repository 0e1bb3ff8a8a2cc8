// The Gantt link router over dense rows: 100, 1,000, 5,000 and 20,000 links, each from the End edge of a
// bar to the Begin edge of a bar one or two rows further down, four bars a row. Figures: the time
// of one routing pass (records, ports, preparations, dispatch, merging, rows and polylines) and the
// share of dispatches that a strategy routed before the three-second budget ran out; slots whose
// strategy is not written count as not routed.
//
// And one interval with n and 4n links (to one bar each in the rows below it, or from them into
// it) routed after the budget has run out, so that the pass lays the fallbacks and traces their
// lines: the time of the pass, which should grow about linearly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "gantt/GanttChartLinkObject.h"
#include "gantt/router/GanttRouteSource.h"
#include "gantt/router/LinkRouterEngine.h"
#include "platform/com/Creator.h"
#include "platform/core/MicrosecondClock.h"

namespace {

constexpr uint64_t kBarsPerRow = 4;
constexpr uint64_t kDay = 864000000;

/// Rows of four bars of one day each, a day apart, shifted by a few hours from row to row.
class DenseRows : public chart::GanttRouteSource {
 public:
  explicit DenseRows(int64_t links) : m_rowCount(static_cast<uint64_t>(links) / 2 + 2) {
    for (int64_t i = 0; i < links; ++i) {
      const uint64_t from = static_cast<uint64_t>(i) % (m_rowCount * kBarsPerRow);
      const uint64_t rowsDown = 1 + static_cast<uint64_t>(i) % 2;
      const uint64_t to = (from + kBarsPerRow * rowsDown + static_cast<uint64_t>(i) % 3) %
                          (m_rowCount * kBarsPerRow);
      auto link = com::makeObject<chart::GanttChartLinkObject, chart::IGanttChartLink>();
      link->setBegin(from + 1);
      link->setEnd(to + 1);
      link->setLinkType(2);
      m_links.push_back(link);
    }
  }

  uint64_t nextRowKey(uint64_t key) override { return key < m_rowCount ? key + 1 : 0; }
  std::vector<chart::RouteInterval> rowIntervals(uint64_t rowKey) override {
    std::vector<chart::RouteInterval> bars;
    const uint64_t shift = (rowKey % 6) * kDay / 8;
    for (uint64_t i = 0; i < kBarsPerRow; ++i) {
      const uint64_t begin = kDay * 1000 + shift + i * 2 * kDay;
      bars.push_back({(rowKey - 1) * kBarsPerRow + i + 1, rowKey, begin, begin + kDay, true});
    }
    return bars;
  }
  std::vector<com::ComPtr<chart::IGanttChartLink>> links() override { return m_links; }

 private:
  uint64_t m_rowCount;
  std::vector<com::ComPtr<chart::IGanttChartLink>> m_links;
};

/// Rows of 24 pixels, bars of 16, 40 pixels a day.
void setUpRows(chart::LinkRouterEngine& router, chart::GanttRouteSource& source, int64_t rows) {
  chart::LinkRouterSettings& settings = router.settings();
  settings.rowPitch = 24;
  settings.barHeight = 16;
  settings.rowGap = 4;
  settings.plotRect = core::Rect(0, 0, 2000, static_cast<int32_t>(settings.rowPitch * rows));
  settings.timeScale = 40.0 / 86400.0;
  settings.stubLengthPx = 8;
  settings.lineSpacingPx = 4;
  settings.portMargin = 2;
  router.setSource(&source);
}

void BM_RouteDenseRows(benchmark::State& state) {
  DenseRows source(state.range(0));
  std::vector<chart::LinkRecord> out;
  chart::RoutingStatistics statistics;
  for (auto _ : state) {
    // A router of its own per pass, as a layout makes one: a router asked again with the same
    // input hands back the routes of its last pass.
    chart::LinkRouterEngine router;
    setUpRows(router, source, state.range(0) / 2 + 2);
    out.clear();
    router.computeRoutes(out);
    benchmark::DoNotOptimize(out.data());
    statistics = router.statistics();
  }
  state.counters["records"] = static_cast<double>(out.size());
  state.counters["dispatches"] = statistics.dispatches;
  state.counters["routed_share"] =
      statistics.dispatches == 0 ? 0.0
                                 : static_cast<double>(statistics.routed) / statistics.dispatches;
  state.counters["after_budget"] = statistics.budgetFallbacks;
}
BENCHMARK(BM_RouteDenseRows)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

/// A clock that stands still: the budget never runs out.
struct StoppedClock : core::MicrosecondClock {
  uint64_t now() const override { return 1; }
};

/// The same passes without a budget: the routed share they reach is the one to keep within it.
void BM_RouteDenseRowsWithoutBudget(benchmark::State& state) {
  DenseRows source(state.range(0));
  StoppedClock clock;
  std::vector<chart::LinkRecord> out;
  chart::RoutingStatistics statistics;
  for (auto _ : state) {
    chart::LinkRouterEngine router;
    setUpRows(router, source, state.range(0) / 2 + 2);
    router.setClock(clock);
    out.clear();
    router.computeRoutes(out);
    benchmark::DoNotOptimize(out.data());
    statistics = router.statistics();
  }
  state.counters["dispatches"] = statistics.dispatches;
  state.counters["routed_share"] =
      statistics.dispatches == 0 ? 0.0
                                 : static_cast<double>(statistics.routed) / statistics.dispatches;
}
BENCHMARK(BM_RouteDenseRowsWithoutBudget)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// A clock whose every reading after the first lies past the budget.
struct SpentClock : core::MicrosecondClock {
  mutable uint64_t value = 0;
  uint64_t now() const override {
    const uint64_t reading = value;
    value += 3000001;
    return reading;
  }
};

/// One bar in the first row and one bar in each row below it, each joined to the first.
class OneIntervalsLinks : public chart::GanttRouteSource {
 public:
  OneIntervalsLinks(int64_t links, bool intoIt)
      : m_rowCount(static_cast<uint64_t>(links) + 1), m_intoIt(intoIt) {
    for (uint64_t id = 2; id <= m_rowCount; ++id) {
      auto link = com::makeObject<chart::GanttChartLinkObject, chart::IGanttChartLink>();
      link->setBegin(intoIt ? id : 1);
      link->setEnd(intoIt ? 1 : id);
      link->setLinkType(2);
      m_links.push_back(link);
    }
  }

  uint64_t nextRowKey(uint64_t key) override { return key < m_rowCount ? key + 1 : 0; }
  std::vector<chart::RouteInterval> rowIntervals(uint64_t rowKey) override {
    const uint64_t begin =
        rowKey == 1 ? kDay * 1010 : kDay * (m_intoIt ? 1000 : 1020) + (rowKey % 7) * kDay / 4;
    return {{rowKey, rowKey, begin, begin + 5 * kDay, true}};
  }
  std::vector<com::ComPtr<chart::IGanttChartLink>> links() override { return m_links; }

 private:
  uint64_t m_rowCount;
  bool m_intoIt;
  std::vector<com::ComPtr<chart::IGanttChartLink>> m_links;
};

void BM_OneIntervalAfterTheBudget(benchmark::State& state) {
  const bool intoIt = state.range(1) != 0;
  OneIntervalsLinks source(state.range(0), intoIt);
  SpentClock clock;
  chart::LinkRouterEngine router;
  setUpRows(router, source, state.range(0) + 1);
  router.setClock(clock);
  std::vector<chart::LinkRecord> out;
  for (auto _ : state) {
    out.clear();
    router.computeRoutes(out);
    benchmark::DoNotOptimize(out.data());
  }
  std::size_t lines = 0;
  for (const chart::LinkRecord& record : out) lines += record.polylines.size();
  state.counters["n"] = static_cast<double>(state.range(0));
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["after_budget"] = router.statistics().budgetFallbacks;
}
BENCHMARK(BM_OneIntervalAfterTheBudget)
    ->ArgNames({"links", "into"})
    ->Args({2500, 0})
    ->Args({10000, 0})
    ->Args({2500, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
