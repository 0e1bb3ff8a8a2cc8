/*
 * Checks what a shape element answers before and after painting, using a rectangle drawn on a
 * recording target. Painting is what gives the shape its bounds and its cached path, so the tests
 * start from a rectangle painted once. Hit answers also depend on the visible and hit-testable
 * flags, which are off at first and have to be turned on by each test that needs them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/grphcs/RecordingGraphics.h"
#include "render_model/PolylineShape.h"
#include "render_model/RectShape.h"

namespace chart {
namespace {

class ShapeElementTest : public ::testing::Test {
 protected:
  ShapeElementTest() : m_target(grphcs::RecordingGraphics::create(core::Size(200, 200))) {
    // The context gets a plain pointer, so m_target has to keep the target alive for as long as
    // the context is used.
    m_context.target = m_target.get();
  }

  /// A filled rectangle from (10, 10) to (50, 30), painted once so that it has its bounds.
  std::unique_ptr<RectShape> paintedRect() {
    auto rect = std::make_unique<RectShape>();
    // The first four numbers are edges, not a size: left 10, top 10, right 50, bottom 30. The
    // bounds come out as x 10, y 10, width 40, height 20.
    rect->setGeometry(ParamGeometry{10.0f, 10.0f, 50.0f, 30.0f, 0.0f});
    rect->setDrawStyle(fillStyle(0xFF0000FFu));
    rect->paint(m_context);
    return rect;
  }

  com::ComPtr<grphcs::IGraphics> m_target;
  RenderTransform m_context;
};

TEST_F(ShapeElementTest, ANewElementAnswersNoHitUntilItsViewTurnsTheFlagsOn) {
  std::unique_ptr<RectShape> rect = paintedRect();
  const PointF inside(20.0f, 20.0f);
  const grphcs::RectF across{0.0f, 0.0f, 100.0f, 100.0f};
  EXPECT_FALSE(rect->hitTest(inside));
  EXPECT_FALSE(rect->intersects(across));
  EXPECT_FALSE(rect->targetIntersects(across));
  EXPECT_EQ(rect->itemRef(), ChartItemRef());
  // Visibility alone is enough for the point test; both rectangle tests stay false until the
  // second flag is set.
  rect->setVisible(true);
  EXPECT_TRUE(rect->hitTest(inside));
  EXPECT_FALSE(rect->intersects(across)) << "rectangle tests need the hit-testable flag";
  rect->setHitTestable(true);
  EXPECT_TRUE(rect->intersects(across));
  EXPECT_TRUE(rect->targetIntersects(across));
}

TEST_F(ShapeElementTest, PointsOnTheBoundsEdgeMissAndRectanglesTouchingItMeet) {
  std::unique_ptr<RectShape> rect = paintedRect();
  rect->setVisible(true);
  rect->setHitTestable(true);
  ASSERT_EQ(rect->bounds(), (grphcs::RectF{10.0f, 10.0f, 40.0f, 20.0f}));
  struct PointCase {
    const char* name;
    PointF point;
    bool hit;
  };
  // A point has to lie strictly inside: x = 10 is the left edge and y = 30 the bottom one (10 +
  // 20), and both miss.
  const PointCase points[] = {{"inside", PointF(30.0f, 20.0f), true},
                              {"on the left edge", PointF(10.0f, 20.0f), false},
                              {"on the bottom edge", PointF(30.0f, 30.0f), false},
                              {"beyond", PointF(51.0f, 20.0f), false}};
  for (const PointCase& c : points) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rect->hitTest(c.point), c.hit);
  }
  struct RectCase {
    const char* name;
    grphcs::RectF rect;
    bool meets;
  };
  // Here the edges count: the bounds end at x = 50, so a rectangle starting there meets them and
  // one starting at 50.5 does not. A single shared corner is enough.
  const RectCase rects[] = {{"touching the right edge", {50.0f, 0.0f, 10.0f, 10.0f}, true},
                            {"touching the top-left corner", {0.0f, 0.0f, 10.0f, 10.0f}, true},
                            {"just beyond the right edge", {50.5f, 0.0f, 10.0f, 10.0f}, false}};
  for (const RectCase& c : rects) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rect->intersects(c.rect), c.meets);
    EXPECT_EQ(rect->targetIntersects(c.rect), c.meets);
  }
}

TEST_F(ShapeElementTest, TheCachedPathLastsUntilTheGeometryChanges) {
  std::unique_ptr<RectShape> rect = paintedRect();
  // Kept to compare addresses: the same pointer after a repaint means that the path was not
  // rebuilt.
  grphcs::GraphicsPath* built = rect->cachedPath();
  ASSERT_TRUE(built);
  rect->setDrawStyle(fillStyle(0xFF00FF00u));
  rect->paint(m_context);
  EXPECT_EQ(rect->cachedPath(), built) << "a new style reuses the path";
  rect->animateGeometryTo(ParamGeometry{0.0f, 0.0f, 20.0f, 20.0f, 0.0f});
  EXPECT_EQ(rect->geometry(), (ParamGeometry{0.0f, 0.0f, 20.0f, 20.0f, 0.0f}))
      << "no animator: set at once";
  EXPECT_FALSE(rect->cachedPath());
  rect->paint(m_context);
  EXPECT_EQ(rect->bounds(), (grphcs::RectF{0.0f, 0.0f, 20.0f, 20.0f}));

  // A context without a target. The new geometry drops the old path, and painting through this
  // context must not build another.
  RenderTransform collectOnly;
  rect->setGeometry(ParamGeometry{1.0f, 1.0f, 5.0f, 5.0f, 0.0f});
  rect->paint(collectOnly);
  EXPECT_FALSE(rect->cachedPath()) << "no target builds no path";
}

TEST_F(ShapeElementTest, OnlyTextElementsOfferTooltips) {
  std::unique_ptr<RectShape> rect = paintedRect();
  // The point is inside a visible shape, so the missing tooltip is due to the kind of element and
  // not to a missed hit.
  rect->setVisible(true);
  EXPECT_FALSE(rect->toolTipAt(PointF(20.0f, 20.0f)).has_value());
}

TEST_F(ShapeElementTest, ACopyTakesTheValuesAndThePathButNoAnimator) {
  std::unique_ptr<RectShape> rect = paintedRect();
  rect->setZValue(8000);
  rect->setItemRef(ChartItemRef().setSeriesPoint(3, 4));
  rect->setVisible(true);
  // Asked for before copying, so that the null checks on the copy at the end say something about
  // copying and not just about a shape whose animators were never requested.
  rect->animator();
  rect->styleAnimator();
  const RectShape copy(*rect);
  EXPECT_EQ(copy.geometry(), rect->geometry());
  EXPECT_EQ(copy.zValue(), 8000.0f);
  EXPECT_EQ(copy.itemRef(), rect->itemRef());
  EXPECT_EQ(copy.drawStyle(), rect->drawStyle());
  EXPECT_TRUE(copy.isVisible());
  // The copy was never painted, so an equal pointer shows that it shares the path already built.
  EXPECT_EQ(copy.cachedPath(), rect->cachedPath());
  EXPECT_FALSE(copy.currentGeometryAnimator());
  EXPECT_FALSE(copy.currentStyleAnimator());
}

}  // namespace
}  // namespace chart
