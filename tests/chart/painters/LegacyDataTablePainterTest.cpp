// The data table of hosts before 80311: its grid by the line settings, the alignment of the value
// texts, the keys, the turned table of bar charts, and the cell hit regions.
#include "painters/legacy/LegacyDataTablePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "common/GoldenFile.h"
#include "engine/ChartTypes.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintRecords.h"
#include "painters/legacy/LegacyCategoryBoundaries.h"

namespace chart {
namespace {

using test::linesOf;
using test::logOf;
using test::recordingTarget;

// The tests here paint only the data table of a chart into a recording target and check the
// drawing calls, which come back as lines of text. Each one builds its chart with makeTableChart,
// changes settings, then calls paint, which lays the chart out anew and returns just the lines
// that the painter added. The calculator's results, such as the table layout or the origin, are
// therefore read after paint and not before. Line and text counts cover the grid, stored golden
// logs cover whole tables, and m_hits carries the number of cell regions from paint to the test.
constexpr int32_t kLegacyHost = 80310;

class LegacyDataTablePainterTest : public test::ChartPaintTest {
 protected:
  // The value of series s at point p is 4p + s + 1, so two series of three points give 1, 5, 9 and
  // 2, 6, 10: all distinct and above zero.
  com::ComPtr<IChart> makeTableChart(ChartType type, int32_t series, int32_t points) {
    // Set before createChart, so that the chart is created under the older host version.
    setCompatibilityVersion(kLegacyHost);
    com::ComPtr<IChart> chart = createChart();
    test::ChartBuilder(body(chart)).values(series, points, [](int32_t s, int32_t p) {
      return 4 * p + s + 1;
    });
    chart->setChartTypeNotify(chartTypeNumber(type));
    chart->setShowDataTableNotify(true);
    chart->setShowLegendNotify(false);
    chart->setBounds(core::Rect(0, 0, 600, 400));
    return chart;
  }
  // With recordHits the painter also gets a place to record cell regions, and m_hits then holds
  // their number. Without it the local records stay empty and m_hits goes back to 0.
  std::vector<std::string> paint(Chart& engine, bool recordHits = false) {
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
    engine.calculator().recalculate(target.get());
    if (recordHits) engine.refreshPaintState();
    // Layout uses the same target as painting, so whatever it logged is counted here and cut off
    // the front of the result.
    const std::size_t before = logOf(target.get()).size();
    PaintContext context = engine.paintContext(target.get(), false);
    PaintRecords records;
    // The context only points at the local records, so their count has to be taken before this
    // method returns.
    if (recordHits) context.records = &records;
    LegacyDataTablePainter(context).drawDataTable();
    m_hits = static_cast<int32_t>(records.hitRegions().size());
    const std::vector<std::string>& log = logOf(target.get());
    return std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
  }
  // Only matches at the very start of a line count. Callers pass the trailing space as part of the
  // prefix, so that "drawLine " does not also count a longer call name such as "drawLineXY".
  static int32_t count(const std::vector<std::string>& log, const std::string& prefix) {
    return static_cast<int32_t>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
      return line.rfind(prefix, 0) == 0;
    }));
  }
  // Overwritten by each call of paint, so it describes the latest one only.
  int32_t m_hits = 0;
};

