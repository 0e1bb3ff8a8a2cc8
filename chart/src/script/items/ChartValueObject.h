#pragma once
// The value object of the script type "ChartValue" / "ЗначениеДиаграммы": the value cell of one
// series at one point, reached by the two identifiers on every access.
#include <cstdint>

#include "module/ChartScriptWrappers.h"
#include "platform/core/ModuleClassRecord.h"
#include "script/items/ItemScriptSupport.h"

namespace chart {

class ChartValueData;

/// Holds no cell data: an uncounted chart pointer and the series and point identifiers, written
/// by the chart that makes it. An unbound object, or one whose series or point is gone, raises
/// "IDS_CHART_BADVALUE" on every property; held after its chart has gone it only ever raises.
class ChartValueObject : public ChartValueScriptObject<ChartValueObject> {
 public:
  static const PropertyRow kProperties[];
  static constexpr int32_t kPropertyCount = 6;
  static ScriptTables typeTables();

  ChartValueObject();
  /// Takes the definition of "ChartValue" from the process (made by the value class).
  HRESULT finalConstruct();

  /// False while unbound; otherwise true when the chart knows both identifiers (series index -1:
  /// the summary series).
  bool findIndexes(int32_t& series, int32_t& point);

  // Script accessors (rows of kProperties).
  bool getData(int32_t row, core::GenericValue& value);
  bool setData(int32_t row, const core::GenericValue& value);
  bool getSeriesOrPoint(int32_t row, core::GenericValue& value);
  bool ignoreWrite(int32_t row, const core::GenericValue& value);
  bool getToolTip(int32_t row, core::GenericValue& value);
  bool setToolTip(int32_t row, const core::GenericValue& value);
  bool getEditMode(int32_t row, core::GenericValue& value);
  bool setEditMode(int32_t row, const core::GenericValue& value);

 private:
  struct Cell {
    ItemChart chart;
    ChartValueData& data;
    int32_t seriesIndex;
  };
  /// The cell; "IDS_CHART_BADVALUE" while unbound or when the chart lacks the series or point.
  Cell resolveCell();
  /// The change-log entry, the change report and the repaint that follow every write.
  void commitChange(const ItemChart& chart);
};

HRESULT createChartValueInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createChartValueTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList chartValueTypeNames();

}  // namespace chart
