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
  unadviseQualityBands(subObjects().gaugeQualityBands(), m_qualityBandsListener,
                       m_qualityBandsCookie);
  editSubObjects().replaceGaugeQualityBands(com::ComPtr<IUnknown>(collection));
  collection->setLanguageContext(languageContextObject());
  adviseQualityBands(this, collection.get(), m_qualityBandsListener, m_qualityBandsCookie);
}

}  // namespace chart
