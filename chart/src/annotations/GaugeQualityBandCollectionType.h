#pragma once
// The type object of the script type "GaugeChartQualityBands" / "ПолосыИзмерительнойДиаграммы".
#include "annotations/ListEditingInterfaces.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// The column-identifier interface the platform's type pickers ask a type object for; the band
/// collection's type gives fixed answers.
struct GaugeColumnIdSource : IUnknown {
  static constexpr IID iid = ids::kIID_ColumnIdSource;
  /// 0.
  virtual int32_t columnIdCount() = 0;
  /// Both give the column id {0, null identifier, true}; the argument is not read.
  virtual void columnIdFor(ColumnId& out, int32_t unused) = 0;
  virtual void defaultColumnId(ColumnId& out) = 0;
  /// false.
  virtual bool hasColumnIds() = 0;

 protected:
  ~GaugeColumnIdSource() = default;
};

/// Names the seven collection methods from the collection rows, describes their parameters and
/// results, names "GaugeChartQualityBand" as the item type and as the type of every property
/// index, presents the type with "IDS_TYPE_PRESENTATION_GAUGEQUALITYBANDSTYPE" and makes empty
/// collections that belong to no chart. Counts no references; refuses an outer object.
class GaugeQualityBandCollectionType : public com::ObjectRoot<GaugeQualityBandCollectionType>,
                                       public ValueTypeObjectBase,
                                       public ColumnDescriptions,
                                       public GaugeColumnIdSource {
 public:
  static constexpr com::InterfaceEntry<GaugeQualityBandCollectionType> kInterfaceMap[] = {
      com::entry<GaugeQualityBandCollectionType, core::IType>(),
      com::entry<GaugeQualityBandCollectionType, core::IContextDef>(),
      com::entry<GaugeQualityBandCollectionType, core::IContextDefExt>(),
      com::entry<GaugeQualityBandCollectionType, ColumnDescriptions>(),
      com::entry<GaugeQualityBandCollectionType, GaugeColumnIdSource>()};

  GaugeQualityBandCollectionType();

  /// A new empty collection bound to this type.
  com::ComPtr<core::IValue> createIValue() override;
  void getCollectionItemInfo(core::ContextValueInfo& info) override;
  bool getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) override;
  int32_t getMethodParamDescriptions(int32_t method, int32_t variant,
                                     core::ContextVariantInfo* info) override;

  // ColumnDescriptions: five cells, described by six entries (the colour's picture entry follows
  // the colour); an entry past the table leaves the description as it was.
  int32_t columnCount() override { return 5; }
  void columnId(ColumnId& out, int32_t index) override;
  bool columnInfo(const ColumnId& id, ColumnDescription& out, IUnknown* reserved) override;

  // GaugeColumnIdSource
  int32_t columnIdCount() override { return 0; }
  void columnIdFor(ColumnId& out, int32_t) override { columnId(out, 0); }
  void defaultColumnId(ColumnId& out) override { columnId(out, 0); }
  bool hasColumnIds() override { return false; }

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

/// The creator of the type class (refuses an outer object).
HRESULT createGaugeQualityBandCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {"GaugeChartQualityBands", "ПолосыИзмерительнойДиаграммы", null}.
core::ScriptNameList gaugeQualityBandCollectionTypeNames();

}  // namespace chart
