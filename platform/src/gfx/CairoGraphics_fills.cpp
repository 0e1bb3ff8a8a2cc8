// Fills of the Cairo target: a long polygon drawn in strips of columns under a clip of one
// box, or in the cells of a curved clip.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

namespace grphcs {

namespace cairopaint {

namespace {

/// An edge of a fill, by the nodes it runs between.
struct FillEdge {
  uint32_t from, to;
};

/// Device coordinates beyond which the fill is left whole: Cairo's fixed point (24.8) then keeps
/// the products of the line tests below within 64 bits.
constexpr double kFixedPointSafe = 4194304.0;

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

/// Calls visit(edge, closes) for each edge of a fill by its nodes, figure by figure: the edges
/// to its nodes after the first in turn, then, where the figure is left open away from its
/// start, the edge the fill closes it with (closes set); until visit answers false.
template <class Visit>
void forEachFillEdge(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes, Visit&& visit) {
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  for (std::size_t i = 0, start = 0; i <= verbs.size(); ++i) {
    if (i == verbs.size() || verbs[i] == PathVerb::Move) {
      const std::size_t last = i - 1;
      if (i > 0 && verbs[last] != PathVerb::Close &&
          (xs[last] != xs[start] || ys[last] != ys[start]) &&
          !visit(FillEdge{static_cast<uint32_t>(last), static_cast<uint32_t>(start)}, true))
        return;
      start = i;
      continue;
    }
    if (!visit(FillEdge{static_cast<uint32_t>(i - 1), static_cast<uint32_t>(i)}, false)) return;
  }
}

/// The edges of a fill by their nodes, each figure closed as the fill closes it, in order of the
/// node they run to, so that edges which follow each other in a piece stay one figure. A
/// figure's edges run to its nodes after the first in turn, and the edge that closes it runs
/// to the first: that one comes first.
std::vector<FillEdge> fillEdgesOf(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes) {
  std::vector<FillEdge> edges;
  edges.reserve(verbs.size());
  std::size_t first = 0;  // the figure's first edge
  forEachFillEdge(verbs, nodes, [&](const FillEdge& edge, bool closes) {
    if (!closes && verbs[edge.from] == PathVerb::Move) first = edges.size();
    edges.push_back(edge);
    if (closes) {
      const auto figure = edges.begin() + static_cast<std::ptrdiff_t>(first);
      std::rotate(figure, edges.end() - 1, edges.end());
    }
    return true;
  });
  return edges;
}

/// The winding that the edges wholly left of a piece add along its rows: its change at each
/// height where it changes, by height. A sorted array of few steps: each edge of a dense area's
/// line adds a step at the height where the one before took its own back, and a tree made and
/// freed a node for nearly every edge (a tenth of the fill of a million-point area).
class WindingSteps {
 public:
  using Step = std::pair<double, int64_t>;

  /// Adds change at height; a height whose changes come to nothing is dropped.
  void add(double height, int64_t change) {
    const auto at = std::lower_bound(m_steps.begin(), m_steps.end(), height,
                                     [](const Step& step, double h) { return step.first < h; });
    if (at != m_steps.end() && !(height < at->first)) {
      if ((at->second += change) == 0) m_steps.erase(at);
    } else if (change != 0) {
      m_steps.insert(at, Step(height, change));
    }
  }
  bool empty() const { return m_steps.empty(); }
  void clear() { m_steps.clear(); }
  std::vector<Step>::const_iterator begin() const { return m_steps.begin(); }
  std::vector<Step>::const_iterator end() const { return m_steps.end(); }

