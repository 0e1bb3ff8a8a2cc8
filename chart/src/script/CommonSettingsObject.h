#pragma once
// The chart's "Common" settings object. It is the chart's tooltip settings object
// (ChartToolTipSettings, class ids::kCLSID_ChartToolTipSettings): four 32-bit settings whose
// setters only store, a link to the chart set once after creation, and the list form of version
// 0 with the four items in interface order.
#include "engine/IChartToolTipSettings.h"

namespace chart {

/// Copies the four settings of source to target, first to fourth: ValuesToolTipShowMode,
/// ValuesToolTipFillType, ShowPointsPopupReferenceLine, ShowValuesPopupReferenceLine.
void copyCommonSettings(IChartToolTipSettings& target, IChartToolTipSettings& source);

}  // namespace chart
