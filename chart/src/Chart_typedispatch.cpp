#include "Chart.h"

// The chart body by chart type: the one place that maps a chart type to what draws its series,
// the registry of renderer objects, and the series access of painters and renderers.

#include <cmath>

#include "paint/TypeDispatch.h"

namespace chart {

void Chart::drawByChartType(grphcs::IGraphics* target, bool monochrome) {
  if (!target) return;
  // The markup groups around the chart come from the markup tagger, which this build does not
  // have yet; without a tagger there are none.
  const BodyPainter painter = bodyPainterFor(chartTypeOf(m_props.ChartType));
  if (painter == BodyPainter::Renderer) {
    if (TypeRendererRef renderer = findTypeRenderer()) renderer->paint(*this, target, monochrome);
    return;
  }
  // The painters of the chart-type families (line, area and column; bars; pie; stock; the
  // isometric graphs; the surfaces; radar; gauge; donut) are not built yet: their series are
  // not drawn, and the rest of the chart is painted around them.
}

bool Chart::registerTypeRenderer(int32_t type, TypeRendererRef renderer) {
  if (!renderer || !renderer->supportsChartType(type)) return false;
  m_typeRenderers.erase(type);
  m_typeRenderers.emplace(type, renderer);
  renderer->getParameters(*this);
  return true;
}

TypeRendererRef Chart::findTypeRenderer() {
  const int32_t type = getChartType();
  const auto found = m_typeRenderers.find(type);
  if (found == m_typeRenderers.end() || !found->second || !found->second->supportsChartType(type))
    return TypeRendererRef();
  return found->second;
}

int32_t Chart::getSeriesCount() {
  if (m_calculator.summarySeriesShown || m_calculator.seriesHidden) return m_calculator.displaySeriesCount;
  return seriesCountInUse();
}

const SeriesData* Chart::getSeries(int32_t displayIndex) {
  int32_t index = displayIndex;
  if (index != -1 && (m_calculator.summarySeriesShown || m_calculator.seriesHidden)) {
    const std::vector<int32_t>& order = m_calculator.displayOrder;
    if (index < 0 || static_cast<std::size_t>(index) >= order.size()) return nullptr;
    index = order[static_cast<std::size_t>(index)];
  }
  if (index < 0) return m_summaryInUse;
  if (index >= seriesCountInUse()) return nullptr;
  return &(*m_seriesInUse)[index];
}

const PointData* Chart::pointInUse(int32_t index) const {
  if (index < 0 || index >= m_pointsInUse->size()) return nullptr;
  return &(*m_pointsInUse)[index];
}

void Chart::storeRendererParameter(double value) {
  // A renderer's parameter that is not a number would poison every later layout of the funnel.
  if (std::isfinite(value)) m_props.FunnelNeckHeight = value;
}

}  // namespace chart
