#pragma once
// The collections of a chart's reference lines ("ChartReferenceLines") and reference bands
// ("ChartReferenceBands"): one implementation over the annotation collection pattern, told apart
// by their traits.
#include <cstdint>
#include <string_view>
#include <vector>

#include "annotations/AnnotationCollection.h"
#include "annotations/ListEditingInterfaces.h"
#include "engine/IChartLabelArea.h"
#include "engine/ReferenceInterfaces.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

struct ReferenceLineCollectionTraits {
  using Main = IReferenceItemCollection;
  using Item = IReferenceItem;
  using ChangeEvents = ReferenceCollectionEvents;
  static constexpr const CLSID& kClassId = ids::kCLSID_ReferenceLineCollection;
  static constexpr const CLSID& kItemClassId = ids::kCLSID_ReferenceLine;
  static constexpr const GUID& kTypeId = ids::kTYPE_ChartReferenceLines;
  static constexpr const GUID& kExtensionCategory = ids::kCATID_ReferenceLineCollectionExtension;
  static constexpr int32_t kFormatVersion = 0;
  static constexpr std::string_view kEmptyKey = "IDS_EMPTYREFERENCELINES";
  static constexpr bool kBands = false;
};

struct ReferenceBandCollectionTraits {
  using Main = IReferenceItemCollection;
  using Item = IReferenceItem;
  using ChangeEvents = ReferenceCollectionEvents;
  static constexpr const CLSID& kClassId = ids::kCLSID_ReferenceBandCollection;
  static constexpr const CLSID& kItemClassId = ids::kCLSID_ReferenceBand;
  static constexpr const GUID& kTypeId = ids::kTYPE_ChartReferenceBands;
  static constexpr const GUID& kExtensionCategory = ids::kCATID_ReferenceBandCollectionExtension;
  static constexpr int32_t kFormatVersion = 0;
  static constexpr std::string_view kEmptyKey = "IDS_EMPTYREFERENCEBANDS";
  static constexpr bool kBands = true;
};

