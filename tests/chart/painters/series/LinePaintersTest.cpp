// Line, Step and StackedLine charts drawn on the recording target: whole bodies against golden
// logs, and the rules of steps, isolated values, smoothing and the reveal clip.
#include "painters/series/LineSeries.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/painters/SeededSampleRandom.h"
#include "common/GoldenFile.h"
#include "engine/ChartProperties.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculator.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/SeriesPathBuilder.h"
#include "painters/series/SeriesPaintContext.h"

namespace chart {
namespace {

using test::linesOf;
using test::logOf;
using test::recordingTarget;

// The recording target is created with this width and height as well, so the chart fills its
// target exactly.
constexpr core::Rect kBounds(0, 0, 600, 400);

// Shared set-up for the tests: chartOf builds a chart from a table of values, and bodyLog draws
// its body and leaves the target in m_target, so a test can look up single operations after the
// drawing.
class LinePaintersTest : public test::ChartPaintTest {
 protected:
  /// A chart of type over values (one row per series; nullopt is a skipped value), markers off.
  Chart& chartOf(ChartType type, const std::vector<std::vector<std::optional<double>>>& values) {
    // The first row sets the number of points for the whole chart. There must be at least one row,
    // and no row may be shorter than the first, since the loops below index without a check.
    const int32_t series = static_cast<int32_t>(values.size());
    const int32_t points = static_cast<int32_t>(values[0].size());
    m_chart = makeChart(series, points, kBounds);
    m_chart->setChartTypeNotify(chartTypeNumber(type));
    for (int32_t s = 0; s < series; ++s)
      for (int32_t p = 0; p < points; ++p) {
        const std::optional<double>& v =
            values[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)];
        // A skipped value goes in as text that is no number. It counts as skipped only together
        // with the nonnumeric value use of 2 set after the loop.
        m_chart->setValueNotify(p, s, v ? core::Value(*v) : core::Value(u"none"), core::Value(),
                                tql::WString(), false);
      }
    Chart& engine = body(m_chart);
    engine.setNonnumericValueUse(2, SetOptions::silent());
    // Without markers, an ellipse in the log cannot come from one by accident. Tests that want
    // markers switch them on for a series afterwards.
    for (int32_t s = 0; s < series; ++s)
      test::editSeries(engine, s, [&](SeriesData& record) { record.Marker = kMarkerNone; });
    return engine;
  }
  /// The chart's body alone, drawn at the chart's size.
  std::string bodyLog(Chart& engine, bool recalculate = true) {
    // Passing false keeps the scale and layout of the last calculation, so a value edited since
    // then is drawn against the old scale.
    if (recalculate) engine.refreshPaintState();
    // A new target for each drawing keeps operations of an earlier one out of the log.
    m_target = recordingTarget(kBounds.width(), kBounds.height());
    engine.drawByChartType(m_target.get(), false);
    return golden::joinLines(logOf(m_target.get()));
  }

