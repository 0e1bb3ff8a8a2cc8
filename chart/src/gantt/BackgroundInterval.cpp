/*
 * Implements one interval that stores just its End and a colour index; Begin is read from the key
 * of its entry in the owning list, and the colour is looked up in the owner's table. A new Begin
 * goes to the owner, which refiles the entry, while a new End is stored here and then reported so
 * that the owner can update its longest duration. Script properties demand an attached interval
 * first; the item interface clamps its dates and then takes the same two paths.
 */
#include "gantt/BackgroundInterval.h"

#include <algorithm>

#include "gantt/GanttDateRange.h"
#include "gantt/GanttScriptSupport.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

constexpr int32_t kInnerFormatVersion = 0;

// The item interface's bounds, which the empty date falls below.
core::Date heldToRange(core::Date date) {
  return std::clamp(date, intervalDateMin(), intervalDateMax());
}

}  // namespace

core::Color defaultBackgroundIntervalColor() { return core::Color(0xE6F0FAu); }

com::ComPtr<IntervalColorTable> GanttChartBackgroundInterval::ownerColors() const {
  return com::queryInterface<IntervalColorTable>(m_owner);
}

core::Date GanttChartBackgroundInterval::getBegin() {
  // Without an owner m_entry may refer to an erased entry, so the owner is tested before the entry
  // is followed.
  return m_owner ? m_entry->first : core::Date();
}

void GanttChartBackgroundInterval::setBeginInRange(core::Date date) {
  moveBegin(heldToRange(date));
}

void GanttChartBackgroundInterval::setEndInRange(core::Date date) { setEnd(heldToRange(date)); }

core::Color GanttChartBackgroundInterval::getColor() {
  com::ComPtr<IntervalColorTable> colors = ownerColors();
  return colors ? colors->colorAt(m_colorIndex) : core::Color();
}

void GanttChartBackgroundInterval::setColor(const core::Color& color) {
  if (com::ComPtr<IntervalColorTable> colors = ownerColors())
    m_colorIndex = colors->colorSlot(color);
}

// Takes over End and the raw colour index, not Begin, and notifies nobody. The index still counts
// in the source's table, so the caller must give this interval's owner a table with the same
// numbering, as the collection's assign does.
void GanttChartBackgroundInterval::copyFrom(IUnknown* other) {
  com::ComPtr<ChartItemColorRef> colorRef = com::queryInterface<ChartItemColorRef>(other);
  com::ComPtr<IntervalEndAccess> end = com::queryInterface<IntervalEndAccess>(other);
  if (!colorRef || !end) return;
  m_end = end->getEnd();
  m_colorIndex = colorRef->getColorId();
}

void GanttChartBackgroundInterval::setOwner(IntervalList* owner) {
  if (owner) {
    // The colour moves with the interval into the new owner's table.
    const core::Color color = m_owner ? getColor() : defaultBackgroundIntervalColor();
    // getColor() above still looks in the old owner's table, which is why m_owner is replaced
    // last. The index can change while the colour stays: slot 2 of one table may be slot 0 of
    // another. A null owner leaves End and the index alone.
    if (com::ComPtr<IntervalColorTable> colors = com::queryInterface<IntervalColorTable>(owner))
      m_colorIndex = colors->colorSlot(color);
  }
  m_owner = owner;
}

void GanttChartBackgroundInterval::moveBegin(core::Date date) {
  if (m_owner) m_owner->moveEntry(m_entry, date);
}

void GanttChartBackgroundInterval::setEnd(core::Date end) {
  // End is stored first because the owner's onEndChanged reads it back through getEnd().
  m_end = end;
  if (!m_owner) return;
  if (com::ComPtr<IntervalListControl> control = com::queryInterface<IntervalListControl>(m_owner))
    control->onEndChanged(m_entry);
}

// An End equal to Begin counts as ordered; a detached interval does not.
bool GanttChartBackgroundInterval::isOrdered() { return m_owner && !(m_end < m_entry->first); }

bool GanttChartBackgroundInterval::getPropVal(int32_t prop, core::GenericValue& value) {
  requireAliveEntry(isAttached());
  switch (prop) {
    case kBegin:
      value.assign(getBegin());
      return true;
    case kEnd:
      value.assign(m_end);
      return true;
    case kColor:
      putColorValue(value, getColor());
      return true;
    default:
      return false;
  }
}

bool GanttChartBackgroundInterval::setPropVal(int32_t prop, const core::GenericValue& value) {
  requireAliveEntry(isAttached());
  switch (prop) {
    case kBegin:
      moveBegin(entryDateOf(value));
      return true;
    case kEnd:
      setEnd(entryDateOf(value));
      return true;
    case kColor: {
      setColor(colorOf(value));
      // The sinks are told after the index is set, so they find the new colour.
      if (com::ComPtr<IntervalListNotifier> notifier =
              com::queryInterface<IntervalListNotifier>(m_owner))
        notifier->notifyScriptChange();
      return true;
    }
    default:
      return false;
  }
}

HRESULT GanttChartBackgroundInterval::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_GanttChartBackgroundInterval);
}

HRESULT GanttChartBackgroundInterval::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    stream.putBeginOfList();
    stream.put(kInnerFormatVersion);
    stream.put(m_end);
    stream.putEndOfList();
    // Stands after the inner list, where readStreamForm looks for it from version 1 on; the number
    // has meaning only beside the owner's colour table.
    stream.put(m_colorIndex);
  });
}

GanttChartBackgroundInterval::StreamForm GanttChartBackgroundInterval::readStreamForm(
    core::ListInStream& stream) {
  StreamForm form;
  stream.getBeginOfList();
  const int32_t version = stream.getInt();
  stream.getBeginOfList();
  stream.getInt();
  form.end = stream.getDate();
  stream.skipListContent();
  stream.getEndOfList();
  // In version 0 colorIndex stays empty, and applyStreamForm then keeps the index the interval
  // already has.
  if (version >= 1) form.colorIndex = stream.getUInt();
  stream.skipListContent();
  stream.getEndOfList();
  return form;
}

void GanttChartBackgroundInterval::applyStreamForm(const StreamForm& form) {
  m_end = form.end;
  if (form.colorIndex) m_colorIndex = *form.colorIndex;
}

HRESULT GanttChartBackgroundInterval::load(core::IInPersistenceStorage* storage) {
  return loadFromStorage(
      storage, [&](core::ListInStream& stream) { applyStreamForm(readStreamForm(stream)); });
}

HRESULT createGanttChartBackgroundIntervalInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttChartBackgroundInterval, com::Aggregation::Supported>::create(outer, iid,
                                                                                         out);
}

}  // namespace chart
