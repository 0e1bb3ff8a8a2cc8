// Strokes of the Cairo target: the pen's style, the covered spurs a dense line leaves out, and
// long polylines drawn in strips of columns or in the cells of a curved clip.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoLineCover.h"
#include "CairoTargetDetail.h"
#include "PaintStyles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numbers>

namespace grphcs {

namespace cairopaint {

namespace {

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

/// The vertices of Cairo's pen of radius h under the tolerance: at least four and even, so
/// many that no chord strays more than the tolerance from the circle; one (a point) where the
/// tolerance is four times the radius or more.
double penVerticesOf(double h, double tolerance) {
  if (!(tolerance < 4.0 * h)) return 1.0;
  double vertices = 4.0;
  if (tolerance < h) {
    const double divisor = std::acos(1.0 - tolerance / h);
    if (divisor > 0.0)
      vertices = std::max(4.0, 2.0 * std::ceil(std::ceil(2.0 * std::numbers::pi / divisor) / 2.0));
  }
  return vertices;
}

/// The height of the tallest edge of the outline of a stroke of half width h along a rectilinear
/// path that runs neither along x nor along y: every other edge runs along a line or along the
/// offsets of a mitre or butt or square end. A bevel's edge turns a right angle from one side's
/// offset to the other's; a round join or cap runs between neighbouring vertices of Cairo's pen.
double slopedEdgeHeight(const StrokeStyle& style, double h, double tolerance) {
  double height = style.join == StrokeJoin::Bevel ? h : 0.0;
  if (style.join == StrokeJoin::Round || style.cap == StrokeCap::Round)
    height = std::max(
        height, 2.0 * h * std::sin(std::numbers::pi / std::max(4.0, penVerticesOf(h, tolerance))));
  return height;
}

/// Whether Cairo's clip is none or boxes of whole device pixels (the matrix being the identity).
/// Under a clip between pixels the strips' strokes come out apart from the whole one's: a dense
/// step line under a box a few tenths of a pixel off moved a hundred pixels by up to 7 levels.
bool clipOnWholePixels(cairo_t* cr) {
  cairo_rectangle_list_t* boxes = cairo_copy_clip_rectangle_list(cr);
  bool whole = boxes->status == CAIRO_STATUS_SUCCESS;
  for (int k = 0; whole && k < boxes->num_rectangles; ++k) {
    const cairo_rectangle_t& r = boxes->rectangles[k];
    whole = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
            r.height == std::floor(r.height);
  }
  cairo_rectangle_list_destroy(boxes);
  return whole;
}

/// A polyline path's segments by the strips (of kStripWidth columns from left) that their
/// stroke can reach: strip k holds segments[starts[k]] up to segments[starts[k + 1]]. False
/// where the path has curves, a point beyond the finite, or more repeats than the strips take.
bool segmentsByStrip(const PathData& path, const Matrix& transform, double offset, double reach,
                     double left, double right, std::size_t strips, std::size_t elements,
                     DeviceNodes& nodes, std::vector<std::size_t>& starts,
                     std::vector<uint32_t>& segments) {
  const std::vector<PathVerb>& verbs = path.verbs();
  if (verbs.size() > UINT32_MAX) return false;
  // Only polylines: curves and dashes are not a matter of single segments.
  for (PathVerb verb : verbs)
    if (verb == PathVerb::Cubic) return false;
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
  starts.assign(strips + 1, 0);
  std::size_t total = 0;
  for (std::size_t i = 1; i < verbs.size(); ++i) {
    std::size_t first = 0, last = 0;
    if (!endsSegment(verbs[i]) || !reached(i, first, last)) continue;
    for (std::size_t k = first; k <= last; ++k) ++starts[k + 1];
    total += last - first + 1;
  }
  if (total > kStripMaximumRepeats * elements + strips) return false;
  for (std::size_t k = 0; k < strips; ++k) starts[k + 1] += starts[k];
  segments.assign(total, 0);
  std::vector<std::size_t> filled(starts.begin(), starts.end() - 1);
  for (std::size_t i = 1; i < verbs.size(); ++i) {
    std::size_t first = 0, last = 0;
    if (!endsSegment(verbs[i]) || !reached(i, first, last)) continue;
    for (std::size_t k = first; k <= last; ++k) segments[filled[k]++] = static_cast<uint32_t>(i);
  }
  return true;
}

/// Strokes a long solid polyline strip by strip, each strip clipped to its whole pixel columns
/// and holding only the segments whose stroke can reach them. Every pixel lies in one strip and
/// sees the same segments, joins and end caps as the whole stroke, so the pixels are those of
/// the whole stroke but for the scan converter's way of measuring a row: beside the rest of the
/// line it may sample fifteen sub-rows where inside a strip it takes the area, which moves a
/// partly covered pixel by up to a fifteenth of full coverage. False, having drawn nothing,
/// where the path or the clip does not qualify. Given the whole path that path stands in for
/// (withColumnRunsReduced with sweeps), each strip strokes the whole path's segments there
/// where strokeReducedPieceInBox does not stroke path's alike.
bool strokeInStrips(cairo_t* cr, const PathData& path, const Matrix& transform, double offset,
                    const StrokeCore& core, const cairo_matrix_t& user, std::size_t elements,
                    const PathData* whole = nullptr) {
  if (elements <= kStripMinimumSegments || !clipOnWholePixels(cr)) return false;
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  cairo_clip_extents(cr, &left, &top, &right, &bottom);
  left = std::floor(left);
  right = std::ceil(right);
  if (!(right > left) || right - left > 1e6) return false;
  const std::size_t strips =
      static_cast<std::size_t>((right - left + kStripWidth - 1) / kStripWidth);
  if (strips < 2) return false;

  DeviceNodes found, wholeNodes;
  std::vector<std::size_t> wholeStarts;
  std::vector<uint32_t> wholeSegments;
  // A line right after its fill takes the strips that the fill's held pixels were found in.
  LineStrips line;
  const bool taken =
      !whole && takeLineStrips(path, transform, offset, core.reach, left, right, elements, line);
  if (!taken && !segmentsByStrip(path, transform, offset, core.reach, left, right, strips, elements,
                                 found, line.starts, line.segments))
    return false;
  const DeviceNodes& nodes = taken ? *line.nodes : found;
  const std::vector<std::size_t>& starts = line.starts;
  const std::vector<uint32_t>& segments = line.segments;
  if (whole && !segmentsByStrip(*whole, transform, offset, core.reach, left, right, strips,
                                elements, wholeNodes, wholeStarts, wholeSegments))
    return false;

  const std::vector<PathVerb>& verbs = path.verbs();
  for (std::size_t k = 0; k < strips; ++k) {
    const PieceBox box{left + double(k) * kStripWidth, top, kStripWidth, bottom - top};
    if (whole) {
      const PieceSegments reduced{verbs, nodes, segments.data() + starts[k],
                                  starts[k + 1] - starts[k]};
      const PieceSegments original{whole->verbs(), wholeNodes,
                                   wholeSegments.data() + wholeStarts[k],
                                   wholeStarts[k + 1] - wholeStarts[k]};
      if (original.count != 0) strokeReducedPieceInBox(cr, user, box, core, original, reduced);
      continue;
    }
    if (starts[k] == starts[k + 1]) continue;
    strokePieceInBox(cr, user, box, false, true, verbs, nodes, core, segments.data() + starts[k],
                     starts[k + 1] - starts[k]);
  }
  return true;
}

/// Strokes a long solid polyline under a clip with curved convex outlines piece by piece of
/// the clip's cells (ClipCells). Each piece holds only the segments whose stroke can reach it,
/// so every pixel sees the segments, joins and caps that reach it, as in strokeInStrips. False,
/// having drawn nothing, where the path or the clip does not qualify.
bool strokeAlongCurvedClip(cairo_t* cr, const PathData& path, const Matrix& transform,
                           double offset, const StrokeCore& core, const cairo_matrix_t& user,
                           const std::vector<ClipShape>& clips, std::size_t elements) {
  const std::vector<PathVerb>& verbs = path.verbs();
  if (elements <= kStripMinimumSegments || verbs.size() > UINT32_MAX) return false;
  for (PathVerb verb : verbs)
    if (verb == PathVerb::Cubic) return false;
  ClipCells cells;
  if (!cellsOfCurvedClip(cr, clips, cells)) return false;
  const std::vector<ClipCells::Piece>& pieces = cells.pieces;
  // A fill's frame found them just now.
  const FramePieces* const frame =
      keptFramePieces(path, transform, offset, core.reach, elements, cells);
  DeviceNodes found;
  std::vector<std::size_t> foundStarts;
  std::vector<uint32_t> foundSegments;
  if (!frame &&
      (!deviceNodesOf(path, transform, offset, found) ||
       !segmentsByPiece(cells, verbs, found, core.reach, elements, foundStarts, foundSegments)))
    return false;
  const DeviceNodes& nodes = frame ? frame->nodes : found;
  const std::vector<std::size_t>& starts = frame ? frame->starts : foundStarts;
  const std::vector<uint32_t>& segments = frame ? frame->segments : foundSegments;

  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (starts[k] == starts[k + 1]) continue;
    strokePieceInBox(cr, user, ClipCells::boxOf(pieces[k]), !pieces[k].isCut, false, verbs, nodes,
                     core, segments.data() + starts[k], starts[k + 1] - starts[k]);
  }
  return true;
}

/// Whether strokeInStrips surely takes the whole path (of lines) that a shorter one stands in
/// for: more elements than kStripMinimumSegments, no curved clip, a clip on whole pixels, and its
/// segments surely within the strips' repeats, each counted for the most strips its stretch and
/// reach can cross.
bool wholeSurelyInStrips(cairo_t* cr, const PathData& whole, const Matrix& transform, double reach,
                         const std::vector<ClipShape>* clips) {
  const std::vector<PathVerb>& verbs = whole.verbs();
  const std::vector<PointF>& points = whole.points();
  if (verbs.size() <= kStripMinimumSegments || verbs.size() > UINT32_MAX || !clipOnWholePixels(cr))
    return false;
  if (clips)
    for (const ClipShape& clip : *clips)
      if (!clip.path || clip.path->points().size() > 4) return false;
  const double stretch = longestStretch(transform);
  double bound = 0.0;
  std::size_t pi = 0, start = 0;
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    if (verbs[i] == PathVerb::Cubic) return false;
    if (verbs[i] == PathVerb::Move) {
      start = pi++;
      continue;
    }
    const PointF& to = verbs[i] == PathVerb::Close ? points[start] : points[pi];
    const PointF& from = points[pi - 1];
    if (verbs[i] == PathVerb::Line) ++pi;
    const double across =
        stretch * (std::fabs(double(to.x) - from.x) + std::fabs(double(to.y) - from.y));
    bound += (across + 2.0 * reach) / kStripWidth + 2.0;
  }
  return bound <= double(kStripMaximumRepeats) * double(verbs.size());
}

/// What stroke knows of a segment's stroke under the pen's style and the map.
StrokeCore strokeCoreOf(cairo_t* cr, const StrokeStyle& style, const Matrix& transform) {
  // The butt stroke's half width where the map keeps a pen's circle round.
  const bool even = transform.m12 == 0.0f && transform.m21 == 0.0f &&
                    std::fabs(transform.m11) == std::fabs(transform.m22);
  const double h = style.width * 0.5 * std::fabs(double(transform.m11));
  const double tolerance = cairo_get_tolerance(cr);
  const double vertices = penVerticesOf(h, tolerance);
  return {strokeReach(style, transform), even ? h : 0.0, style.join == StrokeJoin::Miter,
          slopedEdgeHeight(style, h, tolerance),
          style.join == StrokeJoin::Round && even && vertices >= 4.0 && vertices < 1e6
              ? static_cast<int32_t>(vertices)
              : 0};
}

}  // namespace

