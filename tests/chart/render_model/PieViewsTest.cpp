/*
 * Checks how a pie is built from two scales: one turns values into angles, the other turns point
 * positions into radii, and a point view combines both into one slice per point. Most tests use a
 * fake plot turned into a pie, change the scales or the series, collect the view's elements and
 * then read slice geometry, anchors and labels. Slice shapes and label views are also tested on
 * their own with hand-made geometry. Angles are radians counted counter-clockwise from three
 * o'clock, while y grows downwards, so a clockwise slice has a negative sweep. A second fixture
 * puts the plot over a real chart, because the label texts come from there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "RenderModelTestSupport.h"
#include "SeriesViewTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartProperties.h"
#include "engine/IChartLabelArea.h"
#include "module/ModuleStatics.h"
#include "paint/ChartHitRegion.h"
#include "paint/HitRecord.h"
#include "render_model/CircularScaleElement.h"
#include "render_model/PiePointView.h"
#include "render_model/SliceEdgeLabelView.h"
#include "render_model/SliceLeaderLabelView.h"
#include "script/ChartLabelAreaObject.h"

namespace chart {
namespace {

using test::FakePlot;

constexpr float kPi = 3.1415927f;

/// As the presenter sets both elements of a pie: the whole circle from the top.
void fullCircle(ScaleDrawElement& element) {
  // The cast is unchecked, so the scale must already have the angular or radial kind when its
  // element is passed in.
  auto& circle = static_cast<CircularScaleElement&>(element);
  circle.arc().setStartAngle(0.0f);
  circle.arc().setEndAngle(2.0f * kPi);
}

// The kinds come first because they decide the class of the draw element, and the arc angles are
// set on that element. A test that changes the kind later has to set the arc and the plot
// rectangle again.
void turnIntoPie(FakePlot& plot) {
  plot.values().setReversed(false);
  plot.values().setScaleKind(ScaleView::kAngular);
  plot.points().setScaleKind(ScaleView::kRadial);
  fullCircle(*plot.values().drawElement());
  fullCircle(*plot.points().drawElement());
  plot.setPlotRect(core::Rect(50, 100, 450, 300));
}

/// The fake plot turned into a pie: its values scale (0 to 100) goes round the circle from the
/// top, clockwise, its points scale out from the centre. The plot rectangle (50, 100)-(450, 300)
/// holds a circle of radius 100 about (250, 200).
class PieViewsTest : public ::testing::Test {
 protected:
  PieViewsTest() { turnIntoPie(m_plot); }
  // Fetched anew on each call, because setScaleKind and set3D can give the scale an element of
  // another class. A reference kept across such a change must not be used.
  AngularScaleElement& angular() {
    return static_cast<AngularScaleElement&>(*m_plot.values().drawElement());
  }
  RadialScaleElement& radial() {
    return static_cast<RadialScaleElement&>(*m_plot.points().drawElement());
  }
  // Adds a series with the id 10, which the item references of the slices carry. The label area is
  // handed over as a plain pointer that the fixture owns.
  PiePointView& pie(std::vector<std::optional<double>> values) {
    SeriesView& series = m_plot.addSeries(10, 0, SeriesView::Pie, values);
    series.setLabelArea(m_area.get());
    return static_cast<PiePointView&>(*series.pointView());
  }
  // Runs one collecting and painting pass. Tests call it again after changing the view, since the
  // slices get their new geometry during collection.
  std::vector<ShapeElement*> collect(PointViewBase& view) {
    std::vector<ShapeElement*> elements;
    view.collectElements(m_paint.context, elements, false);
    for (ShapeElement* element : elements) element->paint(m_paint.context);
    return elements;
  }

  FakePlot m_plot;
  com::ComPtr<IChartLabelArea> m_area = createLabelAreaObject();
  test::RecordingContext m_paint{core::Size(600, 400)};
};

TEST_F(PieViewsTest, TheAngularScaleRunsClockwiseFromTheTopAndReversedTheOtherWay) {
  struct Case {
    double value;
    float angle;
    float reversedAngle;
  };
  // The angle is pi/2 - value / 100 * 2 pi, so 25 gives 0 (three o'clock) and 50 gives -pi/2 (six
  // o'clock). Reversed, the same interval is run through from its other end: 0 starts at -3 pi/2
  // and 25 reaches -pi.
  const Case cases[] = {{0.0, kPi / 2, kPi / 2 - 2 * kPi},
                        {25.0, 0.0f, -kPi},
                        {50.0, -kPi / 2, -kPi / 2},
                        {100.0, kPi / 2 - 2 * kPi, kPi / 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    m_plot.values().setReversed(false);
    EXPECT_NEAR(angular().valueToCoordinate(c.value), c.angle, 1e-5);
    // The values 0 and 100 point in the same direction but are a whole turn apart as angles, which
    // is why the inverse can tell them from each other.
    EXPECT_NEAR(angular().coordinateToValue(c.angle), c.value, 1e-4) << "the mappings are inverse";
    m_plot.values().setReversed(true);
    EXPECT_NEAR(angular().valueToCoordinate(c.value), c.reversedAngle, 1e-5);
  }
  EXPECT_TRUE(angular().isCircular());
  EXPECT_EQ(angular().circularKind(), 1);
  EXPECT_EQ(radial().circularKind(), 0);
}

TEST_F(PieViewsTest, ThePointsDirectionAndDistanceGiveBackItsValues) {
  struct Case {
    PointF point;
    double angularValue;
  };
  // Right of the centre a quarter round, below it half, left of it three quarters: the left half
  // lies outside atan2's answers for this interval and is brought in by a whole turn.
  const Case cases[] = {{PointF(300.0f, 200.0f), 25.0},
                        {PointF(250.0f, 260.0f), 50.0},
                        {PointF(200.0f, 200.0f), 75.0},
                        {PointF(250.0f, 130.0f), 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angularValue);
    // For (200, 200) the direction is pi, outside the interval from -3 pi/2 to pi/2. One turn less
    // is -pi, which lies 3 pi/2 past the start, or 0.75 of the turn, so the value is 75. The
    // distances differ from case to case and must not matter.
    EXPECT_NEAR(angular().coordinateToValueAt(c.point), c.angularValue, 1e-3);
  }
  m_plot.values().setScaleKind(ScaleView::kRadial);
  // The values scale has a new element after the change of kind, so the arc and the rectangle from
  // the fixture have to be set once more.
  auto& byRadius = static_cast<RadialScaleElement&>(*m_plot.values().drawElement());
  fullCircle(byRadius);
  byRadius.setPlotRect(core::Rect(50, 100, 450, 300));
  // A hole of 0.6 leaves the band from 60 to 100 for the values 0 to 100, which makes 0.4 pixels
  // per unit.
  byRadius.setHoleFraction(0.6);
  EXPECT_FLOAT_EQ(byRadius.radius(), 100.0f);
  EXPECT_FLOAT_EQ(byRadius.valueToCoordinate(0.0), 60.0f) << "the hole stays free";
  EXPECT_FLOAT_EQ(byRadius.valueToCoordinate(100.0), 100.0f);
  // With a hole, a ring begins 0.49 before its position: 49.51 lies at 60 + 0.4 * 49.51 = 79.8.
  EXPECT_FLOAT_EQ(byRadius.ringStart(50.0), byRadius.valueToCoordinate(50.0 - 0.49));
  // The value 30 lies at 60 + 12 = 72, so the probe is (322, 200) and its distance from the centre
  // has to give 30 again.
  EXPECT_NEAR(
      byRadius.coordinateToValueAt(PointF(250.0f + byRadius.valueToCoordinate(30.0), 200.0f)), 30.0,
      1e-4);
  byRadius.setHoleFraction(0.0);
  EXPECT_EQ(byRadius.ringStart(50.0), 0.0f)
      << "without a hole the innermost ring starts at the centre";
  // The hole now reaches the rim, so the band runs from 100 to 100 and the inverse mapping has no
  // width to divide by.
  byRadius.setHoleFraction(1.0);
  EXPECT_EQ(byRadius.coordinateToValue(80.0f), 0.0)
      << "a band of no width gives the minimum, not a NaN";
}

TEST_F(PieViewsTest, AScaleWithoutARangeMapsToAngleZeroAndTheFullRadius) {
  // A points scale without categories or series has nothing to compute a range from.
  ASSERT_FALSE(m_plot.points().range());
  struct Case {
    int32_t kind;
    float expected;
  };
  // The same scale is tried with both kinds. The value 42 has no influence: the angular kind
  // answers 0, the radial one the radius of 100, half the height of the rectangle.
  for (const Case& c : {Case{ScaleView::kAngular, 0.0f}, Case{ScaleView::kRadial, 100.0f}}) {
    SCOPED_TRACE(c.kind);
    m_plot.points().setScaleKind(c.kind);
    ScaleDrawElement& element = *m_plot.points().drawElement();
    fullCircle(element);
    element.setPlotRect(core::Rect(50, 100, 450, 300));
    EXPECT_EQ(element.valueToCoordinate(42.0), c.expected);
  }
}

TEST_F(PieViewsTest, ATiltedPieIsAnEllipseOfSinPiOverFourItsWidth) {
  m_plot.points().set3D(true);
  auto* tilted = dynamic_cast<RadialScaleElement3D*>(m_plot.points().drawElement().get());
  ASSERT_NE(tilted, nullptr);
  EXPECT_EQ(tilted->tiltFactor(), 0.70710677f);
  // Asked through the flat base class, the element must still report the tilt, because code that
  // knows only RadialScaleElement relies on it.
  EXPECT_EQ(radial().tiltFactor(), 0.70710677f);
  fullCircle(*tilted);
  // 400 x 200: the ellipse of half-height 0.7071 r fits r = 141 by height, 200 by width.
  tilted->setPlotRect(core::Rect(50, 100, 450, 300));
  EXPECT_NEAR(tilted->radius(), 200.0f / (2.0f * 0.70710677f), 1e-3);
  // Switching 3D on and off exchanges the element's class each time, and back in the flat state
  // the factor is 1 again.
  m_plot.values().set3D(true);
  EXPECT_NE(dynamic_cast<AngularScaleElement3D*>(m_plot.values().drawElement().get()), nullptr);
  m_plot.values().set3D(false);
  EXPECT_EQ(dynamic_cast<AngularScaleElement3D*>(m_plot.values().drawElement().get()), nullptr);
  EXPECT_EQ(angular().tiltFactor(), 1.0f);
}

TEST_F(PieViewsTest, TheRadialHitTestAnswersTheRingsItemsInsideThePlotOnly) {
  pie({10, 20});
  HitTestResult result;
  // The probe lies straight right of the centre at the radius of position 2, that is, in the ring
  // of the second point.
  radial().hitTestScale(PointF(250.0f + radial().valueToCoordinate(2.0), 200.0f), result);
  const std::vector<ChartItemRef> ring = m_plot.points().itemsAt(2);
  ASSERT_FALSE(ring.empty());
  ASSERT_EQ(result.hits.size(), ring.size());
  EXPECT_EQ(result.hits[0].item, ring[0]);
  EXPECT_EQ(result.anchor, core::Rect(0, 0, 0, 0));

  HitTestResult outside;
  // A recognisable rectangle in the result shows that a miss leaves the anchor untouched instead
  // of clearing it.
  outside.anchor = core::Rect(1, 2, 3, 4);
  radial().hitTestScale(PointF(20.0f, 20.0f), outside);
  // This point is well inside the circle, so the empty result comes from the angular scale itself
  // and not from the position.
  angular().hitTestScale(PointF(300.0f, 200.0f), outside);
  EXPECT_TRUE(outside.hits.empty()) << "outside the plot, or on the value scale, nothing is hit";
  EXPECT_EQ(outside.anchor, core::Rect(1, 2, 3, 4));
}

TEST_F(PieViewsTest, EveryPointMakesASliceAndOnlyTheLastOneExplodes) {
  PiePointView& view = pie({25, 50, 75});
  std::vector<ShapeElement*> elements = collect(view);
  ASSERT_EQ(elements.size(), 3u);
  ASSERT_EQ(view.anchors().size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const SliceGeometry& g = view.slice(i)->geometry();
    EXPECT_NEAR(g.startAngle, kPi / 2, 1e-5) << "every ring starts at the value 0";
    // The slices do not follow one another round the circle: each has its own ring and its own
    // sweep from the top. The value 25 is a quarter turn, 50 a half and 75 three quarters.
    EXPECT_NEAR(g.sweep, -(i + 1) * kPi / 2, 1e-5);
    EXPECT_EQ(g.centerX, 250.0f);
    EXPECT_EQ(g.centerY, 200.0f);
    // Point i sits at position i + 1 on the points scale and its ring ends 0.49 further out, so
    // the first one ends at 1.49.
    EXPECT_FLOAT_EQ(g.outerRadius, radial().valueToCoordinate(i + 1 + 0.49));
    EXPECT_EQ(view.slice(i)->itemRef(), (ChartItemRef{ChartItemRef::Value, 10, i}));
    EXPECT_EQ(view.slice(i)->zValue(), 12000.0f);
  }
  // The last ring (0 to 75) has its middle 135 degrees clockwise from the top, down to the
  // right: 17 pixels along it are (12, 12).
  view.setExploded(true);
  collect(view);
  const SliceGeometry& last = view.slice(2)->geometry();
  // Each component of the shift is 17 * 0.7071 = 12.02. The exact comparison shows that the centre
  // moves by whole pixels.
  EXPECT_EQ(last.centerX, 262.0f);
  EXPECT_EQ(last.centerY, 212.0f);
  EXPECT_EQ(view.slice(1)->geometry().centerX, 250.0f) << "only the last point's slice moves";
}

// With a hole, exploding works through the radii instead of the centre: the last ring keeps its
// middle and moves outwards by 17 pixels without getting thicker.
TEST_F(PieViewsTest, AnExplodedDonutRingGrowsBothRadii) {
  radial().setHoleFraction(0.5);
  PiePointView& view = pie({40, 60});
  collect(view);
  // A copy, not a reference, because the second pass writes new geometry for the same point and
  // the comparison would otherwise see the new numbers twice.
  const SliceGeometry before = view.slice(1)->geometry();
  view.setExploded(true);
  collect(view);
  const SliceGeometry& after = view.slice(1)->geometry();
  EXPECT_FLOAT_EQ(after.innerRadius - before.innerRadius, 17.0f);
  EXPECT_FLOAT_EQ(after.outerRadius - before.outerRadius, 17.0f);
  EXPECT_EQ(after.centerX, before.centerX);
  EXPECT_GT(after.innerRadius, 0.0f);
}

TEST_F(PieViewsTest, APointWithoutAValueFadesItsSliceAndLosesItsLabel) {
  PiePointView& view = pie({25, 50});
  DrawStyle red;
  red.brush().color = 0xFFFF0000u;
  // The red style makes the slice differ from the default style at first, so that the later
  // comparison with the default proves a change.
  m_plot.series(0).setPointStyle(1, red);
  collect(view);
  ASSERT_NE(view.slice(1), nullptr);
  EXPECT_EQ(view.slice(1)->drawStyle().brush().color, 0xFFFF0000u);
  // The first column holds the positions, the second the values. The second point keeps its
  // position 2 and loses only its value.
  m_plot.series(0).setValues({{1.0, 2.0}, {25.0, std::nullopt}});
  view.invalidate();
  collect(view);
  EXPECT_TRUE(view.slice(1)->drawStyle() == defaultDrawStyle())
      << "the slice stays, drawing nothing";
  EXPECT_TRUE(view.anchors()[1].isEmpty());
  // An index beyond the points gives no angle, whereas 25 ends a quarter turn after the top, at
  // angle 0.
  EXPECT_EQ(view.sliceEndAngle(5), std::nullopt);
  EXPECT_NEAR(*view.sliceEndAngle(0), 0.0f, 1e-5);
}

TEST_F(PieViewsTest, ASliceIsHitWithinItsRadiiAndSweepAndOutlinedByItsArcs) {
  SliceShape slice;
  slice.setVisible(true);
  // A donut quarter from twelve to three o'clock about (100, 100), radii 20 and 50.
  slice.setGeometry(SliceGeometry{kPi / 2, -kPi / 2, 1.0f, 100.0f, 100.0f, 20.0f, 50.0f});
  slice.setDrawStyle(DrawStyle());
  slice.paint(m_paint.context);
  struct Case {
    PointF point;
    bool hit;
  };
  // The distances from the centre are 35.4, 7.1, 72.1, 35.4, 35.4 and 35.0. The second point falls
  // into the hole and the third lies beyond the rim. The fourth and fifth have a good radius but
  // lie outside the sweep, and the last is just inside the edge at twelve o'clock.
  const Case cases[] = {{PointF(125.0f, 75.0f), true},   {PointF(105.0f, 95.0f), false},
                        {PointF(140.0f, 40.0f), false},  {PointF(75.0f, 75.0f), false},
                        {PointF(125.0f, 125.0f), false}, {PointF(101.0f, 65.0f), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(slice.hitTest(c.point), c.hit);
  }
  const grphcs::RectF& b = slice.bounds();
  // The quarter covers x from 100 to 150 and y from 50 to 100. The box must follow the slice's own
  // outline, as the full circle would give 50, 50 and a width of 100.
  EXPECT_NEAR(b.x, 100.0f, 0.5f);
  EXPECT_NEAR(b.y, 50.0f, 0.5f);
  EXPECT_NEAR(b.width, 50.0f, 0.5f);

  SliceShape grown;
  grown.setGeometry(SliceGeometry{kPi / 2, 0.0f, 1.0f, 100.0f, 100.0f, 0.0f, 50.0f});
  grown.paint(m_paint.context);
  EXPECT_EQ(grown.bounds().width, 0.0f) << "a slice of no sweep draws nothing, not a full circle";
}

TEST_F(PieViewsTest, ASlicesHitSectorsHoldWhatItsOwnTestHits) {
  // The chart's hit regions count their angles clockwise from the top and stop at the end of the
  // turn; a slice counts counter-clockwise from three o'clock.
  struct Case {
    const char* name;
    SliceGeometry slice;
    std::size_t sectors;
  };
  // A clockwise angle from the top is pi/2 minus the slice's angle. The slice from 45 to 135
  // degrees becomes -45 to 45, which has to be split at the top into 315 to 360 and 0 to 45. The
  // whole ring also passes twelve o'clock but must stay one sector.
  const Case cases[] = {
      {"a donut quarter from twelve to three", {kPi / 2, -kPi / 2, 1.0f, 100, 100, 20, 50}, 1},
      {"a slice across twelve", {kPi / 4, kPi / 2, 1.0f, 100, 100, 0, 50}, 2},
      {"a tilted slice", {kPi, kPi / 2, 0.5f, 100, 100, 0, 60}, 1},
      {"a tilted donut slice across twelve", {-kPi / 3, kPi, 0.5f, 100, 100, 20, 60}, 2},
      {"a whole ring", {0.0f, 2 * kPi, 1.0f, 100, 100, 30, 60}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SliceShape slice;
    slice.setVisible(true);
    slice.setGeometry(c.slice);
    slice.setDrawStyle(DrawStyle());
    slice.paint(m_paint.context);
    std::vector<HitShape> shapes;
    slice.appendHitShapes(shapes);
    ASSERT_EQ(shapes.size(), c.sectors);
    std::vector<ChartHitRegion> regions;
    for (const HitShape& shape : shapes) {
      ASSERT_EQ(shape.kind, HitShape::RingSector);
      const HitShape::Sector& s = shape.sector;
      EXPECT_GE(s.start, 0.0);
      EXPECT_LE(s.start + s.sweep, 2 * 3.141592653589793 + 1e-9);
      ChartHitRegion region;
      region.kind = ChartHitRegion::kSector;
      // A region takes the end angle where the sector holds a sweep, then the outer and inner
      // radii for each axis. The order is fixed by position, so a swapped pair would only show up
      // in the probes below.
      region.coordinates = {double(s.centerX),      double(s.centerY),     s.start,
                            s.start + s.sweep,      double(s.radiusX),     double(s.radiusY),
                            double(s.innerRadiusX), double(s.innerRadiusY)};
      regions.push_back(region);
    }
    // Probes halfway between the radii, in every direction but those near the slice's edges.
    const float k = c.slice.yScale;
    // The slice's edges in the directions its ellipse angles point to.
    auto direction = [&](float angle) {
      // Flattening turns the edges: with a yScale of 0.5, an ellipse angle of 45 degrees points in
      // the direction atan2(0.35, 0.71), about 26.6 degrees.
      return std::atan2(c.slice.yScale * std::sin(angle), std::cos(angle));
    };
    const float edges[] = {direction(c.slice.startAngle), direction(c.slice.endAngle())};
    for (int32_t degree = 5; degree < 360; degree += 10) {
      const float a = degree * kPi / 180;
      bool nearEdge = false;
      // 0.07 radians are about 4 degrees. Probes are rounded to whole pixels, which at the
      // smallest probe radius of 15 can turn them by up to 0.05 radians and carry them over an
      // edge. The remainder makes directions on both sides of zero count as neighbours.
      for (const float edge : edges)
        nearEdge = nearEdge || std::fabs(std::remainder(a - edge, 2 * kPi)) < 0.07f;
      if (nearEdge) continue;
      // The factor by which a radius shrinks in direction a: for k = 0.5 it is 1 along the x axis
      // and 0.5 straight up or down.
      const float ellipse =
          k / std::sqrt(k * k * std::cos(a) * std::cos(a) + std::sin(a) * std::sin(a));
      const float r = (c.slice.innerRadius + c.slice.outerRadius) / 2 * ellipse;
      // The sine is subtracted because y grows downwards on the screen.
      const PointF probe(100 + r * std::cos(a), 100 - r * std::sin(a));
      SCOPED_TRACE(degree);
      // A slice across twelve o'clock has two regions, and a point in either one counts as a hit.
      bool inRegions = false;
      for (ChartHitRegion& region : regions)
        inRegions = inRegions || region.containsPoint(static_cast<int32_t>(std::lround(probe.x)),
                                                      static_cast<int32_t>(std::lround(probe.y)));
      EXPECT_EQ(inRegions, slice.hitTest(probe));
    }
  }
  SliceShape empty;
  HitShape shape;
  EXPECT_FALSE(empty.hitShape(shape)) << "a slice of no sweep has no sector";
}

TEST_F(PieViewsTest, ASlicesHalvesFollowItsMidAngle) {
  struct Case {
    const char* name;
    float start;
    float end;
    bool right;
    bool lower;
  };
  // The last two cases have middles of -1.25 pi and 3.25 pi. Brought back by a whole turn these
  // are 135 and 225 degrees, so the halves must not depend on the turn in which the angles are
  // given.
  const Case cases[] = {
      {"upper right", kPi / 2, 0.0f, true, false},
      {"lower right", 0.0f, -kPi / 2, true, true},
      {"lower left", -kPi / 2, -kPi, false, true},
      {"upper left, a turn below", -1.25f * kPi - 0.1f, -1.25f * kPi + 0.1f, false, false},
      {"lower left, a turn above", 3.25f * kPi - 0.1f, 3.25f * kPi + 0.1f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SliceAnchor a{0, 0, 0.0f, 10.0f, c.start, c.end, 1.0f};
    EXPECT_EQ(a.isRightHalf(), c.right);
    EXPECT_EQ(a.isLowerHalf(), c.lower);
  }
  // The borders: straight up counts as the right half, straight left as the left one.
  EXPECT_TRUE((SliceAnchor{0, 0, 0.0f, 10.0f, kPi / 2, kPi / 2, 1.0f}).isRightHalf());
  EXPECT_FALSE((SliceAnchor{0, 0, 0.0f, 10.0f, kPi, kPi, 1.0f}).isRightHalf());
  EXPECT_EQ((SliceAnchor{100, 100, 0.0f, 50.0f, 0.0f, kPi / 2, 1.0f}).boundsHeight(), 50.0)
      << "a quarter of radius 50 is 50 high";
}

TEST_F(PieViewsTest, ALeaderLabelSitsMidwayInItsSliceOrBesideThePie) {
  SliceLeaderLabelView label(m_area.get(), nullptr);
  label.setAnchor(SliceAnchor{250, 200, 0.0f, 100.0f, 0.0f, kPi / 2, 1.0f});
  m_area->setLocation(static_cast<int32_t>(LabelLocation::Center));
  // The position is the label's centre. The slice's middle is at 45 degrees and half the radius,
  // 50, so the offset is 35.4 each way, giving (285, 165) in whole pixels.
  EXPECT_EQ(label.position(m_paint.context, core::Size(60, 20)), core::Point(285, 165));

  m_area->setLocation(static_cast<int32_t>(LabelLocation::Auto));
  label.setLimits(core::Rect(0, 0, 600, 300));
  // The rim is at 250 + 100 = 350. Half the label's width and another 10 pixels bring its centre
  // to 390, and the left-hand slice mirrors this to 110.
  EXPECT_EQ(label.position(m_paint.context, core::Size(60, 20)).x, 390)
      << "right of a right-hand slice";
  label.setAnchor(SliceAnchor{250, 200, 0.0f, 100.0f, kPi / 2, kPi, 1.0f});
  EXPECT_EQ(label.position(m_paint.context, core::Size(60, 20)).x, 110);
  label.setX(333.4);
  EXPECT_EQ(label.position(m_paint.context, core::Size(60, 20)).x, 333) << "a layer's column wins";
  // Without this the fixed column would stay in force for the positions asked below.
  label.clearX();

  // A 40-pixel label in limits 0 to 300 keeps its centre between 30 and 270.
  label.setAnchor(SliceAnchor{250, 150, 0.0f, 200.0f, kPi / 2 - 0.1f, kPi / 2 + 0.1f, 1.0f});
  // The rim at the top is at 150 - 200 = -50, above the limits. The centre stops at 30, half the
  // label's height plus 10 pixels, and at the bottom it likewise stops at 300 - 30.
  EXPECT_EQ(label.position(m_paint.context, core::Size(60, 40)).y, 30);
  label.setAnchor(SliceAnchor{250, 150, 0.0f, 200.0f, -kPi / 2 - 0.1f, -kPi / 2 + 0.1f, 1.0f});
  EXPECT_EQ(label.position(m_paint.context, core::Size(60, 40)).y, 270);
}

TEST_F(PieViewsTest, BothSliceLabelsTurnTheirTextByTheOrientationAndSizeTheirMarkerByTheFont) {
  SliceEdgeLabelView edge(m_area.get(), nullptr);
  SliceLeaderLabelView leader(m_area.get(), nullptr);
  struct Case {
    int32_t orientation;
    double areaAngle;
    float expected;
  };
  // Orientation 0 is level and 1 a quarter turn. With 2 the label's own angle of 0.25 counts, and
  // with 3 the area's angle counts in degrees and with its sign turned, so 30 becomes -pi/6. An
  // unknown orientation such as 7 is level, whatever the area's angle.
  const Case cases[] = {{0, 0.0, 0.0f},      {1, 0.0, kPi / 2},   {2, 0.0, 0.25f},
                        {3, 30.0, -kPi / 6}, {3, -90.0, kPi / 2}, {7, 45.0, 0.0f}};
  for (LabelViewBase* label : std::initializer_list<LabelViewBase*>{&edge, &leader}) {
    label->setAngle(0.25);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "orientation " << c.orientation << ", angle " << c.areaAngle);
      m_area->setOrientation(c.orientation);
      m_area->setAngle(core::Numeric(c.areaAngle));
      EXPECT_NEAR(label->textAngle(), c.expected, 1e-6f);
    }
  }

  edge.setText(tql::WString(u"Q1"));
  m_area->setMarker(0);
  edge.prepare(m_paint.context, false);
  EXPECT_EQ(edge.markerSize(m_paint.context), core::kEmptySize) << "no marker";
  m_area->setMarker(3);
  // The area's marker has changed since the last prepare, so the label is invalidated and prepared
  // again before its marker is asked for.
  edge.invalidate();
  edge.prepare(m_paint.context, false);
  ASSERT_EQ(edge.marker().markerKind(), QuadShape::Diamond);
  int32_t h = 0;
  m_paint.context.target->getFontHeight(edge.textElement().font(), &h);
  ASSERT_GT(h, 0);
  EXPECT_EQ(edge.markerSize(m_paint.context), core::Size(h, h)) << "a square of the font's height";
  RenderTransform withoutTarget = m_paint.context;
  // Done on a copy, so the fixture's context keeps its target. Without a target the font's height
  // cannot be measured, and the marker has to be empty instead of failing.
  withoutTarget.target = nullptr;
  EXPECT_EQ(edge.markerSize(withoutTarget), core::kEmptySize);
}

TEST_F(PieViewsTest, ALeaderLabelWritesItsTextInsideItsBoxAfterTheMarker) {
  m_area->setLocation(static_cast<int32_t>(LabelLocation::RightTop));
  m_area->setOrientation(0);
  for (int32_t markerKind : {0, 3}) {
    SCOPED_TRACE(markerKind);
    m_area->setMarker(markerKind);
    SliceLeaderLabelView label(m_area.get(), nullptr);
    label.setText(tql::WString(u"Q1"));
    label.setAnchor(SliceAnchor{250, 200, 0.0f, 100.0f, 0.0f, kPi / 2, 1.0f});
    label.setLimits(core::Rect(0, 0, 600, 400));
    std::vector<ShapeElement*> elements;
    label.collectElements(m_paint.context, elements);
    const ParamGeometry& box = label.frame().geometry();
    const BorderMargins m = label.frame().borderMargins();
    const std::vector<double>& text = label.textElement().geometry().values;
    ASSERT_EQ(text.size(), 4u) << "a rectangle, not a point";
    const core::Size marker = label.markerSize(m_paint.context);
    // The gap of 2 pixels belongs to the marker: without one, the text starts directly at the
    // box's left margin.
    const double afterMarker = marker.width > 0 ? marker.width + 2.0 : 0.0;
    EXPECT_FLOAT_EQ(text[0], box[0] + m.left + afterMarker);
    EXPECT_FLOAT_EQ(text[1], box[1] + m.top);
    EXPECT_FLOAT_EQ(text[2], box[2] - m.right);
    EXPECT_FLOAT_EQ(text[3], box[3] - m.bottom);
  }
}

TEST_F(PieViewsTest, AFreeSpaceLeaderLabelIsMeasuredForTheWholeAreaNotItsLimits) {
  m_area->setLocation(static_cast<int32_t>(LabelLocation::EmptySpace));
  m_area->setOrientation(3);
  m_area->setAngle(core::Numeric(90));
  m_area->setMarker(0);
  SliceLeaderLabelView label(m_area.get(), nullptr);
  label.setText(tql::WString(u"Q1"));
  label.setLimits(core::Rect(0, 0, 8, 8));
  // The expected size is measured against the whole 600 x 400 area. The turned size is used
  // because the area's angle of 90 degrees sets the text upright.
  const core::Size whole = label.measure(m_paint.context, m_paint.context.area.size()).turned;
  ASSERT_GT(whole.width, 8);
  ASSERT_GT(whole.height, 8);
  label.layoutAtAnchor(m_paint.context, {});
  // No place inside the small limits holds the whole label: it keeps its top left on theirs.
  const ParamGeometry& box = label.frame().geometry();
  // The halves are integer divisions, as the label's centre is a whole pixel: a width of 15 gives
  // 7.
  EXPECT_FLOAT_EQ((box[0] + box[2]) / 2, static_cast<float>(whole.width / 2));
  EXPECT_FLOAT_EQ((box[1] + box[3]) / 2, static_cast<float>(whole.height / 2));
}

/// A pie over a real chart, whose point labels give the slices their texts.
class PieLabelsTest : public test::ChartPaintTest {
 protected:
  // The values are given twice, to the chart for the texts and to the fake plot for the slices,
  // and both have to agree: 25 and 50.
  void SetUp() override {
    test::ChartPaintTest::SetUp();
    m_chart = makeChart(1, 2, core::Rect(0, 0, 600, 400));
    test::ChartBuilder(body(m_chart)).values(1, 2, [](int32_t, int32_t p) { return 25 + 25 * p; });
    body(m_chart).setLabelType(2, SetOptions::silent());
    m_area->setLocation(static_cast<int32_t>(LabelLocation::Center));
    m_plot = std::make_unique<FakePlot>(&body(m_chart));
    turnIntoPie(*m_plot);
    m_plot->addSeries(10, 0, SeriesView::Pie, {25, 50}).setLabelArea(m_area.get());
  }

  // Declared before m_plot and therefore destroyed after it, since the plot is built on a plain
  // pointer to this chart's body. The same holds for the label area.
  com::ComPtr<IChart> m_chart;
  com::ComPtr<IChartLabelArea> m_area = createLabelAreaObject();
  std::unique_ptr<FakePlot> m_plot;
  test::RecordingContext m_paint{core::Size(600, 400)};
};

TEST_F(PieLabelsTest, LabelsGoToLeaderViewsAtTheirSlicesAndEditedOnesOnTop) {
  auto& view = static_cast<PiePointView&>(*m_plot->series(0).pointView());
  std::vector<ShapeElement*> elements;
  view.setEditing(1, true);
  view.collectElements(m_paint.context, elements, false);
  ASSERT_EQ(view.labelViews().size(), 2u);
  auto* label = dynamic_cast<SliceLeaderLabelView*>(view.labelViews()[0].get());
  ASSERT_NE(label, nullptr);
  // Slices lie at 12000, so labels at 16000 are above them, and the label being edited at 19000 is
  // above the other labels.
  EXPECT_EQ(label->zValue(), 16000);
  EXPECT_EQ(label->anchor().outerRadius, view.slice(0)->geometry().outerRadius);
  EXPECT_EQ(view.labelViews()[1]->zValue(), 19000);
  EXPECT_EQ(label->text(), tql::WString(u"25"));

  // An edge location replaces the leader label by one along the rim, with the slice's anchor.
  m_area->setLocation(static_cast<int32_t>(LabelLocation::Edge));
  view.invalidate();
  view.collectElements(m_paint.context, elements, false);
  // A point's label is held in one of two lists, and changing the location has to empty its place
  // in the other list, or both labels would be there.
  EXPECT_EQ(view.labelViews()[0], nullptr);
  ASSERT_NE(view.edgeLabels()[0], nullptr);
  EXPECT_EQ(view.labelKinds()[0], 1);
  EXPECT_EQ(view.edgeLabels()[0]->text(), tql::WString(u"25"));
  EXPECT_EQ(view.edgeLabels()[0]->anchor().outerRadius, view.slice(0)->geometry().outerRadius);
  const SliceEdgeLabelView* edge = view.edgeLabels()[0].get();
  view.invalidate();
  view.collectElements(m_paint.context, elements, false);
  EXPECT_EQ(view.edgeLabels()[0].get(), edge) << "the same class keeps its view";
  m_area->setLocation(static_cast<int32_t>(LabelLocation::Center));
  view.invalidate();
  view.collectElements(m_paint.context, elements, false);
  EXPECT_EQ(view.edgeLabels()[0], nullptr);
  EXPECT_NE(dynamic_cast<SliceLeaderLabelView*>(view.labelViews()[0].get()), nullptr);

  HitTestResult anchorResult;
  view.anchor(core::Point(260, 190), anchorResult, 0);
  EXPECT_FALSE(anchorResult.anchored);
  // Though the point lies within the pie, the view gives back no slice: the rectangle is the asked
  // point itself, without width or height.
  EXPECT_EQ(anchorResult.anchor, core::Rect(260, 190, 260, 190));
  EXPECT_EQ(anchorResult.placement, 4) << "the placement stays as it was";
}

TEST_F(PieLabelsTest, ADensePieKeepsAnchorsAndLabelsForThePointsThatMayTakeOneOnly) {
  // Of 400 points one in two may take a label (150 at most), and the point being edited.
  constexpr int32_t kPoints = 400;
  m_chart = makeChart(1, kPoints, core::Rect(0, 0, 600, 400));
  test::ChartBuilder(body(m_chart)).values(1, kPoints, [](int32_t, int32_t p) {
    return 1 + p % 7;
  });
  body(m_chart).setLabelType(2, SetOptions::silent());
  m_plot = std::make_unique<FakePlot>(&body(m_chart));
  turnIntoPie(*m_plot);
  // The plot's values are all 1.0 and differ from the chart's 1 to 7. That does no harm here, as
  // the test asks only whether a label has some text.
  SeriesView& series =
      m_plot->addSeries(10, 0, SeriesView::Pie, std::vector<std::optional<double>>(kPoints, 1.0));
  series.setLabelArea(m_area.get());
  auto& view = static_cast<PiePointView&>(*series.pointView());
  // Point 3 is odd and would get no label by the one-in-two rule, so its label can come only from
  // the editing.
  view.setEditing(3, true);
  std::vector<ShapeElement*> elements;
  view.collectElements(m_paint.context, elements, false);
  ASSERT_EQ(view.anchors().size(), static_cast<std::size_t>(kPoints));
  // The 200 even points and point 3 make 201. The list still has 400 places, so it can be indexed
  // by point.
  EXPECT_EQ(view.anchors().filled(), static_cast<std::size_t>(kPoints / 2 + 1));
  for (const int32_t i : {0, 1, 2, 3, 5, 398, 399}) {
    SCOPED_TRACE(i);
    const bool mayTakeLabel = i % 2 == 0 || i == 3;
    const auto at = static_cast<std::size_t>(i);
    EXPECT_EQ(view.anchors()[at].isEmpty(), !mayTakeLabel);
    const PointLabelView* label = view.labelViews()[at].get();
    EXPECT_EQ(label != nullptr, mayTakeLabel);
    if (!mayTakeLabel || !label) continue;
    EXPECT_EQ(view.anchors()[at].outerRadius, view.slice(i)->geometry().outerRadius);
    EXPECT_EQ(dynamic_cast<const SliceLeaderLabelView&>(*label).anchor().outerRadius,
              view.anchors()[at].outerRadius);
    EXPECT_FALSE(label->text().empty());
  }
}

}  // namespace
}  // namespace chart
