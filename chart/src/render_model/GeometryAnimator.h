#pragma once
// The animator of a shape family's geometry.
#include <optional>

#include "render_model/ElementAnimator.h"
#include "render_model/ShapeGeometry.h"

namespace chart {

template <class G>
class GeometryShapeElement;

/// One per element of the family G (see GeometryTraits for equality, emptiness and
/// interpolation). After every step the element drops what it built from its geometry.
template <class G>
class GeometryAnimator final : public ElementAnimator {
 public:
  explicit GeometryAnimator(GeometryShapeElement<G>& element) : m_element(element) {}

  /// A target equal to the end value changes nothing, even while running. Without a timeline, with
  /// a zero duration, or while the element's geometry is still empty, the geometry is set at once;
  /// otherwise the running animation is stopped and a new one runs from the current geometry.
  void animateTo(const G& target) {
    if (m_end && GeometryTraits<G>::same(target, *m_end)) return;
    if (!timeline()) {
      m_element.setGeometry(target);
      return;
    }
    stop();
    if (timing().duration == 0.0 || GeometryTraits<G>::isEmpty(m_element.geometry())) {
      m_element.setGeometry(target);
      return;
    }
    m_start = m_element.geometry();
    m_end = target;
    startTimeline();
  }

  void apply(double progress) override {
    if (!m_end) return;
    GeometryTraits<G>::interpolate(m_start, *m_end, progress, m_element.geometry());
    m_element.geometryChanged();
  }

  const std::optional<G>& endValue() const { return m_end; }

 private:
  void clearEnd() override { m_end.reset(); }

  GeometryShapeElement<G>& m_element;
  G m_start{};
  std::optional<G> m_end;
};

}  // namespace chart
