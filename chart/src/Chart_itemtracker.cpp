/*
 * Gives the item tracker its view of the chart by forwarding its questions and requests, and
 * creates both host and tracker.
 */
#include "Chart.h"
#include "ChartItemTrackerHost.h"
#include "paint/ChartAnimationState.h"
#include "paint/PaintLayers.h"

namespace chart {

void ChartItemTrackerHost::dropEmphasisLayer() { m_chart.dropPaintLayer(kLayerBody); }

bool ChartItemTrackerHost::isAnimationStarted() {
  ChartAnimationState* driver = m_chart.getAnimationDriver();
  // A chart without an animation driver counts as not started.
  return driver && driver->started();
}

int32_t ChartItemTrackerHost::storedSeriesCount() { return m_chart.getStoredSeriesCount(); }

com::ComPtr<host::ElementFactory> ChartItemTrackerHost::animationService() { return m_chart.getHostElementFactory(); }

void Chart::makeItemTracker() {
  // The host comes first because the tracker is constructed from a reference to it.
  m_itemTrackerHost = std::make_unique<ChartItemTrackerHost>(*this);
  m_itemTracker = std::make_shared<ItemTracker>(*m_itemTrackerHost);
}

}  // namespace chart
