// How far the stroke of an upright segment inside a column run reaches.
#include "CairoTargetDetail.h"

#include <algorithm>
#include <cmath>

namespace grphcs {

namespace cairopaint {

namespace {

bool onFixedPoint(double v) { return std::floor(v * 256.0) == v * 256.0; }

}  // namespace

bool uprightReachOf(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                    const StrokeCore& core, std::size_t i, double& left, double& top, double& right,
                    double& bottom) {
  const double h = core.halfWidth;
  if (core.miters || !(h > 0.0) || !onFixedPoint(h) || verbs[i] != PathVerb::Line) return false;
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  const double x = xs[i];
  if (xs[i - 1] != x || ys[i - 1] == ys[i] || !onFixedPoint(x) || !onFixedPoint(ys[i - 1]) ||
      !onFixedPoint(ys[i]))
    return false;
  // The segment before: none where the figure starts here open (the segment's own cap).
  if (verbs[i - 1] == PathVerb::Line) {
    if (xs[i - 2] != x || ys[i - 2] == ys[i - 1] || !onFixedPoint(ys[i - 2])) return false;
  } else if (verbs[i - 1] != PathVerb::Move || nodes.closing[i - 1] != 0) {
    return false;
  }
  // The segment after: none where the figure ends here open.
  if (i + 1 < verbs.size() && verbs[i + 1] != PathVerb::Move) {
    if (verbs[i + 1] != PathVerb::Line || xs[i + 1] != x || ys[i + 1] == ys[i] ||
        !onFixedPoint(ys[i + 1]))
      return false;
  }
  left = x - h;
  right = x + h;
  top = std::min(ys[i - 1], ys[i]) - h;
  bottom = std::max(ys[i - 1], ys[i]) + h;
  return true;
}

}  // namespace cairopaint

}  // namespace grphcs
