/*
 * Keeps a line of points and smooths it into Bezier segments: record i holds point i and the two
 * control points of the segment from there to the next point. ensureControlPoints picks one of
 * four ways to place them and marks the result valid in m_flags. Changing a point or the smoothing
 * clears the flags, so the next request computes again. Bounds follow the curve itself, not its
 * control points.
 */
#include "paint/PolyLine.h"

#include <algorithm>
#include <cmath>

#include "paint/CubicBezier.h"

namespace chart {

namespace {

double signOf(double v) { return v < 0.0 ? -1.0 : 1.0; }

/// The offset of the control points about an inner point along one axis: B the difference back to
/// the previous first control point, F the difference forward to the next point, slack the room
/// the smoothing factor adds.
double monotoneOffset(double back, double forward, double slack) {
  double offset = 0.0;
  if (back * forward > 0.0) {
    // The line keeps its direction here.
    const double m = back > 0.0 ? std::min(forward, back) : std::max(forward, back);
    offset = back > 0.0 ? m + slack : m - slack;
  } else if (back != 0.0) {
    // At a turning point the offset is the slack alone; with slack 0 both control points share the
    // point's coordinate and the curve runs flat there.
    offset = slack * signOf(back);
  } else if (forward != 0.0) {
    offset = slack * signOf(forward);
  }
  // Keeps the control point before the point between the previous control point and the point
  // itself. Without slack, back 6 and forward 10 give 6, cut to 3; forward 1 gives 1, which stays.
  if (std::fabs(offset) >= std::fabs(back / 2.0)) offset = back / 2.0;
  return offset;
}

}  // namespace

PolyLine::PolyLine(std::size_t count) : m_records(count) {}

void PolyLine::append(const PointD& point, bool visible) {
  Record record;
  record.point = point;
  record.visible = visible;
  m_records.push_back(record);
  m_flags = 0;
}

void PolyLine::setPoint(std::size_t i, const PointD& point) {
  m_records[i].point = point;
  m_flags = 0;
}

// factors is null or points to two values, x then y. A negative one is refused with nothing
// changed, and equal factors keep the computed control points.
bool PolyLine::setSmoothing(const double* factors) {
  if (!factors) {
    if (m_hasSmoothing) {
      m_flags = 0;
      m_hasSmoothing = false;
    }
    return true;
  }
  if (factors[0] < 0.0 || factors[1] < 0.0) return false;
  if (m_hasSmoothing && factors[0] == m_factorX && factors[1] == m_factorY) return true;
  m_flags = 0;
  m_factorX = factors[0];
  m_factorY = factors[1];
  m_hasSmoothing = true;
  return true;
}

bool PolyLine::ensureControlPoints(int32_t method) {
  // The flag does not tell which method ran: valid control points are kept whatever method is
  // asked for. A failed computation leaves the flag clear, so the next call tries again.
  if (m_flags & kControlPointsValid) return true;
  m_flags = 0;
  bool done = false;
  switch (method) {
    case 0:
      done = computeControlPoints();
      break;
    case 1:
      done = computeSplineControlPoints();
      break;
    case 2:
      done = computeProportionalControlPoints();
      break;
    default:
      done = computeWeightedControlPoints();
      break;
  }
  if (done) m_flags |= kControlPointsValid;
  return done;
}

bool PolyLine::computeControlPoints() {
  const std::size_t n = m_records.size();
  if (n < 2) return false;
  const double fx = m_hasSmoothing ? m_factorX : 0.0;
  const double fy = m_hasSmoothing ? m_factorY : 0.0;
  m_records[0].first = m_records[0].point + (m_records[1].point - m_records[0].point) / 3.0;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const PointD& p = m_records[i].point;
    // Measured from the control point that the previous round set, so the loop must run front to
    // back.
    const PointD back = p - m_records[i - 1].first;
    const PointD forward = m_records[i + 1].point - p;
    const double slackX = m_hasSmoothing ? std::fabs(forward.y * fx) : 0.0;
    const double slackY = m_hasSmoothing ? std::fabs(fy * forward.x) : 0.0;
    const PointD offset(monotoneOffset(back.x, forward.x, slackX),
                        monotoneOffset(back.y, forward.y, slackY));
    m_records[i - 1].second = p - offset;
    m_records[i].first = p + offset;
  }
  // With two points the loop does not run: from 0 to 9 the control points are 3 and 6, a straight
  // line.
  m_records[n - 2].second = (m_records[n - 2].first + m_records[n - 1].point) / 2.0;
  return true;
}

