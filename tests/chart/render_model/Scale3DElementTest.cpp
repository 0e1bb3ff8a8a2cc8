// The scale elements of 3-D plots: the room the depth takes, the depth outline and the grid lines
// along the walls of straight scales, and the tilted circle of circular ones.
#include "render_model/DepthScaleElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RenderModelTestSupport.h"
#include "ScaleTestSupport.h"
#include "render_model/CircularScaleElement.h"
#include "render_model/PointScale.h"
#include "render_model/ScaleElementFactory.h"
#include "render_model/ValueScale.h"

namespace chart {
namespace {

using test::FakeScaleOwner;
using test::FakeSeries;

// Passed to setShowInChart to hide a scale, which leaves the room for its depth as its whole
// margin.
constexpr int32_t kShowNever = 2;

// The result ends in .5, the middle of a pixel: 3.2 rounds to 3 and gives 2.5, 3.5 rounds to 4 and
// gives 3.5, -1.5 rounds to -2 and gives -2.5.
TEST(SnapToPixelCenterTest, RoundsHalfAwayFromZeroThenTakesHalfAPixel) {
  const std::pair<double, double> cases[] = {{3.2, 2.5},   {3.5, 3.5}, {-1.5, -2.5},
                                             {-0.4, -0.5}, {2.5, 2.5}, {0.0, -0.5}};
  for (const auto& [given, snapped] : cases) {
    SCOPED_TRACE(given);
    EXPECT_EQ(snapToPixelCenter(given), snapped);
  }
}

/// A values scale up the left and a points scale of three categories along the bottom of the
/// plot (40, 20)-(240, 120), both 3-D; the values run from 0 at the top to 100 at the bottom.
class Scale3DElementTest : public ::testing::Test {
 protected:
  // The links go both ways: the series points at its two scales, and each scale is given the
  // series together with 0 or 1, the same numbers FakeSeries uses for its columns of positions and
  // values. The views receive the owner's address, so m_owner has to stay declared ahead of them.
  Scale3DElementTest()
      : m_points(&m_owner, 0, 0), m_values(&m_owner, 1, 0), m_series(7, {0.0, 55.0, 100.0}) {
    m_owner.add(m_points);
    m_owner.add(m_values);
    m_series.points = &m_points;
    m_series.values = &m_values;
    m_points.attachSeries(&m_series, 0);
    m_values.attachSeries(&m_series, 1);
    m_points.setScaleKind(ScaleView::kHorizontal);
    m_values.setScaleKind(ScaleView::kVertical);
    m_points.setCategories(
        {tql::WString(u"A"), tql::WString(u"B"), tql::WString(u"C")},
        {ChartItemRef{ChartItemRef::Point, 0, 0}, ChartItemRef{ChartItemRef::Point, 1, 0},
         ChartItemRef{ChartItemRef::Point, 2, 0}});
    m_points.set3D(true);
    m_values.set3D(true);
  }

  // Fetches the element anew on each call, because drawElement returns one of another type once
  // set3D or setScaleKind has changed the view. The cast to a reference throws std::bad_cast when
  // the view is not vertical and 3-D, so a wrong element fails the test at once.
  VerticalScaleElement3D& values(int32_t depth) {
    auto& element = dynamic_cast<VerticalScaleElement3D&>(*m_values.drawElement());
    element.setSide(ScaleElement::kLeft);
    element.setPlotRect(kPlot);
    element.setDepth(depth);
    return element;
  }
  // The counterpart for the points scale, placed at the bottom; it overwrites side, plot and depth
  // on each call in the same way.
  HorizontalScaleElement3D& points(int32_t depth) {
    auto& element = dynamic_cast<HorizontalScaleElement3D&>(*m_points.drawElement());
    element.setSide(ScaleElement::kBottom);
    element.setPlotRect(kPlot);
    element.setDepth(depth);
    return element;
  }
  std::vector<ShapeElement*> collect(ScaleElement& element) {
    return test::collectScaleShapes(element, m_paint.context);
  }

