// The designer's table over a gauge quality band collection: rows are the bands' item handles,
// cells their five properties.
#include "annotations/GaugeQualityBand.h"
#include "annotations/GaugeQualityBandCollection.h"
#include "annotations/ListEditingRows.h"
#include "module/ProcessServices.h"
#include "platform/core/RecordValues.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// The cell numbers that getCell and setCell switch on, 0 for Begin to 4 for ToolTip. The order is
// part of the contract with the designer, so a new cell must not shift the existing ones.
enum Cell : int32_t { kBeginCell = 0, kEndCell, kBackColorCell, kTextCell, kToolTipCell };

// Gives a plain text as a string value and a multi-language text as an object value. setCell
// expects the same object form back when the band's text is not plain.
void putText(core::GenericValue& value, bool isPlain, const tql::WString& plain,
             const core::LocalWString& text) {
  if (isPlain) {
    value = core::GenericValue(core::Value(plain));
    return;
  }
  // The temporary string object lives until the end of this statement, and the query takes its own
  // reference, so object stays valid afterwards. If the query fails, the cell becomes an empty
  // value.
  com::ComPtr<core::IValue> object =
      com::queryInterface<core::IValue>(core::makeLocalStringValue(text).get());
  value = object ? core::GenericValue(core::Value(object)) : core::GenericValue();
}

// A multi-language text out of a value; false when it holds none.
bool localTextOf(const core::GenericValue& value, core::LocalWString& text) {
  com::ComPtr<core::ILocalString> object = value.queryObject<core::ILocalString>();
  // Leaves text untouched on failure; setCell then returns before it reaches the band.
  if (!object) return false;
  object->get(text);
  return true;
}

}  // namespace

IGaugeQualityBand* GaugeQualityBandCollection::bandOfRow(IUnknown* row) {
  IGaugeQualityBand* band = bandOfHandle(row);
  // Resolving the handle is not enough: a band that was removed, or that sits in another
  // collection, can still have one. The index lookup limits every row operation to the bands held
  // here.
  return band && indexOfItem(band) >= 0 ? band : nullptr;
}

com::ComPtr<IUnknown> GaugeQualityBandCollection::rowOf(uint32_t index) {
  com::ComPtr<GaugeQualityBandHandleSource> source =
      com::queryInterface<GaugeQualityBandHandleSource>(itemAt(index));
  return source ? com::ComPtr<IUnknown>(source->itemHandle()) : nullptr;
}

bool GaugeQualityBandCollection::makeRowRecord(IUnknown* row, ListRowRecord& record) {
  if (!bandOfRow(row)) return false;
  fillFlatRowRecord(row, record);
  return true;
}

// A cell number outside the enumeration still answers true and leaves value as it was, whereas
// setCell answers false for it.
bool GaugeQualityBandCollection::getCell(IUnknown* row, int32_t cell, core::GenericValue& value) {
  IGaugeQualityBand* band = bandOfRow(row);
  if (!band) return false;
  switch (cell) {
    case kBeginCell:
      value = core::GenericValue(core::Value(band->begin()));
      break;
    case kEndCell:
      value = core::GenericValue(core::Value(band->end()));
      break;
    case kBackColorCell:
      putColorValue(value, band->backColor());
      break;
    case kTextCell:
      putText(value, band->isTextPlain(), band->plainText(), band->text());
      break;
    case kToolTipCell:
      putText(value, band->isToolTipPlain(), band->plainToolTip(), band->toolTip());
      break;
    default:
      break;
  }
  return true;
}

void GaugeQualityBandCollection::navigate(com::ComPtr<IUnknown>& out, IUnknown* row,
                                          int32_t direction) {
  IGaugeQualityBand* band = bandOfRow(row);
  // A row that names no band goes in as position -1. The helper works on positions, and the lambda
  // turns the one it picks back into a handle.
  out = navigateListRows(itemCount(), row, band ? indexOfItem(band) : -1, direction,
                         [this](uint32_t index) { return rowOf(index); });
}

void GaugeQualityBandCollection::insertRow(com::ComPtr<IUnknown>& out, IUnknown* row, bool after,
                                           int32_t, IUnknown* parent) {
  // Cleared first, so each early return below reports that no row was made.
  out = nullptr;
  if (parent) return;
  // Without a reference row the new band goes to the end.
  uint32_t position = itemCount();
  if (row) {
    IGaugeQualityBand* band = bandOfRow(row);
    if (!band) return;
    // With the reference band at index 1, after gives position 2 and before gives position 1.
    position = static_cast<uint32_t>(indexOfItem(band)) + (after ? 1 : 0);
  }
  IGaugeQualityBand* made = insert(static_cast<int32_t>(position));
  if (!made) return;
  // Set before the event, so a listener that asks pendingNewRow() already sees true. endRowEdit
  // and cancelRowEdit hand this flag to their helpers.
  m_pendingNewRow = true;
  changed();
  out = rowOf(static_cast<uint32_t>(indexOfItem(made)));
}

