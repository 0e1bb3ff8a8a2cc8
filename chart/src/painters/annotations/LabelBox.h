#pragma once
// Boxed labels that painters attach to drawn items (reference labels, scale titles): the box
// grown around a measured text by the label area's border and marker, its place about an anchor
// inside bounds by the area's location, and the box, marker and text lines drawn turned by the
// label angle (radians, positive clockwise on the screen) about the box's centre.
#include <cstdint>
#include <functional>

#include "paint/ChartLabelAreaView.h"
#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace core {
class KyLogFont;
struct KyBorderDescription;
}
namespace grphcs {
struct IGraphics;
}

namespace chart {

class CornerLabelFlow;
struct PaintContext;

/// The bounding box of a w x h box turned by angle, in single precision.
void turnedExtent(const core::Size& size, double angle, float& width, float& height);
/// turnedExtent with its sides rounded.
core::Size turnedSize(const core::Size& size, double angle);

void inflateLabelBox(const PaintContext& context, ChartLabelAreaView area, int32_t markerSize,
                     core::Size& size, core::Point& markerOffset, core::Point& textOffset);

/// Whether a candidate box collides with something already drawn.
using LabelCollision = std::function<bool(const core::Rect& candidate)>;

/// The top-left corner of a free box of size near start inside bounds: a breadth-first walk over
/// a grid of a fiftieth of the bounds (diagonal steps for labels on curves); start when no place
/// is free.
core::Point findFreeLabelPosition(const core::Rect& bounds, const core::Size& size,
                                  const core::Point& start, bool diagonal,
                                  const LabelCollision& collides);

/// The unturned box of size placed by the area's location about anchor inside bounds. Mode 0
/// (labels on curves) stacks the corner locations through flow, when given.
core::Rect placeLabelBox(ChartLabelAreaView area, const core::Rect& bounds, const core::Size& size,
                         int32_t mode, const core::Point& anchor, double angle,
                         CornerLabelFlow* flow, const LabelCollision& collides);

/// placeLabelBox with the context's corner flow, a free place avoiding the hit regions that the
/// paint recorded so far.
core::Rect computeLabelRect(const PaintContext& context, ChartLabelAreaView area,
                            const core::Rect& bounds, const core::Size& size, int32_t mode,
                            const core::Point& anchor, double angle);

void drawLabelText(const PaintContext& context, const tql::WString& text,
                   const core::KyLogFont& font, ChartLabelAreaView area, const core::Rect& box,
                   const core::Point& textOffset, const core::Point& markerOffset, double angle);

/// A label box shaped as the ring sector between the radii from start down to end (radians,
/// counter-clockwise from +x with y up): filled unless transparent, then its border. A
/// transparent or monochrome box without a border draws nothing.
void drawRingLabelBox(const PaintContext& context, ChartLabelAreaView area,
                      const core::Point& centre, int32_t inner, int32_t outer, double start,
                      double end);

/// Strokes the sides of the ring sector that the border's kind draws.
void drawRingLabelBorder(grphcs::IGraphics& target, const core::KyBorderDescription& border,
                         uint32_t fillColour, uint32_t borderColour, const core::Point& centre,
                         int32_t inner, int32_t outer, double start, double end);

/// The marker (centred at markerRadius and markerAngle, turned with the tangent) and the text
/// of a label that follows an arc, the text written clockwise on the circle of textRadius from
/// textStart within a0 down to a1; the angles used are written back.
void drawArcLabelContent(const PaintContext& context, ChartLabelAreaView area,
                         const core::KyLogFont& font, const tql::WString& text,
                         const core::Point& centre, double markerRadius, double markerAngle,
                         int32_t textRadius, double textStart, double& a0, double& a1);

}  // namespace chart
