#pragma once
// The ordered gauge quality bands of a chart: model, script value of "GaugeChartQualityBands" /
// "ПолосыИзмерительнойДиаграммы", persistent object and event source in one object, built on the
// annotation collection pattern.
#include <cstdint>
#include <vector>

#include "annotations/AnnotationCollection.h"
#include "annotations/ListEditingInterfaces.h"
#include "engine/ChartContextInterfaces.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "module/ScriptRows.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// What a host's extension of a band collection answers (its category is also its interface):
/// bind receives the collection once it is made; the other two belong to the designer's row edit.
struct GaugeQualityBandCollectionExtension : IUnknown {
  static constexpr IID iid = ids::kIID_GaugeQualityBandCollectionExtension;
  virtual void bind(IGaugeQualityBandCollection* collection) = 0;
  virtual void rowEditEnded() = 0;
  virtual void rowEditCancelled() = 0;

 protected:
  ~GaugeQualityBandCollectionExtension() = default;
};

struct GaugeQualityBandCollectionTraits {
  using Main = IGaugeQualityBandCollection;
  using Item = IGaugeQualityBand;
  using ChangeEvents = CollectionChangeEvents;
  static constexpr const CLSID& kClassId = ids::kCLSID_GaugeQualityBandCollection;
  static constexpr const CLSID& kItemClassId = ids::kCLSID_GaugeQualityBand;
  static constexpr const GUID& kTypeId = ids::kTYPE_GaugeChartQualityBands;
  static constexpr const GUID& kExtensionCategory = ids::kCATID_GaugeQualityBandCollectionExtension;
  static constexpr int32_t kFormatVersion = 1;
};

