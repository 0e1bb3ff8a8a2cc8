// The painting of Scatter and Bubble charts: the series lines at skipped points, the hit test of
// the nearest drawn points and of category columns, the scale labels of the scatter axes, and
// golden recording logs of both types over their sample data.
#include "painters/scatter/ScatterPlot.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/painters/SeededSampleRandom.h"
#include "common/GoldenFile.h"
#include "engine/ChartTypes.h"
#include "paint/ChartHitRegion.h"
#include "paint/HitRecord.h"
#include "paint/PaintRecords.h"
#include "paint/ScatterDataModel.h"
#include "painters/scales/ScaleElementBase.h"
#include "platform/tql/Utf.h"

namespace chart {
namespace {

using test::linesOf;
using test::logOf;
using test::recordingTarget;

// The tests feed chosen data or hand-made positions to the plot and compare what it records: draw
// calls on a recording target, hit regions and drawn points in the paint records. scatterChart
// comes first in a test that uses the fixture's chart, since it creates the chart and target that
// context() combines with the shared records. Where a test needs known pixels, it overwrites the
// plot rectangle or a scale after the recalculation. The two dense and sample-data tests compare
// whole logs with golden files.
constexpr int32_t kConnectWithBase = 3;
constexpr int32_t kConnectUnskipped = 2;

// The chart and the target are replaced by each scatterChart call, but m_records lives through the
// whole test, so a loop that reads it has to clear it for each case.
class ScatterPaintTest : public test::ChartPaintTest {
 protected:
  /// A chart of type over rows of values, series 0 giving the points-axis values.
  Chart& scatterChart(ChartType type, const std::vector<std::vector<double>>& rows) {
    const int32_t series = static_cast<int32_t>(rows.size());
    // The first row sets the point count, so there must be at least one row and no row may be
    // shorter than the first.
    const int32_t points = static_cast<int32_t>(rows.front().size());
    m_chart = makeChart(series, points, core::Rect(0, 0, 400, 300));
    m_chart->setChartTypeNotify(chartTypeNumber(type));
    for (int32_t s = 0; s < series; ++s)
      for (int32_t p = 0; p < points; ++p)
        m_chart->setValueNotify(
            p, s, core::Value(rows[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)]),
            core::Value(), tql::WString(), false);
    // The reference stays usable only while m_chart holds this chart, so it should not be kept
    // across the next scatterChart call.
    Chart& engine = body(m_chart);
    // Source 1 with series 0 takes the x values from the first row. Both settings are silent, so
    // the explicit recalculation below is what brings them into the plot.
    engine.setPointsAxisValuesSource(1, SetOptions::silent());
    engine.setPointsAxisSeries(0, SetOptions::silent());
    engine.calculator().recalculate(nullptr);
    engine.refreshPaintState();
    // A new target for each chart keeps the calls counted in one case apart from those of the case
    // before.
    m_target = recordingTarget(400, 300);
    return engine;
  }
  // The context points at the fixture's own records, so whatever is painted through it can be read
  // from m_records afterwards.
  PaintContext context() {
    PaintContext c = body(m_chart).paintContext(m_target.get(), false);
    c.records = &m_records;
    return c;
  }

