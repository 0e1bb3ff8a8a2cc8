// Strokes, fills, hatches and gradients of the Cairo target.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "PaintStyles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <tuple>

namespace grphcs {

namespace {

using cairopaint::clampCoordinate;

bool isClosedOutline(const PathData& path) {
  bool open = false;
  for (PathVerb verb : path.verbs()) {
    if (verb == PathVerb::Move) {
      if (open) return false;
      open = true;
    } else if (verb == PathVerb::Close) {
      open = false;
    }
  }
  return !open;
}

HRESULT statusOf(cairo_t* cr) { return cairo_status(cr) == CAIRO_STATUS_SUCCESS ? S_OK : E_FAIL; }

bool hasNegativeBox(int32_t width, int32_t height) { return width < 0 || height < 0; }

/// Corners on one line (a face seen edge on, of which a dense chart draws thousands) enclose
/// nothing. Under a map that keeps whole pixels whole, Cairo's fill of them covers nothing
/// either: its edges cancel exactly.
bool enclosesNothing(const std::vector<core::Point>& points, const Matrix& transform) {
  const bool wholePixels = transform.m11 == 1.0f && transform.m12 == 0.0f &&
                           transform.m21 == 0.0f && transform.m22 == 1.0f &&
                           transform.dx == std::floor(transform.dx) &&
                           transform.dy == std::floor(transform.dy);
  if (!wholePixels) return false;
  // Within the range where the points stay exact as floats and Cairo takes them unclamped.
  constexpr double kExact = 1 << 22;
  for (const core::Point& p : points)
    if (std::fabs(p.x + double(transform.dx)) > kExact ||
        std::fabs(p.y + double(transform.dy)) > kExact)
      return false;
  const core::Point& a = points.front();
  std::size_t i = 1;
  while (i < points.size() && points[i] == a) ++i;
  if (i == points.size()) return true;
  const int64_t dx = int64_t{points[i].x} - a.x, dy = int64_t{points[i].y} - a.y;
  for (const core::Point& p : points)
    if (dx * (int64_t{p.y} - a.y) != dy * (int64_t{p.x} - a.x)) return false;
  return true;
}

double rectWidth(const core::Rect& r) { return double(r.right) - r.left; }
double rectHeight(const core::Rect& r) { return double(r.bottom) - r.top; }

}  // namespace

CairoTargetDetail::~CairoTargetDetail() {
  for (auto& entry : hatches) cairo_pattern_destroy(entry.second);
}

cairo_pattern_t* CairoTargetDetail::hatch(const HatchBrushSpec& brush) {
  auto key = std::make_tuple(brush.pattern, brush.firstColor, brush.secondColor);
  auto found = hatches.find(key);
  if (found != hatches.end()) return found->second;
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_surface_flush(tile);
  unsigned char* data = cairo_image_surface_get_data(tile);
  int stride = cairo_image_surface_get_stride(tile);
  auto premultiplied = [](uint32_t argb) {
    uint32_t a = argb >> 24;
    auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * a + 127) / 255; };
    return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
  };
  uint32_t first = premultiplied(brush.firstColor), second = premultiplied(brush.secondColor);
  std::array<uint8_t, 8> rows = hatchRows(brush.pattern);
  if (data) {
    for (int y = 0; y < 8; ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
      for (int x = 0; x < 8; ++x) row[x] = (rows[y] & (0x80 >> x)) ? second : first;
    }
  }
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  // A chart uses a handful of colours per pass; the cap only guards against unbounded growth.
  if (hatches.size() >= 256) {
    for (auto& entry : hatches) cairo_pattern_destroy(entry.second);
    hatches.clear();
  }
  hatches.emplace(key, pattern);
  return pattern;
}

namespace cairopaint {

cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.m11, m.m12, m.m21, m.m22, m.dx, m.dy);
  return c;
}

void setColor(cairo_t* cr, uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

void buildDevicePath(cairo_t* cr, const PathData& path, const Matrix& transform, double offset) {
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  auto device = [&](const PointF& p) {
    PointF d = transform.map(p);
    return std::make_pair(deviceCoordinate(d.x, offset), deviceCoordinate(d.y, offset));
  };
  const std::vector<PointF>& points = path.points();
  std::size_t pi = 0;
  for (PathVerb verb : path.verbs()) {
    switch (verb) {
      case PathVerb::Move: {
        auto [x, y] = device(points[pi++]);
        cairo_move_to(cr, x, y);
        break;
      }
      case PathVerb::Line: {
        auto [x, y] = device(points[pi++]);
        cairo_line_to(cr, x, y);
        break;
      }
      case PathVerb::Cubic: {
        auto [x1, y1] = device(points[pi]);
        auto [x2, y2] = device(points[pi + 1]);
        auto [x3, y3] = device(points[pi + 2]);
        cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
        pi += 3;
        break;
      }
      case PathVerb::Close:
        cairo_close_path(cr);
        break;
    }
  }
}

bool setBrush(cairo_t* cr, CairoTargetDetail& detail, const ops::BrushValue& brush, const Matrix&) {
  if (const BrushSpec* solid = brush.solid()) {
    if ((solid->color >> 24) == 0) return false;
    setColor(cr, solid->color);
    return true;
  }
  if (const HatchBrushSpec* hatch = brush.hatch()) {
    if ((hatch->firstColor >> 24) == 0 && (hatch->secondColor >> 24) == 0) return false;
    // Set while the matrix is the identity, so that the tiles stay on device pixels.
    cairo_set_source(cr, detail.hatch(*hatch));
    return true;
  }
  return false;
}

namespace {

/// Pixel columns per strip: the scan converter's list of a strip's edges stays in cache.
constexpr int kStripWidth = 64;
/// A path is left whole when its segments would be handed to the strips this many times over.
constexpr std::size_t kStripMaximumRepeats = 4;
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kMiterLimit = 10.0;

/// The longest linear stretch of the matrix, or more.
double longestStretch(const Matrix& transform) {
  return std::sqrt(double(transform.m11) * transform.m11 + double(transform.m12) * transform.m12 +
                   double(transform.m21) * transform.m21 + double(transform.m22) * transform.m22);
}

/// The device pixels that a segment's stroke can reach beyond the segment: half the width
/// grown by the longest linear stretch of the matrix, times the cap and join reach (a square
/// cap's corner lies a square root of two half widths from the end, a miter up to the limit).
double strokeReach(const StrokeStyle& style, const Matrix& transform) {
  const double corner = style.join == StrokeJoin::Miter ? std::max(kMiterLimit, kSqrt2) : kSqrt2;
  return style.width * 0.5 * longestStretch(transform) * corner + 1.0;
}

/// The widest stroke in device pixels that Cairo is handed. It keeps the stroke's outline in the
/// same fixed point as its coordinates: half of it, reached out by the miter limit from a
/// coordinate at the limit, stays inside the range. A wider line would wrap there, and Cairo
/// then draws nothing or (from 2^31 - 396 to 2^31) crashes. Far wider than any picture, a line
/// of this width covers the same pixels as a wider one wherever the line passes near the picture.
constexpr double kLineWidthLimit = cairopaint::kCoordinateLimit / kMiterLimit;

/// Narrows style, with its dashes, to the widest stroke Cairo takes when it is wider; drawn is
/// how many times its width the stroke is drawn.
void holdWithinLineWidthLimit(StrokeStyle& style, const Matrix& transform, double drawn) {
  const double device = style.width * drawn * longestStretch(transform);
  if (!(device > kLineWidthLimit)) return;
  const double scale = kLineWidthLimit / device;
  style.width *= scale;
  for (double& length : style.dashes) length *= scale;
  style.dashOffset *= scale;
}

/// A fan of spurs in an open polyline figure: from the point at index `from` (A) out to a point
/// and back to A, over and over, until the line goes on to the point at index `to` (C). Every
/// spur's point lies on the segment A-C, in one row (horizontal) or one column.
struct SpurFan {
  std::size_t from;
  std::size_t to;
  bool isRow;
  bool isFigureStart;
  bool isFigureEnd;
  bool removed;
};

/// The fans of a polyline path whose spurs lie on their own fan's line A-C; none where the path
/// holds a curve. A spur's point equal to A, or a C equal to A, leaves the fan whole.
std::vector<SpurFan> spurFansOf(const PathData& path) {
  std::vector<SpurFan> fans;
  const std::vector<PathVerb>& verbs = path.verbs();
  const std::vector<PointF>& points = path.points();
  // The last run of each parity scanned: its first and last A, its C, and the last spur point
  // off A-C (first where none is); usable where C makes a fan's line.
  struct RunScan {
    std::size_t first, last, c;
    bool isRow, usable;
    std::size_t lastOff = 0;
  };
  RunScan scans[2] = {{SIZE_MAX, 0, 0, false, false}, {SIZE_MAX, 0, 0, false, false}};
  std::size_t figure = 0, pi = 0;
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    if (verbs[i] == PathVerb::Cubic) return {};
    if (verbs[i] == PathVerb::Move) figure = pi;
    if (verbs[i] == PathVerb::Close) {
      // A closed figure's start and end joins are its own: its fans stay.
      while (!fans.empty() && fans.back().from >= figure) fans.pop_back();
      continue;
    }
    ++pi;
    // Point pi - 1 is A when the two points after it lead back to it.
    const std::size_t a = pi - 1;
    if (verbs[i] == PathVerb::Move && a > 0 && !fans.empty() && fans.back().to == a - 1)
      fans.back().isFigureEnd = true;
    if (i + 2 >= verbs.size() || verbs[i + 1] != PathVerb::Line || verbs[i + 2] != PathVerb::Line ||
        !(points[a + 2] == points[a]) || (!fans.empty() && fans.back().to > a))
      continue;
    const PointF& pa = points[a];
    // A later A of the same run (a run of points equal to A at every second place, where the
    // path stays on lines) ends at the same C and tests a tail of the same spurs: the run is
    // scanned once, so that a long run of equal points costs its length, not its square.
    RunScan& scan = scans[a % 2];
    if (!(a > scan.first && a <= scan.last && points[scan.first] == pa)) {
      std::size_t k = i;
      while (k + 2 < verbs.size() && verbs[k + 1] == PathVerb::Line &&
             verbs[k + 2] == PathVerb::Line && points[a + (k - i) + 2] == pa)
        k += 2;
      scan = RunScan{a, a + (k - i), 0, false, false};
      if (k + 1 >= verbs.size() || verbs[k + 1] != PathVerb::Line) continue;
      scan.c = a + (k - i) + 1;
      const PointF& pc = points[scan.c];
      scan.isRow = pc.y == pa.y;
      if (pc == pa || (!scan.isRow && pc.x != pa.x)) continue;
      scan.usable = true;
      const float low = scan.isRow ? std::min(pa.x, pc.x) : std::min(pa.y, pc.y);
      const float high = scan.isRow ? std::max(pa.x, pc.x) : std::max(pa.y, pc.y);
      // The last spur off A-C (the spurs from a later A are those after it).
      scan.lastOff = a;
      for (std::size_t b = a + 1; b < scan.c; b += 2) {
        const PointF& pb = points[b];
        const float along = scan.isRow ? pb.x : pb.y;
        if (!((scan.isRow ? pb.y == pa.y : pb.x == pa.x) && !(pb == pa) && along >= low &&
              along <= high))
          scan.lastOff = b;
      }
    }
    if (scan.usable && scan.lastOff < a + 1)
      fans.push_back(SpurFan{a, scan.c, scan.isRow, a == figure, false, true});
  }
  if (!fans.empty() && fans.back().to + 1 == points.size()) fans.back().isFigureEnd = true;
  return fans;
}

/// Keeps the fans whose spurs the rest of the stroke does not cover. A spur adds the segments
/// out and back, which lie on A-C, and a join at its point and at A: with miter and bevel
/// joins a reversal makes no corner (Cairo bevels it flat), with round joins a half disc
/// beyond the point and one behind A. The half discs are covered where the line's own
/// segments on that row or column reach half the width beyond the farthest point and behind
/// A; at a figure's end a round or square cap covers them.
void keepUncoveredFans(const PathData& path, const StrokeStyle& style, std::vector<SpurFan>& fans) {
  if (style.join != StrokeJoin::Round) return;
  const std::vector<PathVerb>& verbs = path.verbs();
  const std::vector<PointF>& points = path.points();
  // The intervals that the segments kept cover on each row and column they lie along.
  std::map<std::pair<bool, float>, std::vector<std::pair<double, double>>> lines;
  auto cover = [&](const PointF& from, const PointF& to) {
    if (from.y == to.y)
      lines[{true, from.y}].emplace_back(std::min(from.x, to.x), std::max(from.x, to.x));
    else if (from.x == to.x)
      lines[{false, from.x}].emplace_back(std::min(from.y, to.y), std::max(from.y, to.y));
  };
  std::size_t fan = 0, pi = 0;
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    if (verbs[i] == PathVerb::Close) continue;
    ++pi;
    if (verbs[i] != PathVerb::Line) continue;
    const std::size_t b = pi - 1;
    while (fan < fans.size() && fans[fan].to < b) ++fan;
    if (fan < fans.size() && b > fans[fan].from && b <= fans[fan].to) {
      if (b == fans[fan].to) cover(points[fans[fan].from], points[b]);
      continue;
    }
    cover(points[b - 1], points[b]);
  }
  for (auto& [line, intervals] : lines) {
    std::sort(intervals.begin(), intervals.end());
    std::size_t merged = 0;
    for (std::size_t k = 1; k < intervals.size(); ++k) {
      if (intervals[k].first <= intervals[merged].second)
        intervals[merged].second = std::max(intervals[merged].second, intervals[k].second);
      else
        intervals[++merged] = intervals[k];
    }
    intervals.resize(merged + 1);
  }
  auto covered = [&](bool isRow, float at, double low, double high) {
    const auto found = lines.find({isRow, at});
    if (found == lines.end()) return false;
    const auto& intervals = found->second;
    auto after = std::upper_bound(intervals.begin(), intervals.end(),
                                  std::make_pair(low, std::numeric_limits<double>::infinity()));
    return after != intervals.begin() && std::prev(after)->second >= high;
  };
  const double half = style.width * 0.5;
  const bool capped = style.cap != StrokeCap::Butt;
  for (SpurFan& f : fans) {
    const PointF& pa = points[f.from];
    const PointF& pc = points[f.to];
    const double a = f.isRow ? pa.x : pa.y, c = f.isRow ? pc.x : pc.y;
    const double direction = c > a ? 1.0 : -1.0;
    double farthest = a;
    for (std::size_t b = f.from + 1; b < f.to; b += 2) {
      const double along = f.isRow ? points[b].x : points[b].y;
      if ((along - farthest) * direction > 0.0) farthest = along;
    }
    const float at = f.isRow ? pa.y : pa.x;
    const double behind = a - direction * half, beyond = farthest + direction * half;
    const bool backCovered = (f.isFigureStart && capped) ||
                             covered(f.isRow, at, std::min(a, behind), std::max(a, behind));
    const bool frontCovered = (beyond - c) * direction <= 0.0 || (f.isFigureEnd && capped) ||
                              covered(f.isRow, at, std::min(c, beyond), std::max(c, beyond));
    if (!backCovered || !frontCovered) f.removed = false;
  }
}

}  // namespace

