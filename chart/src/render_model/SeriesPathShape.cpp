#include "render_model/SeriesPathShape.h"

#include <cmath>
#include <optional>

#include "paint/HitGeometry.h"
#include "paint/PolyLine.h"
#include "platform/grphcs/IGraphics.h"
#include "render_model/PolylineShape.h"

namespace chart {

namespace {

/// The last point of a straight curve moves on, and a smooth curve takes a point, only at this
/// squared distance or more, so that dense series do not bend the path at every invisible step.
constexpr float kMinimumSquaredStep = 2.0f;
constexpr float kHitDistance = 5.0f;

float squaredDistance(const PointF& a, const PointF& b) {
  const PointF d = a - b;
  return d.x * d.x + d.y * d.y;
}

bool isEmptyPoint(const PointF& p) {
  return std::fabs(p.x - static_cast<float>(core::kEmptyPoint.x)) < kGeometryEpsilon &&
         std::fabs(p.y - static_cast<float>(core::kEmptyPoint.y)) < kGeometryEpsilon;
}

grphcs::RectF unite(const grphcs::RectF& a, const grphcs::RectF& b);

/// std::fmin and std::fmax as this platform's library answers them (a NaN gives way to a
/// number; of equal numbers, such as -0 and +0, the second), inline: a dense series asks once per
/// hidden line, and the library call was a tenth of the time of its markup picture.
float lesserOf(float a, float b) { return std::isnan(b) || a < b ? a : b; }
float greaterOf(float a, float b) { return std::isnan(b) || a > b ? a : b; }

/// One stretch of a point list: list[from], list[from + step], ... up to but not including to.
struct Segment {
  const std::vector<PointF>* points;
  std::ptrdiff_t from;
  std::ptrdiff_t to;
  std::ptrdiff_t step;
};

template <class Visit>
void forEachPoint(const std::vector<Segment>& segments, Visit visit) {
  for (const Segment& s : segments)
    for (std::ptrdiff_t i = s.from; i != s.to; i += s.step)
      visit((*s.points)[static_cast<std::size_t>(i)]);
}

/// Each point is joined to the last point kept, which moves on only to a point at least the step
/// away: a run of nearer points fans out from the point kept and collapses into it on screen.
void appendStraight(const std::vector<Segment>& segments, grphcs::GraphicsPath& path) {
  bool first = true;
  PointF last;
  forEachPoint(segments, [&](const PointF& p) {
    if (first) {
      last = p;
      first = false;
      return;
    }
    path.addLinePointsF(last, p);
    if (squaredDistance(p, last) >= kMinimumSquaredStep) last = p;
  });
}

/// The lines an owner has found hidden, and the box of those left out. The answers, asked for in
/// the order of the lines, are kept in answers; when replays, they are read from there instead.
struct HiddenLineFilter {
  const SeriesPathShape::HiddenLines& hidden;
  grphcs::RectF& bounds;
  std::vector<bool>& answers;
  bool replays;
  std::size_t next = 0;

