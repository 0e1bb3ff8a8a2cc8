// The points scale element of the radar types over a real chart, measured and drawn on the
// recording target.
#include "painters/scales/RadarAxisElement.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "../engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "paint/ChartCalculator.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart {
namespace {

/// A RadarLine chart of one series over four (or count) points titled "Point", laid out on
/// (0, 0, 600, 400).
class RadarAxisElementTest : public test::ChartEngineTest {
 protected:
  Chart& makeRadar(const core::Rect& bounds = core::Rect(0, 0, 600, 400), int32_t count = 4,
                   int32_t version = 80315) {
    setCompatibilityVersion(version);
    m_charts.push_back(createChart());
    Chart& chart = body(m_charts.back());
    test::ChartBuilder(chart).data(1, count);
    chart.setChartType(chartTypeNumber(ChartType::RadarLine), SetOptions::silent());
    const tql::WString language = chart.currentLanguage();
    for (int32_t p = 0; p < count; ++p) {
      test::editSeries(chart, 0, [&](SeriesData& record) {
        record.Values[static_cast<std::size_t>(p)].setValue(core::Value(p + 1));
      });
      test::editPoint(chart, p, [&](PointData& record) {
        record.Text = core::LocalWString(language.view(), u"Point");
      });
    }
    chart.areasLayout().chartRectHolder().outerRect = bounds;
    chart.calculator().recalculate(m_target.get());
    return chart;
  }
  static RadarAxisElement* element(Chart& chart) {
    return dynamic_cast<RadarAxisElement*>(chart.calculator().isometricElements[0].get());
  }
  /// The boxes of the drawn texts, in drawing order.
  std::vector<core::Rect> textBoxes() const {
    static const std::regex box(R"(rect\((-?\d+),(-?\d+),(-?\d+),(-?\d+)\))");
    std::vector<core::Rect> boxes;
    for (const std::string& line : lines("drawText")) {
      std::smatch m;
      if (std::regex_search(line, m, box))
        boxes.emplace_back(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]));
    }
    return boxes;
  }
  std::vector<std::string> lines(const std::string& operation) const {
    std::vector<std::string> found;
    for (const std::string& line : grphcs::RecordingGraphics::from(m_target.get())->log())
      if (line.rfind(operation + " ", 0) == 0) found.push_back(line);
    return found;
  }

  com::ComPtr<grphcs::IGraphics> m_target = grphcs::RecordingGraphics::create(core::Size(600, 400));
  std::vector<com::ComPtr<IChart>> m_charts;
};

TEST_F(RadarAxisElementTest, SpokesStartUpAndTurnClockwise) {
  Chart& chart = makeRadar();
  RadarAxisElement* points = element(chart);
  ASSERT_NE(points, nullptr);
  grphcs::RecordingGraphics::from(m_target.get())->clearLog();
  const ChartCalculator& c = chart.calculator();
  points->drawAxis(*m_target, c.plotRect, false, 1.0, 1.0);
  const std::vector<std::string> spokes = lines("drawLine");
  ASSERT_EQ(spokes.size(), 4u);
  const int32_t x = c.originX;
  const int32_t y = c.originY;
  const int32_t r = c.radarRadius;
  auto ends = [&](int32_t ex, int32_t ey) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ") (" + std::to_string(ex) + "," +
           std::to_string(ey) + ")";
  };
  EXPECT_NE(spokes[0].find(ends(x, y - r)), std::string::npos) << spokes[0];
  EXPECT_NE(spokes[1].find(ends(x + r, y)), std::string::npos) << spokes[1];
  EXPECT_NE(spokes[2].find(ends(x, y + r)), std::string::npos) << spokes[2];
  EXPECT_NE(spokes[3].find(ends(x - r, y)), std::string::npos) << spokes[3];
}

