// Outlines whose nodes crowd into pixel columns, drawn with the runs in each column reduced.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "CairoTargetDetail.h"
#include "PaintStyles.h"

namespace grphcs::cairopaint {

namespace {

/// A path reduced with sweeps is taken only with no more than this share of the whole's elements.
constexpr std::size_t kSweptShareAtMost = 3;

/// Within this range floats hold whole numbers exactly and Cairo takes them unclamped.
constexpr double kExact = 1 << 22;

bool keepsWholePixels(const Matrix& m) {
  return m.m11 == 1.0f && m.m12 == 0.0f && m.m21 == 0.0f && m.m22 == 1.0f &&
         m.dx == std::floor(m.dx) && m.dy == std::floor(m.dy) && std::fabs(m.dx) < kExact &&
         std::fabs(m.dy) < kExact;
}

bool isWhole(const PointF& p) {
  return p.x == std::floor(p.x) && p.y == std::floor(p.y) && std::fabs(p.x) < kExact &&
         std::fabs(p.y) < kExact;
}

/// Builds the reduced runs of a path.
class ColumnRunReducer {
 public:
  /// With sweeps, the way from one extreme to the other turns back and forth at every height a
  /// node of the run lies at, as the whole run's nodes do: the outline keeps the ends of edges
  /// (of the turns' round joins too) there, so that Cairo's scan converter samples the rows
  /// there as it does for the whole run (see strokeReducedPieceInBox).
  ColumnRunReducer(PathData& out, bool sweeps) : m_out(out), m_sweeps(sweeps) {}

  /// Appends the nodes after the first of the run [first, last] of one column (equal x) in
  /// their fewest equivalent: the extreme the run sets off towards, the other extreme where the
  /// run comes into its last node from there, and the last. The segments between keep the
  /// first and the last direction, so the joins at both ends stay, and cover the same stretch
  /// of the column.
  void append(const std::vector<PointF>& points, std::size_t first, std::size_t last) {
    const PointF& q0 = points[first];
    const PointF& qm = points[last];
    float low = q0.y, high = q0.y;
    for (std::size_t k = first + 1; k <= last; ++k) {
      low = std::min(low, points[k].y);
      high = std::max(high, points[k].y);
    }
    if (low == high) {
      m_out.lineTo(qm);
      return;
    }
    std::size_t k = first + 1;
    while (points[k].y == q0.y) ++k;
    const bool setsOffDown = points[k].y > q0.y;
    k = last - 1;
    while (points[k].y == qm.y) --k;
    const bool comesInDown = qm.y > points[k].y;
    const float a = setsOffDown ? high : low;
    const float b = comesInDown ? low : high;
    const float x = q0.x;
    m_kept.clear();
    m_kept.push_back(q0.y);
    m_kept.push_back(a);
    if (m_sweeps) {
      // Across to the other extreme and back where the run ends there or comes in from the
      // first. A turn at an extreme puts its round join's half disc beyond it (and those of the
      // turns next to it reach there under a wide pen), which the whole run has where it turns
      // there too, at a node inside the run: a run that reaches an extreme only at an end is
      // kept whole.
      const float other = setsOffDown ? low : high;
      bool lowInside = false, highInside = false;
      for (std::size_t j = first + 1; j < last; ++j) {
        lowInside |= points[j].y == low;
        highInside |= points[j].y == high;
      }
      if (!lowInside || !highInside) {
        for (std::size_t j = first + 1; j <= last; ++j) m_out.lineTo(points[j]);
        return;
      }
      sweep(points, first, last, a, other);
      m_kept.push_back(other);
      if (qm.y == other)
        m_kept.push_back(m_heights.empty() ? a : m_heights.back());
      else if (b == a)
        m_kept.push_back(a);
    } else if (b != a) {
      m_kept.push_back(b);
    } else if (setsOffDown ? std::min(q0.y, qm.y) > low : std::max(q0.y, qm.y) < high) {
      // Out to one extreme and back in from it: the other is reached on the way.
      m_kept.push_back(setsOffDown ? low : high);
      m_kept.push_back(a);
    }
    m_kept.push_back(qm.y);
    for (std::size_t j = 1; j < m_kept.size(); ++j)
      if (!m_sweeps || m_kept[j] != m_kept[j - 1]) m_out.lineTo(PointF(x, m_kept[j]));
  }

