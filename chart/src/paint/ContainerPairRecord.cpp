#include "paint/ContainerPairRecord.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

/// The height of a segment at u, on the straight line through its ends.
double heightAt(const SegmentRecord& s, double u) {
  const double span = s.u1 - s.u0;
  if (span == 0.0) return s.y0;
  return s.y0 + (u - s.u0) / span * (s.y1 - s.y0);
}

/// The u where a and b cross strictly inside their common span, appended to cuts.
void addCrossing(const SegmentRecord& a, const SegmentRecord& b, std::vector<double>& cuts) {
  const double from = std::max(a.u0, b.u0);
  const double to = std::min(a.u1, b.u1);
  if (!(to > from)) return;
  const double d0 = heightAt(a, from) - heightAt(b, from);
  const double d1 = heightAt(a, to) - heightAt(b, to);
  if (!(d0 * d1 < 0.0)) return;
  const double u = from + (to - from) * d0 / (d0 - d1);
  if (std::isfinite(u) && u > from && u < to) cuts.push_back(u);
}

}  // namespace

ContainerPairRecord::ContainerPairRecord(double viewAngle, double rotation)
    : m_sin(std::sin(viewAngle + rotation)), m_cos(std::cos(viewAngle + rotation)) {
  if (!std::isfinite(m_sin) || !std::isfinite(m_cos)) {
    m_sin = 0.0;
    m_cos = 1.0;
  }
}

void ContainerPairRecord::setSegments(const SegmentRecord* segments, int32_t count) {
  m_segments.clear();
  m_pieces.clear();
  if (!segments || count <= 0) return;
  m_segments.assign(segments, segments + count);
}

void ContainerPairRecord::orderSegments() {
  m_pieces.clear();
  const std::size_t n = m_segments.size();
  std::vector<double> cuts;
  for (std::size_t i = 0; i < n; ++i) {
    const SegmentRecord& s = m_segments[i];
    cuts.clear();
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i || (s.notIndicator && m_segments[j].notIndicator)) continue;
      addCrossing(s, m_segments[j], cuts);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    double u = s.u0;
    double y = s.y0;
    const auto series = static_cast<int32_t>(i);
    for (const double cut : cuts) {
      const double h = heightAt(s, cut);
      m_pieces.push_back(SegmentPiece{series, u, y, cut, h, s.notIndicator});
      u = cut;
      y = h;
    }
    m_pieces.push_back(SegmentPiece{series, u, y, s.u1, s.y1, s.notIndicator});
  }
  // Lower and farther pieces first: the view looks down on the tapes from the front.
  const auto depth = [this](const SegmentPiece& p) {
    return 0.5 * (p.y0 + p.y1) * m_cos + 0.5 * (p.u0 + p.u1) * m_sin;
  };
  std::stable_sort(
      m_pieces.begin(), m_pieces.end(),
      [&](const SegmentPiece& a, const SegmentPiece& b) { return depth(a) < depth(b); });
}

}  // namespace chart
