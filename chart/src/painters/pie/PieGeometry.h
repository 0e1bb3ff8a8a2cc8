#pragma once
// The geometry that the pie and donut painters share: sector angles turned into screen and arc
// angles, the outline of a sector, the wall band of a 3-D sector, the sweep of the entrance
// animation and the slide of a sector towards its place.
//
// Sector angles are radians clockwise from twelve o'clock; screen angles are radians
// counter-clockwise from three o'clock with y up, so the point at screen angle a of radius r lies
// at (cx + r cos a, cy - r sin a); arc angles are the target's degrees in that sense.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace grphcs {
struct GraphicsPath;
struct IGraphics;
}  // namespace grphcs

namespace chart {

struct AnimationTransform;

/// Two arc angles in degrees; a sector's first lies above (counter-clockwise of) its second.
struct PieArcAngles {
  double first = 0.0;
  double second = 0.0;
};

/// The screen angle of sector angle t: pi/2 - t, brought into [0, 2 pi) when negative.
double pieScreenAngle(double t);
/// The screen angle of the middle of a sector: pi/2 - (start + end) / 2, plus 2 pi when negative.
double pie_label_mid_angle(double end, double start);

/// The arc angles of two sector angles on an ellipse whose vertical radius is squash times the
/// horizontal one: the angle of the ray through the rim point, falling from 90 at twelve o'clock
/// through 0, -90 and -180 to -270 at the next twelve o'clock. Squash 1 gives 90 minus the angle
/// in degrees.
PieArcAngles pie_arc_angles(double t1, double t2, double squash);
/// The same for max(t1, pi/2) and min(t2, 3 pi/2): the part of a sector on the front half.
PieArcAngles pie_front_arc_angles(double t1, double t2, double squash);

/// A new path with the closed outline of a sector from screen angle a0 down to a1 (radians)
/// about centre: the outer arc, then the centre (inner radius 0) or the inner arc backwards; the
/// vertical radii are squash times the horizontal ones. Equal angles, or angles a full turn apart
/// within 1e-6, give the whole ellipse (with an inner radius, a ring of two figures). Empty
/// without a target or when the target makes no path.
com::ComPtr<grphcs::GraphicsPath> add_sector_to_path(grphcs::IGraphics* target,
                                                     const grphcs::PointF& centre, double a0,
                                                     double a1, double innerRadius,
                                                     double outerRadius, double squash);
/// A new path of the band of an elliptic cylinder: the arc from the first arc angle to the second
/// on the ellipse of radii (rx, ry) about centre, the same arc depth lower back to the first,
/// closed.
com::ComPtr<grphcs::GraphicsPath> buildPieWallPath(grphcs::IGraphics* target,
                                                   const grphcs::PointF& centre, double rx,
                                                   double ry, double depth, double first,
                                                   double second);

/// The sweep of the entrance animation at progress f over a sector from arc angle s down to e
/// (degrees): whether anything of it is drawn. The sweep front is 90 - 360 f; a full circle
/// becomes (90, front) and sets stop; a sector that reaches beyond the front is cut there and sets
/// stop. f of 1 or more changes nothing.
bool pieSweepClip(bool& stop, bool& fullCircle, double& s, double& e, double f);

/// The slide of a sector along its middle angle while the slide effect (2) runs: the smaller
/// side of area times (1 - progress), scaled by the explode distances' direction when some are
/// set; (0, 0) for every other effect. y is up.
core::Point pieSlideOffset(const core::Rect& area, int32_t explodeX, int32_t explodeY,
                           const AnimationTransform& transform, double midAngle);

}  // namespace chart
