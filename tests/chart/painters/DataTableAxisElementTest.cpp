// The data table under the plot: its room in the layout, the grid lines, the value cells, the
// headings, and the recorded scales layer of a column chart that shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "ChartService.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "common/GoldenFile.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChartScale.h"
#include "interactive/ChartPresenter.h"
#include "module/ProcessServices.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintRecords.h"
#include "painters/scales/DataTableAxisElement.h"
#include "painters/scales/ScalePainter.h"
#include "platform/core/Picture.h"
#include "platform/tql/Utf.h"

namespace chart {
namespace {

using test::logOf;
using test::recordingTarget;

int32_t countStartingWith(const std::vector<std::string>& log, const std::string& prefix) {
  return static_cast<int32_t>(std::count_if(
      log.begin(), log.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

class DataTableAxisElementTest : public test::ChartPaintTest {
 protected:
  /// A chart of type with series x points own values, 600 x 400, its data table shown. The values
  /// run from below 0 to above it, so the points scale stands inside the plot, away from its
  /// bottom edge.
  com::ComPtr<IChart> makeTableChart(ChartType type, int32_t series, int32_t points) {
    com::ComPtr<IChart> chart = createChart();
    test::ChartBuilder(body(chart)).values(series, points, [](int32_t s, int32_t p) {
      return 4 * p + s - 5;
    });
    chart->setChartTypeNotify(chartTypeNumber(type));
    chart->setShowDataTableNotify(true);
    chart->setBounds(core::Rect(0, 0, 600, 400));
    return chart;
  }
  static void recalculate(Chart& engine) {
    com::ComPtr<grphcs::IGraphics> measuring = recordingTarget(600, 400);
    engine.calculator().recalculate(measuring.get());
  }
  static const DataTableAxisElement* table(Chart& engine, std::size_t slot) {
    return dynamic_cast<const DataTableAxisElement*>(
        engine.calculator().isometricElements[slot].get());
  }
};

TEST_F(DataTableAxisElementTest, TheLayoutMakesTheTableOfItsTypeOrDropsIt) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t series;
    int32_t points;
    bool isShown;
    int32_t layout;
  };
  const Case cases[] = {
      {"column: under the plot", ChartType::Column, 2, 3, true, 0},
      {"bar: left of the plot, turned", ChartType::Bar, 2, 3, true, 3},
      {"3-D graph: the series scale's table", ChartType::BarGraph, 2, 3, true, 1},
      {"line types have no table", ChartType::Line, 2, 3, false, 0},
      {"more rows than two thirds of the height", ChartType::Column, 40, 3, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeTableChart(c.type, c.series, c.points);
    Chart& engine = body(chart);
    recalculate(engine);
    EXPECT_EQ(engine.calculator().showDataTable, c.isShown);
    const std::size_t slot = isIsometricType(c.type) ? 2 : 0;
    const DataTableAxisElement* element = table(engine, slot);
    ASSERT_EQ(element != nullptr, c.isShown);
    if (!element) continue;
    EXPECT_EQ(element->tableLayout(), c.layout);
    // The body's room is kept below the plot proper (at its left for bars).
    const int32_t room =
        c.layout == 3 ? engine.calculator().valueLabelWidth : engine.calculator().bottomMargin;
    EXPECT_GE(room, element->bodyHeight());
  }
}

TEST_F(DataTableAxisElementTest, TheGridDrawsTheLinesOfItsSettings) {
  struct Case {
    const char* name;
    bool horizontal;
    bool vertical;
    int32_t lines;
  };
  // Two rows of three columns: the top line along the plot's bottom edge and 3 body lines, then
  // the left border and 4 column lines.
  const Case cases[] = {
      {"both", true, true, 1 + 3 + 1 + 4},
      {"horizontal only", true, false, 1 + 3},
      {"vertical only", false, true, 1 + 4},
      {"neither", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeTableChart(ChartType::Column, 2, 3);
    chart->setHorizontalLinesInDataTableNotify(c.horizontal);
    chart->setVerticalLinesDataTableNotify(c.vertical);
    Chart& engine = body(chart);
    recalculate(engine);
    const DataTableAxisElement* element = table(engine, 0);
    ASSERT_NE(element, nullptr);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
    const ChartCalculator& calculation = engine.calculator();
    element->drawTable(engine.paintContext(target.get(), false), calculation.plotRect,
                       calculation.categoryStep + calculation.categoryGroupGap);
    const std::vector<std::string> log = logOf(target.get());
    EXPECT_EQ(countStartingWith(log, "drawLineXY "), c.lines);
    // The values are drawn whatever the grid.
    EXPECT_EQ(countStartingWith(log, "drawText "), 6);
  }
}

/// The bounds of a region's four corners.
test::ScreenBox regionBox(const double* xs, const double* ys) {
  return test::ScreenBox{*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
                         *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4)};
}

TEST_F(DataTableAxisElementTest, EachTextLiesInTheCellThatItsRegionGives) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t points;
    bool headingsTurned;
  };
  // Two series; the headings "Point 1" .. of the recording target's fixed metrics crowd at 14
  // points. In a bar chart the headings run along the scale, turned, while they fit.
  const Case cases[] = {
      {"column, headings upright", ChartType::Column, 3, false},
      {"column, headings turned", ChartType::Column, 14, true},
      {"bar, headings turned along the scale", ChartType::Bar, 3, true},
      {"bar, headings upright across their band", ChartType::Bar, 14, false},
  };
  // A quarter turn of odd and even sides sits half a pixel off its cell.
  constexpr double kTolerance = 0.5;
  constexpr int32_t kLabelsNone = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeTableChart(c.type, 2, c.points);
    com::queryInterface<IChartScale>(chart->getValuesScale())->setScaleLabelLocation(kLabelsNone);
    Chart& engine = body(chart);
    recalculate(engine);
    engine.refreshPaintState();
    ASSERT_TRUE(engine.isInteractive());
    engine.paintRecords().clear();
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
    ScalePainter(engine.paintContext(target.get(), false)).drawScaleAxesAndLabels();
    // The cells record their regions as they are drawn, the headings theirs after the cells.
    const std::vector<grphcs::ops::DrawText> calls = test::drawTextCalls(target.get());
    const auto& cells = engine.paintRecords().hitRegions();
    const auto& headings = engine.paintRecords().textRegions();
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(2 * c.points));
    ASSERT_EQ(calls.size(), cells.size() + headings.size());
    for (std::size_t k = 0; k < calls.size(); ++k) {
      const test::ScreenBox drawn = test::onScreen(calls[k]);
      SCOPED_TRACE(tql::toUtf8(calls[k].text) + " on the screen at " + drawn.text());
      const test::ScreenBox cell =
          k < cells.size()
              ? regionBox(cells[k].coordinates.data(), cells[k].coordinates.data() + 4)
              : regionBox(headings[k - cells.size()].cornerX, headings[k - cells.size()].cornerY);
      EXPECT_TRUE(cell.holds(drawn, kTolerance)) << "beyond its cell " << cell.text();
    }
    // The point headings are drawn first among the headings.
    EXPECT_EQ(calls[cells.size()].font.lfEscapement, c.headingsTurned ? 900 : 0);
  }
}

