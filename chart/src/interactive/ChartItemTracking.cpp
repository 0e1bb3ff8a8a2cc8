#include "interactive/ChartItemTracking.h"

#include "engine/ChartData.h"

namespace chart {

ChartItemTracking::ChartItemTracking(ItemTrackerHost& host, bool stackedChart,
                                     const ChartData& data)
    : m_tracker(std::make_shared<ItemTracker>(host, stackedChart)), m_data(data) {}

ChartItemTracking::~ChartItemTracking() = default;

void ChartItemTracking::bodyPaintStarting() {
  ItemTracker& tracker = *m_tracker;
  if (!tracker.hasEntries()) return;
  // A null colour: the entries' weights move on and the finished ones go; the painters then read
  // the settled weights, so one frame shows one colour per item.
  auto settle = [&tracker](int32_t series, const SeriesData& record) {
    tracker.applyEntries({series, ItemTracker::kWholeSeries}, nullptr);
    const int32_t cells = static_cast<int32_t>(record.Values.size());
    for (int32_t point = 0; point < cells && tracker.hasEntries(); ++point)
      tracker.applyEntries({series, point}, nullptr);
  };
  const DataSet& inUse = m_data.inUse();
  for (int32_t i = 0; i < inUse.Series.size() && tracker.hasEntries(); ++i)
    settle(i, inUse.Series[i]);
  settle(-1, inUse.Summary);
}

}  // namespace chart
