#include "interactive/ChartItemTrackerHost.h"

// The emphasis of the hovered item: what its tracker asks of the chart, and the part that holds
// the tracker and settles it before each body paint.

#include "engine/ChartTypePredicates.h"
#include "interactive/ChartInteractionSlots.h"
#include "paint/ChartAnimationState.h"
#include "paint/PaintLayers.h"

namespace chart {

void ChartItemTrackerHost::dropEmphasisLayer() { m_chart.dropPaintLayer(kLayerBody); }

bool ChartItemTrackerHost::isAnimationStarted() {
  ChartAnimationState* driver = m_chart.getAnimationDriver();
  return driver && driver->started();
}

int32_t ChartItemTrackerHost::storedSeriesCount() { return m_chart.getStoredSeriesCount(); }

com::ComPtr<host::ElementFactory> ChartItemTrackerHost::animationService() {
  return m_chart.getHostElementFactory();
}

void ChartInteractionSlots::makeItemTracker() {
  m_itemTracking = std::make_unique<ChartItemTracking>(
      m_itemTrackerHost, isStackedType(chartTypeOf(props().ChartType)), dataSets());
  setBodyPaintListener(m_itemTracking.get());
}

}  // namespace chart
