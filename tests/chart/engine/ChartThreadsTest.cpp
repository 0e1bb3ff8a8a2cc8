// Charts made, painted and saved on several threads at once, each thread with charts of its own,
// as a host with several threads uses the component: every picture equals the one that the same
// chart gives on one thread, and every saved form reads back (the sanitizers watch for shared
// memory; a deadlock hangs the test).
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "chart/dendrogram/DendrogramTestSupport.h"
#include "chart/engine/ChartStreamTestSupport.h"
#include "chart/xml/XmlTestSupport.h"
#include "common/ChartBody.h"
#include "engine/ChartTypes.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotValueKeys.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/Picture.h"
#include "platform/host/ScriptDriver.h"
#include "platform/tql/Utf.h"

namespace chart::test {
namespace {

/// What one chart gives: its pictures in every format, and whether its saved forms read back
/// as they were written (a chart's stream carries a time stamp, so two charts' streams differ).
struct ChartProducts {
  std::vector<uint8_t> png;
  std::vector<uint8_t> markup;
  bool streamReadsBack = false;
  bool xmlReadsBack = false;
  /// The document the chart read from its own document writes.
  std::string xmlWrittenAgain;
};

/// Runs threadCount threads at once, each rounds times; round(t) returns what went wrong in thread t's
/// round (empty when nothing did). Expects no thread to report anything or to raise.
template <class Round>
void expectEveryThreadSucceeds(int threadCount, int rounds, Round round) {
  std::vector<std::string> failures(static_cast<std::size_t>(threadCount));
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&, t] {
      std::string& failure = failures[static_cast<std::size_t>(t)];
      try {
        for (int r = 0; r < rounds; ++r) failure += round(t);
      } catch (const core::Exception& error) {
        failure += "raised " + utf8(error.message());
      } catch (const std::exception& error) {
        failure += std::string("raised ") + error.what();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < threadCount; ++t)
    EXPECT_EQ(failures[static_cast<std::size_t>(t)], "") << "thread " << t;
}

class ChartThreadsTest : public XmlFormTest {
 protected:
  /// Makes a chart of the type with data of its own, paints it in every picture format and
  /// saves it in both forms.
  ChartProducts makePaintAndSave(ChartType type, int32_t seed) {
    com::ComPtr<IChart> chart = process().create<IChart>(ids::kCLSID_Chart);
    if (!chart) throw std::runtime_error("no chart");
    Chart& engine = test::chartBody(chart.get());
    test::ChartBuilder(engine).values(
        3, 5, [seed](int32_t s, int32_t p) { return (seed + 7 * s + 3 * p) % 11 + 1; });
    chart->setChartTypeNotify(chartTypeNumber(type));
    chart->setTitleTextNotify(
        core::LocalWString(u"en", tql::fromUtf8("Thread " + std::to_string(seed))));
    ChartProducts products;
    core::KyPicture picture;
    chart->getPicture(picture, 160, 120, core::kPictureFormatPng, false, nullptr, nullptr, nullptr);
    products.png = picture.data();
    chart->getPicture(picture, 160, 120, core::kPictureFormatMarkup, false, nullptr, nullptr,
                      nullptr);
    products.markup = picture.data();
    const std::vector<uint8_t> stream = writeChartBytes(engine);
    com::ComPtr<IChart> reread = process().create<IChart>(ids::kCLSID_Chart);
    readChartBytes(reread.get(), stream);
    // The stream's area insets are computed in the chart's rectangle, which it does not carry.
    reread->setBounds(*chart->getBounds());
    products.streamReadsBack = writeChartBytes(reread.get()) == stream;
    const std::string xml = write(valueOf(chart.get()));
    products.xmlReadsBack = write(read(xml)) == xml;
    return products;
  }

  /// A Gantt chart of two tasks of one series, an interval each, joined by a link.
  static core::Value scriptBuiltGanttChart(host::ScriptDriver& driver) {
    const core::Value chart = driver.create(u"GanttChart");
    const core::Value series = driver.call(chart, u"SetSeries", {core::Value(u"Plan")});
    core::Value previous;
    for (int day : {1, 4}) {
      const core::Value point = driver.call(
          chart, u"SetPoint", {core::Value(tql::fromUtf8("Task " + std::to_string(day)))});
      const core::Value interval =
          driver.call(driver.call(chart, u"GetValue", {point, series}), u"Add");
      driver.set(interval, u"Begin", core::Value(core::Date(2025, 3, day)));
      driver.set(interval, u"End", core::Value(core::Date(2025, 3, day + 2)));
      if (!previous.isEmpty()) driver.call(previous, u"Add", {interval});
      previous = interval;
    }
    return chart;
  }

  /// A pivot chart of three points and two series with values of their own, as its data model
  /// holds them after a fill.
  static core::Value builtPivotChart(host::ScriptDriver& driver) {
    const core::Value value = driver.create(u"PivotChart");
    PivotChart& chart =
        *static_cast<PivotChart*>(com::queryInterface<IPivotChart>(value.getIValue()).get());
    const tql::WString language = chart.xmobFactory()->languageCode();
    std::vector<uint32_t> points;
    for (const char16_t* text : {u"North", u"South", u"East"}) {
      points.push_back(chart.getPointsStore()->addItem(0)->getId());
      chart.getPointsStore()
          ->getItem(points.back())
          ->setText(core::LocalWString(language.view(), tql::WString(text)));
    }
    for (int s = 0; s < 2; ++s) {
      const uint32_t series = chart.getSeriesStore()->addItem(0)->getId();
      for (std::size_t p = 0; p < points.size(); ++p)
        setPivotValue(*chart.getDataModel()->getValueMap(), points[p], series,
                      core::Value(core::Numeric(static_cast<int32_t>(3 * s + p + 1))));
    }
    // Unbinding (none was bound) fills the chart from the stores.
    chart.setDataSource(nullptr);
    return value;
  }