  bool hides(const PointF& from, const PointF& to) {
    if (replays && next < answers.size()) return answers[next++];
    const bool answer = hidden(from, to);
    if (!replays) answers.push_back(answer);
    return answer;
  }
};

/// appendStraight without the hidden lines: the lines it would add (the way back to the point
/// kept from where the figure stands, then on to the next point), each left out when hidden and
/// the figure broken there, so that no other line is added in its place.
void appendStraightShown(const std::vector<Segment>& segments, grphcs::GraphicsPath& path,
                         HiddenLineFilter& filter) {
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
  bool any = false;
  // Whether the path may stand in a figure: one break serves a stretch of hidden lines.
  bool open = true;
  auto line = [&](const PointF& from, const PointF& to) {
    if (!filter.hides(from, to)) {
      path.addLinePointsF(from, to);
      open = true;
      return;
    }
    if (open) path.startFigure();
    open = false;
    if (!any) {
      left = right = from.x;
      top = bottom = from.y;
      any = true;
    }
    left = lesserOf(left, lesserOf(from.x, to.x));
    right = greaterOf(right, greaterOf(from.x, to.x));
    top = lesserOf(top, lesserOf(from.y, to.y));
    bottom = greaterOf(bottom, greaterOf(from.y, to.y));
  };
  bool first = true, started = false;
  PointF last, current;
  forEachPoint(segments, [&](const PointF& p) {
    if (first) {
      last = p;
      first = false;
      return;
    }
    if (started && !(current == last)) line(current, last);
    line(last, p);
    started = true;
    current = p;
    if (squaredDistance(p, last) >= kMinimumSquaredStep) last = p;
  });
  if (any)
    filter.bounds = unite(filter.bounds, grphcs::RectF{left, top, right - left, bottom - top});
}

void appendStep(const std::vector<Segment>& segments, grphcs::GraphicsPath& path) {
  bool first = true;
  PointF last;
  forEachPoint(segments, [&](const PointF& p) {
    if (!first) {
      path.addLineF(last.x, last.y, p.x, last.y);
      path.addLineF(p.x, last.y, p.x, p.y);
    }
    last = p;
    first = false;
  });
}

PointF toFloat(const PointD& p) {
  return PointF(grphcs::saturatedFloat(p.x), grphcs::saturatedFloat(p.y));
}

/// One continuous smoothed curve through every segment. When the method cannot smooth the points
/// (too few of them), the records keep zero control points: the curve is then drawn straight
/// rather than bent towards the origin.
void appendSmooth(const std::vector<Segment>& segments, const SeriesCurve& curve,
                  grphcs::GraphicsPath& path) {
  PolyLine line;
  for (const Segment& s : segments) {
    PointF last = PointF::fromPoint(core::kEmptyPoint);
    for (std::ptrdiff_t i = s.from; i != s.to; i += s.step) {
      const PointF& p = (*s.points)[static_cast<std::size_t>(i)];
      if (!isEmptyPoint(last) && squaredDistance(p, last) < kMinimumSquaredStep) continue;
      line.append(PointD(p.x, p.y), true);
      last = p;
    }
  }
  bool smoothed = false;
  if (curve.smoothingX >= 0.0 && curve.smoothingY >= 0.0) {
    const double factors[2] = {curve.smoothingX, curve.smoothingY};
    line.setSmoothing(factors);
    smoothed = line.ensureControlPoints(curve.method);
  }
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const PointF p0 = toFloat(line[i].point), p1 = toFloat(line[i + 1].point);
    if (smoothed)
      path.addBezierF(p0, toFloat(line[i].first), toFloat(line[i].second), p1);
    else
      path.addLinePointsF(p0, p1);
  }
}

void appendCurve(const std::vector<Segment>& segments, const SeriesCurve& curve,
                 grphcs::GraphicsPath& path, HiddenLineFilter* filter = nullptr) {
  switch (curve.kind) {
    case SeriesCurve::Straight:
      if (filter)
        appendStraightShown(segments, path, *filter);
      else
        appendStraight(segments, path);
      break;
    case SeriesCurve::Smooth:
      appendSmooth(segments, curve, path);
      break;
    case SeriesCurve::Step:
      appendStep(segments, path);
      break;
    default:
      break;
  }
}

template <class Run>
Segment forward(const std::vector<PointF>& points, const Run& run) {
  return Segment{&points, static_cast<std::ptrdiff_t>(run.start),
                 static_cast<std::ptrdiff_t>(run.end), 1};
}

template <class Run>
Segment reversed(const std::vector<PointF>& points, const Run& run) {
  return Segment{&points, static_cast<std::ptrdiff_t>(run.end) - 1,
                 static_cast<std::ptrdiff_t>(run.start) - 1, -1};
}

grphcs::RectF unite(const grphcs::RectF& a, const grphcs::RectF& b) {
  auto isZero = [](const grphcs::RectF& r) {
    return std::fabs(r.x) < kGeometryEpsilon && std::fabs(r.y) < kGeometryEpsilon &&
           std::fabs(r.width) < kGeometryEpsilon && std::fabs(r.height) < kGeometryEpsilon;
  };
  if (isZero(a)) return b;
  if (isZero(b)) return a;
  const float left = std::fmin(a.x, b.x), top = std::fmin(a.y, b.y);
  const float right = std::fmax(a.x + a.width, b.x + b.width),
              bottom = std::fmax(a.y + a.height, b.y + b.height);
  return grphcs::RectF{left, top, right - left, bottom - top};
}

grphcs::RectF boundsOf(grphcs::GraphicsPath* path) {
  grphcs::RectF bounds;
  if (path && FAILED(path->getBounds(&bounds))) bounds = grphcs::RectF();
  return bounds;
}

}  // namespace

void GeometryTraits<SeriesPathGeometry>::interpolate(const SeriesPathGeometry& from,
                                                     const SeriesPathGeometry& to, double t,
                                                     SeriesPathGeometry& out) {
  auto lerpList = [t](const std::vector<PointF>& start, const std::vector<PointF>& end,
                      std::vector<PointF>& result) {
    result.resize(end.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
      const PointF s = i < start.size() ? start[i] : (start.empty() ? end[i] : start.back());
      result[i] = PointF(grphcs::saturatedFloat(s.x + (static_cast<double>(end[i].x) - s.x) * t),
                         grphcs::saturatedFloat(s.y + (static_cast<double>(end[i].y) - s.y) * t));
    }
  };
  lerpList(from.base, to.base, out.base);
  lerpList(from.line, to.line, out.line);
}

void SeriesPathShape::geometryChanged() {
  m_linePath.reset();
  m_areaPath.reset();
  m_hidden.reset();
}

