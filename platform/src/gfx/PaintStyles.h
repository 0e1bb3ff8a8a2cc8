#pragma once
// What a pen, a hatch brush and a gradient mean in pixels, shared by the Cairo target and the
// SVG output so that both draw the same.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/grphcs/DrawBuffers.h"
#include "platform/grphcs/Pen.h"

namespace grphcs {

enum class StrokeCap { Butt, Square, Round };
enum class StrokeJoin { Miter, Round, Bevel };

struct StrokeStyle {
  uint32_t color = 0;
  double width = 0.0;
  StrokeCap cap = StrokeCap::Butt;
  StrokeJoin join = StrokeJoin::Miter;
  /// Dash and gap lengths in user units; empty for a solid line.
  std::vector<double> dashes;
  double dashOffset = 0.0;
  /// The stroke lies inside a closed outline: drawn twice as wide, clipped to the outline.
  bool isInset = false;
};

/// The stroke of a pen, or none when it draws nothing (width 0 or alpha 0). Named dash styles
/// are 3-1 (dash), 1-1 (dot), 3-1-1-1 and 3-1-1-1-1-1 pen widths; dashes with round or square
/// caps are shortened by one width (and their gaps lengthened) so that the caps keep the pattern.
std::optional<StrokeStyle> strokeStyleOf(const PenSpec& pen);

/// The device offset that puts a stroke of this width on whole pixels: half a pixel for strokes
/// whose width in device pixels rounds to an odd number, none otherwise.
double strokePixelOffset(double width, const Matrix& transform);

/// The 8 rows of a hatch pattern, the leftmost pixel in the top bit; patterns outside 3..31 give
/// all zeros.
std::array<uint8_t, 8> hatchRows(int32_t pattern);

/// A gradient laid out over a rectangle of user space.
struct GradientPlan {
  bool isRadial = false;
  /// Linear: from (x0, y0) to (x1, y1). Radial: from the circle (x0, y0, r0) to (x1, y1, r1).
  double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
  /// From gradient space to user space.
  Matrix toUser;
  /// Positions and colours, the opacity already in the alpha.
  std::vector<std::pair<double, uint32_t>> stops;
};

GradientPlan planGradient(const DrawBuffers& gradient, const Matrix& matrix, const RectF& bounds);
/// The shading of fillRectangleFramed: the colour lightened at the near edge, itself a little
/// further, darkened at the far edge, across y (direction 0) or across x (direction 1).
DrawBuffers framedShading(uint32_t argb, int32_t direction);

}  // namespace grphcs
