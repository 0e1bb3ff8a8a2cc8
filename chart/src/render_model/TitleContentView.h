#pragma once
// The content of the chart's title area: its background, its frame and the title text.
#include "render_model/CompositeView.h"
#include "render_model/TextElement.h"

namespace chart {

class AreaModel;

/// Takes font, colour and text from its area model, which is also the owner of its background
/// and frame, and draws the title centred in its content rectangle. A view of no width or no
/// height contributes no elements.
class TitleContentView : public CompositeView {
 public:
  TitleContentView(AreaModel* model, ViewContext* context);
  TitleContentView(const TitleContentView&) = default;

  /// Background, frame and title, in this order.
  void collectElements(const RenderTransform& context,
                       std::vector<ShapeElement*>& elements) override;
  void setZValue(int32_t z) override;
  /// The size the title needs within available (the border's room included), at most available.
  core::Size preferredSize(const RenderTransform& context, const core::Size& available);
  AreaModel* areaModel() const { return m_model; }
  /// The title's text, its options (centred, word-wrapped, ellipsis), its font for the context and
  /// its colour (opaque black in black-and-white output).
  void applyTextStyle(const RenderTransform& context);

  TextElement& title() { return m_title; }

 protected:
  void applyStyles(const RenderTransform& context) override;
  /// Background and frame to the bounds, the title to the content rectangle.
  void layout(const RenderTransform& context) override;
  /// The composite's animators with the view's timings, the title's with the context's defaults.
  void bindAnimations() override;

 private:
  AreaModel* m_model;
  TextElement m_title;
  core::KyLogFont m_titleFont;
};

}  // namespace chart
