#pragma once
// A slice label written along the slice's outer edge, inside a band with its own background and
// frame.
#include <vector>

#include "platform/core/Geometry.h"
#include "render_model/BoxCompositeView.h"
#include "render_model/BoxTextElement.h"
#include "render_model/BoxedLabelView.h"
#include "render_model/SliceAnchor.h"

namespace chart {

/// Holds the band (background and frame), the text along it, a marker (edge labels show none)
/// and a copy of the slice's anchor, which the pie point view writes before it has the label
/// laid out again. An empty text collects nothing; without a target nothing is prepared.
class SliceLabelView : public BoxedLabelView<BoxCompositeView, BoxTextElement> {
 public:
  SliceLabelView(IChartLabelArea* labelArea, ViewContext* context);

  /// Prepares with layout, then the band's background and frame, the marker and the text.
  void collectElements(const RenderTransform& context,
                       std::vector<ShapeElement*>& elements) override;
  void setZValue(int32_t z) override;
  /// Places the band and leaves the free-space set.
  void layoutAtAnchor(const RenderTransform& context,
                      const std::vector<ShapeElement*>& sorted) override;

  /// The band's preparation, then, unless prepared or without a target, the bindings, the styles
  /// and with withLayout the layout.
  void prepare(const RenderTransform& context, bool withLayout);
  /// The stored anchor point when fixed (rounded), else the middle of the band.
  core::Point anchorPoint() const;
  /// The band that holds the text along the slice's edge, as narrow in angle as the text allows
  /// (to within 0.01 radian), centred on the slice's middle; the whole slice's arc when even that
  /// does not hold the text. Outside the slice for Edge and EdgeAuto, one font height inside it
  /// for EdgeInside, of no radius for other locations.
  BoxGeometry fitEdgeBox(const RenderTransform& context);
  /// Moves the band and the text to fitEdgeBox and the marker to nothing.
  void placeEdgeBox(const RenderTransform& context);
  /// The point half-way through the band at its middle angle, rounded half away from zero.
  core::Point bandMidpoint() const;

  void setAnchor(const SliceAnchor& anchor) { m_anchor = anchor; }
  const SliceAnchor& anchor() const { return m_anchor; }
  BoxCompositeView& band() { return m_frame; }
  const BoxCompositeView& band() const { return m_frame; }
  BoxTextElement& textElement() { return m_text; }
  const BoxTextElement& textElement() const { return m_text; }

 protected:
  virtual void layout(const RenderTransform& context) = 0;
  void applyStyles(const RenderTransform& context);
  /// The target's font height for the text's font; 0 without a target.
  int32_t fontHeight(const RenderTransform& context) const;

 private:
  SliceAnchor m_anchor;
};

}  // namespace chart
