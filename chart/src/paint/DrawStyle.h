#pragma once
// The pen and brush of a shape element.
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/Pen.h"

namespace grphcs {
struct IGraphics;
struct GraphicsPath;
}  // namespace grphcs

namespace chart {

/// A value: pen and brush, copied member-wise. The default style (pen and brush 0x00FFFFFF, pen
/// width 0, every other pen field zero) draws nothing; hidden or reset elements animate towards
/// it. A colour whose alpha is 0 is never drawn, nor a pen of width 0.1 or less.
class DrawStyle {
 public:
  DrawStyle();
  DrawStyle(const grphcs::PenSpec& pen, uint32_t brushColor) : m_pen(pen), m_brush(brushColor) {}

  /// Fills the path, then strokes it, so that the outline lies on the fill. A null target or path
  /// draws nothing.
  void draw(grphcs::IGraphics* target, grphcs::GraphicsPath* path) const;
  void strokePath(grphcs::IGraphics* target, grphcs::GraphicsPath* path) const;
  void fillPath(grphcs::IGraphics* target, grphcs::GraphicsPath* path) const;

  bool strokes() const;
  bool fills() const;

  grphcs::BrushSpec& brush() { return m_brush; }
  const grphcs::BrushSpec& brush() const { return m_brush; }
  grphcs::PenSpec& pen() { return m_pen; }
  const grphcs::PenSpec& pen() const { return m_pen; }

  friend bool operator==(const DrawStyle& a, const DrawStyle& b) {
    return a.m_pen == b.m_pen && a.m_brush == b.m_brush;
  }

 private:
  grphcs::PenSpec m_pen;
  grphcs::BrushSpec m_brush;
};

/// The empty draw style of the render model (pen and brush transparent, pen width 0): what
/// hidden and reset elements animate to.
const DrawStyle& defaultDrawStyle();

/// A style that only fills, with the given colour (the pen is the default style's).
DrawStyle fillStyle(uint32_t brushColor);

}  // namespace chart
