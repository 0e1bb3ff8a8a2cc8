#include "Chart.h"

// What the chart decides around its entrance animation: whether it may animate, which effects
// its chart type allows, and the paint-time objects the host installs.

#include <cstdint>

#include "ChartService.h"
#include "engine/ChartTypes.h"
#include "engine/NotImplemented.h"
#include "module/ProcessServices.h"
#include "script/IChartsViewSettings.h"

namespace chart {

namespace {

// Hosts up to this version animate no chart.
constexpr int32_t kLastVersionWithoutAnimation = 80304;

// The graph and surface types, which the shared type list names by number only.
constexpr int32_t kCeilGraph = 17;
constexpr int32_t kTapeGraph = 18;
constexpr int32_t kPyramidGraph = 19;
constexpr int32_t kWaterfall = 20;
constexpr int32_t kWireframeSurface = 21;
constexpr int32_t kSurface = 22;
constexpr int32_t kConvexSurface = 23;
constexpr int32_t kConcaveSurface = 24;

}  // namespace

bool Chart::isAnimationAllowed() {
  if (compatibilityVersion() <= kLastVersionWithoutAnimation) return false;
  switch (static_cast<ChartAnimationMode>(m_props.Animation)) {
    case ChartAnimationMode::Use:
      return true;
    case ChartAnimationMode::Auto: {
      // Automatic follows the user's global setting when there is one.
      ChartService* service = getRuntimeEnvironment();
      if (!service) return true;
      IChartsViewSettings* settings = service->getChartsAnimation();
      return !settings || settings->getAnimation() != static_cast<int32_t>(ChartAnimationMode::DontUse);
    }
    default:
      return false;
  }
}

uint32_t Chart::allowedAnimationEffects() {
  using namespace chart_type;
  switch (m_props.ChartType) {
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
    case kCeilGraph:
    case kTapeGraph:
    case kWaterfall:
      return 0x16;
    case BarGraph:
    case kPyramidGraph:
    case kSurface:
    case kConvexSurface:
    case kConcaveSurface:
    case ShadedSurface:
    case Honeycomb:
      return 0x04;
    case kWireframeSurface:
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
      // Their masks depend on the modes of the scatter plot, which this build does not have.
      notImplemented("allowedAnimationEffects of Scatter and Bubble charts (scatter plot modes)");
    default:
      return 0;
  }
}


void Chart::setPaintDeadline(IUnknown* deadline) { m_paintDeadline = com::ComPtr<IUnknown>(deadline); }
void Chart::setMarkupTagger(IUnknown* tagger) {
  m_markupTagger = com::ComPtr<IUnknown>(tagger);
  m_tagger = com::queryInterface<ChartMarkupTagger>(tagger);
}

}  // namespace chart
