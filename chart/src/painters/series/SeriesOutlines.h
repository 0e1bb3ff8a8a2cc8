#pragma once
// What the column and bar painters keep while they paint one call: the outlines of selected
// values, stroked after the bodies of their category so that they lie on top, and per series the
// rectangle of its last drawn segment, for the lines that join a series across categories.
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/Pen.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// A path (owned reference) and the pen it is stroked with.
struct DeferredOutline {
  com::ComPtr<grphcs::GraphicsPath> path;
  grphcs::PenSpec pen;
};

/// The last drawn segment of one series; hasRect is false until one is drawn.
struct SeriesConnector {
  core::Rect rect;
  bool hasRect = false;
};

/// Strokes every outline with its pen in the order added, then empties the list; outlines without
/// a path are dropped.
void strokeDeferredOutlines(grphcs::IGraphics* target, std::vector<DeferredOutline>& outlines);

/// A new closed path through the four points in order (top-left, top-right, bottom-right,
/// bottom-left of a body); empty when the target makes none.
com::ComPtr<grphcs::GraphicsPath> buildClosedQuadPath(grphcs::IGraphics* target, const core::Point (&corners)[4]);

}  // namespace chart
