// The registry of renderer objects by chart type, the funnel settings a renderer gives, and
// whether the chart's painters draw the series of a type (the dispatch is paint/TypeDispatch.h).

#include <cmath>

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/ChartPaintSlots.h"
#include "paint/TypeDispatch.h"

namespace chart {

bool ChartPaintSlots::registerTypeRenderer(int32_t type, TypeRendererRef renderer) {
  if (!paintState().registerTypeRenderer(type, renderer)) return false;
  FunnelSettings settings{props().FunnelSpace, props().FunnelNeckWidth, props().FunnelNeckHeight,
                          props().FunnelDepthLimit, props().FunnelDepthRatio};
  renderer->getParameters(settings);
  storeFunnelSettings(settings);
  return true;
}

void ChartPaintSlots::storeFunnelSettings(const FunnelSettings& settings) {
  // A setting that is not a number would poison every later layout of the funnel.
  auto store = [](double& field, double value) {
    if (std::isfinite(value)) field = value;
  };
  store(editProps().FunnelSpace, settings.space);
  store(editProps().FunnelNeckWidth, settings.neckWidth);
  store(editProps().FunnelNeckHeight, settings.neckHeight);
  store(editProps().FunnelDepthLimit, settings.depthLimit);
  store(editProps().FunnelDepthRatio, settings.depthRatio);
}

bool ChartPaintSlots::drawsSeriesOf(int32_t chartType) {
  if (!chart::drawsSeriesOf(paintState().painters(), chartType)) return false;
  if (bodyPainterFor(chartTypeOf(chartType)) != BodyPainter::Renderer ||
      isScatterOrBubbleType(chartTypeOf(chartType)))
    return true;
  return static_cast<bool>(paintState().typeRendererFor(chartType));
}

}  // namespace chart
