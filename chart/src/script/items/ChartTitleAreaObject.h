#pragma once
// The value object of the script type "ChartTitleArea" / "ОбластьЗаголовкаДиаграммы": the title
// area of the bound chart.
#include "platform/core/ModuleClassRecord.h"
#include "script/items/ChartAreaObjectBase.h"

namespace chart {

/// Twelve read-write properties, no methods; holds no settings of its own (see
/// ChartAreaObjectBase). "Text" replaces the whole title by one holding only the current
/// language's text.
class ChartTitleAreaObject : public ChartAreaObjectBase<ChartTitleAreaObject> {
 public:
  static const PropertyRow kProperties[];
  static constexpr int32_t kPropertyCount = 12;
  static constexpr int32_t kFirstColorRow = 2;
  static constexpr int32_t kFirstCoordinateRow = 7;
  static const ChartAreaOperations kOperations;
  static ScriptTables typeTables();

  ChartTitleAreaObject();
  /// Takes the definition of "ChartTitleArea" from the process (made by the value class).
  HRESULT finalConstruct();

  bool getText(int32_t row, core::GenericValue& value);
  bool setText(int32_t row, const core::GenericValue& value);
};

HRESULT createChartTitleAreaInstance(IUnknown* outer, const IID& iid, void** out);
/// The type class: counted, plain or aggregated.
HRESULT createChartTitleAreaTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList chartTitleAreaTypeNames();

}  // namespace chart