TEST_F(LegacyDataTablePainterTest, TheGridOfTwoSeriesByThreePointsFollowsItsSettings) {
  struct Case {
    const char* name;
    bool horizontal;
    bool vertical;
    int32_t lines;
  };
  // Two rows of three columns: 3 row lines (the first is the top line), then the left border, the
  // line at the category origin and one at the end of each of the 3 slots.
  const Case cases[] = {
      {"both", true, true, 3 + 1 + 4},
      {"row lines only", true, false, 3},
      {"column lines only", false, true, 1 + 4},
      {"neither", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeTableChart(ChartType::Column, 2, 3);
    chart->setHorizontalLinesInDataTableNotify(c.horizontal);
    chart->setVerticalLinesDataTableNotify(c.vertical);
    Chart& engine = body(chart);
    const std::vector<std::string> log = paint(engine);
    // These two hold the layout that paint has just calculated; the line counts below apply to
    // layout 0 with a table shown.
    ASSERT_TRUE(engine.calculator().showDataTable);
    ASSERT_EQ(engine.calculator().dataTableLayout, 0);
    EXPECT_EQ(count(log, "drawLine "), c.lines);
    // Two series headers and six values whatever the grid.
    EXPECT_EQ(count(log, "drawText "), 2 + 6);
  }
}

TEST_F(LegacyDataTablePainterTest, ColumnLinesStandAtTheEndsOfTheCategorySlots) {
  com::ComPtr<IChart> chart = makeTableChart(ChartType::Column, 2, 3);
  // Without row lines, five lines are left in drawing order: index 0 is the left border, 1 the
  // line at the category origin, and 2 to 4 the slot ends.
  chart->setHorizontalLinesInDataTableNotify(false);
  Chart& engine = body(chart);
  const std::vector<std::string> log = paint(engine);
  const ChartCalculator& calc = engine.calculator();
  std::vector<std::string> lines;
  for (const std::string& line : log)
    if (line.rfind("drawLine ", 0) == 0) lines.push_back(line);
  ASSERT_EQ(lines.size(), 5u);
  for (int32_t j = 0; j < 3; ++j) {
    // The bracket and the comma enclose the whole number, so an x of 60 matches neither 160 nor
    // 600.
    const std::string x = "(" + std::to_string(legacyColumnBoundary(calc, j)) + ",";
    const std::string& line = lines[static_cast<std::size_t>(2 + j)];
    EXPECT_NE(line.find(x), std::string::npos) << line;
  }
  EXPECT_NE(lines[1].find("(" + std::to_string(calc.originX) + ","), std::string::npos) << lines[1];
}

TEST_F(LegacyDataTablePainterTest, EachLayoutDrawsItsTableAsItDid) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t orientation;
    int32_t series;
    int32_t points;
    int32_t layout;
    bool keys;
  };
  // Every layout with wide slots, whose column lines reach the axis, and keys before the headers,
  // and with narrow ones, whose lines stop at the table.
  const Case cases[] = {
      {"under_columns", ChartType::Column, 0, 2, 3, 0, true},
      {"under_columns_narrow", ChartType::Column, 0, 2, 60, 0, false},
      {"right_headers", ChartType::BarGraph, 0, 2, 3, 1, true},
      {"right_headers_narrow", ChartType::BarGraph, 0, 40, 2, 1, false},
      {"left_headers", ChartType::BarGraph, 1, 2, 3, 2, true},
      {"turned", ChartType::Bar, 0, 2, 3, 3, true},
      {"turned_narrow", ChartType::Bar, 0, 2, 40, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeTableChart(c.type, c.series, c.points);
    chart->setOrientationNotify(c.orientation);
    chart->setKeysInDataTableNotify(c.keys);
    Chart& engine = body(chart);
    const std::vector<std::string> log = paint(engine);
    // Checked ahead of the log, so that a case that lands in another layout stops here instead of
    // being compared with the wrong golden file.
    ASSERT_EQ(engine.calculator().dataTableLayout, c.layout);
    EXPECT_TRUE(golden::matchesGolden("painters/legacy_data_table", std::string(c.name) + ".txt",
                                      golden::joinLines(log)));
  }
}

TEST_F(LegacyDataTablePainterTest, ValueAlignmentFollowsTheSettingUnlessTheTextIsTooWide) {
  struct Case {
    int32_t align;
    const char* expected;
  };
  // 7 is no alignment: the setter refuses it, and the chart keeps its default (2).
  const Case cases[] = {{0, "opts(0,"}, {1, "opts(1,"}, {2, "opts(2,"}, {7, "opts(2,"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align);
    com::ComPtr<IChart> chart = makeTableChart(ChartType::Column, 1, 2);
    chart->setAlignDataTableNotify(c.align);
    const std::vector<std::string> log = paint(body(chart));
    std::vector<std::string> texts;
    // One series of two points draws a header and two values. Dropping the header by its "Series"
    // text leaves the two lines whose alignment is under test.
    for (const std::string& line : log)
      if (line.rfind("drawText \"", 0) == 0 && line.find("\"Series") == std::string::npos)
        texts.push_back(line);
    ASSERT_EQ(texts.size(), 2u);
    for (const std::string& text : texts)
      EXPECT_NE(text.find(c.expected), std::string::npos) << text;
  }
}

