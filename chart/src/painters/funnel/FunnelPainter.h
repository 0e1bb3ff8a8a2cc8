#pragma once
// The body of the four funnel chart types: one section per series with a value at the chart's
// active point, the first at the top. Funnel and Funnel3D give every section the same height and
// widths that follow the values; the normalized funnels keep a fixed cone with a neck and give
// the sections heights in proportion to the values.
#include <cstdint>
#include <vector>

namespace chart {

class FunnelRenderer;
struct PaintContext;

/// Draws nothing without a target, a calculation or points. The 3-D forms draw frustums whose
/// ellipses take the renderer's depth proportion; a normalized funnel of one section, and
/// sections of zero height or width, are drawn without dividing by zero.
void drawFunnel(const PaintContext& context, const FunnelRenderer& renderer);

/// Replaces every value by its absolute value and divides by acc / size, where acc is their sum
/// (mode 1 or 3), their maximum (mode 4) or 1 (other modes, or a zero acc); size <= 0 divides by
/// acc alone. The number of values.
int32_t normalizeFunnelValues(std::vector<double>& values, int32_t mode, double size);

}  // namespace chart
