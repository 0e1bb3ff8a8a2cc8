#pragma once
// The path object of the drawing target.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/GraphicsIds.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace grphcs {

/// A sequence of figures made of lines, elliptic arcs and cubic Bezier curves, built in the
/// target's user coordinates. Consecutive segments of one figure are joined (a segment that does
/// not start where the figure stands is reached by a line); closeFigure joins the last point to
/// the first and ends the figure; startFigure ends it open. Arcs take degrees, counterclockwise
/// from +x with y up, on the ellipse inscribed in the box; a sweep beyond +-360 is limited to it.
/// Every operation checks its input: non-finite numbers or a negative box give E_INVALIDARG and
/// leave the path as it was; a path that would grow beyond kMaxElements gives E_OUTOFMEMORY.
struct GraphicsPath : IUnknown {
  static constexpr IID iid = ids::kIID_GraphicsPath;
  static constexpr int32_t kMaxElements = 1 << 22;

  /// kFillModeAlternate or kFillModeWinding; other values give E_INVALIDARG.
  virtual HRESULT setFillMode(int32_t mode) = 0;
  virtual HRESULT addLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual HRESULT addLinePoints(const core::Point& from, const core::Point& to) = 0;
  virtual HRESULT addLineF(float x1, float y1, float x2, float y2) = 0;
  virtual HRESULT addLinePointsF(const PointF& from, const PointF& to) = 0;
  virtual HRESULT addArc(int32_t x, int32_t y, int32_t width, int32_t height, double startAngle,
                         double sweepAngle) = 0;
  virtual HRESULT addArcRect(const core::Rect& rect, double startAngle, double sweepAngle) = 0;
  virtual HRESULT addArcF(float x, float y, float width, float height, double startAngle,
                          double sweepAngle) = 0;
  virtual HRESULT addBezier(const core::Point& p0, const core::Point& c1, const core::Point& c2,
                            const core::Point& p1) = 0;
  virtual HRESULT addBezierF(const PointF& p0, const PointF& c1, const PointF& c2,
                             const PointF& p1) = 0;
  virtual HRESULT closeFigure() = 0;
  virtual HRESULT startFigure() = 0;
  /// A closed figure of its own: from the centre of the rectangle to the arc's start, the arc,
  /// back to the centre.
  virtual HRESULT addPie(const core::Rect& rect, double startAngle, double sweepAngle) = 0;
  /// Maps every point added so far.
  virtual HRESULT transform(float m11, float m12, float m21, float m22, float dx, float dy) = 0;
  /// Appends the figures of another path made by a target of this platform (a foreign path gives
  /// E_INVALIDARG); the appended figures stand on their own.
  virtual HRESULT addPath(GraphicsPath* other) = 0;
  /// Whether the point lies inside the filled path under its fill mode.
  virtual HRESULT containsPoint(const core::Point& point, bool* inside) = 0;
  /// The smallest rectangle that holds the path's curves; (0, 0, 0, 0) for an empty path.
  virtual HRESULT getBounds(RectF* bounds) = 0;

 protected:
  ~GraphicsPath() = default;
};

}  // namespace grphcs