TEST_F(LegacyDataTablePainterTest, KeysAndCellRegions) {
  com::ComPtr<IChart> chart = makeTableChart(ChartType::Column, 2, 3);
  chart->setKeysInDataTableNotify(true);
  const std::vector<std::string> keyed = paint(body(chart), true);
  // One filled rectangle per series: the keys are the only fills expected in the table.
  EXPECT_EQ(count(keyed, "fillRectangle "), 2);
  ASSERT_TRUE(body(chart).isInteractive());
  EXPECT_EQ(m_hits, 6) << "one region per value cell";

  chart->setKeysInDataTableNotify(false);
  // The same chart is painted again, so this also shows that the setting takes effect on a chart
  // already painted.
  EXPECT_EQ(count(paint(body(chart)), "fillRectangle "), 0);
}

TEST_F(LegacyDataTablePainterTest, BarChartsGetTheTurnedTable) {
  com::ComPtr<IChart> chart = makeTableChart(ChartType::Bar, 2, 3);
  Chart& engine = body(chart);
  const std::vector<std::string> log = paint(engine);
  ASSERT_TRUE(engine.calculator().showDataTable);
  EXPECT_EQ(engine.calculator().dataTableLayout, 3);
  // The same sums as for the upright table of two series by three points: 8 lines and 8 texts.
  EXPECT_EQ(count(log, "drawLine "), 3 + 1 + 4);
  EXPECT_EQ(count(log, "drawText "), 2 + 6);
}

TEST_F(LegacyDataTablePainterTest, TurnedHeadersAndValuesStandInTheColumnsOfTheirKeys) {
  // drawText turns its box about the centre: a turned text covers the box's height across and
  // its width along, and must stand in its series' column, which the key marks.
  com::ComPtr<IChart> chart = makeTableChart(ChartType::Bar, 2, 3);
  chart->setKeysInDataTableNotify(true);
  const std::vector<std::string> log = paint(body(chart));
  const std::vector<core::Rect> keys = test::rectsOf(log, "fillRectangle");
  ASSERT_EQ(keys.size(), 2u);
  int32_t turned = 0;
  for (const std::string& line : log) {
    if (line.rfind("drawText ", 0) != 0 || line.find("esc=900") == std::string::npos) continue;
    ++turned;
    const core::Rect box = test::rectsOf({line}, "drawText").front();
    // The centre is kept doubled so that halving happens once, at the end. A box from (100, 200)
    // to (160, 220) is 60 wide and 20 high; its doubled centre is 260, so the turned text spans x
    // from 120 to 140 and its bottom is (200 + 220 + 60) / 2 = 240.
    const int32_t doubledCentreX = box.left + box.right;
    const int32_t left = (doubledCentreX - box.height()) / 2,
                  right = (doubledCentreX + box.height()) / 2;
    const int32_t bottom = (box.top + box.bottom + box.width()) / 2;
    SCOPED_TRACE(line);
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const core::Rect& key) {
      // One pixel of play on each side absorbs the rounding of the integer halving.
      return std::abs(left - key.left) <= 1 && std::abs(right - key.right) <= 1;
    }));
    // 400 is the height of the chart, so no turned text may run out below it.
    EXPECT_LE(bottom, 400);
  }
  // Lines that are not turned are skipped above, so this count proves that both headers and all
  // six values were turned and checked.
  EXPECT_EQ(turned, 2 + 6);
}

TEST_F(LegacyDataTablePainterTest, NothingWithoutATable) {
  com::ComPtr<IChart> chart = makeTableChart(ChartType::Column, 2, 3);
  chart->setShowDataTableNotify(false);
  // Empty means that the painter itself drew nothing, since paint leaves out what the layout
  // logged.
  EXPECT_TRUE(paint(body(chart)).empty());
}

}  // namespace
}  // namespace chart
