#pragma once
// The value object of the script type "ChartSeries" / "СерияДиаграммы": one series of a chart,
// reached by its identifier on every access.
#include <cstdint>

#include "module/ChartScriptWrappers.h"
#include "platform/core/ModuleClassRecord.h"

namespace chart {

struct ItemChart;
class SeriesData;

/// Holds no series data: an uncounted chart pointer and the series identifier, bound by the
/// chart that makes it. An unbound object, or one whose series is gone, raises
/// "IDS_CHART_BADSERIES" on every property except Trendlines; writes other than the enumeration
/// rows raise "IDS_CHART_SERIESDESIGNOFF" while the chart's series design is off (from version
/// 8.3.10 on). Checks run before anything is written.
class ChartSeriesObject : public ChartSeriesScriptObject<ChartSeriesObject> {
 public:
  static const PropertyRow kProperties[];
  static const MethodRow kMethods[];
  static constexpr int32_t kPropertyCount = 21;
  static ScriptTables typeTables();

  ChartSeriesObject();
  /// Takes the definition of "ChartSeries" from the process (made by the value class).
  HRESULT finalConstruct();

  /// False while unbound; otherwise the chart's answer for the bound identifier (-1: summary).
  bool findIndex(int32_t& index);

  // Script accessors (rows of kProperties).
  bool getTextProperty(int32_t row, core::GenericValue& value);
  bool setTextProperty(int32_t row, const core::GenericValue& value);
  bool getColor(int32_t row, core::GenericValue& value);
  bool setColor(int32_t row, const core::GenericValue& value);
  bool getLine(int32_t row, core::GenericValue& value);
  bool setLine(int32_t row, const core::GenericValue& value);
  bool getMarker(int32_t row, core::GenericValue& value);
  bool setMarker(int32_t row, const core::GenericValue& value);
  bool getSeparate(int32_t row, core::GenericValue& value);
  bool setSeparate(int32_t row, const core::GenericValue& value);
  bool getIndicator(int32_t row, core::GenericValue& value);
  bool setIndicator(int32_t row, const core::GenericValue& value);
  bool getData(int32_t row, core::GenericValue& value);
  bool setData(int32_t row, const core::GenericValue& value);
  bool getSummarySeries(int32_t row, core::GenericValue& value);
  bool ignoreWrite(int32_t row, const core::GenericValue& value);
  bool getColorPriority(int32_t row, core::GenericValue& value);
  bool setColorPriority(int32_t row, const core::GenericValue& value);
  bool getTrendlines(int32_t row, core::GenericValue& value);
  bool getEnumProperty(int32_t row, core::GenericValue& value);
  bool setEnumProperty(int32_t row, const core::GenericValue& value);
  bool callPure(int32_t row, core::GenericValue* result,
                const std::vector<core::GenericValue*>& params);

 private:
  /// The bound chart; "IDS_CHART_BADSERIES" while unbound.
  ItemChart boundChart();
  /// The bound series' record; "IDS_CHART_BADSERIES" when the chart has no series of that id.
  SeriesData& lookup(const ItemChart& chart);
  /// Bound check and design check, the first two steps of every design-guarded write.
  ItemChart chartForDesignedWrite();
  /// The follow-ups of a write: the sample copy, then as asked a recalculation and a repaint,
  /// and the change-log entry.
  enum class FollowUp { Record, Sync, Repaint, Recalculate };
  void finishWrite(const ItemChart& chart, FollowUp followUp);
};

/// The creator of the value class (plain or aggregated).
HRESULT createChartSeriesInstance(IUnknown* outer, const IID& iid, void** out);
/// The creator of the type class (uncounted; refuses an outer object) and its script names.
HRESULT createChartSeriesTypeInstance(IUnknown* outer, const IID& iid, void** out);
core::ScriptNameList chartSeriesTypeNames();

}  // namespace chart
