#include "Chart.h"

// What the chart decides around its entrance animation: whether it may animate, which effects
// its chart type allows, and the paint-time objects the host installs.

#include <cstdint>

#include "ChartService.h"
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
  switch (static_cast<ChartAnimationMode>(m_props.Animation)) {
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
  using enum ChartType;
  switch (chartTypeOf(m_props.ChartType)) {
    case Line:
    case Step:
    case StackedLine:
      return 0x72;
    case Area:
      return 0x32;
    case StackedArea:
    case NormalizedArea:
    case RadarLine:
    case RadarArea:
    case RadarStackedLine:
    case RadarStackedArea:
    case RadarNormalizedArea:
      return 0x12;
    case Column:
    case Column3D:
    case Bar:
    case Bar3D:
      return 0x14;
    case StackedColumn:
    case StackedColumn3D:
    case StackedBar:
    case StackedBar3D:
    case NormalizedColumn:
    case NormalizedColumn3D:
    case NormalizedBar:
    case NormalizedBar3D:
      return 0x15;
    case CeilGraph:
    case TapeGraph:
    case Waterfall:
      return 0x16;
    case BarGraph:
    case PyramidGraph:
    case Surface:
    case ConvexSurface:
    case ConcaveSurface:
    case ShadedSurface:
    case Honeycomb:
      return 0x04;
    case WireframeSurface:
      return 0x17;
    case Stock:
    case OpenHighLowClose:
      return 0x05;
    case Pie:
      return 0x142;
    case Pie3D:
      return 0x15B;
    case Donut:
      return 0x140;
    case Donut3D:
      return 0x17B;
    case Gauge:
      return 0x26;
    case Funnel:
    case NormalizedFunnel:
      return 0x73;
    case Funnel3D:
    case NormalizedFunnel3D:
      return 0x7B;
    case Scatter:
    case Bubble:
      return scatterAnimationEffects(m_ScatterPlot.get(), chartTypeOf(m_props.ChartType) == Bubble);
    default:
      return 0;
  }
}

void Chart::setPaintDeadline(IUnknown* deadline) { m_paintState.setPaintDeadline(deadline); }
void Chart::setMarkupTagger(IUnknown* tagger) { m_paintState.setMarkupTagger(tagger); }

}  // namespace chart