bool withoutCoveredSpurs(const PathData& path, const StrokeStyle& style, const Matrix& transform,
                         PathData& out) {
  if (!style.dashes.empty() || style.isInset || transform.m12 != 0.0f || transform.m21 != 0.0f ||
      transform.m11 == 0.0f || transform.m22 == 0.0f)
    return false;
  std::vector<SpurFan> fans = spurFansOf(path);
  if (fans.empty()) return false;
  keepUncoveredFans(path, style, fans);
  if (std::none_of(fans.begin(), fans.end(), [](const SpurFan& f) { return f.removed; }))
    return false;
  const std::vector<PathVerb>& verbs = path.verbs();
  const std::vector<PointF>& points = path.points();
  out.clear();
  out.setFillMode(path.fillMode());
  out.reserve(verbs.size(), points.size());
  std::size_t fan = 0, pi = 0;
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    if (verbs[i] == PathVerb::Close) {
      out.closeFigure();
      continue;
    }
    const std::size_t p = pi++;
    if (verbs[i] == PathVerb::Move) {
      out.endFigure();
      out.joinTo(points[p]);
      continue;
    }
    while (fan < fans.size() && (fans[fan].to < p || !fans[fan].removed)) ++fan;
    if (fan < fans.size() && p > fans[fan].from && p < fans[fan].to) continue;
    out.lineTo(points[p]);
  }
  return true;
}

namespace {

/// Whether verb i ends a segment: a line, or the close that leads back to its figure's start.
bool endsSegment(PathVerb verb) { return verb == PathVerb::Line || verb == PathVerb::Close; }

/// A polyline's device points by verb: a move's or line's own point, a close's the start of its
/// figure; and, by the verb that starts a closed figure, the verb that closes it (else 0).
/// Rectilinear: every segment runs along x or along y (a step line).
struct DeviceNodes {
  std::vector<double> xs, ys;
  std::vector<uint32_t> closing;
  bool rectilinear = false;
  bool anyClosed = false;
};

/// False where the path is not one of polylines (moves, lines, and closes that end a figure of
/// lines) or a point lies beyond the finite.
bool deviceNodesOf(const PathData& path, const Matrix& transform, double offset,
                   DeviceNodes& nodes) {
  const std::vector<PathVerb>& verbs = path.verbs();
  const std::vector<PointF>& points = path.points();
  nodes.xs.resize(verbs.size());
  nodes.ys.resize(verbs.size());
  nodes.closing.assign(verbs.size(), 0);
  std::size_t pi = 0, start = 0;
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    const PathVerb verb = verbs[i];
    if (verb == PathVerb::Close) {
      // Only after a line, and followed by a move or nothing.
      if (i == 0 || verbs[i - 1] != PathVerb::Line ||
          (i + 1 < verbs.size() && verbs[i + 1] != PathVerb::Move))
        return false;
      nodes.xs[i] = nodes.xs[start];
      nodes.ys[i] = nodes.ys[start];
      nodes.closing[start] = static_cast<uint32_t>(i);
      nodes.anyClosed = true;
      continue;
    }
    if ((verb != PathVerb::Move && verb != PathVerb::Line) || pi >= points.size()) return false;
    if (verb == PathVerb::Move) start = i;
    const PointF d = transform.map(points[pi++]);
    nodes.xs[i] = deviceCoordinate(d.x, offset);
    nodes.ys[i] = deviceCoordinate(d.y, offset);
    if (!std::isfinite(nodes.xs[i]) || !std::isfinite(nodes.ys[i])) return false;
  }
  nodes.rectilinear = true;
  for (std::size_t i = 1; i < verbs.size() && nodes.rectilinear; ++i)
    if (endsSegment(verbs[i]))
      nodes.rectilinear = nodes.xs[i] == nodes.xs[i - 1] || nodes.ys[i] == nodes.ys[i - 1];
  return true;
}

/// How far a segment's stroke can reach beyond the segment (device pixels), and the half width of
/// the butt stroke that it wholly covers (0 where not known: a map that turns or stretches
/// unevenly).
struct StrokeCore {
  double reach;
  double halfWidth;
  bool miters;
  /// Along a rectilinear path, the height of the tallest edge of the stroke's outline that runs
  /// neither along x nor along y (slopedEdgeHeight).
  double slopedHeight;
};

/// The height of the tallest edge of the outline of a stroke of half width h along a rectilinear
/// path that runs neither along x nor along y: every other edge runs along a line or along the
/// offsets of a mitre or butt or square end. A bevel's edge turns a right angle from one side's
/// offset to the other's; a round join or cap runs between neighbouring vertices of Cairo's pen,
/// a circle of n vertices (at least four and even, so many that no chord strays more than the
/// tolerance from the circle).
double slopedEdgeHeight(const StrokeStyle& style, double h, double tolerance) {
  double height = style.join == StrokeJoin::Bevel ? h : 0.0;
  if (style.join == StrokeJoin::Round || style.cap == StrokeCap::Round) {
    double vertices = 4.0;
    if (tolerance < h) {
      const double divisor = std::acos(1.0 - tolerance / h);
      if (divisor > 0.0)
        vertices =
            std::max(4.0, 2.0 * std::ceil(std::ceil(2.0 * std::numbers::pi / divisor) / 2.0));
    }
    height = std::max(height, 2.0 * h * std::sin(std::numbers::pi / vertices));
  }
  return height;
}

/// An outline edge shorter than this cannot reach across a pixel row: the scan converter puts
/// an edge's ends on fifteen sub-rows a pixel, which stretches it by less than two of them.
constexpr double kShortOfARow = 0.8;

/// Builds the segments of one piece of a long stroke, in path order, as Cairo's path.
/// Consecutive segments of one figure stay joined; elsewhere the piece's figure breaks, where
/// no stroke reaches the piece. A closed figure held whole is closed; one whose closing and
/// first segments both lie in the piece is drawn from after its first break round through its
/// start, so that the join at the start is made as in the closed figure.
void buildPieceSegments(cairo_t* cr, const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                        const uint32_t* segments, std::size_t count) {
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  std::size_t previous = 0, openingFrom = 0, openingTo = 0;
  bool deferred = false;
  for (std::size_t s = 0; s < count; ++s) {
    const std::size_t i = segments[s];
    const uint32_t closedAt = verbs[i - 1] == PathVerb::Move ? nodes.closing[i - 1] : 0;
    if (closedAt != 0) {
      std::size_t run = s;
      while (run + 1 < count && segments[run + 1] == segments[run] + 1) ++run;
      if (segments[run] == closedAt) {
        cairo_move_to(cr, xs[i - 1], ys[i - 1]);
        for (std::size_t t = s; t < run; ++t) cairo_line_to(cr, xs[segments[t]], ys[segments[t]]);
        cairo_close_path(cr);
        previous = closedAt;
        s = run;
        continue;
      }
      if (std::binary_search(segments + run, segments + count, closedAt)) {
        deferred = true;
        openingFrom = s;
        openingTo = run;
        previous = segments[run];
        s = run;
        continue;
      }
    }
    if (s == 0 || previous + 1 != i) cairo_move_to(cr, xs[i - 1], ys[i - 1]);
    cairo_line_to(cr, xs[i], ys[i]);
    previous = i;
    if (deferred && verbs[i] == PathVerb::Close) {
      for (std::size_t t = openingFrom; t <= openingTo; ++t)
        cairo_line_to(cr, xs[segments[t]], ys[segments[t]]);
      deferred = false;
    }
  }
}

struct PieceBox {
  double left, top, width, height;
};

/// Saves the state and clips to the box under the clip, or to the box alone when alone is set;
/// the matrix is left at the identity.
void clipToBox(cairo_t* cr, const PieceBox& box, bool alone) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  if (alone) cairo_reset_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, box.left, box.top, box.width, box.height);
  cairo_clip(cr);
}

/// The pixels of a piece's box that the butt strokes of segments wholly cover, the segments
/// added one by one. Each pixel is cut into bands of rows and each band into cells along the row;
/// a cell is covered where one segment's stroke, drawn in by a margin for Cairo's fixed point,
/// holds it at every height of its band (a convex outline's span over a band is the overlap of
/// its spans at the band's top and bottom), and a pixel where all its cells are.
class CoveredPixels {
 public:
  CoveredPixels(const PieceBox& box)
      : m_left(box.left),
        m_top(box.top),
        m_columns(static_cast<std::size_t>(box.width)),
        m_rows(static_cast<std::size_t>(box.height)),
        m_cells(m_columns * kCells * m_rows * kBands, 0),
        m_inBand(m_columns * m_rows * kBands, 0),
        m_fullBands(m_columns * m_rows, 0) {}

  /// Adds the butt stroke of half width h from (ax, ay) to (bx, by); whether it covered a cell
  /// that none before it did.
  bool add(double ax, double ay, double bx, double by, double h) {
    const double length = std::hypot(bx - ax, by - ay);
    const bool upright = ax == bx;
    h -= kMargin;
    if (!(length > 2.0 * kMargin) || !(h > 0.0)) return false;
    const double ux = (bx - ax) / length, uy = (by - ay) / length;
    ax += ux * kMargin;
    ay += uy * kMargin;
    bx -= ux * kMargin;
    by -= uy * kMargin;
    const double cx[4] = {ax - uy * h, bx - uy * h, bx + uy * h, ax + uy * h};
    const double cy[4] = {ay + ux * h, by + ux * h, by - ux * h, ay - ux * h};
    const double low = std::min({cy[0], cy[1], cy[2], cy[3]}) - m_top;
    const double high = std::max({cy[0], cy[1], cy[2], cy[3]}) - m_top;
    const double bands = double(m_rows * kBands);
    const double first = std::max(0.0, std::ceil(low * kBands));
    const double last = std::min(bands, std::floor(high * kBands));
    if (upright) return addUpright(cx, cy, first, last);
    bool added = false;
    for (double b = first; b < last; ++b) {
      double l0 = 0.0, r0 = 0.0, l1 = 0.0, r1 = 0.0;
      if (!spanAt(cx, cy, m_top + b / kBands, l0, r0) ||
          !spanAt(cx, cy, m_top + (b + 1.0) / kBands, l1, r1))
        continue;
      added |= cover(static_cast<std::size_t>(b), std::max(l0, l1), std::min(r0, r1));
    }
    return added;
  }

  /// Whether every pixel of the box within [left, right] x [top, bottom] is wholly covered.
  bool covers(double left, double top, double right, double bottom) const {
    const double c0 = std::max(0.0, std::floor(left - m_left));
    const double c1 = std::min(double(m_columns), std::ceil(right - m_left));
    const double r0 = std::max(0.0, std::floor(top - m_top));
    const double r1 = std::min(double(m_rows), std::ceil(bottom - m_top));
    for (double r = r0; r < r1; ++r)
      for (double c = c0; c < c1; ++c)
        if (m_fullBands[static_cast<std::size_t>(r) * m_columns + static_cast<std::size_t>(c)] !=
            kBands)
          return false;
    return true;
  }

 private:
  static constexpr int kBands = 4;
  static constexpr int kCells = 16;
  // Well beyond the 1/256 pixel to which Cairo rounds the stroke's outline and spans.
  static constexpr double kMargin = 1.0 / 64;

  /// The outline's span along the row at height y; false where it does not reach y.
  static bool spanAt(const double* xs, const double* ys, double y, double& l, double& r) {
    bool found = false;
    for (int e = 0; e < 4; ++e) {
      const double px = xs[e], py = ys[e], qx = xs[(e + 1) % 4], qy = ys[(e + 1) % 4];
      if ((py - y) * (qy - y) > 0.0) continue;
      double x0 = px, x1 = qx;
      if (py != qy) x0 = x1 = px + (y - py) * (qx - px) / (qy - py);
      l = found ? std::min({l, x0, x1}) : std::min(x0, x1);
      r = found ? std::max({r, x0, x1}) : std::max(x0, x1);
      found = true;
    }
    return found;
  }

