#include "interactive/ChartItemTrackerHost.h"

// The emphasis of the hovered item: the tracker, what it asks of the chart, and its settling
// before a paint.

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
  m_itemTrackerHost = std::make_unique<ChartItemTrackerHost>(*this);
  m_itemTracker = std::make_shared<ItemTracker>(*m_itemTrackerHost,
                                                isStackedType(chartTypeOf(props().ChartType)));
}

void ChartInteractionSlots::syncItemTracker() {
  ItemTracker& tracker = *m_itemTracker;
  if (!tracker.hasEntries()) return;
  // A null colour: the entries' weights move on and the finished ones go; the painters then read
  // the settled weights, so one frame shows one colour per item.
  auto settle = [&tracker](int32_t series, const SeriesData& record) {
    tracker.applyEntries({series, ItemTracker::kWholeSeries}, nullptr);
    const int32_t cells = static_cast<int32_t>(record.Values.size());
    for (int32_t point = 0; point < cells && tracker.hasEntries(); ++point)
      tracker.applyEntries({series, point}, nullptr);
  };
  for (int32_t i = 0; i < dataSets().inUse().Series.size() && tracker.hasEntries(); ++i)
    settle(i, dataSets().inUse().Series[i]);
  settle(-1, dataSets().inUse().Summary);
}

}  // namespace chart
