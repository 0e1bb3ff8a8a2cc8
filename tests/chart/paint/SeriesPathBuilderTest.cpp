/*
 * Checks the paths that SeriesPathBuilder makes for lines, areas, smoothed curves and stacked
 * bands, above all how they treat absent values. The fixture builds a one-series chart, draws a
 * finished path on a recording target and reads the operation names back from the log, so many
 * expectations compare sequences of building steps rather than coordinates. Chart, target and
 * records are shared state: lineChart has to run before a context is taken, and it replaces the
 * chart and the target but leaves the records as they are. The last test needs no series data and
 * works on hit regions alone.
 */
#include "paint/SeriesPathBuilder.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "paint/ChartHitRegion.h"
#include "paint/PaintRecords.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/Pen.h"

namespace chart {
namespace {

using test::recordingTarget;
using Ops = std::vector<std::string>;

class SeriesPathBuilderTest : public test::ChartPaintTest {
 protected:
  /// A one-series line chart over values; nullptr values are absent (non-numbers are skipped).
  Chart& lineChart(const std::vector<const double*>& values) {
    m_chart = makeChart(1, static_cast<int32_t>(values.size()), core::Rect(0, 0, 400, 300));
    m_chart->setChartTypeNotify(0);
    for (std::size_t i = 0; i < values.size(); ++i) {
      // An absent value is stored as a text. It takes the setting of 2 below to make such a text
      // count as missing; the automatic rule would read it as 0 and draw a point there.
      const core::Value value = values[i] ? core::Value(*values[i]) : core::Value(u"none");
      m_chart->setValueNotify(static_cast<int32_t>(i), 0, value, core::Value(), tql::WString(),
                              false);
    }
    Chart& engine = body(m_chart);
    engine.setNonnumericValueUse(2, SetOptions::silent());
    // Comes after the values and the setting, so that the paint state includes them. The tests
    // change the gap rule or spline mode later without another refresh.
    engine.refreshPaintState();
    m_target = recordingTarget(400, 300);
    return engine;
  }
  PaintContext context() {
    PaintContext c = body(m_chart).paintContext(m_target.get(), false);
    // The context keeps a pointer to the fixture's records, so regions and points of successive
    // builds add up until the records are cleared.
    c.records = &m_records;
    return c;
  }
  SeriesPathRequest request(bool area = false) const {
    SeriesPathRequest r;
    r.base = 250;
    r.area = area;
    r.recordHits = true;
    r.start = 20.0;
    r.step = 50.0;
    return r;
  }
  /// The names of the path's building operations in order.
  Ops opsOf(const com::ComPtr<grphcs::GraphicsPath>& path) {
    const grphcs::PenSpec pen;
    // Drawing is the way to see inside the path: the target logs it as one line, and the last line
    // of the log is the one just drawn.
    m_target->drawPath(&pen, path.get());
    const std::string line = test::logOf(m_target.get()).back();
    Ops ops;
    // A name counts only directly after the opening brace or after a semicolon and a space, which
    // keeps the operations' arguments out of the result.
    static const std::regex op(R"((?:\{|; )([a-zA-Z]+))");
    for (std::sregex_iterator it(line.begin(), line.end(), op), end; it != end; ++it)
      ops.push_back((*it)[1]);
    return ops;
  }
  std::vector<int32_t> regionKinds() const {
    std::vector<int32_t> kinds;
    for (const ChartHitRegion& region : m_records.hitRegions()) kinds.push_back(region.kind);
    return kinds;
  }

