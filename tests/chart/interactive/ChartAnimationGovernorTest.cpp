// The chart service's animation governor: the load of running animations, the modes of its test
// render and the reduced mode it reports for a running animation.
#include <gtest/gtest.h>

#include "ChartService.h"
#include "chart/engine/ChartEngineTestSupport.h"
#include "chart/engine/CustomModelStub.h"
#include "common/ChartBody.h"
#include "engine/ChartTypes.h"
#include "interactive/ChartAnimationGovernorImpl.h"
#include "module/ProcessServices.h"
#include "paint/ChartAreasLayout.h"
#include "platform/host/TestClocks.h"

namespace chart::test {
namespace {

using ChartAnimationGovernorTest = ChartEngineTest;

// The load is a sum of the elapsedMs fields, whatever the pass: 12 from a pass 0 record and 30
// from a pass 1 record make 42. The cast to the implementation is needed because the test reads
// the sum through load().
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
  // Each record added is subtracted again with the same values. The governor belongs to the
  // service and outlives this test body, so a remainder would stay in its load.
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
  // With no load, modes 0 and 2 succeed on pass 0 and mode 1 on pass 1. A load of 40 ms uses up
  // the frame time, so even mode 2, which has two passes to try, is refused.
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
    // The sevens are markers that no case expects. The refused case must end with pass 0, which
    // shows that tryTimedRender writes the record even when it returns false.
    RenderCheckResult out{7, 7};
    EXPECT_EQ(governor.tryTimedRender(chart.get(), 200, 100, false, out), c.allowed);
    EXPECT_EQ(out.pass, c.pass);
    EXPECT_GE(out.elapsedMs, 0);
    EXPECT_LT(out.elapsedMs, 1000);
    // One governor serves all the cases, so the load must be gone before the next one starts.
    governor.subtractLoad(load);
  }
  // The governor is still in mode 2 and its load is back to 0 here, so these refusals come from
  // the arguments and not from a lack of frame time.
  RenderCheckResult out;
  EXPECT_FALSE(governor.tryTimedRender(nullptr, 200, 100, false, out)) << "no chart, no test";
  EXPECT_FALSE(governor.tryTimedRender(chart.get(), 0, 0, false, out)) << "no target of that size";
}

// Mode 1 reports the reduced effects even though nothing is animated, while mode 2 depends on a
// running animation. A mode outside 0 to 2, such as 5, reads as not reduced.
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

/// A chart of type with series x points cells, its legend and labels as given.
void shapeChart(IChart& chart, ChartType type, int32_t series, int32_t points, bool legend,
                int32_t labelType) {
  Chart& body = test::chartBody(&chart);
  test::ChartBuilder(body).data(series, points);
  body.setChartType(chartTypeNumber(type), SetOptions::silent());
  // One less than the "none" value stands for a legend that is shown.
  body.areasLayout().setPlacementMode(kAreaLegend,
                                      legend ? kLegendPlacementNone - 1 : kLegendPlacementNone);
  body.setLabelType(labelType, SetOptions::silent());
  // Callers reshape one chart again and again, so markers set for an earlier case are cleared
  // here. A caller that wants markers must set them after this call.
  for (int32_t s = 0; s < series; ++s)
    test::editSeries(body, s, [&](SeriesData& record) { record.Marker = 0; });
}

TEST_F(ChartAnimationGovernorTest, DrawCostByChartType) {
  struct Case {
    const char* name;
    ChartType type;
    int32_t series;
    int32_t points;
    bool legend;
    int32_t labelType;
    int32_t markedSeries;
    int32_t cost;
  };
  // Costs are written as base plus extras. In the first row 3 series x 10 points give 30, two
  // marked series x 10 points add 20, the legend adds 2 for each of 3 series, and the scale adds
  // 10, one per point. The pie ignores its 9 points: 4 series doubled by labels give 8, and the
  // legend adds another 8.
  const Case cases[] = {
      {"line: base, two marker rows, legend and scale labels", ChartType::Line, 3, 10, true, 0, 2,
       30 + 20 + 6 + 10},
      {"line with labels doubles the base", ChartType::Line, 3, 10, false, 2, 0, 60 + 10},
      {"area", ChartType::Area, 2, 5, false, 0, 0, 20 + 5},
      {"3-D column with labels", ChartType::Column3D, 2, 5, false, 2, 0, 40 + 5},
      {"pie counts series and no scale", ChartType::Pie, 4, 9, true, 2, 0, 8 + 8},
      {"3-D donut", ChartType::Donut3D, 4, 9, false, 0, 0, 12},
      {"stock", ChartType::Stock, 4, 6, false, 0, 0, 18 + 6},
      {"bar graph", ChartType::BarGraph, 2, 3, false, 0, 0, 2 * (2 + 12) + 3},
      {"pyramid", ChartType::PyramidGraph, 2, 3, false, 0, 0, 30 + 4 + 3},
      {"surface", ChartType::Surface, 2, 3, false, 0, 0, 16 + 3},
      {"gauge without bands", ChartType::Gauge, 3, 4, false, 0, 0, 3},
      {"3-D funnel", ChartType::Funnel3D, 3, 4, false, 0, 0, 6},
      {"scatter costs only its legend", ChartType::Scatter, 3, 4, true, 0, 0, 6},
  };
  ChartAnimationGovernorImpl governor;
  com::ComPtr<IChart> chart = createChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shapeChart(*chart, c.type, c.series, c.points, c.legend, c.labelType);
    for (int32_t s = 0; s < c.markedSeries; ++s)
      test::editSeries(body(chart), s, [&](SeriesData& record) { record.Marker = 2; });
    EXPECT_EQ(governor.estimateDrawCost(chart.get()), c.cost);
  }
  EXPECT_EQ(governor.estimateDrawCost(nullptr), 0);
}

