#pragma once
// Slice labels written character by character along an elliptic arc.
#include <vector>

#include "render_model/TextElementBase.h"

namespace chart {

/// The geometry is centre x, centre y, radius x, radius y, band height, start and end angle
/// (radians, counter-clockwise; the end below the start writes clockwise). Each character stands
/// on the arc of the inner radii, turned along its chord. A text too long for the arc is cut to
/// the longest prefix that fits followed by "...", or to "..." alone, or to nothing; once cut, the
/// element offers its whole text as a tooltip from then on.
class BoxTextElement : public TextElementBase<BoxShapeElement> {
 public:
  /// The top-left corner and the turn (radians, counter-clockwise) of one drawn character.
  struct Glyph {
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
  };

  BoxTextElement() = default;
  BoxTextElement(const BoxTextElement&) = default;

  /// The bounds become the band's bounding rectangle; the text is fitted and drawn unless it is
  /// empty or its colour transparent.
  void paint(const RenderTransform& context) override;
  std::optional<tql::WString> toolTipAt(const PointF& point) const override;
  /// The point lies in the band: in the sector of the outer radii, not in that of the inner ones.
  bool hitTestShape(const PointF& point) const override;
  /// Whether every character of text finds room on the arc of geometry; when it does, its glyphs
  /// become the ones drawn.
  bool fits(const RenderTransform& context, const BoxGeometry& geometry, const tql::WString& text);

  bool isElided() const { return m_elided; }
  const std::vector<Glyph>& glyphs() const { return m_glyphs; }

 private:
  void layoutAndDraw(const RenderTransform& context);

  bool m_elided = false;
  std::vector<Glyph> m_glyphs;
};

}  // namespace chart
