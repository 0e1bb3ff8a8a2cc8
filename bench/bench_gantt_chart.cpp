// A Gantt chart of 1,000 points and 100 series with 10,000 intervals, built through the script
// driver: the points and series are added with the collections' "Add"; each interval is filed by
// the chart's main interface (scripts reach a value only through the chart's own script type) and
// given its "Begin" and "End" through the driver. Figures: the build, saving and loading the
// binary form, the row count (100,000 rows: every cell is shown) and selecting every row.
//
// And a whole Gantt chart as a host renders it into a picture: rows of ten intervals each and one
// link a row from an interval to one in the row below, laid out, routed and drawn at 1600 x 900
// into a PNG and into an SVG document; n and 4n (250 rows, 2,500 intervals and 250 links; 1,000,
// 10,000 and 1,000). Figure: milliseconds per picture of a chart built anew (the build is not
// timed).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "ScriptProcess.h"
#include "chartobject/ChartObjectInterfaces.h"
#include "engine/IChart.h"
#include "gantt/GanttChart.h"
#include "gantt/IGanttChart.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/Picture.h"
#include "platform/host/FakeChartHostExtension.h"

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

/// A chart of the given rows, ten intervals of three days each a row (a day apart, shifted by a day
/// from row to row), and one link a row from its third interval to the fifth of the row below.
com::ComPtr<chart::IChart> buildLinkedChart(host::TestProcess& process, uint32_t rows) {
  com::ComPtr<chart::IChartObject> object =
      process.createObjectAs<chart::IChartObject>(ids::kCLSID_GanttChart);
  com::ComPtr<chart::IGanttChart> gantt = object.as<chart::IGanttChart>();
  const uint32_t series = gantt->getSeriesStore()->addItem(0)->getId();
  const core::Date start(2024, 1, 1);
  const core::DateSpan day(static_cast<int64_t>(core::Date::kTicksPerDay));
  std::vector<uint64_t> linked;
  for (uint32_t row = 0; row < rows; ++row) {
    const uint64_t key = (uint64_t{gantt->getPointStore()->addItem(0)->getId()} << 32) | series;
    for (uint32_t i = 0; i < 10; ++i) {
      chart::IGanttChartInterval* interval = gantt->addInterval(key, false, true);
      const core::Date begin = start + day * static_cast<int64_t>(row % 30 + 4 * i);
      interval->setBegin(begin);
      interval->setEnd(begin + day * 3);
      if (i == 2 || i == 4) linked.push_back(interval->getId());
    }
  }
  for (uint32_t row = 0; row + 1 < rows; ++row)
    gantt->addLink(linked[2 * row], linked[2 * row + 3], false, 2);
  gantt->addLink(linked[2 * (rows - 1)], linked[1], false, 2);
  return com::ComPtr<chart::IChart>(object->getChart());
}

void BM_GanttPicture(benchmark::State& state) {
  ScriptProcess process;
  process.process().hostExtensionSettings().runtimeMode = true;
  const uint32_t rows = static_cast<uint32_t>(state.range(0));
  const int32_t format = state.range(1) != 0 ? core::kPictureFormatMarkup : core::kPictureFormatPng;
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    com::ComPtr<chart::IChart> chart = buildLinkedChart(process.process(), rows);
    state.ResumeTiming();
    core::KyPicture picture;
    chart->getPicture(picture, 1600, 900, format, false, nullptr, nullptr, nullptr);
    bytes = picture.data().size();
    state.PauseTiming();
    chart = nullptr;
    state.ResumeTiming();
  }
  if (bytes == 0) state.SkipWithError("the chart gave no picture");
  state.counters["rows"] = rows;
  state.counters["intervals"] = 10.0 * rows;
  state.counters["links"] = rows;
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GanttPicture)
    ->ArgNames({"rows", "svg"})
    ->Args({250, 0})
    ->Args({1000, 0})
    ->Args({250, 1})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
