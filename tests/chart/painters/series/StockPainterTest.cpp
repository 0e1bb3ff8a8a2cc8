/*
 * Draws stock and open-high-low-close charts on a recording target and checks the log: whole
 * bodies against golden files, and single rules by counting lines and filled rectangles. Values
 * come in groups of four, open, high, low and close, so the expected counts follow from how many
 * groups are complete. Most tests go through bodyLog; those that replace the slot width or the
 * paint records call drawStock themselves, after the chart has been calculated. Several tests
 * share one fixture whose middle group lacks its high, so a count of two or three bodies tells
 * whether that group was skipped.
 */
#include "painters/series/StockPainter.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "chart/paint/PainterSpies.h"
#include "chart/painters/series/BarStockTestSupport.h"
#include "engine/ChartTypes.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintRecords.h"

namespace chart::test {
namespace {

const int32_t kStock = chartTypeNumber(ChartType::Stock);
const int32_t kCandles = chartTypeNumber(ChartType::OpenHighLowClose);

class StockPainterTest : public BarStockPainterTest {
 protected:
  /// One series of three groups (open, high, low, close): a rising one, one with a missing high,
  /// and a falling one whose high lies past the scale maximum of 10 and whose low is negative.
  com::ComPtr<IChart> fixture(int32_t type) {
    com::ComPtr<IChart> chart =
        ownChart(type, {{"2", "8", "1", "6", "5", nullptr, "3", "4", "7", "14", "-3", "2"}});
    fixScaleMaximum(chart, 10);
    return chart;
  }
  /// The body drawn by the stock painter with the calculation's slot width replaced.
  static std::vector<std::string> logWithSlotWidth(const com::ComPtr<IChart>& chart, double width) {
    // The width is written straight into the calculator and drawStock follows with no
    // refreshPaintState between, which could work the width out anew.
    Chart& engine = body(chart);
    engine.calculator().categoryStep = width;
    com::ComPtr<grphcs::IGraphics> target =
        recordingTarget(kPainterBounds.width(), kPainterBounds.height());
    drawStock(engine.paintContext(target.get(), false));
    return logOf(target.get());
  }
};

TEST_F(StockPainterTest, GoldenLogsOfTheSampleDataAndOfAFixture) {
  struct Case {
    const char* file;
    int32_t type;
    bool sample;
  };
  const Case cases[] = {
      {"stock_sample.txt", kStock, true},
      {"stock_fixture.txt", kStock, false},
      {"open_high_low_close_sample.txt", kCandles, true},
      {"open_high_low_close_fixture.txt", kCandles, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    com::ComPtr<IChart> chart = c.sample ? sampleChart(c.type) : fixture(c.type);
    const std::vector<std::string> log = bodyLog(chart);
    // A golden file could agree with an empty drawing; this requires at least one line or body.
    EXPECT_GT(countOf(log, "drawLine") + countOf(log, "fillRectangle"), 0);
    EXPECT_TRUE(golden::matchesGolden("painters/bar_stock", c.file, golden::joinLines(log)));
  }
  com::ComPtr<IChart> chart = fixture(kCandles);
  EXPECT_TRUE(golden::matchesGolden("painters/bar_stock",
                                    "open_high_low_close_fixture_monochrome.txt",
                                    golden::joinLines(bodyLog(chart, true))));
}

TEST_F(StockPainterTest, WhatIsDrawnDependsOnSlotWidthPointsAndActiveSeries) {
  struct Case {
    const char* name;
    int32_t points;
    double slotWidth;
    int32_t activeSeries;
    int expectedLines;
  };
  // A drawn group makes three lines, so eight points give two groups and six lines, and seven
  // points give one group and three lines, the incomplete rest being left out. Below a slot width
  // of 4.0 nothing is drawn. Only the active series is drawn: two series exist, yet six lines
  // appear and not twelve, and an index outside 0 and 1 draws none.
  const Case cases[] = {
      {"a slot of 3.9 pixels", 8, 3.9, 0, 0},        {"a slot of 4.0 pixels", 8, 4.0, 0, 6},
      {"seven points make one group", 7, 4.0, 0, 3}, {"three points make none", 3, 4.0, 0, 0},
      {"active series past the last", 8, 4.0, 2, 0}, {"negative active series", 8, 4.0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<const char*>> values(2, std::vector<const char*>(c.points, "5"));
    com::ComPtr<IChart> chart = ownChart(kStock, values);
    body(chart).setActiveSeries(c.activeSeries, SetOptions::silent());
    EXPECT_EQ(countOf(logWithSlotWidth(chart, c.slotWidth), "drawLine"), c.expectedLines);
  }
}

TEST_F(StockPainterTest, AMissingValueIsZeroUpTo8_3_12AndSkipsItsGroupAfter) {
  struct Case {
    int32_t version;
    int32_t nonnumericValueUse;
    int expectedBodies;
  };
  // Three bodies mean the missing high counted as a value, two that its group was skipped. Use 0
  // follows the version, while 1 and 2 decide by themselves: 1 keeps the group even at 80313, and
  // 2 skips it even at 80312.
  const Case cases[] = {{80312, 0, 3}, {80313, 0, 2}, {80313, 1, 3}, {80312, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " use " + std::to_string(c.nonnumericValueUse));
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = fixture(kCandles);
    body(chart).setNonnumericValueUse(c.nonnumericValueUse, SetOptions::silent());
    EXPECT_EQ(countOf(bodyLog(chart), "fillRectangle"), c.expectedBodies);
  }
}

TEST_F(StockPainterTest, WithoutLinesTicksStillLeaveHitRegionsAndMarkupGroups) {
  com::ComPtr<IChart> chart = fixture(kStock);
  Chart& engine = body(chart);
  // Turns the connecting lines off, so the hit regions and tagger calls below cannot depend on a
  // line being drawn.
  chart->setPointsConnection(2);
  RecordingTagger tagger;
  chart->setMarkupTagger(&tagger);
  PaintRecords records;
  com::ComPtr<grphcs::IGraphics> target =
      recordingTarget(kPainterBounds.width(), kPainterBounds.height());
  engine.refreshPaintState();
  PaintContext context = engine.paintContext(target.get(), false);
  // The context holds only a pointer, so records has to outlive the drawing.
  context.records = &records;
  drawStock(context);
  EXPECT_EQ(countOf(logOf(target.get()), "drawLine"), 0);
  // Two groups (the one with a missing value is skipped), three segments each.
  EXPECT_EQ(records.hitRegions().size(), 6u);
  EXPECT_EQ(tagger.calls.front(), "beginSeries 0");
  // Two calls for the series and two for each of the two drawn groups, six together.
  EXPECT_EQ(tagger.calls.size(), 2u + 2u * 2u);
  // The chart is declared before the tagger and so is released after it; without this reset it
  // would be left with a pointer to a destroyed tagger.
  chart->setMarkupTagger(nullptr);
}

TEST_F(StockPainterTest, CandlesRiseInTheValueColourAndFallInItsInverse) {
  // Captures the brush and, after the rectangle, the pen of the frame.
  static const std::regex brush(R"(^fillRectangle (\S+) rect\S+ (.*)$)");
  com::ComPtr<IChart> chart = fixture(kCandles);
  std::vector<std::string> brushes;
  std::vector<std::string> frames;
  for (bool monochrome : {false, true}) {
    SCOPED_TRACE(monochrome);
    for (const std::string& line : bodyLog(chart, monochrome)) {
      std::smatch match;
      if (!std::regex_match(line, match, brush)) continue;
      brushes.push_back(match[1]);
      frames.push_back(match[2]);
    }
  }
  // Two bodies from each pass, since the middle group is skipped: 0 and 1 are the rising and
  // falling body in colour, 2 and 3 the same in black and white.
  ASSERT_EQ(brushes.size(), 4u);
  // Colour: the falling body (the last group) has the inverse colour of the rising one.
  ASSERT_EQ(brushes[0].size(), std::string("solid(#FF000000)").size());
  // The text "solid(#" takes seven characters, and the eight hex digits of the colour follow. The
  // length check above makes sure the brush has this form.
  const uint32_t rising = static_cast<uint32_t>(std::stoul(brushes[0].substr(7, 8), nullptr, 16));
  const uint32_t falling = static_cast<uint32_t>(std::stoul(brushes[1].substr(7, 8), nullptr, 16));
  // Alpha stays and the three colour channels are inverted: FF3366CC would become FFCC9933.
  EXPECT_EQ(falling, (rising & 0xFF000000u) | (~rising & 0x00FFFFFFu));
  // Black and white: the hatches of black and of white, framed in black.
  EXPECT_NE(brushes[2], brushes[3]);
  EXPECT_EQ(frames[2], "pen(#FF000000 w=1)");
  EXPECT_EQ(frames[3], "pen(#FF000000 w=1)");
}

TEST_F(StockPainterTest, WithoutAGapABodyOverlapsTheOneBeforeUnlessThatGroupWasSkipped) {
  struct Case {
    const char* name;
    const char* secondHigh;
    bool overlaps;
  };
  const Case cases[] = {{"three groups drawn", "9", true},
                        {"the middle group skipped", nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart =
        ownChart(kCandles, {{"2", "8", "1", "6", "5", c.secondHigh, "3", "4", "7", "9", "1", "2"}});
    chart->setSpaceModeNotify(0);
    // The overlap is expected only when no gap is left between slots, so the test stops here if
    // the space mode did not bring that about.
    ASSERT_LE(body(chart).calculator().categoryGap, 0.0);
    const std::vector<core::Rect> bodies = rectsOf(bodyLog(chart), "fillRectangle");
    ASSERT_GE(bodies.size(), 2u);
    const core::Rect& last = bodies.back();
    // With the middle group skipped only two bodies exist, and this is the first group's, an empty
    // slot away from the last.
    const core::Rect& before = bodies[bodies.size() - 2];
    // With Outline on, a body starts one pixel left of the right edge of the body before it.
    if (c.overlaps)
      EXPECT_EQ(last.left, before.right - 1);
    else
      EXPECT_GT(last.left, before.right);
  }
}

}  // namespace
}  // namespace chart::test
