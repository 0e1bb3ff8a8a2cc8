#pragma once
// Texts of the render model drawn into a box or at a point: titles, legend texts, labels.
#include "render_model/TextElementBase.h"

namespace chart {

/// The geometry's values are an anchor point (x, y) or a box (left, top, right, bottom); its angle
/// turns the text counter-clockwise on the screen about the point the target turns it about (the
/// box's centre, the anchor). The brush colour is the text colour; the pen is not used. The
/// element remembers where its last paint put the text, for its bounds and hit tests, and whether
/// boxed text overflowed its box, in which case it offers the whole text as a tooltip.
class TextElement : public TextElementBase<TextShapeElement> {
 public:
  TextElement() = default;
  TextElement(const TextElement&) = default;

  /// Nothing (and no area) for an empty text, a transparent colour or a geometry of neither two nor
  /// four values. The font's escapement and orientation take the angle in tenths of a degree; text
  /// turned by other than a multiple of 90 degrees is drawn in text rendering mode 4.
  void paint(const RenderTransform& context) override;
  /// The whole text where the point lies on the text of an overflowed box.
  std::optional<tql::WString> toolTipAt(const PointF& point) const override;
  /// The point lies in the text's rectangle, turned as the text is.
  bool hitTestShape(const PointF& point) const override;
  /// The corners of the text's rectangle, turned as the text is; false before the text was drawn.
  bool hitShape(HitShape& out) const override;

  bool isElided() const { return m_elided; }
  const core::Rect& textRect() const { return m_textRect; }

 protected:
  /// The text in the rounded box; overflowed when, wrapped to the box's width, it needs more than a
  /// quarter of the box's height beyond it.
  void drawInRect(const RenderTransform& context);
  /// The text at the rounded anchor; never overflowed.
  void drawAtPoint(const RenderTransform& context);

 private:
  /// The bounds: the text rectangle turned about the pivot.
  void updateBounds();

  bool m_elided = false;
  core::Rect m_textRect;
  PointF m_pivot;
};

}  // namespace chart