  com::ComPtr<IChart> m_chart;
  com::ComPtr<grphcs::IGraphics> m_target;
  PaintRecords m_records;
};

// In the first case the runs 0-1 and 3-5 give two polylines, and the gap at 2 gives one drop from
// point 1 and one rise to point 3. In the second, the points 0, 2 and 4 stand alone, so there are
// three drops and no polyline. Mode 2 joins the same three points into a single polyline, but
// needs at least two of them.
TEST_F(ScatterPaintTest, SeriesLinesBreakJoinOrDropToTheBaseAtSkippedPoints) {
  const struct {
    const char* name;
    std::vector<bool> skipped;
    int32_t mode;
    std::size_t polylines;
    std::size_t drops;
    bool joined;
  } cases[] = {
      {"a gap bridged down to the base value and up again",
       {false, false, true, false, false, false},
       kConnectWithBase,
       2,
       2,
       false},
      {"isolated points hang on the base value",
       {false, true, false, true, false},
       kConnectWithBase,
       0,
       3,
       false},
      {"unskipped values joined over the gaps",
       {false, true, false, true, false},
       kConnectUnskipped,
       1,
       0,
       true},
      {"one unskipped value joins nothing",
       {true, true, false, true, true},
       kConnectUnskipped,
       0,
       0,
       false},
      {"runs of one point draw no line", {false, true, false, true, false}, 0, 0, 0, false},
      {"a refused mode leaves the stored one", {false, false, false}, 7, 1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& chart = scatterChart(ChartType::Scatter, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}});
    // An unknown mode is refused by the setters and the readers, so the chart keeps mode 0:
    // a run of three unskipped points is one line.
    const bool known = c.mode >= 0 && c.mode <= kConnectWithBase;
    if (known)
      chart.setPointsConnectionAcrossSkippedValues(c.mode, SetOptions::silent());
    else
      EXPECT_FALSE(chart.setPointsConnectionAcrossSkippedValues(c.mode, SetOptions::silent()));
    EXPECT_EQ(chart.getPointsConnectionAcrossSkippedValues(), known ? c.mode : 0);
    m_records.clear();
    std::vector<core::Point> screen;
    // The positions are handed straight to the painter, ten pixels apart on one height, one for
    // each skipped flag. The chart's six values therefore do not decide where the polyline points
    // lie.
    for (std::size_t j = 0; j < c.skipped.size(); ++j)
      screen.emplace_back(10 * static_cast<int32_t>(j), 100);
    // The flag starts as the opposite of the expected answer, so a painter that leaves it
    // unwritten fails the check.
    bool joined = !c.joined;
    chart.scatterPlot()->pointPainter().drawSeriesLine(context(), screen, c.skipped, 1, 0xFF0000FFu,
                                                       joined);
    EXPECT_EQ(linesOf(m_target.get(), "drawPolyline").size(), c.polylines);
    EXPECT_EQ(linesOf(m_target.get(), "drawLineXY").size(), c.drops);
    // The flag is compared only for the mode that joins unskipped values; in the other modes its
    // value is left open.
    if (c.mode == kConnectUnskipped) {
      EXPECT_EQ(joined, c.joined);
    }
    // Hit regions must exist exactly when something was drawn, whether a polyline or a drop to the
    // base.
    EXPECT_EQ(m_records.hitRegions().empty(), c.polylines == 0 && c.drops == 0);
  }
}

