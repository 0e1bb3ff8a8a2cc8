// The registry of renderer objects by chart type, the funnel settings a renderer gives, and
// whether the chart's painters draw the series of a type (the dispatch is paint/TypeDispatch.h).

#include <cmath>

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/ChartPaintSlots.h"
#include "paint/TypeDispatch.h"

namespace chart {

bool ChartPaintSlots::registerTypeRenderer(int32_t type, TypeRendererRef renderer) {
  if (!m_paintState.registerTypeRenderer(type, renderer)) return false;
  FunnelSettings settings{m_props.FunnelSpace, m_props.FunnelNeckWidth, m_props.FunnelNeckHeight,
                          m_props.FunnelDepthLimit, m_props.FunnelDepthRatio};
  renderer->getParameters(settings);
  storeFunnelSettings(settings);
  return true;
}

void ChartPaintSlots::storeFunnelSettings(const FunnelSettings& settings) {
  // A setting that is not a number would poison every later layout of the funnel.
  auto store = [](double& field, double value) {
    if (std::isfinite(value)) field = value;
  };
  store(m_props.FunnelSpace, settings.space);
  store(m_props.FunnelNeckWidth, settings.neckWidth);
  store(m_props.FunnelNeckHeight, settings.neckHeight);
  store(m_props.FunnelDepthLimit, settings.depthLimit);
  store(m_props.FunnelDepthRatio, settings.depthRatio);
}

bool ChartPaintSlots::drawsSeriesOf(int32_t chartType) {
  if (!chart::drawsSeriesOf(m_paintState.painters(), chartType)) return false;
  if (bodyPainterFor(chartTypeOf(chartType)) != BodyPainter::Renderer ||
      isScatterOrBubbleType(chartTypeOf(chartType)))
    return true;
  return static_cast<bool>(m_paintState.typeRendererFor(chartType));
}

}  // namespace chart
