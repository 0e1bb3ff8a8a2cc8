// The value markers of one series drawn with what the series shares worked out once: the series'
// marker, a circle where only a selected value's outline asks for one, the outlines of the types
// that give unselected values one, and the plain marker of a value known to have no outline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypes.h"
#include "engine/SeriesData.h"
#include "paint/PointMarker.h"
#include "painters/series/SeriesPaintContext.h"

namespace chart {
namespace {

using test::logOf;
using test::recordingTarget;

class ValueMarkerPainterTest : public test::ChartPaintTest {};

// Builds one painter per case and asks it for three points, reading the result from the recording
// target's log. draw has to fill a marker and, where the value has an outline, add one draw call.
// drawPlain is then asked for the same point and must leave that second call out.
TEST_F(ValueMarkerPainterTest, EachValueGetsTheSeriesMarkerOrTheCircleItsOutlineAsksFor) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t marker;
    bool outlineSetting;
    // When true the first value is selected before painting, so the expectations for point 0 can
    // differ from those for points 1 and 2.
    bool selectFirst;
    // Per value of three: the first draw call, or "" when the value gets no marker.
    const char* expectedFill[3];
    // Per value, whether an outline call has to follow the fill.
    bool expectedOutlined[3];
  };
  const Case cases[] = {
      {"squares, nothing selected",
       ChartType::Line,
       1,
       true,
       false,
       {"fillRectangle", "fillRectangle", "fillRectangle"},
       {false, false, false}},
      {"no marker, nothing selected",
       ChartType::Line,
       kMarkerNone,
       true,
       false,
       {"", "", ""},
       {false, false, false}},
      {"no marker, the selected value gets a circle",
       ChartType::Line,
       kMarkerNone,
       true,
       true,
       {"fillEllipse", "", ""},
       {true, false, false}},
      {"rhombi, the selected one outlined",
       ChartType::Line,
       3,
       true,
       true,
       {"fillPolygon", "fillPolygon", "fillPolygon"},
       {true, false, false}},
      {"column values outlined black",
       ChartType::Column,
       1,
       true,
       false,
       {"fillRectangle", "fillRectangle", "fillRectangle"},
       {true, true, true}},
      {"column outlines off",
       ChartType::Column,
       1,
       false,
       false,
       {"fillRectangle", "fillRectangle", "fillRectangle"},
       {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = makeChart(2, 3, core::Rect(0, 0, 400, 300));
    chart->setChartTypeNotify(chartTypeNumber(c.type));
    chart->setOutlineNotify(c.outlineSetting);
    Chart& engine = body(chart);
    test::editSeries(engine, 1, [&](SeriesData& record) { record.Marker = c.marker; });
    const com::ComPtr<ChartSelectedObjects> selection =
        com::queryInterface<ChartSelectedObjects>(chart->getSelectedObjects());
    // The pair 11, 100 has to name the value drawn below as point 0 of series 1, because the cases
    // expect a circle or an outline at the first point alone.
    if (c.selectFirst) selection->addValue(11, 100);
    // Type, outline setting, marker and selection are all set before this refresh, so the context
    // taken next reflects them.
    engine.refreshPaintState();
    const com::ComPtr<grphcs::IGraphics> target = recordingTarget(400, 300);
    const PaintContext paint = engine.paintContext(target.get(), false);
    const SeriesData* record = getSeriesData(paint, 1);
    ASSERT_NE(record, nullptr);
    const grphcs::BrushSpec brush(0xFF336699u);
    const ValueMarkerPainter markers(paint, *target, *record, 1, brush, 2.0);
    // Copies the log lines from index start on, which separates one painter call from those before
    // it. With 4 lines logged before the call and 6 after it, the last 2 come back.
    auto callsSince = [&](std::size_t start) {
      const std::vector<std::string>& log = logOf(target.get());
      return std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(start), log.end());
    };
    for (int32_t point = 0; point < 3; ++point) {
      SCOPED_TRACE(point);
      const std::size_t before = logOf(target.get()).size();
      MarkerHitShape shape;
      // The points lie at x = 50, 70 and 90. shape is an output, and its kind must stay None when
      // no marker is drawn.
      const bool drawn = markers.draw(point, 50 + 20 * point, 60, &shape);
      const std::vector<std::string> calls = callsSince(before);
      const std::string expected = c.expectedFill[point];
      EXPECT_EQ(drawn, !expected.empty());
      EXPECT_EQ(shape.kind == MarkerHitShape::Kind::None, expected.empty());
      if (expected.empty()) {
        EXPECT_TRUE(calls.empty());
        continue;
      }
      ASSERT_FALSE(calls.empty());
      // rfind with position 0 tests for a prefix, as the table names the call but not its
      // arguments.
      EXPECT_EQ(calls[0].rfind(expected, 0), 0u) << calls[0];
      // Outlined means exactly two calls with the second starting with "draw", so a third call
      // would fail a row that expects an outline.
      EXPECT_EQ(calls.size() == 2 && calls[1].rfind("draw", 0) == 0, c.expectedOutlined[point]);
      // Without asking for the outline: the series' own marker, never outlined.
      const std::size_t plainStart = logOf(target.get()).size();
      // drawPlain goes by the series' marker alone. For the selected value of a series without a
      // marker, draw fills a circle while drawPlain returns false and logs nothing.
      EXPECT_EQ(markers.drawPlain(point, 50 + 20 * point, 60), c.marker != kMarkerNone);
      const std::vector<std::string> plain = callsSince(plainStart);
      if (c.marker == kMarkerNone) {
        EXPECT_TRUE(plain.empty());
      } else {
        ASSERT_EQ(plain.size(), 1u);
        // Compares whole log lines, so the plain marker must have the same arguments as the fill
        // that draw logged for this point.
        EXPECT_EQ(plain[0], calls[0]);
      }
    }
  }
}

}  // namespace
}  // namespace chart
