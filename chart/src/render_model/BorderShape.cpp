/*
 * Draws a composite view's frame through drawBorderFigure, after ordering the two corners of its
 * geometry: (10, 40) and (4, 8) give left 4, top 8, width 6 and height 32.
 */
#include "render_model/BorderShape.h"

#include <algorithm>
#include <cmath>

#include "paint/Argb.h"
#include "paint/BorderFigure.h"

namespace chart {

void BorderShape::paint(const RenderTransform& context) {
  const ParamGeometry& g = geometry();
  if (!context.target || GeometryTraits<ParamGeometry>::isEmpty(g)) return;
  const float left = std::min(g[0], g[2]), top = std::min(g[1], g[3]);
  const float width = std::fabs(g[2] - g[0]), height = std::fabs(g[3] - g[1]);
  // Set before the colour test, so a frame with both colours transparent still has current bounds.
  setBounds(grphcs::RectF{left, top, width, height});
  const DrawStyle& style = drawStyle();
  if (isTransparent(style.pen().color) && isTransparent(style.brush().color)) return;
  drawBorderFigure(context.target, m_border.kind, m_border.width,
                   rectFromFloats(left, top, left + width, top + height), style.brush().color,
                   style.pen().color, 0.0);
}

}  // namespace chart