TEST_F(ChartAnimationGovernorTest, CheapChartsAndFrameTestsStopAt2048) {
  ChartAnimationGovernorImpl governor;
  com::ComPtr<IChart> chart = createChart();
  // A pie without legend or labels costs its series count.
  shapeChart(*chart, ChartType::Pie, 2048, 1, false, 0);
  EXPECT_TRUE(governor.isCheapToDraw(chart.get()));
  shapeChart(*chart, ChartType::Pie, 2049, 1, false, 0);
  EXPECT_FALSE(governor.isCheapToDraw(chart.get()));
  RenderCheckResult out{7, 7};
  EXPECT_FALSE(governor.tryTimedRenderFrames(chart.get(), 200, 100, 10, 0, out));
  EXPECT_EQ(out.pass, 7) << "a refusal leaves the record as passed";
  EXPECT_EQ(out.elapsedMs, 7);

  // The chart is made cheap again, so the next refusals come from the frame count and the time
  // already used, not from the draw cost.
  shapeChart(*chart, ChartType::Pie, 2, 1, false, 0);
  EXPECT_FALSE(governor.tryTimedRenderFrames(chart.get(), 200, 100, 0, 0, out)) << "no frames";
  // The frames share one second less the time already used: 1000 - 995 leaves 5 ms for 10 frames,
  // 0.5 ms each.
  EXPECT_FALSE(governor.tryTimedRenderFrames(chart.get(), 200, 100, 10, 995, out))
      << "half a millisecond each";
  EXPECT_EQ(out.pass, 7);
  // Mode 0 has no reduced pass to fall back on, so a success here must report pass 0.
  governor.setMode(0);
  EXPECT_TRUE(governor.tryTimedRenderFrames(chart.get(), 200, 100, 1, 0, out))
      << "a second for one frame";
  EXPECT_EQ(out.pass, 0);
}

/// A model that draws the chart itself, taking 3 ms of the clock, slower than any deadline of a
/// millisecond, and looks at the chart's deadline when it is done.
class SlowModel final : public CustomModelStub {
 public:
  SlowModel(Chart& chart, host::ManualMicrosecondClock& clock) : m_chart(chart), m_clock(clock) {}
  bool paintsItself() override { return true; }
  void paint(grphcs::IGraphics*, int32_t, int32_t, const core::Rect&, void*) override {
    // The clock has to move before the deadline is read, or the model would see the time at which
    // the render began.
    m_clock.advance(3000);
    sawExpiredDeadline = m_chart.isPaintDeadlineExpired();
    ++paints;
  }
  bool sawExpiredDeadline = false;
  int32_t paints = 0;

 private:
  Chart& m_chart;
  host::ManualMicrosecondClock& m_clock;
};

TEST_F(ChartAnimationGovernorTest, TheDeadlineIsInstalledInTheChartOnlyWhileTheTestRenders) {
  host::ManualMicrosecondClock clock(1'000'000);
  struct Case {
    int32_t mode;
    int32_t renders;
  };
  com::ComPtr<IChart> chart = createChart();
  // Mode 2 renders twice because the reduced pass follows the failed first one; modes 0 and 1 have
  // a single pass each.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}}) {
    SCOPED_TRACE(c.mode);
    SlowModel model(body(chart), clock);
    chart->setCustomModel(&model);
    ChartAnimationGovernorImpl governor;
    governor.setMode(c.mode);
    // A load of 40 leaves nothing, so 39 leaves 1 ms, which the model's 3 ms overrun in either
    // pass.
    const RenderCheckResult load{0, 39};
    governor.addLoad(load);
    RenderCheckResult out{7, 7};
    EXPECT_FALSE(governor.tryTimedRender(chart.get(), 200, 100, false, out))
        << "one millisecond is not enough";
    EXPECT_EQ(model.paints, c.renders);
    EXPECT_TRUE(model.sawExpiredDeadline);
    // After a failure the record is {0, 0}: neither the sevens, nor the reduced pass, nor the 3 ms
    // spent remain in it.
    EXPECT_EQ(out.pass, 0);
    EXPECT_EQ(out.elapsedMs, 0);
    // The clock stays past the deadline, so a timer left in the chart would still report expiry
    // here.
    EXPECT_FALSE(body(chart).isPaintDeadlineExpired()) << "removed after the test";
    // The model is local to this iteration while the chart lives on, so it is detached before it
    // is destroyed.
    chart->setCustomModel(nullptr);
  }
}

// A negative budget has run out as soon as the timer starts, so expiry is tested without waiting.
TEST(DeadlineTimerTest, ExpiryIsLatched) {
  com::ComPtr<DeadlineTimer> late = DeadlineTimer::create(-1);
  late->start();
  EXPECT_TRUE(late->isExpired());
  com::ComPtr<DeadlineTimer> generous = DeadlineTimer::create(60 * 1000 * 1000);
  generous->start();
  EXPECT_FALSE(generous->isExpired());
  generous->stop();
  EXPECT_GE(generous->elapsedMs(), 0);
}

}  // namespace
}  // namespace chart::test
