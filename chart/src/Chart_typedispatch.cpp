#include "Chart.h"

// The registry of renderer objects by chart type with the funnel renderers that every chart
// registers, and the series access of painters and renderers by display index (the dispatch
// itself is paint/TypeDispatch.h).

#include <cmath>

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/TypeDispatch.h"
#include "painters/FunnelRenderers.h"

namespace chart {

bool Chart::registerTypeRenderer(int32_t type, TypeRendererRef renderer) {
  if (!m_paintState.registerTypeRenderer(type, renderer)) return false;
  FunnelSettings settings{m_props.FunnelSpace, m_props.FunnelNeckWidth, m_props.FunnelNeckHeight,
                          m_props.FunnelDepthLimit, m_props.FunnelDepthRatio};
  renderer->getParameters(settings);
  storeFunnelSettings(settings);
  return true;
}

void Chart::registerFunnelRenderers() {
  registerTypeRenderer(chartTypeNumber(ChartType::Funnel), TypeRendererRef(new FunnelRenderer));
  registerTypeRenderer(chartTypeNumber(ChartType::Funnel3D), TypeRendererRef(new Funnel3DRenderer));
  registerTypeRenderer(chartTypeNumber(ChartType::NormalizedFunnel),
                       TypeRendererRef(new NormalizedFunnelRenderer));
  registerTypeRenderer(chartTypeNumber(ChartType::NormalizedFunnel3D),
                       TypeRendererRef(new NormalizedFunnel3DRenderer));
}

void Chart::storeFunnelSettings(const FunnelSettings& settings) {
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

bool Chart::drawsSeriesOf(int32_t chartType) {
  if (!chart::drawsSeriesOf(m_paintState.painters(), chartType)) return false;
  if (bodyPainterFor(chartTypeOf(chartType)) != BodyPainter::Renderer ||
      isScatterOrBubbleType(chartTypeOf(chartType)))
    return true;
  return static_cast<bool>(m_paintState.typeRendererFor(chartType));
}

}  // namespace chart
