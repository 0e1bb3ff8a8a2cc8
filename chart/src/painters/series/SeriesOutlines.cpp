/*
 * Three joined lines and a closing edge make the quad path. The outline list is emptied once
 * stroked, so its path references are released there and no outline is stroked a second time.
 */
#include "painters/series/SeriesOutlines.h"

#include "platform/grphcs/IGraphics.h"

namespace chart {

void strokeDeferredOutlines(grphcs::IGraphics* target, std::vector<DeferredOutline>& outlines) {
  for (const DeferredOutline& outline : outlines)
    if (outline.path) target->drawPath(&outline.pen, outline.path.get());
  outlines.clear();
}

com::ComPtr<grphcs::GraphicsPath> buildClosedQuadPath(grphcs::IGraphics* target, const core::Point (&corners)[4]) {
  com::ComPtr<grphcs::GraphicsPath> path;
  if (FAILED(target->createPath(path.put())) || !path) return {};
  for (int i = 0; i < 3; ++i) path->addLinePoints(corners[i], corners[i + 1]);
  path->closeFigure();
  return path;
}

}  // namespace chart
