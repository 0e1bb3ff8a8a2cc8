#pragma once
// What the label views with a box share: the box (background and frame), the text, and the
// operations on them that do not depend on the box's shape.
#include "module/ModuleStatics.h"
#include "paint/DrawStyle.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/IGraphics.h"
#include "render_model/LabelViewBase.h"

namespace chart {

/// Frame is the composite view of the box (a rectangle or a band), Text the text element that
/// goes in it. The box takes its colours from the label's style adapter and stands for the
/// label's item in hit tests.
template <class Frame, class Text>
class BoxedLabelView : public LabelViewBase {
 public:
  BoxedLabelView(IChartLabelArea* labelArea, ViewContext* context)
      : LabelViewBase(labelArea, context), m_frame(styleAdapter(), context) {
    m_frame.setBackgroundHitTestable(true);
  }

  /// Suppress (restore) the box's decoration; nothing when already hidden (shown).
  void hide() override {
    if (isHidden()) return;
    m_frame.suppressDecoration();
    setHidden(true);
    invalidate();
  }
  void show() override {
    if (!isHidden()) return;
    m_frame.restoreDecoration();
    setHidden(false);
    invalidate();
  }
  void setGeometryTiming(const AnimationTiming& timing) override {
    m_frame.setGeometryTiming(timing);
    m_geometryTiming = timing;
    bindGeometryAnimations({&marker(), &m_text});
  }
  void setStyleTiming(const AnimationTiming& timing) override {
    m_frame.setStyleTiming(timing);
    m_styleTiming = timing;
    bindStyleAnimations({&marker(), &m_text});
  }
  void setText(const tql::WString& text) override {
    m_text.setText(text);
    invalidate();
  }
  void setHitItem(bool visible, const ChartItemRef& item) override {
    m_frame.setBackgroundItem(visible, item);
    invalidate();
  }
  const tql::WString& text() const override { return m_text.text(); }

  /// The marker's square, the height of the text's font a side; empty without a marker or a
  /// drawing target.
  core::Size markerSize(const RenderTransform& context) const {
    if (marker().markerKind() == QuadShape::None || !context.target) return core::kEmptySize;
    int32_t side = 0;
    context.target->getFontHeight(m_text.font(), &side);
    return core::Size(side, side);
  }

 protected:
  BoxedLabelView(const BoxedLabelView&) = delete;

  void bindAnimations() {
    bindGeometryAnimations({&marker(), &m_text});
    bindStyleAnimations({&marker(), &m_text});
  }
  /// The text in the style adapter's colour (nothing while hidden), its font, wrapped.
  void applyTextStyle(const RenderTransform& context) {
    DrawStyle textStyle = defaultDrawStyle();
    if (!isHidden()) textStyle.brush().color = style().textColor();
    m_text.animateDrawStyleTo(textStyle);
    m_text.setTextOptions(grphcs::TextOptions{0, 0, true, true, false, 1, 4});
    m_text.setFont(logFont(context, style().font()));
  }

  Frame m_frame;
  Text m_text;
};

}  // namespace chart
