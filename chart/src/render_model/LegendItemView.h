#pragma once
// One legend line: a sample (area swatch, line, marker), the entry's text and a hit box.
#include <memory>
#include <vector>

#include "platform/core/Font.h"
#include "render_model/AreaStyleBlock.h"
#include "render_model/PolylineShape.h"
#include "render_model/QuadShape.h"
#include "render_model/RectShape.h"
#include "render_model/ShapeGroup.h"
#include "render_model/TextElement.h"

namespace chart {

class ViewContext;

/// Shared by the legend content's item list only. The hit box is never styled, so it draws
/// nothing; it covers sample and text and stands for the entry's item. All elements take the
/// z value the content view gives. The context (animation, fonts) is borrowed and may be null.
class LegendItemView {
 public:
  explicit LegendItemView(ViewContext* context);
  LegendItemView(const LegendItemView&) = delete;
  LegendItemView& operator=(const LegendItemView&) = delete;

  /// Copies the block; the item lays out and styles itself anew.
  void setEntry(const AreaStyleBlock& block);
  const AreaStyleBlock& entry() const { return m_block; }
  /// While visible: lays out and styles when needed, then appends sample, text and hit box.
  void collectElements(const RenderTransform& context, std::vector<ShapeElement*>& out);
  /// The size of the entry's text in its font for the context; empty without a target.
  core::Size measureText(const RenderTransform& context);
  /// A change of either rectangle lays the item out anew.
  void setRects(const core::Rect& sampleRect, const core::Rect& textRect);
  const core::Rect& sampleRect() const { return m_sampleRect; }
  const core::Rect& textRect() const { return m_textRect; }
  void setVisible(bool visible) { m_visible = visible; }
  bool isVisible() const { return m_visible; }
  void setTextOptions(const grphcs::TextOptions& options) { m_text.setTextOptions(options); }
  void setZValue(int32_t z);

  TextElement& text() { return m_text; }
  RectShape& hitBox() { return m_hitBox; }
  ShapeGroup& sample() { return m_sample; }
  RectShape& areaSwatch() { return *m_swatch; }
  PolylineShape& lineSample() { return *m_line; }
  QuadShape& marker() { return *m_marker; }

  void layout(const RenderTransform& context);
  /// Text, marker and line styles.
  void applyStyles(const RenderTransform& context);

 private:
  void bindAnimations(ShapeElement& element) const;
  void applyTextStyle(const RenderTransform& context);
  void applyMarkerStyle(const RenderTransform& context);
  void applyLineStyle(const RenderTransform& context);

  ViewContext* m_context;
  AreaStyleBlock m_block;
  TextElement m_text;
  RectShape m_hitBox;
  ShapeGroup m_sample;
  std::shared_ptr<RectShape> m_swatch;
  std::shared_ptr<PolylineShape> m_line;
  std::shared_ptr<QuadShape> m_marker;
  core::KyLogFont m_font;
  bool m_visible = false;
  bool m_laidOut = false;
  bool m_styled = false;
  core::Rect m_sampleRect;
  core::Rect m_textRect;
};

}  // namespace chart