/// Holds one reference to each band, in display order, and is the owner of every band it holds.
/// Script methods (Insert, Add, IndexOf, Count, Get, Move, Delete) raise only
/// core::parameter_type_mismatch and core::parameter_value_mismatch with the offending
/// parameter's index and change nothing when they raise; the changing ones fire changed after.
/// New bands made by add and insert take the collection's two text flags. Its list form:
/// version 1, the band count (unsigned), one list per band (the band's own form),
/// textsArePlain, toolTipsArePlain; the flags are read from version 1 on and stored without
/// reaching the bands, newer items are skipped, and a damaged list leaves the collection as it
/// was. Loading fires no event.
class GaugeQualityBandCollection
    : public AnnotationCollection<GaugeQualityBandCollection, GaugeQualityBandCollectionTraits>,
      public IGaugeQualityBandCollection,
      public ListEditSource,
      public ListPosition,
      public LanguageStrings,
      public ServiceInjection {
 public:
  static constexpr com::InterfaceEntry<GaugeQualityBandCollection> kInterfaceMap[] = {
      com::entry<GaugeQualityBandCollection, IGaugeQualityBandCollection>(),
      ANNOTATION_COLLECTION_INTERFACE_ROWS(GaugeQualityBandCollection),
      com::entry<GaugeQualityBandCollection, ListPosition>(),
      com::entry<GaugeQualityBandCollection, ListEditSource>(),
      com::entryAs<GaugeQualityBandCollection, ListEditSource>(
          ids::kIID_IDesignCollectionSecondary),
      com::entry<GaugeQualityBandCollection, LanguageStrings>(),
      com::entry<GaugeQualityBandCollection, ServiceInjection>()};

  /// Method rows, in script index order: Insert, Add, IndexOf, Count, Get, Move, Delete (the type
  /// object's names, counts and results; calls go through callMethod).
  static const MethodRow kMethods[];
  static constexpr int32_t kMethodCount = 7;
  static ScriptTables typeTables();

  /// The stream's flags, staged until the whole list is read.
  struct StreamExtras {
    bool hasFlags = false;
    bool textsArePlain = false;
    bool toolTipsArePlain = false;
  };

  void finalRelease();

  // IGaugeQualityBandCollection
  void copyFrom(IGaugeQualityBandCollection* other) override;
  void itemChanged(IGaugeQualityBand* band) override;
  void changed() override { fireChangeEvent(); }
  uint32_t count() override { return itemCount(); }
  IGaugeQualityBand* item(int32_t index) override { return itemAt(static_cast<uint32_t>(index)); }
  int32_t indexOf(IGaugeQualityBand* band) override { return indexOfItem(band); }
  IGaugeQualityBand* add() override;
  IGaugeQualityBand* insert(int32_t index) override;
  bool remove(IGaugeQualityBand* band) override { return removeItem(band); }
  void move(IGaugeQualityBand* band, int32_t offset) override { moveItem(band, offset); }
  bool ownerFlag() override { return m_ownerFlag; }
  void setOwnerFlag(bool flag) override { m_ownerFlag = flag; }
  void raiseEvent4() override;
  void raiseEvent5() override;
  void setLanguageContext(IUnknown* context) override;
  com::ComPtr<xmob::IXmobFactory> languageContext() override;
  bool anyTextedBandOverlaps(int32_t pixelFrom, int32_t pixelTo, double valueFrom, double valueTo,
                             int32_t lowPixel, int32_t highPixel) override;
  void notifyItemListeners(IUnknown* argument) override;
  bool textsArePlain() override { return m_textsArePlain; }
  void setTextsArePlain(bool plain) override;
  bool toolTipsArePlain() override { return m_toolTipsArePlain; }
  void setToolTipsArePlain(bool plain) override;
  void append(IGaugeQualityBand* band) override { appendItem(band); }

  // ListEditSource: the designer's table, one row per band (its item handle), cells Begin, End,
  // BackColor, Text, ToolTip. A row that names no band of this collection gives null, false or
  // nothing; no operation raises. A cell write of the wrong kind of value leaves the band as it
  // was and answers false, except that Begin and End take a value that is no number as zero.
  int32_t editOptions() override { return 0; }
  bool makeRowRecord(IUnknown* row, ListRowRecord& record) override;
  bool getCell(IUnknown* row, int32_t cell, core::GenericValue& value) override;
  void navigate(com::ComPtr<IUnknown>& out, IUnknown* row, int32_t direction) override;
  bool canReorderRows() override { return false; }
  void insertRow(com::ComPtr<IUnknown>& out, IUnknown* row, bool after, int32_t reserved,
                 IUnknown* parent) override;
  bool canEditRows() override { return true; }
  void endRowEdit(com::ComPtr<IUnknown>& out, IUnknown* row) override;
  bool cancelRowEdit(IUnknown* row) override;
  bool deleteRow(IUnknown* row) override;
  bool setCell(IUnknown* row, int32_t cell, const core::GenericValue& value) override;

  // ListPosition: a flat list, so a parent row has no rows. A fraction outside [0, 1] names no
  // row.
  int32_t rowCount(IUnknown* parent) override;
  void rowAtFraction(com::ComPtr<IUnknown>& out, double fraction, IUnknown* parent) override;
  double fractionOfRow(IUnknown* row, IUnknown* parent) override;

  // LanguageStrings: the multi-language texts of every band that uses them.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;

  // ServiceInjection: takes a language context; other services are not taken.
  void setService(IUnknown* provider, const IID& iid) override;

  bool pendingNewRow() const { return m_pendingNewRow; }

  // Hooks of the collection pattern.
  void attachItem(IGaugeQualityBand& band) { band.setOwner(this); }
  void detachItem(IGaugeQualityBand& band) { band.setOwner(nullptr); }
  bool ownsItem(IGaugeQualityBand& band) { return band.owner() == this; }
  void copyItem(IGaugeQualityBand& target, IUnknown& source);
  com::ComPtr<IGaugeQualityBand> cloneItem(IGaugeQualityBand& source);
  /// "IDS_NOBANDS" when empty; else "begin - end" per band joined by "; ", at most 20, then
  /// "..." when there are more.
  tql::WString presentation();
  bool callMethod(int32_t method, core::GenericValue* result,
                  const std::vector<core::GenericValue*>& params);
  void bindExtension(IUnknown* extension);
  void copyBindingTo(GaugeQualityBandCollection& clone);
  void writeAfterItems(core::ListOutStream& stream);
  void readAfterItems(core::ListInStream& stream, int32_t version, StreamExtras& extras);
  void commitStreamExtras(StreamExtras& extras);

 private:
  /// A new band appended or inserted, with the collection's text flags; raises the component's
  /// error when the process cannot make one.
  IGaugeQualityBand* newBandAt(uint32_t index);
  /// The band a designer row names when it is one of this collection's, else null.
  IGaugeQualityBand* bandOfRow(IUnknown* row);
  /// The row (item handle) of band i, or null.
  com::ComPtr<IUnknown> rowOf(uint32_t index);
  /// The band parameter p, held by this collection; raises the mismatch errors.
  IGaugeQualityBand* bandArgument(const std::vector<core::GenericValue*>& params, int32_t p);

  bool m_ownerFlag = false;
  bool m_pendingNewRow = false;
  com::ComPtr<xmob::IXmobFactory> m_languageContext;
  bool m_textsArePlain = false;
  bool m_toolTipsArePlain = false;
};

/// The creator of the collection class (plain or aggregated).
HRESULT createGaugeQualityBandCollectionInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
