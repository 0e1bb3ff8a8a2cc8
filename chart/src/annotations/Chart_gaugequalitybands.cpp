#include "Chart.h"

// The chart's gauge quality band collection: taking a collection and the subscription to it.

#include "annotations/GaugeQualityBandInterfaces.h"
#include "annotations/GaugeQualityBandsListener.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

void Chart::setGaugeChartQualityBands(IUnknown* bands) {
  com::ComPtr<IGaugeQualityBandCollection> collection = com::queryInterface<IGaugeQualityBandCollection>(bands);
  if (!collection) return;
  unadviseQualityBands(m_GaugeChartQualityBands.get(), m_qualityBandsListener, m_qualityBandsCookie);
  m_GaugeChartQualityBands = com::ComPtr<IUnknown>(collection);
  collection->setLanguageContext(m_LanguageContext.get());
  adviseQualityBands(this, collection.get(), m_qualityBandsListener, m_qualityBandsCookie);
}

}  // namespace chart
