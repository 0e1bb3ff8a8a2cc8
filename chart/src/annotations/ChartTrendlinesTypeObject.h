#pragma once
// The type object of the script type "ChartTrendlines" / "ЛинииТрендаДиаграммы".
#include "annotations/ListEditingInterfaces.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/ValueTypeObjectBase.h"

namespace chart {

/// Names the six collection methods from the collection rows, describes their parameters and
/// results, names "ChartTrendline" as the item type, presents the type with
/// "IDS_TYPE_PRESENTATION_TRENDLINESARRAYTYPE" and makes empty collections that belong to no
/// chart. Counts no references; refuses an outer object.
class ChartTrendlinesTypeObject : public com::ObjectRoot<ChartTrendlinesTypeObject>,
                                  public ValueTypeObjectBase,
                                  public ColumnDescriptions {
 public:
  static constexpr com::InterfaceEntry<ChartTrendlinesTypeObject> kInterfaceMap[] = {
      com::entry<ChartTrendlinesTypeObject, core::IType>(),
      com::entry<ChartTrendlinesTypeObject, core::IContextDef>(),
      com::entry<ChartTrendlinesTypeObject, core::IContextDefExt>(),
      com::entry<ChartTrendlinesTypeObject, ColumnDescriptions>()};

  ChartTrendlinesTypeObject();

  /// A new collection without chart, bound to this type.
  com::ComPtr<core::IValue> createIValue() override;
  bool isCollection() override { return true; }
  void getCollectionItemInfo(core::ContextValueInfo& info) override;
  int32_t getMethodParamDescriptions(int32_t method, int32_t variant,
                                     core::ContextVariantInfo* info) override;

  // ColumnDescriptions: 13 columns are counted; the descriptions of 13 (Text) and 14
  // (EquationArea) are given only when asked for by index, and a higher index leaves out as it is.
  int32_t columnCount() override { return 13; }
  void columnId(ColumnId& out, int32_t index) override { out = ColumnId{index, GUID{}, true}; }
  bool columnInfo(const ColumnId& id, ColumnDescription& out, IUnknown* reserved) override;

 protected:
  com::ComPtr<core::IValue> makeValue() override;
};

/// The creator of the type class (refuses an outer object).
HRESULT createChartTrendlinesTypeInstance(IUnknown* outer, const IID& iid, void** out);

/// The script names {"ChartTrendlines", "ЛинииТрендаДиаграммы", null}.
core::ScriptNameList chartTrendlinesTypeNames();

}  // namespace chart
