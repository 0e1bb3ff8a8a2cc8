// The router made by its class in a process and routing a Gantt chart's own rows, intervals and
// links, as the layout hands them over.
#include <gtest/gtest.h>

#include <vector>

#include "chart/gantt/router/RouterTestSupport.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "gantt/GanttChart.h"
#include "gantt/router/GanttLinkRouter.h"
#include "platform/com/ids/GanttRouterIds.h"

namespace chart::test {
namespace {

class GanttChartRoutingTest : public ValueTypeTest {
 protected:
  void TearDown() override {
    m_chart = nullptr;
    ValueTypeTest::TearDown();
  }

  GanttChart& makeChart() {
    m_chart = GanttChart::create();
    return *static_cast<GanttChart*>(m_chart.get());
  }

  /// An interval of row from day begin to day end (days after 1 January 2026).
  uint64_t addInterval(GanttChart& chart, uint64_t row, int64_t begin, int64_t end) {
    const core::Date base = core::Date::fromTicks(core::Date::kTicksPerDay * 739617);
    IGanttChartInterval* interval = chart.addInterval(row, false, true);
    interval->setBegin(base.addDays(begin));
    interval->setEnd(base.addDays(end));
    return interval->getId();
  }

 private:
  com::ComPtr<IGanttChart> m_chart;
};

TEST_F(GanttChartRoutingTest, TheChartsShownIntervalsAndLinksBecomeRecords) {
  GanttChart& chart = makeChart();
  const uint32_t series = chart.getSeriesStore()->addItem(0)->getId();
  std::vector<uint64_t> rows;
  for (int i = 0; i < 3; ++i)
    rows.push_back((uint64_t{chart.getPointStore()->addItem(0)->getId()} << 32) | series);
  const uint64_t a = addInterval(chart, rows[0], 0, 2);
  const uint64_t b = addInterval(chart, rows[1], 3, 5);
  const uint64_t c = addInterval(chart, rows[2], 1, 4);
  const uint64_t hidden = addInterval(chart, rows[2], 9, 8);  // End before Begin: no bar
  chart.addLink(a, b, false, 2);
  chart.addLink(a, c, false, 2);
  chart.addLink(b, hidden, false, 2);

  com::ComPtr<IGanttLinkRouter> router =
      process().create<IGanttLinkRouter>(ids::kCLSID_GanttLinkRouter);
  ASSERT_TRUE(router);
  FakeClock clock;
  GanttLinkRouter& object = *static_cast<GanttLinkRouter*>(router.get());
  object.setClock(&clock);
  router->setChart(&chart);
  const core::Rect plot(0, 0, 800, 90);
  router->setPlotRect(&plot);
  router->setTimeScale(10.0);
  router->setRowPitch(30);
  router->setBarHeight(20);
  router->setRowGap(4);
  router->setStubLength(6);
  router->setLineSpacing(4);
  router->setPortMargin(0);
  std::vector<LinkRecord> out;
  router->computeRoutes(&out);
  EXPECT_EQ(object.lastError(), "");

  // The two links from a's End edge fan out from one record; the link to the hidden interval is
  // skipped. The two Begin-edge arrivals are gathered on one bus, which a's End edge joins; each
  // link has its traced path.
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].fromAnchors, (LinkAnchors{{a, 0, 1}}));
  EXPECT_EQ(out[0].toAnchors, (LinkAnchors{{b, 1, 0}, {c, 1, 0}}));
  EXPECT_EQ(out[0].links.size(), 2u);
  EXPECT_FALSE(out[0].horizontals.empty());
  EXPECT_EQ(out[0].polylines.size(), 2u);
  const LinkRouterEngine& engine = object.engine();
  EXPECT_EQ(engine.bars().size(), 3u);
  EXPECT_EQ(engine.bar(b).rowKey, rows[1]);
  EXPECT_EQ(engine.bar(b).top, 33);
  EXPECT_EQ(engine.statistics().dispatches, 2u);
  EXPECT_EQ(engine.statistics().routed, 2u);
}

}  // namespace
}  // namespace chart::test