TEST_F(DataTableAxisElementTest, CellsTooNarrowForATextAreSkipped) {
  struct Case {
    double unit;
    int32_t texts;
  };
  const Case cases[] = {{2.0, 0}, {3.0, 6}};
  com::ComPtr<IChart> chart = makeTableChart(ChartType::Column, 2, 3);
  Chart& engine = body(chart);
  recalculate(engine);
  const DataTableAxisElement* element = table(engine, 0);
  ASSERT_NE(element, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
    element->drawTable(engine.paintContext(target.get(), false), engine.calculator().plotRect,
                       c.unit);
    EXPECT_EQ(countStartingWith(logOf(target.get()), "drawText "), c.texts);
  }
}

TEST_F(DataTableAxisElementTest, ColumnHeadingsTurnAndSpanColumnsWhenTheyCrowd) {
  struct Case {
    int32_t length;
    double angle;
    int32_t multiplier;
  };
  // Ten points; the headings are "1" .. "10" of the recording target's fixed metrics.
  const Case cases[] = {{2000, 0.0, 1}, {10, 90.0, 0}};
  com::ComPtr<IChart> chart = makeTableChart(ChartType::Column, 2, 10);
  Chart& engine = body(chart);
  recalculate(engine);
  auto* element = const_cast<DataTableAxisElement*>(table(engine, 0));
  ASSERT_NE(element, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    element->measureHeadingBand(c.length);
    EXPECT_EQ(element->labelAngle(), c.angle);
    if (c.multiplier > 0)
      EXPECT_EQ(element->labelMultiplier(), c.multiplier);
    else
      EXPECT_GT(element->labelMultiplier(), 1);
  }
  // A slot of no pixels at all shows the first heading over the whole table.
  element->measureHeadingBand(0);
  EXPECT_EQ(element->labelMultiplier(), 10);
}

