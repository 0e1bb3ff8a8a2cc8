#pragma once
// The text box beside a data point (and the title box of a scale): an optional marker and one
// text in a bordered box, placed by the label area's location, turned by its orientation and kept
// inside a limiting rectangle.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "render_model/BoxedLabelView.h"
#include "render_model/CompositeView.h"
#include "render_model/LabelViewBase.h"
#include "render_model/TextElement.h"

namespace chart {

/// The label's box: a composite view whose styles the label applies itself.
class LabelFrame final : public CompositeView {
 public:
  using CompositeView::applyStyles;
  using CompositeView::CompositeView;
};

/// Boxes are laid out left to right: the left border margin, the marker (a square of the font's
/// height) and a gap when the label area shows one, the text, a gap and the right margin. Without
/// a target nothing is measured or prepared; an empty text gives an empty box and no elements.
class PointLabelView : public BoxedLabelView<LabelFrame, TextElement> {
 public:
  /// The sizes of one measurement: the unturned box, the box turned by textAngle, the marker.
  struct Measure {
    core::Size box;
    core::Size turned;
    core::Size marker;
  };

  PointLabelView(IChartLabelArea* labelArea, ViewContext* context);

  /// Nothing for an empty text; else prepares with layout and appends the box's background and
  /// frame, the marker and the text.
  void collectElements(const RenderTransform& context,
                       std::vector<ShapeElement*>& elements) override;
  void setZValue(int32_t z) override;
  void layoutAtAnchor(const RenderTransform& context,
                      const std::vector<ShapeElement*>& sorted) override;

  /// The sizes for the context; a turned size is limited to maxSize unless that is empty.
  Measure measure(const RenderTransform& context, const core::Size& maxSize);
  /// While held, a measurement is answered again for the same text, size limit, target, scales
  /// and hidden state without measuring: a pass that stacks labels measures each of them many
  /// times and changes nothing else a measurement depends on. Releasing forgets it.
  void holdMeasurement(bool hold);
  /// The bounding box, plus one and truncated, of box turned by angle; limited to maxSize unless
  /// that is empty.
  static core::Size turnedSize(const core::Size& box, float angle, const core::Size& maxSize);
  /// Where the box's centre goes: the stored anchor point when fixed, else the placement point
  /// clamped into the limits.
  virtual core::Point position(const RenderTransform& context, const core::Size& size);
  /// As position, but an EmptySpace label (by its stored location) searches the free space among
  /// the elements.
  core::Point anchorPoint(const RenderTransform& context, const core::Size& size,
                          const std::vector<ShapeElement*>& elements);
  /// The centre that the label area's location gives, before clamping.
  core::Point placementPoint() const;
  /// The box at its position, turned size, for the limits.
  virtual core::Rect labelRect(const RenderTransform& context);
  /// Moves p so that a box of size s centred there lies inside rect; a box larger than rect ends
  /// with its left and top edges on rect's.
  static void clampToRect(core::Point& p, const core::Size& s, const core::Rect& rect);

  /// The rectangle the label must stay inside; the owner writes it before layout.
  void setLimits(const core::Rect& limits) { m_limits = limits; }
  const core::Rect& limits() const { return m_limits; }
  int32_t zValue() const { return m_zValue; }
  TextElement& textElement() { return m_text; }
  const TextElement& textElement() const { return m_text; }
  LabelFrame& frame() { return m_frame; }
  const LabelFrame& frame() const { return m_frame; }

  /// The frame's preparation, then, unless prepared or without a target, the bindings, the
  /// styles and with withLayout the layout.
  void prepare(const RenderTransform& context, bool withLayout);

 protected:
  /// An EmptySpace label joins the free-space set; any other is measured for the context's area
  /// and placed at its position.
  virtual void layout(const RenderTransform& context);
  void applyStyles(const RenderTransform& context);
  /// Sets the box, the text and the marker around p, turned by angle.
  void placeContent(const RenderTransform& context, const Measure& sizes, const core::Point& p,
                    float angle);
  /// The text's place for a box centred at p: its anchor point at the box's top left after the
  /// marker, turned about p by angle.
  virtual TextGeometry textFrame(const RenderTransform& context, const core::Point& p,
                                 const Measure& sizes, float angle) const;
  /// Measures for room, places at anchorPoint among the sorted elements and leaves the
  /// free-space set.
  void placeAtAnchor(const RenderTransform& context, const std::vector<ShapeElement*>& sorted,
                     const core::Size& room);
  /// The space between marker and text, and after the text: 2 pixels by the line-width scale.
  float gap(const RenderTransform& context) const;
  /// The breadth-first search for a box of size s over what is drawn under the label.
  core::Point freePlace(const core::Size& s, const std::vector<ShapeElement*>& elements) const;

 private:
  void measureBox(const RenderTransform& context, const core::Size& maxSize, Measure& out);

  /// A measurement kept while held, with what it was made for.
  struct HeldMeasure {
    tql::WString text;
    core::Size maxSize;
    grphcs::IGraphics* target = nullptr;
    double lineWidthScale = 0.0;
    double fontScale = 0.0;
    bool monochrome = false;
    bool hidden = false;
    Measure sizes;

    bool answers(const PointLabelView& label, const RenderTransform& context,
                 const core::Size& limit) const;
  };

  float m_spacing = 2.0f;
  int32_t m_zValue = 0;
  core::Rect m_limits;
  bool m_holdMeasurement = false;
  std::optional<HeldMeasure> m_held;
};

}  // namespace chart