  /// add's bands for an upright segment's outline (corners cx, cy as add makes them): spanAt
  /// finds the same span, between its two upright edges, at every height that the first of them
  /// reaches (its level edges lie at that edge's ends), so the span is taken once. A dense step
  /// line's risers, each as tall as the noise, spent most of their strip's time in spanAt.
  bool addUpright(const double* cx, const double* cy, double first, double last) {
    std::size_t cell = 0, end = 0;
    if (!cellsOf(std::min(cx[0], cx[2]), std::max(cx[0], cx[2]), cell, end)) return false;
    const auto reaches = [&](double y) { return (cy[0] - y) * (cy[1] - y) <= 0.0; };
    bool added = false;
    for (double b = first; b < last; ++b) {
      if (!reaches(m_top + b / kBands) || !reaches(m_top + (b + 1.0) / kBands)) continue;
      added |= coverCells(static_cast<std::size_t>(b), cell, end);
    }
    return added;
  }

  /// The cells of a band that the span from l to r holds wholly, from cell up to end; false
  /// where there are none.
  bool cellsOf(double l, double r, std::size_t& cell, std::size_t& end) const {
    const double first = std::max(0.0, std::ceil((l - m_left) * kCells));
    const double last = std::min(double(m_columns * kCells), std::floor((r - m_left) * kCells));
    if (!(first < last)) return false;
    cell = static_cast<std::size_t>(first);
    end = static_cast<std::size_t>(last);
    return true;
  }

  bool cover(std::size_t band, double l, double r) {
    std::size_t cell = 0, end = 0;
    return cellsOf(l, r, cell, end) && coverCells(band, cell, end);
  }

  bool coverCells(std::size_t band, std::size_t cell, std::size_t end) {
    const std::size_t row = band / kBands;
    bool added = false;
    while (cell < end) {
      const std::size_t column = cell / kCells;
      uint8_t& inBand = m_inBand[band * m_columns + column];
      // A pixel's band that is covered already has no cell left to take: a dense line's long
      // segments cross the same pixels hundreds of times.
      if (inBand == kCells) {
        cell = (column + 1) * kCells;
        continue;
      }
      uint8_t& bit = m_cells[band * m_columns * kCells + cell];
      ++cell;
      if (bit) continue;
      bit = 1;
      added = true;
      if (++inBand == kCells) ++m_fullBands[row * m_columns + column];
    }
    return added;
  }

  double m_left, m_top;
  std::size_t m_columns, m_rows;
  std::vector<uint8_t> m_cells, m_inBand, m_fullBands;
};

/// How far from node j the stroke's join there, or a cap put there, can reach: a square cap's
/// corner for round and bevel joins; for miters the whole reach but where two lines of a pixel
/// or more meet there, then the miter's length where Cairo miters (with a margin for the angle
/// it finds from its fixed point), else a square cap's corner.
double nodeReach(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                 const StrokeCore& core, std::size_t j) {
  // Round and bevel joins reach no farther than a square cap.
  if (!core.miters) return core.halfWidth * kSqrt2 + 1.0 / 16;
  if (j == 0 || j + 1 >= verbs.size() || verbs[j] != PathVerb::Line ||
      verbs[j + 1] != PathVerb::Line)
    return core.reach;
  const double ix = nodes.xs[j] - nodes.xs[j - 1], iy = nodes.ys[j] - nodes.ys[j - 1];
  const double ox = nodes.xs[j + 1] - nodes.xs[j], oy = nodes.ys[j + 1] - nodes.ys[j];
  const double in = std::hypot(ix, iy), out = std::hypot(ox, oy);
  if (!(in >= 1.0) || !(out >= 1.0)) return core.reach;
  // 1 / sin of half the angle between the lines.
  const double halfSine = std::sqrt(std::max(0.0, (1.0 + (ix * ox + iy * oy) / (in * out)) / 2.0));
  const double miter = halfSine > 0.0 ? 1.0 / halfSine : HUGE_VAL;
  const double corner = miter < 0.9 * kMiterLimit   ? std::max(kSqrt2, miter * 1.05)
                        : miter > 1.1 * kMiterLimit ? kSqrt2
                                                    : kMiterLimit;
  return core.halfWidth * corner + 1.0 / 16;
}

/// The first pass of keepUncoveredSegments: adds the segments' butt strokes to covered, and
/// sets covering for those that cover a cell before any other.
void addCoveringSegments(CoveredPixels& covered, const DeviceNodes& nodes, const StrokeCore& core,
                         const uint32_t* segments, std::size_t count,
                         std::vector<uint8_t>& covering) {
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  covering.assign(count, 0);
  int bits = 0;
  while ((std::size_t(1) << bits) < count) ++bits;
  for (std::size_t r = 0; r < (std::size_t(1) << bits); ++r) {
    std::size_t s = 0;
    for (int b = 0; b < bits; ++b) s |= ((r >> b) & 1) << (bits - 1 - b);
    if (s >= count) continue;
    const std::size_t i = segments[s];
    covering[s] = covered.add(xs[i - 1], ys[i - 1], xs[i], ys[i], core.halfWidth);
  }
}

/// The box around a segment that its stroke, its joins and the caps that leaving it out puts on
/// its neighbours fall in.
struct ReachBox {
  double left, top, right, bottom;
};

ReachBox reachBoxOf(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                    const StrokeCore& core, std::size_t i) {
  const double ax = nodes.xs[i - 1], ay = nodes.ys[i - 1], bx = nodes.xs[i], by = nodes.ys[i];
  const double from = nodeReach(verbs, nodes, core, i - 1);
  const double to = nodeReach(verbs, nodes, core, i);
  return {std::min(ax - from, bx - to), std::min(ay - from, by - to), std::max(ax + from, bx + to),
          std::max(ay + from, by + to)};
}

/// What keepUncoveredSegments finds of a piece's segments: the pixels their butt strokes cover
/// wholly, which of them cover a cell before any other, and each one's reach box.
class PieceCover {
 public:
  PieceCover(const PieceBox& box, const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
             const StrokeCore& core, const uint32_t* segments, std::size_t count)
      : m_covered(box), m_segments(segments), m_reaches(count) {
    addCoveringSegments(m_covered, nodes, core, segments, count, m_covering);
    for (std::size_t s = 0; s < count; ++s)
      m_reaches[s] = reachBoxOf(verbs, nodes, core, segments[s]);
  }

  /// The second pass over the box's pixel rows from top to bottom: keeps the segments that may
  /// reach those rows and are covering or reach a pixel there that is not held wholly.
  void keepInRows(double top, double bottom, std::vector<uint32_t>& kept) const {
    kept.clear();
    for (std::size_t s = 0; s < m_reaches.size(); ++s) {
      const ReachBox& r = m_reaches[s];
      if (!(r.bottom > top) || !(r.top < bottom)) continue;
      if (m_covering[s] ||
          !m_covered.covers(r.left, std::max(r.top, top), r.right, std::min(r.bottom, bottom)))
        kept.push_back(m_segments[s]);
    }
  }

 private:
  CoveredPixels m_covered;
  const uint32_t* m_segments;
  std::vector<uint8_t> m_covering;
  std::vector<ReachBox> m_reaches;
};

/// The segments of a piece whose stroke changes none of the piece's pixels left out. First the
/// segments that cover a cell of the piece before any other are found (taken in the order of
/// their bits reversed, spread over the piece, so that few do); the rest leave out a segment
/// where its stroke, its joins and the caps that leaving it out puts on its neighbours (all within
/// reach of the segment) fall only on pixels wholly covered by the first ones, kept. Where many
/// segments cross the same pixels (a radar's centre, where every tooth meets), Cairo's scan
/// converter re-sorts their edges at every crossing, at a cost that grows with the square of
/// their number.
std::size_t keepUncoveredSegments(const PieceBox& box, const std::vector<PathVerb>& verbs,
                                  const DeviceNodes& nodes, const StrokeCore& core,
                                  const uint32_t* segments, std::size_t count,
                                  std::vector<uint32_t>& kept) {
  PieceCover(box, verbs, nodes, core, segments, count).keepInRows(-HUGE_VAL, HUGE_VAL, kept);
  return kept.size();
}

/// Pixel rows of a band of strokeInBands.
constexpr int kBandHeight = 32;