  /// The same for a Gantt chart, a dendrogram or a pivot chart, made as a host's script makes
  /// it with a driver of the thread's own.
  ChartProducts makePaintAndSaveByScript(std::u16string_view kind) {
    host::ScriptDriver driver(process());
    const core::Value chart = kind == u"Dendrogram"   ? scriptBuiltDendrogram(driver)
                              : kind == u"GanttChart" ? scriptBuiltGanttChart(driver)
                                                      : builtPivotChart(driver);
    ChartProducts products;
    auto picture = [&](const core::Value& of, std::u16string_view format) {
      const core::Value result = driver.call(
          of, u"GetPicture",
          {core::Value(160), core::Value(120), driver.enumValue(u"PictureFormat", format)});
      com::ComPtr<core::IPictureValue> value = result.queryObject<core::IPictureValue>();
      if (!value) throw std::runtime_error("no picture value");
      core::KyPicture taken;
      value->get(taken);
      return taken.data();
    };
    products.png = picture(chart, u"PNG");
    products.markup = picture(chart, u"SVG");
    auto save = [](const core::Value& object) {
      com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
      if (FAILED(
              com::queryInterface<core::PersistentObject>(object.getIValue())->save(storage.get())))
        throw std::runtime_error("the object does not save");
      return storage->takeBytes();
    };
    const std::vector<uint8_t> stream = save(chart);
    const core::Value reread = driver.create(kind);
    const bool loaded = SUCCEEDED(com::queryInterface<core::PersistentObject>(reread.getIValue())
                                      ->load(core::MemoryInStorage::create(stream).get()));
    // A chart read saves the layout of its last picture only once it has painted one.
    if (loaded) picture(reread, u"PNG");
    products.streamReadsBack = loaded && save(reread) == stream;
    const std::string xml = write(chart);
    const core::Value again = read(xml);
    picture(again, u"PNG");
    products.xmlWrittenAgain = write(again);
    products.xmlReadsBack = products.xmlWrittenAgain == xml;
    return products;
  }
};

TEST_F(ChartThreadsTest, ChartsOfTheirOwnPaintAndSaveOnManyThreadsAtOnce) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 3;
  const ChartType types[] = {ChartType::Line,       ChartType::Column3D, ChartType::Pie,
                             ChartType::RadarArea,  ChartType::Gauge,    ChartType::Scatter,
                             ChartType::StackedBar, ChartType::Donut};
  // Each compatibility route in turn; the version is the host's, the same for every thread.
  for (int32_t version : {80315, 80324}) {
    SCOPED_TRACE(version);
    setCompatibilityVersion(version);
    std::vector<ChartProducts> expected;
    for (int t = 0; t < kThreads; ++t) expected.push_back(makePaintAndSave(types[t], t));
    expectEveryThreadSucceeds(kThreads, kRounds, [&](int t) {
      const ChartProducts products = makePaintAndSave(types[t], t);
      const ChartProducts& want = expected[static_cast<std::size_t>(t)];
      std::string failure;
      if (products.png != want.png) failure += "PNG differs; ";
      if (products.markup != want.markup) failure += "markup differs; ";
      if (!products.streamReadsBack) failure += "the stream does not read back; ";
      if (!products.xmlReadsBack) failure += "the XML document does not read back; ";
      return failure;
    });
    for (const ChartProducts& products : expected) {
      EXPECT_FALSE(products.png.empty());
      EXPECT_FALSE(products.markup.empty());
      EXPECT_TRUE(products.streamReadsBack);
      EXPECT_TRUE(products.xmlReadsBack);
    }
  }
}

TEST_F(ChartThreadsTest, GanttChartsDendrogramsAndPivotChartsOfTheirOwnOnManyThreadsAtOnce) {
  // Two threads of each kind at once: each a chart of its own beside one of the same kind.
  constexpr int kThreads = 6;
  constexpr int kRounds = 2;
  const std::u16string_view kinds[] = {u"GanttChart", u"Dendrogram", u"PivotChart"};
  process().hostExtensionSettings().runtimeMode = true;
  for (int32_t version : {80315, 80324}) {
    SCOPED_TRACE(version);
    setCompatibilityVersion(version);
    std::vector<ChartProducts> expected;
    for (const std::u16string_view kind : kinds) expected.push_back(makePaintAndSaveByScript(kind));
    expectEveryThreadSucceeds(kThreads, kRounds, [&](int t) {
      const std::size_t k = static_cast<std::size_t>(t) % std::size(kinds);
      const ChartProducts products = makePaintAndSaveByScript(kinds[k]);
      std::string failure;
      if (products.png != expected[k].png) failure += "PNG differs; ";
      if (products.markup != expected[k].markup) failure += "markup differs; ";
      if (!products.streamReadsBack) failure += "the stream does not read back; ";
      if (products.xmlWrittenAgain != expected[k].xmlWrittenAgain)
        failure += "the XML document reads back otherwise; ";
      return failure;
    });
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
      SCOPED_TRACE(utf8(tql::WString(kinds[k])));
      EXPECT_FALSE(expected[k].png.empty());
      EXPECT_FALSE(expected[k].markup.empty());
      EXPECT_TRUE(expected[k].streamReadsBack);
      EXPECT_TRUE(expected[k].xmlReadsBack);
    }
  }
}

}  // namespace
}  // namespace chart::test
