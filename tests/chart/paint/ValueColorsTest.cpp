/*
 * Checks the colours, outline pens and paint order that ValueColors gives for a chart with and
 * without selected objects. threeSeries builds a chart with known series colours and recalculates
 * it; selection() then adds series or values by id, and colors() asks for the results without a
 * drawing target. The chart lives in the fixture, so threeSeries has to run before the other two
 * helpers. Expected colours are written 0xAARRGGBB, while the engine's colour setters take
 * 0x00BBGGRR.
 */
#include "paint/ValueColors.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypes.h"
#include "module/ColorShading.h"
#include "paint/ColorBlend.h"
#include "platform/grphcs/Pen.h"

namespace chart {
namespace {

class ValueColorsTest : public test::ChartPaintTest {
 protected:
  /// Three series of three points, series i drawn in colour i.
  Chart& threeSeries(int32_t type) {
    // A second call puts a new chart here, so a Chart& from an earlier call must not be used after
    // it.
    m_chart = makeChart(3, 3, core::Rect(0, 0, 400, 300));
    m_chart->setChartTypeNotify(type);
    Chart& engine = body(m_chart);
    // The calculation draws a series in its own colour, given as 0x00BBGGRR.
    for (int32_t i = 0; i < 3; ++i)
      test::editSeries(engine, i, [&](SeriesData& record) {
        const uint32_t c = kColors[i];
        // Red and blue change places and alpha is dropped: 0xFF204060 becomes 0x00604020.
        record.Color = core::Color(((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu));
      });
    engine.calculator().recalculate(nullptr);
    return engine;
  }
  // Each call starts from a new paint context, so a selection changed between two calls counts in
  // the second.
  ValueColors colors() { return ValueColors(body(m_chart).paintContext(nullptr, false)); }
  ChartSelectedObjects& selection() {
    m_selection = com::queryInterface<ChartSelectedObjects>(m_chart->getSelectedObjects());
    return *m_selection;
  }

  // The three channels of each colour differ, so red and blue exchanged on the way through the
  // engine would show.
  static constexpr uint32_t kColors[3] = {0xFF204060u, 0xFF806040u, 0xFF10F080u};
  com::ComPtr<IChart> m_chart;
  com::ComPtr<ChartSelectedObjects> m_selection;
};

// Fractions are cut off: rounding would turn 204.8 into 0xCD instead of 0xCC.
TEST(BlendColorTest, ChannelsMoveTowardTheGreyAndAlphaStays) {
  // 0x20 x 0.2 + 240 x 0.8 = 198.4 -> 198 (0xC6); 0x40 -> 204.8 -> 204 (0xCC); 0x60 -> 211.2 -> 211.
  EXPECT_EQ(blendedColor(0x80204060u, 240, 0.8f), 0x80C6CCD3u);
}

TEST_F(ValueColorsTest, WithoutASelectionColoursStayAndInversionKeepsAlpha) {
  threeSeries(chartTypeNumber(ChartType::Column));
  EXPECT_EQ(colors().valueColor(1, 0, false), kColors[1]);
  // Inversion takes each channel from 255: 0x10 gives 0xEF, 0x20 gives 0xDF and 0x30 gives 0xCF.
  EXPECT_EQ(colors().applySelectionHighlight(0x80102030u, 0, true), 0x80EFDFCFu);
  EXPECT_EQ(colors().seriesColor(7), 0u) << "no such series";
}

TEST_F(ValueColorsTest, ASelectedValueKeepsItsSeriesAndDimsTheOthers) {
  threeSeries(chartTypeNumber(ChartType::Column));
  selection().addValue(10, 101);  // series 0, point 1
  // The selection holds point 1 alone, yet points 0 and 2 of series 0 must stay undimmed too.
  for (int32_t point = 0; point < 3; ++point) {
    SCOPED_TRACE(point);
    EXPECT_EQ(colors().valueColor(0, point, false), kColors[0]);
    EXPECT_EQ(colors().valueColor(2, point, false), blendedColor(kColors[2], 240, 0.8f));
  }
  EXPECT_EQ(colors().highlightedSeriesColor(0), kColors[0]);
  // 0xFF806040 becomes 0xFFD9D3CC: 128 x 0.2 + 192 = 217.6 -> 217, 96 -> 211, 64 -> 204.
  EXPECT_EQ(colors().highlightedSeriesColor(1), blendedColor(kColors[1], 240, 0.8f));
}

TEST_F(ValueColorsTest, OutlinePensOfSelectedAndUnselectedValues) {
  struct Case {
    const char* name;
    int32_t type;
    int32_t version;
    bool selected;
    double columnWidth;
    bool outlined;
    float width;
    bool styled;
    // Rows that list eight values leave this true; the two "outlines off" rows set it to false.
    bool outlineSetting = true;
  };
  const Case cases[] = {
      {"selected column", chartTypeNumber(ChartType::Column), 80315, true, 100.0, true, 2.0f, true},
      {"selected narrow column, capped", chartTypeNumber(ChartType::Column), 80315, true, 4.0, true,
       1.0f, true},
      {"unselected column", chartTypeNumber(ChartType::Column), 80315, false, 100.0, true, 1.0f,
       true},
      {"old host, plain style words", chartTypeNumber(ChartType::Column), 80312, false, 100.0, true,
       1.0f, false},
      {"unselected line value", chartTypeNumber(ChartType::Line), 80315, false, 100.0, false, 0.0f,
       false},
      {"selected line value", chartTypeNumber(ChartType::Line), 80315, true, 100.0, true, 2.0f,
       true},
      {"unselected column, outlines off", chartTypeNumber(ChartType::Column), 80315, false, 100.0,
       false, 0.0f, false, false},
      {"selected column, outlines off", chartTypeNumber(ChartType::Column), 80315, true, 100.0,
       true, 2.0f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    Chart& engine = threeSeries(c.type);
    m_chart->setOutlineNotify(c.outlineSetting);
    // Set after threeSeries, whose recalculation works with the column width as well.
    engine.calculator().columnWidth = c.columnWidth;
    engine.calculator().hostVersion = c.version;
    // These are ids: 11 is series 1 and 100 is point 0, the value whose pen is asked for below.
    if (c.selected) selection().addValue(11, 100);
    grphcs::PenSpec pen;
    // Starts as the opposite of the expected answer, so the check fails if the method leaves it
    // unwritten, also when it returns false.
    bool selected = !c.selected;
    EXPECT_EQ(colors().valueOutlinePen(1, 0, pen, &selected), c.outlined);
    EXPECT_EQ(selected, c.selected);
    // Rows without an outline end here, so their width and style columns are not compared.
    if (!c.outlined) continue;
    // Painters of many values ask for no outline at all when the series may have none.
    EXPECT_TRUE(colors().mayOutlineValues(1));
    EXPECT_FLOAT_EQ(pen.width, c.width);
    uint32_t darker = kColors[1];
    // A selected value is outlined in a darker shade of its series colour, an unselected one in
    // opaque black.
    EXPECT_EQ(pen.color, c.selected ? shadeColorDarker(darker, 30) : 0xFF000000u);
    EXPECT_EQ(pen.dashCap == grphcs::kCapRound, c.styled);
  }
}

TEST_F(ValueColorsTest, PointColoursApplyToColumnsNotToLines) {
  for (int32_t type : {chartTypeNumber(ChartType::Column), chartTypeNumber(ChartType::Line)}) {
    SCOPED_TRACE(type);
    Chart& engine = threeSeries(type);
    test::editPoint(engine, 2, [](PointData& point) {
      point.setColorPriority(true);
      point.setColor(core::Color(0x00112233u));
    });
    // The low byte of 0x00112233 is red, hence 0xFF332211 for columns; a line keeps the series
    // colour despite the point's priority.
    const uint32_t expected = type == chartTypeNumber(ChartType::Column) ? 0xFF332211u : kColors[0];
    EXPECT_EQ(colors().pointColor(0, 2), expected);
  }
}

TEST_F(ValueColorsTest, SelectedSeriesArePaintedLast) {
  threeSeries(chartTypeNumber(ChartType::Column));
  std::vector<int32_t> order;
  colors().buildSeriesPaintOrder(order);
  EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2}));
  selection().addSeries(11);
  selection().addValue(12, 100);
  order.clear();
  colors().buildSeriesPaintOrder(order);
  // Untouched series, then the series with a selected value, then the selected series.
  EXPECT_EQ(order, (std::vector<int32_t>{0, 2, 1}));
  grphcs::PenSpec pen;
  ASSERT_TRUE(colors().seriesOutlinePen(1, pen));
  EXPECT_FLOAT_EQ(pen.width, 2.0f);
}

}  // namespace
}  // namespace chart