/// keepUncoveredSegments and the stroke of a piece, band by band of its rows: each band strokes,
/// clipped to its box, the segments that may reach its rows and are covering or reach a pixel
/// there that the covering ones do not hold wholly. A dense step line's risers cross the wholly
/// covered inside of their strip to reach the pixels along its edges, where many must be kept:
/// in bands they are drawn only near what they change. The box lies on whole pixels and the path
/// is rectilinear, its outline's sloped edges short of a row (kShortOfARow): the edges that reach
/// across a whole row run along y, so the scan converter measures a band's row as it measures it
/// in the whole piece (where it takes a row by its area instead of sampling sub-rows, which it
/// does only where every edge reaches across the row, upright edges give the sum of the samples).
void strokeInBands(cairo_t* cr, const cairo_matrix_t& user, const PieceBox& box, bool alone,
                   const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                   const StrokeCore& core, const uint32_t* segments, std::size_t count) {
  const PieceCover cover(box, verbs, nodes, core, segments, count);
  std::vector<uint32_t> kept;
  const double bottom = box.top + box.height;
  for (double top = box.top; top < bottom; top += kBandHeight) {
    const double height = std::min(double(kBandHeight), bottom - top);
    cover.keepInRows(top, top + height, kept);
    if (kept.empty()) continue;
    clipToBox(cr, {box.left, top, box.width, height}, alone);
    buildPieceSegments(cr, verbs, nodes, kept.data(), kept.size());
    cairo_set_matrix(cr, &user);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

/// What the strokes of a set of segments put in each pixel row of a band: how many of them can
/// reach it (reachBoxOf), and whether the row is sampled. Cairo's scan converter takes a row
/// whole, by area, where no edge of the outline starts or ends in it below its top sub-row (a
/// fifteenth of the row) and none cross there, and else samples its sub-rows: the partly covered
/// pixels of a sloped edge come out apart between the two. A segment's outline has an edge along
/// each of its sides, from one end's offset by the half width to the other's; where such an end
/// lies in a row clear of its top sub-row and of its bottom (by a margin for the fixed point), an
/// edge starts or ends there and the row is sampled.
struct RowsReached {
  std::vector<uint32_t> reaching;
  std::vector<uint8_t> sampled;

  RowsReached(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes, const StrokeCore& core,
              const std::vector<uint32_t>& segments, double top, double bottom)
      : reaching(static_cast<std::size_t>(bottom - top) + 1, 0),
        sampled(static_cast<std::size_t>(bottom - top), 0) {
    constexpr double kFixedMargin = 1.0 / 64;
    const double h = core.halfWidth;
    for (const uint32_t i : segments) {
      const double ax = nodes.xs[i - 1], ay = nodes.ys[i - 1];
      const double bx = nodes.xs[i], by = nodes.ys[i];
      const ReachBox reach = reachBoxOf(verbs, nodes, core, i);
      const double from = std::max(top, std::floor(reach.top));
      const double to = std::min(bottom, std::ceil(reach.bottom));
      if (from < to) {
        ++reaching[static_cast<std::size_t>(from - top)];
        --reaching[static_cast<std::size_t>(to - top)];
      }
      const double length = std::hypot(bx - ax, by - ay);
      if (ay == by || !(length > 0.0)) continue;
      const double side = h * (bx - ax) / length;
      for (const double y : {ay + side, ay - side, by + side, by - side}) {
        const double row = std::floor(y);
        const double within = y - row;
        if (row >= top && row < bottom && within > 1.0 / 15 + kFixedMargin &&
            within < 1.0 - kFixedMargin)
          sampled[static_cast<std::size_t>(row - top)] = 1;
      }
    }
    // The counts from their changes at each row.
    for (std::size_t r = 1; r < reaching.size(); ++r) reaching[r] += reaching[r - 1];
  }
};

/// Set while a StrokesInWholeStrips lives on the thread.
thread_local bool strokesInWholeStrips = false;

/// strokeInBands for a path whose sloped outline edges may reach across a row: each band strokes
/// the segments that change its pixels (keepInRows). Within a row that the same segments reach
/// in the band as in the whole piece, the outline is the piece's (a segment left out puts its
/// ends' caps within its own reach), and is measured alike; any other row must be sampled in
/// both (RowsReached). False, having drawn nothing, where one is not; kept then holds the
/// piece's kept segments (keepUncoveredSegments).
bool strokeInSampledBands(cairo_t* cr, const cairo_matrix_t& user, const PieceBox& box, bool alone,
                          const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                          const StrokeCore& core, const uint32_t* segments, std::size_t count,
                          std::vector<uint32_t>& kept) {
  const PieceCover cover(box, verbs, nodes, core, segments, count);
  cover.keepInRows(-HUGE_VAL, HUGE_VAL, kept);
  const double bottom = box.top + box.height;
  const RowsReached whole(verbs, nodes, core, kept, box.top, bottom);
  std::vector<std::vector<uint32_t>> bands;
  for (double top = box.top; top < bottom; top += kBandHeight) {
    const double height = std::min(double(kBandHeight), bottom - top);
    bands.emplace_back();
    cover.keepInRows(top, top + height, bands.back());
    const RowsReached band(verbs, nodes, core, bands.back(), top, top + height);
    const auto first = static_cast<std::size_t>(top - box.top);
    for (std::size_t r = 0; r < band.sampled.size(); ++r)
      if (whole.reaching[first + r] != band.reaching[r] &&
          !(whole.sampled[first + r] && band.sampled[r]))
        return false;
  }
  double top = box.top;
  for (const std::vector<uint32_t>& band : bands) {
    const double height = std::min(double(kBandHeight), bottom - top);
    if (!band.empty()) {
      clipToBox(cr, {box.left, top, box.width, height}, alone);
      buildPieceSegments(cr, verbs, nodes, band.data(), band.size());
      cairo_set_matrix(cr, &user);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    top += kBandHeight;
  }
  return true;
}

/// Whether the butt strokes of a piece's segments would cover more than its box's area, as a
/// dense step line's risers do, each as tall as the values' noise: fewer segments than pixels,
/// but Cairo's scan converter would sort them at every row they cross.
bool overdraws(const PieceBox& box, const DeviceNodes& nodes, const StrokeCore& core,
               const uint32_t* segments, std::size_t count) {
  const double area = box.width * box.height;
  const double width = 2.0 * core.halfWidth;
  double covered = 0.0;
  for (std::size_t s = 0; s < count; ++s) {
    const std::size_t i = segments[s];
    covered += std::hypot(nodes.xs[i] - nodes.xs[i - 1], nodes.ys[i] - nodes.ys[i - 1]) * width;
    if (covered > area) return true;
  }
  return false;
}

/// Strokes one piece of a long stroke: its segments under the clip and its box (under its box
/// alone when alone is set), with the pen in user space, as for the whole stroke. Where the
/// piece holds more segments than pixels, or (in a strip, where overdrawn is set) its segments'
/// strokes would cover it more than once over, those that change none of its pixels are left
/// out. The cells along a curved clip keep to the count: a radar's teeth crossing them were
/// seen to move a pixel or two by a level when left out there.
void strokePieceInBox(cairo_t* cr, const cairo_matrix_t& user, const PieceBox& box, bool alone,
                      bool overdrawn, const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                      const StrokeCore& core, const uint32_t* segments, std::size_t count) {
  std::vector<uint32_t> kept;
  const bool many = double(count) > box.width * box.height;
  if (core.halfWidth > 0.0 &&
      (many || (overdrawn && overdraws(box, nodes, core, segments, count)))) {
    const bool onPixels = std::floor(box.left) == box.left && std::floor(box.top) == box.top &&
                          std::floor(box.width) == box.width &&
                          std::floor(box.height) == box.height;
    const bool banded = overdrawn && onPixels && box.height > kBandHeight;
    if (banded && nodes.rectilinear && core.slopedHeight < kShortOfARow) {
      strokeInBands(cr, user, box, alone, verbs, nodes, core, segments, count);
      return;
    }
    // Closed figures were seen to move pixels in bands: a frame's outline keeps its strips.
    if (banded && !nodes.anyClosed && !strokesInWholeStrips) {
      if (strokeInSampledBands(cr, user, box, alone, verbs, nodes, core, segments, count, kept))
        return;
      count = kept.size();
    } else {
      count = keepUncoveredSegments(box, verbs, nodes, core, segments, count, kept);
    }
    segments = kept.data();
  }
  clipToBox(cr, box, alone);
  buildPieceSegments(cr, verbs, nodes, segments, count);
  cairo_set_matrix(cr, &user);
  cairo_stroke(cr);
  cairo_restore(cr);
}

/// Strokes a long solid polyline strip by strip, each strip clipped to its whole pixel columns
/// and holding only the segments whose stroke can reach them. Every pixel lies in one strip and
/// sees the same segments, joins and end caps as the whole stroke, so the pixels are those of
/// the whole stroke but for the scan converter's way of measuring a row: beside the rest of the
/// line it may sample fifteen sub-rows where inside a strip it takes the area, which moves a
/// partly covered pixel by up to a fifteenth of full coverage. False, having drawn nothing,
/// where the path does not qualify.
bool strokeInStrips(cairo_t* cr, const PathData& path, const Matrix& transform, double offset,
                    const StrokeCore& core, const cairo_matrix_t& user) {
  const double reach = core.reach;
  const std::vector<PathVerb>& verbs = path.verbs();
  if (verbs.size() <= kStripMinimumSegments || verbs.size() > UINT32_MAX) return false;
  // Only polylines: curves and dashes are not a matter of single segments.
  for (PathVerb verb : verbs)
    if (verb == PathVerb::Cubic) return false;
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  cairo_clip_extents(cr, &left, &top, &right, &bottom);
  left = std::floor(left);
  right = std::ceil(right);
  if (!(right > left) || right - left > 1e6) return false;
  const std::size_t strips =
      static_cast<std::size_t>((right - left + kStripWidth - 1) / kStripWidth);
  if (strips < 2) return false;

  DeviceNodes nodes;
  if (!deviceNodesOf(path, transform, offset, nodes)) return false;
  const std::vector<double>& xs = nodes.xs;
  // The strips a segment (ending at point i) can reach, clamped to the clip.
  auto reached = [&](std::size_t i, std::size_t& first, std::size_t& last) {
    const double low = std::min(xs[i - 1], xs[i]) - reach - left;
    const double high = std::max(xs[i - 1], xs[i]) + reach - left;
    if (high < 0.0 || low >= right - left) return false;
    first = low <= 0.0 ? 0 : static_cast<std::size_t>(low / kStripWidth);
    last = std::min(strips - 1, static_cast<std::size_t>(high / kStripWidth));
    return true;
  };
  // Counting first, so that a path of long segments costs nothing before it is drawn whole.
  std::vector<std::size_t> starts(strips + 1, 0);
  std::size_t total = 0;
  for (std::size_t i = 1; i < verbs.size(); ++i) {
    std::size_t first = 0, last = 0;
    if (!endsSegment(verbs[i]) || !reached(i, first, last)) continue;
    for (std::size_t k = first; k <= last; ++k) ++starts[k + 1];
    total += last - first + 1;
  }
  if (total > kStripMaximumRepeats * verbs.size() + strips) return false;
  for (std::size_t k = 0; k < strips; ++k) starts[k + 1] += starts[k];
  std::vector<uint32_t> segments(total);
  std::vector<std::size_t> filled(starts.begin(), starts.end() - 1);
  for (std::size_t i = 1; i < verbs.size(); ++i) {
    std::size_t first = 0, last = 0;
    if (!endsSegment(verbs[i]) || !reached(i, first, last)) continue;
    for (std::size_t k = first; k <= last; ++k) segments[filled[k]++] = static_cast<uint32_t>(i);
  }

  for (std::size_t k = 0; k < strips; ++k) {
    if (starts[k] == starts[k + 1]) continue;
    strokePieceInBox(cr, user, {left + double(k) * kStripWidth, top, kStripWidth, bottom - top},
                     false, true, verbs, nodes, core, segments.data() + starts[k],
                     starts[k + 1] - starts[k]);
  }
  return true;
}

/// Pixel size of the square cells in which a long stroke is drawn along a curved clip's edge.
constexpr int kEdgeCellSize = 16;

/// A convex clip outline as Cairo clips to it (its own flattening, at the clip's tolerance), by
/// the inward unit normal and offset of each edge: inside where nx * x + ny * y >= offset.
struct ConvexClip {
  std::vector<double> nx, ny, offset;
};

/// False where the outline is not one convex figure turning one way.
bool convexClipOf(cairo_t* cr, const PathData& outline, ConvexClip& out) {
  buildDevicePath(cr, outline, Matrix{}, 0.0);
  cairo_path_t* flat = cairo_copy_path_flat(cr);
  cairo_new_path(cr);
  std::vector<std::pair<double, double>> corners;
  bool usable = flat && flat->status == CAIRO_STATUS_SUCCESS;
  int moves = 0;
  for (int i = 0; usable && i < flat->num_data; i += flat->data[i].header.length) {
    const cairo_path_data_t& item = flat->data[i];
    if (item.header.type == CAIRO_PATH_CLOSE_PATH) continue;
    // Cairo ends a closed figure with a move to its start.
    if (item.header.type == CAIRO_PATH_MOVE_TO && i + item.header.length >= flat->num_data) break;
    if (item.header.type == CAIRO_PATH_MOVE_TO && ++moves > 1) usable = false;
    const std::pair<double, double> corner(flat->data[i + 1].point.x, flat->data[i + 1].point.y);
    if (corners.empty() || corner != corners.back()) corners.push_back(corner);
  }
  if (flat) cairo_path_destroy(flat);
  while (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
  const std::size_t count = corners.size();
  if (!usable || count < 3) return false;
  double turning = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const auto& [ax, ay] = corners[i];
    const auto& [bx, by] = corners[(i + 1) % count];
    const auto& [cx, cy] = corners[(i + 2) % count];
    const double cross = (bx - ax) * (cy - by) - (by - ay) * (cx - bx);
    if (cross != 0.0) {
      if (turning != 0.0 && (cross > 0.0) != (turning > 0.0)) return false;
      turning = cross;
    }
    const double length = std::hypot(bx - ax, by - ay);
    out.nx.push_back(-(by - ay) / length);
    out.ny.push_back((bx - ax) / length);
    out.offset.push_back(out.nx.back() * ax + out.ny.back() * ay);
  }
  if (turning == 0.0) return false;
  if (turning < 0.0)
    for (std::size_t e = 0; e < count; ++e) {
      out.nx[e] = -out.nx[e];
      out.ny[e] = -out.ny[e];
      out.offset[e] = -out.offset[e];
    }
  return true;
}

enum class CellPlace : uint8_t { Inside, Outside, Edge };

/// Where a rectangle lies against the clip: wholly inside (the clip takes nothing of its
/// pixels), wholly outside (beyond one edge), or across the clip's edge.
CellPlace placeOf(const ConvexClip& clip, double left, double top, double right, double bottom) {
  bool inside = true;
  for (std::size_t e = 0; e < clip.nx.size(); ++e) {
    const double nx = clip.nx[e], ny = clip.ny[e], c = clip.offset[e];
    const double a = nx * left + ny * top - c, b = nx * right + ny * top - c;
    const double d = nx * left + ny * bottom - c, f = nx * right + ny * bottom - c;
    if (a < 0.0 && b < 0.0 && d < 0.0 && f < 0.0) return CellPlace::Outside;
    // A margin for the fixed point in which Cairo holds the clip's outline.
    constexpr double kMargin = 1.0 / 64;
    if (a < kMargin || b < kMargin || d < kMargin || f < kMargin) inside = false;
  }
  return inside ? CellPlace::Inside : CellPlace::Edge;
}

/// A clip with curved convex outlines (a radar's circle) cut into square cells of whole pixels
/// over its box, where Cairo would intersect a whole long stroke's or fill's outline with the
/// clip's (as it does with a clip of more than one box) at a cost that grows faster than the
/// outline. Runs of cells wholly inside every outline, where the outlines take nothing, are one
/// piece each, drawn under a clip of its own box alone; a cell across an edge is a piece drawn
/// under the whole clip and the cell; cells outside belong to no piece.
struct ClipCells {
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  std::size_t columns = 0, rows = 0;
  /// A box of whole pixels within one row of cells, and whether the clip's outlines cut it.
  struct Piece {
    double left, top, right, bottom;
    bool isCut;
  };
  std::vector<Piece> pieces;
  /// The piece of each cell by row, UINT32_MAX outside.
  std::vector<uint32_t> pieceOf;

  double cellLeft(std::size_t c) const { return left + double(c) * kEdgeCellSize; }
  double cellTop(std::size_t r) const { return top + double(r) * kEdgeCellSize; }
  double cellRight(std::size_t c) const { return std::min(cellLeft(c + 1), right); }
  double cellBottom(std::size_t r) const { return std::min(cellTop(r + 1), bottom); }
  /// A piece's box; a piece inside every outline is drawn under its box alone, which Cairo
  /// clips by pixels.
  static PieceBox boxOf(const Piece& piece) {
    return {piece.left, piece.top, piece.right - piece.left, piece.bottom - piece.top};
  }
  /// The cells [first, last] that the stretch [low, high] of one axis reaches (origin and count
  /// of that axis); false where it reaches none.
  static bool range(double low, double high, double origin, std::size_t count, std::size_t& first,
                    std::size_t& last) {
    low -= origin;
    high -= origin;
    if (high < 0.0 || low >= double(count) * kEdgeCellSize) return false;
    first = low <= 0.0 ? 0 : static_cast<std::size_t>(low / kEdgeCellSize);
    last = std::min(count - 1, static_cast<std::size_t>(high / kEdgeCellSize));
    return true;
  }
};

/// False where a clip is not a convex outline, none is curved, or the clip's box is too large.
bool cellsOfCurvedClip(cairo_t* cr, const std::vector<ClipShape>& clips, ClipCells& cells) {
  std::vector<ConvexClip> outlines;
  bool curved = false;
  for (const ClipShape& clip : clips) {
    if (!clip.path) return false;
    outlines.emplace_back();
    if (!convexClipOf(cr, *clip.path, outlines.back())) return false;
    if (clip.path->points().size() > 4) curved = true;
  }
  if (!curved) return false;
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  cairo_clip_extents(cr, &left, &top, &right, &bottom);
  cells.left = std::floor(left);
  cells.top = std::floor(top);
  cells.right = std::ceil(right);
  cells.bottom = std::ceil(bottom);
  if (!(cells.right > cells.left) || !(cells.bottom > cells.top) ||
      cells.right - cells.left > 1e5 || cells.bottom - cells.top > 1e5)
    return false;
  const std::size_t columns = cells.columns =
      static_cast<std::size_t>((cells.right - cells.left + kEdgeCellSize - 1) / kEdgeCellSize);
  const std::size_t rows = cells.rows =
      static_cast<std::size_t>((cells.bottom - cells.top + kEdgeCellSize - 1) / kEdgeCellSize);
  std::vector<ClipCells::Piece>& pieces = cells.pieces;
  cells.pieceOf.assign(columns * rows, UINT32_MAX);
  for (std::size_t r = 0; r < rows; ++r) {
    std::size_t insideRun = 0;
    for (std::size_t c = 0; c < columns; ++c) {
      CellPlace place = CellPlace::Inside;
      for (const ConvexClip& outline : outlines) {
        const CellPlace here = placeOf(outline, cells.cellLeft(c), cells.cellTop(r),
                                       cells.cellRight(c), cells.cellBottom(r));
        if (here == CellPlace::Outside) {
          place = here;
          break;
        }
        if (here == CellPlace::Edge) place = here;
      }
      if (place == CellPlace::Outside) {
        insideRun = 0;
        continue;
      }
      // Inside, runs of up to a strip's width: a short list of edges per row, as in strips.
      if (place == CellPlace::Inside && insideRun > 0 &&
          insideRun * kEdgeCellSize < static_cast<std::size_t>(kStripWidth)) {
        pieces.back().right = cells.cellRight(c);
        ++insideRun;
      } else {
        pieces.push_back({cells.cellLeft(c), cells.cellTop(r), cells.cellRight(c),
                          cells.cellBottom(r), place == CellPlace::Edge});
        insideRun = place == CellPlace::Inside ? 1 : 0;
      }
      cells.pieceOf[r * columns + c] = static_cast<uint32_t>(pieces.size() - 1);
    }
  }
  return true;
}

/// Strokes a long solid polyline under a clip with curved convex outlines piece by piece of
/// the clip's cells (ClipCells). Each piece holds only the segments whose stroke can reach it,
/// so every pixel sees the segments, joins and caps that reach it, as in strokeInStrips. False,
/// having drawn nothing, where the path or the clip does not qualify.
bool strokeAlongCurvedClip(cairo_t* cr, const PathData& path, const Matrix& transform,
                           double offset, const StrokeCore& core, const cairo_matrix_t& user,
                           const std::vector<ClipShape>& clips) {
  const double reach = core.reach;
  const std::vector<PathVerb>& verbs = path.verbs();
  if (verbs.size() <= kStripMinimumSegments || verbs.size() > UINT32_MAX) return false;
  for (PathVerb verb : verbs)
    if (verb == PathVerb::Cubic) return false;
  ClipCells cells;
  if (!cellsOfCurvedClip(cr, clips, cells)) return false;
  const double left = cells.left, top = cells.top;
  const std::size_t columns = cells.columns, rows = cells.rows;
  const std::vector<ClipCells::Piece>& pieces = cells.pieces;
  const std::vector<uint32_t>& pieceOf = cells.pieceOf;

  DeviceNodes nodes;
  if (!deviceNodesOf(path, transform, offset, nodes)) return false;
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  const auto cellRange = &ClipCells::range;
  // The pieces that the stroke of a segment (ending at point i) can reach, each once.
  auto forEachPiece = [&](std::size_t i, auto&& take) {
    std::size_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    if (!cellRange(std::min(xs[i - 1], xs[i]) - reach, std::max(xs[i - 1], xs[i]) + reach, left,
                   columns, c0, c1) ||
        !cellRange(std::min(ys[i - 1], ys[i]) - reach, std::max(ys[i - 1], ys[i]) + reach, top,
                   rows, r0, r1))
      return;
    for (std::size_t r = r0; r <= r1; ++r) {
      uint32_t taken = UINT32_MAX;
      for (std::size_t c = c0; c <= c1; ++c)
        if (const uint32_t k = pieceOf[r * columns + c]; k != UINT32_MAX && k != taken) {
          take(k);
          taken = k;
        }
    }
  };
  std::vector<std::size_t> starts(pieces.size() + 1, 0);
  std::size_t total = 0;
  for (std::size_t i = 1; i < verbs.size(); ++i) {
    if (!endsSegment(verbs[i])) continue;
    forEachPiece(i, [&](uint32_t k) {
      ++starts[k + 1];
      ++total;
    });
    // A line of long segments crossing many cells is left to the general stroke.
    if (total > kStripMaximumRepeats * verbs.size() + pieces.size()) return false;
  }
  for (std::size_t k = 0; k < pieces.size(); ++k) starts[k + 1] += starts[k];
  std::vector<uint32_t> segments(total);
  std::vector<std::size_t> filled(starts.begin(), starts.end() - 1);
  for (std::size_t i = 1; i < verbs.size(); ++i)
    if (endsSegment(verbs[i]))
      forEachPiece(i, [&](uint32_t k) { segments[filled[k]++] = static_cast<uint32_t>(i); });

  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (starts[k] == starts[k + 1]) continue;
    strokePieceInBox(cr, user, ClipCells::boxOf(pieces[k]), !pieces[k].isCut, false, verbs, nodes,
                     core, segments.data() + starts[k], starts[k + 1] - starts[k]);
  }
  return true;
}

/// An edge of a fill, by the nodes it runs between.
struct FillEdge {
  uint32_t from, to;
};

/// Device coordinates beyond which the fill is left whole: Cairo's fixed point (24.8) then keeps
/// the products of the line tests below within 64 bits.
constexpr double kFixedPointSafe = 4194304.0;

/// A device coordinate in Cairo's fixed point, rounded as Cairo rounds it (to nearest, ties even).
int64_t cairoFixed(double v) { return static_cast<int64_t>(std::nearbyint(v * 256.0)); }

/// The edges of one piece of an alternate fill, those that share a line (in Cairo's fixed point)
/// with another taken out into `merged`: on each such line, from node to node, the stretches of
/// height that an odd number of them cover. The alternate rule counts only the parity of the
/// edges a row crosses at a point, so the fill is unchanged. Cairo 1.16 makes an alternate fill a
/// winding one before it intersects it with a clip path; where edges of one line follow each
/// other on the right of a span there, it gives the span the first one's top and the last one's
/// line, an edge whose line does not reach its top. The intersection then sorts that edge by the
/// line's extent, loses the winding, and reads past the end of its list. Edges of one line that
/// neither overlap nor touch never follow each other so. Returns the count of `alone`, the rest
/// in their order.
std::size_t withCollinearEdgesMerged(const std::vector<FillEdge>& edges,
                                     const std::vector<double>& xs, const std::vector<double>& ys,
                                     const uint32_t* piece, std::size_t count,
                                     std::vector<uint32_t>& alone,
                                     std::vector<std::pair<uint32_t, uint32_t>>& merged) {
  struct OnLine {
    int64_t dx, dy, offset;
    std::size_t at;
  };
  std::vector<OnLine> lines;
  lines.reserve(count);
  for (std::size_t j = 0; j < count; ++j) {
    const FillEdge& edge = edges[piece[j]];
    int64_t x0 = cairoFixed(xs[edge.from]), y0 = cairoFixed(ys[edge.from]);
    int64_t x1 = cairoFixed(xs[edge.to]), y1 = cairoFixed(ys[edge.to]);
    // Cairo drops flat edges.
    if (y0 == y1) continue;
    if (y0 > y1) {
      std::swap(x0, x1);
      std::swap(y0, y1);
    }
    const int64_t g = std::gcd(x1 - x0 < 0 ? x0 - x1 : x1 - x0, y1 - y0);
    const int64_t dx = (x1 - x0) / g, dy = (y1 - y0) / g;
    lines.push_back({dx, dy, x0 * dy - y0 * dx, j});
  }
  const auto key = [](const OnLine& l) { return std::tie(l.dx, l.dy, l.offset); };
  std::sort(lines.begin(), lines.end(),
            [&](const OnLine& a, const OnLine& b) { return key(a) < key(b); });
  std::vector<uint8_t> taken(count, 0);
  std::vector<std::pair<int64_t, uint32_t>> ends;
  merged.clear();
  for (std::size_t a = 0, b = 0; a < lines.size(); a = b) {
    b = a + 1;
    while (b < lines.size() && key(lines[b]) == key(lines[a])) ++b;
    if (b - a < 2) continue;
    ends.clear();
    for (std::size_t k = a; k < b; ++k) {
      const FillEdge& edge = edges[piece[lines[k].at]];
      taken[lines[k].at] = 1;
      ends.emplace_back(cairoFixed(ys[edge.from]), edge.from);
      ends.emplace_back(cairoFixed(ys[edge.to]), edge.to);
    }
    std::sort(ends.begin(), ends.end());
    // Every end toggles the parity below its height; a stretch runs while it is odd.
    bool odd = false;
    uint32_t start = 0;
    for (std::size_t k = 0; k < ends.size();) {
      const int64_t height = ends[k].first;
      const uint32_t node = ends[k].second;
      const bool before = odd;
      for (; k < ends.size() && ends[k].first == height; ++k) odd = !odd;
      if (!before && odd) start = node;
      if (before && !odd) merged.emplace_back(start, node);
    }
  }
  alone.clear();
  for (std::size_t j = 0; j < count; ++j)
    if (!taken[j]) alone.push_back(piece[j]);
  return alone.size();
}

/// The edges of a fill by their nodes, each figure closed as the fill closes it, in order of the
/// node they run to, so that edges which follow each other in a piece stay one figure.
std::vector<FillEdge> fillEdgesOf(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes) {
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  std::vector<FillEdge> edges;
  edges.reserve(verbs.size());
  for (std::size_t i = 0, start = 0; i <= verbs.size(); ++i) {
    if (i == verbs.size() || verbs[i] == PathVerb::Move) {
      const std::size_t last = i - 1;
      if (i > 0 && verbs[last] != PathVerb::Close &&
          (xs[last] != xs[start] || ys[last] != ys[start]))
        edges.push_back({static_cast<uint32_t>(last), static_cast<uint32_t>(start)});
      start = i;
      continue;
    }
    edges.push_back({static_cast<uint32_t>(i - 1), static_cast<uint32_t>(i)});
  }
  std::sort(edges.begin(), edges.end(),
            [](const FillEdge& a, const FillEdge& b) { return a.to < b.to; });
  return edges;
}

/// The winding that the edges wholly left of a piece add along its rows: its change at each
/// height where it changes.
using WindingSteps = std::map<double, int64_t>;

/// Adds to winding the edge from y0 to y1 within [top, bottom].
void addWinding(WindingSteps& winding, double y0, double y1, double top, double bottom) {
  const double low = std::max(std::min(y0, y1), top);
  const double high = std::min(std::max(y0, y1), bottom);
  if (!(low < high)) return;
  const int64_t direction = y1 > y0 ? 1 : -1;
  for (const auto& [height, change] : {std::pair(low, direction), std::pair(high, -direction)})
    if (auto at = winding.try_emplace(height, 0).first; (at->second += change) == 0)
      winding.erase(at);
}

/// What fillPieceOfFill draws from: the fill's nodes and edges, its rule, and room kept from
/// piece to piece.
struct PiecedFill {
  const std::vector<double>& xs;
  const std::vector<double>& ys;
  const std::vector<FillEdge>& edges;
  bool evenOdd;
  std::vector<uint32_t> alone;
  std::vector<std::pair<uint32_t, uint32_t>> merged;
};

/// Fills one piece (a box of whole pixels; under its box alone where alone is set, else under
/// the clip too, which cuts it): the winding of the edges left of it as upright rectangles
/// beyond its left side, and the edges that reach into it as figures of their own, each led
/// back along the rows to beyond its right side, where their upright closing edges add nothing.
void fillPieceOfFill(cairo_t* cr, PiecedFill& fill, const PieceBox& box, bool alone,
                     const WindingSteps& winding, const uint32_t* pieceEdges, std::size_t count) {
  const std::vector<double>& xs = fill.xs;
  const std::vector<double>& ys = fill.ys;
  const std::vector<FillEdge>& edges = fill.edges;
  const bool evenOdd = fill.evenOdd;
  const bool isCut = !alone;
  clipToBox(cr, box, alone);
  const double leftX = box.left - 1.0, rightX = box.left + box.width + 1.0;
  int64_t level = 0;
  double from = 0.0;
  for (const auto& [height, change] : winding) {
    // Under the alternate rule only the parity of the winding counts.
    const int64_t copies = evenOdd ? (level & 1) : std::abs(level);
    for (int64_t n = 0; n < copies; ++n) {
      // Down for a positive winding, as an edge running down adds it.
      const double a = level > 0 ? from : height, b = level > 0 ? height : from;
      cairo_move_to(cr, leftX, a);
      cairo_line_to(cr, leftX, b);
      cairo_line_to(cr, rightX, b);
      cairo_line_to(cr, rightX, a);
      cairo_close_path(cr);
    }
    level += change;
    from = height;
  }
  if (evenOdd && isCut) {
    count = withCollinearEdgesMerged(edges, xs, ys, pieceEdges, count, fill.alone, fill.merged);
    pieceEdges = fill.alone.data();
  }
  for (std::size_t j = 0; j < count; ++j) {
    const FillEdge& edge = edges[pieceEdges[j]];
    const bool follows = j > 0 && edges[pieceEdges[j - 1]].to == edge.from;
    if (!follows) cairo_move_to(cr, xs[edge.from], ys[edge.from]);
    cairo_line_to(cr, xs[edge.to], ys[edge.to]);
    const bool followed = j + 1 < count && edges[pieceEdges[j + 1]].from == edge.to;
    if (!followed) {
      std::size_t start = j;
      while (start > 0 && edges[pieceEdges[start - 1]].to == edges[pieceEdges[start]].from) --start;
      cairo_line_to(cr, rightX, ys[edge.to]);
      cairo_line_to(cr, rightX, ys[edges[pieceEdges[start]].from]);
      cairo_close_path(cr);
    }
  }
  if (evenOdd && isCut)
    for (const auto& [a, b] : fill.merged) {
      cairo_move_to(cr, xs[a], ys[a]);
      cairo_line_to(cr, xs[b], ys[b]);
      cairo_line_to(cr, rightX, ys[b]);
      cairo_line_to(cr, rightX, ys[a]);
      cairo_close_path(cr);
    }
  // An edge that starts in each pixel row, beyond the right side where it adds nothing,
  // has the scan converter sample every row as it samples the rows of the whole fill.
  for (double y = box.top; y < box.top + box.height; y += 1.0) {
    cairo_move_to(cr, rightX, y);
    cairo_line_to(cr, rightX, y + 0.5);
    cairo_line_to(cr, rightX + 1.0, y + 0.5);
    cairo_line_to(cr, rightX + 1.0, y);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

/// Fills a long polygon (figures of lines) under a clip with curved convex outlines piece by
/// piece of the clip's cells (ClipCells). The scan converter finds a pixel's winding from the
/// edges of its row to the left of it, so a piece needs only the edges that reach its rows:
/// those that reach into its box as they are, those wholly to its left as the winding they
/// add along the rows (upright edges left of the box at the same heights), and none to its
/// right. Each piece's edges are figures of their own, led back along the rows to beyond the
/// piece's right side, where their upright closing edges add nothing. Every pixel of the clip
/// lies in one piece and sees the winding of the whole fill, so the pixels are those of the
/// whole fill but for the scan converter's way of measuring a row, as in strokeInStrips. False,
/// having drawn nothing, where the path or the clip does not qualify.
bool fillAlongCurvedClip(cairo_t* cr, const PathData& path, const Matrix& transform,
                         const std::vector<ClipShape>& clips) {
  const std::vector<PathVerb>& verbs = path.verbs();
  if (verbs.size() <= kStripMinimumSegments || verbs.size() > UINT32_MAX) return false;
  for (PathVerb verb : verbs)
    if (verb == PathVerb::Cubic) return false;
  DeviceNodes nodes;
  if (!deviceNodesOf(path, transform, 0.0, nodes)) return false;
  for (std::size_t i = 0; i < verbs.size(); ++i)
    if (std::fabs(nodes.xs[i]) > kFixedPointSafe || std::fabs(nodes.ys[i]) > kFixedPointSafe)
      return false;
  ClipCells cells;
  if (!cellsOfCurvedClip(cr, clips, cells)) return false;
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  using Edge = FillEdge;
  const std::vector<Edge> edges = fillEdgesOf(verbs, nodes);

  const std::size_t columns = cells.columns, rows = cells.rows;
  // By piece, the edges that reach into it; by row and cell, the edges whose right end lies
  // before that cell's left side (from the first cell on for those left of the clip's box).
  std::vector<std::size_t> reachStarts(cells.pieces.size() + 1, 0);
  std::vector<std::size_t> leftStarts(rows * columns + 1, 0);
  auto forEachPlace = [&](std::size_t e, auto&& reaching, auto&& leftOf) {
    const Edge& edge = edges[e];
    const double x0 = xs[edge.from], y0 = ys[edge.from], x1 = xs[edge.to], y1 = ys[edge.to];
    if (y0 == y1) return;
    std::size_t r0 = 0, r1 = 0, c0 = 0, c1 = 0;
    if (!ClipCells::range(std::min(y0, y1), std::max(y0, y1), cells.top, rows, r0, r1)) return;
    const double low = std::min(x0, x1) - cells.left, high = std::max(x0, x1) - cells.left;
    if (low >= double(columns) * kEdgeCellSize) return;
    const bool reaches =
        ClipCells::range(std::min(x0, x1), std::max(x0, x1), cells.left, columns, c0, c1);
    // The first cell whose left side lies beyond the edge's right end.
    const std::size_t after = high < 0.0 ? 0 : c1 + 1;
    for (std::size_t r = r0; r <= r1; ++r) {
      if (after < columns) leftOf(r * columns + after);
      if (!reaches) continue;
      uint32_t taken = UINT32_MAX;
      for (std::size_t c = c0; c <= c1; ++c)
        if (const uint32_t k = cells.pieceOf[r * columns + c]; k != UINT32_MAX && k != taken) {
          reaching(k);
          taken = k;
        }
    }
  };
  std::size_t total = 0;
  for (std::size_t e = 0; e < edges.size(); ++e) {
    forEachPlace(
        e,
        [&](uint32_t k) {
          ++reachStarts[k + 1];
          ++total;
        },
        [&](std::size_t cell) {
          ++leftStarts[cell + 1];
          ++total;
        });
    // A polygon of long edges crossing many cells is left to the general fill.
    if (total > kStripMaximumRepeats * edges.size() + cells.pieces.size()) return false;
  }
  for (std::size_t k = 0; k < cells.pieces.size(); ++k) reachStarts[k + 1] += reachStarts[k];
  for (std::size_t k = 0; k < rows * columns; ++k) leftStarts[k + 1] += leftStarts[k];
  std::vector<uint32_t> reaching(reachStarts.back()), leftOf(leftStarts.back());
  {
    std::vector<std::size_t> reachFill(reachStarts.begin(), reachStarts.end() - 1);
    std::vector<std::size_t> leftFill(leftStarts.begin(), leftStarts.end() - 1);
    for (std::size_t e = 0; e < edges.size(); ++e)
      forEachPlace(
          e, [&](uint32_t k) { reaching[reachFill[k]++] = static_cast<uint32_t>(e); },
          [&](std::size_t cell) { leftOf[leftFill[cell]++] = static_cast<uint32_t>(e); });
  }

  // Each row: the winding the edges left of the next piece add, by height (the changes at
  // each height), gathered cell by cell from the left.
  WindingSteps winding;
  PiecedFill fill{xs, ys, edges, cairo_get_fill_rule(cr) == CAIRO_FILL_RULE_EVEN_ODD, {}, {}};
  for (std::size_t r = 0; r < rows; ++r) {
    winding.clear();
    const double rowTop = cells.cellTop(r), rowBottom = cells.cellBottom(r);
    for (std::size_t c = 0; c < columns; ++c) {
      for (std::size_t j = leftStarts[r * columns + c]; j < leftStarts[r * columns + c + 1]; ++j) {
        const Edge& edge = edges[leftOf[j]];
        addWinding(winding, ys[edge.from], ys[edge.to], rowTop, rowBottom);
      }
      const uint32_t k = cells.pieceOf[r * columns + c];
      if (k == UINT32_MAX || cells.pieces[k].left != cells.cellLeft(c)) continue;
      const ClipCells::Piece& piece = cells.pieces[k];
      const std::size_t first = reachStarts[k], end = reachStarts[k + 1];
      if (first == end && winding.empty()) continue;
      fillPieceOfFill(cr, fill, ClipCells::boxOf(piece), !piece.isCut, winding,
                      reaching.data() + first, end - first);
    }
  }
  return true;
}

/// Sub-rows a pixel row of Cairo's scan converter (its GRID_Y).
constexpr int64_t kSubRows = 15;

/// Whether the scan converter, filling the whole polygon under a clip from pixel row top to
/// bottom, samples every row that a sloped edge crosses. It takes a row's sub-rows one by one
/// where an edge starts below the row's top sub-row, and may take a row whole, by area, where
/// none does (edges on whole rows, as of values on whole pixels, start none), which moves its
/// partly covered pixels; a piece of fillPieceOfFill samples every row. Upright edges come out
/// alike either way. An edge runs over the sub-rows from the one its top lies in (in Cairo's
/// fixed point, fifteen sub-rows a row, rounded down) to the one before its bottom's; the clip
/// cuts an edge that starts above it at its top sub-row.
bool samplesEverySlopedRow(const std::vector<FillEdge>& edges, const DeviceNodes& nodes,
                           int64_t top, int64_t bottom) {
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  const int64_t first = top * kSubRows, last = bottom * kSubRows;
  const auto subRow = [](double y) { return (cairoFixed(y) * kSubRows) >> 8; };
  const auto rows = static_cast<std::size_t>(bottom - top);
  std::vector<uint8_t> started(rows, 0);
  for (const FillEdge& edge : edges) {
    const int64_t a = std::max(std::min(subRow(ys[edge.from]), subRow(ys[edge.to])), first);
    const int64_t b = std::min(std::max(subRow(ys[edge.from]), subRow(ys[edge.to])), last);
    if (a < b && (a - first) % kSubRows != 0)
      started[static_cast<std::size_t>((a - first) / kSubRows)] = 1;
  }
  // By row, the rows above it that no edge starts in below their top.
  std::vector<uint32_t> unsampled(rows + 1, 0);
  for (std::size_t r = 0; r < rows; ++r) unsampled[r + 1] = unsampled[r] + (started[r] ? 0 : 1);
  for (const FillEdge& edge : edges) {
    const int64_t y0 = subRow(ys[edge.from]), y1 = subRow(ys[edge.to]);
    // The scan converter drops an edge that spans no sub-row.
    if (y0 == y1 || cairoFixed(xs[edge.from]) == cairoFixed(xs[edge.to])) continue;
    const int64_t a = std::max(std::min(y0, y1), first);
    const int64_t b = std::min(std::max(y0, y1), last);
    if (a >= b) continue;
    const auto from = static_cast<std::size_t>((a - first) / kSubRows);
    const auto to = static_cast<std::size_t>((b - 1 - first) / kSubRows);
    if (unsampled[to + 1] != unsampled[from]) return false;
  }
  return true;
}

/// Pixel columns per strip of fillInStripsOfBox: a fill's strip is drawn with few edges beside
/// its own, so narrower strips than a stroke's pay (a million-point area: 16 s at 64, 14 at 16).
constexpr int kFillStripWidth = 16;

/// Fills a long polygon (figures of lines) under a clip of one box of whole pixels in strips of
/// whole pixel columns: each strip is handed the edges that reach into it and, as upright
/// rectangles, the winding of those wholly left of it (fillPieceOfFill). The scan converter walks
/// its list of a row's edges at every sub-row; a polygon of a million vertices holds hundreds of
/// thousands in a row, far beyond the cache, where a strip holds a few thousand. The pixels are
/// the whole fill's: a strip's edges are the whole fill's edges there, which Cairo cuts at the
/// strip's sides as it cuts them at the clip's, and its rows are sampled as the whole fill's
/// are (samplesEverySlopedRow). False, having drawn nothing, where the path or the clip does
/// not qualify.
bool fillInStripsOfBox(cairo_t* cr, const PathData& path, const Matrix& transform) {
  const std::vector<PathVerb>& verbs = path.verbs();
  if (verbs.size() <= kStripMinimumSegments || verbs.size() > UINT32_MAX) return false;
  for (PathVerb verb : verbs)
    if (verb == PathVerb::Cubic) return false;
  cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
  const bool oneBox = clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1;
  const cairo_rectangle_t box = oneBox ? clip->rectangles[0] : cairo_rectangle_t{};
  cairo_rectangle_list_destroy(clip);
  if (!oneBox || std::floor(box.x) != box.x || std::floor(box.y) != box.y ||
      std::floor(box.width) != box.width || std::floor(box.height) != box.height ||
      !(box.width > 2 * kFillStripWidth) || box.width > 1e5 || !(box.height > 0.0) ||
      box.height > 1e5)
    return false;
  DeviceNodes nodes;
  if (!deviceNodesOf(path, transform, 0.0, nodes)) return false;
  for (std::size_t i = 0; i < verbs.size(); ++i)
    if (std::fabs(nodes.xs[i]) > kFixedPointSafe || std::fabs(nodes.ys[i]) > kFixedPointSafe)
      return false;
  const std::vector<FillEdge> edges = fillEdgesOf(verbs, nodes);
  const double top = box.y, bottom = box.y + box.height, left = box.x;
  if (!samplesEverySlopedRow(edges, nodes, static_cast<int64_t>(top), static_cast<int64_t>(bottom)))
    return false;
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  const auto strips = static_cast<std::size_t>((box.width + kFillStripWidth - 1) / kFillStripWidth);
  // The strips an edge reaches into, and the first whose left side lies beyond it (strips if
  // none); false for an edge flat or beyond the box's rows.
  auto placeOf = [&](const FillEdge& edge, std::size_t& from, std::size_t& to, std::size_t& after) {
    const double y0 = ys[edge.from], y1 = ys[edge.to];
    if (y0 == y1 || std::max(y0, y1) < top || std::min(y0, y1) > bottom) return false;
    const double low = std::min(xs[edge.from], xs[edge.to]) - left;
    const double high = std::max(xs[edge.from], xs[edge.to]) - left;
    const double limit = double(strips);
    const double c0 = std::clamp(std::floor(low / kFillStripWidth), -1.0, limit);
    const double c1 = std::clamp(std::floor(high / kFillStripWidth), -1.0, limit);
    from = static_cast<std::size_t>(std::max(c0, 0.0));
    to = static_cast<std::size_t>(c1 + 1.0);
    after = to;
    return true;
  };
  std::vector<std::size_t> reachStarts(strips + 1, 0), leftStarts(strips + 1, 0);
  std::size_t total = 0;
  for (const FillEdge& edge : edges) {
    std::size_t from = 0, to = 0, after = 0;
    if (!placeOf(edge, from, to, after)) continue;
    for (std::size_t k = from; k < std::min(to, strips); ++k) ++reachStarts[k + 1];
    if (after < strips) ++leftStarts[after + 1];
    total += std::min(to, strips) - std::min(from, std::min(to, strips)) + 1;
  }
  // A polygon of long edges crossing many strips is left to the general fill.
  if (total > kStripMaximumRepeats * edges.size() + strips) return false;
  for (std::size_t k = 0; k < strips; ++k) {
    reachStarts[k + 1] += reachStarts[k];
    leftStarts[k + 1] += leftStarts[k];
  }
  std::vector<uint32_t> reaching(reachStarts.back()), leftOf(leftStarts.back());
  {
    std::vector<std::size_t> reachFill(reachStarts.begin(), reachStarts.end() - 1);
    std::vector<std::size_t> leftFill(leftStarts.begin(), leftStarts.end() - 1);
    for (std::size_t e = 0; e < edges.size(); ++e) {
      std::size_t from = 0, to = 0, after = 0;
      if (!placeOf(edges[e], from, to, after)) continue;
      for (std::size_t k = from; k < std::min(to, strips); ++k)
        reaching[reachFill[k]++] = static_cast<uint32_t>(e);
      if (after < strips) leftOf[leftFill[after]++] = static_cast<uint32_t>(e);
    }
  }
  WindingSteps winding;
  PiecedFill fill{xs, ys, edges, cairo_get_fill_rule(cr) == CAIRO_FILL_RULE_EVEN_ODD, {}, {}};
  for (std::size_t k = 0; k < strips; ++k) {
    for (std::size_t j = leftStarts[k]; j < leftStarts[k + 1]; ++j)
      addWinding(winding, ys[edges[leftOf[j]].from], ys[edges[leftOf[j]].to], top, bottom);
    const std::size_t first = reachStarts[k], end = reachStarts[k + 1];
    if (first == end && winding.empty()) continue;
    const double stripLeft = left + double(k) * kFillStripWidth;
    const double width = std::min(double(kFillStripWidth), left + box.width - stripLeft);
    fillPieceOfFill(cr, fill, {stripLeft, top, width, box.height}, true, winding,
                    reaching.data() + first, end - first);
  }
  return true;
}

}  // namespace

void fill(cairo_t* cr, CairoTargetDetail& detail, const PathData& path,
          const ops::BrushValue& brush, int32_t fillRule, const Matrix& transform,
          const std::vector<ClipShape>* clips) {
  if (path.isEmpty() || brush.isNull()) return;
  cairo_save(cr);
  // The brush is set under the identity, so that hatches stay on device pixels.
  cairo_identity_matrix(cr);
  if (setBrush(cr, detail, brush, transform)) {
    cairo_set_fill_rule(
        cr, fillRule == kFillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    if ((!clips || !fillAlongCurvedClip(cr, path, transform, *clips)) &&
        !fillInStripsOfBox(cr, path, transform)) {
      buildDevicePath(cr, path, transform, 0.0);
      cairo_fill(cr);
    }
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

void stroke(cairo_t* cr, const PathData& path, const std::optional<PenSpec>& pen,
            bool isClosedShape, const Matrix& transform, const std::vector<ClipShape>* clips) {
  if (!pen || path.isEmpty()) return;
  std::optional<StrokeStyle> style = strokeStyleOf(*pen);
  if (!style) return;
  // Only the inset stroke's clip needs a saved state; everything else is set for every stroke.
  const bool isInset = style->isInset && isClosedShape;
  holdWithinLineWidthLimit(*style, transform, isInset ? 2.0 : 1.0);
  if (isInset) cairo_save(cr);
  setColor(cr, style->color);
  cairo_set_line_cap(cr, style->cap == StrokeCap::Round    ? CAIRO_LINE_CAP_ROUND
                         : style->cap == StrokeCap::Square ? CAIRO_LINE_CAP_SQUARE
                                                           : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, style->join == StrokeJoin::Round   ? CAIRO_LINE_JOIN_ROUND
                          : style->join == StrokeJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                             : CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(cr, kMiterLimit);
  if (style->dashes.empty())
    cairo_set_dash(cr, nullptr, 0, 0.0);
  else
    cairo_set_dash(cr, style->dashes.data(), static_cast<int>(style->dashes.size()),
                   style->dashOffset);
  cairo_matrix_t user = toCairo(transform);
  if (isInset) {
    buildDevicePath(cr, path, transform, 0.0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
    buildDevicePath(cr, path, transform, 0.0);
    cairo_set_matrix(cr, &user);
    cairo_set_line_width(cr, style->width * 2.0);
  } else {
    const double offset = strokePixelOffset(style->width, transform);
    cairo_set_line_width(cr, style->width);
    // The strips draw under the caller's clip; the path is built with the identity matrix.
    cairo_identity_matrix(cr);
    // The butt stroke's half width where the map keeps a pen's circle round.
    const bool even = transform.m12 == 0.0f && transform.m21 == 0.0f &&
                      std::fabs(transform.m11) == std::fabs(transform.m22);
    const StrokeCore core{
        strokeReach(*style, transform),
        even ? style->width * 0.5 * std::fabs(double(transform.m11)) : 0.0,
        style->join == StrokeJoin::Miter,
        slopedEdgeHeight(*style, style->width * 0.5 * std::fabs(double(transform.m11)),
                         cairo_get_tolerance(cr))};
    PathData spared;
    const PathData& line = withoutCoveredSpurs(path, *style, transform, spared) ? spared : path;
    if (style->dashes.empty() &&
        ((clips && strokeAlongCurvedClip(cr, line, transform, offset, core, user, *clips)) ||
         strokeInStrips(cr, line, transform, offset, core, user))) {
      cairo_new_path(cr);
      cairo_set_matrix(cr, &user);
      return;
    }
    buildDevicePath(cr, line, transform, offset);
    cairo_set_matrix(cr, &user);
  }
  cairo_stroke(cr);
  if (isInset) cairo_restore(cr);
}

StrokesInWholeStrips::StrokesInWholeStrips() : m_before(strokesInWholeStrips) {
  strokesInWholeStrips = true;
}

StrokesInWholeStrips::~StrokesInWholeStrips() { strokesInWholeStrips = m_before; }

void fillGradient(cairo_t* cr, const PathData& path, const DrawBuffers& gradient,
                  const Matrix& matrix, const Matrix& transform) {
  if (path.isEmpty() || gradient.stopColors.empty()) return;
  GradientPlan plan = planGradient(gradient, matrix, path.bounds());
  cairo_matrix_t toDevice = toCairo(transform.prepended(plan.toUser));
  if (cairo_matrix_invert(&toDevice) != CAIRO_STATUS_SUCCESS) return;
  cairo_pattern_t* pattern =
      plan.isRadial
          ? cairo_pattern_create_radial(plan.x0, plan.y0, plan.r0, plan.x1, plan.y1, plan.r1)
          : cairo_pattern_create_linear(plan.x0, plan.y0, plan.x1, plan.y1);
  for (const auto& [offset, argb] : plan.stops)
    cairo_pattern_add_color_stop_rgba(pattern, offset, ((argb >> 16) & 0xFF) / 255.0,
                                      ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                                      (argb >> 24) / 255.0);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_pattern_set_matrix(pattern, &toDevice);
  cairo_save(cr);
  buildDevicePath(cr, path, transform, 0.0);
  cairo_set_source(cr, pattern);
  cairo_set_fill_rule(
      cr, path.fillMode() == kFillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(pattern);
}

}  // namespace cairopaint

// ---- shape operations ------------------------------------------------------------------------

#define GRPHCS_CAIRO_TRANSFORM m_detail->state.transform()

HRESULT CairoGraphics::run(const ops::DrawLineXY& c) {
  if (batchUprightLine(c)) return S_OK;
  flushBoxes();
  cairopaint::stroke(m_cr, shapes::line(float(c.x1), float(c.y1), float(c.x2), float(c.y2)), c.pen,
                     false, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::DrawLine& c) {
  cairopaint::stroke(m_cr,
                     shapes::line(float(c.from.x), float(c.from.y), float(c.to.x), float(c.to.y)),
                     c.pen, false, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::DrawArc& c) {
  if (hasNegativeBox(c.width, c.height)) return S_FALSE;
  cairopaint::stroke(m_cr, shapes::arc(c.x, c.y, c.width, c.height, c.startAngle, c.sweepAngle),
                     c.pen, false, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::DrawPolyline& c) {
  if (c.points.size() < 2) return S_FALSE;
  cairopaint::stroke(m_cr, shapes::polygon(c.points, false), c.pen, false, GRPHCS_CAIRO_TRANSFORM,
                     &m_detail->state.state().clips);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::DrawPolygon& c) {
  if (c.points.size() < 2) return S_FALSE;
  cairopaint::stroke(m_cr, shapes::polygon(c.points, true), c.pen, true, GRPHCS_CAIRO_TRANSFORM,
                     &m_detail->state.state().clips);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::DrawRectangle& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  cairopaint::stroke(m_cr, shapes::rectangle(c.rect), c.pen, true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::DrawEllipse& c) {
  if (hasNegativeBox(c.width, c.height)) return S_FALSE;
  cairopaint::stroke(m_cr, shapes::ellipse(c.x, c.y, c.width, c.height), c.pen, true,
                     GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::DrawEllipseRect& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  cairopaint::stroke(
      m_cr, shapes::ellipse(c.rect.left, c.rect.top, rectWidth(c.rect), rectHeight(c.rect)), c.pen,
      true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::FillRectangle& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  // A plain colour without a frame under a transformation that keeps rectangles upright (point
  // markers by the hundred thousand) is handed to Cairo as a rectangle: the same pixels without
  // building a path or saving the state.
  const Matrix& transform = GRPHCS_CAIRO_TRANSFORM;
  const BrushSpec* solid = c.brush.solid();
  if (solid && !c.framePen && transform.m12 == 0.0f && transform.m21 == 0.0f) {
    if ((solid->color >> 24) == 0) return statusOf(m_cr);
    const PointF topLeft(static_cast<float>(c.rect.left), static_cast<float>(c.rect.top));
    const PointF bottomRight(static_cast<float>(c.rect.right), static_cast<float>(c.rect.bottom));
    // The identity (the usual case) gives these finite points back.
    const bool isIdentity = transform.isIdentity();
    const PointF a = isIdentity ? topLeft : transform.map(topLeft);
    const PointF b = isIdentity ? bottomRight : transform.map(bottomRight);
    const double x0 = clampCoordinate(std::min(a.x, b.x));
    const double y0 = clampCoordinate(std::min(a.y, b.y));
    const double x1 = clampCoordinate(std::max(a.x, b.x));
    const double y1 = clampCoordinate(std::max(a.y, b.y));
    // Opaque boxes on whole pixels under a clip of whole pixels cover each pixel wholly or not at
    // all: their colour is written into the image, a run of them at once.
    const bool wholePixels = x0 == std::floor(x0) && y0 == std::floor(y0) && x1 == std::floor(x1) &&
                             y1 == std::floor(y1);
    core::Rect clip;
    if ((solid->color >> 24) == 0xFF && wholePixels && pixelClip(clip)) {
      // Both within the image by now, so the conversions are exact.
      const core::Rect box(static_cast<int32_t>(std::max<double>(x0, clip.left)),
                           static_cast<int32_t>(std::max<double>(y0, clip.top)),
                           static_cast<int32_t>(std::min<double>(x1, clip.right)),
                           static_cast<int32_t>(std::min<double>(y1, clip.bottom)));
      if (box.left < box.right && box.top < box.bottom) batchPlainBox(box, solid->color);
      return S_OK;
    }
    flushBoxes();
    cairo_identity_matrix(m_cr);
    cairo_new_path(m_cr);
    cairo_rectangle(m_cr, x0, y0, x1 - x0, y1 - y0);
    cairopaint::setColor(m_cr, solid->color);
    cairo_fill(m_cr);
    return statusOf(m_cr);
  }
  if (solid && c.framePen && batchFramedBox(c.rect, solid->color, *c.framePen)) return S_OK;
  flushBoxes();
  PathData outline = shapes::rectangle(c.rect);
  cairopaint::fill(m_cr, *m_detail, outline, c.brush, kFillModeWinding, GRPHCS_CAIRO_TRANSFORM);
  cairopaint::stroke(m_cr, outline, c.framePen, true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

namespace {

/// The corner pixels of a frame of one pixel around a rectangle of whole pixels, as Cairo's
/// stroke leaves them on a transparent A8 surface: top left, top right, bottom right, bottom
/// left. Each corner's pixel depends on its join alone, the same for every such rectangle.
std::array<FillStamp, 4> frameCorners(uint32_t join, cairo_antialias_t antialias,
                                      double tolerance) {
  constexpr int32_t kSide = 8;
  const core::Rect rect(2, 2, 5, 5);
  std::array<FillStamp, 4> corners;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, antialias);
  cairo_set_tolerance(cr, tolerance);
  cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 1.0);
  cairo_set_line_width(cr, 1.0);
  cairo_set_line_join(cr, join == kJoinRound   ? CAIRO_LINE_JOIN_ROUND
                          : join == kJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                               : CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(cr, cairopaint::kMiterLimit);
  cairopaint::buildDevicePath(cr, shapes::rectangle(rect), Matrix{},
                              strokePixelOffset(1.0, Matrix{}));
  cairo_stroke(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const core::Point at[4] = {{rect.left, rect.top},
                             {rect.right, rect.top},
                             {rect.right, rect.bottom},
                             {rect.left, rect.bottom}};
  for (int32_t k = 0; k < 4; ++k) {
    FillStamp& stamp = corners[static_cast<std::size_t>(k)];
    const uint8_t coverage = data[at[k].y * stride + at[k].x];
    stamp.width = stamp.height = 1;
    stamp.coverage.assign(1, coverage);
    if (coverage != 0) stamp.runs.push_back(FillStamp::Run{0, 0, 1, coverage == 0xFF});
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return corners;
}

}  // namespace

bool CairoGraphics::batchFramedBox(const core::Rect& r, uint32_t color, const PenSpec& frame) {
  if ((color >> 24) != 0xFF || (frame.color >> 24) != 0xFF || frame.width != 1.0f ||
      frame.dashStyle != kDashSolid || frame.alignment == kPenInset)
    return false;
  if (!GRPHCS_CAIRO_TRANSFORM.isIdentity() || cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER ||
      cairo_get_group_target(m_cr) != m_surface)
    return false;
  core::Rect clip;
  // The frame's stroke lies half a pixel out, so it reaches one pixel past the right and bottom.
  if (!pixelClip(clip) || r.left < clip.left || r.top < clip.top ||
      int64_t{r.right} + 1 > clip.right || int64_t{r.bottom} + 1 > clip.bottom)
    return false;
  // The sides between the corners cover whole pixels; the corners are whole under mitred joins
  // and part pixels under the others.
  const cairo_antialias_t antialias = cairo_get_antialias(m_cr);
  const double tolerance = cairo_get_tolerance(m_cr);
  auto& known = m_detail->frameCorners;
  auto found = known.find({frame.lineJoin, antialias, tolerance});
  if (found == known.end())
    found = known
                .emplace(std::make_tuple(frame.lineJoin, antialias, tolerance),
                         frameCorners(frame.lineJoin, antialias, tolerance))
                .first;
  const std::array<FillStamp, 4>& corners = found->second;
  if (m_boxes.size() + 10 > kMaxBatchedBoxes) flushBoxes();
  // Of the fill the frame leaves the inside, and the top left pixel, under a corner that may
  // cover it only in part; the others lie outside the fill.
  if (r.left + 1 < r.right) {
    batchPlainBox(core::Rect(r.left + 1, r.top, r.right, r.top + 1), frame.color);
    batchPlainBox(core::Rect(r.left + 1, r.bottom, r.right, r.bottom + 1), frame.color);
  }
  if (r.top + 1 < r.bottom) {
    batchPlainBox(core::Rect(r.left, r.top + 1, r.left + 1, r.bottom), frame.color);
    batchPlainBox(core::Rect(r.right, r.top + 1, r.right + 1, r.bottom), frame.color);
  }
  if (r.left + 1 < r.right && r.top + 1 < r.bottom)
    batchPlainBox(core::Rect(r.left + 1, r.top + 1, r.right, r.bottom), color);
  batchPlainBox(core::Rect(r.left, r.top, r.left + 1, r.top + 1), color);
  const core::Point at[4] = {
      {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
  for (int32_t k = 0; k < 4; ++k)
    m_boxes.push_back(Box{core::Rect(at[k].x, at[k].y, at[k].x + 1, at[k].y + 1), frame.color,
                          &corners[static_cast<std::size_t>(k)]});
  return true;
}

HRESULT CairoGraphics::run(const ops::FillRectangleFramed& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  PathData outline = shapes::rectangle(c.rect);
  if ((c.color.value >> 24) != 0)
    cairopaint::fillGradient(m_cr, outline, framedShading(c.color.value, c.direction), Matrix{},
                             GRPHCS_CAIRO_TRANSFORM);
  cairopaint::stroke(m_cr, outline, c.framePen, true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

bool CairoGraphics::batchStampedFill(const PathData& outline, const ops::BrushValue& brush,
                                     int32_t fillRule, bool framed) {
  const BrushSpec* solid = brush.solid();
  if (!solid || framed) return false;
  if (cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER || cairo_get_group_target(m_cr) != m_surface)
    return false;
  if ((solid->color >> 24) != 0xFF) return batchTranslucentFill(outline, solid->color, fillRule);
  core::Rect clip;
  if (!pixelClip(clip)) return false;
  core::Point corner;
  const FillStamp* stamp =
      m_detail->stamps.find(outline, GRPHCS_CAIRO_TRANSFORM, fillRule, cairo_get_antialias(m_cr),
                            cairo_get_tolerance(m_cr), corner);
  // Cairo's fill of an outline that reaches the clip's edge is cut there; leave it to Cairo.
  if (!stamp || corner.x < clip.left || corner.y < clip.top ||
      int64_t{corner.x} + stamp->width > clip.right ||
      int64_t{corner.y} + stamp->height > clip.bottom)
    return false;
  if (m_boxes.size() >= kMaxBatchedBoxes) flushBoxes();
  m_boxes.push_back(
      Box{core::Rect(corner.x, corner.y, corner.x + stamp->width, corner.y + stamp->height),
          solid->color, stamp});
  return true;
}

bool CairoGraphics::batchUprightLine(const ops::DrawLineXY& c) {
  const bool vertical = c.x1 == c.x2;
  if (!c.pen || vertical == (c.y1 == c.y2)) return false;
  const PenSpec& pen = *c.pen;
  // Whole widths up to a few pixels, where a butt end is all the stroke adds to the line's box.
  if ((pen.color >> 24) != 0xFF || pen.dashStyle != kDashSolid || pen.alignment == kPenInset ||
      pen.startCap != kCapFlat || !(pen.width >= 1.0f && pen.width <= 8.0f) ||
      pen.width != std::floor(pen.width))
    return false;
  if (!GRPHCS_CAIRO_TRANSFORM.isIdentity() || cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER ||
      cairo_get_group_target(m_cr) != m_surface)
    return false;
  core::Rect clip;
  if (!pixelClip(clip)) return false;
  // The box the stroke covers, in device pixels: across, the width about the line moved by the
  // stroke's pixel offset (whole pixels); along, from end to end moved by the same offset.
  const double offset = strokePixelOffset(pen.width, Matrix{});
  const double half = pen.width * 0.5;
  const int32_t along1 = vertical ? std::min(c.y1, c.y2) : std::min(c.x1, c.x2);
  const int32_t along2 = vertical ? std::max(c.y1, c.y2) : std::max(c.x1, c.x2);
  const double across = (vertical ? c.x1 : c.y1) + offset;
  const double from = along1 + offset, to = along2 + offset;
  const double low = across - half, high = across + half;
  if (low != std::floor(low) || high != std::floor(high)) return false;
  // Whole within the clip and the image: Cairo would cut it there.
  const core::Rect room = vertical ? core::Rect(clip.left, clip.top, clip.right, clip.bottom)
                                   : core::Rect(clip.top, clip.left, clip.bottom, clip.right);
  if (low < room.left || high > room.right || std::floor(from) < room.top ||
      std::ceil(to) > room.bottom)
    return false;
  const int32_t lowPixel = static_cast<int32_t>(low), highPixel = static_cast<int32_t>(high);
  const int32_t firstWhole = static_cast<int32_t>(std::ceil(from));
  const int32_t endWhole = static_cast<int32_t>(std::floor(to));
  if (endWhole < firstWhole) return false;
  // The part pixels at either end, as Cairo's fill of their piece of the box leaves them.
  struct Piece {
    const FillStamp* stamp = nullptr;
    core::Point corner;
  };
  Piece pieces[2];
  const double ends[2][2] = {{from, static_cast<double>(firstWhole)},
                             {static_cast<double>(endWhole), to}};
  PathData& outline = m_detail->outline;
  for (int32_t k = 0; k < 2; ++k) {
    const double a = ends[k][0], b = ends[k][1];
    if (!(a < b)) continue;
    auto point = [vertical](double u, double v) {
      return vertical ? PointF(static_cast<float>(u), static_cast<float>(v))
                      : PointF(static_cast<float>(v), static_cast<float>(u));
    };
    outline.clear();
    outline.joinTo(point(low, a));
    outline.lineTo(point(high, a));
    outline.lineTo(point(high, b));
    outline.lineTo(point(low, b));
    outline.closeFigure();
    pieces[k].stamp =
        m_detail->stamps.find(outline, Matrix{}, kFillModeWinding, cairo_get_antialias(m_cr),
                              cairo_get_tolerance(m_cr), pieces[k].corner);
    const FillStamp* stamp = pieces[k].stamp;
    if (!stamp || pieces[k].corner.x < clip.left || pieces[k].corner.y < clip.top ||
        int64_t{pieces[k].corner.x} + stamp->width > clip.right ||
        int64_t{pieces[k].corner.y} + stamp->height > clip.bottom)
      return false;
  }
  if (m_boxes.size() + 3 > kMaxBatchedBoxes) flushBoxes();
  for (const Piece& piece : pieces)
    if (piece.stamp)
      m_boxes.push_back(
          Box{core::Rect(piece.corner.x, piece.corner.y, piece.corner.x + piece.stamp->width,
                         piece.corner.y + piece.stamp->height),
              pen.color, piece.stamp});
  if (firstWhole < endWhole)
    batchPlainBox(vertical ? core::Rect(lowPixel, firstWhole, highPixel, endWhole)
                           : core::Rect(firstWhole, lowPixel, endWhole, highPixel),
                  pen.color);
  return true;
}

HRESULT CairoGraphics::run(const ops::FillPolygon& c) {
  if (c.points.size() < 2) return S_FALSE;
  PathData& outline = m_detail->outline;
  shapes::polygon(outline, c.points, true);
  if (c.points.size() >= 3 && batchStampedFill(outline, c.brush, c.fillMode, bool(c.framePen)))
    return S_OK;
  flushBoxes();
  if (c.points.size() >= 3 && !enclosesNothing(c.points, GRPHCS_CAIRO_TRANSFORM))
    cairopaint::fill(m_cr, *m_detail, outline, c.brush, c.fillMode, GRPHCS_CAIRO_TRANSFORM,
                     &m_detail->state.state().clips);
  cairopaint::stroke(m_cr, outline, c.framePen, true, GRPHCS_CAIRO_TRANSFORM,
                     &m_detail->state.state().clips);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::FillEllipse& c) {
  if (hasNegativeBox(c.width, c.height)) return S_FALSE;
  PathData& outline = m_detail->outline;
  shapes::ellipse(outline, c.x, c.y, c.width, c.height);
  if (batchStampedFill(outline, c.brush, kFillModeWinding, bool(c.framePen))) return S_OK;
  flushBoxes();
  cairopaint::fill(m_cr, *m_detail, outline, c.brush, kFillModeWinding, GRPHCS_CAIRO_TRANSFORM);
  cairopaint::stroke(m_cr, outline, c.framePen, true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::FillEllipseRect& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  PathData outline =
      shapes::ellipse(c.rect.left, c.rect.top, rectWidth(c.rect), rectHeight(c.rect));
  cairopaint::fill(m_cr, *m_detail, outline, c.brush, kFillModeWinding, GRPHCS_CAIRO_TRANSFORM);
  cairopaint::stroke(m_cr, outline, c.framePen, true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::FillPie& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  PathData outline = shapes::pie(c.rect.left, c.rect.top, rectWidth(c.rect), rectHeight(c.rect),
                                 c.startAngle, c.sweepAngle);
  cairopaint::fill(m_cr, *m_detail, outline, c.brush, kFillModeWinding, GRPHCS_CAIRO_TRANSFORM);
  cairopaint::stroke(m_cr, outline, c.framePen, true, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::DrawPath& c) {
  const PathData& path = *c.path.data;
  cairopaint::stroke(m_cr, path, c.pen, isClosedOutline(path), GRPHCS_CAIRO_TRANSFORM,
                     &m_detail->state.state().clips);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::FillPath& c) {
  const PathData& path = *c.path.data;
  if (cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER ||
      !cairopaint::fillsNothing(path, GRPHCS_CAIRO_TRANSFORM, cairo_get_tolerance(m_cr)))
    cairopaint::fill(m_cr, *m_detail, path, c.brush, path.fillMode(), GRPHCS_CAIRO_TRANSFORM,
                     &m_detail->state.state().clips);
  cairopaint::stroke(m_cr, path, c.framePen, isClosedOutline(path), GRPHCS_CAIRO_TRANSFORM,
                     &m_detail->state.state().clips);
  return statusOf(m_cr);
}

HRESULT CairoGraphics::run(const ops::FillPathGradient& c) {
  cairopaint::fillGradient(m_cr, *c.path.data, c.gradient, c.matrix, GRPHCS_CAIRO_TRANSFORM);
  return statusOf(m_cr);
}

#undef GRPHCS_CAIRO_TRANSFORM

}  // namespace grphcs
