#pragma once
// One outline stroked again where it was, point after point (the floors of a band, a thousand
// points to a pixel): the drawings after one that changed no pixel are left out.
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/Pen.h"

namespace chart {

/// Strokes outlines, leaving out a stroke of the outline and pen drawn last when that drawing
/// left every pixel it reaches as it was and nothing drawn since reached them: a stroke is a
/// function of the pixels under it, so it changes none again. The caller tells of whatever else
/// it draws in between (touch) and changes neither clip nor transformation. Active only on a
/// target that keeps nothing but its pixels and draws untransformed; elsewhere every stroke is
/// drawn.
class SettledRepeat {
 public:
  explicit SettledRepeat(grphcs::IGraphics* target);

  /// The strokes left out so far.
  int64_t leftOut() const { return m_leftOut; }
  /// drawPolygon(&pen, corners, count), or nothing where it would change no pixel.
  void drawPolygon(const grphcs::PenSpec& pen, const core::Point* corners, int32_t count);
  /// Something else is drawn within box.
  void touch(const core::Rect& box);

 private:
  grphcs::IGraphics* m_target;
  com::ComPtr<grphcs::GraphicsPixelReader> m_reader;
  /// The outline and pen drawn last, and the box its stroke may reach.
  std::vector<core::Point> m_corners;
  grphcs::PenSpec m_pen;
  core::Rect m_box;
  /// Whether drawing them again changes no pixel.
  bool m_settled = false;
  std::vector<uint32_t> m_before;
  std::vector<uint32_t> m_after;
  int64_t m_leftOut = 0;
};

}  // namespace chart
