// Work that a large chart or a hostile input makes large, each at a size n and at 4n: linear work
// takes at most about four times as long at 4n.
//   PictureOfManySeries   a PNG of a line chart of n series of one point through the render model,
//                         400 x 300 without its legend (0), or 1600 x 900 with it (1), where the
//                         legend shows a few hundred of its entries
//   AreaOfManySeries      a PNG of an area chart of n series of three points, on both routes
//   DonutOfManyRings      a PNG of a donut (flat or 3-D) of n points, one ring each, painted
//                         classically (80315): most rings lie outside the plot
//   PictureOfLongText     a PNG of a chart whose legend shows a series text of n characters, or
//                         whose title is one, at 64 x 48
//   FitLongText           a text of n characters shortened with dots to 200 pixels (real fonts)
//   DeltaAddingPoints     a "ChartChanges" delta that adds n points, or n series, applied to a
//   DeltaAddingSeries     copy: appended (placement 0), at the front (1) or each after the first
//                         item (2); the additions alone (records 0), or each with its record
//                         changed as Points.Add records it (1), which is more than the log keeps
//                         apart and goes as the whole chart
//   DeltaOfManySeries     a delta of a few hundred bytes whose chart names n series, applied
//   GanttRemovingRows     n Gantt points with an interval each, removed one by one, from the first
//                         or from the last
//   GanttLinkedRows       n Gantt rows of an interval each, each linked to the next row's: the links
//                         made (0), or the chart painted as a PNG (1)
//   PictureOfManyEmptySeries  a PNG of n series of three points, mostly empty, on both routes,
//                         straight and as splines
//   PictureOfManyPoints   a PNG of one series of n points through the render model (the default
//                         route), 640 x 420: 3-D columns, and a flat and a 3-D donut (a slice each);
//                         PyramidGraph (painted classically, five framed faces a point);
//                         and the types whose one figure holds every point: NormalizedArea (its
//                         area's outline), and the radar types (a line or area under the radar's circle);
//                         Waterfall (its front's outline) at 50,000 and 200,000 points
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Chart.h"
#include "chartobject/ChartObjectInterfaces.h"
#include "common/ChartBody.h"
#include "common/ChartModuleProcess.h"
#include "engine/ChartChangeLog.h"
#include "engine/CompatibilityVersions.h"
#include "gantt/GanttChart.h"
#include "gantt/IGanttChart.h"
#include "module/ChartUpdateGuard.h"
#include "paint/TextFitting.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Picture.h"
#include "platform/core/Value.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/host/FakeChartHostExtension.h"
#include "platform/xmob/XmobServices.h"
#include "xml/ChartChangesXml.h"
#include "xml/CompactChartXml.h"

namespace {

/// A process with the module's classes and XML bindings, no host chart extension, Cairo targets
/// and the host version given (by default the render model's).
class GrowthProcess : public chart::test::ChartModuleProcess {
 public:
  explicit GrowthProcess(int32_t version = chart::kVersion8_3_24, bool hostExtension = false)
      : ChartModuleProcess(options(version, hostExtension)),
        registry(process().getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry)) {}

  xmob::IXmobTypeRegistry* registry = nullptr;

 private:
  static Options options(int32_t version, bool hostExtension) {
    Options options = Options().withXmlBindings().withCompatibilityVersion(version).withTargetKind(
        grphcs::GraphicsTargetKind::Cairo);
    options.hostExtension = hostExtension;
    return options;
  }
};

chart::Chart& engineOf(const com::ComPtr<chart::IChart>& chart) {
  return chart::test::chartBody(chart.get());
}

/// Runs a cell on a thread of its own: the text widths a thread keeps would otherwise carry from
/// one cell to the next (the same "Series N" texts), so that a cell's figure would depend on the
/// cells run before it.
template <void (*Cell)(benchmark::State&)>
void onFreshThread(benchmark::State& state) {
  std::thread([&state] { Cell(state); }).join();
}

