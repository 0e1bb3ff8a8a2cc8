#pragma once
// Outline paths of column and bar bodies, whose ends cut at a plot limit are filled as a wave and
// left out of the stroke, and the two frame painters beside them: a rectangle turned about its
// centre and the edges of a ring sector.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace grphcs {
class BrushBase;
struct GraphicsPath;
struct IGraphics;
struct PenSpec;
}  // namespace grphcs

namespace chart {

/// Which edges of a ring sector drawSectorOutline strokes.
enum SectorPiece : int32_t {
  kSectorOuterArc = 1,
  kSectorInnerArc = 2,
  kSectorFirstEdge = 4,
  kSectorSecondEdge = 8,
};

/// A new closed path of a column body: top edge (a wave when cut), right, bottom (a wave when
/// cut), left. Empty without a target or when it makes no path.
com::ComPtr<grphcs::GraphicsPath> buildColumnFillPath(const core::Rect& rect, bool cutTop,
                                                      bool cutBottom, grphcs::IGraphics* target);
/// A new open stroke path of a column body: the cut edges are left out (a cut bottom becomes a
/// figure break), so they are never stroked.
com::ComPtr<grphcs::GraphicsPath> buildRectPath(const core::Rect& rect, bool cutTop, bool cutBottom,
                                                grphcs::IGraphics* target);
/// A new closed path of a bar body: right edge (a wave when cut), bottom, left (a wave when
/// cut), top.
com::ComPtr<grphcs::GraphicsPath> buildBarFillPath(const core::Rect& rect, bool cutRight,
                                                   bool cutLeft, grphcs::IGraphics* target);
/// The open stroke path of a bar body with the cut edges left out.
com::ComPtr<grphcs::GraphicsPath> buildBarRectPath(const core::Rect& rect, bool cutRight,
                                                   bool cutLeft, grphcs::IGraphics* target);
/// Appends two S-shaped swings from one point to the other through their midpoint (single
/// precision); nothing without a path.
void addWaveSegment(const grphcs::PointF& from, const grphcs::PointF& to,
                    grphcs::GraphicsPath* path);

/// Fills the column body with brush (when given), then strokes its open outline with pen (when
/// given). The bar form does the same with the bar's paths.
void paintRectShape(grphcs::IGraphics* target, const core::Rect& rect, bool cutTop, bool cutBottom,
                    const grphcs::BrushBase* brush, const grphcs::PenSpec* pen);
void paintBarRectShape(grphcs::IGraphics* target, const core::Rect& rect, bool cutRight,
                       bool cutLeft, const grphcs::BrushBase* brush, const grphcs::PenSpec* pen);

/// Strokes rect turned by angle (radians) about its centre: the plain rectangle for exactly 0
/// and exactly pi, else a closed path mapped by the rotation (taken in single precision).
void drawRotatedRectangle(grphcs::IGraphics* target, const grphcs::PenSpec& pen,
                          const core::Rect& rect, double angle);

/// Strokes the pieces (SectorPiece bits) of the ring sector about centre between radius A and
/// radius B from angle 1 to angle 2 (radians, counterclockwise from +x with y up), each piece a
/// figure of its own: first edge, outer arc (radius B), second edge, inner arc (radius A).
void drawSectorOutline(grphcs::IGraphics* target, const grphcs::PenSpec& pen,
                       const core::Point& centre, int32_t radiusA, int32_t radiusB, int32_t pieces,
                       double angle1, double angle2);

}  // namespace chart