/// A chart's reference lines or bands on one axis (0 values, 1 points, 4 none), or a free
/// collection made by a script. The chart is borrowed and is unbound by the chart when it goes.
/// Every item carries the collection's axis kind. Scripts: Add, Index, Count, Get, Move and
/// Delete (Insert is declared by the type and not carried out: the call answers false). Add, Move
/// and Delete fire the change event and mark the chart's properties changed; script writes to an
/// item fire the item listeners and mark the chart changed.
template <class Traits>
class ReferenceItemCollection
    : public AnnotationCollection<ReferenceItemCollection<Traits>, Traits>,
      public IReferenceItemCollection,
      public ValueComparison,
      public LanguageStrings,
      public LabelAreaOwner,
      public ListEditSource,
      public ListPosition,
      public ColumnDescriptions {
  using Pattern = AnnotationCollection<ReferenceItemCollection<Traits>, Traits>;

 public:
  static constexpr com::InterfaceEntry<ReferenceItemCollection> kInterfaceMap[] = {
      com::entry<ReferenceItemCollection, IReferenceItemCollection>(),
      ANNOTATION_COLLECTION_INTERFACE_ROWS(ReferenceItemCollection),
      com::entryAs<ReferenceItemCollection, IReferenceItemCollection>(ids::kIID_PartChangeSink),
      com::entry<ReferenceItemCollection, ValueComparison>(),
      com::entry<ReferenceItemCollection, LanguageStrings>(),
      com::entryAs<ReferenceItemCollection, LabelAreaOwner>(ids::kIID_LabelAreaOwner),
      com::entry<ReferenceItemCollection, ListPosition>(),
      com::entry<ReferenceItemCollection, ListEditSource>(),
      com::entryAs<ReferenceItemCollection, ListEditSource>(ids::kIID_IDesignCollectionSecondary),
      com::entry<ReferenceItemCollection, ColumnDescriptions>()};

  ReferenceItemCollection() = default;

  void finalRelease();

  // Hooks of the pattern.
  void attachItem(IReferenceItem& item) { item.attach(this, m_axisKind); }
  void detachItem(IReferenceItem& item) { item.detach(); }
  bool ownsItem(IReferenceItem& item) { return item.owner() == this; }
  void copyItem(IReferenceItem& target, IUnknown& source) { target.copyFrom(&source); }
  com::ComPtr<IReferenceItem> cloneItem(IReferenceItem& source);
  void bindExtension(IUnknown* extension);
  void copyBindingTo(ReferenceItemCollection& clone);

  // IReferenceItemCollection
  void changed(IUnknown* part) override;
  void copyFrom(IUnknown* other) override;
  void setChart(IChart* chart) override { m_chart = chart; }
  IChart* chart() override { return m_chart; }
  void bindToChart(IChart* chart, int32_t axisKind) override;
  void setAxisKind(int32_t kind) override;
  int32_t axisKind() override { return m_axisKind; }
  void itemChanged(IReferenceItem* item) override;
  void notifyChanged() override { fireChanged(); }
  uint32_t count() override { return this->itemCount(); }
  IReferenceItem* item(int32_t index) override {
    return this->itemAt(static_cast<uint32_t>(index));
  }
  int32_t indexOf(IReferenceItem* item) override { return this->indexOfItem(item); }
  void append(IReferenceItem* item) override { this->appendItem(item); }
  IReferenceItem* add() override { return this->addItem(); }
  void appendCopiesOf(IUnknown* other) override { Pattern::appendCopiesOf(other); }
  IReferenceItem* insert(int32_t index) override {
    return this->insertItem(static_cast<uint32_t>(index));
  }
  bool remove(IReferenceItem* item) override { return this->removeItem(item); }
  bool move(IReferenceItem* item, int32_t offset) override { return this->moveItem(item, offset); }
  bool clear() override;
  void notifyChartHostChange() override;
  void recordChartHostChange() override;
  void setLanguageContext(xmob::IXmobFactory* context) override;
  com::ComPtr<xmob::IXmobFactory> languageContext() override;
  void setTextsArePlain(bool plain) override { m_textsArePlain = plain; }
  bool textsArePlain() override { return m_textsArePlain; }
  void notifyItemListeners(IUnknown* handle) override { fireItemListeners(handle); }
  int32_t pointsAxisValueKind() override;
  bool fillPointChoiceList(core::IValueList* list) override;
  tql::WString presentation() override;
  bool bandColor(IReferenceItem* band, core::Color& out) override;
  void setValueTypes(const core::TypeDomainPattern& types) override { m_valueTypes = types; }
  const core::TypeDomainPattern& valueTypes() override { return m_valueTypes; }
  void setValueFormatter(ReferenceValueFormatter* formatter) override {
    m_valueFormatter = com::ComPtr<ReferenceValueFormatter>(formatter);
  }
  ReferenceValueFormatter* valueFormatter() override { return m_valueFormatter.get(); }
  bool callMethod(int32_t method, core::GenericValue* result,
                  const std::vector<core::GenericValue*>& params) override;
  void fireItemListeners(IUnknown* handle) override { this->fireItemChanged(handle); }
  void fireChanged() override;
  CLSID itemClassId() override { return Traits::kItemClassId; }
  tql::WString emptyPresentation() override;

  // ValueComparison: the same number of items, pairwise equal in order.
  bool isEqualTo(IUnknown* other, IUnknown* comparer, const core::LocaleKeySet& keys) override {
    return this->itemsEqualTo(other, comparer, keys);
  }

  // LanguageStrings: reference texts are copied by the items' owners, not here.
  void copyLanguageText(std::u16string_view, std::u16string_view) override {}

  // LabelAreaOwner: the chart's label colours and font; false without a chart.
  bool defaultBackColor(core::Color& color) override;
  bool defaultBorderColor(core::Color& color) override;
  bool defaultTextColor(core::Color& color) override;
  bool defaultFont(core::Font& font) override;
  bool code(int32_t& code) override;
  bool markerIndex(int32_t&) override { return false; }
  bool resolveLocation(int32_t&) override { return false; }

  // ListEditSource: the designer's table, one row per item (its handle), one cell per property.
  int32_t editOptions() override { return 0; }
  bool makeRowRecord(IUnknown* row, ListRowRecord& record) override;
  bool getCell(IUnknown* row, int32_t cell, core::GenericValue& value) override;
  void navigate(com::ComPtr<IUnknown>& out, IUnknown* row, int32_t direction) override;
  bool canReorderRows() override { return false; }
  /// A new item at the end, or next to row (after or before it); the edit stays pending until
  /// endRowEdit or cancelRowEdit. Fires the change event and refreshes the chart.
  void insertRow(com::ComPtr<IUnknown>& out, IUnknown* row, bool after, int32_t reserved,
                 IUnknown* parent) override;
  bool canEditRows() override { return true; }
  void endRowEdit(com::ComPtr<IUnknown>& out, IUnknown* row) override;
  bool cancelRowEdit(IUnknown* row) override;
  bool deleteRow(IUnknown* row) override;
  bool setCell(IUnknown* row, int32_t cell, const core::GenericValue& value) override;

  // ListPosition: a flat list, so a parent row has no rows.
  int32_t rowCount(IUnknown* parent) override { return parent ? 0 : static_cast<int32_t>(count()); }
  void rowAtFraction(com::ComPtr<IUnknown>& out, double fraction, IUnknown* parent) override;
  double fractionOfRow(IUnknown* row, IUnknown* parent) override;

  // ColumnDescriptions: the type's; a value column of a collection on no chart axis offers the
  // collection's value types.
  int32_t columnCount() override;
  void columnId(ColumnId& out, int32_t index) override { out = ColumnId{index, GUID{}, true}; }
  bool columnInfo(const ColumnId& id, ColumnDescription& out, IUnknown* reserved) override;

 private:
  /// The extension's row-edit hooks, when it answers them.
  com::ComPtr<ReferenceCollectionExtension> editHooks();

  IChart* m_chart = nullptr;
  int32_t m_axisKind = kReferenceNoAxis;
  bool m_textsArePlain = false;
  bool m_pendingNewRow = false;
  core::TypeDomainPattern m_valueTypes;
  com::ComPtr<ReferenceValueFormatter> m_valueFormatter;
  com::ComPtr<xmob::IXmobFactory> m_languageContext;
};

using ReferenceLineCollection = ReferenceItemCollection<ReferenceLineCollectionTraits>;
using ReferenceBandCollection = ReferenceItemCollection<ReferenceBandCollectionTraits>;

extern template class ReferenceItemCollection<ReferenceLineCollectionTraits>;
extern template class ReferenceItemCollection<ReferenceBandCollectionTraits>;

/// The creators of the two collection classes (plain or aggregated).
HRESULT createReferenceLineCollectionInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createReferenceBandCollectionInstance(IUnknown* outer, const IID& iid, void** out);

/// A new reference collection of class clsid made through the process (the chart's own
/// collections are made this way); empty when the process cannot make it.
com::ComPtr<IReferenceItemCollection> createReferenceCollection(const CLSID& clsid);

}  // namespace chart
