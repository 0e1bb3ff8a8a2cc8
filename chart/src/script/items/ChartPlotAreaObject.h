#pragma once
// The value object of the script type "ChartPlotArea" / "ОбластьПостроенияДиаграммы": the plot
// area of the bound chart, with the settings of its scales and data table.
#include "platform/core/ModuleClassRecord.h"
#include "script/items/ChartAreaObjectBase.h"

namespace chart {

struct IChartScale;

/// Thirty-three properties, no methods; holds no settings of its own (see ChartAreaObjectBase).
/// Some rows reach into the chart's scale objects and change only the scale's setting (no
/// recalculation, no notice to the host); the four scale rows hand out the chart's own scale
/// objects and cannot be written.
class ChartPlotAreaObject : public ChartAreaObjectBase<ChartPlotAreaObject> {
 public:
  static const PropertyRow kProperties[];
  static constexpr int32_t kPropertyCount = 33;
  static constexpr int32_t kFirstColorRow = 1;
  static constexpr int32_t kFirstCoordinateRow = 24;
  static const ChartAreaOperations kOperations;
  /// The scale and surface colour rows; null for another row.
  static const ChartAreaColorRow* extraColorRow(int32_t row);
  static ScriptTables typeTables();

  ChartPlotAreaObject();
  /// Takes the definition of "ChartPlotArea" from the process (made by the value class).
  HRESULT finalConstruct();

  bool getFlag(int32_t row, core::GenericValue& value);
  bool setFlag(int32_t row, const core::GenericValue& value);
  bool getFormat(int32_t row, core::GenericValue& value);
  bool setFormat(int32_t row, const core::GenericValue& value);
  bool getLabelsOrientation(int32_t row, core::GenericValue& value);
  bool setLabelsOrientation(int32_t row, const core::GenericValue& value);
  bool getScaleLines(int32_t row, core::GenericValue& value);
  bool setScaleLines(int32_t row, const core::GenericValue& value);
  /// Items 3 and 4 of the alignment are refused with core::property_value_mismatch.
  bool getAlignDataTable(int32_t row, core::GenericValue& value);
  bool setAlignDataTable(int32_t row, const core::GenericValue& value);
  bool getRadarChartScaleType(int32_t row, core::GenericValue& value);
  bool setRadarChartScaleType(int32_t row, const core::GenericValue& value);
  bool getScale(int32_t row, core::GenericValue& value);

 private:
  /// The chart's scale behind the script's words (the chart always has its four).
  IChartScale& pointsScale(ChartScriptSlots& chart);
  IChartScale& valuesScale(ChartScriptSlots& chart);
  IChartScale& seriesScale(ChartScriptSlots& chart);
};

HRESULT createChartPlotAreaInstance(IUnknown* outer, const IID& iid, void** out);
/// The type class: counted, plain or aggregated.
HRESULT createChartPlotAreaTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList chartPlotAreaTypeNames();

}  // namespace chart
