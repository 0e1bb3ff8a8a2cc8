// The Gantt chart's lookups by key and id, the copies of intervals handed to scripts, the child
// rows of a point and expanding or collapsing a point with the host's consent.
#include "gantt/GanttChart.h"

#include "chartobject/ChartItemInterfaces.h"
#include "gantt/GanttChartHostEvents.h"
#include "gantt/GanttIdObjects.h"
#include "module/ProcessServices.h"

namespace chart {

namespace {

// The point id takes the high 32 bits and the series id the low 32, so point 2 with series 5 gives
// 0x0000000200000005. The point is widened first because shifting a 32-bit value by 32 bits is
// undefined. rowHasChildRows gets the point back with key >> 32.
uint64_t cellKey(uint32_t point, uint32_t series) { return (uint64_t{point} << 32) | series; }

/// The request goes on only when the host left Cancel, the last argument, the boolean false.
bool cancelStillClear(const std::vector<core::Value>& arguments) {
  // An emptied list, or a Cancel overwritten with something other than a boolean, counts as a
  // refusal too.
  return !arguments.empty() && arguments.back().isBoolean() && !arguments.back().getBoolean();
}

}  // namespace

// The lookup passes false and so does not ask for the active data set. When no interval has the
// id, the caller still gets a registered copy that belongs to this chart, just without assigned
// contents; null comes back only when the object cannot be created.
com::ComPtr<IGanttChartInterval> GanttChart::createIntervalCopy(uint64_t intervalId) {
  com::ComPtr<IGanttChartInterval> copy =
      createProcessObject<IGanttChartInterval>(ids::kCLSID_GanttChartInterval);
  if (!copy) return nullptr;
  copy->setChart(this);
  copy->setRegistered(true);
  m_intervalCopies.insert(copy.get());
  if (com::ComPtr<IGanttChartInterval> original = m_data.findIntervalById(intervalId, false))
    copy->assign(original.get());
  return copy;
}

// Only a pointer entered by createIntervalCopy is unregistered. A foreign interval, or a copy
// released before, is left untouched, so a second call does nothing.
void GanttChart::releaseIntervalCopy(IGanttChartInterval* interval) {
  if (m_intervalCopies.erase(interval) != 0) interval->setRegistered(false);
}

// The sample is read only when the caller asks for the active set and the sample is the one
// showing; in every other case the lookup goes to the chart's own values.
com::ComPtr<IGanttChartValue> GanttChart::getValue(uint64_t key, bool fromActive, bool create) {
  return m_data.getValueObject(key, fromActive && m_data.showsSample(), create);
}

com::ComPtr<IGanttChartValue> GanttChart::findValueById(IGanttChartValueID* id, bool fromActive) {
  if (!id) return nullptr;
  return getValue(id->getId(), fromActive, false);
}

com::ComPtr<IGanttChartInterval> GanttChart::findIntervalByIdObject(IGanttChartIntervalID* id,
                                                                    bool fromActive) {
  if (!id) return nullptr;
  return m_data.findIntervalById(id->getId(), fromActive);
}

com::ComPtr<IGanttChartInterval> GanttChart::findIntervalInValue(uint64_t key, uint64_t intervalId,
                                                                 bool fromActive) {
  return m_data.findInterval(key, intervalId, fromActive);
}

// Child rows hang below the last value row of a point, so the key of an earlier series answers
// false at once. After that at least one descendant point and one series must exist. With empty
// values shown that is enough; otherwise some descendant cell must hold an interval.
bool GanttChart::rowHasChildRows(uint64_t key) {
  if (key == 0 || lastValueKeyOfPoint(static_cast<uint32_t>(key >> 32)) != key) return false;
  IChartItemStore* points = getActivePointStore();
  IChartItemStore* series = getActiveSeriesStore();
  if (!points || !series) return false;
  std::vector<uint32_t> descendants;
  std::vector<uint32_t> allSeries;
  points->collectDescendants(static_cast<uint32_t>(key >> 32), descendants);
  series->collectDescendants(0, allSeries);
  if (descendants.empty() || allSeries.empty()) return false;
  if (m_showEmptyValues) return true;
  // Stops at the first filled cell. With 3 descendants and 4 series an empty branch costs all 12
  // counts.
  for (uint32_t point : descendants)
    for (uint32_t s : allSeries)
      if (m_data.getIntervalCount(cellKey(point, s), true) != 0) return true;
  return false;
}

bool GanttChart::pointHasChildRows(uint32_t point) {
  if (point == 0) return false;
  const uint64_t last = lastValueKeyOfPoint(point);
  return last != 0 && rowHasChildRows(last);
}

// Returns true only after the store has been changed. An unknown point, a point already in the
// wanted state and a host that cancels all give false. An extension without GanttChartHostEvents
// is not asked and the change goes straight through.
bool GanttChart::setPointExpanded(uint32_t point, bool expand, bool recursive) {
  IChartItemStore* points = getActivePointStore();
  com::ComPtr<IChartItem> item = points ? points->getItem(point) : nullptr;
  if (!item || item->isExpanded() == expand) return false;
  if (com::ComPtr<GanttChartHostEvents> host =
          com::queryInterface<GanttChartHostEvents>(extension())) {
    core::Value row;
    IChartItemStore* series = getActiveSeriesStore();
    // With no shown series there is no cell to name, so the row argument stays a default value,
    // but the host is still asked.
    const uint32_t firstSeries = series ? series->getFirstShownChildId(0) : 0;
    if (firstSeries != 0) {
      if (com::ComPtr<IGanttChartValueID> id =
              createProcessObject<IGanttChartValueID>(ids::kCLSID_GanttChartValueID)) {
        id->setId(cellKey(point, firstSeries));
        row = core::Value(id.as<core::IValue>());
      }
    }
    // Cancel must stay the last argument, since cancelStillClear reads the back of the list. The
    // point event is raised only after the row event has passed, with a fresh Cancel of its own.
    std::vector<core::Value> rowArguments{row, core::Value(false)};
    expand ? host->rowExpanding(rowArguments) : host->rowCollapsing(rowArguments);
    if (!cancelStillClear(rowArguments)) return false;
    std::vector<core::Value> pointArguments{core::Value(point), core::Value(false)};
    expand ? host->pointExpanding(pointArguments) : host->pointCollapsing(pointArguments);
    if (!cancelStillClear(pointArguments)) return false;
  }
  points->setExpanded(point, expand, recursive);
  return true;
}

}  // namespace chart