  // 200 wide and 100 high, so expected coordinates can be read as offsets from (40, 20).
  static constexpr core::Rect kPlot{40, 20, 240, 120};
  FakeScaleOwner m_owner;
  PointScale m_points;
  ValueScale m_values;
  FakeSeries m_series;
  test::RecordingContext m_paint{core::Size(600, 400)};
};

TEST_F(Scale3DElementTest, TheDepthWidensTheMarginsTowardsItsDirectionEvenOfAHiddenScale) {
  struct Case {
    int32_t depth;
    double scale;
    core::Rect margins;
  };
  // Margins are left, top, right, bottom. A positive depth goes up and to the right and needs room
  // at the top and right; a negative one needs it at the left and bottom. The line width scale
  // multiplies the depth: 10 * 1.5 = 15.
  const Case cases[] = {
      {10, 1.0, core::Rect(0, 10, 10, 0)},
      {-10, 1.0, core::Rect(10, 0, 0, 10)},
      {10, 1.5, core::Rect(0, 15, 15, 0)},
      {0, 1.0, core::Rect(0, 0, 0, 0)},
  };
  // Hiding the scale removes the flat element's own margins, so the numbers compared are those of
  // the depth alone.
  m_owner.scale(ScaleSettingsRole::Values).setShowInChart(kShowNever);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    m_paint.context.lineWidthScale = c.scale;
    EXPECT_EQ(values(c.depth).requiredMargins(m_paint.context), c.margins);
  }
  // Room is kept for a hidden scale, but its outline must not be among the shapes to paint.
  VerticalScaleElement3D& hidden = values(10);
  const std::vector<ShapeElement*> shapes = collect(hidden);
  EXPECT_EQ(std::find(shapes.begin(), shapes.end(), &hidden.depthOutline()), shapes.end());