  com::ComPtr<IChart> m_chart;
  com::ComPtr<grphcs::IGraphics> m_target;
  PaintRecords m_records;
};

// Named constants because lineChart takes pointers, where null stands for an absent value; a
// literal has no address to pass.
const double kOne = 1.0;
const double kTwo = 2.0;
const double kThree = 3.0;
const double kFour = 4.0;

TEST_F(SeriesPathBuilderTest, TwoPresentPointsAsALineAndAsAnArea) {
  lineChart({&kOne, &kTwo});
  bool empty = true;
  SeriesPathBuilder builder(context());
  // The first point opens a figure (no line leads to it); then one segment.
  EXPECT_EQ(opsOf(builder.buildSeriesLinePath(request(), empty)),
            (Ops{"startFigure", "addLinePoints"}));
  EXPECT_FALSE(empty);
  EXPECT_EQ(regionKinds(), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(m_records.drawnPoints().size(), 2u);

  // Without this the two line regions from the first build would be counted among those of the
  // area.
  m_records.clear();
  // The area rises from the base, runs to the second point and drops back, closed.
  EXPECT_EQ(opsOf(builder.buildSeriesLinePath(request(true), empty)),
            (Ops{"startFigure", "addLinePoints", "addLinePoints", "addLinePoints", "closeFigure"}));
  EXPECT_FALSE(empty);
  std::vector<int32_t> kinds = regionKinds();
  // Sorted because the test fixes which regions there are, not the order in which they are
  // recorded.
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<int32_t>{0, 1, 1}));
}

TEST_F(SeriesPathBuilderTest, AGapByTheSkippedValueRule) {
  struct Case {
    const char* name;
    int32_t mode;
    Ops ops;
  };
  // The present values have no present neighbour. Mode 1 thus opens a figure for each and draws no
  // segment, mode 2 joins 1 and 3 by one segment, and mode 3 draws one leg down to the base and,
  // in a new figure, one up to 3.
  const Case cases[] = {
      {"none: two figures", 1, {"startFigure", "startFigure"}},
      {"auto is none", 0, {"startFigure", "startFigure"}},
      {"connect the present values", 2, {"addLinePoints"}},
      {"down to the base and up again", 3, {"addLinePoints", "startFigure", "addLinePoints"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chart& engine = lineChart({&kOne, nullptr, &kThree});
    engine.setPointsConnectionAcrossSkippedValues(c.mode, SetOptions::silent());
    bool empty = false;
    EXPECT_EQ(opsOf(SeriesPathBuilder(context()).buildSeriesLinePath(request(), empty)), c.ops);
  }
}

TEST_F(SeriesPathBuilderTest, AnAreaUnderNoneDropsToTheBaseAndIsClosed) {
  Chart& engine = lineChart({&kOne, nullptr, &kThree});
  engine.setPointsConnectionAcrossSkippedValues(1, SetOptions::silent());
  bool empty = true;
  const Ops ops = opsOf(SeriesPathBuilder(context()).buildSeriesLinePath(request(true), empty));
  // Stops the test on an empty list, since back() on an empty vector is undefined.
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.back(), "closeFigure");
  // Each lone value forms a closed figure of its own: up from the base, back down, closed. Nothing
  // spans the gap.
  EXPECT_EQ(ops, (Ops{"startFigure", "addLinePoints", "addLinePoints", "closeFigure", "startFigure",
                      "addLinePoints", "addLinePoints", "closeFigure"}));
}

TEST_F(SeriesPathBuilderTest, AllAbsentGivesAnEmptyPath) {
  lineChart({nullptr, nullptr});
  bool empty = false;
  const com::ComPtr<grphcs::GraphicsPath> path =
      SeriesPathBuilder(context()).buildSeriesLinePath(request(), empty);
  // Even with nothing to draw the caller gets a path object; the flag, preset to false here, is
  // what tells that it is empty.
  ASSERT_TRUE(path);
  EXPECT_TRUE(empty);
}

TEST_F(SeriesPathBuilderTest, ValuesMappedBeforehandKeepEveryRuleForSkippedValues) {
  // Runs of present values with gaps at the start, inside and at the end; with nothing recorded
  // per point, values the painter mapped take a shorter way through the builder than the ones it
  // maps itself. Both must give the same path and drawn points.
  const std::vector<const double*> values = {nullptr, &kOne,  &kThree, &kTwo,   nullptr,
                                             nullptr, &kFour, &kOne,   nullptr, &kTwo,
                                             &kThree, &kOne,  nullptr};
  for (int32_t mode = 0; mode <= 3; ++mode) {
    Chart& engine = lineChart(values);
    engine.setPointsConnectionAcrossSkippedValues(mode, SetOptions::silent());
    PaintContext paint = context();
    // Both this and recordHits below are switched off, because the shorter way applies only when
    // nothing is recorded per point.
    paint.records = nullptr;
    // Mapped once for each mode and only pointed to by the requests, so the vector has to outlive
    // the builds below.
    const std::vector<MappedValue> mapped =
        ValuePixelMapping(paint).mapSeries(0, static_cast<int32_t>(values.size()));
    for (const bool area : {false, true})
      for (const bool simplify : {false, true}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << (area ? " area" : "")
                                        << (simplify ? " simplified" : ""));
        std::vector<std::string> logs;
        std::vector<std::vector<core::Point>> points;
        for (const bool premapped : {false, true}) {
          SeriesPathRequest r = request(area);
          r.recordHits = false;
          r.simplify = simplify;
          // One slot for each value, preset to (-1, -1). A slot that a build does not write keeps
          // this mark, so the comparison also shows whether both ways skip the same values.
          std::vector<core::Point> drawn(values.size(), core::Point(-1, -1));
          r.points = &drawn;
          if (premapped) r.mapped = &mapped;
          bool empty = true;
          const com::ComPtr<grphcs::GraphicsPath> path =
              SeriesPathBuilder(paint).buildSeriesLinePath(r, empty);
          ASSERT_TRUE(path);
          EXPECT_FALSE(empty);
          const grphcs::PenSpec pen;
          m_target->drawPath(&pen, path.get());
          logs.push_back(test::logOf(m_target.get()).back());
          points.push_back(drawn);
        }
        // Compares the whole log lines, coordinates included; entry 0 is from values the builder
        // mapped itself and entry 1 from those mapped beforehand.
        EXPECT_EQ(logs[0], logs[1]);
        EXPECT_EQ(points[0], points[1]);
      }
  }
}

TEST_F(SeriesPathBuilderTest, SmoothedSeriesAndBands) {
  Chart& engine = lineChart({&kOne, &kThree, &kTwo});
  bool empty = false;
  SeriesPathBuilder builder(context());
  EXPECT_FALSE(builder.buildSeriesPath(request(), empty)) << "spline mode is off";
  // The builder made above is used again, so it has to read the spline mode at the time of the
  // build and not when it is constructed.
  engine.setSplineMode(1, SetOptions::silent());
  EXPECT_EQ(opsOf(builder.buildSeriesPath(request(), empty)), (Ops{"addBezier", "addBezier"}));
  EXPECT_FALSE(empty);
  // Three points give two curve pieces with one region each. The records were not cleared, so this
  // also shows that the refused build recorded nothing.
  EXPECT_EQ(regionKinds(), (std::vector<int32_t>{3, 3}));

  const core::Point four[] = {{0, 100}, {0, 50}, {10, 60}, {10, 100}};
  EXPECT_FALSE(builder.buildStackedAreaPath(four, 4, 0)) << "a band of two points per line";
  // The points run around the band: index 0 is the lower left corner, 1 to 3 the upper line from
  // left to right, 4 and 5 the lower line going back. The path follows them: a side up, two
  // curves, a side down, two curves back to the start.
  const core::Point six[] = {{0, 100}, {0, 50}, {10, 60}, {20, 40}, {20, 100}, {10, 100}};
  EXPECT_EQ(opsOf(builder.buildStackedAreaPath(six, 6, 0)),
            (Ops{"addLinePoints", "addBezier", "addBezier", "addLinePoints", "addBezier",
                 "addBezier", "closeFigure", "setFillMode"}));
}

TEST_F(SeriesPathBuilderTest, OldHostsBendTheCurveTowardAbsentValues) {
  std::vector<std::string> firstCurves;
  for (int32_t version : {80312, 80313}) {
    SCOPED_TRACE(version);
    setCompatibilityVersion(version);
    Chart& engine = lineChart({&kOne, &kThree, nullptr, &kFour, &kOne});
    engine.setSplineMode(1, SetOptions::silent());
    engine.setPointsConnectionAcrossSkippedValues(1, SetOptions::silent());
    bool empty = false;
    // The curve breaks at the gap either way.
    EXPECT_EQ(opsOf(SeriesPathBuilder(context()).buildSeriesPath(request(), empty)),
              (Ops{"addBezier", "startFigure", "addBezier"}));
    // The operations are the same for both versions, so the difference can only be in the
    // coordinates. The text from the first curve's name up to the next semicolon holds them.
    const std::string line = test::logOf(m_target.get()).back();
    const std::size_t at = line.find("addBezier");
    firstCurves.push_back(line.substr(at, line.find(';', at) - at));
  }
  // Up to 80312 the absent value's position takes part in the control points of its neighbours.
  EXPECT_NE(firstCurves[0], firstCurves[1]);
}

TEST_F(SeriesPathBuilderTest, OutlinesOfCurvedRegions) {
  ChartHitRegion region;
  region.kind = ChartHitRegion::kBezier;
  const double points[] = {0, 0, 10, 20, 20, 20, 30, 0};
  for (int i = 0; i < 8; ++i) region.coordinates[static_cast<std::size_t>(i)] = points[i];
  region.series = 1;
  region.point = 4;
  struct Case {
    int32_t itemKind;
    std::size_t outlines;
  };
  // The region is passed twice, with the flag off and on. Kind 0 gives two outlines, for point 4
  // and for the next point 5; kind 2 gives only one from both calls, and it belongs to point 4.
  for (const Case& c : {Case{0, 2}, Case{2, 1}}) {
    SCOPED_TRACE(c.itemKind);
    region.itemKind = c.itemKind;
    std::vector<std::shared_ptr<SeriesOutline>> outlines;
    collectSeriesOutlinePoints(outlines, region, false, 4.0);
    collectSeriesOutlinePoints(outlines, region, true, 4.0);
    ASSERT_EQ(outlines.size(), c.outlines);
    EXPECT_EQ(outlines[0]->point, 4);
    if (c.outlines == 2) {
      EXPECT_EQ(outlines[1]->point, 5);
    }
    // A curve line becomes a band of its width: the shifted points there and back.
    EXPECT_EQ(outlines[0]->points.front(), core::Point(-2, -2));
  }
  // A region left at its defaults is no curve and adds no outline.
  ChartHitRegion segment;
  std::vector<std::shared_ptr<SeriesOutline>> outlines;
  collectSeriesOutlinePoints(outlines, segment, false, 1.0);
  EXPECT_TRUE(outlines.empty());
}

}  // namespace
}  // namespace chart
