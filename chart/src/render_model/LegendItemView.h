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
/// The elements are made when the item first shows (or is asked for one): a legend of many
/// entries shows few of them, and an entry that never shows needs only its block. Once made,
/// they stay while the item is hidden.
class LegendItemView {
 public:
  explicit LegendItemView(ViewContext* context);
  LegendItemView(const LegendItemView&) = delete;
  LegendItemView& operator=(const LegendItemView&) = delete;

  /// Shares the block (never null); the item lays out and styles itself anew.
  void setEntry(std::shared_ptr<const AreaStyleBlock> block);
  /// The same for a block of its own.
  void setEntry(const AreaStyleBlock& block);
  /// The block; an empty one before the first setEntry.
  const AreaStyleBlock& entry() const { return *m_block; }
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
  void setTextOptions(const grphcs::TextOptions& options) {
    elements().text.setTextOptions(options);
  }
  void setZValue(int32_t z);
  /// Whether the elements have been made.
  bool hasElements() const { return m_elements != nullptr; }

  TextElement& text() { return elements().text; }
  RectShape& hitBox() { return elements().hitBox; }
  ShapeGroup& sample() { return elements().sample; }
  RectShape& areaSwatch() { return *elements().swatch; }
  PolylineShape& lineSample() { return *elements().line; }
  QuadShape& marker() { return *elements().marker; }

  void layout(const RenderTransform& context);
  /// Text, marker and line styles.
  void applyStyles(const RenderTransform& context);

 private:
  /// Sample (area swatch, line, marker), text and hit box, and the text's log font.
  struct Elements {
    Elements();
    TextElement text;
    RectShape hitBox;
    ShapeGroup sample;
    std::shared_ptr<RectShape> swatch;
    std::shared_ptr<PolylineShape> line;
    std::shared_ptr<QuadShape> marker;
    core::KyLogFont font;
  };

  /// Makes the elements at the item's z value when there are none yet.
  Elements& elements();
  static core::Size measureWith(const RenderTransform& context, const tql::WString& text,
                                const core::KyLogFont& font);
  void bindAnimations(ShapeElement& element) const;
  void applyTextStyle(const RenderTransform& context);
  void applyMarkerStyle(const RenderTransform& context);
  void applyLineStyle(const RenderTransform& context);

  ViewContext* m_context;
  std::shared_ptr<const AreaStyleBlock> m_block;
  std::unique_ptr<Elements> m_elements;
  int32_t m_z = 0;
  bool m_visible = false;
  bool m_laidOut = false;
  bool m_styled = false;
  core::Rect m_sampleRect;
  core::Rect m_textRect;
};

}  // namespace chart
