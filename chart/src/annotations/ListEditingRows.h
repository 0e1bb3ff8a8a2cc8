#pragma once
// Row and position logic that the designer's tables over flat annotation lists share: moving
// between rows, the row at a fraction of the list and the fraction of a row.
#include <cstdint>

#include "annotations/ListEditingInterfaces.h"
#include "platform/com/ComPtr.h"

namespace chart {

/// The directions of ListEditing::navigate.
enum ListRowDirection : int32_t { kFirstRow = 1, kLastRow, kPreviousRow, kNextRow, kThisRow };

/// The row that direction leads to from row in a flat list of count items, where row names the
/// item at index (-1 when it names none of the list's); null when there is none. First and last
/// answer only when no row is given; this row answers row itself. rowAt(i) makes the row of item i.
template <class RowAt>
com::ComPtr<IUnknown> navigateListRows(uint32_t count, IUnknown* row, int32_t index,
                                       int32_t direction, RowAt rowAt) {
  switch (direction) {
    case kFirstRow:
      return !row && count > 0 ? rowAt(0) : nullptr;
    case kLastRow:
      return !row && count > 0 ? rowAt(count - 1) : nullptr;
    case kPreviousRow:
      return index > 0 ? rowAt(static_cast<uint32_t>(index) - 1) : nullptr;
    case kNextRow:
      return index >= 0 && static_cast<uint32_t>(index) + 1 < count
                 ? rowAt(static_cast<uint32_t>(index) + 1)
                 : nullptr;
    case kThisRow:
      return index >= 0 ? com::ComPtr<IUnknown>(row) : nullptr;
    default:
      return nullptr;
  }
}

/// The end of a row edit: hook (null for none) hears rowEditEnded, no new row stays pending, and
/// out is row.
template <class Hook>
void endListRowEdit(Hook* hook, bool& pendingNewRow, com::ComPtr<IUnknown>& out, IUnknown* row) {
  if (hook) hook->rowEditEnded();
  pendingNewRow = false;
  out = com::ComPtr<IUnknown>(row);
}

/// The cancel of a row edit: hook (null for none) hears rowEditCancelled, a new row still pending
/// goes again through deleteRow(), and none stays pending.
template <class Hook, class DeleteRow>
void cancelListRowEdit(Hook* hook, bool& pendingNewRow, DeleteRow deleteRow) {
  if (hook) hook->rowEditCancelled();
  if (pendingNewRow) deleteRow();
  pendingNewRow = false;
}

/// The index of the row at fraction of a list of count items, rounded half away from zero; -1
/// without items or for a fraction outside 0..1 (NaN included).
int32_t listRowIndexAtFraction(uint32_t count, double fraction);

/// The place of the item at index as a fraction of a list of count items: 0 for no item (index
/// below 0) or a list of fewer than two.
double listFractionOfIndex(int32_t index, uint32_t count);

/// The record of a row that names an item of a flat list: the row itself, number 0, not first;
/// the second flag stays as it was.
void fillFlatRowRecord(IUnknown* row, ListRowRecord& record);

}  // namespace chart
