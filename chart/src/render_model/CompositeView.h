#pragma once
// A view that draws a frame: a background rectangle and a border element of its own.
#include "render_model/BorderShape.h"
#include "render_model/ChartView.h"
#include "render_model/RectShape.h"

namespace chart {

/// The base of the areas' content views and the box of every point label. Its background takes
/// the owner's background colour and its frame the owner's border and border colour, unless the
/// decoration is suppressed (hidden labels), when both animate to the empty style. Derived views
/// place the two elements (layout does nothing here). A copy shares nothing that animates: its
/// elements start without animators (a view copied to be measured needs none).
class CompositeView : public ChartView {
 public:
  CompositeView(AreaView* owner, ViewContext* context);
  CompositeView(const CompositeView&) = default;

  /// Prepares with layout, then appends the background and the frame (also without a target,
  /// unprepared).
  void collectElements(const RenderTransform& context,
                       std::vector<ShapeElement*>& elements) override;
  void setZValue(int32_t z) override;
  /// Store the timing and bind the background's and frame's animators with it.
  void setGeometryTiming(const AnimationTiming& timing) override;
  void setStyleTiming(const AnimationTiming& timing) override;
  core::Size size() const override;

  /// Invalidate when the flag changes.
  void suppressDecoration();
  void restoreDecoration();
  bool isDecorationSuppressed() const { return m_decorationSuppressed; }
  bool ownsElement(const ShapeElement* element) const {
    return element == &m_background || element == &m_frame;
  }
  /// Invalidates, then animates the background and then the frame to the geometry (two corners
  /// and an angle).
  void setGeometry(const ParamGeometry& geometry);
  const ParamGeometry& geometry() const { return m_background.geometry(); }
  void setBackgroundHitTestable(bool hitTestable) { m_background.setHitTestable(hitTestable); }
  /// Shows the background to point hits; when visible, it also stands for the item.
  void setBackgroundItem(bool visible, const ChartItemRef& item);

  RectShape& background() { return m_background; }
  const RectShape& background() const { return m_background; }
  BorderShape& frame() { return m_frame; }
  const BorderShape& frame() const { return m_frame; }

 protected:
  /// applyBackgroundStyle, then applyFrameStyle.
  void applyStyles(const RenderTransform& context) override;
  void layout(const RenderTransform&) override {}
  void bindAnimations() override;
  /// The owner's background colour as the brush, nothing else.
  void applyBackgroundStyle(const RenderTransform& context);
  /// The owner's border (taken at once), its colour as the pen and the background colour as the
  /// brush; when suppressed, the empty style and the border as it was.
  void applyFrameStyle(const RenderTransform& context);

 private:
  RectShape m_background;
  BorderShape m_frame;
  bool m_decorationSuppressed = false;
};

}  // namespace chart
