#pragma once
// A scale view's drawing element as the point views map their values through it.
#include <optional>

#include "render_model/ScaleDrawElement.h"
#include "render_model/ScaleElement.h"
#include "render_model/ScaleView.h"

namespace chart {

/// Borrowed for one layout; made only for a scale with a drawing element.
struct ScaleMapping {
  ScaleView* scale;
  ScaleDrawElement* element;
  /// A straight element's terms, read when the mapping is made: a series maps every one of its
  /// points, and reading the range and the plot's edges for each was a part of the layout.
  std::optional<ScaleElement::LinearMapping> linear;

  /// None for a null scale or one that makes no drawing element.
  static std::optional<ScaleMapping> of(ScaleView* scale) {
    if (!scale) return std::nullopt;
    ScaleDrawElement* element = scale->drawElement().get();
    if (!element) return std::nullopt;
    const auto* straight = dynamic_cast<const ScaleElement*>(element);
    return ScaleMapping{scale, element,
                        straight ? std::optional(straight->linearMapping()) : std::nullopt};
  }

  float valueToPixel(double value) const {
    return linear ? linear->map(value) : element->valueToCoordinate(value);
  }
  /// The scale's values run along y.
  bool isVertical() const { return scale->scaleKind() == ScaleView::kVertical; }
  /// A flat element, not an arc.
  bool isStraight() const { return !element->isCircular(); }
  const core::Rect& plotRect() const { return element->plotRect(); }
};

}  // namespace chart
