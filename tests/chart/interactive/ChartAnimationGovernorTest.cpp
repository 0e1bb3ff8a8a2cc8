// The chart service's animation governor: the load of running animations, the modes of its test
// render and the reduced mode it reports for a running animation.
#include <gtest/gtest.h>

#include "ChartService.h"
#include "chart/engine/ChartEngineTestSupport.h"
#include "interactive/ChartAnimationGovernorImpl.h"
#include "module/ProcessServices.h"

namespace chart::test {
namespace {

using ChartAnimationGovernorTest = ChartEngineTest;

TEST_F(ChartAnimationGovernorTest, TheServiceHoldsOneGovernorWhoseLoadPairsUp) {
  ChartService* service = getRuntimeEnvironment();
  ASSERT_NE(service, nullptr);
  ChartAnimationGovernor& governor = service->animationGovernor();
  EXPECT_EQ(&governor, &service->animationGovernor());
  EXPECT_EQ(governor.getMode(), 2);
  auto& impl = static_cast<ChartAnimationGovernorImpl&>(governor);
  const RenderCheckResult first{0, 12};
  const RenderCheckResult second{1, 30};
  governor.addLoad(first);
  governor.addLoad(second);
  EXPECT_EQ(impl.load(), 42);
  governor.subtractLoad(first);
  governor.subtractLoad(second);
  EXPECT_EQ(impl.load(), 0);
}

TEST_F(ChartAnimationGovernorTest, TestRendersByMode) {
  struct Case {
    const char* name;
    int32_t mode;
    int32_t load;
    bool allowed;
    int32_t pass;
  };
  const Case cases[] = {
      {"mode 2 renders in time at the first try", 2, 0, true, 0},
      {"mode 0 has only the first render", 0, 0, true, 0},
      {"mode 1 renders the reduced pass only", 1, 0, true, 1},
      {"no frame time left", 2, 40, false, 0},
  };
  ChartAnimationGovernorImpl governor;
  com::ComPtr<IChart> chart = createChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    governor.setMode(c.mode);
    const RenderCheckResult load{0, c.load};
    governor.addLoad(load);
    RenderCheckResult out{7, 7};
    EXPECT_EQ(governor.tryTimedRender(chart.get(), 200, 100, false, out), c.allowed);
    EXPECT_EQ(out.pass, c.pass);
    EXPECT_GE(out.elapsedMs, 0);
    EXPECT_LT(out.elapsedMs, 1000);
    governor.subtractLoad(load);
  }
  RenderCheckResult out;
  EXPECT_FALSE(governor.tryTimedRender(nullptr, 200, 100, false, out)) << "no chart, no test";
  EXPECT_FALSE(governor.tryTimedRender(chart.get(), 0, 0, false, out)) << "no target of that size";
}

TEST_F(ChartAnimationGovernorTest, ReducedEffectsByMode) {
  ChartAnimationGovernorImpl governor;
  com::ComPtr<IChart> chart = createChart();
  governor.setMode(0);
  EXPECT_EQ(governor.reducedEffects(chart.get()), 0);
  governor.setMode(1);
  EXPECT_EQ(governor.reducedEffects(chart.get()), 1);
  governor.setMode(2);
  EXPECT_EQ(governor.reducedEffects(chart.get()), 0) << "no running animation";
  governor.setMode(5);
  EXPECT_EQ(governor.reducedEffects(chart.get()), 0);
}

TEST(DeadlineTimerTest, ExpiryIsLatched) {
  DeadlineTimer late(-1);
  late.start();
  EXPECT_TRUE(late.isExpired());
  DeadlineTimer generous(60 * 1000 * 1000);
  generous.start();
  EXPECT_FALSE(generous.isExpired());
  generous.stop();
  EXPECT_GE(generous.elapsedMs(), 0);
}

}  // namespace
}  // namespace chart::test