bool opaqueFrameOf(cairo_t* cr, const PenSpec& pen, bool isClosedShape, const Matrix& transform,
                   StrokeCore& core, double& offset) {
  std::optional<StrokeStyle> style = strokeStyleOf(pen);
  if (!style || (style->color >> 24) != 0xFFu || !style->dashes.empty() ||
      (style->isInset && isClosedShape) || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER)
    return false;
  holdWithinLineWidthLimit(*style, transform, 1.0);
  core = strokeCoreOf(cr, *style, transform);
  offset = strokePixelOffset(style->width, transform);
  return core.halfWidth > 0.0;
}

bool segmentsByPiece(const ClipCells& cells, const std::vector<PathVerb>& verbs,
                     const DeviceNodes& nodes, double reach, std::size_t elements,
                     std::vector<std::size_t>& starts, std::vector<uint32_t>& segments) {
  const double left = cells.left, top = cells.top;
  const std::size_t columns = cells.columns, rows = cells.rows;
  const std::vector<ClipCells::Piece>& pieces = cells.pieces;
  const std::vector<uint32_t>& pieceOf = cells.pieceOf;
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  // Called, not taken by address, so that it is inlined: twice a segment in each pass.
  const auto cellRange = [](double low, double high, double origin, std::size_t count,
                            std::size_t& first, std::size_t& last) {
    return ClipCells::range(low, high, origin, count, first, last);
  };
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
  starts.assign(pieces.size() + 1, 0);
  std::size_t total = 0;
  for (std::size_t i = 1; i < verbs.size(); ++i) {
    if (!endsSegment(verbs[i])) continue;
    forEachPiece(i, [&](uint32_t k) {
      ++starts[k + 1];
      ++total;
    });
    // A line of long segments crossing many cells is left to the general stroke.
    if (total > kStripMaximumRepeats * elements + pieces.size()) return false;
  }
  for (std::size_t k = 0; k < pieces.size(); ++k) starts[k + 1] += starts[k];
  segments.assign(total, 0);
  std::vector<std::size_t> filled(starts.begin(), starts.end() - 1);
  for (std::size_t i = 1; i < verbs.size(); ++i)
    if (endsSegment(verbs[i]))
      forEachPiece(i, [&](uint32_t k) { segments[filled[k]++] = static_cast<uint32_t>(i); });
  return true;
}

