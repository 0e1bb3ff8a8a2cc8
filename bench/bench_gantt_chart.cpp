// A Gantt chart of 1,000 points and 100 series with 10,000 intervals, built through the script
// driver: the points and series are added with the collections' "Add"; each interval is filed by
// the chart's main interface (scripts reach a value only through the chart's own script type) and
// given its "Begin" and "End" through the driver. Figures: the build, saving and loading the
// binary form, the row count (100,000 rows: every cell is shown) and selecting every row.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "ScriptProcess.h"
#include "gantt/GanttChart.h"
#include "platform/core/PersistenceStorage.h"

namespace {

constexpr uint32_t kPoints = 1000;
constexpr uint32_t kSeries = 100;
constexpr uint32_t kIntervals = 10000;

using bench::ScriptProcess;

chart::GanttChart& ganttOf(const com::ComPtr<chart::IGanttChart>& made) {
  return *static_cast<chart::GanttChart*>(made.get());
}

core::Value collectionOf(chart::IChartItemStore* store) {
  return core::Value(com::queryInterface<core::IValue>(store->getItemCollection(0).get()));
}

/// The chart of the figures.
com::ComPtr<chart::IGanttChart> buildChart(host::ScriptDriver& driver) {
  com::ComPtr<chart::IGanttChart> made = chart::GanttChart::create();
  chart::GanttChart& gantt = ganttOf(made);
  const core::Value points = collectionOf(gantt.getPointStore());
  const core::Value series = collectionOf(gantt.getSeriesStore());
  for (uint32_t i = 0; i < kPoints; ++i) driver.call(points, u"Add");
  for (uint32_t i = 0; i < kSeries; ++i) driver.call(series, u"Add");
  const core::Date start(2024, 1, 1);
  const core::DateSpan day(static_cast<int64_t>(core::Date::kTicksPerDay));
  for (uint32_t i = 0; i < kIntervals; ++i) {
    const uint64_t key = (uint64_t{i % kPoints + 1} << 32) | (i / kPoints % kSeries + 1);
    chart::IGanttChartInterval* added = gantt.addInterval(key, false, true);
    const core::Value interval(com::queryInterface<core::IValue>(added));
    const core::Date begin = start + day * static_cast<int64_t>(i % 300);
    driver.set(interval, u"Begin", core::Value(begin));
    driver.set(interval, u"End", core::Value(begin + day * 3));
  }
  return made;
}

std::vector<uint8_t> saveChart(chart::GanttChart& gantt) {
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  gantt.save(storage.get());
  return storage->takeBytes();
}

void BM_GanttBuildThroughScripts(benchmark::State& state) {
  ScriptProcess process;
  for (auto _ : state) benchmark::DoNotOptimize(buildChart(process.driver()));
}
BENCHMARK(BM_GanttBuildThroughScripts)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GanttSave(benchmark::State& state) {
  ScriptProcess process;
  com::ComPtr<chart::IGanttChart> made = buildChart(process.driver());
  std::size_t bytes = 0;
  for (auto _ : state) bytes = saveChart(ganttOf(made)).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GanttSave)->Unit(benchmark::kMillisecond);

void BM_GanttLoad(benchmark::State& state) {
  ScriptProcess process;
  com::ComPtr<chart::IGanttChart> made = buildChart(process.driver());
  const std::vector<uint8_t> bytes = saveChart(ganttOf(made));
  for (auto _ : state) {
    state.PauseTiming();
    com::ComPtr<chart::IGanttChart> target = chart::GanttChart::create();
    com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(bytes);
    state.ResumeTiming();
    if (FAILED(ganttOf(target).load(storage.get()))) state.SkipWithError("the form did not load");
    state.PauseTiming();
    target = nullptr;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GanttLoad)->Unit(benchmark::kMillisecond);

void BM_GanttRowCount(benchmark::State& state) {
  ScriptProcess process;
  com::ComPtr<chart::IGanttChart> made = buildChart(process.driver());
  uint32_t rows = 0;
  for (auto _ : state) benchmark::DoNotOptimize(rows = ganttOf(made).getRowCount());
  state.counters["rows"] = rows;
}
BENCHMARK(BM_GanttRowCount)->Unit(benchmark::kMillisecond);

void BM_GanttSelectAll(benchmark::State& state) {
  ScriptProcess process;
  com::ComPtr<chart::IGanttChart> made = buildChart(process.driver());
  chart::GanttChart& gantt = ganttOf(made);
  for (auto _ : state) {
    gantt.clearValueSelection(false, false);
    gantt.selectAllValues(false, false);
  }
}
BENCHMARK(BM_GanttSelectAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
