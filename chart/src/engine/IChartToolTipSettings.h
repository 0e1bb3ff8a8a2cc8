#pragma once
// The typed interface of a chart's tooltip settings.
#include <cstdint>

#include "engine/ChartLink.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartEngineIds.h"

namespace chart {

/// Four enumeration items, stored as given: ValuesToolTipShowMode (ChartValuesToolTipShowMode),
/// ValuesToolTipFillType (ChartValuesToolTipFillType), ShowPointsPopupReferenceLine and
/// ShowValuesPopupReferenceLine (ShowChartPopupReferenceLine); all start Auto (0).
struct IChartToolTipSettings : IUnknown {
  static constexpr IID iid = ids::kIID_IChartToolTipSettings;
  virtual void setChart(ChartLinkPtr chart) = 0;
  /// The chart, or null while unbound or once the chart has gone.
  virtual ChartSubObjectSite* getChart() = 0;
  virtual void setValuesToolTipShowMode(int32_t mode) = 0;
  virtual int32_t getValuesToolTipShowMode() = 0;
  virtual void setValuesToolTipFillType(int32_t type) = 0;
  virtual int32_t getValuesToolTipFillType() = 0;
  virtual void setShowPointsPopupReferenceLine(int32_t show) = 0;
  virtual int32_t getShowPointsPopupReferenceLine() = 0;
  virtual void setShowValuesPopupReferenceLine(int32_t show) = 0;
  virtual int32_t getShowValuesPopupReferenceLine() = 0;
  /// Whether value tooltips do not follow the value nearest to the pointer.
  virtual bool isNearestValueTrackingOff() = 0;

 protected:
  ~IChartToolTipSettings() = default;
};

}  // namespace chart
