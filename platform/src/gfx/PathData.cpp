/*
 * Builds figures as a list of verbs beside a flat list of points, and answers questions about them
 * by walking both lists in step. Shape builders go through joinTo, lineTo, cubicTo and
 * closeFigure, which keep the open figure's start and current point, so each figure begins with a
 * Move. Arcs become at most four cubics, computed through two small per-thread caches. bounds
 * solves for the curves' extremes, while contains cuts them into short edges and counts crossings.
 */
#include "PathData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace grphcs {

namespace {

constexpr double kPi = 3.14159265358979323846;

PointF cubicAt(const PointF& p0, const PointF& p1, const PointF& p2, const PointF& p3, double t) {
  double u = 1.0 - t;
  double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return PointF(saturatedFloat(a * p0.x + b * p1.x + c * p2.x + d * p3.x),
                saturatedFloat(a * p0.y + b * p1.y + c * p2.y + d * p3.y));
}

// Parameters in (0, 1) where one coordinate of the cubic has a zero derivative.
void cubicExtrema(double p0, double p1, double p2, double p3, std::vector<double>& out) {
  // The derivative is 3(at^2 + bt + c).
  double a = -p0 + 3 * p1 - 3 * p2 + p3;
  double b = 2 * (p0 - 2 * p1 + p2);
  double c = p1 - p0;
  auto keep = [&](double t) {
    if (t > 0.0 && t < 1.0) out.push_back(t);
  };
  // Without a cubic term the derivative is linear, and the quadratic formula would divide by
  // nearly zero. For 0, 1, 1, 0: a = 0, b = -2 and c = 1, so the extreme is at t = 0.5.
  if (std::fabs(a) < 1e-12) {
    if (std::fabs(b) > 1e-12) keep(-c / b);
    return;
  }
  double disc = b * b - 4 * a * c;
  // No real root means that the coordinate runs one way along the curve, so its end points already
  // bound it.
  if (disc < 0) return;
  double root = std::sqrt(disc);
  keep((-b + root) / (2 * a));
  keep((-b - root) / (2 * a));
}

// The flag marks whether a first point was seen. Starting from the zeros instead would stretch the
// box of a path far from the origin back to (0, 0).
struct BoundsAccumulator {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  void add(const PointF& p) {
    if (!any) {
      minX = maxX = p.x;
      minY = maxY = p.y;
      any = true;
      return;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
};

// The number of equal parameter steps that keeps the chords within tolerance of the curve. The
// second derivative is at most 6 * dd, and a chord strays by at most an eighth of it over the
// steps squared, hence 0.75. With dd = 10 and tolerance 0.05, the root of 150 is about 12.2,
// giving 13 steps.
int32_t cubicSteps(const PointF& p0, const PointF& p1, const PointF& p2, const PointF& p3,
                   float tolerance) {
  double ddx = std::max(std::fabs(p0.x - 2.0 * p1.x + p2.x), std::fabs(p1.x - 2.0 * p2.x + p3.x));
  double ddy = std::max(std::fabs(p0.y - 2.0 * p1.y + p2.y), std::fabs(p1.y - 2.0 * p2.y + p3.y));
  double dd = std::hypot(ddx, ddy);
  double n = std::ceil(std::sqrt(0.75 * dd / tolerance));
  // Written as a negation so that NaN ends here too, along with the zero of a straight, evenly
  // spaced cubic. The cap below bounds the work for huge curves, at the cost of the tolerance.
  if (!(n >= 1.0)) return 1;
  return n > 1024.0 ? 1024 : static_cast<int32_t>(n);
}

// An arc's points as offsets from the centre of its ellipse (y upwards): its start, then two
// controls and an end per cubic of at most a quarter turn.
struct ArcPieces {
  struct Offset {
    double x = 0.0;
    double y = 0.0;
  };
  std::array<double, 4> key{};  // width, height, start and sweep
  int32_t cubics = 0;
  std::array<Offset, 13> offsets{};
};

// The directions of an arc's points on the unit circle: of its start, and of each cubic's ends
// (index i the start of cubic i, i + 1 its end), with the controls' length. They depend on the
// angles alone, and a donut's rings, each of two arcs of radii of its own over the same angles,
// share them; the last few are kept (per thread, keys compared bit for bit).
struct ArcTurns {
  std::array<double, 2> key{};  // start and sweep
  bool isKept = false;
  int32_t cubics = 0;
  double startCos = 0.0, startSin = 0.0, k = 0.0;
  std::array<double, 5> cos{}, sin{};
};

// The reference points into this thread's ring of four entries, so it holds only until later
// misses come round to its slot; callers use it at once. The sweep must lie within -360 to 360, as
// the arrays have room for four cubics.
const ArcTurns& arcTurns(double startDegrees, double sweep) {
  constexpr std::size_t kKept = 4;
  thread_local std::array<ArcTurns, kKept> kept{};
  thread_local std::size_t next = 0;
  const std::array<double, 2> key{startDegrees, sweep};
  // isKept is tested because an unused entry's zero key would otherwise match an arc of start 0
  // and sweep 0.
  for (const ArcTurns& turns : kept)
    if (turns.isKept && std::memcmp(key.data(), turns.key.data(), sizeof key) == 0) return turns;
  ArcTurns& turns = kept[next];
  next = (next + 1) % kKept;
  turns.key = key;
  turns.isKept = true;
  const double t0 = startDegrees * kPi / 180.0;
  turns.startCos = std::cos(t0);
  turns.startSin = std::sin(t0);
  turns.cubics = 0;
  // A reused slot still holds the former k, cosines and sines here; cubics = 0 keeps them from
  // being read.
  if (sweep == 0.0) return turns;
  // The small allowance stops rounding just above a multiple of 90 from adding a cubic. A tiny
  // sweep then yields 0, which is raised to 1 before the division below.
  int32_t segments = static_cast<int32_t>(std::ceil(std::fabs(sweep) / 90.0 - 1e-9));
  if (segments < 1) segments = 1;
  const double step = sweep / segments * kPi / 180.0;
  // The control length on the unit circle, about 0.5523 for a quarter turn. It takes the sign of
  // the sweep, so the controls point the right way in both directions.
  turns.k = 4.0 / 3.0 * std::tan(step / 4.0);
  for (int32_t i = 0; i <= segments; ++i) {
    const double a = t0 + step * i;
    turns.cos[static_cast<std::size_t>(i)] = std::cos(a);
    turns.sin[static_cast<std::size_t>(i)] = std::sin(a);
  }
  turns.cubics = segments;
  return turns;
}

// Markers draw the same arc by the thousand, so the pieces of the last one are kept (per thread;
// the key is compared bit for bit, so that any input gives the points it always gave).
const ArcPieces& arcPieces(double width, double height, double startDegrees, double sweep) {
  // The NaN width keeps the initial entry, which has no pieces yet, from matching an ordinary
  // first key.
  thread_local ArcPieces last{{std::nan(""), 0.0, 0.0, 0.0}};
  const std::array<double, 4> key{width, height, startDegrees, sweep};
  if (std::memcmp(key.data(), last.key.data(), sizeof key) == 0) return last;
  last.key = key;
  const double rx = width / 2.0, ry = height / 2.0;
  const ArcTurns& turns = arcTurns(startDegrees, sweep);
  last.offsets[0] = {rx * turns.startCos, ry * turns.startSin};
  last.cubics = turns.cubics;
  const double k = turns.k;
  for (std::size_t i = 0; i < static_cast<std::size_t>(turns.cubics); ++i) {
    const double c0 = turns.cos[i], s0 = turns.sin[i], c1 = turns.cos[i + 1], s1 = turns.sin[i + 1];
    // Each control lies k along the tangent, forwards from the start and backwards from the end.
    // For radii of 10 and a quarter turn from 0 degrees: start (10, 0), controls (10, 5.52) and
    // (5.52, 10), end (0, 10).
    last.offsets[3 * i + 1] = {rx * (c0 - k * s0), ry * (s0 + k * c0)};
    last.offsets[3 * i + 2] = {rx * (c1 + k * s1), ry * (s1 - k * c1)};
    last.offsets[3 * i + 3] = {rx * c1, ry * s1};
  }
  return last;
}

}  // namespace

void PathData::clear() {
  m_fillMode = kFillModeAlternate;
  m_verbs.clear();
  m_points.clear();
  m_calls.clear();
  m_nesting = 0;
  m_figureOpen = false;
  m_figureStart = PointF();
  m_current = PointF();
}

void PathData::cubicTo(const PointF& c1, const PointF& c2, const PointF& p) {
  // Unlike lineTo, which starts a figure at its own target, a curve starts one at the current
  // point: after closeFigure that is the closed figure's start, after clear the origin.
  if (!m_figureOpen) joinTo(m_current);
  m_verbs.push_back(PathVerb::Cubic);
  m_points.push_back(c1);
  m_points.push_back(c2);
  m_points.push_back(p);
  m_current = p;
}

void PathData::closeFigure() {
  if (!m_figureOpen) return;
  m_verbs.push_back(PathVerb::Close);
  m_figureOpen = false;
  m_current = m_figureStart;
}

namespace {

// The points of an arc: its start, then two controls and an end per cubic (at most 13); returns
// the number of cubics.
int32_t arcPoints(double x, double y, double width, double height, double startDegrees,
                  double sweepDegrees, PointF* points) {
  // Clamping comes before the lookup, so that 720 and 360 degrees share an entry and the caller's
  // 13 points suffice.
  const double sweep = std::clamp(sweepDegrees, -360.0, 360.0);
  const ArcPieces& pieces = arcPieces(width, height, startDegrees, sweep);
  const double cx = x + width / 2.0, cy = y + height / 2.0;
  // The offsets have y upwards, so y is subtracted: in the box (0, 0, 20, 20), 0 degrees is (20,
  // 10) and 90 degrees is (10, 0).
  for (int32_t i = 0; i <= 3 * pieces.cubics; ++i)
    points[i] =
        PointF(saturatedFloat(cx + pieces.offsets[i].x), saturatedFloat(cy - pieces.offsets[i].y));
  return pieces.cubics;
}

}  // namespace

void PathData::arc(double x, double y, double width, double height, double startDegrees,
                   double sweepDegrees) {
  PointF points[13];
  const int32_t cubics = arcPoints(x, y, width, height, startDegrees, sweepDegrees, points);
  // With a zero sweep this is all that happens: the start point is joined and no curve follows.
  joinTo(points[0]);
  for (int32_t i = 0; i < cubics; ++i)
    cubicTo(points[3 * i + 1], points[3 * i + 2], points[3 * i + 3]);
}

// Only verbs and points are taken over; fill mode, recorded calls and nesting stay this path's
// own. Its open figure ends even when other is empty, so the next joinTo begins a new one.
void PathData::append(const PathData& other) {
  m_verbs.insert(m_verbs.end(), other.m_verbs.begin(), other.m_verbs.end());
  m_points.insert(m_points.end(), other.m_points.begin(), other.m_points.end());
  if (!other.isEmpty()) m_current = other.m_current;
  m_figureOpen = false;
}

void PathData::transform(const Matrix& m) {
  for (PointF& p : m_points) p = m.map(p);
  // The current point and figure start move along with the points, or a later joinTo would compare
  // against the old position and closeFigure would return to it. Recorded calls are left as they
  // are.
  m_current = m.map(m_current);
  m_figureStart = m.map(m_figureStart);
}

RectF PathData::bounds() const {
  BoundsAccumulator acc;
  std::size_t pi = 0;
  PointF current;
  std::vector<double> ts;
  for (PathVerb verb : m_verbs) {
    switch (verb) {
      case PathVerb::Move:
      case PathVerb::Line:
        current = m_points[pi++];
        acc.add(current);
        break;
      case PathVerb::Cubic: {
        const PointF& c1 = m_points[pi];
        const PointF& c2 = m_points[pi + 1];
        const PointF& end = m_points[pi + 2];
        ts.clear();
        cubicExtrema(current.x, c1.x, c2.x, end.x, ts);
        cubicExtrema(current.y, c1.y, c2.y, end.y, ts);
        // Controls can lie well outside the curve, so only points on it are added: its extremes
        // and its end.
        for (double t : ts) acc.add(cubicAt(current, c1, c2, end, t));
        acc.add(end);
        current = end;
        pi += 3;
        break;
      }
      case PathVerb::Close:
        // The current point needs no reset, because a Move precedes whatever is drawn after a
        // Close.
        break;
    }
  }
  if (!acc.any) return RectF{};
  return RectF{acc.minX, acc.minY, acc.maxX - acc.minX, acc.maxY - acc.minY};
}

template <class EdgeVisitor>
void PathData::forEachEdge(float tolerance, EdgeVisitor&& visit) const {
  // A fill closes every figure, open or not; edges are produced one at a time, so that a long
  // path of curves needs no flattened copy.
  std::size_t pi = 0;
  PointF start, current;
  bool open = false;
  auto closeOpenFigure = [&] {
    if (open && !(current == start)) visit(current, start);
    open = false;
  };
  for (PathVerb verb : m_verbs) {
    switch (verb) {
      case PathVerb::Move:
        closeOpenFigure();
        start = current = m_points[pi++];
        open = true;
        break;
      case PathVerb::Line:
        visit(current, m_points[pi]);
        current = m_points[pi++];
        break;
      case PathVerb::Cubic: {
        const PointF& c1 = m_points[pi];
        const PointF& c2 = m_points[pi + 1];
        const PointF& end = m_points[pi + 2];
        int32_t steps = cubicSteps(current, c1, c2, end, tolerance);
        PointF previous = current;
        for (int32_t i = 1; i <= steps; ++i) {
          // The last step takes the end point itself rather than a computed one, so that rounding
          // leaves no gap before the next edge.
          PointF next = i == steps ? end : cubicAt(current, c1, c2, end, double(i) / steps);
          visit(previous, next);
          previous = next;
        }
        current = end;
        pi += 3;
        break;
      }
      case PathVerb::Close:
        closeOpenFigure();
        current = start;
        break;
    }
  }
  closeOpenFigure();
}

// Casts a ray from p towards larger x. Two overlapping rectangles drawn the same way give winding
// 2 and 2 crossings in their overlap: inside under the winding rule, outside under the alternate
// one.
bool PathData::contains(const PointF& p) const {
  int32_t winding = 0;
  int64_t crossings = 0;
  forEachEdge(0.05f, [&](const PointF& a, const PointF& b) {
    // The half-open test counts a vertex shared by two edges once and skips level edges, so the
    // division below has no zero divisor. For a square from 0 to 10, points on the top and left
    // sides are inside, those on the bottom and right are not.
    bool upward = a.y <= p.y && b.y > p.y;
    bool downward = a.y > p.y && b.y <= p.y;
    if (!upward && !downward) return;
    double t = (double(p.y) - a.y) / (double(b.y) - a.y);
    double x = a.x + t * (double(b.x) - a.x);
    if (x > p.x) {
      ++crossings;
      winding += upward ? 1 : -1;
    }
  });
  return m_fillMode == kFillModeWinding ? winding != 0 : (crossings % 2) != 0;
}

namespace shapes {

PathData rectangle(const core::Rect& rect) {
  PathData path;
  rectangle(path, rect);
  return path;
}

void rectangle(PathData& path, const core::Rect& rect) {
  path.clear();
  path.reserve(5, 4);
  float l = static_cast<float>(rect.left), t = static_cast<float>(rect.top);
  float r = static_cast<float>(rect.right), b = static_cast<float>(rect.bottom);
  path.joinTo(PointF(l, t));
  path.lineTo(PointF(r, t));
  path.lineTo(PointF(r, b));
  path.lineTo(PointF(l, b));
  path.closeFigure();
}

PathData polygon(const std::vector<core::Point>& points, bool isClosed) {
  PathData path;
  polygon(path, points, isClosed);
  return path;
}

void polygon(PathData& path, const std::vector<core::Point>& points, bool isClosed) {
  path.clear();
  path.reserve(points.size() + 1, points.size());
  for (const core::Point& p : points) {
    PointF f(static_cast<float>(p.x), static_cast<float>(p.y));
    if (path.isEmpty())
      path.joinTo(f);
    else
      path.lineTo(f);
  }
  // With no points no figure is open, and this adds nothing.
  if (isClosed) path.closeFigure();
}

PathData line(float x1, float y1, float x2, float y2) {
  PathData path;
  line(path, x1, y1, x2, y2);
  return path;
}

void line(PathData& path, float x1, float y1, float x2, float y2) {
  path.clear();
  path.reserve(2, 2);
  path.joinTo(PointF(x1, y1));
  // lineTo keeps a line of zero length, which joinTo would drop.
  path.lineTo(PointF(x2, y2));
}

PathData ellipse(double x, double y, double width, double height) {
  PathData path;
  ellipse(path, x, y, width, height);
  return path;
}

void ellipsePoints(double x, double y, double width, double height,
                   PointF (&points)[kEllipsePoints]) {
  // A full sweep gives four cubics, so indices 0 to 12 fill the whole array, starting at the
  // rightmost point.
  arcPoints(x, y, width, height, 0.0, 360.0, points);
}

void ellipse(PathData& path, double x, double y, double width, double height) {
  path.clear();
  // One Move, four cubics and a Close; one start point and three per cubic.
  path.reserve(6, 13);
  path.arc(x, y, width, height, 0.0, 360.0);
  path.closeFigure();
}

PathData arc(double x, double y, double width, double height, double startDegrees,
             double sweepDegrees) {
  PathData path;
  path.arc(x, y, width, height, startDegrees, sweepDegrees);
  return path;
}

PathData pie(double x, double y, double width, double height, double startDegrees,
             double sweepDegrees) {
  PathData path;
  // Starting at the centre makes the arc's join draw the first radius, and closeFigure the second.
  path.joinTo(PointF(saturatedFloat(x + width / 2.0), saturatedFloat(y + height / 2.0)));
  path.arc(x, y, width, height, startDegrees, sweepDegrees);
  path.closeFigure();
  return path;
}

}  // namespace shapes

}  // namespace grphcs