TEST_F(ScatterPaintTest, TheHitTestFindsTheNearestDrawnPointsOnly) {
  Chart& chart = scatterChart(ChartType::Scatter, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  // The line width of series 2 decides the size of the anchor square checked at the end, so it is
  // set before the recalculation.
  test::editSeries(chart, 2, [&](SeriesData& record) { record.Line = core::KyLine(1, 1); });
  chart.calculator().recalculate(nullptr);
  const ScatterPlot& plot = *chart.scatterPlot();
  const ScatterDataModel& model = *chart.scatterDataModel();
  // The hit test searches this list instead of painted output. Two entries share the pixel (20,
  // 10) to tell values at one pixel from values that are merely equally far away. From (15, 10)
  // both pixels are 5 away and only the first entry counts; from (21, 11) both entries at (20, 10)
  // are returned.
  const std::vector<DrawnPoint> drawn = {{core::Point(10, 10), 1, 0},
                                         {core::Point(20, 10), 1, 1},
                                         {core::Point(20, 10), 2, 1},
                                         {core::Point(40, 40), 2, 2}};
  const struct {
    const char* name;
    core::Point q;
    std::vector<std::pair<int32_t, int32_t>> hits;
  } cases[] = {
      {"between two points at equal distance: the first in list order",
       core::Point(15, 10),
       {{1, 0}}},
      {"two values drawn at one pixel are both reported", core::Point(21, 11), {{1, 1}, {2, 1}}},
      {"far away: still the nearest", core::Point(90, 90), {{2, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HitTestResult result;
    plot.collectHitRegions(c.q, result, false, drawn);
    ASSERT_EQ(result.hits.size(), c.hits.size());
    for (std::size_t k = 0; k < c.hits.size(); ++k) {
      // Hits carry the ids of series and points, not their indices, so the expected indices are
      // translated through the model.
      EXPECT_EQ(result.hits[k].item.first, model.getSeriesId(c.hits[k].first));
      EXPECT_EQ(result.hits[k].item.second, model.getPointId(c.hits[k].second));
    }
    EXPECT_TRUE(result.anchored);
  }
  // A series line of width 1: the square reaches four pixels from the point.
  HitTestResult result;
  // The nearest entry is (40, 40) of series 2, and four pixels on each side give 36 to 44 both
  // ways. The square is centred on the drawn point, not on the queried one.
  plot.collectHitRegions(core::Point(38, 41), result, false, drawn);
  EXPECT_EQ(result.anchor, core::Rect(36, 36, 44, 44));
  HitTestResult untouched;
  // With nothing drawn there is no nearest point, and the result stays as it was constructed.
  plot.collectHitRegions(core::Point(1, 1), untouched, false, {});
  EXPECT_TRUE(untouched.hits.empty());
  EXPECT_FALSE(untouched.anchored);
}

TEST_F(ScatterPaintTest, CategoryColumnsReportTheirValuesAndNeverAnIndexBelowZero) {
  Chart& chart = scatterChart(ChartType::Scatter, {{1, 2, 3}, {4, 5, 6}});
  // Points titled by plain texts make a categorical points axis.
  chart.setPointsAxisValuesSource(2, SetOptions::silent());
  chart.calculator().recalculate(nullptr);
  ScatterPlot& plot = *chart.scatterPlot();
  const ScatterDataModel& model = *chart.scatterDataModel();
  ASSERT_TRUE(chart.isPointsAxisCategorical());
  // With 400 pixels for four steps, a category is 100 pixels wide. Pixel 200 then lies at axis
  // value 2, which is the point with index 1, because the first point stands at 1. The pixels -50
  // and 900 lie outside and are held to the first and last point, 0 and 2.
  plot.layoutState().plot = core::Rect(0, 0, 400, 300);
  ScatterValueRange& x = plot.axes().x.scaleRange;
  const struct {
    const char* name;
    int32_t stepCount;
    double minimum;
    double maximum;
    int32_t q;
    int32_t point;
  } cases[] = {
      {"the category under the point", 4, 0, 4, 200, 1},
      {"left of the first category", 4, 0, 4, -50, 0},
      {"right of the last category", 4, 0, 4, 900, 2},
      {"one step only", 1, 0, 1, 200, -1},
      {"no span", 0, 3, 3, 200, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    x.stepCount = c.stepCount;
    x.minimum = core::Numeric(c.minimum);
    x.maximum = core::Numeric(c.maximum);
    x.step = core::Numeric(1);
    HitTestResult result;
    // Passing true asks for the column under the pixel. The list of drawn points is empty, so the
    // hits can only come from the category scale.
    plot.collectHitRegions(core::Point(c.q, 50), result, true, {});
    // A point of -1 stands for no hit: a single step or a zero span leaves no column to choose.
    if (c.point < 0) {
      EXPECT_TRUE(result.hits.empty());
      continue;
    }
    // On a categorical axis the first row is no longer used for x, so both rows count as value
    // series and a column gives two hits.
    ASSERT_EQ(result.hits.size(), 2u) << "one value per value series";
    EXPECT_EQ(result.hits[0].item.second, model.getPointId(c.point));
    EXPECT_FALSE(result.anchored);
  }
}

TEST_F(ScatterPaintTest, TheScaleLabelsAreTheScatterPlotsOwnScaleValues) {
  Chart& chart = scatterChart(ChartType::Scatter, {{0, 5, 10}, {2, 7, 12}});
  chart.calculator().recalculate(nullptr);
  ScatterPlot& plot = *chart.scatterPlot();
  // An element of another type or without a generator yields an empty list, so the size checks
  // fail instead of the test reading through a null pointer.
  auto labelsOf = [](const std::shared_ptr<IsometricElement>& element) {
    std::vector<std::string> labels;
    const auto* base = dynamic_cast<const ScaleElementBase*>(element.get());
    if (!base || !base->generator()) return labels;
    for (int32_t i = 0; i < base->generator()->labelCount(); ++i)
      labels.push_back(tql::toUtf8(base->generator()->label(i)));
    return labels;
  };
  const ScatterValueRange& x = plot.axes().x.scaleRange;
  const ScatterValueRange& y = plot.axes().y.scaleRange;
  const std::vector<std::string> xLabels = labelsOf(plot.layoutState().xElement);
  const std::vector<std::string> yLabels = labelsOf(plot.layoutState().yElement);
  // Labels stand at both ends of each step, so there is one more label than steps: four steps
  // would need five labels.
  ASSERT_EQ(xLabels.size(), static_cast<std::size_t>(x.stepCount) + 1);
  ASSERT_EQ(yLabels.size(), static_cast<std::size_t>(y.stepCount) + 1);
  EXPECT_EQ(xLabels.front(), tql::toUtf8(x.minimum.toString()));
  EXPECT_EQ(xLabels.back(), tql::toUtf8(x.maximum.toString()));
  EXPECT_EQ(yLabels.front(), tql::toUtf8(y.minimum.toString()));
  // The labels are measured: the plot keeps room for them beyond the minimum margin.
  EXPECT_GT(plot.layoutState().plot.left, 3);
  // Pixels grow downward, so the room below the plot is the target height of 300 minus the plot's
  // bottom.
  EXPECT_GT(300 - plot.layoutState().plot.bottom, 3);
}

TEST_F(ScatterPaintTest, ValueLabelsShowThePartsTheLabelTypeChooses) {
  const struct {
    const char* name;
    int32_t labelType;
    std::vector<std::string> texts;
  } cases[] = {
      {"values", 2, {"4.5", "6.5"}},
      {"percent has no meaning here", 3, {}},
      {"series and value, no percent", 6, {"S, 4.5", "S, 6.5"}},
      {"point and value: the points-axis value", 10, {"1, 4.5", "3, 6.5"}},
  };
  // The texts of a picture with labels of labelType, sorted.
  auto textsWith = [this](int32_t labelType) {
    scatterChart(ChartType::Scatter, {{1, 3}, {4.5, 6.5}});
    m_chart->setSeriesTextAt(1, test::englishText(u"S"));
    m_chart->setLabelTypeNotify(labelType);
    m_chart->drawToSize(m_target.get(), core::Rect(0, 0, 400, 300), false, 100);
    std::multiset<std::string> texts;
    for (const test::DrawnText& text : test::drawnTexts(m_target.get())) texts.insert(text.text);
    return texts;
  };
  // Label type 0 gives the texts that appear without value labels. Taking them away from each
  // later picture leaves just the value labels.
  const std::multiset<std::string> withoutLabels = textsWith(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::multiset<std::string> labels = textsWith(c.labelType);
    for (const std::string& text : withoutLabels) {
      // Erasing through the iterator removes one occurrence. Erasing by text would remove all
      // equal ones, and a value label reading 4.5 would vanish if an axis label read the same.
      const auto found = labels.find(text);
      if (found != labels.end()) labels.erase(found);
    }
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.end()), c.texts);
  }
}

TEST_F(ScatterPaintTest, DensePointsDrawTheirMarkersHitRegionsAndLabelsUnchanged) {
  // Markers alone are drawn as their points are located; lines and labels look at neighbours.
  // The log of each case was written before the painter stopped holding every point at once.
  const struct {
    const char* name;
    ChartType type;
    bool line;
    int32_t labelType;
  } cases[] = {
      {"markers", ChartType::Scatter, false, 0},
      {"bubbles", ChartType::Bubble, false, 0},
      {"markers and lines", ChartType::Scatter, true, 0},
      {"markers and labels", ChartType::Scatter, false, 2},
  };
  std::vector<std::string> log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    constexpr int32_t kPoints = 48;
    std::vector<std::vector<double>> rows(4, std::vector<double>(kPoints));
    // The values are fixed arithmetic, so each run gives the same log. As 37 and 48 share no
    // factor, row 0 takes every half step from 0 to 23.5 once, in mixed order: point 1 is at 18.5.
    // Row 1 runs from -3.25 to 12.75 and so leaves the scale set below at both ends, row 2 reaches
    // up to 18, and row 3 stays within it at 1 to 9.
    for (int32_t p = 0; p < kPoints; ++p) {
      const std::size_t k = static_cast<std::size_t>(p);
      rows[0][k] = (p * 37 % kPoints) * 0.5;
      rows[1][k] = (p * 11 % 17) - 3.25;
      rows[2][k] = (p * 5 % 13) * 1.5;
      rows[3][k] = (p * 7 % 9) + 1.0;
    }
    // The emptied cells that follow are written series first, then point, and swapped for the
    // setter: {0, 3} removes the points-axis value of point 3, {1, 9} and {1, 10} form a run in
    // series 1.
    Chart& chart = scatterChart(c.type, rows);
    // Missing numbers leave points out: a points-axis value, a value, runs of values.
    for (const std::pair<int32_t, int32_t>& cell :
         {std::pair{0, 3}, std::pair{1, 0}, std::pair{1, 9}, std::pair{1, 10}, std::pair{2, 47},
          std::pair{2, 20}, std::pair{3, 21}})
      m_chart->setValueNotify(cell.second, cell.first, core::Value(), core::Value(), tql::WString(),
                              false);
    if (c.line) {
      chart.setPointsConnection(1, SetOptions::silent());
      // Series 0 only supplies x values, so the lines are given to series 1 to 3.
      for (int32_t s = 1; s < 4; ++s)
        test::editSeries(chart, s, [&](SeriesData& record) { record.Line = core::KyLine(1, 1); });
    }
    if (c.labelType != 0) m_chart->setLabelTypeNotify(c.labelType);
    chart.calculator().recalculate(nullptr);
    chart.refreshPaintState();
    ScatterPlot& plot = *chart.scatterPlot();
    // Recalculating lays out the plot again, so the fixed rectangle and the narrower y scale must
    // be set after it and directly before painting.
    plot.layoutState().plot = core::Rect(20, 10, 380, 280);
    // A scale narrower than the data: the points outside it are not drawn.
    ScatterValueRange& y = plot.axes().y.scaleRange;
    y.minimum = core::Numeric(-1);
    y.maximum = core::Numeric(10);
    m_records.clear();
    plot.paint(context());
    // All cases go into one golden file, so a heading separates them and their order is part of
    // the expected text.
    log.push_back(std::string("# ") + c.name);
    for (const std::string& line : logOf(m_target.get())) log.push_back(line);
    // Logging the drawn points as well pins their order and which points were left out, which the
    // draw calls alone do not name.
    for (const DrawnPoint& point : m_records.drawnPoints()) {
      std::ostringstream line;
      line << "drawn " << point.series << " " << point.point << " at " << point.position.x << " "
           << point.position.y;
      log.push_back(line.str());
    }
    for (const ChartHitRegion& region : m_records.hitRegions()) {
      std::ostringstream line;
      // Fixed notation with six decimals gives the coordinates one text form for the comparison
      // with the file.
      line << std::fixed << std::setprecision(6) << "region " << region.kind << " " << region.series
           << " " << region.point << " " << region.itemKind;
      for (double coordinate : region.coordinates) line << " " << coordinate;
      log.push_back(line.str());
    }
  }
  EXPECT_TRUE(golden::matchesGolden("scatter", "dense_points.txt", golden::joinLines(log)));
}

TEST_F(ScatterPaintTest, PicturesOfTheSampleDataAreUnchanged) {
  // No values are set in this test; design mode is switched on before the charts are created so
  // that they show sample data.
  setDesignMode(true);
  // Sample values come from the module's generator: each picture starts it afresh.
  const struct {
    ChartType type;
    const char* file;
  } cases[] = {{ChartType::Scatter, "scatter_picture.txt"},
               {ChartType::Bubble, "bubble_picture.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The seeded generator has to exist before the chart is created and stay alive until it is
    // drawn, so it is declared first in the loop body.
    const test::SeededSampleRandom random;
    com::ComPtr<IChart> chart = createChart();
    chart->setChartTypeNotify(chartTypeNumber(c.type));
    chart->setTitleTextNotify(test::englishText(u"Sample"));
    chart->setShowTitleNotify(true);
    chart->setShowLegendNotify(true);
    const core::Rect bounds(0, 0, 640, 420);
    chart->setBounds(bounds);
    com::ComPtr<grphcs::IGraphics> target = recordingTarget(bounds.width(), bounds.height());
    chart->drawToSize(target.get(), bounds, false, 100);
    // A picture without any filled rectangle or ellipse fails here, apart from the comparison with
    // the golden file.
    EXPECT_FALSE(linesOf(target.get(), "fillRectangle").empty() &&
                 linesOf(target.get(), "fillEllipse").empty());
    EXPECT_TRUE(golden::matchesGolden("scatter", c.file, golden::joinLines(logOf(target.get()))));
  }
}

}  // namespace
}  // namespace chart
