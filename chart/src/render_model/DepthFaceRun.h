#pragma once
// The side and top faces of a 3-D column view that holds none: drawn from the fronts when painted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render_model/PolygonShape.h"
#include "render_model/SteppedSpans.h"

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
  std::size_t partCount() const override { return m_faces.size(); }
  ShapeElement* part(std::size_t k) const override;
  /// Calls visit(point, top) for each face, from the last painted to the first.
  template <class Visit>
  void eachFaceBackward(Visit&& visit) const {
    m_faces.forEachBackward(
        [&](uint32_t face) { visit(static_cast<int32_t>(face >> 1), (face & 1u) != 0); });
  }

 private:
  const Column3DPointView& m_view;
  /// Faces numbered 2 point + (1 for a top face): the faces of a run of columns come as a few
  /// spans, a side and a top face each point (step 1) or one of them (step 2).
  SteppedSpans<2> m_faces;
  mutable DepthFacePart m_part;
};

}  // namespace chart