// The hook is null when the host's extension does not offer the interface, and the shared helper
// receives it as it is.
void GaugeQualityBandCollection::endRowEdit(com::ComPtr<IUnknown>& out, IUnknown* row) {
  com::ComPtr<GaugeQualityBandCollectionExtension> hook =
      com::queryInterface<GaugeQualityBandCollectionExtension>(extension());
  endListRowEdit(hook.get(), m_pendingNewRow, out, row);
}

bool GaugeQualityBandCollection::cancelRowEdit(IUnknown* row) {
  com::ComPtr<GaugeQualityBandCollectionExtension> hook =
      com::queryInterface<GaugeQualityBandCollectionExtension>(extension());
  // Deletion is passed as a callback, so the helper decides whether the row goes. When it runs,
  // deleteRow removes the band and fires the change event.
  cancelListRowEdit(hook.get(), m_pendingNewRow, [&] { deleteRow(row); });
  return true;
}

bool GaugeQualityBandCollection::deleteRow(IUnknown* row) {
  IGaugeQualityBand* band = bandOfRow(row);
  // The event follows only a real removal: deleting the same row twice fails here the second time
  // and fires nothing.
  if (!band || !removeItem(band)) return false;
  changed();
  return true;
}

// Every return of false comes before a setter is called, so a refused write neither alters the
// band nor announces a change.
bool GaugeQualityBandCollection::setCell(IUnknown* row, int32_t cell,
                                         const core::GenericValue& value) {
  IGaugeQualityBand* band = bandOfRow(row);
  if (!band) return false;
  switch (cell) {
    case kBeginCell:
    case kEndCell: {
      // The designer's cells take what they are given: a value that is no number stores zero.
      core::Numeric number;
      if (!tryNumericOf(value, number)) number = core::Numeric();
      // Applied after the zero fallback, so each stored bound, given or substituted, passes
      // through the adjustment for the collection's compatibility version.
      number = gaugeBandBound(number, compatibilityVersion());
      if (cell == kBeginCell)
        band->setBegin(number);
      else
        band->setEnd(number);
      break;
    }
    case kBackColorCell: {
      com::ComPtr<core::IColorValue> color = value.queryObject<core::IColorValue>();
      if (!color) return false;
      core::Color record;
      color->get(record);
      band->setBackColor(record);
      break;
    }
    case kTextCell:
    case kToolTipCell: {
      const bool isText = cell == kTextCell;
      // The band's current mode decides which kind of value is read; a cell write does not switch
      // between plain and multi-language text.
      if (isText ? band->isTextPlain() : band->isToolTipPlain()) {
        const tql::WString text = value.isString() ? stringOf(value) : tql::WString();
        if (isText)
          band->setPlainText(text);
        else
          band->setPlainToolTip(text);
      } else {
        core::LocalWString text;
        if (!localTextOf(value, text)) return false;
        if (isText)
          band->setText(text);
        else
          band->setToolTip(text);
      }
      break;
    }
    default:
      return false;
  }
  // Reached after any accepted write, even one that stores the value the band already had.
  itemChanged(band);
  return true;
}

int32_t GaugeQualityBandCollection::rowCount(IUnknown* parent) {
  return parent ? 0 : static_cast<int32_t>(itemCount());
}

void GaugeQualityBandCollection::rowAtFraction(com::ComPtr<IUnknown>& out, double fraction,
                                               IUnknown* parent) {
  out = nullptr;
  // A parent row yields -1 directly, so the single check below covers both a nested request and a
  // fraction that names no row.
  const int32_t index = parent ? -1 : listRowIndexAtFraction(itemCount(), fraction);
  if (index >= 0) out = rowOf(static_cast<uint32_t>(index));
}

double GaugeQualityBandCollection::fractionOfRow(IUnknown* row, IUnknown* parent) {
  if (parent) return 0.0;
  IGaugeQualityBand* band = bandOfRow(row);
  // A row that names no band is passed on as -1, as in navigate, and the helper chooses the
  // fraction for it.
  return listFractionOfIndex(band ? indexOfItem(band) : -1, itemCount());
}

}  // namespace chart