  // A shown scale needs the flat element's room and the depth on top of it.
  m_owner.scale(ScaleSettingsRole::Values).setShowInChart(1);
  m_paint.context.lineWidthScale = 1.0;
  // Kept as a value, because the view is switched to its flat element before the two margins are
  // compared.
  const core::Rect deep = values(10).requiredMargins(m_paint.context);
  m_values.set3D(false);
  auto& flat = static_cast<VerticalScaleElement&>(*m_values.drawElement());
  EXPECT_EQ(dynamic_cast<VerticalScaleElement3D*>(&flat), nullptr);
  // values() cannot serve here, as its cast would throw for the flat element; side and plot are
  // therefore set by hand to the same values.
  flat.setSide(ScaleElement::kLeft);
  flat.setPlotRect(kPlot);
  const core::Rect plain = flat.requiredMargins(m_paint.context);
  // Without this check the sum below could hold for a flat element that needs no room on its own
  // side.
  EXPECT_GT(plain.left, 0);
  EXPECT_EQ(deep, core::Rect(plain.left, plain.top + 10, plain.right + 10, plain.bottom));
}

TEST_F(Scale3DElementTest, TheVerticalAxisIsOutlinedBackwardsAndItsGridLinesRunAlongTheWalls) {
  VerticalScaleElement3D& element = values(10);
  const std::vector<ShapeElement*> shapes = collect(element);
  ASSERT_FALSE(shapes.empty());
  EXPECT_EQ(shapes.back(), &element.depthOutline()) << "collected last";
  // The plot's left edge at 40 snaps to 39.5. The outline is a parallelogram: from the top of the
  // axis back by (10, -10), down the back edge, then forward to the foot of the axis at (39.5,
  // 120).
  EXPECT_EQ(element.axisLine().geometry(), (PathGeometry{39.5, 20, 39.5, 120}));
  EXPECT_EQ(element.depthOutline().geometry(),
            (PathGeometry{39.5, 20, 49.5, 10, 49.5, 110, 39.5, 120}));
  // Although collected last, the outline has the lower z value and so sorts beneath the axis line.
  EXPECT_EQ(element.depthOutline().zValue(), 2000.0f);
  EXPECT_EQ(element.axisLine().zValue(), 14000.0f);
  EXPECT_EQ(element.depthOutline().drawStyle(), element.axisLine().drawStyle());
  // A fifth of the way down the plot is y = 40, which snaps to 39.5. The line runs back along the
  // side wall by (10, -10) to (50, 29.5), then 200 to the right across the back wall to x = 250.
  EXPECT_EQ(element.tickLines().at(20.0)->grid.geometry(),
            (PathGeometry{40, 39.5, 50, 29.5, 250, 29.5}));
}

TEST_F(Scale3DElementTest,
       TheHorizontalAxisIsOutlinedUpwardsAndItsGridLinesRunAcrossTheFloorAndUpTheBack) {
  HorizontalScaleElement3D& element = points(10);
  collect(element);
  // The x positions of the axis ends are read from the shape, not fixed here; just the height is
  // known, the plot's bottom at 120 snapped to 119.5. The outline is then checked relative to
  // those ends.
  const PathGeometry& axis = element.axisLine().geometry();
  ASSERT_EQ(axis.size(), 4u);
  EXPECT_EQ(axis[1], 119.5);
  EXPECT_EQ(element.depthOutline().geometry(), (PathGeometry{axis[0], 119.5, axis[0] + 10, 109.5,
                                                             axis[2] + 10, 109.5, axis[2], 119.5}));
  const PathGeometry& grid = element.tickLines().begin()->second->grid.geometry();
  ASSERT_EQ(grid.size(), 6u);
  // Snapping a positive pixel centre gives it back, 2.5 to 3 to 2.5, so equality shows that x0 has
  // been snapped already. From there the line crosses the floor to (x0 + 10, 110) and climbs the
  // 100 of the plot's height to y = 10.
  const double x0 = grid[0];
  EXPECT_EQ(x0, snapToPixelCenter(x0)) << "on a pixel centre";
  EXPECT_EQ(grid, (PathGeometry{x0, 120, x0 + 10, 110, x0 + 10, 10}));
}

TEST_F(Scale3DElementTest, WithoutDepthTheOutlineLiesOnTheAxis) {
  VerticalScaleElement3D& element = values(0);
  collect(element);
  // The paths keep their number of points at depth 0; the back points merely fall onto the front
  // ones.
  EXPECT_EQ(element.depthOutline().geometry(),
            (PathGeometry{39.5, 20, 39.5, 20, 39.5, 120, 39.5, 120}));
  EXPECT_EQ(element.tickLines().at(20.0)->grid.geometry(),
            (PathGeometry{40, 39.5, 40, 39.5, 240, 39.5}));
}

TEST_F(Scale3DElementTest, CircularElementsTiltTheCircleAndKeepTheSideFreeBelowIt) {
  m_values.setScaleKind(ScaleView::kAngular);
  m_points.setScaleKind(ScaleView::kRadial);
  auto* angular = dynamic_cast<AngularScaleElement3D*>(m_values.drawElement().get());
  auto* radial = dynamic_cast<RadialScaleElement3D*>(m_points.drawElement().get());
  ASSERT_NE(angular, nullptr);
  ASSERT_NE(radial, nullptr);
  // The square root of one half as a float, the cosine of 45 degrees; a flat circular element has
  // the factor 1.
  EXPECT_EQ(angular->tiltFactor(), 0.70710677f);
  EXPECT_EQ(angular->circularKind(), 1);
  EXPECT_EQ(radial->circularKind(), 0);
  m_values.set3D(false);
  EXPECT_EQ(static_cast<CircularScaleElement&>(*m_values.drawElement()).tiltFactor(), 1.0f);

  // Depth 10 at line width scale 1.5 takes 15 off the bottom, leaving 85 of the 100 given to
  // layout.
  radial->setDepth(10);
  m_paint.context.lineWidthScale = 1.5;
  EXPECT_EQ(radial->requiredMargins(m_paint.context), core::Rect(0, 0, 0, 15));
  radial->layout(m_paint.context, core::Rect(0, 0, 200, 100));
  EXPECT_EQ(radial->plotRect(), core::Rect(0, 0, 200, 85));
  // The arc is opened to a full turn of two pi, so that the radius is that of a whole circle. Half
  // of 85 divided by the tilt factor is about 60.1, well under the 100 that half the width would
  // allow.
  radial->arc().setStartAngle(0.0f);
  radial->arc().setEndAngle(6.2831855f);
  EXPECT_NEAR(radial->radius(), 85.0f / 2.0f / 0.70710677f, 1e-3)
      << "the height limits the tilted circle";
}

TEST_F(Scale3DElementTest, TheChartsDepthOrTheDefaultOfTheKindGoesToThe3DElementsOnly) {
  applyChartDepth(*m_values.drawElement(), std::nullopt);
  EXPECT_EQ(values(10).depth(), (std::pair{10.0f, -10.0f}));
  // A straight scale holds its depth as an offset in x and y, upwards being negative: 25 becomes
  // (25, -25).
  applyChartDepth(*m_values.drawElement(), 25);
  EXPECT_EQ(dynamic_cast<VerticalScaleElement3D&>(*m_values.drawElement()).depth(),
            (std::pair{25.0f, -25.0f}));
  m_points.setScaleKind(ScaleView::kRadial);
  applyChartDepth(*m_points.drawElement(), std::nullopt);
  // The radial element answers with a single number instead of a pair, and its default is 50.
  EXPECT_EQ(dynamic_cast<RadialScaleElement3D&>(*m_points.drawElement()).depth(), 50.0f);
  m_values.set3D(false);
  // The flat element is given a depth too and must go on reporting none.
  applyChartDepth(*m_values.drawElement(), 25);
  EXPECT_EQ(static_cast<ScaleElement&>(*m_values.drawElement()).depth(), (std::pair{0.0f, 0.0f}));
}

}  // namespace
}  // namespace chart
