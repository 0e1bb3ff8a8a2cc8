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

#include "chart/engine/ChartStreamTestSupport.h"
#include "chart/xml/XmlTestSupport.h"
#include "engine/ChartTypes.h"
#include "platform/core/Picture.h"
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
};

class ChartThreadsTest : public XmlFormTest {
 protected:
  /// Makes a chart of the type with data of its own, paints it in every picture format and
  /// saves it in both forms.
  ChartProducts makePaintAndSave(ChartType type, int32_t seed) {
    com::ComPtr<IChart> chart = process().create<IChart>(ids::kCLSID_Chart);
    if (!chart) throw std::runtime_error("no chart");
    Chart& engine = *static_cast<Chart*>(chart.get());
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
    std::vector<std::string> failures(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        try {
          for (int round = 0; round < kRounds; ++round) {
            const ChartProducts products = makePaintAndSave(types[t], t);
            const ChartProducts& want = expected[static_cast<std::size_t>(t)];
            if (products.png != want.png) failures[t] += "PNG differs; ";
            if (products.markup != want.markup) failures[t] += "markup differs; ";
            if (!products.streamReadsBack) failures[t] += "the stream does not read back; ";
            if (!products.xmlReadsBack) failures[t] += "the XML document does not read back; ";
          }
        } catch (const core::Exception& error) {
          failures[t] += "raised " + utf8(error.message());
        } catch (const std::exception& error) {
          failures[t] += std::string("raised ") + error.what();
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], "") << "thread " << t;
    for (const ChartProducts& products : expected) {
      EXPECT_FALSE(products.png.empty());
      EXPECT_FALSE(products.markup.empty());
      EXPECT_TRUE(products.streamReadsBack);
      EXPECT_TRUE(products.xmlReadsBack);
    }
  }
}

}  // namespace
}  // namespace chart::test
