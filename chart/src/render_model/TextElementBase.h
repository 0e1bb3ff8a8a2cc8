#pragma once
// What every text element carries: the text, its logical font and its layout options.
#include <vector>

#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/tql/BasicString.h"
#include "render_model/GeometryShapeElement.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// The rectangle of each character of text measured alone at (0, 0) (the target's measureTextEx
/// with the options' anchorMode 0 and mode 2); empty rectangles where the target measures nothing.
/// No target gives no rectangles.
std::vector<core::Rect> measureCharacters(grphcs::IGraphics* target, const tql::WString& text,
                                          const core::KyLogFont& font,
                                          const grphcs::TextOptions& options);

/// A text element of the family Family (the text family, or the box family for text along arcs).
/// The options go unchanged to the target's text calls.
template <class Family>
class TextElementBase : public Family {
 public:
  void setText(const tql::WString& text) {
    if (&text != &m_text) m_text = text;
  }
  const tql::WString& text() const { return m_text; }
  void setFont(const core::KyLogFont& font) { m_font = font; }
  const core::KyLogFont& font() const { return m_font; }
  void setTextOptions(const grphcs::TextOptions& options) { m_options = options; }
  const grphcs::TextOptions& textOptions() const { return m_options; }
  std::vector<core::Rect> measureText(const RenderTransform& context,
                                      const tql::WString& text) const {
    return measureCharacters(context.target, text, m_font, m_options);
  }

  /// Text draws no path: nothing to drop, and rectangle selection passes no text.
  void geometryChanged() override {}
  bool shapeIntersects(const grphcs::RectF&) const override { return true; }
  bool geometryIntersects(const typename Family::Geometry&, const grphcs::RectF&) const override {
    return false;
  }

 protected:
  TextElementBase() = default;
  TextElementBase(const TextElementBase&) = default;

 private:
  tql::WString m_text;
  core::KyLogFont m_font;
  grphcs::TextOptions m_options;
};

}  // namespace chart
