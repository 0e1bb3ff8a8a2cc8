#include "Chart.h"

// The registry of renderer objects by chart type, and the series access of painters and
// renderers by display index (the dispatch itself is paint/TypeDispatch.h).

#include <cmath>

namespace chart {

bool Chart::registerTypeRenderer(int32_t type, TypeRendererRef renderer) {
  if (!renderer || !renderer->supportsChartType(type)) return false;
  m_typeRenderers.erase(type);
  m_typeRenderers.emplace(type, renderer);
  storeRendererParameter(renderer->getParameters());
  return true;
}

int32_t Chart::getSeriesCount() { return displayedSeriesCount(); }

const SeriesData* Chart::getSeries(int32_t displayIndex) { return displayedSeries(displayIndex); }

void Chart::storeRendererParameter(double value) {
  // A renderer's parameter that is not a number would poison every later layout of the funnel.
  if (std::isfinite(value)) m_props.FunnelNeckHeight = value;
}

}  // namespace chart
