#pragma once
// A Gantt chart with every kind of object, for the tests of its binary and XML forms.
#include <cstdint>

#include "gantt/GanttChart.h"
#include "gantt/GanttDataColumnInterfaces.h"
#include "gantt/GanttValueDataInterfaces.h"
#include "gantt/TimeScaleInterfaces.h"
#include "platform/com/ids/PlatformValueIds.h"

namespace chart::test {

/// Files an interval of cell with id from begin to a month later.
inline IGanttChartInterval* addFullChartInterval(GanttChart& chart, uint64_t cell, uint64_t id,
                                                 core::Date begin) {
  IGanttChartInterval* interval = chart.addInterval(cell, false, false);
  interval->setId(id);
  interval->setBegin(begin);
  interval->setEnd(begin.addMonth(1));
  return interval;
}

/// Fills a new chart: two points (the second nested), two series, intervals 1 to 3, a value with
/// a data cell, two links, a background interval, a data column, three time-scale levels and
/// settings away from their defaults.
inline void fillFullGanttChart(GanttChart& chart) {
  auto key = [](uint32_t p, uint32_t s) { return (uint64_t{p} << 32) | s; };
  const uint32_t p1 = chart.getPointStore()->addItem(0)->getId();
  const uint32_t p2 = chart.getPointStore()->addItem(p1)->getId();
  const uint32_t s1 = chart.getSeriesStore()->addItem(0)->getId();
  chart.getSeriesStore()->addItem(0);
  chart.getDataColumns()->append(u"Cost", u"Цена", core::TypeDomainPattern(ids::kTYPE_Number),
                                 core::LocalWString(u"en", u"cost"), kNullColumnId);
  addFullChartInterval(chart, key(p1, s1), 1, core::Date(2024, 1, 1));
  addFullChartInterval(chart, key(p1, s1), 2, core::Date(2024, 2, 1))
      ->setText(core::LocalWString(u"en", u"second"));
  addFullChartInterval(chart, key(p2, s1), 3, core::Date(2024, 3, 1));
  com::ComPtr<IGanttChartValue> value = chart.getValue(key(p1, s1), false, true);
  value->setText(core::LocalWString(u"en", u"value"));
  value->getData()->setCell(u"Cost", 0, core::GenericValue(core::Value(12)));
  chart.addLink(1, 2, false, 1);
  chart.addLink(2, 3, false, 0)->setColor(core::Color(0x00FF00));
  chart.getBackgroundIntervals()->addInterval(core::Date(2024, 1, 10), core::Date(2024, 1, 20));
  chart.getTimeScale()->addLevel()->setUnit(50);
  chart.getTimeScale()->addLevel()->setRepetition(3);
  chart.getTimeScale()->setLocation(1);
  chart.setAutoDetectWholeInterval(false);
  chart.setWholeInterval(core::Date(2024, 1, 1), core::Date(2024, 6, 1), true);
  chart.setScaleKeeping(0);
  chart.setFixedScale(4.5, 20);
  chart.setShowEmptyValues(false);
  chart.setVerticalStretch(2);
  chart.setPlotAreaTitle(core::LocalWString(u"en", u"plan"));
  chart.setOutboundWholeIntervalColor(core::Color(0x101010));
  chart.setLinkLinesColor(core::Color(0x202020));
  chart.setLinkLines(core::KyLine(2, 3, ids::kCLSID_ChartLineStyleClass));
  chart.setShowPointsText(1);
  chart.setTextPlacement(2);
  chart.setIntervalTextRepresentation(2);
}

}  // namespace chart::test
