#pragma once
// The fixture of the setter tests: one chart with the test host's extension, known area
// rectangles, and a tally of what a change made the chart do.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "ChartEngineTestSupport.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart::test {

/// What the chart did, counted at one moment.
struct Tally {
  int32_t recordUndo = 0;
  int32_t chartChanged = 0;
  int32_t invalidateView = 0;
  int32_t chartTypeChanged = 0;
  uint64_t recalculations = 0;

  friend bool operator==(const Tally&, const Tally&) = default;
  Tally operator-(const Tally& earlier) const {
    return {recordUndo - earlier.recordUndo, chartChanged - earlier.chartChanged,
            invalidateView - earlier.invalidateView, chartTypeChanged - earlier.chartTypeChanged,
            recalculations - earlier.recalculations};
  }
};

inline std::ostream& operator<<(std::ostream& out, const Tally& t) {
  return out << "{undo " << t.recordUndo << ", changed " << t.chartChanged << ", invalidate "
             << t.invalidateView << ", typeChanged " << t.chartTypeChanged << ", recalc "
             << t.recalculations << "}";
}

/// A rectangle no setter writes: an untouched outInvalid keeps it.
inline constexpr core::Rect kSentinel{1, 2, 3, 4};
inline constexpr core::Rect kChartRect{0, 0, 400, 300};
inline constexpr core::Rect kTitleRect{10, 5, 390, 30};
inline constexpr core::Rect kLegendRect{320, 40, 395, 295};
inline constexpr core::Rect kPlotRect{5, 40, 315, 295};

class ChartSetterTest : public ChartEngineTest {
 protected:
  void SetUp() override {
    ChartEngineTest::SetUp();
    configureProcess();
    m_chart = createChart();
    ASSERT_TRUE(m_chart);
    std::vector<host::FakeChartHostExtension*> extensions = process().hostExtensions();
    ASSERT_EQ(extensions.size(), 1u);
    m_extension = extensions.back();
    ChartAreasLayout& layout = engine().areasLayout();
    layout.chartRectHolder().outerRect = kChartRect;
    layout.titleHolder().outerRect = kTitleRect;
    layout.legendHolder().outerRect = kLegendRect;
    layout.plotHolder().outerRect = kPlotRect;
    m_extension->clearCalls();
  }
  void TearDown() override {
    m_chart = nullptr;
    ChartEngineTest::TearDown();
  }

  /// Runs before the chart is made: the place for process settings such as design mode.
  virtual void configureProcess() {}

  IChart& chart() { return *m_chart; }
  Chart& engine() { return body(m_chart); }
  host::FakeChartHostExtension& extension() { return *m_extension; }
  const ChartProperties& props() { return engine().properties(); }

  Tally tally() {
    return {m_extension->count("recordUndo"), m_extension->count("chartChanged"),
            m_extension->count("invalidateView"), m_extension->count("chartTypeChanged"),
            engine().recalculationRequests()};
  }

 private:
  com::ComPtr<IChart> m_chart;
  host::FakeChartHostExtension* m_extension = nullptr;
};

}  // namespace chart::test
