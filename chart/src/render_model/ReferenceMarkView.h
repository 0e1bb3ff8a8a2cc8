#pragma once
// What the views of a scale's reference lines and reference bands share: their label, their
// item, and building their elements once until invalidated.
#include <cstdint>
#include <vector>

#include "paint/ChartItemRef.h"
#include "platform/core/Geometry.h"
#include "platform/core/Value.h"
#include "render_model/PointLabelView.h"
#include "render_model/RenderTransform.h"

namespace chart {

class ScaleElement;
class ShapeElement;
class ViewContext;

/// Held by its scale element (borrowed as owner), placed through the element's value mapping.
/// A mark whose value does not fit the scale is not placed: it has no geometry and an empty label.
/// Lines and band borders have z 15000, band fills 3000, labels 16000.
class ReferenceMarkView {
 public:
  ReferenceMarkView(ScaleElement& owner, ViewContext* context)
      : m_owner(owner), m_context(context), m_label(nullptr, context) {}
  ReferenceMarkView(const ReferenceMarkView&) = delete;
  ReferenceMarkView& operator=(const ReferenceMarkView&) = delete;
  virtual ~ReferenceMarkView() = default;

  /// Builds once (animators, style, mark, label, hit state), then appends the mark's elements and
  /// its label while it is placed.
  void collectElements(const RenderTransform& context, std::vector<ShapeElement*>& out);
  void setItemRef(const ChartItemRef& item) { m_itemRef = item; }
  const ChartItemRef& itemRef() const { return m_itemRef; }
  void invalidate() {
    m_built = false;
    m_label.invalidate();
  }
  bool isPlaced() const { return m_placed; }
  /// The rectangle the mark covers (corners rounded).
  const core::Rect& hitRect() const { return m_hitRect; }
  PointLabelView& label() { return m_label; }

  /// A number on the scale of its kind (onPoints: a points scale, as the 1-based category
  /// position) or a date on a values scale (its tick count); anything else is refused.
  static bool toScaleValue(const core::Value& value, bool onPoints, int32_t scaleType, double& out);

 protected:
  virtual void applyStyle(const RenderTransform& context) = 0;
  virtual void layoutMark(const RenderTransform& context) = 0;
  virtual void bindAnimators() = 0;
  virtual void layoutLabel(const RenderTransform& context) = 0;
  virtual void updateHitState() = 0;
  virtual void collectOwnElements(const RenderTransform& context,
                                  std::vector<ShapeElement*>& out) = 0;

  /// The label shows text inside the mark's rectangle (widened across a line by the label's size)
  /// by its label area's settings; an unplaced mark's label is emptied.
  void placeLabel(const RenderTransform& context, const tql::WString& text, bool widenAcross);
  /// A pen of the line style, colour and semitransparency; the empty style's pen without a line.
  DrawStyle lineStyle(const RenderTransform& context, const core::KyLine& line,
                      const core::Color& color, double percent) const;
  /// The label and element answer point hits (for the item) only when the mark has a hit text.
  void applyHitState(bool hasHitText, std::initializer_list<ShapeElement*> elements);
  void bindElement(ShapeElement& element) const;
  /// On a points scale, a mark between values (position 2), or automatic (0) on a scale of
  /// slots, lies half a category off its value.
  bool isBetweenCategories(int32_t position) const;

  ScaleElement& m_owner;
  ViewContext* m_context;
  PointLabelView m_label;
  bool m_built = false;
  bool m_placed = false;
  ChartItemRef m_itemRef;
  core::Rect m_hitRect;
};

}  // namespace chart
