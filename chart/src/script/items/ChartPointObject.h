#pragma once
// The value object of the script type "ChartPoint" / "ТочкаДиаграммы": one point of a chart,
// reached by its identifier on every access.
#include <cstdint>

#include "module/ChartScriptWrappers.h"
#include "platform/core/ModuleClassRecord.h"

namespace chart {

struct ItemChart;
class PointData;

/// Holds no point data: an uncounted chart pointer and the point identifier, bound by the chart
/// that makes it. An unbound object, or one whose point is gone, raises "IDS_CHART_BADPOINT";
/// writes raise "IDS_CHART_POINTSDESIGNOFF" while the chart's points design is off (from
/// version 8.3.10 on). Checks run before anything is written.
class ChartPointObject : public ChartPointScriptObject<ChartPointObject> {
 public:
  static const PropertyRow kProperties[];
  static const MethodRow kMethods[];
  static constexpr int32_t kPropertyCount = 5;
  static ScriptTables typeTables();

  ChartPointObject();
  /// Takes the definition of "ChartPoint" from the process (made by the value class).
  HRESULT finalConstruct();

  /// False while unbound; otherwise the chart's answer for the bound identifier.
  bool findIndex(int32_t& index);

  // Script accessors (rows of kProperties).
  bool getText(int32_t row, core::GenericValue& value);
  bool setText(int32_t row, const core::GenericValue& value);
  bool getData(int32_t row, core::GenericValue& value);
  bool setData(int32_t row, const core::GenericValue& value);
  bool getColor(int32_t row, core::GenericValue& value);
  bool setColor(int32_t row, const core::GenericValue& value);
  bool getColorPriority(int32_t row, core::GenericValue& value);
  bool setColorPriority(int32_t row, const core::GenericValue& value);
  bool callPure(int32_t row, core::GenericValue* result,
                const std::vector<core::GenericValue*>& params);

 private:
  ItemChart boundChart();
  PointData& lookup(const ItemChart& chart);
  ItemChart chartForDesignedWrite();
  enum class FollowUp { Record, Repaint, Recalculate };
  void finishWrite(const ItemChart& chart, FollowUp followUp);
};

HRESULT createChartPointInstance(IUnknown* outer, const IID& iid, void** out);
HRESULT createChartPointTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList chartPointTypeNames();

}  // namespace chart