bool PolyLine::computeSplineControlPoints() {
  const std::size_t n = m_records.size();
  if (n < 3) return false;
  const std::size_t k = n - 1;
  auto p = [&](std::size_t i) { return m_records[i].point; };
  std::vector<PointD> rhs(k);
  rhs[0] = p(0) + p(1) * 2.0;
  for (std::size_t i = 1; i + 1 < k; ++i) rhs[i] = p(i) * 4.0 + p(i + 1) * 2.0;
  rhs[k - 1] = (p(k - 1) * 8.0 + p(k)) / 2.0;
  // The tridiagonal system of the first control points, solved for both coordinates at once.
  std::vector<PointD> x(k);
  std::vector<double> w(k, 0.0);
  // The divisor starts at 2 and is 3 or more in every later row, so it cannot reach zero.
  double b = 2.0;
  x[0] = rhs[0] / b;
  for (std::size_t i = 1; i < k; ++i) {
    w[i] = 1.0 / b;
    b = (i < k - 1 ? 4.0 : 3.5) - w[i];
    x[i] = (rhs[i] - x[i - 1]) / b;
  }
  // Back substitution: for coordinates 0, 3, 6 the sweep above leaves 3 and 4, and this turns the
  // 3 into 3 - 4 * 0.5 = 1.
  for (std::size_t i = k - 1; i-- > 0;) x[i] = x[i] - x[i + 1] * w[i + 1];
  for (std::size_t i = 0; i < k; ++i) {
    m_records[i].first = x[i];
    // Mirrors the next segment's first control point about the shared point, which keeps the
    // tangent continuous; the same example gives 2 and 5.
    m_records[i].second = i + 1 < k ? p(i + 1) * 2.0 - x[i + 1] : (p(k) + x[k - 1]) / 2.0;
  }
  return true;
}

bool PolyLine::computeProportionalControlPoints() {
  if (!m_hasSmoothing) return false;
  const std::size_t n = m_records.size();
  if (n == 1) return false;
  // A factor of 0.5 gives sqrt(0.25) = 0.5, which puts both control points at the segment's
  // middle.
  const double sx = std::sqrt(m_factorX / 2.0);
  const double sy = std::sqrt(m_factorY / 2.0);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const PointD d = m_records[i + 1].point - m_records[i].point;
    const PointD offset(d.x * sx, d.y * sy);
    m_records[i].first = m_records[i].point + offset;
    m_records[i].second = m_records[i + 1].point - offset;
  }
  return true;
}

bool PolyLine::computeWeightedControlPoints() {
  if (!m_hasSmoothing) return false;
  const std::size_t n = m_records.size();
  if (n < 3) return false;
  const double sx = std::sqrt(m_factorX / 2.0);
  const double sy = std::sqrt(m_factorY / 2.0);
  m_records[0].first = m_records[0].point;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const PointD& p = m_records[i].point;
    const PointD tangent = m_records[i + 1].point - m_records[i - 1].point;
    const PointD toNext = p - m_records[i + 1].point;
    const PointD toPrevious = p - m_records[i - 1].point;
    const double a = dot(toNext, toNext);
    const double b = dot(toPrevious, toPrevious);
    // Three equal points have no lengths to weigh; they share the tangent evenly.
    const double w = a + b > 0.0 ? a / (a + b) : 0.5;
    // The longer side gets the larger share: with the next point 3 away and the previous 1 away, w
    // is 9 / 10, so the control point towards the next takes 0.9 of the scaled tangent.
    m_records[i - 1].second = p - PointD(tangent.x * sx * (1.0 - w), tangent.y * sy * (1.0 - w));
    m_records[i].first = p + PointD(tangent.x * sx * w, tangent.y * sy * w);
  }
  m_records[n - 2].second = m_records[n - 1].point;
  return true;
}

void PolyLine::include(const PointD& p) {
  m_minX = std::min(m_minX, p.x);
  m_minY = std::min(m_minY, p.y);
  m_maxX = std::max(m_maxX, p.x);
  m_maxY = std::max(m_maxY, p.y);
}

void PolyLine::computeBounds() {
  if (m_records.empty()) return;
  // Uses whatever control points are valid and falls back to method 0. A single point gets none,
  // but then there is no segment to read them.
  if (!(m_flags & kControlPointsValid)) ensureControlPoints(0);
  const PointD& first = m_records[0].point;
  m_minX = m_maxX = first.x;
  m_minY = m_maxY = first.y;
  for (std::size_t i = 0; i + 1 < m_records.size(); ++i) {
    const Record& r = m_records[i];
    CubicBezier segment(r.point, r.first, r.second, m_records[i + 1].point);
    include(r.point);
    const int32_t extrema = segment.computeExtrema();
    for (int32_t e = 0; e < extrema; ++e) include(segment.extremumPoint(e));
  }
  include(m_records.back().point);
}

}  // namespace chart
