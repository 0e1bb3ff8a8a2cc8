/*
 * Copies the four tooltip settings through the interface's getters and setters, so the two sides
 * may be different implementations and the target keeps its own chart link.
 */
#include "script/CommonSettingsObject.h"

namespace chart {

void copyCommonSettings(IChartToolTipSettings& target, IChartToolTipSettings& source) {
  target.setValuesToolTipShowMode(source.getValuesToolTipShowMode());
  target.setValuesToolTipFillType(source.getValuesToolTipFillType());
  target.setShowPointsPopupReferenceLine(source.getShowPointsPopupReferenceLine());
  target.setShowValuesPopupReferenceLine(source.getShowValuesPopupReferenceLine());
}

}  // namespace chart
