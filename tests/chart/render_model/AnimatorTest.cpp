#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/com/Identifiers.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/host/ManualElementFactory.h"
#include "platform/host/TestProcess.h"
#include "render_model/Easing.h"
#include "render_model/GeometryAnimator.h"
#include "render_model/PolylineShape.h"
#include "render_model/RectShape.h"
#include "render_model/StyleAnimator.h"
#include "render_model/ViewContext.h"

namespace chart {
namespace {

TEST(EasingTest, CurvesAndModesOfTheExamples) {
  struct Case {
    int32_t mode, curve;
    double t, eased;
  };
  const Case cases[] = {
      {0, 0, 0.3, 0.3},
      {0, 1, 0.3, 0.3},
      {0, 3, 0.3, 0.3},
      {0, 4, 0.3, 0.3},
      {2, 7, 0.3, 0.3},
      {1, 0, 0.5, 0.125},
      {2, 0, 0.5, 0.875},
      {3, 0, 0.25, 0.0625},
      {3, 0, 0.75, 0.9375},
      {5, 0, 0.25, 0.0625},
      {2, 3, 1.0, 1.0},
      {1, 3, 0.0, 0.0009765625},
      {3, 3, 1.0, 1.0},
      {5, 3, 0.4, 0.4},
      {2, 1, 1.0, std::sin(1.57075)},
      {1, 2, 1.0, 1.0 - std::cos(1.57075)},
      {3, 1, 0.5, (std::cos(3.1415 * 0.5) - 1.0) * -0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease(" << c.mode << ", " << c.curve << ", " << c.t << ")");
    EXPECT_DOUBLE_EQ(ease(c.mode, c.curve, c.t), c.eased);
  }
  EXPECT_EQ(ease(2, 3, 1.0), 1.0) << "exactly";
  EXPECT_LT(ease(2, 1, 1.0), 1.0) << "the sine curves stop short";
}

/// Elements animated by a view context bound to the test host's extension, whose timelines run
/// on the manual clock.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    m_host = m_process.create<host::ChartHostExtension>(ids::kCLSID_HostChartExtension);
    m_context.setHost(m_host);
  }
  host::ManualElementFactory& clock() { return m_process.timelines(); }
  /// Binds both animators of the element with a linear timing of one second.
  void bindLinear(ShapeElement& element, bool headStart = false) {
    const AnimationTiming linear{0.0, 1.0, 4, 0, headStart};
    m_context.bindGeometryAnimator(element, &linear);
    m_context.bindStyleAnimator(element, &linear);
  }

