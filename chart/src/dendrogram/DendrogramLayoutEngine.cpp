/*
 * Creates the layout engine object, alone or aggregated, and binds it to its surroundings; each
 * setContext call replaces all four values, while the layout model keeps its results.
 */
#include "dendrogram/DendrogramLayoutEngine.h"

#include "platform/com/Creator.h"

namespace chart {

void DendrogramLayoutEngine::setContext(IChartObject* object, IUnknown* mainInterface,
                                        IChart* chart, int32_t extra) {
  m_object = object;
  m_dendrogram = mainInterface;
  m_chart = chart;
  m_extra = extra;
}

HRESULT createDendrogramLayoutEngineInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<DendrogramLayoutEngine, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
