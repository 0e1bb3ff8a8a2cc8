// Work that a large chart or a hostile input makes large, each at a size n and at 4n: linear work
// takes at most about four times as long at 4n.
//   PictureOfManySeries   a PNG of a line chart of n series of one point through the render model
//   DonutOfManyRings      a PNG of a donut (flat or 3-D) of n points, one ring each, painted
//                         classically (80315): most rings lie outside the plot
//   FitLongText           a text of n characters shortened with dots to 200 pixels (real fonts)
//   DeltaAddingPoints     a "ChartChanges" delta that adds n points (as Points.Add records them),
//                         applied to a copy
//   GanttRemovingRows     n Gantt points with an interval each, removed one by one
//   PictureOfManyPoints   a PNG of one series of n points through the render model (the default
//                         route), 640 x 420: 3-D columns, and a flat and a 3-D donut (a slice each);
//                         PyramidGraph (painted classically, five framed faces a point);
//                         and the types whose one figure holds every point: NormalizedArea (its
//                         area's outline), and the radar types (a line or area under the radar's circle)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Chart.h"
#include "common/ChartBody.h"
#include "common/ChartModuleProcess.h"
#include "engine/ChartChangeLog.h"
#include "engine/CompatibilityVersions.h"
#include "gantt/GanttChart.h"
#include "module/ChartUpdateGuard.h"
#include "paint/TextFitting.h"
#include "platform/core/Picture.h"
#include "platform/core/Value.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/host/FakeAppEnvironment.h"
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

void BM_PictureOfManySeries(benchmark::State& state) {
  const auto series = static_cast<int32_t>(state.range(0));
  GrowthProcess process;
  com::ComPtr<chart::IChart> chart = process.createChart();
  {
    chart::ChartUpdateGuard<chart::IChart> batch(chart.get());
    chart->setChartTypeNotify(0);
    chart->setSeriesCountNotify(series);
    chart->setPointCountNotify(1);
    chart->setShowLegendNotify(false);
    const core::Value details;
    const tql::WString toolTip;
    for (int32_t s = 0; s < series; ++s)
      chart->setValueNotify(0, s, core::Value(s % 97), details, toolTip, false);
  }
  for (auto _ : state) {
    core::KyPicture picture;
    chart->getPicture(picture, 400, 300, core::kPictureFormatPng, false, nullptr, nullptr, nullptr);
    if (picture.data().empty()) state.SkipWithError("no picture");
  }
}
BENCHMARK(BM_PictureOfManySeries)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_DonutOfManyRings)
    ->ArgsProduct({{250000, 1000000}, {45, 46}})
    ->ArgNames({"points", "type"})
    ->Unit(benchmark::kMillisecond);

void BM_PictureOfManyPoints(benchmark::State& state) {
  GrowthProcess process;
  com::ComPtr<chart::IChart> chart = oneSeriesChart(process, static_cast<int32_t>(state.range(0)),
                                                    static_cast<int32_t>(state.range(1)));
  paintPictures(state, *chart);
}
BENCHMARK(BM_PictureOfManyPoints)
    ->ArgsProduct({{6, 19, 27, 33, 34, 35, 36, 37, 45, 46}, {250000, 1000000}})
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
BENCHMARK(BM_FitLongText)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_DeltaAddingPoints(benchmark::State& state) {
  const auto added = static_cast<int32_t>(state.range(0));
  // A chart that paints itself, painted once, in a process with the host's chart extension.
  GrowthProcess process(chart::kVersion8_3_15, true);
  com::ComPtr<chart::IChart> made = process.createChart();
  chart::Chart& source = engineOf(made);
  source.setSeriesCount(2, chart::CountOptions().deferring());
  source.setPointCount(1, chart::CountOptions().deferring());
  source.storeValue(0, 0, core::Value(1));
  source.recalculateAndRefresh(false, nullptr);
  core::KyPicture painted;
  made->getPicture(painted, 400, 300, core::kPictureFormatPng, false, nullptr, nullptr, nullptr);
  const std::vector<uint8_t> start = chart::chartStreamBytes(source);
  source.changeLog().resetChanges();
  const bool atFront = state.range(1) != 0;
  for (int32_t i = 0; i < added; ++i) {
    const int32_t count = source.getStoredPointCount();
    const int32_t at = atFront ? 0 : count;
    source.insertPoint(at, chart::SetOptions::silent(), nullptr);
    // As a script's Points.Add (or Insert) records it: the point added, and its record changed.
    const int64_t id = source.getPointIdAt(at);
    source.changeLog().recordPointAdded(id, at > 0 ? source.getPointIdAt(at - 1) : -1, 2,
                                        count + 1);
    source.changeLog().recordPointChanged(id, 2, count + 1);
  }
  com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(process.registry);
  com::ComPtr<xmob::IXmobWriter> writer = xmob::createXmobWriter(process.registry);
  chart::writeChartChangesXml(source, serializer.get(), writer.get(), nullptr, nullptr);
  const std::string delta = writer->takeDocument();
  com::ComPtr<chart::IChart> copyMade = process.createChart();
  chart::Chart& copy = engineOf(copyMade);
  for (auto _ : state) {
    state.PauseTiming();
    chart::readChartStreamBytes(copy, start);
    com::ComPtr<xmob::IXmobReader> reader = xmob::createXmobReader(process.registry, delta);
    state.ResumeTiming();
    chart::readChartChangesXml(copy, serializer.get(), reader.get(), nullptr);
    if (copy.getStoredPointCount() != added + 1) state.SkipWithError("the delta was not applied");
  }
}
BENCHMARK(BM_DeltaAddingPoints)
    ->ArgsProduct({{2500, 10000}, {0, 1}})
    ->ArgNames({"points", "atFront"})
    ->Unit(benchmark::kMillisecond);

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
    state.ResumeTiming();
    for (const uint32_t id : ids) points->removeItem(id);
    if (rows > 0 && gantt.getIntervalCount(uint64_t{ids.back()} << 32 | series, false) != 0)
      state.SkipWithError("intervals left");
  }
}
BENCHMARK(BM_GanttRemovingRows)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
