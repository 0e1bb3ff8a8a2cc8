#pragma once
// The point marker that every painter draws (square, circle, rhombus and the shaded balls), its
// gradient, and the legend line sample built from a line and a marker.
#include <cstdint>

#include "platform/core/Geometry.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/DrawBuffers.h"
#include "platform/grphcs/Pen.h"

namespace grphcs {
struct IGraphics;
struct GraphicsPath;
}

namespace chart {

/// Marker kinds that draw_marker draws; every other kind (0 None, and 4 Auto and 5 Alternation,
/// which callers resolve before drawing) draws nothing.
enum class MarkerKind : int32_t {
  Square = 1,
  Circle = 2,
  Rhombus = 3,
  ShadedBall = 6,
  TranslucentShadedBall = 7,
};

/// The area a drawn marker covers, for callers that record hit regions: a quadrilateral (corners
/// in order round the shape, unrounded) or a full ellipse of at least 5 pixels radius.
struct MarkerHitShape {
  enum class Kind : int32_t { None, Quadrilateral, Ellipse };

  Kind kind = Kind::None;
  double cornerX[4] = {0.0, 0.0, 0.0, 0.0};
  double cornerY[4] = {0.0, 0.0, 0.0, 0.0};
  int32_t centerX = 0;
  int32_t centerY = 0;
  double startAngle = 0.0;
  double endAngle = 0.0;
  int32_t radiusX = 0;
  int32_t radiusY = 0;
};

/// The shape a marker drawn at from covers, moved to a marker of the same figure at to.
MarkerHitShape movedMarkerHitShape(MarkerHitShape shape, const core::Point& from,
                                   const core::Point& to);

/// Draws a marker of half-extent round(2 * size) centred on (x, y), turned by angle (radians)
/// about its centre, filled with brush and outlined with pen when they are given, and answers
/// the area it covers. A half-extent below 1, a kind that is not drawn, and a size or angle that
/// is not finite draw nothing and answer Kind::None.
MarkerHitShape draw_marker(int32_t kind, const grphcs::BrushBase* brush,
                           grphcs::IGraphics& graphics, int32_t x, int32_t y, double size,
                           const grphcs::PenSpec* pen, double angle);

/// A marker's kind, half-extent and turn worked out once, for a painter that draws many markers
/// of one kind, size and angle: drawing it at (x, y) draws and answers what draw_marker does for
/// that kind, size and angle there.
class MarkerFigure {
 public:
  MarkerFigure(int32_t kind, double size, double angle);

  /// False when nothing is drawn: a kind that is not drawn, a half-extent below 1, or a size or
  /// angle that is not finite.
  bool isDrawn() const { return m_halfExtent >= 1; }
  MarkerHitShape draw(const grphcs::BrushBase* brush, grphcs::IGraphics& graphics, int32_t x,
                      int32_t y, const grphcs::PenSpec* pen) const;

 private:
  int32_t m_kind = 0;
  /// 0 when nothing is drawn.
  int32_t m_halfExtent = 0;
  double m_size = 0.0;
  double m_angle = 0.0;
  bool m_isAxisAligned = true;
};

/// Adds to path, as a figure of its own, the box that draw_marker fills for an unturned square
/// of that size at (x, y), so that many squares of one brush can be filled at once: on whole
/// pixels they fill the same pixels alone or together (antialiased edges of other kinds would
/// blend differently where markers overlap). False, adding nothing, for any other kind or a
/// marker that draw_marker would not draw.
bool add_square_marker_figure(grphcs::GraphicsPath& path, int32_t kind, int32_t x, int32_t y,
                              double size);

/// A circle marker whose size follows a line width: a quarter of it, enlarged for widths of at
/// most four chart pixels (scaleFactor device pixels each) so that thin lines keep visible
/// markers. Answers the area drawn as draw_marker does; a scale factor that is not positive or
/// not finite draws nothing.
MarkerHitShape draw_scaled_circle_marker(const grphcs::BrushBase* brush,
                                         grphcs::IGraphics& graphics, int32_t x, int32_t y,
                                         double width, double scaleFactor,
                                         const grphcs::PenSpec* pen, double angle);

/// Fills gradient with the shaded ball of base (0xAARRGGBB): white highlight, the base colour,
/// then two darker shades; translucent lowers the base stop's alpha to 180.
void make_marker_gradient(uint32_t base, grphcs::DrawBuffers& gradient, bool translucent);

/// Draws a series' legend sample in box: the pen's line (at most a third of the box high) across
/// its vertical centre, then a marker of the kind in argb; both in opaque black when isBlack. A
/// pen of width 0 draws neither.
void draw_line_sample(grphcs::IGraphics& graphics, bool isBlack, int32_t markerKind, uint32_t argb,
                      const core::Rect& box, grphcs::PenSpec pen);

}  // namespace chart
