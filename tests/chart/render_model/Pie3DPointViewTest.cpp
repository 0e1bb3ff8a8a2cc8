// The 3-D pie view and the body of its slices: the tilted circle, the visible halves of the walls,
// the light on walls and cut faces, the depth order of the parts, and whole 3-D pie and donut
// scenes (golden logs: regenerate with CHART_UPDATE_GOLDEN=1 only when a change is meant, and
// review the diff).
#include "render_model/Pie3DPointView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "PlotSceneTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "common/GoldenFile.h"
#include "module/ColorShading.h"
#include "platform/com/Identifiers.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/host/ManualElementFactory.h"
#include "platform/host/TestProcess.h"
#include "render_model/CircularScaleElement.h"
#include "render_model/PiePlotContentView.h"
#include "render_model/ScaleElementFactory.h"

namespace chart {
namespace {

using test::FakePlot;

constexpr float kPi = 3.1415927f;
constexpr uint32_t kColours[] = {0xFF4F81BDu, 0xFFC0504Du, 0xFF9BBB59u, 0xFF8064A2u};

/// A 3-D pie in the fake plot: the values scale (0 to 100) round the tilted circle from the top,
/// the rings out from the centre, laid out in (50, 100)-(450, 300) less the pie's side below.
/// Series added by slices() stack side by side round the circle.
class PiePlot3D {
 public:
  explicit PiePlot3D(const ChartSource* chart = nullptr) : m_plot(chart) {
    m_plot.values().setReversed(false);
    const std::vector<ScaleView*> scales{&m_plot.values(), &m_plot.points()};
    for (ScaleView* scale : scales) scale->set3D(true);
    m_plot.values().setScaleKind(ScaleView::kAngular);
    m_plot.points().setScaleKind(ScaleView::kRadial);
    m_paint.context.area = core::Rect(0, 0, 600, 400);
    for (ScaleView* scale : scales) {
      auto& circle = static_cast<CircularScaleElement&>(*scale->drawElement());
      circle.arc().setStartAngle(0.0f);
      circle.arc().setEndAngle(2.0f * kPi);
      applyChartDepth(circle, std::nullopt);
      circle.layout(m_paint.context, core::Rect(50, 100, 450, 300));
    }
  }

  /// One series per value, stacked round the circle after the ones added before, each point in
  /// its own colour.
  std::vector<Pie3DPointView*> slices(const std::vector<double>& values) {
    std::vector<Pie3DPointView*> views;
    const std::size_t first = m_plot.seriesViews().size();
    for (std::size_t k = 0; k < values.size(); ++k) {
      const std::size_t i = first + k;
      SeriesView& series = m_plot.addSeries(static_cast<int64_t>(10 + i), static_cast<int32_t>(i),
                                            SeriesView::Pie3D, {values[k]});
      series.setStackName(tql::WString(u"pie"));
      series.setStackMode(SeriesView::Stacked);
      series.setDefaultPointStyle(fillStyle(kColours[i % 4]));
      views.push_back(&dynamic_cast<Pie3DPointView&>(*series.pointView()));
    }
    m_plot.update();
    for (Pie3DPointView* view : views) {
      view->setDepth(Pie3DPointView::kDefaultDepth);
      view->invalidate();
    }
    return views;
  }
  std::vector<ShapeElement*> collect(const std::vector<Pie3DPointView*>& views) {
    std::vector<ShapeElement*> elements;
    for (Pie3DPointView* view : views) view->collectElements(m_paint.context, elements, false);
    return elements;
  }
  RadialScaleElement3D& radial() {
    return dynamic_cast<RadialScaleElement3D&>(*m_plot.points().drawElement());
  }
  test::RecordingContext& paint() { return m_paint; }
  FakePlot& plot() { return m_plot; }

 private:
  FakePlot m_plot;
  test::RecordingContext m_paint{core::Size(600, 400)};
};

class Pie3DTest : public ::testing::Test {
 protected:
  std::vector<Pie3DPointView*> slices(const std::vector<double>& values) {
    return m_pie.slices(values);
  }
  std::vector<ShapeElement*> collect(const std::vector<Pie3DPointView*>& views) {
    return m_pie.collect(views);
  }
  RadialScaleElement3D& radial() { return m_pie.radial(); }
  static SliceGeometry sliceFrom(float start, float sweep, float inner = 0.0f) {
    return SliceGeometry{start, sweep, Pie3DPointView::kTilt, 250.0f, 200.0f, inner, 100.0f};
  }
  static std::pair<float, float> range(const PieWallGeometry& g) {
    return {g.startAngle, g.endAngle};
  }

