// The chart's entrance animation driver: effects and item progress, the host timeline it runs
// on, the ticks that start, finish and restart it, and what a chart answers with and without one.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ChartService.h"
#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "engine/SampleRandom.h"
#include "module/ProcessServices.h"
#include "paint/ChartAnimationGovernor.h"
#include "paint/ChartAnimationState.h"
#include "platform/host/ManualElementFactory.h"

namespace chart::test {
namespace {

/// Answers the test renders as told and keeps the load the animations add.
class RecordingGovernor final : public ChartAnimationGovernor {
 public:
  int32_t reducedEffects(IChart*) override { return reduced; }
  // Counts the request and fills out before answering, so a refusal carries 7 ms too. A test that
  // finds the load at 0 after a refusal thereby shows that the driver did not add it.
  bool tryTimedRender(IChart*, int32_t width, int32_t height, bool,
                      RenderCheckResult& out) override {
    ++renders;
    lastWidth = width;
    lastHeight = height;
    out = RenderCheckResult{pass, 7};
    return allows;
  }
  // The load is a running balance: it returns to 0 when the driver hands back the result it added,
  // and would reach 14 if a restart added a second one without subtracting the first.
  void addLoad(const RenderCheckResult& result) override { load += result.elapsedMs; }
  void subtractLoad(const RenderCheckResult& result) override { load -= result.elapsedMs; }
  void setMode(int32_t) override {}
  int32_t getMode() override { return 2; }
  bool tryTimedRenderFrames(IChart*, int32_t, int32_t, int32_t, int32_t,
                            RenderCheckResult&) override {
    return false;
  }
  int32_t estimateDrawCost(IChart*) override { return 0; }
  bool isCheapToDraw(IChart*) override { return true; }

  bool allows = true;
  int32_t reduced = 0;
  int32_t pass = 0;
  int32_t renders = 0;
  int32_t load = 0;
  int32_t lastWidth = 0;
  int32_t lastHeight = 0;
};

// Shares one governor and one seeded random source among the charts of a test. Both are members,
// so they outlive the charts, which are locals of the test bodies.
class ChartAnimationDriverTest : public ChartEngineTest {
 protected:
  void SetUp() override {
    ChartEngineTest::SetUp();
    // The earlier random source is kept and put back in TearDown, since the installed pointer to
    // m_random would dangle once the fixture is gone.
    m_previousRandom = setSampleRandom(&m_random);
  }
  void TearDown() override {
    setSampleRandom(m_previousRandom);
    ChartEngineTest::TearDown();
  }

  /// A chart of the type that animates (Animation Use) with its driver bound to the governor.
  com::ComPtr<IChart> animatedChart(ChartType type = ChartType::Column) {
    com::ComPtr<IChart> chart = createChart();
    body(chart).setChartType(chartTypeNumber(type), SetOptions::silent());
    body(chart).setAnimation(1, SetOptions::silent());
    chart->startAnimation();
    // startAnimation makes the driver, so the governor can be bound only after it. Without a
    // driver the chart is returned as it is, and the ASSERT_NE in the test reports the missing
    // driver.
    if (ChartAnimationState* driver = chart->getAnimationDriver()) driver->setGovernor(&m_governor);
    return chart;
  }
  host::ManualElementFactory& clock() { return process().timelines(); }

  RecordingGovernor m_governor;
  // The fixed seed makes the draws the same on each run.
  Lcg15Random m_random{7};

