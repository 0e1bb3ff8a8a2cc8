#include "Chart.h"

// What the chart decides around its entrance animation: whether it may animate, which effects
// its chart type allows, and the paint-time objects the host installs.

#include <cstdint>

#include "ChartService.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChartsViewSettings.h"
#include "module/ProcessServices.h"
#include "painters/scatter/ScatterPlot.h"

namespace chart {
namespace {

/// Scatter and bubble effects widen while the values axis keeps a fixed numeric maximum and
/// while the points axis keeps usable fixed bounds.
uint32_t scatterAnimationEffects(const ScatterPlot* plot, bool bubble) {
  const bool fixedValues = plot && plot->valuesAxisHasNumericMaximum();
  const bool fixedPoints = plot && plot->pointsAxisHasUsableBounds();
  uint32_t mask = bubble ? (fixedValues ? 0x27u : 0x07u) : (fixedValues ? 0x37u : 0x17u);
  if (fixedPoints) mask += 0x40u;
  return mask;
}

}  // namespace

bool Chart::isAnimationAllowed() {
  if (compatibilityVersion() < kVersion8_3_5) return false;
  switch (static_cast<ChartAnimationMode>(props().Animation)) {
    case ChartAnimationMode::Use:
      return true;
    case ChartAnimationMode::Auto: {
      // Automatic follows the user's global setting when there is one.
      ChartService* service = getRuntimeEnvironment();
      if (!service) return true;
      IChartsViewSettings* settings = service->getChartsAnimation();
      return !settings ||
             settings->getAnimation() != static_cast<int32_t>(ChartAnimationMode::DontUse);
    }
    default:
      return false;
  }
}

uint32_t Chart::allowedAnimationEffects() {
  const ChartType type = chartTypeOf(props().ChartType);
  if (isScatterOrBubbleType(type))
    return scatterAnimationEffects(scatterPlot(), type == ChartType::Bubble);
  return typeAnimationEffects(type);
}

}  // namespace chart
