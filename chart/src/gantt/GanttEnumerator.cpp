/*
 * Steps through the entries of a walked Gantt object one position at a time. The template
 * GanttEnumerator holds the object and a position, while a Walk type supplies count and at, which
 * ask the owning chart again on each call. Thus no iterator is kept between steps, and a chart
 * edited in mid-walk leaves nothing dangling. The walks' at functions share one pattern: advance
 * from the start of a range and wrap what is found.
 */
#include "gantt/GanttEnumerator.h"

#include <iterator>

#include "chartobject/ChartItemCollection.h"
#include "gantt/GanttDataTableWalks.h"
#include "gantt/IntervalListEnumerator.h"
#include "platform/com/Creator.h"

namespace chart {

namespace {

/// The object of the entry position entries into range, as a script value; Undefined past it.
template <class Range>
core::GenericValue entryAt(const Range& range, uint32_t position) {
  // Steps from the start each time, so reaching position p costs p increments. With three entries,
  // position 2 gives the last one and position 3 stops at range.second and gives Undefined.
  auto it = range.first;
  for (uint32_t i = 0; i < position && it != range.second; ++i) ++it;
  return it == range.second ? core::GenericValue() : itemScriptValue(it->second.get());
}

}  // namespace

uint32_t GanttValueIntervalsWalk::count(IGanttChartValue& value) {
  GanttDataOwner* chart = value.getChart();
  return chart && value.getID() != 0 ? chart->getIntervalCount(value.getID(), false) : 0;
}

// Needs an attached value, as the chart pointer is used without a test; next() calls this only
// after count() has come out above the position, which a detached value cannot do.
core::GenericValue GanttValueIntervalsWalk::at(IGanttChartValue& value, uint32_t position) {
  return entryAt(value.getChart()->getIntervalRange(value.getID(), false), position);
}

uint32_t GanttIntervalLinksWalk::count(IGanttChartInterval& interval) {
  GanttDataOwner* chart = interval.getChart();
  return chart && interval.getId() != 0 ? chart->getLinkCount(interval.getId()) : 0;
}

core::GenericValue GanttIntervalLinksWalk::at(IGanttChartInterval& interval, uint32_t position) {
  return entryAt(interval.getChart()->getLinkRange(interval.getId()), position);
}

template <class Walk>
com::ComPtr<core::CollectionEnumerator> GanttEnumerator<Walk>::make(typename Walk::Walked* walked) {
  com::ComPtr<core::CollectionEnumerator> enumerator =
      com::makeObject<Self, core::CollectionEnumerator>();
  // The downcast holds because makeObject has just built a Self; bind then takes the reference and
  // starts at position 0.
  static_cast<Self*>(enumerator.get())->bind(walked);
  return enumerator;
}

// The copy shares the walked object but has its own position, so the two then advance
// independently.
template <class Walk>
bool GanttEnumerator<Walk>::clone(com::ComPtr<core::CollectionEnumerator>& out) {
  com::ComPtr<core::CollectionEnumerator> copy = make(m_walked.get());
  static_cast<Self*>(copy.get())->m_position = m_position;
  out = std::move(copy);
  return true;
}

template <class Walk>
bool GanttEnumerator<Walk>::next(core::GenericValue& value) {
  // Counts again before every read, so entries removed since the last step end the walk early. The
  // position moves only after a successful read.
  if (!m_walked || m_position >= Walk::count(*m_walked)) return false;
  value = Walk::at(*m_walked, m_position);
  ++m_position;
  return true;
}

template <class Walk>
bool GanttEnumerator<Walk>::reset() {
  m_position = 0;
  return true;
}

template <class Walk>
bool GanttEnumerator<Walk>::skip(int32_t count) {
  if (!m_walked) return false;
  // The sum is formed in 64 bits so that neither a negative count nor a large one wraps: position
  // 3 with count -5 gives -2, held to 0.
  const int64_t position = static_cast<int64_t>(m_position) + count;
  m_position = position < 0            ? 0
               : position > UINT32_MAX ? UINT32_MAX
                                       : static_cast<uint32_t>(position);
  return m_position < Walk::count(*m_walked);
}

template <class Walk>
void GanttEnumerator<Walk>::bind(typename Walk::Walked* walked) {
  m_walked = com::ComPtr<typename Walk::Walked>(walked);
  m_position = 0;
}

// The member templates are defined in this source file, so each walk used elsewhere has to be
// instantiated explicitly here.
template class GanttEnumerator<GanttValueIntervalsWalk>;
template class GanttEnumerator<GanttIntervalLinksWalk>;
template class GanttEnumerator<GanttDataColumnsWalk>;
template class GanttEnumerator<GanttValueDataWalk>;

core::GenericValue IntervalListWalk::at(IntervalList& list, uint32_t position) {
  IntervalEntry it = list.begin();
  const IntervalEntry end = list.end();
  for (uint32_t i = 0; i < position && it != end; ++i) ++it;
  return it == end ? core::GenericValue() : itemScriptValue(it->second.get());
}

template class GanttEnumerator<IntervalListWalk>;

}  // namespace chart
