#pragma once
// The line that joins a leader label beside the pie to the rim of its slice.
#include <cstdint>

#include "platform/core/Geometry.h"
#include "render_model/AnimationTiming.h"
#include "render_model/PolylineShape.h"
#include "render_model/RenderTransform.h"

namespace chart {

class SliceLeaderLabelView;
class ViewContext;

/// Three points: the slice's rim at its mid angle, the label's near bottom corner and its far
/// bottom corner (kept within the owner's limits), so that the line underlines the label. Shown
/// only for the locations beside the pie (Auto to EmptySpace) while the owner is not hidden. The
/// owner and the context are borrowed; the context may be null (no animation).
class SliceLeaderLine {
 public:
  SliceLeaderLine(SliceLeaderLabelView* owner, ViewContext* context);

  /// Once per build and only with a target: binds and styles the line and, with place, lays it
  /// out and marks it built.
  void layout(const RenderTransform& context, bool place);
  /// Clears the style-hidden flag (and the built flag with it) when it was set.
  void showStyle();
  /// The line draws nothing until it is shown again.
  void hideStyle();
  void invalidate() { m_built = false; }
  /// The owner's leader pen, 33 % darker and max(lineWidthScale, 1) wide, no fill; by the owner's
  /// location: hidden for the rim locations, shown beside the pie, the empty style otherwise.
  void applyStyle(const RenderTransform& context);
  void setZValue(int32_t z) { m_line.setZValue(z); }
  void setGeometryTiming(const AnimationTiming& timing);
  void setStyleTiming(const AnimationTiming& timing);
  void bindAnimators();
  /// From the rim at the anchor's mid angle to the owner's label rectangle.
  void placeAtMidAngle(const RenderTransform& context);
  void setGeometry(const core::Rect& labelRect, double anchorX, double anchorY);

  bool isBuilt() const { return m_built; }
  bool isStyleHidden() const { return m_styleHidden; }
  PolylineShape& line() { return m_line; }
  const PolylineShape& line() const { return m_line; }

 private:
  ViewContext* m_context;
  PolylineShape m_line;
  bool m_built = false;
  bool m_styleHidden = false;
  AnimationTiming m_geometryTiming;
  AnimationTiming m_styleTiming;
  SliceLeaderLabelView* m_owner;
};

}  // namespace chart
