#pragma once
// The value object of the script type "ChartLegendArea" / "ОбластьЛегендыДиаграммы": the legend
// area of the bound chart.
#include "platform/core/ModuleClassRecord.h"
#include "script/items/ChartAreaObjectBase.h"

namespace chart {

/// Twelve read-write properties, no methods; holds no settings of its own (see
/// ChartAreaObjectBase). "Scrolling" only stores the flag: no recalculation, no notice to the
/// host.
class ChartLegendAreaObject : public ChartAreaObjectBase<ChartLegendAreaObject> {
 public:
  static const PropertyRow kProperties[];
  static constexpr int32_t kPropertyCount = 12;
  static constexpr int32_t kFirstColorRow = 1;
  static constexpr int32_t kFirstCoordinateRow = 7;
  static const ChartAreaOperations kOperations;
  static ScriptTables typeTables();

  ChartLegendAreaObject();
  /// Takes the definition of "ChartLegendArea" from the process (made by the value class).
  HRESULT finalConstruct();

  bool getScrolling(int32_t row, core::GenericValue& value);
  bool setScrolling(int32_t row, const core::GenericValue& value);
};

HRESULT createChartLegendAreaInstance(IUnknown* outer, const IID& iid, void** out);
/// The type class: counted, plain or aggregated.
HRESULT createChartLegendAreaTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList chartLegendAreaTypeNames();

}  // namespace chart