  /// Animations run on the host's manual clock from here on.
  void animate() {
    m_pie.plot().viewContext()->setHost(
        m_process.create<host::ChartHostExtension>(ids::kCLSID_HostChartExtension));
  }

  host::TestProcess m_process;
  PiePlot3D m_pie;
  test::RecordingContext& m_paint = m_pie.paint();
};

TEST_F(Pie3DTest, ANewSliceGrowsFromItsNeighboursEdgeWithItsBody) {
  animate();
  std::vector<Pie3DPointView*> views = slices({50, 30});
  collect(views);
  m_process.timelines().runToEnd();
  // A third series joins: its slice and its body start as a sliver at the second one's end.
  views.push_back(slices({20})[0]);
  collect(views);
  const float edge = views[1]->slice(0)->geometry().endAngle();
  const SliceGeometry start = views[2]->slice(0)->geometry();
  EXPECT_NEAR(start.startAngle, edge, 1e-5);
  EXPECT_EQ(start.sweep, 0.0f);
  const Pie3DSliceParts& parts = *views[2]->parts(0);
  EXPECT_NEAR(parts.startFace.geometry().angle, edge, 1e-5);
  EXPECT_NEAR(parts.endFace.geometry().angle, edge, 1e-5);
  EXPECT_EQ(parts.outerWall1.geometry().startAngle, parts.outerWall1.geometry().endAngle)
      << "no wall yet";
  m_process.timelines().runToEnd();
  EXPECT_NEAR(views[2]->slice(0)->geometry().sweep, -0.2f * 2 * kPi, 1e-4);
  EXPECT_NEAR(parts.endFace.geometry().angle, views[2]->slice(0)->geometry().endAngle(), 1e-5);
}

TEST_F(Pie3DTest, SlicesLieOnTheTiltedCircleAboveTheirBody) {
  const std::vector<Pie3DPointView*> views = slices({30, 20, 50});
  const std::vector<ShapeElement*> elements = collect(views);
  EXPECT_EQ(elements.size(), 3u * 7u) << "a top surface and six parts per slice";
  EXPECT_EQ(radial().plotRect(), core::Rect(50, 100, 450, 250))
      << "the side's 50 pixels stay free below";
  for (std::size_t i = 0; i < views.size(); ++i) {
    SCOPED_TRACE(i);
    const SliceShape& top = *views[i]->slice(0);
    EXPECT_EQ(top.geometry().yScale, 0.70710677f);
    EXPECT_EQ(top.zValue(), 11000.0f);
    EXPECT_EQ(views[i]->anchors()[0].yScale, 0.70710677f);
    ASSERT_NE(views[i]->parts(0), nullptr);
    Pie3DSliceParts& parts = *views[i]->parts(0);
    EXPECT_EQ(parts.startFace.geometry().height, 50.0f);
    EXPECT_EQ(parts.startFace.geometry().angle, top.geometry().startAngle);
    EXPECT_EQ(parts.endFace.geometry().angle, top.geometry().endAngle());
    EXPECT_EQ(parts.startFace.depthBottom(), 400.0);
    for (ShapeElement* part : parts.partList()) {
      EXPECT_LT(part->zValue(), 11000.0f) << "the body lies under every top surface";
      EXPECT_FALSE(part->isHitTestable());
      EXPECT_EQ(part->itemRef(),
                (ChartItemRef{ChartItemRef::Value, static_cast<int64_t>(10 + i), 0}));
    }
  }
  EXPECT_NEAR(views[1]->slice(0)->geometry().startAngle, views[0]->slice(0)->geometry().endAngle(),
              1e-5)
      << "side by side round the circle";
}

TEST_F(Pie3DTest, OnlyTheHalfOfEachWallThatFacesTheViewerIsDrawn) {
  const std::vector<Pie3DPointView*> views = slices({100});
  const Pie3DPointView& view = *views[0];
  const RenderTransform& c = m_paint.context;
  using Range = std::pair<float, float>;
  struct Case {
    const char* name;
    SliceGeometry slice;
    Range outer1, outer2, inner1, inner2;
  };
  const Case cases[] = {
      {"wholly in the upper half",
       sliceFrom(kPi / 4, kPi / 2, 40),
       {0, 0},
       {0, 0},
       {kPi / 4, 3 * kPi / 4},
       {0, 0}},
      {"wholly in the lower half",
       sliceFrom(5 * kPi / 4, kPi / 2, 40),
       {5 * kPi / 4, 7 * kPi / 4},
       {0, 0},
       {0, 0},
       {0, 0}},
      {"the whole circle from the top",
       sliceFrom(kPi / 2, 2 * kPi, 40),
       {kPi, 2 * kPi},
       {0, 0},
       {kPi / 2, kPi},
       {2 * kPi, 5 * kPi / 2}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const auto [outer1, outer2] = view.outerWallGeometry(c, k.slice);
    const auto [inner1, inner2] = view.innerWallGeometry(c, k.slice);
    for (const auto& [got, expected] :
         {std::pair{range(outer1), k.outer1}, std::pair{range(outer2), k.outer2},
          std::pair{range(inner1), k.inner1}, std::pair{range(inner2), k.inner2}}) {
      if (expected == Range{0, 0}) {
        EXPECT_NEAR(got.first, got.second, 1e-6) << "an empty piece";
        continue;
      }
      EXPECT_NEAR(got.first, expected.first, 1e-5);
      EXPECT_NEAR(got.second, expected.second, 1e-5);
    }
    EXPECT_EQ(outer1.radius, 100.0f);
    EXPECT_EQ(outer1.radiusY, 70.710677f);
    EXPECT_EQ(inner1.radius, 40.0f);
    EXPECT_EQ(outer1.height, 50.0f);
  }
}

TEST_F(Pie3DTest, AngleInRangeFindsTheTurnOfTheAngleWithinTheRange) {
  struct Case {
    float theta, a, b;
    std::optional<float> found;
  };
  const Case cases[] = {
      {0.0f, kPi / 2, 5 * kPi / 2, 2 * kPi},
      {kPi, 3 * kPi / 2, kPi / 2, kPi},
      {0.0f, kPi / 4, kPi / 2, std::nullopt},
      {kPi, -3 * kPi / 2, -kPi / 2, -kPi},
      {0.0f, 0.0f, 0.0f, 0.0f},
      {kPi, 5 * kPi, 5 * kPi, 5 * kPi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.theta << " in " << c.a << ".." << c.b);
    const std::optional<float> got = angleInRange(c.theta, c.a, c.b);
    ASSERT_EQ(got.has_value(), c.found.has_value());
    if (got) {
      EXPECT_NEAR(*got, *c.found, 1e-5);
    }
  }
}

TEST_F(Pie3DTest, CutFacesAreDarkenedByTheirAngleAndWallsByAQuarter) {
  const std::vector<Pie3DPointView*> views = slices({100});
  collect(views);
  const Pie3DPointView& view = *views[0];
  ASSERT_TRUE(view.hasLight());
  const std::pair<float, int32_t> cases[] = {
      {kPi / 4, 13}, {5 * kPi / 4, 13}, {3 * kPi / 4, 25}, {7 * kPi / 4, 25}, {0.0f, 16}};
  for (const auto& [angle, percent] : cases) {
    SCOPED_TRACE(angle);
    uint32_t expected = kColours[0];
    shadeColorDarker(expected, percent);
    EXPECT_EQ(view.cutFaceStyle(0, angle).brush().color, expected);
  }
  uint32_t wall = kColours[0];
  shadeColorDarker(wall, 25);
  EXPECT_EQ(view.wallStyle(0).brush().color, wall);
  EXPECT_EQ(views[0]->parts(0)->outerWall1.drawStyle().brush().color, wall);
  EXPECT_EQ(views[0]->parts(1), nullptr) << "outside the points";
}

TEST_F(Pie3DTest, CutFacesAreShadedByTheAnglesOfTheirFirstLayout) {
  const std::vector<Pie3DPointView*> views = slices({30, 70});
  collect(views);
  const Pie3DPointView& second = *views[1];
  const SliceGeometry& g = second.slice(0)->geometry();
  uint32_t expected = kColours[1];
  shadeColorDarker(expected, 19);
  EXPECT_EQ(second.cutFaceStyle(0, g.startAngle).brush().color, expected)
      << "at -18 degrees, 30 % round";
  EXPECT_EQ(second.parts(0)->startFace.drawStyle(), second.cutFaceStyle(0, g.startAngle));
  EXPECT_EQ(second.parts(0)->endFace.drawStyle(), second.cutFaceStyle(0, g.endAngle()));
}

TEST_F(Pie3DTest, APieHasNoInnerWallAndPartsOrderThemselvesFrontOverBack) {
  const std::vector<Pie3DPointView*> views = slices({50, 50});
  collect(views);
  // The first slice runs from the top clockwise down the right to the bottom: its outer wall is
  // in front; the second one's cut face at the top lies behind.
  Pie3DSliceParts& right = *views[0]->parts(0);
  Pie3DSliceParts& left = *views[1]->parts(0);
  for (PieWallShape* inner : {&right.innerWall1, &right.innerWall2}) {
    EXPECT_EQ(inner->geometry().radius, 0.0f);
    EXPECT_EQ(inner->zValue(), 10000.0f) << "a wall of radius 0 keeps its stored z";
  }
  m_paint.takeLog();
  right.innerWall1.paint(m_paint.context);
  EXPECT_TRUE(m_paint.takeLog().empty()) << "and draws nothing";
  PieWallShape empty;
  empty.setGeometry(PieWallGeometry{250, 200, 100, 70, 50, 0, 0});
  empty.setDrawStyle(fillStyle(kColours[0]));
  empty.paint(m_paint.context);
  EXPECT_TRUE(m_paint.takeLog().empty()) << "nor does a piece with an empty range";
  // Relative to the area's height of 400 a part at radius r lies r x 2.5 in front of or behind
  // 9500; the sine only separates equals.
  const float r = right.outerWall1.geometry().radius;
  ASSERT_GT(r, 100.0f);
  EXPECT_NEAR(right.outerWall1.zValue(), 9500.0f + r * 2.5f + std::sin(kPi / 4), 1e-2)
      << "the front";
  EXPECT_NEAR(left.endFace.zValue(), 9500.0f - r / 2 * 2.5f - 1.0f, 1e-2)
      << "the face at the top lies at the back";
  EXPECT_GT(right.outerWall1.zValue(), right.endFace.zValue())
      << "the outer wall before the cut at the bottom";
}

TEST_F(Pie3DTest, DepthSortingNeverSeesANaN) {
  Pie3DSliceParts parts;
  parts.outerWall1.setZValue(10000);
  parts.outerWall1.setGeometry(PieWallGeometry{250, 200, 100, 70, 50, kPi, 2 * kPi});
  EXPECT_EQ(parts.outerWall1.zValue(), 10000.0f) << "no depth range yet";
  parts.outerWall1.setDepthRange(300.0, 300.0);
  EXPECT_EQ(parts.outerWall1.zValue(), 10000.0f) << "a range without extent";
  const float nan = std::numeric_limits<float>::quiet_NaN();
  parts.startFace.setZValue(10000);
  parts.startFace.setDepthRange(0.0, 400.0);
  parts.startFace.setGeometry(PieCutFaceGeometry{250, 200, 0, 100, 0.7f, 50, nan});
  parts.endFace.setZValue(10000);
  parts.endFace.setDepthRange(0.0, 400.0);
  parts.endFace.setGeometry(
      PieCutFaceGeometry{250, 200, 0, std::numeric_limits<float>::infinity(), 0.7f, 50, 1.0f});
  parts.innerWall1.setDepthRange(0.0, 400.0);
  parts.innerWall1.setGeometry(PieWallGeometry{250, 200, 40, 28, 50, nan, nan});
  std::vector<ShapeElement*> elements;
  for (ShapeElement* part : parts.partList()) {
    EXPECT_TRUE(std::isfinite(part->zValue()));
    elements.push_back(part);
  }
  sortByZValue(elements);
  EXPECT_TRUE(std::is_sorted(
      elements.begin(), elements.end(),
      [](const ShapeElement* a, const ShapeElement* b) { return a->zValue() < b->zValue(); }));
}

TEST_F(Pie3DTest, ACutFaceAndAWallAreHitInsideTheirOutline) {
  PieCutFaceShape face;
  face.setGeometry(PieCutFaceGeometry{100, 100, 0, 50, 0.5f, 20, 0.0f});
  EXPECT_EQ(face.corners(), (std::array<float, 8>{150, 100, 150, 120, 100, 120, 100, 100}));
  face.setVisible(true);
  face.paint(m_paint.context);
  EXPECT_TRUE(face.hitTest(PointF(125, 110)));
  EXPECT_FALSE(face.hitTest(PointF(125, 125)));

  // The front half of a wall: a band from the rim's lower arc down by its height.
  PieWallShape wall;
  wall.setGeometry(PieWallGeometry{100, 100, 50, 25, 20, kPi, 2 * kPi});
  wall.setVisible(true);
  wall.paint(m_paint.context);
  struct Case {
    PointF point;
    bool hit;
  };
  for (const Case& c : {Case{PointF(100, 135), true}, Case{PointF(100, 120), false},
                        Case{PointF(100, 150), false}, Case{PointF(60, 130), true}}) {
    SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
    EXPECT_EQ(wall.hitTest(c.point), c.hit);
  }
}

TEST_F(Pie3DTest, TheSideOfASliceIsTestedOnItsOwnHalfAndItsWallHangsFromTheRim) {
  // A wall piece is the curved side face between the rim and the rim lowered by the height; the
  // upper half's arc lies above the centre, the lower half's below it.
  struct Case {
    const char* name;
    float start, end;
    PointF point;
    bool hit;
  };
  const Case cases[] = {
      {"upper half, below its arc", 0.0f, kPi, PointF(100, 85), true},
      {"upper half, above its arc", 0.0f, kPi, PointF(100, 70), false},
      {"upper half, below the lowered arc", 0.0f, kPi, PointF(100, 98), false},
      {"lower half, the arc below the centre", kPi, 2 * kPi, PointF(100, 135), true},
      {"lower half, not the upper arc", kPi, 2 * kPi, PointF(100, 85), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PieWallShape side;
    side.setGeometry(PieWallGeometry{100, 100, 50, 25, 20, c.start, c.end});
    EXPECT_EQ(side.hitTestShape(c.point), c.hit);
  }

  // The cut face at a quarter turn of a pie (no inner radius) on a half-tilted disc.
  PieCutFaceShape face;
  face.setGeometry(PieCutFaceGeometry{0, 0, 0, 100, 0.5f, 20, kPi / 2});
  const std::array<float, 8> c = face.corners();
  const float expected[8] = {0, -50, 0, -30, 0, 20, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(c[i], expected[i], 1e-4f) << "coordinate " << i;

  // Of two sides of one radius in one depth range, the one on the front half comes later.
  PieWallShape back, front;
  back.setGeometry(PieWallGeometry{250, 200, 100, 70, 50, kPi / 4, 3 * kPi / 4});
  front.setGeometry(PieWallGeometry{250, 200, 100, 70, 50, -3 * kPi / 4, -kPi / 4});
  for (PieWallShape* side : {&back, &front}) {
    side->setZValue(10000);
    side->setDepthRange(0.0, 400.0);
  }
  EXPECT_GT(front.zValue(), back.zValue());
  HitShape shape;
  EXPECT_FALSE(front.hitShape(shape)) << "the body publishes no hit shape";
}

/// A slice that keeps its path, as every shape did: what a slice that lets it go must match.
class KeptSlice final : public SliceShape {
 public:
  explicit KeptSlice(const SliceShape& slice) : SliceShape(slice) {}

 protected:
  bool keepsPath() const override { return true; }
};

TEST_F(Pie3DTest, ADenseDonutKeepsNoPathsAndDrawsThemAgainAsAKeptPathDraws) {
  // 600 slices round the ring, most narrower than a pixel at the rim, each with its body: none
  // keeps its path after it was drawn; drawing builds them again, with the pixels of the first
  // time and the bounds a kept path leaves.
  radial().setHoleFraction(0.5);
  std::vector<double> values;
  for (int32_t i = 0; i < 600; ++i) values.push_back(1.0 + i % 7);
  std::vector<ShapeElement*> elements = collect(slices(values));
  sortByZValue(elements);
  std::vector<std::unique_ptr<KeptSlice>> twins(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i)
    if (auto* slice = dynamic_cast<SliceShape*>(elements[i]))
      twins[i] = std::make_unique<KeptSlice>(*slice);
  const core::Size size(600, 400);
  // The twins draw each time the scene does, into a target of their own.
  auto draw = [&](std::vector<grphcs::RectF>& bounds) {
    std::vector<uint8_t> png = test::paintedPng(m_paint.context, elements, size, bounds);
    com::ComPtr<grphcs::IGraphics> target = grphcs::CairoGraphics::create(size);
    RenderTransform context = m_paint.context;
    context.target = target.get();
    for (const std::unique_ptr<KeptSlice>& twin : twins)
      if (twin) twin->paint(context);
    return png;
  };
  std::vector<grphcs::RectF> firstBounds, againBounds;
  const std::vector<uint8_t> first = draw(firstBounds);
  int32_t bodies = 0, tops = 0;
  for (ShapeElement* element : elements) {
    if (auto* face = dynamic_cast<PieCutFaceShape*>(element)) {
      EXPECT_FALSE(face->cachedPath());
      ++bodies;
    } else if (auto* wall = dynamic_cast<PieWallShape*>(element)) {
      EXPECT_FALSE(wall->cachedPath());
      ++bodies;
    } else if (auto* top = dynamic_cast<SliceShape*>(element)) {
      EXPECT_FALSE(top->cachedPath());
      EXPECT_TRUE(top->hasBuiltPath());
      ++tops;
    }
  }
  EXPECT_EQ(bodies, 6 * 600);
  EXPECT_EQ(tops, 600);
  const std::vector<uint8_t> again = draw(againBounds);
  EXPECT_TRUE(first == again) << "the second drawing differs from the first";
  ASSERT_EQ(firstBounds.size(), againBounds.size());
  for (std::size_t i = 0; i < elements.size(); ++i) {
    SCOPED_TRACE(i);
    // A kept path is drawn again as it is: the bounds stay those of the last paint.
    const grphcs::RectF expected = twins[i] ? twins[i]->bounds() : firstBounds[i];
    EXPECT_EQ(againBounds[i].x, expected.x);
    EXPECT_EQ(againBounds[i].y, expected.y);
    EXPECT_EQ(againBounds[i].width, expected.width);
    EXPECT_EQ(againBounds[i].height, expected.height);
  }
  // A slice that let its path go is still hit on its surface, as its twin is: the widest one,
  // in the middle of its sweep and its ring.
  std::size_t widest = elements.size();
  for (std::size_t i = 0; i < elements.size(); ++i)
    if (twins[i] &&
        (widest == elements.size() || twins[i]->geometry().sweep > twins[widest]->geometry().sweep))
      widest = i;
  ASSERT_LT(widest, elements.size());
  const SliceGeometry& g = twins[widest]->geometry();
  const float angle = g.startAngle + g.sweep / 2, radius = (g.innerRadius + g.outerRadius) / 2;
  const PointF point(g.centerX + radius * std::cos(angle),
                     g.centerY - g.yScale * radius * std::sin(angle));
  EXPECT_TRUE(twins[widest]->hitTest(point));
  EXPECT_TRUE(elements[widest]->hitTest(point));
}

/// Scenes over a chart, whose light setting the view follows.
class Pie3DSceneTest : public test::ChartPaintTest {};

TEST_F(Pie3DSceneTest, TheLightFollowsTheChartAndTheScenesOfA3DPieAndDonutAreUnchanged) {
  struct Case {
    double holeFraction;
    const char* file;
  };
  for (const Case& c : {Case{0.0, "pie3d_scene.txt"}, Case{0.5, "donut3d_scene.txt"}}) {
    SCOPED_TRACE(c.file);
    com::ComPtr<IChart> chart = createChart();
    PiePlot3D pie(&body(chart));
    pie.radial().setHoleFraction(c.holeFraction);
    chart->setLightNotify(false);
    std::vector<Pie3DPointView*> views = pie.slices({30, 20, 40, 10});
    EXPECT_FALSE(views[0]->hasLight());
    EXPECT_EQ(views[0]->wallStyle(0), views[0]->pointStyle(0));
    EXPECT_EQ(views[0]->cutFaceStyle(0, kPi), views[0]->pointStyle(0));
    chart->setLightNotify(true);
    for (Pie3DPointView* view : views) view->invalidate();
    EXPECT_TRUE(views[0]->hasLight());
    // The whole content of the plot, laid out in (0, 0)-(600, 400): the tilted pie takes the
    // height less its side.
    test::FakeArea style;
    PiePlotContentView content(&pie.plot(), &style);
    content.setBounds(core::Rect(0, 0, 600, 400));
    std::vector<ShapeElement*> elements;
    content.collectElements(pie.paint().context, elements);
    EXPECT_EQ(content.plotRect().height() - pie.radial().plotRect().height(), 50);
    const std::vector<std::string> log = test::paintSorted(pie.paint(), elements);
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(golden::matchesGolden("render_model", c.file, golden::joinLines(log)));
  }
}

}  // namespace
}  // namespace chart
