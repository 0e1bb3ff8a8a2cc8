#include "painters/ChartPainterSlots.h"

// The funnel renderers that every chart registers (the registry is the paint link's,
// paint/ChartPaintSlotsRenderers.cpp).

#include "engine/ChartTypes.h"
#include "painters/FunnelRenderers.h"

namespace chart {

void ChartPainterSlots::registerFunnelRenderers() {
  registerTypeRenderer(chartTypeNumber(ChartType::Funnel), TypeRendererRef(new FunnelRenderer));
  registerTypeRenderer(chartTypeNumber(ChartType::Funnel3D), TypeRendererRef(new Funnel3DRenderer));
  registerTypeRenderer(chartTypeNumber(ChartType::NormalizedFunnel),
                       TypeRendererRef(new NormalizedFunnelRenderer));
  registerTypeRenderer(chartTypeNumber(ChartType::NormalizedFunnel3D),
                       TypeRendererRef(new NormalizedFunnel3DRenderer));
}

}  // namespace chart
