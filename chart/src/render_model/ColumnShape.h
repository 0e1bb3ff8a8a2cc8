#pragma once
// Column bars, whose edges may be drawn as waves where a bar is cut off at the plot's edge.
#include "render_model/RectShape.h"

namespace chart {

/// A RectShape whose four edges are each straight or a wave (all straight at construction).
/// Painting and hit tests are the rectangle's.
class ColumnShape : public RectShape {
 public:
  ColumnShape() = default;
  ColumnShape(const ColumnShape&) = default;

  /// Stores the flags; drops the cached path when any of them changed.
  void setEdgeFlags(bool top, bool left, bool bottom, bool right);
  bool isTopWavy() const { return m_top; }
  bool isLeftWavy() const { return m_left; }
  bool isBottomWavy() const { return m_bottom; }
  bool isRightWavy() const { return m_right; }

 protected:
  /// Edge by edge from (x1, y1): top, right, bottom, left, closed and turned; a bar thinner than
  /// the threshold (unturned) is one segment.
  void buildPath(grphcs::IGraphics* target) override;
  void addEdge(const grphcs::PointF& from, const grphcs::PointF& to, bool wavy,
               grphcs::GraphicsPath& path) const;
  /// Two Bezier curves from one point to the other through their midpoint, bulging to either side
  /// by 0.3 of the half distance.
  void addWaveSegment(const grphcs::PointF& from, const grphcs::PointF& to,
                      grphcs::GraphicsPath& path) const;

 private:
  bool m_top = false;
  bool m_left = false;
  bool m_right = false;
  bool m_bottom = false;
};

}  // namespace chart