  com::ComPtr<IChart> m_chart;
  com::ComPtr<grphcs::IGraphics> m_target;
};

TEST_F(LinePaintersTest, TheSampleDataOfEachTypeIsDrawnAsBefore) {
  struct Case {
    ChartType type;
    const char* file;
  };
  const Case cases[] = {{ChartType::Line, "line_sample.txt"},
                        {ChartType::Step, "step_sample.txt"},
                        {ChartType::StackedLine, "stacked_line_sample.txt"}};
  // Design mode comes before the charts are created. They are given no values here, and the
  // assertion on sample data below depends on it.
  setDesignMode(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Constructed anew in each round and alive until its end, so the sample values of one type do
    // not depend on which types were drawn before it.
    const test::SeededSampleRandom random;
    m_chart = createChart();
    m_chart->setChartTypeNotify(chartTypeNumber(c.type));
    m_chart->setBounds(kBounds);
    Chart& engine = body(m_chart);
    ASSERT_TRUE(engine.isShowingSampleData());
    const std::string log = bodyLog(engine);
    // Guards against a golden file that agrees with a drawing without any line: at least one path
    // or polyline must be there, whichever of the two the type uses.
    EXPECT_FALSE(linesOf(m_target.get(), "drawPath").empty() &&
                 linesOf(m_target.get(), "drawPolyline").empty());
    EXPECT_TRUE(golden::matchesGolden("series", c.file, log));
  }
}

TEST_F(LinePaintersTest, SkippedNegativeAndOverTheTopValuesAreDrawnAsBefore) {
  struct Case {
    ChartType type;
    const char* file;
  };
  const Case cases[] = {{ChartType::Line, "line_fixture.txt"},
                        {ChartType::Step, "step_fixture.txt"},
                        {ChartType::StackedLine, "stacked_line_fixture.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The first series holds a gap at index 1, a negative value at index 2 and, at index 3, the 8
    // that is raised to 14 below. The second series is plain and carries the markers.
    Chart& engine =
        chartOf(c.type, {{3.0, std::nullopt, -2.0, 8.0, 5.0}, {1.0, 2.0, 4.0, 2.0, 1.0}});
    engine.setLabelType(2, SetOptions::silent());
    test::editSeries(engine, 1, [&](SeriesData& record) { record.Marker = 1; });
    // The scale stays as calculated while a value grows past its top.
    engine.refreshPaintState();
    test::editSeries(engine, 0,
                     [&](SeriesData& record) { record.Values[3].setValue(core::Value(14.0)); });
    // The false matters: a recalculation here would fit the scale to the 14, and nothing would
    // reach past the top any more.
    EXPECT_TRUE(golden::matchesGolden("series", c.file, bodyLog(engine, false)));
  }
}

/// The points of the log's polylines and lines, in order.
std::vector<core::Point> strokedPoints(grphcs::IGraphics* target) {
  // Reads back coordinates written as (x,y) pairs, negative ones included. Corners of one polyline
  // come out once, whereas separate lines would give a shared corner twice, so a count of points
  // also tells how the stroke was drawn.
  std::vector<core::Point> points;
  static const std::regex point(R"(\((-?\d+),(-?\d+)\))");
  for (const std::string& line : logOf(target)) {
    // A search with rfind from position 0 is a test for a prefix. The space after the name keeps
    // out operations whose names merely begin the same way.
    if (line.rfind("drawPolyline ", 0) != 0 && line.rfind("drawLine ", 0) != 0) continue;
    for (std::sregex_iterator it(line.begin(), line.end(), point), end; it != end; ++it)
      points.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
  }
  return points;
}

TEST_F(LinePaintersTest, AStepGoesUpOrDownAtAValueThenAcrossToTheNext) {
  // With heights h(v) and category positions x0 to x2, the values 1, 3, 2 give (x0,h1), (x0,h3),
  // (x1,h3), (x1,h2), (x2,h2): three values make five points. A smaller y is higher on the target,
  // so "up" is checked with less-than.
  Chart& engine = chartOf(ChartType::Step, {{1.0, 3.0, 2.0}});
  bodyLog(engine);
  const std::vector<core::Point> points = strokedPoints(m_target.get());
  ASSERT_EQ(points.size(), 5u);
  const core::Point& start = points[0];
  EXPECT_EQ(points[1].x, start.x) << "up at the first x";
  EXPECT_LT(points[1].y, start.y);
  EXPECT_EQ(points[2].y, points[1].y) << "across to the second x";
  EXPECT_GT(points[2].x, points[1].x);
  EXPECT_EQ(points[3].x, points[2].x) << "down at the second x";
  EXPECT_GT(points[3].y, points[2].y);
  EXPECT_LT(points[3].y, start.y);
  EXPECT_EQ(points[4].y, points[3].y) << "across to the third x";
  EXPECT_GT(points[4].x, points[3].x);
}

TEST_F(LinePaintersTest, ValuesNoSegmentReachesGetADotOnNewerHostsOnly) {
  struct Case {
    const char* name;
    int32_t version;
    int32_t skippedValues;  // PointsConnectionAcrossSkippedValues
    std::size_t dots;
  };
  // Both values stand alone beside the gap, so with no connection neither belongs to a segment.
  // The automatic setting 0 then gives two dots for version 80313 and none for 80312. Settings 2
  // and 3 draw segments that reach both values, which leaves nothing to mark.
  const Case cases[] = {{"auto, after 8.3.12", 80313, 0, 2},
                        {"auto, at 8.3.12", 80312, 0, 0},
                        {"connected across the gap", 80313, 2, 0},
                        {"dropped to the base", 80313, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    Chart& engine = chartOf(ChartType::Line, {{10.0, std::nullopt, 20.0}});
    engine.setPointsConnectionAcrossSkippedValues(c.skippedValues, SetOptions::silent());
    bodyLog(engine);
    // Markers are off in chartOf, so an ellipse in this log is a dot for an isolated value.
    EXPECT_EQ(linesOf(m_target.get(), "fillEllipse").size(), c.dots);
  }
}

TEST_F(LinePaintersTest, SeriesDrawnAsLinesInColumnAndBarChartsRunThroughTheCategoryCentres) {
  struct Case {
    const char* name;
    ChartType type;
    bool horizontal;
    bool reversed;
  };
  const Case cases[] = {{"columns", ChartType::Column, false, false},
                        {"bars", ChartType::Bar, true, false},
                        {"bars from the top", ChartType::Bar, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& engine = chartOf(c.type, {{1.0, 2.0, 3.0}, {3.0, 1.0, 2.0}});
    // This marks the second series alone as drawn by a line; the first stays a column or bar and
    // must not add a path or markers.
    test::editSeries(engine, 1,
                     [&](SeriesData& record) { record.GraphicalRepresentationType = 1; });
    test::editSeries(engine, 1, [&](SeriesData& record) { record.Marker = 2; });
    engine.refreshPaintState();
    m_target = recordingTarget(kBounds.width(), kBounds.height());
    // The line pass is called directly instead of through drawByChartType, so the columns or bars
    // of the first series are not in the log.
    drawLineRepresentedSeries(engine.paintContext(m_target.get(), false), m_target.get(), false,
                              c.horizontal, c.reversed);
    // Only the series drawn as a line: one path through three markers.
    EXPECT_EQ(linesOf(m_target.get(), "drawPath").size(), 1u);
    const std::vector<std::string> markers = linesOf(m_target.get(), "fillEllipse");
    ASSERT_EQ(markers.size(), 3u);
    std::vector<int32_t> along;
    // Skips the brush, which must be written without spaces, and captures the first two numbers of
    // the ellipse, x and then y.
    static const std::regex ellipse(R"(fillEllipse \S+ (-?\d+) (-?\d+) )");
    for (const std::string& line : markers) {
      std::smatch match;
      ASSERT_TRUE(std::regex_search(line, match, ellipse)) << line;
      // Categories run along y in bar charts and along x in column charts, so the capture is
      // chosen by orientation.
      along.push_back(std::stoi(match[c.horizontal ? 2 : 1]));
    }
    // Markers are drawn in category order: rightwards for columns, upwards for bars, and from the
    // top down (the last category first) for bars listed from the top.
    if (!c.horizontal) {
      EXPECT_LT(along[0], along[1]);
      EXPECT_LT(along[1], along[2]);
    } else if (!c.reversed) {
      EXPECT_GT(along[0], along[1]);
      EXPECT_GT(along[1], along[2]);
    } else {
      EXPECT_GT(along[0], along[1]) << "the last category, drawn first, lies lowest";
      EXPECT_GT(along[1], along[2]);
    }
  }
}

TEST(SeriesSmoothingTest, TheSplineStrainSetsTheSmoothingFactor) {
  struct Case {
    int32_t strain;
    bool set;
    double factor;
  };
  // The factor is (100 - strain) / 100: a strain of 95 gives 0.05 and 0 gives 1. A strain of 101
  // is refused, and then only the return value is checked.
  const Case cases[] = {{95, true, 0.05}, {100, true, 0.0}, {101, false, 0.0}, {0, true, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strain);
    double factor = -1.0;
    EXPECT_EQ(SeriesPathBuilder::smoothingFactorOf(c.strain, factor), c.set);
    if (c.set) {
      EXPECT_NEAR(factor, c.factor, 1e-12);
    }
  }
}

TEST_F(LinePaintersTest, AHalfRevealClipsEvenSeriesFromTheLeftAndOddOnesFromTheRight) {
  // Eleven points span ten steps, which gives the round widths used below.
  Chart& engine = chartOf(ChartType::Line, {std::vector<std::optional<double>>(11, 1.0),
                                            std::vector<std::optional<double>>(11, 2.0)});
  engine.refreshPaintState();
  ChartCalculator& calculation = engine.calculator();
  // These values replace the calculated ones, so they must be written after refreshPaintState. The
  // origin of 40 differs from the plot's left edge of 0, which shows that the reveal is measured
  // from the origin.
  calculation.categoryStep = 10.0;
  calculation.originX = 40;
  calculation.plotRect = core::Rect(0, 10, 300, 200);
  AnimationTransform transform;
  transform.factor1 = 0.5;
  // Ten steps of 10 pixels from 40 make a span of 40 to 140, and a factor of 0.5 reveals 50 pixels
  // of it: 40 to 90 for series 0, 90 to 140 for series 1. Top and bottom come from the plot
  // rectangle.
  const core::Rect expected[] = {core::Rect(40, 10, 90, 200), core::Rect(90, 10, 140, 200)};
  for (int32_t series = 0; series < 2; ++series) {
    SCOPED_TRACE(series);
    m_target = recordingTarget(300, 200);
    {
      // The guard ends with this block, before the log is read, and the count of one below also
      // holds that its end adds no second setClip.
      GraphicsClipGuard guard;
      clipSeriesReveal(engine.paintContext(m_target.get(), false), guard, m_target.get(), series,
                       transform);
    }
    const std::vector<std::string> clips = linesOf(m_target.get(), "setClip");
    ASSERT_EQ(clips.size(), 1u);
    const core::Rect& r = expected[series];
    EXPECT_EQ(clips[0], "setClip rect(" + std::to_string(r.left) + "," + std::to_string(r.top) +
                            "," + std::to_string(r.right) + "," + std::to_string(r.bottom) + ")");
  }
}

}  // namespace
}  // namespace chart
