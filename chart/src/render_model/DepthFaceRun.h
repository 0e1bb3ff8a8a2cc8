#pragma once
// The side and top faces of a 3-D column view that holds none: drawn from the fronts when painted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render_model/PolygonShape.h"

namespace chart {

class Column3DPointView;

/// One face made for the moment from its front: the geometry, style, item and flags the view
/// would hold for it, with the bounds its path would give.
class DepthFacePart final : public PolygonShape {
 public:
  void place(PathGeometry geometry, const DrawStyle& style, const ChartItemRef& item, bool visible,
             int32_t z);
};

/// The faces of one z value of a view, in the order the view would collect held faces: by point,
/// a point's side face before its top face. Each face is a part, so that hits, hit shapes and
/// the markup's groups go face by face; part k is valid until the next call of part or paint.
/// Borrows the view, which owns the run.
class DepthFaceRun final : public PolygonShape {
 public:
  DepthFaceRun(const Column3DPointView& view, int32_t z);

  /// Empties the run and gives it z: a run is reused when the view builds its runs again, so
  /// that an element list collected before stays valid.
  void reset(int32_t z);
  /// Appends a face (a point index is never negative); faces are added in the order painted.
  void add(int32_t point, bool top);
  void paint(const RenderTransform& context) override;
  std::size_t partCount() const override { return m_count; }
  ShapeElement* part(std::size_t k) const override;
  /// Calls visit(point, top) for each face, from the last painted to the first.
  template <class Visit>
  void eachFaceBackward(Visit&& visit) const {
    for (std::size_t s = m_spans.size(); s-- > 0;) {
      const Span& span = m_spans[s];
      for (uint32_t k = span.count; k-- > 0;) {
        const uint32_t face = span.first + k * span.step;
        visit(static_cast<int32_t>(face >> 1), (face & 1u) != 0);
      }
    }
  }

 private:
  /// Faces numbered 2 point + (1 for a top face) that step evenly: the faces of a run of columns
  /// come as a few spans, a side and a top face each point (step 1) or one of them (step 2).
  struct Span {
    uint32_t first = 0;
    uint32_t count = 0;
    uint32_t step = 1;
    /// The faces of the spans before.
    uint32_t before = 0;
  };
  const Span& spanOf(std::size_t k) const;

  const Column3DPointView& m_view;
  std::vector<Span> m_spans;
  std::size_t m_count = 0;
  mutable DepthFacePart m_part;
};

}  // namespace chart
