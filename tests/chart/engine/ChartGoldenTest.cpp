// Golden files that pin what a chart writes and paints today, byte for byte and call for call:
// the binary stream of a chart with every attribute and sub-object away from its default, and the
// recording logs of its title, legend, plot area and whole picture, with whole pictures of
// plain column, pie and line charts beside it. A change to any of them is a change of behaviour;
// regenerate with CHART_UPDATE_GOLDEN=1 only when the change is meant, and review the diff.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartStreamTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "common/GoldenFile.h"
#include "engine/ChartTypes.h"

namespace chart::test {
namespace {

const core::Rect kBounds(0, 0, 640, 480);

class ChartGoldenTest : public ChartPaintTest {
 protected:
  /// The rich chart placed in kBounds.
  com::ComPtr<IChart> makeRichChart() {
    com::ComPtr<IChart> chart = createChart();
    fillRichChart(body(chart));
    chart->setBounds(kBounds);
    return chart;
  }
  /// Three series of four points with numbers, titled, with a legend, of the given type.
  com::ComPtr<IChart> makePlainChart(int32_t type) {
    com::ComPtr<IChart> chart = createChart();
    test::ChartBuilder(body(chart)).data(3, 4);
    for (int32_t i = 0; i < 3; ++i) {
      chart->setSeriesTextAt(i, localText(u"Series", u"Ряд"));
      for (int32_t j = 0; j < 4; ++j)
        chart->setValueNotify(j, i, core::Value(3 + 2 * j - i + (i * j) % 3), core::Value(),
                              tql::WString(), false);
    }
    for (int32_t j = 0; j < 4; ++j) chart->setPointTextAt(j, localText(u"Point", u"Точка"));
    chart->setChartTypeNotify(type);
    chart->setTitleTextNotify(localText(u"Sales", u"Продажи"));
    chart->setShowTitleNotify(true);
    chart->setShowLegendNotify(true);
    chart->setBounds(kBounds);
    return chart;
  }
};

std::string logText(grphcs::IGraphics* target) { return golden::joinLines(logOf(target)); }

TEST_F(ChartGoldenTest, BinaryStreamOfTheRichChartIsUnchanged) {
  struct Case {
    const char* name;
    int32_t mode;
    const char* file;
  };
  const Case cases[] = {{"generic value form", 0, "rich_chart_stream.hex"},
                        {"component value form", 1, "rich_chart_stream_component.hex"}};
  com::ComPtr<IChart> chart = makeRichChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(golden::matchesGolden("chart", c.file,
                                      golden::hexDump(writeChartBytes(body(chart), c.mode))));
  }
}

TEST_F(ChartGoldenTest, PaintsOfTheRichChartAreUnchanged) {
  using Paint = void (*)(IChart&, grphcs::IGraphics*);
  struct Case {
    const char* file;
    Paint paint;
  };
  const Case cases[] = {
      {"rich_chart_title.txt", [](IChart& c, grphcs::IGraphics* t) { c.paintTitleOnce(t); }},
      {"rich_chart_legend.txt", [](IChart& c, grphcs::IGraphics* t) { c.paintLegendOnce(t); }},
      {"rich_chart_plot_area.txt", [](IChart& c, grphcs::IGraphics* t) { c.paintPlotAreaOnce(t); }},
      {"rich_chart_picture.txt",
       [](IChart& c, grphcs::IGraphics* t) { c.drawToSize(t, kBounds, false, 100); }},
      {"rich_chart_picture_monochrome.txt",
       [](IChart& c, grphcs::IGraphics* t) { c.drawToSize(t, kBounds, true, 100); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    com::ComPtr<IChart> chart = makeRichChart();
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
    c.paint(*chart, target.get());
    EXPECT_FALSE(logOf(target.get()).empty());
    EXPECT_TRUE(golden::matchesGolden("chart", c.file, logText(target.get())));
  }
}

TEST_F(ChartGoldenTest, PicturesOfPlainChartsAreUnchanged) {
  struct Case {
    const char* file;
    int32_t type;
  };
  const Case cases[] = {{"column_picture.txt", chartTypeNumber(ChartType::Column)},
                        {"pie_picture.txt", chartTypeNumber(ChartType::Pie)},
                        {"line_picture.txt", chartTypeNumber(ChartType::Line)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    com::ComPtr<IChart> chart = makePlainChart(c.type);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(kBounds.width(), kBounds.height());
    chart->drawToSize(target.get(), kBounds, false, 100);
    EXPECT_FALSE(logOf(target.get()).empty());
    EXPECT_TRUE(golden::matchesGolden("chart", c.file, logText(target.get())));
  }
}

}  // namespace
}  // namespace chart::test
