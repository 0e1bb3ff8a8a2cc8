#include "render_model/FacePiece.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace chart {

namespace {

constexpr double kFixedSteps = 256.0;
/// Within it a corner in steps of the fixed point, and products of two, are exact doubles.
constexpr double kCornerLimit = grphcs::IGraphicsFactory::kMaxDimension;

struct Corner {
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const Corner&, const Corner&) = default;
};

/// A coordinate of the path (a float) rounded to the nearest fixed-point step, ties to even, as
/// Cairo rounds it; false beyond the limit.
bool toFixed(double value, double& out) {
  const double v = grphcs::saturatedFloat(value);
  if (!(std::fabs(v) < kCornerLimit)) return false;
  out = std::nearbyint(v * kFixedSteps) / kFixedSteps;
  return true;
}

/// The corners as Cairo takes them, consecutive equal corners once (Cairo drops the empty
/// segment).
bool fixedCorners(const PathGeometry& g, std::vector<Corner>& out) {
  out.clear();
  for (std::size_t k = 0; k + 1 < g.size(); k += 2) {
    Corner c;
    if (!toFixed(g[k], c.x) || !toFixed(g[k + 1], c.y)) return false;
    if (out.empty() || !(out.back() == c)) out.push_back(c);
  }
  while (out.size() > 1 && out.back() == out.front()) out.pop_back();
  return out.size() >= 3;
}

/// Whether two consecutive segments run on in one line and one direction, which Cairo makes one;
/// level ones may where levelMayRunOn (Cairo keeps no level edge).
bool runsOn(const std::vector<Corner>& c, bool levelMayRunOn = false) {
  const std::size_t n = c.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Corner& a = c[i];
    const Corner& b = c[(i + 1) % n];
    const Corner& d = c[(i + 2) % n];
    const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - b.x, vy = d.y - b.y;
    if (levelMayRunOn && uy == 0.0 && vy == 0.0) continue;
    if (ux * vy - uy * vx == 0.0 && ux * vx + uy * vy > 0.0) return true;
  }
  return false;
}

/// piece as the x, y pairs of the corners.
void setCorners(const std::vector<Corner>& corners, PathGeometry& piece) {
  piece.reserve(2 * corners.size());
  for (const Corner& c : corners) {
    piece.push_back(c.x);
    piece.push_back(c.y);
  }
}

/// The corners of whole with each coordinate along the axis (x for a column, y for a row) held
/// to at, from below (keepLow) or above, as the piece the path's edges make there; false where
/// those corners do not make a piece Cairo fills as it fills them (see runsOn).
bool layOnto(const std::vector<Corner>& whole, bool alongX, double at, bool keepLow,
             bool levelMayRunOn, PathGeometry& piece) {
  PathGeometry laid;
  laid.reserve(2 * whole.size());
  for (const Corner& c : whole) {
    const double along = alongX ? c.x : c.y;
    const double held = keepLow ? std::min(along, at) : std::max(along, at);
    laid.push_back(alongX ? held : c.x);
    laid.push_back(alongX ? c.y : held);
  }
  std::vector<Corner> check;
  if (!fixedCorners(laid, check) || runsOn(check, levelMayRunOn)) return false;
  setCorners(check, piece);
  return true;
}

}  // namespace

bool FacePiece::fixedCopy(const PathGeometry& corners, PathGeometry& copy) {
  copy.resize(corners.size());
  if (fixedCopy(std::span<const double>(corners), std::span<double>(copy))) return true;
  copy.clear();
  return false;
}

bool FacePiece::fixedCopy(std::span<const double> corners, std::span<double> copy) {
  if (copy.size() != corners.size()) return false;
  for (std::size_t k = 0; k < corners.size(); ++k)
    if (!toFixed(corners[k], copy[k])) return false;
  return true;
}

bool FacePiece::make(const PathGeometry& corners, int32_t column, bool left, PathGeometry& piece) {
  piece.clear();
  std::vector<Corner> whole;
  if (!fixedCorners(corners, whole) || runsOn(whole)) return false;
  const double at = column;
  // The rows of the edges that lie on the column in the piece.
  struct Rows {
    double top = 0.0;
    double bottom = 0.0;
  };
  std::vector<Rows> onColumn;
  const std::size_t n = whole.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Corner& a = whole[i];
    const Corner& b = whole[(i + 1) % n];
    if (a.y == b.y) continue;
    const double low = std::min(a.x, b.x), high = std::max(a.x, b.x);
    const bool beyond = left ? low > at : high < at;
    const bool within = left ? high < at : low > at;
    if (low == high ? low == at || beyond : beyond) {
      const Rows rows{std::min(a.y, b.y), std::max(a.y, b.y)};
      for (const Rows& other : onColumn)
        if (std::max(rows.top, other.top) < std::min(rows.bottom, other.bottom)) return false;
      onColumn.push_back(rows);
    } else if (!within && low != high) {
      return false;
    }
  }
  return layOnto(whole, true, at, left, false, piece);
}

bool FacePiece::makeAbove(const PathGeometry& corners, int32_t row, PathGeometry& piece) {
  piece.clear();
  std::vector<Corner> whole;
  if (!fixedCorners(corners, whole) || runsOn(whole)) return false;
  const double at = row;
  const std::size_t n = whole.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Corner& a = whole[i];
    const Corner& b = whole[(i + 1) % n];
    // An upright edge across the row keeps its line cut short; a level one Cairo keeps not.
    if (a.x == b.x || a.y == b.y) continue;
    if (std::max(a.y, b.y) > at && std::min(a.y, b.y) < at) return false;
  }
  return layOnto(whole, false, at, true, true, piece);
}

}  // namespace chart