 private:
  SampleRandom* m_previousRandom = nullptr;
};

TEST_F(ChartAnimationDriverTest, ItemProgressStaggersItemsOverTheDuration) {
  struct Case {
    const char* name;
    int32_t seriesCount;
    int32_t pointCount;
    bool bySeries;
    bool byPoints;
    int32_t series;
    int32_t point;
    double time;
    double expected;
  };
  // Without a stagger a time past 1 comes back unchanged, 1.5 here, while a staggered item stops
  // at 1.0. With both staggers on, point 0 of series 1 is item 1 because series are counted within
  // a point; counting points within a series would make it item 2.
  const Case cases[] = {
      {"one item, cubic", 1, 1, false, false, 0, 0, 0.5, 0.125},
      {"one item past its end", 1, 1, false, false, 0, 0, 1.5, 1.5},
      {"first of four starts at once", 4, 1, true, false, 0, 0, 0.33, std::pow(0.33 / 0.66, 3)},
      {"last of four before its start", 4, 1, true, false, 3, 0, 0.3, -1.0},
      {"last of four half way", 4, 1, true, false, 3, 0, 0.67, 0.125},
      {"last of four after its end", 4, 1, true, false, 3, 0, 1.01, 1.0},
      // Item 1 of four (point 0 of series 1) starts at (1 - 0.66) / 3.
      {"points first, then series", 2, 2, true, true, 1, 0, (1.0 - 0.66) / 3.0 + 0.33, 0.125},
      {"a hundred items still take the window", 100, 1, true, false, 0, 0, 0.33, 0.125},
  };
  com::ComPtr<IChart> chart = animatedChart();
  ChartAnimationState* driver = chart->getAnimationDriver();
  ASSERT_NE(driver, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartAnimationParameters parameters;
    // Effect 0 does not bounce, so the expected values are plain cubes whatever the default of
    // bounce is.
    parameters.effect = 0;
    parameters.staggerBySeries = c.bySeries;
    parameters.staggerByPoints = c.byPoints;
    driver->setParameters(parameters);
    // The counts given here turn a series and a point into an item number, so the area is set
    // before the progress is asked.
    driver->setArea(c.seriesCount, c.pointCount, core::Rect(0, 0, 100, 100));
    EXPECT_NEAR(driver->itemProgress(c.series, c.point, 1.0, c.time), c.expected, 1e-12);
  }
}

TEST_F(ChartAnimationDriverTest, BounceOutAndWhereItApplies) {
  EXPECT_DOUBLE_EQ(ChartAnimationState::bounceOut(0.0), 0.0);
  // A value just short of 1 checks that the curve meets its end without a jump.
  EXPECT_NEAR(ChartAnimationState::bounceOut(0.999999), 1.0, 1e-5);
  EXPECT_DOUBLE_EQ(ChartAnimationState::bounceOut(1.0), 1.0);
  // The bounce must differ from the cube of 0.5, or the cases below could not tell the two curves
  // apart.
  EXPECT_GT(ChartAnimationState::bounceOut(0.5), 0.125);

  struct Case {
    const char* name;
    ChartType type;
    int32_t effect;
    bool bounces;
  };
  const Case cases[] = {
      {"slide on a column chart", ChartType::Column, 2, true},
      {"fade", ChartType::Column, 0, false},
      {"slide on a donut", ChartType::Donut, 2, false},
      {"slide on a 3-D donut", ChartType::Donut3D, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = animatedChart(c.type);
    ChartAnimationState* driver = chart->getAnimationDriver();
    ASSERT_NE(driver, nullptr);
    ChartAnimationParameters parameters;
    parameters.effect = c.effect;
    parameters.staggerBySeries = false;
    parameters.bounce = true;
    // setParameters takes the effect as given, even a slide on a Donut3D, for which the random
    // pick does not yield it. The forbidden mask steers the picks, not this setter.
    driver->setParameters(parameters);
    // The donuts ask for a bounce as well but keep the plain cube, 0.5 * 0.5 * 0.5 = 0.125.
    const double expected = c.bounces ? ChartAnimationState::bounceOut(0.5) : 0.125;
    EXPECT_DOUBLE_EQ(driver->itemProgress(0, 0, 1.0, 0.5), expected);
  }
}

TEST_F(ChartAnimationDriverTest, TransformsFollowTheTimelineAndTheEffect) {
  // An effect changes its own output and leaves the others neutral: 1 for the opacity and the
  // factors, 0 for the offsets.
  struct Case {
    const char* name;
    ChartType type;
    int32_t effect;
    double opacity;
    double factor1;
    double factor3;
    double factor4;
    int32_t offsetX;
    int32_t offsetY;
  };
  // Half way through a one-item animation without bounce the item progress is 0.125.
  const Case cases[] = {
      {"fade", ChartType::Column, 0, 0.125, 1.0, 1.0, 1.0, 0, 0},
      {"factor 1", ChartType::Column, 1, 1.0, 0.125, 1.0, 1.0, 0, 0},
      {"factor 3", ChartType::Line, 3, 1.0, 1.0, 0.125, 1.0, 0, 0},
      {"factor 4", ChartType::Line, 4, 1.0, 1.0, 1.0, 0.125, 0, 0},
      {"slide on a bar chart", ChartType::Bar, 2, 1.0, 1.0, 1.0, 1.0, 350, 0},
      {"slide on a column chart", ChartType::Column, 2, 1.0, 1.0, 1.0, 1.0, 0, -263},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = animatedChart(c.type);
    ChartAnimationState* driver = chart->getAnimationDriver();
    ASSERT_NE(driver, nullptr);
    ChartAnimationParameters parameters;
    parameters.effect = c.effect;
    parameters.staggerBySeries = false;
    parameters.bounce = false;
    driver->setParameters(parameters);
    // The slide offset is the part of the area still to travel, 1 - 0.125 = 0.875 of it. For the
    // bar chart that is 0.875 * 400 = 350 along x; for the column chart 0.875 * 300 = 262.5 along
    // negative y, rounded to -263.
    driver->setArea(1, 1, core::Rect(0, 0, 400, 300));

    AnimationTransform idle;
    driver->computeTransform(0, 0, idle);
    EXPECT_DOUBLE_EQ(idle.progress, 1.0) << "nothing runs before the start";

    driver->start();
    // The manual clock moves when the test advances it. The duration is 1.0, so this is half of
    // the run.
    clock().advance(0.5);
    AnimationTransform out;
    driver->computeTransform(0, 0, out);
    EXPECT_DOUBLE_EQ(out.progress, 0.125);
    EXPECT_TRUE(out.visible);
    EXPECT_EQ(out.effect, c.effect);
    EXPECT_DOUBLE_EQ(out.opacity, c.opacity);
    EXPECT_DOUBLE_EQ(out.factor1, c.factor1);
    EXPECT_DOUBLE_EQ(out.factor3, c.factor3);
    EXPECT_DOUBLE_EQ(out.factor4, c.factor4);
    EXPECT_EQ(out.offsetX, c.offsetX);
    EXPECT_EQ(out.offsetY, c.offsetY);
    EXPECT_DOUBLE_EQ(driver->easedProgress(), 0.125);

    clock().advance(0.5);
    // out still holds the half-way values, so for the column slide the zero offset also shows that
    // computeTransform writes the offsets anew.
    driver->computeTransform(0, 0, out);
    EXPECT_DOUBLE_EQ(out.progress, 1.0);
    EXPECT_EQ(out.offsetY, 0);
    EXPECT_FALSE(driver->isRunning());
  }
}

TEST_F(ChartAnimationDriverTest, SecondPhaseAndSuspension) {
  com::ComPtr<IChart> chart = animatedChart();
  ChartAnimationState* driver = chart->getAnimationDriver();
  ASSERT_NE(driver, nullptr);
  ChartAnimationParameters parameters;
  parameters.effect = 0;
  parameters.staggerBySeries = false;
  parameters.twoPhase = true;
  // Two phases share one timeline: progress completes first, and progress2 stays at 0 until the
  // delay of the second phase is over.
  driver->setParameters(parameters);
  driver->setArea(1, 1, core::Rect(0, 0, 10, 10));
  driver->start();

  AnimationTransform out;
  clock().advance(0.5);
  driver->computeTransform(0, out);
  EXPECT_DOUBLE_EQ(out.progress2, 0.0) << "before the second phase";
  EXPECT_LT(out.progress, 1.0);
  clock().advance(0.2);  // 0.70: second phase, still in its delay
  driver->computeTransform(0, out);
  EXPECT_DOUBLE_EQ(out.progress, 1.0);
  EXPECT_DOUBLE_EQ(out.progress2, 0.0);
  clock().advance(0.2);  // 0.90: 0.10 into the second phase's progress of length 0.35
  driver->computeTransform(0, out);
  // The second progress counts from 0.80 and is cubed as well: 0.10 / 0.35 cubed is about 0.0233.
  EXPECT_NEAR(out.progress2, std::pow(0.10 / 0.35, 3), 1e-12);
  // The fade follows the first progress, which is complete by now, so the second phase does not
  // dim the item again.
  EXPECT_DOUBLE_EQ(out.opacity, 1.0);

  // While suspended the driver answers as if finished, with the eased and the second progress at
  // 1, but the timeline stays in place. It stands at 0.90, so resume finds it still running.
  driver->suspend();
  EXPECT_FALSE(driver->isRunning());
  EXPECT_DOUBLE_EQ(driver->easedProgress(), 1.0);
  driver->computeTransform(0, out);
  EXPECT_DOUBLE_EQ(out.progress2, 1.0);
  driver->resume();
  EXPECT_TRUE(driver->isRunning());
}

TEST_F(ChartAnimationDriverTest, MasksDecideEffectsAndFlags) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t mode;
    std::vector<int32_t> allowedEffects;
    bool mayStagger;
  };
  const Case cases[] = {
      // Donut3D forbids stagger by series and points and the effects 0, 3, 4 and 2: only 1.
      {"Donut3D", ChartType::Donut3D, 0, {1}, false},
      // Stock forbids the stagger by series and effect 1.
      {"Stock", ChartType::Stock, 0, {0, 2, 3, 4}, true},
      {"Stock in the reduced mode has no fade", ChartType::Stock, 1, {2, 3, 4}, true},
      {"Column", ChartType::Column, 0, {0, 2, 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = animatedChart(c.type);
    ChartAnimationState* driver = chart->getAnimationDriver();
    ASSERT_NE(driver, nullptr);
    // While the governor reduces nothing, the driver's mask is the chart's own, unchanged.
    EXPECT_EQ(driver->forbidden(), chart->allowedAnimationEffects());
    driver->setMode(c.mode);
    std::vector<bool> seen(5, false);
    bool staggered = false;
    // No case permits more than four effects, so 200 draws leave ample room for each of them to
    // turn up, and the fixed seed keeps the outcome repeatable.
    for (int32_t draw = 0; draw < 200; ++draw) {
      driver->pickRandomEffect();
      const ChartAnimationParameters& p = driver->parameters();
      // These checks are fatal because the effect is used as an index into seen right after them.
      ASSERT_GE(p.effect, 0);
      ASSERT_LT(p.effect, 5);
      seen[static_cast<std::size_t>(p.effect)] = true;
      // Either flag counts: Stock may still stagger by points although its mask forbids the
      // stagger by series.
      staggered = staggered || p.staggerBySeries || p.staggerByPoints;
    }
    std::vector<int32_t> picked;
    // Walking upwards yields the effects in ascending order, the order in which the cases list
    // them.
    for (int32_t e = 0; e < 5; ++e)
      if (seen[static_cast<std::size_t>(e)]) picked.push_back(e);
    EXPECT_EQ(picked, c.allowedEffects);
    EXPECT_EQ(staggered, c.mayStagger);
  }
}

TEST_F(ChartAnimationDriverTest, NextEffectKeepsTheFadeThatTheReducedModeLeavesOutOfTheDraw) {
  com::ComPtr<IChart> chart = animatedChart(ChartType::Stock);
  ChartAnimationState* driver = chart->getAnimationDriver();
  ASSERT_NE(driver, nullptr);
  driver->setMode(1);
  ChartAnimationParameters parameters;
  // 4 is the last effect, so the next one wraps round to 0. In mode 1 the random pick leaves 0
  // out, but stepping does not.
  parameters.effect = 4;
  driver->setParameters(parameters);
  driver->nextEffect();
  EXPECT_EQ(driver->parameters().effect, 0);
  EXPECT_FALSE(driver->parameters().staggerBySeries);
  EXPECT_FALSE(driver->parameters().staggerByPoints);
  driver->nextEffect();
  EXPECT_EQ(driver->parameters().effect, 2) << "effect 1 is forbidden for Stock";
}

TEST_F(ChartAnimationDriverTest, TicksStartFinishAndRestartOnANewResetStamp) {
  com::ComPtr<IChart> chart = animatedChart();
  ChartAnimationState* driver = chart->getAnimationDriver();
  ASSERT_NE(driver, nullptr);
  // The plot lies away from the origin, so a size of 400 by 300 can come only from the differences
  // 410 - 10 and 320 - 20, not from the raw edges.
  const core::Rect plot(10, 20, 410, 320);

  // First tick: the service has no stamp of this chart yet, so the animation starts.
  chart->animationTick(0, &plot);
  EXPECT_TRUE(driver->started());
  EXPECT_TRUE(driver->isRunning());
  EXPECT_EQ(m_governor.renders, 1);
  EXPECT_EQ(m_governor.lastWidth, 400);
  EXPECT_EQ(m_governor.lastHeight, 300);
  // The 7 ms of the test render are now booked, and they stay so until the run finishes or is
  // stopped.
  EXPECT_EQ(m_governor.load, 7);
  const int32_t firstEffect = driver->parameters().effect;

  // Progress on the manual clock, eased cubically.
  clock().advance(0.5);
  EXPECT_DOUBLE_EQ(driver->easedProgress(), 0.125);
  chart->animationTick(0, &plot);
  EXPECT_EQ(m_governor.renders, 1) << "no restart while the stamp stays";
  EXPECT_EQ(m_governor.load, 7);

  // Just below the finish threshold the load stays; at it the load goes although the
  // timeline still runs.
  clock().advance(0.4999995);
  // The clock stands at 0.9999995, whose cube is about 0.9999985, still below the threshold. The
  // next step brings it to 0.9999999, whose cube of about 0.9999997 is past it, with the timeline
  // a ten-millionth short of its end. The ASSERTs guard this narrow window, since the load checks
  // after them would prove nothing outside it.
  ASSERT_TRUE(driver->isRunning());
  ASSERT_LT(driver->easedProgress(), ChartAnimationState::kFinishedProgress);
  chart->animationTick(0, &plot);
  EXPECT_EQ(m_governor.load, 7);
  clock().advance(0.0000004);
  ASSERT_TRUE(driver->isRunning());
  ASSERT_GE(driver->easedProgress(), ChartAnimationState::kFinishedProgress);
  chart->animationTick(0, &plot);
  EXPECT_EQ(m_governor.load, 0);
  EXPECT_FALSE(driver->isRegistered());
  // Lets the old timeline end, so that the running state checked after the reset can come only
  // from a new start.
  clock().runToEnd();

  // A reset of the chart restarts the animation with the next effect.
  body(chart).setResetStamp(chart->getResetStamp() + 1);
  // A stamp that differs from the one the service keeps is what makes a tick start a new run, with
  // a new test render.
  chart->animationTick(0, &plot);
  EXPECT_EQ(m_governor.renders, 2);
  EXPECT_TRUE(driver->isRunning());
  EXPECT_NE(driver->parameters().effect, firstEffect);
  EXPECT_EQ(m_governor.load, 7);

  // A restart in the middle of a run replaces its load instead of adding to it.
  clock().advance(0.25);
  body(chart).setResetStamp(chart->getResetStamp() + 1);
  chart->animationTick(0, &plot);
  EXPECT_EQ(m_governor.renders, 3);
  // The 7 ms of the interrupted run are taken off as the new 7 are booked; otherwise the load
  // would read 14.
  EXPECT_EQ(m_governor.load, 7);

  chart->stopAnimation();
  EXPECT_EQ(m_governor.load, 0) << "a running animation takes its load along";
  EXPECT_EQ(clock().runningCount(), 0);
  // The first stop has already removed the driver; stopping again is allowed.
  chart->stopAnimation();
}

TEST_F(ChartAnimationDriverTest, AChartWhoseStampIsCurrentDoesNotRestartAndARefusalDoesNotStart) {
  com::ComPtr<IChart> chart = animatedChart();
  const core::Rect plot(0, 0, 100, 100);
  ChartService* service = getRuntimeEnvironment();
  ASSERT_NE(service, nullptr);
  // Storing the stamp by hand makes the chart count as up to date, so the tick starts nothing and
  // asks for no test render.
  service->storeStamp(chart.get());
  chart->animationTick(0, &plot);
  ChartAnimationState* driver = chart->getAnimationDriver();
  EXPECT_FALSE(driver->started());
  EXPECT_EQ(m_governor.renders, 0);

  m_governor.allows = false;
  body(chart).setResetStamp(chart->getResetStamp() + 1);
  chart->animationTick(0, &plot);
  EXPECT_EQ(m_governor.renders, 1);
  EXPECT_FALSE(driver->started());
  EXPECT_FALSE(driver->isRunning());
  EXPECT_EQ(m_governor.load, 0);
  // The stamp is stored despite the refusal, so later ticks do not repeat the test render until
  // the chart is reset again.
  EXPECT_TRUE(service->isStampCurrent(chart.get()));

  // A chart that may not animate (DontUse) stores its stamp without a test render.
  body(chart).setAnimation(2, SetOptions::silent());
  body(chart).setResetStamp(chart->getResetStamp() + 1);
  chart->animationTick(0, &plot);
  // Still the one render of the refusal above.
  EXPECT_EQ(m_governor.renders, 1);
  EXPECT_TRUE(service->isStampCurrent(chart.get()));
}

TEST_F(ChartAnimationDriverTest, TheReducedModeForbidsTheFade) {
  com::ComPtr<IChart> chart = animatedChart(ChartType::Column);
  ChartAnimationState* driver = chart->getAnimationDriver();
  ASSERT_NE(driver, nullptr);
  ChartAnimationParameters parameters;
  // Begins with the fade so that the refresh has to replace the current effect and not just widen
  // the mask.
  parameters.effect = 0;
  driver->setParameters(parameters);
  m_governor.reduced = 1;
  driver->refreshAllowedEffects();
  // 0x8 is the bit of the fade. Column's own mask permits the fade, so the bit can come only from
  // the governor's answer.
  EXPECT_EQ(driver->forbidden(), chart->allowedAnimationEffects() | 0x8);
  EXPECT_NE(driver->parameters().effect, 0);
}

TEST_F(ChartAnimationDriverTest, BeginAsksTheGovernorForThePlot) {
  com::ComPtr<IChart> chart = animatedChart();
  ChartAnimationState* driver = chart->getAnimationDriver();
  ASSERT_NE(driver, nullptr);
  driver->setArea(2, 3, core::Rect(0, 0, 50, 40));
  // A refusal leaves the driver stopped but usable: the same driver starts once the governor
  // allows it. No tick passes a plot here, so the size the governor sees is that of the area, 50
  // by 40.
  m_governor.allows = false;
  EXPECT_FALSE(driver->begin());
  EXPECT_FALSE(driver->isRunning());
  m_governor.allows = true;
  EXPECT_TRUE(driver->begin());
  EXPECT_TRUE(driver->started());
  // The clock has not moved since the start.
  EXPECT_TRUE(driver->isAtStart());
  EXPECT_EQ(m_governor.lastWidth, 50);
  EXPECT_EQ(m_governor.lastHeight, 40);
  // Frames of the timeline repaint the chart until its end.
  EXPECT_GT(clock().runToEnd(0.1), 0);
  EXPECT_FALSE(driver->isRunning());
}

TEST_F(ChartAnimationDriverTest, PaintStateFollowsTheRunningAnimation) {
  com::ComPtr<IChart> chart = animatedChart();
  test::ChartBuilder(body(chart)).data(2, 3);
  ChartAnimationState* driver = chart->getAnimationDriver();
  ASSERT_NE(driver, nullptr);
  EXPECT_FALSE(body(chart).refreshAnimationState()) << "not started";
  const core::Rect plot(0, 0, 100, 100);
  chart->animationTick(0, &plot);
  EXPECT_TRUE(body(chart).refreshAnimationState());
  EXPECT_TRUE(chart->getAnimationRunningState());
  clock().runToEnd();
  // The end of the timeline is enough to drop both answers to false; no further tick is needed.
  EXPECT_FALSE(body(chart).refreshAnimationState());
  EXPECT_FALSE(chart->getAnimationRunningState());
}

TEST_F(ChartAnimationDriverTest, ChartsWithoutADriver) {
  struct Case {
    const char* name;
    int32_t version;
    bool hostAnimates;
    bool makesDriver;
    bool runningState;
  };
  // 80305 is the lowest version here that gets a driver. The third host is new enough but offers
  // no timelines, and there a chart without a driver answers true to getAnimationRunningState.
  const Case cases[] = {
      {"a host that animates nothing", 80304, true, false, false},
      {"the first host that animates", 80305, true, true, false},
      {"a host without timelines", 80324, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    process().hostExtensionSettings().animates = c.hostAnimates;
    com::ComPtr<IChart> chart = createChart();
    // Asked before startAnimation. The case that makes a driver is asked after it instead, where
    // the answer must stay false until the driver starts.
    if (!c.makesDriver) {
      EXPECT_EQ(chart->getAnimationRunningState(), c.runningState);
    }
    chart->startAnimation();
    chart->startAnimation();
    EXPECT_EQ(chart->getAnimationDriver() != nullptr, c.makesDriver);
    if (c.makesDriver) {
      EXPECT_FALSE(chart->getAnimationRunningState()) << "a driver that has not started";
      // Pins the duration of 1.0 that lets the other tests read clock times as shares of the run.
      EXPECT_DOUBLE_EQ(chart->getAnimationDriver()->duration(), 1.0);
    }
    chart->stopAnimation();
    EXPECT_EQ(chart->getAnimationDriver(), nullptr);
  }
  // The count runs over all three cases: six calls of startAnimation, but only the second case
  // gets a driver, and its two calls make one timeline.
  EXPECT_EQ(clock().createdCount(), 1) << "starting twice makes one driver";
}

}  // namespace
}  // namespace chart::test