void SeriesPathShape::setHiddenLines(HiddenLines hidden) {
  m_linePath.reset();
  if (!hidden) {
    m_hidden.reset();
    return;
  }
  if (!m_hidden) m_hidden = std::make_unique<HiddenLineState>();
  m_hidden->lines = std::move(hidden);
  forgetHiddenAnswers();
}

void SeriesPathShape::forgetHiddenAnswers() {
  if (!m_hidden) return;
  m_hidden->answers.clear();
  m_hidden->answers.shrink_to_fit();
  m_hidden->hasAnswers = false;
}

void SeriesPathShape::setVisiblePoints(const std::vector<bool>& mask) {
  m_visiblePoints = mask;
  geometryChanged();
}

bool SeriesPathShape::isPointVisible(std::size_t i) const {
  if (m_visiblePoints.empty()) return true;
  return i < m_visiblePoints.size() ? m_visiblePoints[i] : m_visiblePoints.back();
}

void SeriesPathShape::setConnectionMode(int32_t mode) {
  if (mode == m_connectionMode) return;
  m_connectionMode = mode;
  geometryChanged();
}

void SeriesPathShape::setBaseCurve(int32_t kind, int32_t method, double smoothingX,
                                   double smoothingY) {
  m_baseCurve = SeriesCurve{kind, method, smoothingX, smoothingY};
}

void SeriesPathShape::setLineCurve(int32_t kind, int32_t method, double smoothingX,
                                   double smoothingY) {
  m_lineCurve = SeriesCurve{kind, method, smoothingX, smoothingY};
  forgetHiddenAnswers();
}

std::vector<SeriesPathShape::Run> SeriesPathShape::visibleRuns() const {
  std::vector<Run> runs;
  const std::size_t count = geometry().line.size();
  std::size_t i = 0;
  while (i < count) {
    if (!isPointVisible(i)) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < count && isPointVisible(i)) ++i;
    runs.push_back(Run{start, i});
  }
  return runs;
}

void SeriesPathShape::buildLinePath(grphcs::IGraphics* target) {
  if (!drawStyle().strokes()) {
    m_linePath.reset();
    return;
  }
  if (!m_linePath && target) target->createPath(m_linePath.put());
  grphcs::GraphicsPath* path = m_linePath.get();
  const SeriesPathGeometry& g = geometry();
  if (m_hidden) m_hidden->bounds = grphcs::RectF();
  if (!path || g.line.size() <= 1) return;
  // The lines are the same until the geometry or the answer changes, and each drops the answers
  // kept: a dense series builds its path at every paint, and asking again was most of it.
  std::optional<HiddenLineFilter> filter;
  if (m_hidden) {
    if (!m_hidden->hasAnswers) m_hidden->answers.clear();
    filter.emplace(HiddenLineFilter{m_hidden->lines, m_hidden->bounds, m_hidden->answers,
                                    m_hidden->hasAnswers});
  }
  HiddenLineFilter* hidden = filter ? &*filter : nullptr;
  const std::vector<Run> runs = visibleRuns();
  if (m_connectionMode == JoinRuns) {
    std::vector<Segment> segments;
    segments.reserve(runs.size());
    for (const Run& run : runs) segments.push_back(forward(g.line, run));
    if (!segments.empty()) appendCurve(segments, m_lineCurve, *path, hidden);
    if (filter) m_hidden->hasAnswers = true;
    return;
  }
  // The base list has an entry per line point (the owner fills both), but a geometry set from
  // outside may not: a connector is drawn only where both points exist.
  auto connector = [&](std::size_t i) {
    if (i < g.base.size()) path->addLinePointsF(g.base[i], g.line[i]);
  };
  for (const Run& run : runs) {
    if (m_connectionMode == DropToBase) {
      if (run.end - run.start == 1) {
        connector(run.start);
      } else {
        if (run.start != 0) connector(run.start);
        // The drops to the base turn back on the line's ends: those stay whole.
        appendCurve({forward(g.line, run)}, m_lineCurve, *path);
        if (run.end != g.line.size()) connector(run.end - 1);
      }
      path->startFigure();
      continue;
    }
    if (run.end - run.start == 1) {
      const float r = drawStyle().pen().width * 0.5f;
      const PointF& p = g.line[run.start];
      path->addArcF(p.x - r, p.y - r, 2 * r, 2 * r, 0.0, 180.0);
      path->addArcF(p.x - r, p.y - r, 2 * r, 2 * r, 180.0, 180.0);
      path->closeFigure();
    } else {
      appendCurve({forward(g.line, run)}, m_lineCurve, *path, hidden);
    }
    path->startFigure();
  }
  if (filter) m_hidden->hasAnswers = true;
}

