#pragma once
// The animator of a shape element's pen and brush.
#include <optional>

#include "paint/DrawStyle.h"
#include "render_model/ElementAnimator.h"

namespace chart {

class ShapeElement;

/// Pen colour, pen width and brush colour move to their target; every other pen field (dashes,
/// caps, joins) switches at once when an animation starts.
class StyleAnimator final : public ElementAnimator {
 public:
  explicit StyleAnimator(ShapeElement& element) : m_element(element) {}

  /// Without a timeline the style is set at once. A target whose pen and brush colour equal the
  /// running end value changes nothing.
  void animateTo(const DrawStyle& target);
  /// Width: from + (to - from) x t, and 0 once below 0.5 when the target width is exactly 0 (a pen
  /// fading out does not linger as a hairline). Colours: each channel interpolated and truncated.
  void apply(double progress) override;
  const std::optional<DrawStyle>& endValue() const { return m_end; }

 private:
  void clearEnd() override { m_end.reset(); }

  ShapeElement& m_element;
  DrawStyle m_start;
  std::optional<DrawStyle> m_end;
};

}  // namespace chart
