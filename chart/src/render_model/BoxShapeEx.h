#pragma once
// The frame of a slice label: a band along the rim of an ellipse between two angles, drawn in
// the platform's border kinds, with the angle and arc-length operations it is measured with.
#include <cstdint>

#include "render_model/GeometryShapeElement.h"

namespace grphcs {
struct IGraphics;
struct PenSpec;
}  // namespace grphcs

namespace chart {

/// The band as it is drawn: the centre rounded to pixels, radii, angles (radians, counter-
/// clockwise, y up) and the band's thickness.
struct BoxFrameGeometry {
  int32_t cx = 0;
  int32_t cy = 0;
  float rx = 0.0f;
  float ry = 0.0f;
  float startAngle = 0.0f;
  float endAngle = 0.0f;
  float thickness = 0.0f;
};

/// Writes the ellipse angles of two polar angles for the axis ratio ry / rx, each kept in the
/// turn of its polar angle: first gets second's, second gets first's. A ratio of 1 changes
/// nothing.
void toEllipseParametricAngles(float& first, float& second, float firstAngle, float secondAngle,
                               double ratio);
/// The polar angle of the point at angle on the ellipse pushed by thickness along its outward
/// normal, in the turn of angle; for a circle the angle itself.
float offsetEllipseAngle(float cx, float cy, float rx, float ry, float thickness, float angle);
/// The length of the rim of the ellipse from startAngle to endAngle (radians). The integral is
/// taken over the longer axis, so a taller than wide ellipse is measured too; radii below the
/// double epsilon or angles that are not finite give 0.
double ellipseArcLength(double rx, double ry, double startAngle, double endAngle);
/// Whether point lies in the band of geometry: in the sector of the outer radii and not in that
/// of the inner ones.
bool isPointInBoxBand(const BoxGeometry& geometry, const PointF& point);

/// A box shape whose outline is the band between the ellipse of its radii and the ellipse grown
/// by its thickness. Kinds 1 single, 2 raised, 3 sunken, 4 underline, 5 double underline, 7
/// overline and 200 double draw; any other kind, a degenerate geometry or a missing target draw
/// nothing.
class BoxShapeEx : public BoxShapeElement {
 public:
  static constexpr int32_t kSingle = 1;
  static constexpr int32_t kRaised = 2;
  static constexpr int32_t kSunken = 3;
  static constexpr int32_t kUnderline = 4;
  static constexpr int32_t kDoubleUnderline = 5;
  static constexpr int32_t kOverline = 7;
  static constexpr int32_t kDouble = 200;

  void setBorder(int32_t kind, int32_t width) {
    m_kind = kind;
    m_width = width;
  }
  int32_t kind() const { return m_kind; }
  int32_t width() const { return m_width; }

  void paint(const RenderTransform& context) override;
  /// False, leaving out untouched, while every geometry float is within the float epsilon of 0.
  bool frameGeometry(BoxFrameGeometry& out) const;
  /// The brush and pen colours of the draw style; always true.
  bool frameColours(uint32_t& brushColor, uint32_t& penColor) const;

  /// Strokes the band's closed outline: the inner arc, then the outer one backwards.
  void strokeBand(grphcs::IGraphics& target, const grphcs::PenSpec& pen,
                  const BoxFrameGeometry& frame) const;
  void drawRelief(grphcs::IGraphics& target, uint32_t penColor, uint32_t brushColor,
                  const BoxFrameGeometry& frame) const;
  void drawDoubleUnderline(grphcs::IGraphics& target, uint32_t penColor, uint32_t brushColor,
                           const BoxFrameGeometry& frame) const;
  void drawOverline(grphcs::IGraphics& target, uint32_t penColor,
                    const BoxFrameGeometry& frame) const;
  /// The band, and inside it one or two narrower ones while the thickness and the rim's length
  /// leave room for them.
  void drawDouble(grphcs::IGraphics& target, uint32_t penColor, uint32_t brushColor,
                  const BoxFrameGeometry& frame) const;

  void geometryChanged() override {}
  bool hitTestShape(const PointF& point) const override {
    return isPointInBoxBand(geometry(), point);
  }
  bool shapeIntersects(const grphcs::RectF&) const override { return true; }
  /// A frame is not selected by rectangles.
  bool geometryIntersects(const BoxGeometry&, const grphcs::RectF&) const override { return false; }

 private:
  int32_t m_kind = 0;
  int32_t m_width = 1;
};

}  // namespace chart