  host::TestProcess m_process;
  com::ComPtr<host::ChartHostExtension> m_host;
  ViewContext m_context;
};

TEST_F(AnimatorTest, ElementsReachTheirTargetGeometryAndStyleAtProgressOne) {
  RectShape rect;
  rect.setGeometry(ParamGeometry{0.0f, 0.0f, 10.0f, 10.0f, 0.0f});
  m_context.bindGeometryAnimator(rect, nullptr);
  m_context.bindStyleAnimator(rect, nullptr);
  ASSERT_TRUE(rect.currentGeometryAnimator());
  EXPECT_EQ(rect.currentGeometryAnimator()->timing(), kDefaultViewTiming);
  const ParamGeometry target{100.0f, 50.0f, 300.0f, 90.0f, 0.5f};
  const DrawStyle style(grphcs::PenSpec(0xFF00FF00u, 3), 0xFF0000FFu);
  rect.animateGeometryTo(target);
  rect.animateDrawStyleTo(style);
  EXPECT_EQ(rect.targetGeometry(), target);
  clock().advance(0.1);
  const float moved = rect.geometry()[0];
  EXPECT_GT(moved, 0.0f);
  EXPECT_LT(moved, 100.0f);
  EXPECT_FALSE(rect.cachedPath());
  EXPECT_GT(clock().runToEnd(), 0);
  EXPECT_EQ(rect.geometry(), target);
  EXPECT_EQ(rect.drawStyle(), style);
  EXPECT_FALSE(rect.currentGeometryAnimator()->isRunning());
  EXPECT_EQ(rect.targetGeometry(), target);
}

TEST_F(AnimatorTest, NothingIsTouchedAfterTheElementIsGone) {
  auto rect = std::make_unique<RectShape>();
  rect->setGeometry(ParamGeometry{0.0f, 0.0f, 10.0f, 10.0f, 0.0f});
  bindLinear(*rect);
  // The host keeps its own references to the running timelines.
  com::ComPtr<host::Timeline> geometryTimeline(rect->currentGeometryAnimator()->timeline());
  com::ComPtr<host::Timeline> styleTimeline(rect->currentStyleAnimator()->timeline());
  rect->animateGeometryTo(ParamGeometry{50.0f, 50.0f, 60.0f, 60.0f, 0.0f});
  rect->animateDrawStyleTo(fillStyle(0xFFFF0000u));
  clock().advance(0.25);
  ASSERT_TRUE(geometryTimeline->isRunning());
  rect.reset();
  EXPECT_FALSE(geometryTimeline->isRunning());
  EXPECT_FALSE(styleTimeline->isRunning());
  EXPECT_EQ(clock().advance(0.25), 0) << "no step reaches the animators that are gone";
}

TEST_F(AnimatorTest, ATargetEqualToTheEndValueChangesNothingUntilStopped) {
  RectShape rect;
  rect.setGeometry(ParamGeometry{0.0f, 0.0f, 10.0f, 10.0f, 0.0f});
  bindLinear(rect);
  const ParamGeometry target{100.0f, 0.0f, 110.0f, 10.0f, 0.0f};
  rect.animateGeometryTo(target);
  clock().advance(0.5);
  EXPECT_FLOAT_EQ(rect.geometry()[0], 50.0f);
  rect.animateGeometryTo(ParamGeometry{100.0f + 1e-8f, 1e-8f, 110.0f, 10.0f, 1e-8f});
  clock().advance(0.25);
  EXPECT_FLOAT_EQ(rect.geometry()[0], 75.0f)
      << "within the float epsilon: the same target, not restarted";
  rect.animateGeometryTo(ParamGeometry{100.0f, 1e-6f, 110.0f, 10.0f, 0.0f});
  clock().advance(0.5);
  EXPECT_FLOAT_EQ(rect.geometry()[0], 87.5f) << "a new target starts from where the element stands";
  rect.currentGeometryAnimator()->stop();
  EXPECT_EQ(rect.targetGeometry(), rect.geometry());
  rect.animateGeometryTo(target);
  EXPECT_TRUE(rect.currentGeometryAnimator()->isRunning())
      << "after stop the same target runs again";
}

TEST_F(AnimatorTest, EmptyGeometriesAndZeroDurationsTakeTheTargetAtOnce) {
  RectShape rect;
  bindLinear(rect);
  const ParamGeometry first{10.0f, 10.0f, 20.0f, 20.0f, 0.7f};
  rect.animateGeometryTo(first);
  EXPECT_EQ(rect.geometry(), first);
  EXPECT_FALSE(rect.currentGeometryAnimator()->isRunning());
  const AnimationTiming instant{0.0, 0.0, 3, 2, false};
  m_context.bindGeometryAnimator(rect, &instant);
  rect.animateGeometryTo(ParamGeometry{30.0f, 30.0f, 40.0f, 40.0f, 0.0f});
  EXPECT_EQ(rect.geometry()[0], 30.0f);
}

TEST_F(AnimatorTest, TheHeadStartAdvancesProgressBelowNinetyFivePercent) {
  PolylineShape line;
  line.setGeometry(PathGeometry{0, 0});
  bindLinear(line, true);
  line.animateGeometryTo(PathGeometry{100, 0});
  struct Step {
    double advance, x;
  };
  const Step steps[] = {{0.9, 95.0}, {0.04, 99.0}, {0.01, 95.0}, {0.05, 100.0}};
  for (const Step& step : steps) {
    clock().advance(step.advance);
    EXPECT_NEAR(line.geometry()[0], step.x, 1e-9);
  }
}

TEST_F(AnimatorTest, PathsOfDifferentLengthsTakeTheMissingStartsFromTheTarget) {
  PolylineShape line;
  line.setGeometry(PathGeometry{0, 0, 10, 0});
  bindLinear(line);
  line.animateGeometryTo(PathGeometry{100, 0, 110, 0, 120, 40});
  clock().advance(0.5);
  EXPECT_EQ(line.geometry(), (PathGeometry{50, 0, 60, 0, 120, 40}));
  line.animateGeometryTo(PathGeometry{0, 0});
  clock().advance(0.5);
  EXPECT_EQ(line.geometry(), (PathGeometry{25, 0})) << "and a shorter target shortens the geometry";
}

TEST_F(AnimatorTest, StylesInterpolateWidthsAndChannels) {
  struct Case {
    const char* name;
    float fromWidth, toWidth;
    double progress;
    float width;
  };
  const Case cases[] = {{"fading to 0 drops below a half pixel", 2.0f, 0.0f, 0.8, 0.0f},
                        {"above a half pixel it still shows", 2.0f, 0.0f, 0.7, 0.6f},
                        {"fading to 0.2 keeps 0.2", 2.0f, 0.2f, 1.0, 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectShape rect;
    rect.setDrawStyle(DrawStyle(grphcs::PenSpec(0xFF000000u, 0), 0x00000000u));
    rect.drawStyle().pen().width = c.fromWidth;
    bindLinear(rect);
    DrawStyle target(grphcs::PenSpec(0xFF000000u, 0), 0xFF000000u);
    target.pen().width = c.toWidth;
    rect.animateDrawStyleTo(target);
    clock().advance(c.progress);
    EXPECT_NEAR(rect.drawStyle().pen().width, c.width, 1e-6);
    rect.currentStyleAnimator()->cancel();
  }
  RectShape rect;
  rect.setDrawStyle(DrawStyle(grphcs::PenSpec(0x00000000u, 1), 0x00FF0000u));
  bindLinear(rect);
  rect.animateDrawStyleTo(DrawStyle(grphcs::PenSpec(0xFF000000u, 1), 0xFFFF0000u));
  clock().advance(0.5);
  EXPECT_EQ(rect.drawStyle().brush().color, 0x7FFF0000u)
      << "alpha 0 to 255 at one half truncates to 127";
  EXPECT_EQ(rect.drawStyle().pen().color, 0x7F000000u);
}

TEST_F(AnimatorTest, PenFieldsOtherThanColourAndWidthSwitchAtOnce) {
  RectShape rect;
  const DrawStyle solid(grphcs::PenSpec(0xFF000000u, 2), 0xFFFFFFFFu);
  rect.setDrawStyle(solid);
  bindLinear(rect);
  DrawStyle dashed = solid;
  dashed.pen().dashPattern = {3.0f, 1.0f};
  dashed.pen().dashStyle = grphcs::kDashCustom;
  rect.animateDrawStyleTo(dashed);
  EXPECT_EQ(rect.drawStyle(), dashed);
  clock().runToEnd();
  EXPECT_EQ(rect.drawStyle(), dashed);
}

TEST_F(AnimatorTest, BindingKeepsTheAnimatorAndItsTimelineOrDropsItWithoutAnimation) {
  RectShape rect;
  m_context.bindGeometryAnimator(rect, nullptr);
  ElementAnimator* animator = rect.currentGeometryAnimator();
  ASSERT_TRUE(animator);
  host::Timeline* timeline = animator->timeline();
  const AnimationTiming slow{0.2, 3.0, 0, 1, true};
  m_context.bindGeometryAnimator(rect, &slow);
  EXPECT_EQ(rect.currentGeometryAnimator(), animator);
  EXPECT_EQ(animator->timeline(), timeline);
  EXPECT_EQ(animator->timing(), slow);
  EXPECT_EQ(clock().createdCount(), 1);

  m_context.setAnimationsOff(true);
  m_context.bindGeometryAnimator(rect, nullptr);
  EXPECT_FALSE(rect.currentGeometryAnimator());
  m_context.setAnimationsOff(false);
  m_context.bindStyleAnimator(rect, nullptr);
  ASSERT_TRUE(rect.currentStyleAnimator());

  m_process.hostExtensionSettings().animates = false;
  m_context.bindStyleAnimator(rect, nullptr);
  EXPECT_FALSE(rect.currentStyleAnimator()) << "a host that animates nothing";
  m_process.hostExtensionSettings().animates = true;

  ViewContext noHost;
  m_context.bindStyleAnimator(rect, nullptr);
  noHost.bindStyleAnimator(rect, nullptr);
  EXPECT_FALSE(rect.currentStyleAnimator());
  rect.animateDrawStyleTo(fillStyle(0xFF123456u));
  EXPECT_EQ(rect.drawStyle().brush().color, 0xFF123456u)
      << "without an animator styles apply at once";
}

}  // namespace
}  // namespace chart