 private:
  std::vector<Step> m_steps;
};

/// Adds to winding the edge from y0 to y1 within [top, bottom].
void addWinding(WindingSteps& winding, double y0, double y1, double top, double bottom) {
  const double low = std::max(std::min(y0, y1), top);
  const double high = std::min(std::max(y0, y1), bottom);
  if (!(low < high)) return;
  const int64_t direction = y1 > y0 ? 1 : -1;
  winding.add(low, direction);
  winding.add(high, -direction);
}

/// Adds to winding `change` from top to bottom, as that many edges running down across them
/// (running up where negative) add.
void addSteps(WindingSteps& winding, double top, double bottom, int64_t change) {
  if (change == 0) return;
  winding.add(top, change);
  winding.add(bottom, -change);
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

/// The pixel rows [from, to) of the box that the piece's sloped edges (those of the fill that
/// reach it, and the collinear stretches that stand in for some under the alternate rule) reach,
/// with the rows of their ends' pixels; from == to when none does.
std::pair<double, double> slopedRowsOf(const PiecedFill& fill, const PieceBox& box,
                                       const uint32_t* pieceEdges, std::size_t count,
                                       bool withMerged) {
  double low = HUGE_VAL, high = -HUGE_VAL;
  const auto take = [&](uint32_t a, uint32_t b) {
    if (fill.xs[a] == fill.xs[b]) return;
    low = std::min({low, fill.ys[a], fill.ys[b]});
    high = std::max({high, fill.ys[a], fill.ys[b]});
  };
  for (std::size_t j = 0; j < count; ++j)
    take(fill.edges[pieceEdges[j]].from, fill.edges[pieceEdges[j]].to);
  if (withMerged)
    for (const auto& [a, b] : fill.merged) take(a, b);
  const double bottom = box.top + box.height;
  const double from = std::clamp(std::floor(low), box.top, bottom);
  const double to = std::clamp(std::floor(high) + 1.0, from, bottom);
  return {from, to};
}

/// Whether the edge runs along x or along y on Cairo's fixed point.
bool isRectilinearOnFixedPoint(const FillEdge& edge, const DeviceNodes& nodes) {
  return cairoFixed(nodes.xs[edge.from]) == cairoFixed(nodes.xs[edge.to]) ||
         cairoFixed(nodes.ys[edge.from]) == cairoFixed(nodes.ys[edge.to]);
}
/// Whether every edge runs along x or along y on Cairo's fixed point: Cairo fills such a path as
/// boxes, and narrow strips of its pieces' boxes came out apart from it (overlapping squares
/// filled as one path lost a column of pixels in strips of 2).
bool isRectilinearOnFixedPoint(const std::vector<FillEdge>& edges, const DeviceNodes& nodes) {
  for (const FillEdge& edge : edges)
    if (!isRectilinearOnFixedPoint(edge, nodes)) return false;
  return true;
}
/// The same for the edges of fillEdgesOf, without making them (most such fills are not taken).
bool isRectilinearOnFixedPoint(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes) {
  bool rectilinear = true;
  forEachFillEdge(verbs, nodes, [&](const FillEdge& edge, bool) {
    return rectilinear = isRectilinearOnFixedPoint(edge, nodes);
  });
  return rectilinear;
}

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
  // has the scan converter sample every row as it samples the rows of the whole fill. Only
  // the rows that a sloped edge of the piece crosses need it: upright edges come out alike
  // taken whole or sampled, and a narrow strip's edges cross a few of its rows.
  const auto [slopedFrom, slopedTo] = slopedRowsOf(fill, box, pieceEdges, count, evenOdd && isCut);
  for (double y = slopedFrom; y < slopedTo; y += 1.0) {
    cairo_move_to(cr, rightX, y);
    cairo_line_to(cr, rightX, y + 0.5);
    cairo_line_to(cr, rightX + 1.0, y + 0.5);
    cairo_line_to(cr, rightX + 1.0, y);
    cairo_close_path(cr);
  }
  // A sloped edge beyond the right side keeps Cairo from taking a piece of boxes alone (a
  // narrow strip of upright edges) as boxes, as it takes the whole polygon with sloped edges
  // through the scan converter: overlapping squares beside a flat triangle, filled as one path
  // in strips of 2 pixels, lost a column of pixels without it.
  cairo_move_to(cr, rightX, box.top);
  cairo_line_to(cr, rightX + 1.0, box.top + 0.5);
  cairo_line_to(cr, rightX, box.top + 0.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

/// How far left of a box an edge must lie to be taken as the winding it adds there: well
/// beyond the 1/256 pixel of Cairo's fixed point.
constexpr double kBesideBox = 1.0 / 64;

/// The least and greatest x of an edge (its extremes along y, and x at each) within the rows
/// from top to bottom, which it reaches.
template <typename Extent>
void stretchInRows(const Extent& e, double top, double bottom, double& left, double& right) {
  const double slope = (e.xHigh - e.xLow) / (e.high - e.low);
  const double x0 = e.low < top ? e.xLow + (top - e.low) * slope : e.xLow;
  const double x1 = e.high > bottom ? e.xLow + (bottom - e.low) * slope : e.xHigh;
  left = std::min(x0, x1);
  right = std::max(x0, x1);
}

/// Fills a piece (drawn under its box alone) but for the pixels held (by row and column of the
/// box), which a stroke right after paints over wholly: box by box of those not held
/// (boxesNotHeld). Rows are sampled alike in any box of whole pixels that fillPieceOfFill is
/// given, so the pixels left showing come out as in the whole piece. Of the piece's edges, a box
/// takes those that reach its rows and columns; those whose stretch within its rows lies wholly
/// to its left add their winding there, and those wholly to its right touch none of its pixels.
void fillBoxesNotHeld(cairo_t* cr, PiecedFill& fill, const PieceBox& box,
                      const std::vector<uint8_t>& held, const WindingSteps& winding,
                      const uint32_t* pieceEdges, std::size_t count) {
  const std::vector<double>& xs = fill.xs;
  const std::vector<double>& ys = fill.ys;
  // The edges' extents side by side, and whether each runs down: every box asks each of them,
  // and a dense path's nodes lie far beyond the caches.
  struct Extent {
    double low, high, left, right, xLow, xHigh;
    bool down;
  };
  std::vector<Extent> extents(count);
  for (std::size_t j = 0; j < count; ++j) {
    const FillEdge& edge = fill.edges[pieceEdges[j]];
    const double x0 = xs[edge.from], x1 = xs[edge.to], y0 = ys[edge.from], y1 = ys[edge.to];
    extents[j] = {std::min(y0, y1),  std::max(y0, y1),  std::min(x0, x1), std::max(x0, x1),
                  y1 > y0 ? x0 : x1, y1 > y0 ? x1 : x0, y1 > y0};
  }
  // Each box's edges and winding, found in one pass over the edges: a box takes them in their
  // order, and a dense piece's edges are walked once rather than once a box.
  struct Open {
    PieceBox box;
    std::vector<uint32_t> inRows;
    WindingSteps winding;
    // The edges wholly left of the box that run down (up) across all its rows: each adds one
    // (takes one) from its top to its bottom, whatever the order they are added in.
    int64_t across = 0;
  };
  std::vector<Open> opens;
  for (const PieceBox& open : boxesNotHeld(box, held)) opens.push_back({open, {}, winding, 0});
  // The boxes' sides side by side: most edges pass above, below or to the right of a box, and
  // are told so from these alone, for up to 64 boxes at once without a branch a box.
  const std::size_t boxes = opens.size();
  std::vector<double> tops(boxes), bottoms(boxes), rights(boxes);
  for (std::size_t b = 0; b < boxes; ++b) {
    tops[b] = opens[b].box.top;
    bottoms[b] = opens[b].box.top + opens[b].box.height;
    rights[b] = opens[b].box.left + opens[b].box.width;
  }
  for (std::size_t j = 0; j < count; ++j) {
    const Extent& e = extents[j];
    for (std::size_t first = 0; first < boxes; first += 64) {
      const std::size_t end = std::min(boxes, first + 64);
      uint64_t met = 0;
      for (std::size_t b = first; b < end; ++b)
        met |= static_cast<uint64_t>((e.high > tops[b]) & (e.low < bottoms[b]) &
                                     !(e.left >= rights[b]))
               << (b - first);
      for (; met != 0; met &= met - 1) {
        const std::size_t b = first + static_cast<std::size_t>(std::countr_zero(met));
        Open& o = opens[b];
        const PieceBox& open = o.box;
        const double openBottom = bottoms[b];
        const double openRight = rights[b];
        // Of a sloped edge only its stretch within the box's rows counts: a dense radar's teeth
        // pass beside a small box in its rows far more often than through it.
        double left = e.left, right = e.right;
        if (e.low < open.top || e.high > openBottom)
          stretchInRows(e, open.top, openBottom, left, right);
        if (left >= openRight + kBesideBox) continue;
        if (right < open.left - kBesideBox) {
          if (e.low <= open.top && e.high >= openBottom)
            o.across += e.down ? 1 : -1;
          else
            addWinding(o.winding, e.down ? e.low : e.high, e.down ? e.high : e.low, open.top,
                       openBottom);
        } else {
          o.inRows.push_back(pieceEdges[j]);
        }
      }
    }
  }
  for (Open& o : opens) {
    addSteps(o.winding, o.box.top, o.box.top + o.box.height, o.across);
    fillPieceOfFill(cr, fill, o.box, true, o.winding, o.inRows.data(), o.inRows.size());
  }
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
                         const std::vector<ClipShape>& clips, const PenSpec* framePen,
                         bool framedClosed, DeviceNodesOnce& found) {
  const std::vector<PathVerb>& verbs = path.verbs();
  if (verbs.size() <= kStripMinimumSegments || verbs.size() > UINT32_MAX) return false;
  for (PathVerb verb : verbs)
    if (verb == PathVerb::Cubic) return false;
  // The clip first: most clips are no curved one, known at once.
  ClipCells cells;
  if (!cellsOfCurvedClip(cr, clips, cells)) return false;
  const DeviceNodes* const device = found.get();
  if (!device) return false;
  const DeviceNodes& nodes = *device;
  for (std::size_t i = 0; i < verbs.size(); ++i)
    if (std::fabs(nodes.xs[i]) > kFixedPointSafe || std::fabs(nodes.ys[i]) > kFixedPointSafe)
      return false;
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

  FrameCover frame;
  const bool framed = framePen && frame.build(cr, path, transform, *framePen, framedClosed, cells);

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
      const PieceBox box = ClipCells::boxOf(piece);
      const std::vector<uint8_t> held =
          framed && !piece.isCut ? frame.heldIn(k, cells) : std::vector<uint8_t>{};
      if (held.empty()) {
        fillPieceOfFill(cr, fill, box, !piece.isCut, winding, reaching.data() + first, end - first);
        continue;
      }
      fillBoxesNotHeld(cr, fill, box, held, winding, reaching.data() + first, end - first);
    }
  }
  return true;
}

/// Whether the scan converter, filling the whole polygon under a clip from pixel row top to
/// bottom, samples every row that a sloped edge crosses. It takes a row's sub-rows one by one
/// where an edge starts below the row's top sub-row, and may take a row whole, by area, where
/// none does (edges on whole rows, as of values on whole pixels, start none), which moves its
/// partly covered pixels; a piece of fillPieceOfFill samples every row. Upright edges come out
/// alike either way. An edge runs over the sub-rows from the one its top lies in (in Cairo's
/// fixed point, fifteen sub-rows a row, to the nearest: cairoSubRow) to the one before its
/// bottom's; the clip cuts an edge that starts above it at its top sub-row.
bool samplesEverySlopedRow(const std::vector<FillEdge>& edges, const DeviceNodes& nodes,
                           int64_t top, int64_t bottom) {
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  const int64_t first = top * kSubRows, last = bottom * kSubRows;
  const auto rows = static_cast<std::size_t>(bottom - top);
  std::vector<uint8_t> started(rows, 0);
  for (const FillEdge& edge : edges) {
    const int64_t y0 = cairoSubRow(ys[edge.from]), y1 = cairoSubRow(ys[edge.to]);
    const int64_t a = std::max(std::min(y0, y1), first);
    const int64_t b = std::min(std::max(y0, y1), last);
    if (a < b && (a - first) % kSubRows != 0)
      started[static_cast<std::size_t>((a - first) / kSubRows)] = 1;
  }
  // By row, the rows above it that no edge starts in below their top.
  std::vector<uint32_t> unsampled(rows + 1, 0);
  for (std::size_t r = 0; r < rows; ++r) unsampled[r + 1] = unsampled[r] + (started[r] ? 0 : 1);
  for (const FillEdge& edge : edges) {
    const int64_t y0 = cairoSubRow(ys[edge.from]), y1 = cairoSubRow(ys[edge.to]);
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

/// The edges of a fill with each run of edges that follow each other along one upright line on
/// Cairo's fixed point (a dense series' values at one fixed-point column) as one edge from the
/// run's first node to its last. A row's winding along that line is the sum of the run's edges
/// that cover it, up and down cancelling, which is the joined edge's; the scan converter adds a
/// pixel's coverage from the spans that the winding leaves, the same from either. edges are in
/// the order of fillEdgesOf, where such runs lie together.
std::vector<FillEdge> withUprightRunsJoined(const std::vector<FillEdge>& edges,
                                            const DeviceNodes& nodes) {
  std::vector<FillEdge> out;
  out.reserve(edges.size());
  const auto upright = [&](uint32_t a, uint32_t b) {
    return cairoFixed(nodes.xs[a]) == cairoFixed(nodes.xs[b]);
  };
  for (const FillEdge& edge : edges) {
    if (!out.empty() && out.back().to == edge.from && upright(edge.from, edge.to) &&
        upright(out.back().from, out.back().to)) {
      out.back().to = edge.to;
      continue;
    }
    out.push_back(edge);
  }
  return out;
}

/// Whether the clip is one box of whole pixels (at least one pixel high), found in box.
bool wholePixelClipBox(cairo_t* cr, cairo_rectangle_t& box) {
  cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
  const bool oneBox = clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1;
  box = oneBox ? clip->rectangles[0] : cairo_rectangle_t{};
  cairo_rectangle_list_destroy(clip);
  return oneBox && std::floor(box.x) == box.x && std::floor(box.y) == box.y &&
         std::floor(box.width) == box.width && std::floor(box.height) == box.height &&
         box.height > 0.0;
}

/// Pixel columns per strip of fillInStripsOfBox: a fill's strip is drawn with few edges beside
/// its own, and the scan converter keeps a row's edges sorted along it, which costs less the
/// fewer cross in a strip (a million-point area under the default route: 7.5 s at 16, 5.6 at 2,
/// 5.5 at 1).
constexpr int kFillStripWidth = 2;

/// Fills a long polygon (figures of lines) under a clip of one box of whole pixels in strips of
/// whole pixel columns: each strip is handed the edges that reach into it and, as upright
/// rectangles, the winding of those wholly left of it (fillPieceOfFill). The scan converter walks
/// its list of a row's edges at every sub-row; a polygon of a million vertices holds hundreds of
/// thousands in a row, far beyond the cache, where a strip holds a few thousand. The pixels are
/// the whole fill's: a strip's edges are the whole fill's edges there, which Cairo cuts at the
/// strip's sides as it cuts them at the clip's, and its rows are sampled as the whole fill's
/// are (samplesEverySlopedRow). False, having drawn nothing, where the path or the clip does
/// not qualify. Given the line stroked right after (lineAfter), each strip fills only the boxes
/// of its pixels that the line does not paint over wholly, as fillAlongCurvedClip does under a
/// frame.
bool fillInStripsOfBox(cairo_t* cr, const PathData& path, DeviceNodesOnce& found,
                       LineAfterFill* lineAfter = nullptr) {
  const std::vector<PathVerb>& verbs = path.verbs();
  if (verbs.size() <= kStripMinimumSegments || verbs.size() > UINT32_MAX) return false;
  for (PathVerb verb : verbs)
    if (verb == PathVerb::Cubic) return false;
  cairo_rectangle_t box{};
  if (!wholePixelClipBox(cr, box) || !(box.width > 2 * kFillStripWidth) || box.width > 1e5 ||
      box.height > 1e5)
    return false;
  const DeviceNodes* const device = found.get();
  if (!device) return false;
  const DeviceNodes& nodes = *device;
  for (std::size_t i = 0; i < verbs.size(); ++i)
    if (std::fabs(nodes.xs[i]) > kFixedPointSafe || std::fabs(nodes.ys[i]) > kFixedPointSafe)
      return false;
  if (isRectilinearOnFixedPoint(verbs, nodes)) return false;
  std::vector<FillEdge> whole = fillEdgesOf(verbs, nodes);
  // A level edge off Cairo's upright columns crosses no sub-row, reaches no strip (placeOf) and
  // joins no upright run: a dense area's base, its points fanned back along one row, is most of
  // its edges.
  std::erase_if(whole, [&](const FillEdge& edge) {
    return nodes.ys[edge.from] == nodes.ys[edge.to] &&
           cairoFixed(nodes.xs[edge.from]) != cairoFixed(nodes.xs[edge.to]);
  });
  const double top = box.y, bottom = box.y + box.height, left = box.x;
  if (!samplesEverySlopedRow(whole, nodes, static_cast<int64_t>(top), static_cast<int64_t>(bottom)))
    return false;
  const std::vector<FillEdge> edges = withUprightRunsJoined(whole, nodes);
  std::vector<FillEdge>().swap(whole);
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
    // Cairo cuts an edge at a strip's side where its line crosses it, to the nearest height
    // on its fixed point: along a shallow edge that moves where it crosses a sub-row by
    // whole fixed-point columns, along a steep one (less across than down) by less than one,
    // which leaves the pixels as they were.
    if (std::min(to, strips) >= from + 2 &&
        !(std::fabs(xs[edge.to] - xs[edge.from]) < std::fabs(ys[edge.to] - ys[edge.from])))
      return false;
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
  const HeldPixels* const held = lineAfter ? lineAfter->held() : nullptr;
  std::vector<uint8_t> stripHeld;
  for (std::size_t k = 0; k < strips; ++k) {
    for (std::size_t j = leftStarts[k]; j < leftStarts[k + 1]; ++j)
      addWinding(winding, ys[edges[leftOf[j]].from], ys[edges[leftOf[j]].to], top, bottom);
    const std::size_t first = reachStarts[k], end = reachStarts[k + 1];
    if (first == end && winding.empty()) continue;
    const double stripLeft = left + double(k) * kFillStripWidth;
    const double width = std::min(double(kFillStripWidth), left + box.width - stripLeft);
    const PieceBox strip{stripLeft, top, width, box.height};
    if (!held || !held->anyIn(strip, stripHeld)) {
      fillPieceOfFill(cr, fill, strip, true, winding, reaching.data() + first, end - first);
      continue;
    }
    fillBoxesNotHeld(cr, fill, strip, stripHeld, winding, reaching.data() + first, end - first);
  }
  return true;
}

/// Floor of a / b for b > 0.
int64_t floorDivide(int64_t a, int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

/// Where Cairo's scan converter has the edge from top (x0, y0) to bottom (x1, y1) (fixed point)
/// in sub-row s: at the sub-row's middle, to the nearest fixed-point column, halves up (its
/// cell). The converter steps an edge by exact fractions, so this holds at every sub-row, and
/// beyond the edge's bottom for the row after its last.
int64_t cellInSubRow(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t s) {
  const int64_t across = (x1 - x0) * 256, down = (y1 - y0) * kSubRows * 512;
  const int64_t offset = ((2 * s + 1) * 256 - 2 * kSubRows * y0) * across;
  return x0 + floorDivide(2 * offset + down, 2 * down);
}

/// The edges Cairo's fill makes of figures of nodes (each a move and lines, closed where
/// closed is set), in the order it adds them: a line to the current point is dropped, and one
/// along the line before, in its direction, lengthens it; a close leads back to the start and
/// drops the last line, the closing edge standing in for it.
void addCairoFigureEdges(const std::vector<uint32_t>& figure, bool closed, const DeviceNodes& nodes,
                         std::vector<uint32_t>& ops, std::vector<FillEdge>& edges) {
  const auto same = [&](uint32_t a, uint32_t b) {
    return cairoFixed(nodes.xs[a]) == cairoFixed(nodes.xs[b]) &&
           cairoFixed(nodes.ys[a]) == cairoFixed(nodes.ys[b]);
  };
  const auto lineTo = [&](uint32_t p) {
    const uint32_t current = ops.back();
    if (ops.size() > 1 && same(p, current)) return;
    if (ops.size() > 1) {
      const uint32_t before = ops[ops.size() - 2];
      const int64_t dx1 = cairoFixed(nodes.xs[current]) - cairoFixed(nodes.xs[before]);
      const int64_t dy1 = cairoFixed(nodes.ys[current]) - cairoFixed(nodes.ys[before]);
      const int64_t dx2 = cairoFixed(nodes.xs[p]) - cairoFixed(nodes.xs[current]);
      const int64_t dy2 = cairoFixed(nodes.ys[p]) - cairoFixed(nodes.ys[current]);
      if (same(before, current) || (dy1 * dx2 == dy2 * dx1 && dx1 * dx2 + dy1 * dy2 >= 0))
        ops.pop_back();
    }
    ops.push_back(p);
  };
  ops.assign(1, figure.front());
  for (std::size_t i = 1; i < figure.size(); ++i) lineTo(figure[i]);
  if (closed) {
    lineTo(figure.front());
    if (ops.size() > 1) ops.pop_back();
  }
  for (std::size_t i = 1; i < ops.size(); ++i) edges.push_back({ops[i - 1], ops[i]});
  edges.push_back({ops.back(), ops.front()});
}

/// How Cairo's scan converter takes a pixel row of a polygon on whole pixels, where no edge
/// starts or ends within a row: whole, by area, where no edge passes the one before it in its
/// list along the row (by their cells at the top sub-rows of this row and the next); else sub-row
/// by sub-row. Unknown where the order of edges at one cell is not known.
enum class RowTaking : uint8_t { Whole, Sampled, Unknown };

/// A row taken whole is drawn span by span, each bounded by the first edge of its first cell
/// and the last of its last: by cell holding a sloped edge, those two (upright ones at one
/// column alike, marked by a flat edge there).
struct SpanBound {
  int64_t cell;
  std::array<int64_t, 4> first, last;
  bool operator==(const SpanBound&) const = default;
};

struct RowTakings {
  std::vector<RowTaking> takings;
  std::vector<std::vector<SpanBound>> bounds;
};

/// The list order of Cairo's sort of a row's new edges (a merge sort of its own, ties not
/// always first come first), by cell, of the edges in the order they were added.
void cairoMergeInto(const std::vector<int64_t>& cell, std::vector<uint32_t>& a,
                    std::vector<uint32_t>& b, std::vector<uint32_t>& out) {
  out.clear();
  std::size_t i = 0, j = 0;
  bool takingA = cell[a[0]] <= cell[b[0]];
  while (true) {
    if (takingA) {
      while (i < a.size() && cell[a[i]] <= cell[b[j]]) out.push_back(a[i++]);
      if (i == a.size()) {
        out.insert(out.end(), b.begin() + static_cast<std::ptrdiff_t>(j), b.end());
        return;
      }
    } else {
      while (j < b.size() && cell[b[j]] <= cell[a[i]]) out.push_back(b[j++]);
      if (j == b.size()) {
        out.insert(out.end(), a.begin() + static_cast<std::ptrdiff_t>(i), a.end());
        return;
      }
    }
    takingA = !takingA;
  }
}

std::size_t cairoSortEdges(const std::vector<int64_t>& cell, const std::vector<uint32_t>& list,
                           std::size_t at, unsigned level, std::vector<uint32_t>& head) {
  if (at + 1 >= list.size()) {
    head.assign(1, list[at]);
    return list.size();
  }
  if (cell[list[at]] <= cell[list[at + 1]])
    head = {list[at], list[at + 1]};
  else
    head = {list[at + 1], list[at]};
  std::size_t remaining = at + 2;
  std::vector<uint32_t> other, merged;
  for (unsigned i = 0; i < level && remaining < list.size(); ++i) {
    remaining = cairoSortEdges(cell, list, remaining, i, other);
    cairoMergeInto(cell, head, other, merged);
    head.swap(merged);
  }
  return remaining;
}

/// By pixel row of the box, how Cairo takes the polygon of edges (in the order it adds them,
/// nodes on whole pixels within the box) filled whole. Rows that no sloped edge crosses are taken
/// whole. A row's order can change only where a sloped edge passes another or an upright one;
/// upright edges at one column are alike, so it is enough to know whether one crosses the row
/// there, and which of them came before the row and which start at it: the converter merges a
/// row's new edges (sorted as cairoSortEdges) into its list, at a cell shared by both taking
/// first those of the list that gave the cell before.
RowTakings rowTakingsOf(const std::vector<FillEdge>& edges, const DeviceNodes& nodes,
                        const cairo_rectangle_t& box, bool evenOdd) {
  const auto left = static_cast<int64_t>(box.x), top = static_cast<int64_t>(box.y);
  const auto columns = static_cast<std::size_t>(box.width) + 1;
  const auto rows = static_cast<std::size_t>(box.height);
  const std::size_t stride = rows + 1;
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  const auto rowOf = [&](double y) { return static_cast<std::size_t>(y - double(top)); };
  const auto columnOf = [&](double x) { return static_cast<std::size_t>(x - double(left)); };
  // By column and row, the upright edges that cross the row there, and those that start at it.
  std::vector<int32_t> upright(columns * stride, 0), starting(columns * stride, 0);
  // By column and row, the winding that the upright edges there add.
  std::vector<int32_t> turning(columns * stride, 0);
  std::vector<std::size_t> slopedStarts(rows + 1, 0), newStarts(rows + 1, 0);
  for (const FillEdge& edge : edges) {
    const double y0 = std::min(ys[edge.from], ys[edge.to]);
    const double y1 = std::max(ys[edge.from], ys[edge.to]);
    if (y0 == y1) continue;
    ++newStarts[rowOf(y0) + 1];
    if (xs[edge.from] == xs[edge.to]) {
      const std::size_t column = columnOf(xs[edge.from]) * stride;
      ++upright[column + rowOf(y0)];
      --upright[column + rowOf(y1)];
      ++starting[column + rowOf(y0)];
      const int32_t direction = ys[edge.to] > ys[edge.from] ? 1 : -1;
      turning[column + rowOf(y0)] += direction;
      turning[column + rowOf(y1)] -= direction;
      continue;
    }
    for (std::size_t r = rowOf(y0); r < rowOf(y1); ++r) ++slopedStarts[r + 1];
  }
  for (std::size_t c = 0; c < columns; ++c)
    for (std::size_t r = 0; r < rows; ++r) {
      upright[c * stride + r + 1] += upright[c * stride + r];
      turning[c * stride + r + 1] += turning[c * stride + r];
    }
  for (std::size_t r = 0; r < rows; ++r) {
    slopedStarts[r + 1] += slopedStarts[r];
    newStarts[r + 1] += newStarts[r];
  }
  std::vector<uint32_t> sloped(slopedStarts.back()), newAt(newStarts.back());
  {
    std::vector<std::size_t> fill(slopedStarts.begin(), slopedStarts.end() - 1);
    std::vector<std::size_t> fillNew(newStarts.begin(), newStarts.end() - 1);
    for (std::size_t e = 0; e < edges.size(); ++e) {
      const FillEdge& edge = edges[e];
      const double y0 = std::min(ys[edge.from], ys[edge.to]);
      const double y1 = std::max(ys[edge.from], ys[edge.to]);
      if (y0 == y1) continue;
      newAt[fillNew[rowOf(y0)]++] = static_cast<uint32_t>(e);
      if (xs[edge.from] == xs[edge.to]) continue;
      for (std::size_t r = rowOf(y0); r < rowOf(y1); ++r)
        sloped[fill[r]++] = static_cast<uint32_t>(e);
    }
  }
  // An edge's ends in fixed point, top first.
  const auto endsOf = [&](uint32_t e) {
    const FillEdge& edge = edges[e];
    const bool down = ys[edge.to] > ys[edge.from];
    const uint32_t a = down ? edge.from : edge.to, b = down ? edge.to : edge.from;
    return std::array<int64_t, 4>{cairoFixed(xs[a]), cairoFixed(ys[a]), cairoFixed(xs[b]),
                                  cairoFixed(ys[b])};
  };
  const auto cellOf = [&](uint32_t e, int64_t s) {
    const std::array<int64_t, 4> p = endsOf(e);
    return p[0] == p[2] ? p[0] : cellInSubRow(p[0], p[1], p[2], p[3], s);
  };
  constexpr uint32_t kUpright = UINT32_MAX;
  struct Place {
    int64_t now, after;
    uint32_t edge;  // kUpright for the upright edges at the column
    bool isNew;     // starting at this row
  };
  RowTakings out;
  out.takings.assign(rows, RowTaking::Whole);
  out.bounds.resize(rows);
  std::vector<Place> places;
  std::vector<int64_t> newCell(edges.size(), 0);
  std::vector<uint32_t> newSorted, rowNew;
  std::vector<std::pair<int64_t, uint8_t>> cells;
  std::vector<int64_t> afters;
  for (std::size_t r = 0; r < rows; ++r) {
    if (slopedStarts[r] == slopedStarts[r + 1]) continue;
    places.clear();
    const int64_t s = (top + static_cast<int64_t>(r)) * kSubRows;
    for (std::size_t j = slopedStarts[r]; j < slopedStarts[r + 1]; ++j) {
      const uint32_t e = sloped[j];
      const int64_t now = cellOf(e, s), after = cellOf(e, s + kSubRows);
      places.push_back({now, after, e, endsOf(e)[1] == s / kSubRows * 256});
      const int64_t from = std::max(-floorDivide(-std::min(now, after), 256), left);
      const int64_t to = std::min(floorDivide(std::max(now, after), 256),
                                  left + static_cast<int64_t>(columns) - 1);
      for (int64_t x = from; x <= to; ++x) {
        const std::size_t at = static_cast<std::size_t>(x - left) * stride + r;
        if (upright[at] - starting[at] > 0) places.push_back({x * 256, x * 256, kUpright, false});
        if (starting[at] > 0) places.push_back({x * 256, x * 256, kUpright, true});
      }
    }
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
      return std::tie(a.now, a.edge, a.isNew) < std::tie(b.now, b.edge, b.isNew);
    });
    places.erase(std::unique(places.begin(), places.end(),
                             [](const Place& a, const Place& b) {
                               return a.now == b.now && a.edge == b.edge && a.isNew == b.isNew;
                             }),
                 places.end());
    // Whether a cell's new edges come before the list's (filled in when first needed).
    bool merged = false, sortedNew = false;
    std::vector<std::pair<int64_t, bool>> newFirst;
    const auto ensureMerge = [&]() {
      if (merged) return;
      merged = true;
      cells.clear();
      for (std::size_t c = 0; c < columns; ++c) {
        const std::size_t at = c * stride + r;
        const int64_t x = (left + static_cast<int64_t>(c)) * 256;
        if (upright[at] - starting[at] > 0) cells.emplace_back(x, 1);
        if (starting[at] > 0) cells.emplace_back(x, 2);
      }
      for (std::size_t j = slopedStarts[r]; j < slopedStarts[r + 1]; ++j) {
        const uint32_t e = sloped[j];
        cells.emplace_back(cellOf(e, s), endsOf(e)[1] == s / kSubRows * 256 ? 2 : 1);
      }
      std::sort(cells.begin(), cells.end());
      // The merge takes from the list it took from last; at a shared cell first from that one.
      bool fromNew = false;
      for (std::size_t i = 0; i < cells.size();) {
        uint8_t held = 0;
        const int64_t cell = cells[i].first;
        for (; i < cells.size() && cells[i].first == cell; ++i) held |= cells[i].second;
        if (held == 3) {
          newFirst.emplace_back(cell, fromNew);
          fromNew = !fromNew;
        } else {
          fromNew = held == 2;
        }
      }
    };
    const auto ensureSorted = [&]() {
      if (sortedNew) return;
      sortedNew = true;
      rowNew.assign(newAt.begin() + static_cast<std::ptrdiff_t>(newStarts[r]),
                    newAt.begin() + static_cast<std::ptrdiff_t>(newStarts[r + 1]));
      for (uint32_t e : rowNew) newCell[e] = cellOf(e, s);
      std::vector<uint32_t> head;
      cairoSortEdges(newCell, rowNew, 0, UINT_MAX, head);
      newSorted.swap(head);
    };
    afters.clear();
    bool unknown = false;
    std::vector<SpanBound> bounds;
    for (std::size_t i = 0; i < places.size() && !unknown;) {
      std::size_t end = i + 1;
      while (end < places.size() && places[end].now == places[i].now) ++end;
      bool anySloped = false;
      for (std::size_t k = i; k < end; ++k) anySloped = anySloped || places[k].edge != kUpright;
      if (end - i == 1 || !anySloped) {
        afters.push_back(places[i].after);
        if (anySloped)
          bounds.push_back({places[i].now, endsOf(places[i].edge), endsOf(places[i].edge)});
        i = end;
        continue;
      }
      // The cell's edges in list order: those that were there, then or first the new ones.
      const int64_t cell = places[i].now;
      std::vector<const Place*> old, fresh;
      for (std::size_t k = i; k < end; ++k) (places[k].isNew ? fresh : old).push_back(&places[k]);
      for (const Place* p : old)
        if (p->after != old.front()->after || (p->edge != kUpright && old.size() > 1))
          unknown = true;
      if (unknown) break;
      std::vector<std::pair<int64_t, std::array<int64_t, 4>>> order;
      const auto mark = [&](const Place& p) {
        return p.edge == kUpright ? std::array<int64_t, 4>{p.now, INT64_MIN, p.now, INT64_MIN}
                                  : endsOf(p.edge);
      };
      const auto addOld = [&]() {
        for (const Place* p : old) order.emplace_back(p->after, mark(*p));
      };
      const auto addNew = [&]() {
        if (fresh.empty()) return;
        ensureSorted();
        for (uint32_t e : newSorted) {
          if (newCell[e] != cell) continue;
          const bool isUpright = xs[edges[e].from] == xs[edges[e].to];
          const Place p{cell, isUpright ? cell : cellOf(e, s + kSubRows), isUpright ? kUpright : e,
                        true};
          order.emplace_back(p.after, mark(p));
        }
      };
      bool newBefore = false;
      if (!old.empty() && !fresh.empty()) {
        ensureMerge();
        const auto at = std::lower_bound(newFirst.begin(), newFirst.end(),
                                         std::pair<int64_t, bool>(cell, false));
        if (at == newFirst.end() || at->first != cell) {
          unknown = true;
          break;
        }
        newBefore = at->second;
      }
      if (newBefore) {
        addNew();
        addOld();
      } else {
        addOld();
        addNew();
      }
      for (const auto& [after, m] : order) afters.push_back(after);
      bounds.push_back({cell, order.front().second, order.back().second});
      i = end;
    }
    if (unknown) {
      out.takings[r] = RowTaking::Unknown;
      continue;
    }
    bool passed = false;
    for (std::size_t k = 1; k < afters.size(); ++k) passed = passed || afters[k] < afters[k - 1];
    out.takings[r] = passed ? RowTaking::Sampled : RowTaking::Whole;
    if (passed) continue;
    // The winding up to each cell: a span of a row taken whole ends after the last edge of a
    // cell where it leaves none, and the next starts at the following cell's first.
    std::vector<std::pair<int64_t, int64_t>> windings;
    for (std::size_t c = 0; c < columns; ++c)
      if (const int32_t w = turning[c * stride + r]; w != 0)
        windings.emplace_back((left + static_cast<int64_t>(c)) * 256, w);
    for (std::size_t j = slopedStarts[r]; j < slopedStarts[r + 1]; ++j) {
      const FillEdge& edge = edges[sloped[j]];
      windings.emplace_back(cellOf(sloped[j], s), ys[edge.to] > ys[edge.from] ? 1 : -1);
    }
    std::sort(windings.begin(), windings.end());
    for (std::size_t k = 1; k < windings.size(); ++k) windings[k].second += windings[k - 1].second;
    const auto windingBefore = [&](int64_t cell, bool through) {
      const auto at = through ? std::upper_bound(windings.begin(), windings.end(),
                                                 std::pair<int64_t, int64_t>(cell, INT64_MAX))
                              : std::lower_bound(windings.begin(), windings.end(),
                                                 std::pair<int64_t, int64_t>(cell, INT64_MIN));
      const int64_t w = at == windings.begin() ? 0 : (at - 1)->second;
      return evenOdd ? (w & 1) : w;
    };
    for (SpanBound& bound : bounds) {
      if (windingBefore(bound.cell, false) != 0) bound.first = {};
      if (windingBefore(bound.cell, true) != 0) bound.last = {};
    }
    out.bounds[r] = std::move(bounds);
  }
  return out;
}

}  // namespace

/// Fills a long polygon with its nodes on whole pixels inside a clip of one box of whole pixels
/// (the values of a dense area on whole pixels, hundreds a pixel column) whole, with each run of
/// edges along one upright line joined: Cairo's scan converter walks every edge that crosses a
/// row at each of its sub-rows, hundreds of thousands of upright ones. A sampled row's coverage
/// is that of the spans its winding leaves, the same from either form. A row taken whole is
/// the same where both forms take it whole with the same edges bounding its spans
/// (rowTakingsOf); the rows Cairo samples in the whole polygon are kept sampled by a short edge
/// that ends within the row, beyond the box's right side, where it adds nothing. False, having
/// drawn nothing, where the path or the clip does not qualify or the forms could differ.
bool fillOnWholePixelsJoined(cairo_t* cr, const PathData& path, const Matrix& transform) {
  DeviceNodesOnce found(path, transform);
  return fillOnWholePixelsJoined(cr, path, found);
}

bool fillOnWholePixelsJoined(cairo_t* cr, const PathData& path, DeviceNodesOnce& found) {
  const std::vector<PathVerb>& verbs = path.verbs();
  if (verbs.size() <= kStripMinimumSegments || verbs.size() > UINT32_MAX) return false;
  // Cairo's other scan converters (for no or fast antialiasing) measure rows otherwise.
  const cairo_antialias_t antialias = cairo_get_antialias(cr);
  if (antialias == CAIRO_ANTIALIAS_NONE || antialias == CAIRO_ANTIALIAS_FAST) return false;
  // The edges that keep rows sampled widen the fill's extents to the box's right side, which
  // only an operator bounded by what it draws leaves unseen.
  if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
  cairo_rectangle_t box{};
  // Within these bounds the cells' products stay well inside 64 bits, and the counts by
  // column and row within tens of megabytes.
  if (!wholePixelClipBox(cr, box) || !(box.width > 0.0) || box.x < -16384.0 || box.y < -16384.0 ||
      box.x + box.width > 32768.0 || box.y + box.height > 32768.0 ||
      (box.width + 1.0) * (box.height + 1.0) > double(1 << 22))
    return false;
  const DeviceNodes* const device = found.get();
  if (!device) return false;
  const DeviceNodes& nodes = *device;
  const double right = box.x + box.width, bottom = box.y + box.height;
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    const double x = nodes.xs[i], y = nodes.ys[i];
    // Short of the right side, where the edges that keep rows sampled stand.
    if (!(x >= box.x && x < right && y >= box.y && y <= bottom) || std::floor(x) != x ||
        std::floor(y) != y)
      return false;
  }
  // Figures of a move, lines and at most one close.
  std::vector<std::pair<std::vector<uint32_t>, bool>> figures;
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    if (verbs[i] == PathVerb::Move) {
      figures.push_back({{static_cast<uint32_t>(i)}, false});
      continue;
    }
    if (figures.empty() || figures.back().second || verbs[i] == PathVerb::Cubic) return false;
    if (verbs[i] == PathVerb::Close)
      figures.back().second = true;
    else
      figures.back().first.push_back(static_cast<uint32_t>(i));
  }
  std::vector<uint32_t> ops;
  std::vector<FillEdge> whole, joined;
  std::vector<std::pair<std::vector<uint32_t>, bool>> joinedFigures;
  for (const auto& [figure, closed] : figures) {
    const std::size_t first = whole.size();
    addCairoFigureEdges(figure, closed, nodes, ops, whole);
    // The figure again with each run of edges along one upright line as one edge: a row's
    // winding there is the sum of the run's edges that cross it, the joined edge's.
    std::vector<uint32_t> shorter{whole[first].from};
    for (std::size_t e = first; e < whole.size(); ++e) {
      const FillEdge& edge = whole[e];
      const bool upright = nodes.xs[edge.from] == nodes.xs[edge.to];
      if (upright && shorter.size() > 1 &&
          nodes.xs[shorter[shorter.size() - 2]] == nodes.xs[edge.from] && e > first &&
          nodes.xs[whole[e - 1].from] == nodes.xs[whole[e - 1].to])
        shorter.back() = edge.to;
      else
        shorter.push_back(edge.to);
    }
    joinedFigures.push_back({shorter, true});
    addCairoFigureEdges(shorter, true, nodes, ops, joined);
  }
  if (isRectilinearOnFixedPoint(whole, nodes)) return false;
  const bool evenOdd = cairo_get_fill_rule(cr) == CAIRO_FILL_RULE_EVEN_ODD;
  const RowTakings before = rowTakingsOf(whole, nodes, box, evenOdd);
  std::vector<FillEdge>().swap(whole);
  const RowTakings after = rowTakingsOf(joined, nodes, box, evenOdd);
  for (std::size_t r = 0; r < before.takings.size(); ++r) {
    if (before.takings[r] == RowTaking::Sampled) continue;
    if (before.takings[r] == RowTaking::Unknown || after.takings[r] != RowTaking::Whole ||
        before.bounds[r] != after.bounds[r])
      return false;
  }
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  for (const auto& [figure, closed] : joinedFigures) {
    cairo_move_to(cr, xs[figure[0]], ys[figure[0]]);
    for (std::size_t i = 1; i < figure.size(); ++i) cairo_line_to(cr, xs[figure[i]], ys[figure[i]]);
    cairo_close_path(cr);
  }
  const double beyond = right + 1.0;
  for (std::size_t r = 0; r < before.takings.size(); ++r) {
    if (before.takings[r] != RowTaking::Sampled) continue;
    const double y = box.y + double(r);
    cairo_move_to(cr, beyond, y);
    cairo_line_to(cr, beyond, y + 0.5);
    cairo_line_to(cr, beyond + 1.0, y + 0.5);
    cairo_line_to(cr, beyond + 1.0, y);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  return true;
}

void fill(cairo_t* cr, CairoTargetDetail& detail, const PathData& path,
          const ops::BrushValue& brush, int32_t fillRule, const Matrix& transform,
          const std::vector<ClipShape>* clips, const std::optional<PenSpec>* framePen,
          bool framedClosed, LineAfterFill* lineAfter) {
  if (path.isEmpty() || brush.isNull()) return;
  cairo_save(cr);
  // The brush is set under the identity, so that hatches stay on device pixels.
  cairo_identity_matrix(cr);
  if (setBrush(cr, detail, brush, transform)) {
    cairo_set_fill_rule(
        cr, fillRule == kFillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    const PenSpec* frame = framePen && *framePen ? &**framePen : nullptr;
    DeviceNodesOnce nodes(path, transform);
    if ((!clips || !fillAlongCurvedClip(cr, path, transform, *clips, frame, framedClosed, nodes)) &&
        !fillInStripsOfBox(cr, path, nodes, lineAfter) &&
        !fillOnWholePixelsJoined(cr, path, nodes)) {
      if (const DeviceNodes* found = nodes.found())
        buildDevicePath(cr, path.verbs(), *found);
      else
        buildDevicePath(cr, path, transform, 0.0);
      cairo_fill(cr);
    }
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

}  // namespace cairopaint

}  // namespace grphcs
