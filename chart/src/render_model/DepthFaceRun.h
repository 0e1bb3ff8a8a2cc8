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
  /// One word a face: a run of a million columns holds two million of them.
  struct Face {
    uint32_t point : 31 = 0;
    uint32_t top : 1 = 0;
  };

  DepthFaceRun(const Column3DPointView& view, int32_t z);

  /// Empties the run and gives it z: a run is reused when the view builds its runs again, so
  /// that an element list collected before stays valid.
  void reset(int32_t z);
  /// Counts a face that add will bring, so that the first add makes room for all of them at
  /// once rather than doubling the list (a point index is never negative).
  void expect() { ++m_expected; }
  void add(int32_t point, bool top) {
    if (m_faces.empty()) m_faces.reserve(m_expected);
    m_faces.push_back(Face{static_cast<uint32_t>(point), top ? 1u : 0u});
  }
  void paint(const RenderTransform& context) override;
  std::size_t partCount() const override { return m_faces.size(); }
  ShapeElement* part(std::size_t k) const override;
  /// The faces in the order they are painted.
  const std::vector<Face>& faces() const { return m_faces; }

 private:
  const Column3DPointView& m_view;
  std::vector<Face> m_faces;
  std::size_t m_expected = 0;
  mutable DepthFacePart m_part;
};

}  // namespace chart
