/*
 * Implements the shared body of the reference line and reference band collections as a template,
 * instantiated for both traits near the end. The annotation collection pattern holds the items,
 * while the code here ties them to a chart and an axis kind, reports changes, answers script calls
 * and serves the designer's rows, cells and columns. The chart pointer may be null, so the methods
 * that use it test it first and fall back to a neutral answer or skip the chart. Changes are
 * reported at different strengths: fireChanged raises the event and marks the chart, some paths
 * also recalculate and refresh it, and itemChanged reaches the item listeners instead of the
 * change event.
 */
#include "annotations/ReferenceItemCollection.h"

#include "annotations/ListEditingRows.h"
#include "annotations/ReferenceCollectionEditing.h"
#include "annotations/ReferenceItemBase.h"
#include "engine/IChart.h"
#include "engine/IChartColorPaletteDescription.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/core/Exception.h"

namespace chart {

namespace {

// Method indexes that callMethod carries out; another number falls to its default branch and
// answers false.
constexpr int32_t kAddMethod = 1;
constexpr int32_t kIndexMethod = 2;
constexpr int32_t kCountMethod = 3;
constexpr int32_t kGetMethod = 4;
constexpr int32_t kMoveMethod = 5;
constexpr int32_t kDeleteMethod = 6;

/// An automatic colour means "the chart decides"; where a colour must be given, the default one.
core::Color resolvedColor(const core::Color& color) {
  return color.isAutomatic() ? core::Color() : color;
}

}  // namespace

// The pattern is released first, while m_chart and the language context are still set, so its
// teardown can still reach them through this collection. The chart is borrowed, so its pointer is
// just cleared; the language context is held by a ComPtr, and the assignment releases it.
template <class Traits>
void ReferenceItemCollection<Traits>::finalRelease() {
  Pattern::finalRelease();
  m_languageContext = nullptr;
  m_chart = nullptr;
}

// Copies through the item's own ValueCopy, so the line or band decides what a copy contains. An
// item without that interface gives null, which callers must be ready for.
template <class Traits>
com::ComPtr<IReferenceItem> ReferenceItemCollection<Traits>::cloneItem(IReferenceItem& source) {
  com::ComPtr<core::ValueCopy> copier = com::queryInterface<core::ValueCopy>(&source);
  if (!copier) return nullptr;
  com::ComPtr<IUnknown> copied = copier->copy();
  return com::queryInterface<IReferenceItem>(copied.get());
}

template <class Traits>
void ReferenceItemCollection<Traits>::bindExtension(IUnknown* extension) {
  if (com::ComPtr<ReferenceCollectionExtension> hook =
          com::queryInterface<ReferenceCollectionExtension>(extension))
    hook->bind(this);
}

// The axis kind goes last because setAxisKind attaches the clone's items again; by then the clone
// already has its chart, value types and formatter. The language context and the plain-texts flag
// are not passed on here.
template <class Traits>
void ReferenceItemCollection<Traits>::copyBindingTo(ReferenceItemCollection& clone) {
  clone.setChart(m_chart);
  clone.setValueTypes(m_valueTypes);
  clone.setValueFormatter(m_valueFormatter.get());
  clone.setAxisKind(m_axisKind);
}

// The part that changed is ignored: whichever it was, the event fires, the chart is marked
// changed, and then it is recalculated and refreshed.
template <class Traits>
void ReferenceItemCollection<Traits>::changed(IUnknown*) {
  fireChanged();
  if (m_chart) m_chart->recalculateAndRefresh(true, nullptr);
}

template <class Traits>
void ReferenceItemCollection<Traits>::copyFrom(IUnknown* other) {
  if (!other) return;
  com::ComPtr<IReferenceItemCollection> source =
      com::queryInterface<IReferenceItemCollection>(other);
  // A source that is not a reference collection has no axis kind to give, so the present one is
  // kept.
  const int32_t kind = source ? source->axisKind() : m_axisKind;
  this->copyItemsFrom(other);
  // The chart stays this collection's own; just the kind may come from the source. Binding again
  // attaches the copied items with that kind.
  bindToChart(m_chart, kind);
}

// The chart is set before the kind, since setAxisKind attaches the items and they can then find
// the new chart through their owner.
template <class Traits>
void ReferenceItemCollection<Traits>::bindToChart(IChart* chart, int32_t axisKind) {
  setChart(chart);
  setAxisKind(axisKind);
}

// Items hold their own copy of the axis kind, so changing the member alone would leave them with
// the old one. Attaching them again also names this collection as their owner.
template <class Traits>
void ReferenceItemCollection<Traits>::setAxisKind(int32_t kind) {
  m_axisKind = kind;
  for (const com::ComPtr<IReferenceItem>& item : this->items()) item->attach(this, kind);
}

// Listeners receive the item's handle, not the item. A null item skips the listeners but still
// marks the chart. Neither the collection's change event nor a recalculation is triggered here.
template <class Traits>
void ReferenceItemCollection<Traits>::itemChanged(IReferenceItem* item) {
  if (item) fireItemListeners(com::queryInterface<ItemHandle>(item->itemHandle()).get());
  if (m_chart) {
    m_chart->markPropertiesChanged();
    m_chart->markChanged();
  }
}

template <class Traits>
bool ReferenceItemCollection<Traits>::clear() {
  this->clearItems();
  return true;
}

template <class Traits>
void ReferenceItemCollection<Traits>::notifyChartHostChange() {
  if (m_chart) m_chart->notifyHostExtension();
}

template <class Traits>
void ReferenceItemCollection<Traits>::recordChartHostChange() {
  if (m_chart) m_chart->recordUndoAndMarkChanged();
}

template <class Traits>
void ReferenceItemCollection<Traits>::setLanguageContext(xmob::IXmobFactory* context) {
  m_languageContext = com::ComPtr<xmob::IXmobFactory>(context);
}

template <class Traits>
com::ComPtr<xmob::IXmobFactory> ReferenceItemCollection<Traits>::languageContext() {
  return annotationLanguageContext(m_languageContext.get(), m_chart);
}

// A values axis gives 1 without asking the chart. A points axis asks the chart, and gives 3 when
// there is none; the remaining axis kinds give 3 as well.
template <class Traits>
int32_t ReferenceItemCollection<Traits>::pointsAxisValueKind() {
  if (m_axisKind == kReferenceValuesAxis) return 1;
  if (m_axisKind == kReferencePointsAxis) return m_chart ? m_chart->getPointsAxisValueKind() : 3;
  return 3;
}

template <class Traits>
bool ReferenceItemCollection<Traits>::fillPointChoiceList(core::IValueList* list) {
  // Both checks come before the reset, so a false answer leaves the caller's list as it was.
  if (!m_chart || !list) return false;
  list->reset();
  const int32_t count = m_chart->getStoredPointCount();
  // The stored value is the index from 0, while the fallback text counts from 1: a first point
  // without a text is listed as "Point 1" with the value 0. Staying below the stored point count
  // meets the precondition of referencePointText.
  for (int32_t i = 0; i < count; ++i)
    list->add(tql::WString(), referencePointText(*m_chart, i), core::Value(i), core::kNULLFieldId);
  return true;
}

template <class Traits>
tql::WString ReferenceItemCollection<Traits>::presentation() {
  if (this->itemCount() == 0) return emptyPresentation();
  tql::WString text;
  // The separator follows the last item too: items with the texts "10" and "20" give "10; 20; ".
  for (const com::ComPtr<IReferenceItem>& item : this->items()) {
    text += item->valueText();
    text += u"; ";
  }
  return text;
}

// The colour depends on the band's place and on the number of bands, so adding, removing or moving
// one can change the colours of others. The second of three bands asks the palette for index 1 of
// 3. On a false answer out is not written.
template <class Traits>
bool ReferenceItemCollection<Traits>::bandColor(IReferenceItem* band, core::Color& out) {
  const int32_t index = indexOf(band);
  if (!m_chart || index < 0) return false;
  com::ComPtr<IChartColorPaletteDescription> palette =
      com::queryInterface<IChartColorPaletteDescription>(
          m_chart->getReferenceBandsColorPaletteDescription());
  if (!palette) return false;
  out = core::Color(palette->colorAt(static_cast<uint32_t>(index), count(), false));
  return true;
}

template <class Traits>
bool ReferenceItemCollection<Traits>::callMethod(int32_t method, core::GenericValue* result,
                                                 const std::vector<core::GenericValue*>& params) {
  // Shared last step of Add, Move and Delete. It fires the event and marks the chart, but unlike
  // changed it does not ask for a recalculation.
  auto reportListChange = [&] {
    notifyChanged();
    if (m_chart) m_chart->markPropertiesChanged();
  };
  switch (method) {
    case kAddMethod:
      if (!this->addItemForScript(result)) return false;
      reportListChange();
      return true;
    case kIndexMethod: {
      com::ComPtr<IUnknown> object = annotationObjectArgument(params, 0, IReferenceItem::iid);
      // The cast from IUnknown relies on the argument having been requested as IReferenceItem;
      // with a pointer to another interface of the same object it would be invalid.
      auto* item = static_cast<IReferenceItem*>(object.get());
      // An item of another collection, or a free one, is reported as a mismatch of parameter 0
      // instead of giving the script an index of -1.
      if (!ownsItem(*item)) throw core::parameter_value_mismatch(0);
      const int32_t index = indexOf(item);
      if (index < 0) throw core::parameter_value_mismatch(0);
      if (result) result->assign(index);
      return true;
    }
    case kCountMethod:
      this->putItemCountResult(result);
      return true;
    case kGetMethod:
      this->putIndexedItemResult(params, result);
      return true;
    case kMoveMethod: {
      com::ComPtr<IUnknown> object = annotationObjectArgument(params, 0, IReferenceItem::iid);
      const int32_t offset = annotationNumberArgument(params, 1);
      // A refused move raises an error before reportListChange, so no change is announced for it.
      if (!move(static_cast<IReferenceItem*>(object.get()), offset))
        throw core::parameter_value_mismatch(0);
      reportListChange();
      return true;
    }
    case kDeleteMethod:
      this->removeIndexedItem(params);
      reportListChange();
      return true;
    default:
      // Insert is declared by the type but not carried out; other indexes name no method.
      return false;
  }
}

template <class Traits>
void ReferenceItemCollection<Traits>::fireChanged() {
  this->fireChangeEvent();
  if (m_chart) m_chart->markChanged();
}

template <class Traits>
tql::WString ReferenceItemCollection<Traits>::emptyPresentation() {
  return loadChartString(Traits::kEmptyKey);
}

// Unlike the border and text colours, an automatic back colour is answered with false, leaving the
// choice to the caller. The parameter has been overwritten by then, so its value must not be used
// after a false answer.
template <class Traits>
bool ReferenceItemCollection<Traits>::defaultBackColor(core::Color& color) {
  if (!m_chart) return false;
  color = m_chart->getLabelBackColor();
  return !color.isAutomatic();
}

template <class Traits>
bool ReferenceItemCollection<Traits>::defaultBorderColor(core::Color& color) {
  if (!m_chart) return false;
  color = resolvedColor(m_chart->getLabelBorderColor());
  return true;
}

template <class Traits>
bool ReferenceItemCollection<Traits>::defaultTextColor(core::Color& color) {
  if (!m_chart) return false;
  color = resolvedColor(m_chart->getLabelTextColor());
  return true;
}

template <class Traits>
bool ReferenceItemCollection<Traits>::defaultFont(core::Font& font) {
  if (!m_chart) return false;
  font = m_chart->getLabelFont();
  return true;
}

template <class Traits>
bool ReferenceItemCollection<Traits>::code(int32_t& code) {
  code = 0;
  return true;
}

template <class Traits>
com::ComPtr<ReferenceCollectionExtension> ReferenceItemCollection<Traits>::editHooks() {
  return com::queryInterface<ReferenceCollectionExtension>(this->extension());
}

// Accepts a row if it leads to an item of this collection; otherwise the record stays untouched.
template <class Traits>
bool ReferenceItemCollection<Traits>::makeRowRecord(IUnknown* row, ListRowRecord& record) {
  if (!referenceItemOfRow(*this, row)) return false;
  record = ListRowRecord{com::ComPtr<IUnknown>(row), 0, false, false};
  return true;
}

template <class Traits>
bool ReferenceItemCollection<Traits>::getCell(IUnknown* row, int32_t cell,
                                              core::GenericValue& value) {
  return getReferenceCell(*this, Traits::kBands, row, cell, value);
}

template <class Traits>
bool ReferenceItemCollection<Traits>::setCell(IUnknown* row, int32_t cell,
                                              const core::GenericValue& value) {
  return setReferenceCell(*this, Traits::kBands, row, cell, value);
}

template <class Traits>
void ReferenceItemCollection<Traits>::navigate(com::ComPtr<IUnknown>& out, IUnknown* row,
                                               int32_t direction) {
  out = navigateReferenceRows(*this, row, direction);
}

// The out parameter is cleared first, so each early return leaves it null: for a parent row, since
// the list is flat, for an unknown row, and when no item was made. With a row at index 2,
// inserting after it uses index 3 and inserting before it uses index 2.
template <class Traits>
void ReferenceItemCollection<Traits>::insertRow(com::ComPtr<IUnknown>& out, IUnknown* row,
                                                bool after, int32_t, IUnknown* parent) {
  out = nullptr;
  if (parent) return;
  IReferenceItem* added = nullptr;
  if (!row) {
    added = add();
  } else {
    int32_t index = -1;
    if (!referenceItemOfRow(*this, row, &index)) return;
    added = insert(after ? index + 1 : index);
  }
  if (!added) return;
  // Set before the event fires, so a listener that comes back into the collection already finds
  // the new row pending.
  m_pendingNewRow = true;
  fireChanged();
  if (m_chart) m_chart->recalculateAndRefresh(true, nullptr);
  out = referenceRowOf(added);
}

template <class Traits>
void ReferenceItemCollection<Traits>::endRowEdit(com::ComPtr<IUnknown>& out, IUnknown* row) {
  endListRowEdit(editHooks().get(), m_pendingNewRow, out, row);
}

// The deletion is handed over as a callback, to be run by the helper along with the pending flag.
// When it runs, it goes through deleteRow and so fires the event and refreshes the chart. The
// answer is true either way.
template <class Traits>
bool ReferenceItemCollection<Traits>::cancelRowEdit(IUnknown* row) {
  cancelListRowEdit(editHooks().get(), m_pendingNewRow, [&] { deleteRow(row); });
  return true;
}

template <class Traits>
bool ReferenceItemCollection<Traits>::deleteRow(IUnknown* row) {
  IReferenceItem* item = referenceItemOfRow(*this, row);
  // The item pointer is not used after the removal, because the collection may have held the last
  // reference to it.
  if (!item || !remove(item)) return false;
  fireChanged();
  if (m_chart) m_chart->recalculateAndRefresh(true, nullptr);
  return true;
}

template <class Traits>
void ReferenceItemCollection<Traits>::rowAtFraction(com::ComPtr<IUnknown>& out, double fraction,
                                                    IUnknown* parent) {
  out = parent ? nullptr : referenceRowAtFraction(*this, fraction);
}

template <class Traits>
double ReferenceItemCollection<Traits>::fractionOfRow(IUnknown* row, IUnknown* parent) {
  return parent ? 0.0 : referenceFractionOfRow(*this, row);
}

template <class Traits>
int32_t ReferenceItemCollection<Traits>::columnCount() {
  return referenceColumnCount(Traits::kBands);
}

// The type's own description is preferred, with the built-in table as the fallback. The value
// types are then replaced for value columns requested with the flag set; other columns keep the
// description they got.
template <class Traits>
bool ReferenceItemCollection<Traits>::columnInfo(const ColumnId& id, ColumnDescription& out,
                                                 IUnknown* reserved) {
  com::ComPtr<ColumnDescriptions> type = com::queryInterface<ColumnDescriptions>(this->getIType());
  const bool answered =
      type ? type->columnInfo(id, out, reserved) : referenceColumnInfo(Traits::kBands, id, out);
  if (!answered || !id.flag || !isReferenceValueColumn(Traits::kBands, id.index)) return answered;
  // Kinds 2 and 3 count as free for lines and bands alike, kReferenceNoAxis for lines alone. On
  // the values or points axis the described types stay.
  const bool freeKind =
      m_axisKind == 2 || m_axisKind == 3 || (!Traits::kBands && m_axisKind == kReferenceNoAxis);
  if (freeKind) out.types = m_valueTypes;
  return answered;
}

// The member definitions live in this source file and the header declares both instances extern,
// so a further traits type needs its own line here or its users will not link.
template class ReferenceItemCollection<ReferenceLineCollectionTraits>;
template class ReferenceItemCollection<ReferenceBandCollectionTraits>;

HRESULT createReferenceLineCollectionInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ReferenceLineCollection, com::Aggregation::Supported>::create(outer, iid,
                                                                                    out);
}

HRESULT createReferenceBandCollectionInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ReferenceBandCollection, com::Aggregation::Supported>::create(outer, iid,
                                                                                    out);
}

com::ComPtr<IReferenceItemCollection> createReferenceCollection(const CLSID& clsid) {
  return createProcessObject<IReferenceItemCollection>(clsid);
}

}  // namespace chart