/// The least of the repetitions beside their median: on a loaded machine the other processes only
/// ever add to a run's time, so the least is the figure nearest the work itself.
double leastOf(const std::vector<double>& times) {
  return times.empty() ? 0.0 : *std::min_element(times.begin(), times.end());
}

#define GROWTH_BENCHMARK(cell) \
  BENCHMARK(onFreshThread<cell>)->Name(#cell)->ComputeStatistics("min", leastOf)

void BM_PictureOfManySeries(benchmark::State& state) {
  const auto series = static_cast<int32_t>(state.range(0));
  const bool legend = state.range(1) != 0;
  GrowthProcess process;
  com::ComPtr<chart::IChart> chart = process.createChart();
  {
    chart::ChartUpdateGuard<chart::IChart> batch(chart.get());
    chart->setChartTypeNotify(0);
    chart->setSeriesCountNotify(series);
    chart->setPointCountNotify(1);
    chart->setShowLegendNotify(legend);
    const core::Value details;
    const tql::WString toolTip;
    for (int32_t s = 0; s < series; ++s)
      chart->setValueNotify(0, s, core::Value(s % 97), details, toolTip, false);
  }
  // The legend measures every series' text, once a thread: one picture first, so that each size
  // is timed as repainted, not as many warm repaints at n beside one cold picture at 4n.
  const int32_t width = legend ? 1600 : 400;
  const int32_t height = legend ? 900 : 300;
  {
    core::KyPicture first;
    chart->getPicture(first, width, height, core::kPictureFormatPng, false, nullptr, nullptr,
                      nullptr);
  }
  for (auto _ : state) {
    core::KyPicture picture;
    chart->getPicture(picture, width, height, core::kPictureFormatPng, false, nullptr, nullptr,
                      nullptr);
    if (picture.data().empty()) state.SkipWithError("no picture");
  }
}
GROWTH_BENCHMARK(BM_PictureOfManySeries)
    ->ArgsProduct({{10000, 40000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
// Up to the most series a chart holds, each picture the chart's first.
GROWTH_BENCHMARK(BM_PictureOfManySeries)
    ->ArgsProduct({{62500, 250000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_AreaOfManySeries(benchmark::State& state) {
  const auto series = static_cast<int32_t>(state.range(0));
  GrowthProcess process(static_cast<int32_t>(state.range(1)));
  com::ComPtr<chart::IChart> chart = process.createChart();
  {
    chart::ChartUpdateGuard<chart::IChart> batch(chart.get());
    chart->setChartTypeNotify(2);
    chart->setSeriesCountNotify(series);
    chart->setPointCountNotify(3);
    const core::Value details;
    const tql::WString toolTip;
    for (int32_t s = 0; s < series; ++s)
      for (int32_t p = 0; p < 3; ++p)
        chart->setValueNotify(p, s, core::Value(1 + (s + p) % 97), details, toolTip, false);
  }
  for (auto _ : state) {
    core::KyPicture picture;
    chart->getPicture(picture, 640, 420, core::kPictureFormatPng, false, nullptr, nullptr, nullptr);
    if (picture.data().empty()) state.SkipWithError("no picture");
  }
}
GROWTH_BENCHMARK(BM_AreaOfManySeries)
    ->ArgsProduct({{10000, 40000}, {chart::kVersion8_3_15, chart::kVersion8_3_24}})
    ->ArgNames({"series", "version"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// A PNG of a column chart of n series of three points, only the first of which has values, on
/// the classic route (80315) and through the render model (80324), spline mode off or on.
void BM_PictureOfManyEmptySeries(benchmark::State& state) {
  const auto series = static_cast<int32_t>(state.range(0));
  GrowthProcess process(static_cast<int32_t>(state.range(1)));
  com::ComPtr<chart::IChart> chart = process.createChart();
  {
    chart::ChartUpdateGuard<chart::IChart> batch(chart.get());
    chart->setChartTypeNotify(4);
    chart->setSplineModeNotify(static_cast<int32_t>(state.range(2)));
    chart->setSeriesCountNotify(series);
    chart->setPointCountNotify(3);
    const core::Value details;
    const tql::WString toolTip;
    for (int32_t p = 0; p < 3; ++p)
      chart->setValueNotify(p, 0, core::Value(p + 1), details, toolTip, false);
  }
  for (auto _ : state) {
    core::KyPicture picture;
    chart->getPicture(picture, 640, 420, core::kPictureFormatPng, false, nullptr, nullptr, nullptr);
    if (picture.data().empty()) state.SkipWithError("no picture");
  }
}
GROWTH_BENCHMARK(BM_PictureOfManyEmptySeries)
    ->ArgsProduct({{16384, 65536}, {chart::kVersion8_3_15, chart::kVersion8_3_24}, {0, 1}})
    ->ArgNames({"series", "version", "spline"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// A chart of the type with one series of points values 1 to 97, over and over.
com::ComPtr<chart::IChart> oneSeriesChart(GrowthProcess& process, int32_t type, int32_t points) {
  com::ComPtr<chart::IChart> chart = process.createChart();
  chart::ChartUpdateGuard<chart::IChart> batch(chart.get());
  chart->setChartTypeNotify(type);
  chart->setSeriesCountNotify(1);
  chart->setPointCountNotify(points);
  const core::Value details;
  const tql::WString toolTip;
  for (int32_t p = 0; p < points; ++p)
    chart->setValueNotify(p, 0, core::Value(1 + p % 97), details, toolTip, false);
  return chart;
}

void paintPictures(benchmark::State& state, chart::IChart& chart) {
  for (auto _ : state) {
    core::KyPicture picture;
    chart.getPicture(picture, 640, 420, core::kPictureFormatPng, false, nullptr, nullptr, nullptr);
    if (picture.data().empty()) state.SkipWithError("no picture");
  }
}

void BM_DonutOfManyRings(benchmark::State& state) {
  GrowthProcess process(chart::kVersion8_3_15);
  com::ComPtr<chart::IChart> chart = oneSeriesChart(process, static_cast<int32_t>(state.range(1)),
                                                    static_cast<int32_t>(state.range(0)));
  paintPictures(state, *chart);
}
GROWTH_BENCHMARK(BM_DonutOfManyRings)
    ->ArgsProduct({{250000, 1000000}, {45, 46}})
    ->ArgNames({"points", "type"})
    ->Unit(benchmark::kMillisecond);

void BM_PictureOfManyPoints(benchmark::State& state) {
  GrowthProcess process;
  com::ComPtr<chart::IChart> chart = oneSeriesChart(process, static_cast<int32_t>(state.range(0)),
                                                    static_cast<int32_t>(state.range(1)));
  paintPictures(state, *chart);
}
GROWTH_BENCHMARK(BM_PictureOfManyPoints)
    ->ArgsProduct({{6, 19, 27, 33, 34, 35, 36, 37, 45, 46}, {250000, 1000000}})
    ->ArgNames({"type", "points"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// Waterfall at the sizes where its outline's strokes once grew 17x.
GROWTH_BENCHMARK(BM_PictureOfManyPoints)
    ->ArgsProduct({{20}, {50000, 200000}})
    ->ArgNames({"type", "points"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FitLongText(benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(0));
  com::ComPtr<grphcs::IGraphics> graphics = grphcs::CairoGraphics::create(core::Size(400, 100));
  core::KyLogFont font;
  font.lfHeight = -13;
  font.setFaceName(u"DejaVu Sans");
  tql::WString original;
  for (std::size_t i = 0; i < length; ++i) original.append(1, static_cast<char16_t>(u'a' + i % 26));
  for (auto _ : state) {
    tql::WString text = original;
    benchmark::DoNotOptimize(chart::TextFitting::fitTextToWidth(*graphics, font, text, 200));
  }
}
GROWTH_BENCHMARK(BM_FitLongText)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

/// A text of n characters, words of seven letters.
core::LocalWString longText(int32_t length) {
  tql::WString text;
  text.reserve(static_cast<std::size_t>(length));
  for (int32_t i = 0; i < length; ++i)
    text.append(1, i % 8 == 7 ? u' ' : static_cast<char16_t>(u'a' + i % 26));
  return core::LocalWString(u"en", text);
}

/// A PNG of a column chart of three series whose first series has a text of n characters, shown
/// in the legend (state.range(1) 0), or whose title is that text, painted at 64 x 48 (1).
void BM_PictureOfLongText(benchmark::State& state) {
  const auto length = static_cast<int32_t>(state.range(0));
  const bool title = state.range(1) != 0;
  GrowthProcess process;
  com::ComPtr<chart::IChart> chart = oneSeriesChart(process, 4, 5);
  if (title) {
    chart->setShowTitleNotify(true);
    chart->setTitleTextNotify(longText(length));
  } else {
    chart->setShowLegendNotify(true);
    chart->setSeriesTextAt(0, longText(length));
  }
  const int32_t width = title ? 64 : 640;
  const int32_t height = title ? 48 : 420;
  // The process's first picture finds and loads the fonts, which is not the text's work.
  core::KyPicture first;
  oneSeriesChart(process, 4, 5)
      ->getPicture(first, width, height, core::kPictureFormatPng, false, nullptr, nullptr, nullptr);
  for (auto _ : state) {
    core::KyPicture picture;
    chart->getPicture(picture, width, height, core::kPictureFormatPng, false, nullptr, nullptr,
                      nullptr);
    if (picture.data().empty()) state.SkipWithError("no picture");
  }
}
GROWTH_BENCHMARK(BM_PictureOfLongText)
    ->Args({100000, 0})
    ->Args({400000, 0})
    ->Args({250000, 1})
    ->Args({1000000, 1})
    ->ArgNames({"characters", "title"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// Where a delta's additions go: appended, at the front (after no item), or each straight after
/// the first item (the item of id 1), as the host's copy of a chart may record them.
enum class Placement { Append = 0, Front = 1, AfterFirst = 2 };

/// A "ChartChanges" delta that adds n series or points placed as given, applied to a copy of the
/// chart it started from.
void runDeltaAdding(benchmark::State& state, bool series) {
  const auto added = static_cast<int32_t>(state.range(0));
  const auto placement = static_cast<Placement>(state.range(1));
  const bool records = state.range(2) != 0;
  // A chart that paints itself, painted once, in a process with the host's chart extension.
  GrowthProcess process(chart::kVersion8_3_15, true);
  com::ComPtr<chart::IChart> made = process.createChart();
  chart::Chart& source = engineOf(made);
  source.setSeriesCount(2, chart::CountOptions().deferring());
  source.setPointCount(2, chart::CountOptions().deferring());
  source.storeValue(0, 0, core::Value(1));
  source.recalculateAndRefresh(false, nullptr);
  core::KyPicture painted;
  made->getPicture(painted, 400, 300, core::kPictureFormatPng, false, nullptr, nullptr, nullptr);
  const std::vector<uint8_t> start = chart::chartStreamBytes(source);
  source.changeLog().resetChanges();
  auto count = [&] {
    return series ? source.getStoredSeriesCount() : source.getStoredPointCount();
  };
  auto idAt = [&](int32_t at) {
    return series ? source.getSeriesIdAt(at) : source.getPointIdAt(at);
  };
  // The source takes its additions in one batch; the delta is what is measured.
  std::optional<chart::ChartUpdateGuard<chart::IChart>> batch(std::in_place, made.get());
  for (int32_t i = 0; i < added; ++i) {
    const int32_t before = count();
    const int32_t at = placement == Placement::Append  ? before
                       : placement == Placement::Front ? 0
                                                       : 1;
    if (series)
      source.insertSeries(at, chart::SetOptions::silent(), nullptr);
    else
      source.insertPoint(at, chart::SetOptions::silent(), nullptr);
    // As a script's Add (or Insert) records it: the item added, and its record changed.
    const int64_t id = idAt(at);
    const int64_t previous = at > 0 ? idAt(at - 1) : -1;
    const int32_t seriesCount = source.getStoredSeriesCount();
    const int32_t pointCount = source.getStoredPointCount();
    if (series) {
      source.changeLog().recordSeriesAdded(id, previous, seriesCount, pointCount);
      if (records) source.changeLog().recordSeriesChanged(id, seriesCount, pointCount);
    } else {
      source.changeLog().recordPointAdded(id, previous, seriesCount, pointCount);
      if (records) source.changeLog().recordPointChanged(id, seriesCount, pointCount);
    }
  }
  batch.reset();
  if (!records && source.changeLog().hasAllDataChanged())
    state.SkipWithError("the additions went as the whole chart");
  const int32_t expected = count();
  com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(process.registry);
  com::ComPtr<xmob::IXmobWriter> writer = xmob::createXmobWriter(process.registry);
  chart::writeChartChangesXml(source.xmlParts(), serializer.get(), writer.get(), nullptr, nullptr);
  const std::string delta = writer->takeDocument();
  com::ComPtr<chart::IChart> copyMade = process.createChart();
  chart::Chart& copy = engineOf(copyMade);
  for (auto _ : state) {
    state.PauseTiming();
    chart::readChartStreamBytes(copy, start);
    com::ComPtr<xmob::IXmobReader> reader = xmob::createXmobReader(process.registry, delta);
    state.ResumeTiming();
    chart::readChartChangesXml(copy.xmlParts(), serializer.get(), reader.get(), nullptr);
    const int32_t now = series ? copy.getStoredSeriesCount() : copy.getStoredPointCount();
    if (now != expected) state.SkipWithError("the delta was not applied");
  }
}

void BM_DeltaAddingPoints(benchmark::State& state) { runDeltaAdding(state, false); }
GROWTH_BENCHMARK(BM_DeltaAddingPoints)
    ->ArgsProduct({{5000, 20000}, {0, 1, 2}, {0, 1}})
    ->ArgNames({"points", "placement", "records"})
    ->Unit(benchmark::kMillisecond);

void BM_DeltaAddingSeries(benchmark::State& state) { runDeltaAdding(state, true); }
GROWTH_BENCHMARK(BM_DeltaAddingSeries)
    ->ArgsProduct({{5000, 20000}, {0, 1, 2}, {0, 1}})
    ->ArgNames({"series", "placement", "records"})
    ->Unit(benchmark::kMillisecond);

/// A "ChartChanges" delta of a few hundred bytes whose whole chart names n series of one point,
/// applied to a new chart.
void BM_DeltaOfManySeries(benchmark::State& state) {
  const auto series = static_cast<int32_t>(state.range(0));
  GrowthProcess process(chart::kVersion8_3_15, true);
  const std::string delta =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chm:ChartChanges "
      "xmlns:chm=\"http://corvant.invalid/8.2/data/chart\" "
      "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><chm:Chart><chm:SeriesCount>" +
      std::to_string(series) +
      "</chm:SeriesCount><chm:PointCount>1</chm:PointCount></chm:Chart></chm:ChartChanges>\n";
  com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(process.registry);
  // Applying the delta lays out the legend of its n series, which measures their texts through
  // the thread's cache of text widths. One application first, so that each size is measured as
  // applications of it follow one another, not with what the cells before it left in the cache.
  {
    com::ComPtr<chart::IChart> made = process.createChart();
    com::ComPtr<xmob::IXmobReader> reader = xmob::createXmobReader(process.registry, delta);
    chart::readChartChangesXml(engineOf(made).xmlParts(), serializer.get(), reader.get(), nullptr);
  }
  for (auto _ : state) {
    state.PauseTiming();
    com::ComPtr<chart::IChart> made = process.createChart();
    chart::Chart& copy = engineOf(made);
    com::ComPtr<xmob::IXmobReader> reader = xmob::createXmobReader(process.registry, delta);
    state.ResumeTiming();
    chart::readChartChangesXml(copy.xmlParts(), serializer.get(), reader.get(), nullptr);
    if (copy.getStoredSeriesCount() != series) state.SkipWithError("the delta was not applied");
  }
}
GROWTH_BENCHMARK(BM_DeltaOfManySeries)
    ->Arg(16384)
    ->Arg(65536)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_GanttRemovingRows(benchmark::State& state) {
  const auto rows = static_cast<uint32_t>(state.range(0));
  GrowthProcess process;
  for (auto _ : state) {
    state.PauseTiming();
    com::ComPtr<chart::IGanttChart> made = chart::GanttChart::create();
    auto& gantt = *static_cast<chart::GanttChart*>(made.get());
    chart::IChartItemStore* points = gantt.getPointStore();
    const uint32_t series = gantt.getSeriesStore()->addItem(0)->getId();
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < rows; ++i) {
      const uint32_t point = points->addItem(0)->getId();
      ids.push_back(point);
      gantt.addInterval(uint64_t{point} << 32 | series, false, true);
    }
    // From the last row back, each removed row's sibling before it is the one to find.
    if (state.range(1) != 0) std::reverse(ids.begin(), ids.end());
    state.ResumeTiming();
    for (const uint32_t id : ids) points->removeItem(id);
    if (rows > 0 && gantt.getIntervalCount(uint64_t{ids.back()} << 32 | series, false) != 0)
      state.SkipWithError("intervals left");
  }
}
GROWTH_BENCHMARK(BM_GanttRemovingRows)
    ->ArgsProduct({{20000, 80000}, {0, 1}})
    ->ArgNames({"rows", "fromTheEnd"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// n Gantt rows of one interval each, the interval of each row linked to that of the next.
void BM_GanttLinkedRows(benchmark::State& state) {
  const auto rows = static_cast<uint32_t>(state.range(0));
  const bool painted = state.range(1) != 0;
  GrowthProcess process(chart::kVersion8_3_24, true);
  process.process().hostExtensionSettings().runtimeMode = true;
  const core::Date start(2024, 1, 1);
  const core::DateSpan day(static_cast<int64_t>(core::Date::kTicksPerDay));
  for (auto _ : state) {
    state.PauseTiming();
    com::ComPtr<chart::IChartObject> object =
        process.process().createObjectAs<chart::IChartObject>(ids::kCLSID_GanttChart);
    com::ComPtr<chart::IGanttChart> gantt = object.as<chart::IGanttChart>();
    const uint32_t series = gantt->getSeriesStore()->addItem(0)->getId();
    std::vector<uint64_t> intervals;
    for (uint32_t row = 0; row < rows; ++row) {
      const uint64_t key = uint64_t{gantt->getPointStore()->addItem(0)->getId()} << 32 | series;
      chart::IGanttChartInterval* interval = gantt->addInterval(key, false, true);
      const core::Date begin = start + day * static_cast<int64_t>(row % 60);
      interval->setBegin(begin);
      interval->setEnd(begin + day * 2);
      intervals.push_back(interval->getId());
    }
    if (!painted) state.ResumeTiming();
    for (uint32_t row = 0; row + 1 < rows; ++row)
      gantt->addLink(intervals[row], intervals[row + 1], false, 2);
    if (painted) {
      state.ResumeTiming();
      core::KyPicture picture;
      object->getChart()->getPicture(picture, 640, 420, core::kPictureFormatPng, false, nullptr,
                                     nullptr, nullptr);
      if (picture.data().empty()) state.SkipWithError("no picture");
    }
    state.PauseTiming();
    gantt = nullptr;
    object = nullptr;
    state.ResumeTiming();
  }
}
GROWTH_BENCHMARK(BM_GanttLinkedRows)
    ->ArgsProduct({{5000, 20000}, {0, 1}})
    ->ArgNames({"rows", "painted"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
