/*
 * Checks the coloured quality bands around a gauge and the sectors they leave for finding texts
 * and tool tips under the pointer. On the test dial the bands fill the ring between the radii 80
 * and 100 about (200, 150), and texts have the ring from 100 to 115. The fixture builds the gauge
 * and adds bands through the collection interface; the tests then draw into a recording target and
 * read its log or the chart's paint records. Records appear only if the paint state was refreshed
 * before drawing.
 */
#include "painters/gauge/GaugeQualityBandsPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/paint/ChartWithValuesFixture.h"
#include "chart/painters/gauge/GaugeTestLayout.h"
#include "engine/ChartProperties.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartPainters.h"
#include "paint/PaintRecords.h"

namespace chart {
namespace {

using test::linesOf;
using test::recordingTarget;

/// Gauges on the test dial from 0 to endDegrees.
class GaugeQualityBandsPainterTest : public test::ChartWithValuesFixture {
 protected:
  // The end angle is given twice, to the chart as a setting and to the test layout, and the two
  // must agree.
  Chart& makeGauge(int32_t endDegrees) {
    Chart& chart = makeChart(ChartType::Gauge, {{50}});
    chart.setEndGaugeAngle(endDegrees, SetOptions::silent());
    recalculate(chart);
    test::layOutTestGauge(chart.calculator(), endDegrees);
    return chart;
  }
  void addBand(Chart& chart, int32_t begin, int32_t end, const char16_t* text,
               const char16_t* toolTip) {
    com::ComPtr<IGaugeQualityBandCollection> bands =
        com::queryInterface<IGaugeQualityBandCollection>(chart.getGaugeChartQualityBands());
    // An ASSERT returns from this method only, so after a failure the calling test goes on without
    // the band.
    ASSERT_TRUE(bands);
    IGaugeQualityBand* band = bands->add();
    ASSERT_NE(band, nullptr);
    band->setBegin(core::Numeric(begin));
    band->setEnd(core::Numeric(end));
    band->setPlainText(text);
    band->setPlainToolTip(toolTip);
  }
};

// The first band is cut at 100, the end of the scale. The second lies wholly beyond it and must
// leave no path at all, not even an empty one, hence the single fill.
TEST_F(GaugeQualityBandsPainterTest, ABandIsLimitedToTheScale) {
  Chart& chart = makeGauge(180);
  addBand(chart, 80, 120, u"", u"");
  addBand(chart, 110, 130, u"", u"");
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  drawGaugeQualityBands(chart.paintContext(target.get(), false));
  // 80 to 100 only, on the right: from 36 degrees down to 0 on the outer arc, back on the inner.
  const std::vector<std::string> fills = linesOf(target.get(), "fillPath");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_NE(fills[0].find("addArc 100 50 200 200 36 -36; addArc 120 70 160 160 0 36; closeFigure"),
            std::string::npos)
      << fills[0];
}

TEST_F(GaugeQualityBandsPainterTest, TextsAndToolTipsLeaveRingSectorsSplitAtTheTop) {
  struct Case {
    const char* name;
    int32_t end;
    int32_t begin;
    int32_t last;
    std::vector<std::pair<double, double>> textAngles;
  };
  // Angles are clockwise from the top. On the full circle a value v lies at 360 - 3.6 v degrees:
  // 60 at 144 and 90 at 36, which is 306 and 54 from the top. The range passes 0 and is split
  // there into 1.7 pi to 2 pi and 0 to 0.3 pi.
  const Case cases[] = {
      {"half circle", 180, 80, 100, {{0.3 * M_PI, 0.5 * M_PI}}},
      // 60 to 90 on a full circle runs from 216 to 36 degrees counterclockwise, across the top.
      {"across the top", 360, 60, 90, {{1.7 * M_PI, 2 * M_PI}, {0.0, 0.3 * M_PI}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = makeGauge(c.end);
    addBand(chart, c.begin, c.last, u"Hot", u"Too hot");
    chart.refreshPaintState();
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
    drawGaugeQualityBands(chart.paintContext(target.get(), false));
    const std::vector<BandSectorHit>& sectors = chart.paintRecords().bandSectors();
    ASSERT_EQ(sectors.size(), 2 * c.textAngles.size());
    for (std::size_t i = 0; i < sectors.size(); ++i) {
      SCOPED_TRACE(i);
      // The text's sectors are recorded first, then the same angles again for the band itself, so
      // i modulo the number of parts finds the expected pair for both halves.
      const bool text = i < c.textAngles.size();
      const auto& angles = c.textAngles[i % c.textAngles.size()];
      EXPECT_NEAR(sectors[i].startAngle, angles.first, 1e-9);
      EXPECT_NEAR(sectors[i].endAngle, angles.second, 1e-9);
      EXPECT_EQ(sectors[i].coversBand, !text);
      EXPECT_EQ(sectors[i].outerRadius, text ? 115 : 100);
      EXPECT_EQ(sectors[i].innerRadius, text ? 100 : 80);
    }
  }
}

TEST_F(GaugeQualityBandsPainterTest, ThePointerFindsTheBandUnderItByItsRing) {
  Chart& chart = makeGauge(180);
  addBand(chart, 0, 20, u"", u"Cold");
  addBand(chart, 80, 100, u"Hot", u"Too hot");
  chart.refreshPaintState();
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  drawGaugeQualityBands(chart.paintContext(target.get(), false));
  struct Case {
    const char* name;
    core::Point at;
    bool found;
    int32_t band;
    uint8_t coversBand;
  };
  // Distance from the centre picks the ring: (290, 145) is about 90 away and in the band, (308,
  // 145) about 108 and in the text ring. The point at the top has the right distance, but it
  // stands for the value 50, which neither band covers.
  const Case cases[] = {
      {"in the ring, left", {110, 145}, true, 0, 1},
      {"in the ring, right", {290, 145}, true, 1, 1},
      {"beyond the ring, right: the text", {308, 145}, true, 1, 0},
      {"beyond the ring, left: no text there", {108 - 15, 145}, false, 0, 0},
      {"inside the scale radius", {200, 145}, false, 0, 0},
      {"in the ring, at the top", {200, 60}, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Start values that no expected result uses, so a hit has to write both outputs. On a miss
    // they are not compared, and the zeros in those rows mean nothing.
    int32_t band = -1;
    uint8_t flag = 9;
    EXPECT_EQ(chart.findSectorAtPoint(c.at.x, c.at.y, band, flag), c.found);
    if (!c.found) continue;
    EXPECT_EQ(band, c.band);
    EXPECT_EQ(flag, c.coversBand);
  }
}

// The band has a text and a tool tip, yet no sector is recorded, because refreshPaintState is not
// called here.
TEST_F(GaugeQualityBandsPainterTest, MonochromeBandsAreHatchedAndWithoutRecordsWhenNotInteractive) {
  Chart& chart = makeGauge(180);
  addBand(chart, 0, 50, u"Cold", u"Too cold");
  com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
  drawGaugeQualityBands(chart.paintContext(target.get(), true));
  const std::vector<std::string> fills = linesOf(target.get(), "fillPath");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].find("solid("), std::string::npos) << fills[0];
  EXPECT_TRUE(chart.paintRecords().bandSectors().empty());
}

TEST_F(GaugeQualityBandsPainterTest, ThePlotAreaPaintsTheBandsOfGaugesOnly) {
  // Static so that the lambda can count without capturing anything; it is set back to 0 before
  // each paint.
  static int32_t calls = 0;
  ChartPainters painters;
  painters.gaugeQualityBands = [](const PaintContext&) { ++calls; };
  struct Case {
    ChartType type;
    int32_t calls;
  };
  const Case cases[] = {{ChartType::Gauge, 1}, {ChartType::Line, 0}, {ChartType::RadarLine, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(chartTypeNumber(c.type));
    Chart& chart = makeChart(c.type, {{50, 60, 70}});
    recalculate(chart);
    chart.setPainters(&painters);
    calls = 0;
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
    chart.paintPlotArea(target.get(), false);
    EXPECT_EQ(calls, c.calls);
    // The painters are local to this test, so the chart must let go of the pointer before they are
    // destroyed.
    chart.setPainters(nullptr);
  }
}

}  // namespace
}  // namespace chart