TEST_F(DataTableAxisElementTest, EachSeriesRowTakesItsOwnFormatElseTheChartsOnBothRoutes) {
  // Series 1 has a format of its own; series 0 falls back to the chart's.
  for (const int32_t version : test::kRouteVersions) {
    SCOPED_TRACE(version);
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = createChart();
    test::ChartBuilder(body(chart)).values(2, 3, [](int32_t s, int32_t p) {
      return (s + 1) * 10 + p;
    });
    chart->setChartTypeNotify(chartTypeNumber(ChartType::Column));
    chart->setShowDataTableNotify(true);
    chart->setBounds(core::Rect(0, 0, 600, 400));
    const tql::WString language = body(chart).currentLanguage();
    chart->setDataTableFormatNotify(core::LocalWString(language.view(), tql::WString(u"NFD=1")));
    chart->setSeriesDataTableFormat(1, core::LocalWString(language.view(), tql::WString(u"NFD=3")));
    com::ComPtr<IChartScale> values = com::queryInterface<IChartScale>(chart->getValuesScale());
    constexpr int32_t kLabelsNone = 1;
    values->setScaleLabelLocation(kLabelsNone);
    const core::Rect rect(0, 0, 600, 400);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(600, 400);
    getRuntimeEnvironment()->renderMarkup(chart.get(), target.get(), &rect, 1.0, false, false,
                                          false);
    std::vector<std::string> texts;
    for (const grphcs::ops::DrawText& call : test::drawTextCalls(target.get()))
      texts.push_back(tql::toUtf8(call.text));
    for (const char* expected : {"10.0", "11.0", "12.0", "20.000", "21.000", "22.000"})
      EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(expected)), 1)
          << expected << " in " << ::testing::PrintToString(texts);
  }
}

TEST_F(DataTableAxisElementTest, TheScalesOfAColumnChartWithItsTableAreUnchanged) {
  com::ComPtr<IChart> chart = makeTableChart(ChartType::Column, 2, 3);
  chart->setShowLegendNotify(true);
  Chart& engine = body(chart);
  com::ComPtr<grphcs::IGraphics> background = recordingTarget(600, 400);
  ScalePainter(engine.paintContext(background.get(), false)).drawScales();
  com::ComPtr<grphcs::IGraphics> scales = recordingTarget(600, 400);
  ScalePainter(engine.paintContext(scales.get(), false)).drawPointScaleLabels();
  std::string text = "# plot background\n";
  for (const std::string& line : logOf(background.get())) text += line + "\n";
  text += "# scales layer\n";
  for (const std::string& line : logOf(scales.get())) text += line + "\n";
  EXPECT_TRUE(golden::matchesGolden("painters", "column_data_table.txt", text));

  // A picture to look at; the bytes are what the test checks.
  core::KyPicture picture;
  chart->getPicture(picture, 600, 400, core::kPictureFormatPng, false, nullptr, nullptr, nullptr);
  ASSERT_FALSE(picture.data().empty());
  std::ofstream("/tmp/chart_data_table.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(picture.data().data()),
             static_cast<std::streamsize>(picture.data().size()));
}

}  // namespace
}  // namespace chart