void stroke(cairo_t* cr, const PathData& path, const std::optional<PenSpec>& pen,
            bool isClosedShape, const Matrix& transform, const std::vector<ClipShape>* clips,
            const PathData* standsFor, bool checksPieces) {
  // The covers a fill found for its frame serve this stroke alone.
  const struct KeptCoversForgotten {
    ~KeptCoversForgotten() {
      forgetKeptCovers();
      forgetLineStrips();
    }
  } forgotten;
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
    const StrokeCore core = strokeCoreOf(cr, *style, transform);
    PathData spared, sparedWhole;
    const PathData* drawn = &path;
    const PathData* whole = nullptr;
    std::size_t counted = 0;
    if (standsFor) {
      // Drawn in the strips the whole path, spurs left out, would be drawn in; where it might
      // not be, the whole is drawn.
      whole = withoutCoveredSpurs(*standsFor, *style, transform, sparedWhole) ? &sparedWhole
                                                                              : standsFor;
      counted = whole->elementCount();
      if (!style->dashes.empty() || !wholeSurelyInStrips(cr, *whole, transform, core.reach, clips))
        drawn = whole;
    }
    const PathData& line =
        drawn == &path && withoutCoveredSpurs(path, *style, transform, spared) ? spared : *drawn;
    if (!standsFor || drawn != &path) counted = line.elementCount();
    // A reduced path checked strip by strip stands in for the whole only in strips; elsewhere
    // the whole is drawn.
    const PathData* checkedWhole = drawn == &path && checksPieces ? whole : nullptr;
    const PathData& stroked = checkedWhole && !strokeInStrips(cr, line, transform, offset, core,
                                                              user, counted, checkedWhole)
                                  ? *checkedWhole
                                  : line;
    if (checkedWhole && &stroked == &line) {
      cairo_new_path(cr);
      cairo_set_matrix(cr, &user);
      return;
    }
    if (style->dashes.empty() &&
        ((clips &&
          strokeAlongCurvedClip(cr, stroked, transform, offset, core, user, *clips, counted)) ||
         strokeInStrips(cr, stroked, transform, offset, core, user, counted))) {
      cairo_new_path(cr);
      cairo_set_matrix(cr, &user);
      return;
    }
    buildDevicePath(cr, stroked, transform, offset);
    cairo_set_matrix(cr, &user);
  }
  cairo_stroke(cr);
  if (isInset) cairo_restore(cr);
}

}  // namespace cairopaint

}  // namespace grphcs