TEST_F(RadarAxisElementTest, LabelsTakeRoomBesideTheCircleAndStandOutwardFromTheSpokes) {
  Chart& chart = makeRadar();
  RadarAxisElement* points = element(chart);
  ASSERT_NE(points, nullptr);
  const ChartCalculator& c = chart.calculator();
  // The side labels need room: the circle is smaller than the plot's half height.
  EXPECT_LT(c.radarRadius, c.plotRect.height() / 2);
  grphcs::RecordingGraphics::from(m_target.get())->clearLog();
  points->drawLabels(*m_target, c.plotRect, false, 1.0, 0, nullptr);
  static const std::regex box(R"(rect\((-?\d+),(-?\d+),(-?\d+),(-?\d+)\))");
  const std::vector<std::string> texts = lines("drawText");
  ASSERT_EQ(texts.size(), 4u);
  std::vector<core::Rect> boxes;
  for (const std::string& line : texts) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, box)) << line;
    boxes.emplace_back(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]));
  }
  // Top above the circle, right beginning beyond it, bottom below it, left ending before it.
  EXPECT_LE(boxes[0].bottom, c.originY - c.radarRadius);
  EXPECT_GE(boxes[1].left, c.originX + c.radarRadius);
  EXPECT_GE(boxes[2].top, c.originY + c.radarRadius);
  EXPECT_LE(boxes[3].right, c.originX - c.radarRadius);
  // The top label, raised over the values scale's labels, still lies inside the plot.
  for (const core::Rect& b : boxes) {
    EXPECT_GE(b.top, c.plotRect.top);
    EXPECT_LE(b.bottom, c.plotRect.bottom);
  }
  EXPECT_NE(texts[1].find("opts(0,"), std::string::npos) << texts[1];
  EXPECT_NE(texts[3].find("opts(2,"), std::string::npos) << texts[3];
}

TEST_F(RadarAxisElementTest, APlotTooLowForFourTextHeightsShowsNoLabelsButItsSpokes) {
  Chart& chart = makeRadar(core::Rect(0, 0, 600, 50));
  RadarAxisElement* points = element(chart);
  ASSERT_NE(points, nullptr);
  const ChartCalculator& c = chart.calculator();
  ASSERT_TRUE(c.radarAngles);
  grphcs::RecordingGraphics::from(m_target.get())->clearLog();
  points->drawLabels(*m_target, c.plotRect, false, 1.0, 0, nullptr);
  EXPECT_TRUE(lines("drawText").empty());
  points->drawAxis(*m_target, c.plotRect, false, 1.0, 1.0);
  EXPECT_EQ(lines("drawLine").size(), 4u);
}

TEST_F(RadarAxisElementTest, LabelsTooManyForTheCircleAreThinnedUntilNoneRunsIntoTheNext) {
  // Twenty labels round the circle of a 400 x 300 chart (from 19 on they do not all fit): near
  // the top and the bottom they would overlap.
  for (const int32_t version : {80315, 80324}) {
    SCOPED_TRACE(version);
    Chart& chart = makeRadar(core::Rect(0, 0, 400, 300), 20, version);
    RadarAxisElement* points = element(chart);
    ASSERT_NE(points, nullptr);
    const ChartCalculator& c = chart.calculator();
    ASSERT_TRUE(c.radarAngles);
    ASSERT_EQ(points->generator()->labelCount(), 20);
    grphcs::RecordingGraphics::from(m_target.get())->clearLog();
    std::vector<TextQuadRecord> regions;
    points->drawLabels(*m_target, c.plotRect, false, 1.0, 0, &regions);
    const std::vector<std::string> texts = lines("drawText");
    const std::vector<core::Rect> boxes = textBoxes();
    ASSERT_EQ(boxes.size(), texts.size());
    ASSERT_GT(boxes.size(), 4u);
    ASSERT_LT(boxes.size(), 20u);
    // Every k-th label is drawn, from the top one on.
    ASSERT_EQ(regions.size(), boxes.size());
    const int32_t k = regions[1].itemIndex - regions[0].itemIndex;
    EXPECT_EQ(regions[0].itemIndex, 0);
    for (std::size_t i = 0; i < regions.size(); ++i)
      EXPECT_EQ(regions[i].itemIndex, static_cast<int32_t>(i) * k);
    // The layout made room for the labels it measured, which are the ones drawn.
    for (const core::Rect& b : boxes) {
      EXPECT_GE(b.top, c.plotRect.top);
      EXPECT_LE(b.bottom, c.plotRect.bottom);
    }
    // A box holds its text and one line height beside it; the text begins at the box's left
    // (anchor 0) or ends at its right (anchor 2). No two texts overlap, the last and the first
    // (neighbours round the circle) included.
    auto text = [&](std::size_t i) {
      core::Rect t = boxes[i];
      const int32_t h = t.bottom - t.top;
      if (texts[i].find("opts(2,") != std::string::npos)
        t.left += h;
      else
        t.right -= h;
      return t;
    };
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const core::Rect a = text(i);
        const core::Rect b = text(j);
        EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
            << texts[i] << " / " << texts[j];
      }
  }
}

}  // namespace
}  // namespace chart
