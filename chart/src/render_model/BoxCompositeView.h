#pragma once
// The band-shaped twin of the composite view: a band background and a band frame.
#include "render_model/BoxShape.h"
#include "render_model/BoxShapeEx.h"
#include "render_model/ChartView.h"

namespace chart {

/// The background and frame of a slice's edge label. As the composite view, its background takes
/// the owner's background colour and its frame the owner's border and colours unless the
/// decoration is suppressed, when both take the empty style; the owner places the band.
class BoxCompositeView : public ChartView {
 public:
  BoxCompositeView(AreaView* owner, ViewContext* context);

  /// Prepares with layout, then appends the background and the frame.
  void collectElements(const RenderTransform& context,
                       std::vector<ShapeElement*>& elements) override;
  void setZValue(int32_t z) override;
  void setGeometryTiming(const AnimationTiming& timing) override;
  void setStyleTiming(const AnimationTiming& timing) override;
  core::Size size() const override { return bounds().size(); }

  void suppressDecoration();
  void restoreDecoration();
  bool isDecorationSuppressed() const { return m_decorationSuppressed; }
  /// Invalidates, then animates the background and then the frame to the band.
  void setGeometry(const BoxGeometry& geometry);
  const BoxGeometry& geometry() const { return m_background.geometry(); }
  void setBackgroundHitTestable(bool hitTestable) { m_background.setHitTestable(hitTestable); }
  void setBackgroundItem(bool visible, const ChartItemRef& item);
  void applyStyles(const RenderTransform& context) override;

  BoxShape& background() { return m_background; }
  const BoxShape& background() const { return m_background; }
  BoxShapeEx& frame() { return m_frame; }
  const BoxShapeEx& frame() const { return m_frame; }

 protected:
  void layout(const RenderTransform&) override {}
  void bindAnimations() override;

 private:
  BoxShape m_background;
  BoxShapeEx m_frame;
  bool m_decorationSuppressed = false;
};

}  // namespace chart
