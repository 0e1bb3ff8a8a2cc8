#pragma once
// The designer's table over a reference line or band collection: its column descriptions, the
// rows (item handles) and the cells of each row.
#include <cstdint>

#include "annotations/ListEditingInterfaces.h"
#include "engine/ReferenceInterfaces.h"

namespace chart {

/// The number of cells of a row: 8 for lines, 13 for bands.
int32_t referenceColumnCount(bool bands);
/// The description that id names (a colour column is followed by a picture entry of the same
/// name); an index past the table leaves out as it was. True.
bool referenceColumnInfo(bool bands, const ColumnId& id, ColumnDescription& out);
/// Whether description index names a value column (lines 0; bands 0 and 1).
bool isReferenceValueColumn(bool bands, int32_t index);

/// The item a row names when it is one of collection's, with its index; null otherwise.
IReferenceItem* referenceItemOfRow(IReferenceItemCollection& collection, IUnknown* row,
                                   int32_t* index = nullptr);
/// The row of item: its handle as ItemHandle; null for null.
com::ComPtr<IUnknown> referenceRowOf(IReferenceItem* item);

/// A cell of a row naming an item of the collection's kind; false for any other row or a cell
/// past the last.
bool getReferenceCell(IReferenceItemCollection& collection, bool bands, IUnknown* row, int32_t cell,
                      core::GenericValue& value);
/// Stores a cell through the item's setters, then lets the chart recalculate and refresh; values
/// of the wrong kind change nothing. False for a row of no item of the kind or a cell past the
/// last.
bool setReferenceCell(IReferenceItemCollection& collection, bool bands, IUnknown* row, int32_t cell,
                      const core::GenericValue& value);
/// The row that direction (1 first, 2 last, 3 previous, 4 next, 5 this) leads to, or null.
com::ComPtr<IUnknown> navigateReferenceRows(IReferenceItemCollection& collection, IUnknown* row,
                                            int32_t direction);
/// The row at fraction of the list (index rounded half away from zero); null without items.
com::ComPtr<IUnknown> referenceRowAtFraction(IReferenceItemCollection& collection, double fraction);
/// The place of row as a fraction of the list; 0 for a row of no item or a list of one item.
double referenceFractionOfRow(IReferenceItemCollection& collection, IUnknown* row);

}  // namespace chart
