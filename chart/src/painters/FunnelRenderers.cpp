/*
 * Implements the funnel renderers as holders of settings that a separate painter reads.
 * setParameters copies the chart's properties in, getParameters copies them out, and paint passes
 * the renderer itself to the painter, which can ask it for space, neck and depth through the base
 * class. Type support is one-sided: a derived form also accepts the plainer types, but the plain
 * funnel accepts only its own.
 */
#include "painters/FunnelRenderers.h"

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "paint/ChartPainters.h"
#include "paint/ChartSource.h"
#include "paint/PaintContext.h"

namespace chart {

using ct = ChartType;

// Starts from depthRatio and cuts the depth when it exceeds its share of the height. With the
// defaults, width 100 and height 100 give a depth of 50, cut to 20, so the answer is 0.2. A height
// of zero or less applies no limit.
double FunnelDepthProportion::depthRatioFor(double width, double height) const {
  if (!(width > 0.0)) return 0.0;
  double depth = depthRatio * width;
  if (height > 0.0 && depth / height > depthLimit) depth = depthLimit * height;
  return depth / width;
}

void FunnelDepthProportion::takeFrom(const ChartSource& chart) {
  depthLimit = chart.properties().FunnelDepthLimit;
  depthRatio = chart.properties().FunnelDepthRatio;
}

void FunnelDepthProportion::giveTo(FunnelSettings& out) const {
  out.depthLimit = depthLimit;
  out.depthRatio = depthRatio;
}

FunnelRenderer::FunnelRenderer() { m_space = 0.03; }

int32_t FunnelRenderer::getChartType() const { return chartTypeNumber(ct::Funnel); }
bool FunnelRenderer::supportsChartType(int32_t type) const {
  return chartTypeOf(type) == ct::Funnel;
}
bool FunnelRenderer::supportsSplines() const { return true; }

void FunnelRenderer::paint(const PaintContext& context) {
  if (const auto painter = paintersOf(context).funnel) painter(context, *this);
}

int32_t Funnel3DRenderer::getChartType() const { return chartTypeNumber(ct::Funnel3D); }
bool Funnel3DRenderer::supportsChartType(int32_t type) const {
  return chartTypeOf(type) == ct::Funnel3D || chartTypeOf(type) == ct::Funnel;
}


int32_t NormalizedFunnelRenderer::getChartType() const {
  return chartTypeNumber(ct::NormalizedFunnel);
}
bool NormalizedFunnelRenderer::supportsChartType(int32_t type) const {
  return chartTypeOf(type) == ct::NormalizedFunnel || chartTypeOf(type) == ct::Funnel;
}

// The base call keeps the inherited settings in step; ShadedFunnel in turn calls this before it
// takes the depth.
void NormalizedFunnelRenderer::setParameters(const ChartSource& chart) {
  FunnelRenderer::setParameters(chart);
  m_neckWidth = chart.properties().FunnelNeckWidth;
  m_neckHeight = chart.properties().FunnelNeckHeight;
}

void NormalizedFunnelRenderer::getParameters(FunnelSettings& out) const {
  FunnelRenderer::getParameters(out);
  out.neckWidth = m_neckWidth;
  out.neckHeight = m_neckHeight;
}

int32_t NormalizedFunnel3DRenderer::getChartType() const {
  return chartTypeNumber(ct::NormalizedFunnel3D);
}
bool NormalizedFunnel3DRenderer::supportsChartType(int32_t type) const {
  return chartTypeOf(type) == ct::NormalizedFunnel3D || chartTypeOf(type) == ct::Funnel ||
         chartTypeOf(type) == ct::NormalizedFunnel;
}


}  // namespace chart
