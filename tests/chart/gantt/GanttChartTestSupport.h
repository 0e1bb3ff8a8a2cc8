#pragma once
// Whole Gantt charts for the tests of the chart object: made in a test process and released
// before it ends.
#include <gtest/gtest.h>

#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItemInterfaces.h"
#include "gantt/GanttChart.h"

namespace chart::test {

class GanttChartsTest : public ValueTypeTest {
 protected:
  void TearDown() override {
    m_charts.clear();
    ValueTypeTest::TearDown();
  }
  /// A new chart, kept until the test ends.
  GanttChart& make() {
    m_charts.push_back(GanttChart::create());
    EXPECT_TRUE(m_charts.back());
    return *static_cast<GanttChart*>(m_charts.back().get());
  }
  /// Lets the charts go before the test ends, so that classes they use can be revoked first.
  void releaseCharts() { m_charts.clear(); }
  /// The value key of point p and series s.
  static uint64_t key(uint32_t p, uint32_t s) { return (uint64_t{p} << 32) | s; }

 private:
  std::vector<com::ComPtr<IGanttChart>> m_charts;
};

}  // namespace chart::test
