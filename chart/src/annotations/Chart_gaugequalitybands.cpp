#include "Chart.h"

// The chart's gauge quality band collection: taking a collection and the subscription to it, and
// the band under a point of the last interactive paint.

#include "annotations/GaugeQualityBandsListener.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "paint/ChartHitRegion.h"
#include "paint/PaintRecords.h"
#include "platform/xmob/XmobInterfaces.h"

#include <cmath>

namespace chart {

void Chart::setGaugeChartQualityBands(IUnknown* bands) {
  com::ComPtr<IGaugeQualityBandCollection> collection =
      com::queryInterface<IGaugeQualityBandCollection>(bands);
  if (!collection) return;
  unadviseQualityBands(m_GaugeChartQualityBands.get(), m_qualityBandsListener,
                       m_qualityBandsCookie);
  m_GaugeChartQualityBands = com::ComPtr<IUnknown>(collection);
  collection->setLanguageContext(m_LanguageContext.get());
  adviseQualityBands(this, collection.get(), m_qualityBandsListener, m_qualityBandsCookie);
}

bool Chart::findSectorAtPoint(int32_t x, int32_t y, int32_t& band, uint8_t& flag) {
  for (const BandSectorHit& sector : m_paintState.records().bandSectors()) {
    const double dx = static_cast<double>(x) - sector.cx;
    const double dy = static_cast<double>(y) - sector.cy;
    const double distance = std::hypot(dx, dy);
    // Clockwise from straight up, as the sectors are kept.
    double angle = std::atan2(dx, -dy);
    if (angle < 0) angle += 2 * M_PI;
    if (distance > sector.outerRadius || distance <= sector.innerRadius) continue;
    if (angle < sector.startAngle || angle > sector.endAngle) continue;
    band = sector.band;
    flag = sector.coversBand ? 1 : 0;
    return true;
  }
  return false;
}

IUnknown* Chart::gaugeQualityBands() const { return m_GaugeChartQualityBands.get(); }

}  // namespace chart