 private:
  /// With sweeps, the heights of the run's nodes strictly between from and to, from from on,
  /// appended to the kept ones as h2, h1, h3, h2, ..., hm, h(m-1).
  void sweep(const std::vector<PointF>& points, std::size_t first, std::size_t last, float from,
             float to) {
    const float low = std::min(from, to), high = std::max(from, to);
    m_heights.clear();
    for (std::size_t k = first; k <= last; ++k)
      if (points[k].y > low && points[k].y < high) m_heights.push_back(points[k].y);
    std::sort(m_heights.begin(), m_heights.end());
    m_heights.erase(std::unique(m_heights.begin(), m_heights.end()), m_heights.end());
    if (from > to) std::reverse(m_heights.begin(), m_heights.end());
    // Back and forth: every height but the first and the last is turned at from both sides.
    if (m_heights.size() < 2) {
      m_kept.insert(m_kept.end(), m_heights.begin(), m_heights.end());
      return;
    }
    for (std::size_t j = 1; j < m_heights.size(); ++j) {
      m_kept.push_back(m_heights[j]);
      m_kept.push_back(m_heights[j - 1]);
    }
  }

  PathData& m_out;
  bool m_sweeps;
  std::vector<float> m_kept;
  std::vector<float> m_heights;
};

}  // namespace

bool withColumnRunsReduced(const PathData& path, const Matrix& transform,
                           const std::optional<PenSpec>& pen, PathData& out, bool sweeps) {
  const std::vector<PathVerb>& verbs = path.verbs();
  const std::vector<PointF>& points = path.points();
  if (verbs.size() <= kColumnRunMinimumNodes || verbs.size() > UINT32_MAX ||
      !keepsWholePixels(transform))
    return false;
  if (!pen) return false;
  const std::optional<StrokeStyle> style = strokeStyleOf(*pen);
  if (!style || (!sweeps && style->join == StrokeJoin::Round) || !style->dashes.empty() ||
      style->isInset)
    return false;
  for (PathVerb verb : verbs)
    if (verb == PathVerb::Cubic) return false;
  for (const PointF& p : points)
    if (!isWhole(p)) return false;
  out.clear();
  out.setFillMode(path.fillMode());
  ColumnRunReducer reducer(out, sweeps);
  std::size_t pi = 0;
  std::size_t i = 0;
  bool shrank = false;
  while (i < verbs.size()) {
    if (verbs[i] == PathVerb::Close) {
      out.closeFigure();
      ++i;
      continue;
    }
    if (verbs[i] == PathVerb::Move) {
      out.endFigure();
      out.joinTo(points[pi]);
    } else {
      out.lineTo(points[pi]);
    }
    // The lines after this node that stay in its column.
    std::size_t end = i;
    while (end + 1 < verbs.size() && verbs[end + 1] == PathVerb::Line &&
           points[pi + (end + 1 - i)].x == points[pi].x)
      ++end;
    if (end - i >= 2) {
      reducer.append(points, pi, pi + (end - i));
      shrank = true;
    } else if (end > i) {
      out.lineTo(points[pi + 1]);
    }
    pi += end - i + 1;
    i = end + 1;
  }
  // Turning at every height keeps some two nodes a height: where the runs hold few more, the
  // checks of the strips cost more than the nodes left out save.
  if (sweeps && out.elementCount() > verbs.size() / kSweptShareAtMost) return false;
  return shrank;
}

}  // namespace grphcs::cairopaint
