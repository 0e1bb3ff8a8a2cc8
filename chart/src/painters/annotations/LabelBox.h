#pragma once
// Boxed labels that painters attach to drawn items (reference labels, scale titles): the box
// grown around a measured text by the label area's border and marker, its place about an anchor
// inside bounds by the area's location, and the box, marker and text lines drawn turned by the
// label angle (radians, positive clockwise on the screen) about the box's centre.
#include <cstdint>
#include <functional>

#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace core {
class KyLogFont;
}

namespace chart {

class CornerLabelFlow;
struct IChartLabelArea;
struct PaintContext;

/// The bounding box of a w x h box turned by angle, in single precision, sides rounded.
core::Size turnedSize(const core::Size& size, double angle);

void inflateLabelBox(const PaintContext& context, IChartLabelArea* area, int32_t markerSize, core::Size& size,
                     core::Point& markerOffset, core::Point& textOffset);

/// Whether a candidate box collides with something already drawn.
using LabelCollision = std::function<bool(const core::Rect& candidate)>;

/// The top-left corner of a free box of size near start inside bounds: a breadth-first walk over
/// a grid of a fiftieth of the bounds (diagonal steps for labels on curves); start when no place
/// is free.
core::Point findFreeLabelPosition(const core::Rect& bounds, const core::Size& size, const core::Point& start,
                                  bool diagonal, const LabelCollision& collides);

/// The unturned box of size placed by the area's location about anchor inside bounds. Mode 0
/// (labels on curves) stacks the corner locations through flow, when given.
core::Rect placeLabelBox(IChartLabelArea& area, const core::Rect& bounds, const core::Size& size, int32_t mode,
                         const core::Point& anchor, double angle, CornerLabelFlow* flow,
                         const LabelCollision& collides);

/// placeLabelBox with the context's corner flow, a free place avoiding the hit regions that the
/// paint recorded so far.
core::Rect computeLabelRect(const PaintContext& context, IChartLabelArea* area, const core::Rect& bounds,
                            const core::Size& size, int32_t mode, const core::Point& anchor, double angle);

void drawLabelText(const PaintContext& context, const tql::WString& text, const core::KyLogFont& font,
                   IChartLabelArea* area, const core::Rect& box, const core::Point& textOffset,
                   const core::Point& markerOffset, double angle);

}  // namespace chart
