/*
 * Exercises a CompositeView over a fake area: the room its border takes, when prepare() binds,
 * styles and lays out again, and which elements it hands out for painting. Tests set the border
 * and bounds first, let prepare() build the view against a recording context, then read the
 * background and frame elements or the paint log. invalidate(), a border change noticed by
 * setBounds() and a first suppressDecoration() drop the built state, so the next prepare() with
 * layout does its work again. The last two tests check the order sortByZValue() gives to collected
 * elements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RenderModelTestSupport.h"
#include "module/ModuleStatics.h"
#include "platform/com/Identifiers.h"
#include "platform/host/TestProcess.h"
#include "render_model/CompositeView.h"
#include "render_model/QuadShape.h"
#include "render_model/SceneOrder.h"
#include "render_model/ViewContext.h"

namespace chart {
namespace {

/// A composite that counts the steps of its preparation.
class CountingView final : public CompositeView {
 public:
  using CompositeView::CompositeView;
  int32_t bindings = 0, stylings = 0, layouts = 0;

 protected:
  void bindAnimations() override {
    ++bindings;
    CompositeView::bindAnimations();
  }
  void applyStyles(const RenderTransform& context) override {
    ++stylings;
    CompositeView::applyStyles(context);
  }
  // Replaces the base layout instead of extending it: the geometry is just the bounds as floats,
  // so the tests depend on no child layout.
  void layout(const RenderTransform&) override {
    ++layouts;
    const core::Rect& b = bounds();
    setGeometry(ParamGeometry{static_cast<float>(b.left), static_cast<float>(b.top),
                              static_cast<float>(b.right), static_cast<float>(b.bottom), 0.0f});
  }
};

TEST(ViewTest, BorderMarginsByKind) {
  struct Case {
    int32_t kind, width;
    BorderMargins margins;
  };
  // Kinds 5 and 200 reserve three times the width, so 2 gives 6, on one side for 5 and on all four
  // for 200. Kinds 1, 2, 3 and 6 take the plain width on every side, 4 and 7 on one side, and the
  // other kinds listed, -1 among them, take nothing.
  const Case cases[] = {{5, 2, {0, 0, 0, 6}}, {200, 2, {6, 6, 6, 6}}, {7, 3, {0, 3, 0, 0}},
                        {6, 1, {1, 1, 1, 1}}, {1, 2, {2, 2, 2, 2}},   {2, 2, {2, 2, 2, 2}},
                        {3, 2, {2, 2, 2, 2}}, {4, 2, {0, 0, 0, 2}},   {8, 2, {}},
                        {0, 2, {}},           {201, 2, {}},           {-1, 2, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    test::FakeArea area;
    area.borderSpec = BorderSpec{c.kind, c.width};
    CompositeView view(&area, nullptr);
    EXPECT_EQ(view.borderMargins(), c.margins);
    view.setBounds(core::Rect(0, 0, 100, 50));
    EXPECT_EQ(view.contentBounds(), core::Rect(c.margins.left, c.margins.top, 100 - c.margins.right,
                                               50 - c.margins.bottom));
  }
  // Three times the largest int32_t does not fit, so the margin must stop at the maximum instead
  // of wrapping to a wrong or negative one.
  EXPECT_EQ(borderMargins(BorderSpec{200, 0x7FFFFFFF}).left, 0x7FFFFFFF) << "three times saturates";
}

TEST(ViewTest, KindSixReservesRoomButDrawsNoBorder) {
  test::FakeArea area;
  area.borderSpec = BorderSpec{6, 1};
  area.background = 0x00FFFFFFu;
  test::RecordingContext paint;
  CountingView view(&area, nullptr);
  view.setBounds(core::Rect(10, 10, 60, 40));
  std::vector<ShapeElement*> elements;
  view.collectElements(paint.context, elements);
  // Empties the log of whatever collecting wrote, so the check below sees painting alone. The
  // background has zero alpha, which leaves the border as the thing that could still draw.
  paint.takeLog();
  paintElements(paint.context, elements);
  EXPECT_TRUE(paint.takeLog().empty());
  EXPECT_EQ(view.contentBounds(), core::Rect(11, 11, 59, 39));
}

TEST(ViewTest, TheSameBoundsKeepTheLayoutUnlessTheBorderChanged) {
  test::FakeArea area;
  area.borderSpec = BorderSpec{1, 1};
  test::RecordingContext paint;
  CountingView view(&area, nullptr);
  view.setBounds(core::Rect(0, 0, 100, 50));
  view.prepare(paint.context, true);
  ASSERT_TRUE(view.isBuilt());
  view.setBounds(core::Rect(0, 0, 100, 50));
  EXPECT_TRUE(view.isBuilt());
  // The area's border changes behind the view's back. The view notices only when setBounds() is
  // called, which therefore has to compare the border as well as the rectangle.
  area.borderSpec.width = 3;
  view.setBounds(core::Rect(0, 0, 100, 50));
  EXPECT_FALSE(view.isBuilt());
  EXPECT_EQ(view.contentBounds(), core::Rect(3, 3, 97, 47));
}

TEST(ViewTest, PreparingWithoutLayoutRepeatsAndWithLayoutRunsOnceUntilInvalidated) {
  test::FakeArea area;
  test::RecordingContext paint;
  CountingView view(&area, nullptr);
  view.prepare(paint.context, false);
  view.prepare(paint.context, false);
  // Without layout the view never counts as built, so both calls bind and style again. The first
  // call with layout adds the third styling and the one layout; the second finds the view built
  // and does nothing.
  EXPECT_EQ(view.bindings, 2);
  EXPECT_EQ(view.stylings, 2);
  EXPECT_EQ(view.layouts, 0);
  EXPECT_FALSE(view.isBuilt());
  view.prepare(paint.context, true);
  view.prepare(paint.context, true);
  EXPECT_EQ(view.layouts, 1);
  EXPECT_EQ(view.stylings, 3);
  view.invalidate();
  view.prepare(paint.context, true);
  EXPECT_EQ(view.layouts, 2);
  view.invalidate();
  view.prepare(RenderTransform(), true);
  EXPECT_EQ(view.layouts, 2) << "a context without a target prepares nothing";
}

TEST(ViewTest, CollectingWithoutATargetStillHandsOutTheFrameUnprepared) {
  test::FakeArea area;
  CountingView view(&area, nullptr);
  std::vector<ShapeElement*> elements;
  view.collectElements(RenderTransform(), elements);
  // The order matters: the background comes before the frame, so at equal z the frame is painted
  // over it.
  EXPECT_EQ(elements, (std::vector<ShapeElement*>{&view.background(), &view.frame()}));
  EXPECT_TRUE(view.ownsElement(elements[0]));
  EXPECT_TRUE(view.ownsElement(elements[1]));
  EXPECT_EQ(view.stylings, 0);
  EXPECT_FALSE(view.isBuilt());
}

TEST(ViewTest, SuppressedDecorationGoesToTheEmptyStyleAndTheFrameKeepsItsBorder) {
  test::FakeArea area;
  area.background = 0xFFEEEEEEu;
  area.borderColour = 0xFF0000FFu;
  area.borderSpec = BorderSpec{1, 2};
  test::RecordingContext paint;
  CountingView view(&area, nullptr);
  view.setBounds(core::Rect(0, 0, 100, 50));
  view.prepare(paint.context, true);
  EXPECT_EQ(view.background().drawStyle(), fillStyle(0xFFEEEEEEu));
  EXPECT_EQ(view.frame().drawStyle().pen().color, 0xFF0000FFu);
  EXPECT_EQ(view.frame().drawStyle().brush().color, 0xFFEEEEEEu);
  EXPECT_EQ(view.frame().border(), (BorderSpec{1, 2}));

  view.suppressDecoration();
  EXPECT_FALSE(view.isBuilt());
  view.prepare(paint.context, true);
  // Already suppressed, so this call must leave the built state alone; otherwise repeated calls
  // would force a new layout each time.
  view.suppressDecoration();
  EXPECT_TRUE(view.isBuilt()) << "suppressing twice invalidates once";
  EXPECT_EQ(view.background().drawStyle(), defaultDrawStyle());
  EXPECT_EQ(view.frame().drawStyle(), defaultDrawStyle());
  EXPECT_EQ(view.frame().border(), (BorderSpec{1, 2}));
  // Changed while decoration is suppressed: after restoring, prepare() must read the area's
  // current border, not bring back the earlier {1, 2}.
  area.borderSpec = BorderSpec{5, 1};
  view.restoreDecoration();
  view.prepare(paint.context, true);
  EXPECT_EQ(view.frame().border(), (BorderSpec{5, 1}));
}

TEST(ViewTest, TheBackgroundStandsForAnItemOnlyWhenVisible) {
  CompositeView view(nullptr, nullptr);
  const ChartItemRef item = ChartItemRef().setSeriesPoint(1, 2);
  view.setBackgroundItem(false, item);
  EXPECT_FALSE(view.background().isVisible());
  // An invisible background drops the item it was given and keeps an empty reference, so it cannot
  // stand for series 1, point 2.
  EXPECT_EQ(view.background().itemRef(), ChartItemRef());
  view.setBackgroundItem(true, item);
  EXPECT_TRUE(view.background().isVisible());
  EXPECT_EQ(view.background().itemRef(), item);
  view.setBackgroundHitTestable(true);
  EXPECT_TRUE(view.background().isHitTestable());
}

TEST(ViewTest, ViewsBindTheirElementsWithTheirOwnTimingsAndCopiesShareNoAnimator) {
  host::TestProcess process;
  ViewContext context;
  context.setHost(process.create<host::ChartHostExtension>(ids::kCLSID_HostChartExtension));
  CompositeView view(nullptr, &context);
  const AnimationTiming slow{0.0, 2.0, 0, 1, false};
  view.setGeometryTiming(slow);
  ASSERT_TRUE(view.background().currentGeometryAnimator());
  EXPECT_EQ(view.frame().currentGeometryAnimator()->timing(), slow);
  EXPECT_FALSE(view.background().currentStyleAnimator()) << "only the geometry timing was set";
  // A copy starts without animators on its elements, so it cannot disturb an animation of the view
  // it was copied from.
  const CompositeView copy(view);
  EXPECT_FALSE(copy.background().currentGeometryAnimator());
  EXPECT_FALSE(copy.frame().currentGeometryAnimator());

  CompositeView alone(nullptr, nullptr);
  alone.setStyleTiming(slow);
  EXPECT_FALSE(alone.background().currentStyleAnimator())
      << "without a context elements change at once";
}

TEST(ViewTest, ElementsOfEqualZKeepTheirCollectionOrder) {
  CompositeView first(nullptr, nullptr), second(nullptr, nullptr);
  first.setZValue(5);
  second.setZValue(5);
  // The view's z value reaches both its elements, and this overrides one of them afterwards. The
  // result is 1, 5, 5, 5, with the three fives in collection order and the null entry dropped.
  second.background().setZValue(1);
  std::vector<ShapeElement*> elements = {&first.background(), nullptr, &first.frame(),
                                         &second.background(), &second.frame()};
  sortByZValue(elements);
  EXPECT_EQ(elements, (std::vector<ShapeElement*>{&second.background(), &first.background(),
                                                  &first.frame(), &second.frame()}));
}

// Scenes of few and of many distinct z values come out in the order a stable sort gives.
TEST(ViewTest, ScenesOfFewAndManyZValuesSortStably) {
  struct Case {
    const char* name;
    int32_t distinct;
  };
  const Case cases[] = {{"few values, in runs and scattered", 5},
                        {"more values than buckets", 101}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sized up front because the list below holds pointers into this vector, which growth would
    // leave dangling.
    std::vector<QuadShape> shapes(600);
    std::vector<ShapeElement*> elements;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      // Runs of equal values first, then values scattered, some negative.
      const int32_t z = i < 200 ? static_cast<int32_t>(i / 50) * 10
                                : static_cast<int32_t>((i * 37) % c.distinct) - 3;
      shapes[i].setZValue(z);
      elements.push_back(&shapes[i]);
    }
    std::vector<ShapeElement*> expected = elements;
    // The standard stable sort serves as the reference: comparing pointers, not z values, also
    // catches equal elements that changed places.
    std::stable_sort(
        expected.begin(), expected.end(),
        [](const ShapeElement* a, const ShapeElement* b) { return a->zValue() < b->zValue(); });
    sortByZValue(elements);
    EXPECT_EQ(elements, expected);
  }
}

}  // namespace
}  // namespace chart
