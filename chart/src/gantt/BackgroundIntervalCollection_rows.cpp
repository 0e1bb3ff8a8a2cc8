// The host's table editing of a background collection: rows, cells, row edits and navigation.
#include "annotations/AnnotationInterfaces.h"
#include "annotations/ListEditingRows.h"
#include "gantt/BackgroundIntervalCollection.h"
#include "module/ProcessServices.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

constexpr int32_t kBeginCell = 0;
constexpr int32_t kEndCell = 1;
constexpr int32_t kColorCell = 2;

/// The extension's row-edit events as the shared row-edit steps call them.
struct ExtensionEditHook {
  com::ComPtr<BackgroundIntervalsExtension> extension;
  void rowEditEnded() { extension->beginEdit(); }
  void rowEditCancelled() { extension->endEdit(); }
};

/// The row handle of an interval.
com::ComPtr<IUnknown> rowOf(IntervalListMember* interval) {
  com::ComPtr<ItemHandle> handle = com::queryInterface<ItemHandle>(interval);
  return com::ComPtr<IUnknown>(handle.get());
}

}  // namespace

// A handle counts as a row of this collection when it is an interval whose owner is this
// collection. Rows of another collection, detached intervals and foreign objects come back as
// null, and the other row methods rely on that test before they touch the interval.
com::ComPtr<IntervalListMember> GanttChartBackgroundIntervalCollection::memberOfRow(IUnknown* row) {
  com::ComPtr<IntervalListMember> interval = com::queryInterface<IntervalListMember>(row);
  return interval && interval->getOwner() == self() ? interval : nullptr;
}

bool GanttChartBackgroundIntervalCollection::makeRowRecord(IUnknown* row, ListRowRecord& record) {
  if (!memberOfRow(row)) return false;
  fillFlatRowRecord(row, record);
  return true;
}

// Looking the row up through memberOfRow guarantees an attached interval, which getBegin needs. A
// foreign row or an unknown cell number returns false and leaves value as it was.
bool GanttChartBackgroundIntervalCollection::getCell(IUnknown* row, int32_t cell,
                                                     core::GenericValue& value) {
  com::ComPtr<BackgroundIntervalItem> interval =
      com::queryInterface<BackgroundIntervalItem>(memberOfRow(row).get());
  if (!interval) return false;
  switch (cell) {
    case kBeginCell:
      value.assign(interval->getBegin());
      return true;
    case kEndCell:
      value.assign(interval->getEnd());
      return true;
    case kColorCell:
      putColorValue(value, interval->getColor());
      return true;
    default:
      return false;
  }
}

void GanttChartBackgroundIntervalCollection::navigate(com::ComPtr<IUnknown>& out, IUnknown* row,
                                                      int32_t direction) {
  com::ComPtr<IntervalListMember> interval = memberOfRow(row);
  // The index -1 tells navigateListRows that row is not in this list. The raw row goes along as
  // well, so the two cases can be told apart there.
  const int32_t index = interval ? m_entries.positionOf(interval.get()) : -1;
  out = navigateListRows(count(), row, index, direction, [&](uint32_t position) {
    return rowOf(m_entries.at(position)->second.get());
  });
}

void GanttChartBackgroundIntervalCollection::insertRow(com::ComPtr<IUnknown>& out, IUnknown*, bool,
                                                       int32_t, IUnknown* parent) {
  out = nullptr;
  // The list is flat, so a request to insert below a parent row is refused with a null out.
  if (parent) return;
  // The new row covers one whole day: inserted on 15 May at 14:30, it runs from 15 May 00:00 to 16
  // May 00:00.
  const core::Date begin = core::Date::getCurrentDate().begOfDay();
  com::ComPtr<IntervalEndAccess> added =
      addInterval(begin, begin + core::DateSpan(int64_t{core::Date::kTicksPerDay}));
  if (!added) return;
  out = rowOf(com::queryInterface<IntervalListMember>(added.get()).get());
  fireRowChange();
  // Set once the interval is in the list. Ending or cancelling the edit hands this flag to the
  // shared steps, and cancelling also hands them deleteRow as the way to take the row out again.
  m_newRowPending = true;
}

void GanttChartBackgroundIntervalCollection::endRowEdit(com::ComPtr<IUnknown>& out, IUnknown* row) {
  // The hook lives on the stack for this one call. When the extension does not offer the
  // interface, a null hook is passed and the flag is still handled.
  ExtensionEditHook hook{com::queryInterface<BackgroundIntervalsExtension>(m_extension.get())};
  endListRowEdit(hook.extension ? &hook : nullptr, m_newRowPending, out, row);
}

bool GanttChartBackgroundIntervalCollection::cancelRowEdit(IUnknown* row) {
  ExtensionEditHook hook{com::queryInterface<BackgroundIntervalsExtension>(m_extension.get())};
  cancelListRowEdit(hook.extension ? &hook : nullptr, m_newRowPending, [&] { deleteRow(row); });
  return true;
}

bool GanttChartBackgroundIntervalCollection::deleteRow(IUnknown* row) {
  // This reference keeps the interval alive while remove takes it out of the entries.
  com::ComPtr<IntervalListMember> interval = memberOfRow(row);
  if (!interval) return false;
  remove(interval.get());
  fireRowChange();
  return true;
}

bool GanttChartBackgroundIntervalCollection::setCell(IUnknown* row, int32_t cell,
                                                     const core::GenericValue& value) {
  com::ComPtr<IntervalListMember> interval = memberOfRow(row);
  if (!interval) return false;
  // A value that is no date writes the empty date.
  const core::Date date = value.isDate() ? value.getDate() : core::Date();
  switch (cell) {
    case kBeginCell:
      interval->moveBegin(date);
      break;
    case kEndCell:
      com::queryInterface<IntervalEndAccess>(interval.get())->setEnd(date);
      break;
    case kColorCell:
      // The colour is checked before the interval is touched, so a value that is no colour returns
      // false with nothing changed and no row notice fired.
      if (!queryColorValue(value.getIValue())) return false;
      com::queryInterface<BackgroundIntervalItem>(interval.get())->setColor(colorOf(value));
      break;
    default:
      return false;
  }
  // Reached after one of the three known cells was written; the refused cases have returned
  // before.
  fireRowChange();
  return true;
}

}  // namespace chart
