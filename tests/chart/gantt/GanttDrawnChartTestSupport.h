#pragma once
// A real Gantt chart laid out, arranged and painted with region recording, for the tests of what
// the chart answers from its drawn regions: tooltips, hit details, mouse, keys and dragging.
#include <gtest/gtest.h>

#include <vector>

#include "chart/gantt/GanttChartTestSupport.h"
#include "engine/IChart.h"
#include "gantt/GanttDataInterfaces.h"
#include "gantt/TimeScaleInterfaces.h"
#include "interactive/TimeUnits.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart::test {

class GanttDrawnChartTest : public GanttChartsTest {
 protected:
  static constexpr int64_t kDayTicks = int64_t{core::Date::kTicksPerDay};

  /// A chart of rowCount points of one series over days 0 to 10 of May 2024 on a Month, Week and
  /// Day scale, 800 x 400 pixels, without bars yet.
  GanttChart& makeChart(int rowCount) {
    GanttChart& chart = make();
    const uint32_t series = chart.getSeriesStore()->addItem(0)->getId();
    for (int i = 0; i < rowCount; ++i)
      rows.push_back(key(chart.getPointStore()->addItem(0)->getId(), series));
    chart.setAutoDetectWholeInterval(false);
    chart.setWholeInterval(day(0), day(10), true);
    ITimeScale& scale = *chart.getTimeScale();
    scale.level(0)->setUnit(static_cast<int32_t>(TimeUnit::Month));
    scale.addLevel()->setUnit(static_cast<int32_t>(TimeUnit::Week));
    scale.addLevel()->setUnit(static_cast<int32_t>(TimeUnit::Day));
    chart.getChart()->setBounds(core::Rect(0, 0, 800, 400));
    return chart;
  }
  IGanttChartInterval* addBar(GanttChart& chart, uint64_t row, core::Date begin, core::Date end,
                              std::u16string_view text = u"") {
    IGanttChartInterval* interval = chart.addInterval(row, false, true);
    interval->setBegin(begin);
    interval->setEnd(end);
    if (!text.empty())
      interval->setText(core::LocalWString(language(chart).view(), tql::WString(text)));
    return interval;
  }
  /// Lays the chart out and paints it once with region recording.
  void paint(GanttChart& chart) {
    chart.getChart()->recalculateAndRefresh(true, nullptr);
    chart.getChart()->recalculateAndRefresh(true, nullptr);
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(800, 400));
    chart.draw(target.get(), 0, 1, core::Rect(0, 0, 800, 400), nullptr);
  }
  static tql::WString language(GanttChart& chart) {
    return chart.getXmobFactory() ? chart.getXmobFactory()->languageCode() : tql::WString();
  }
  /// The drawn bar of intervalId; fails the test when it was not drawn.
  static core::Rect barOf(GanttChart& chart, uint64_t intervalId) {
    for (const GanttIntervalRegion& region : chart.drawnRegions().intervals)
      if (region.intervalId == intervalId) return region.rect;
    ADD_FAILURE() << "no bar drawn for " << intervalId;
    return core::Rect();
  }
  static core::Rect rowOf(GanttChart& chart, uint64_t valueId) {
    for (const GanttValueRegion& region : chart.drawnRegions().values)
      if (region.valueId == valueId) return region.rect;
    ADD_FAILURE() << "no row drawn for " << valueId;
    return core::Rect();
  }
  static core::Point middleOf(const core::Rect& rect) {
    return core::Point((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  }
  core::Date day(int64_t n) const { return core::Date(2024, 5, 1) + core::DateSpan(n * kDayTicks); }

  std::vector<uint64_t> rows;
};

}  // namespace chart::test
