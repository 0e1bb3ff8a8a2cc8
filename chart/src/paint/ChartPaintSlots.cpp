#include "paint/ChartPaintSlots.h"

namespace chart {

const SeriesData* ChartPaintSlots::renderSeries(int32_t series) const {
  if (series == kSummarySeriesIndex) return &m_data.inUse().Summary;
  if (series < 0 || series >= m_data.inUse().SeriesCount || !m_data.inUse().Series.contains(series))
    return nullptr;
  return &m_data.inUse().Series[series];
}

const PointData* ChartPaintSlots::pointInUse(int32_t index) const {
  if (index < 0 || index >= m_data.inUse().Points.size()) return nullptr;
  return &m_data.inUse().Points[index];
}

void ChartPaintSlots::setPaintDeadline(IUnknown* deadline) {
  m_paintState.keptScene.drop();
  m_paintState.setPaintDeadline(deadline);
}

}  // namespace chart