void SeriesPathShape::buildAreaPath(grphcs::IGraphics* target) {
  if (!drawStyle().fills()) {
    m_areaPath.reset();
    return;
  }
  if (!m_areaPath && target) target->createPath(m_areaPath.put());
  grphcs::GraphicsPath* path = m_areaPath.get();
  const SeriesPathGeometry& g = geometry();
  if (!path || g.line.size() <= 1) return;
  // A band needs a base point under every line point it reads.
  if (g.base.size() < g.line.size()) return;
  const std::vector<Run> runs = visibleRuns();
  if (m_connectionMode == JoinRuns) {
    if (runs.empty()) return;
    std::vector<Segment> line, base;
    line.reserve(runs.size());
    base.reserve(runs.size());
    for (const Run& run : runs) line.push_back(forward(g.line, run));
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
      base.push_back(reversed(g.base, *run));
    appendCurve(line, m_lineCurve, *path);
    appendCurve(base, m_baseCurve, *path);
    return;
  }
  for (const Run& run : runs) {
    appendCurve({forward(g.line, run)}, m_lineCurve, *path);
    appendCurve({reversed(g.base, run)}, m_baseCurve, *path);
    path->closeFigure();
    path->startFigure();
  }
}

void SeriesPathShape::updatePaths(grphcs::IGraphics* target) {
  // Built afresh: a path built before holds the figures of its last build.
  m_linePath.reset();
  m_areaPath.reset();
  buildLinePath(target);
  buildAreaPath(target);
  grphcs::RectF bounds{static_cast<float>(core::kEmptyRect.left),
                       static_cast<float>(core::kEmptyRect.top),
                       static_cast<float>(core::kEmptyRect.right - core::kEmptyRect.left),
                       static_cast<float>(core::kEmptyRect.bottom - core::kEmptyRect.top)};
  if (m_linePath)
    bounds = unite(unite(bounds, boundsOf(m_linePath.get())),
                   m_hidden ? m_hidden->bounds : grphcs::RectF());
  if (m_areaPath) bounds = unite(bounds, boundsOf(m_areaPath.get()));
  setBounds(bounds);
}

void SeriesPathShape::paint(const RenderTransform& context) {
  // A line without a band (or a band without a line) keeps the one path it has.
  const bool missing = (drawStyle().strokes() && !m_linePath) ||
                       (drawStyle().fills() && !m_areaPath) || (!m_linePath && !m_areaPath);
  if (missing) {
    if (!context.target) return;
    updatePaths(context.target);
  }
  const bool clipped =
      !(m_clipRect == core::kEmptyRect) && context.target && SUCCEEDED(context.target->saveState());
  if (clipped) context.target->setClip(m_clipRect);
  drawStyle().fillPath(context.target, m_areaPath.get());
  drawStyle().strokePath(context.target, m_linePath.get());
  if (clipped) context.target->restoreState();
  // A dense series' paths cost tens of bytes a point, and every series of a chart would hold
  // them at once: they are made again at the next paint.
  if (geometry().line.size() > kKeptPathPoints) {
    m_linePath.reset();
    m_areaPath.reset();
  }
}

void SeriesPathShape::setClip(int32_t kind, int32_t flags, const core::Rect& rect) {
  m_clipKind = kind;
  m_clipFlags = flags;
  m_clipRect = rect;
}

template <class Visit>
bool SeriesPathShape::anyVisibleSegment(const SeriesPathGeometry& g, Visit visit) const {
  const PointF* previous = nullptr;
  for (std::size_t i = 0; i < g.line.size(); ++i) {
    if (!isPointVisible(i)) continue;
    if (previous && visit(*previous, g.line[i])) return true;
    previous = &g.line[i];
  }
  return false;
}

bool SeriesPathShape::hitTestShape(const PointF& point) const {
  return anyVisibleSegment(geometry(), [&](const PointF& a, const PointF& b) {
    return squaredDistanceToSegment(point, a, b) < kHitDistance * kHitDistance;
  });
}

void SeriesPathShape::appendHitShapes(std::vector<HitShape>& out) const {
  anyVisibleSegment(geometry(), [&](const PointF& a, const PointF& b) {
    HitShape segment;
    setSegment(segment, a.x, a.y, b.x, b.y);
    out.push_back(segment);
    return false;
  });
}

bool SeriesPathShape::geometryIntersects(const SeriesPathGeometry& g,
                                         const grphcs::RectF& rect) const {
  const double left = rect.x, top = rect.y, right = rect.x + rect.width,
               bottom = rect.y + rect.height;
  auto inside = [&](const PointF& p) {
    return p.x > left && p.x < right && p.y > top && p.y < bottom;
  };
  return anyVisibleSegment(g, [&](const PointF& a, const PointF& b) {
    return inside(a) || inside(b) ||
           segmentIntersectsBounds(a.x, a.y, b.x, b.y, left, top, right, bottom);
  });
}

}  // namespace chart
