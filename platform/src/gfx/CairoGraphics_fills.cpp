// Fills of the Cairo target: a long polygon drawn in strips of columns under a clip of one
// box, or in the cells of a curved clip.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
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

/// The edges of a fill by their nodes, each figure closed as the fill closes it, in order of the
/// node they run to, so that edges which follow each other in a piece stay one figure. A
/// figure's edges run to its nodes after the first in turn, and the edge that closes it runs
/// to the first: that one comes first.
std::vector<FillEdge> fillEdgesOf(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes) {
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  std::vector<FillEdge> edges;
  edges.reserve(verbs.size());
  for (std::size_t i = 0, start = 0, first = 0; i <= verbs.size(); ++i) {
    if (i == verbs.size() || verbs[i] == PathVerb::Move) {
      const std::size_t last = i - 1;
      if (i > 0 && verbs[last] != PathVerb::Close &&
          (xs[last] != xs[start] || ys[last] != ys[start])) {
        edges.push_back({static_cast<uint32_t>(last), static_cast<uint32_t>(start)});
        const auto figure = edges.begin() + static_cast<std::ptrdiff_t>(first);
        std::rotate(figure, edges.end() - 1, edges.end());
      }
      start = i;
      first = edges.size();
      continue;
    }
    edges.push_back({static_cast<uint32_t>(i - 1), static_cast<uint32_t>(i)});
  }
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

/// Whether every edge runs along x or along y on Cairo's fixed point: Cairo fills such a path as
/// boxes, and narrow strips of its pieces' boxes came out apart from it (overlapping squares
/// filled as one path lost a column of pixels in strips of 2).
bool isRectilinearOnFixedPoint(const std::vector<FillEdge>& edges, const DeviceNodes& nodes) {
  for (const FillEdge& edge : edges)
    if (cairoFixed(nodes.xs[edge.from]) != cairoFixed(nodes.xs[edge.to]) &&
        cairoFixed(nodes.ys[edge.from]) != cairoFixed(nodes.ys[edge.to]))
      return false;
  return true;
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
                         bool framedClosed) {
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

  FrameCover frame;
  const bool framed = framePen && frame.build(cr, path, transform, *framePen, framedClosed, cells);
  std::vector<uint32_t> inRows;
  WindingSteps openWinding;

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
      // Rows are sampled alike in any box of whole pixels that fillPieceOfFill is given, so the
      // pixels the frame leaves showing come out as in the whole piece. Of the piece's edges, a
      // box takes those that reach its rows and columns; those wholly to its left add their
      // winding, and those wholly to its right touch none of its pixels.
      for (const PieceBox& open : boxesNotHeld(box, held)) {
        const double openBottom = open.top + open.height;
        const double openRight = open.left + open.width;
        inRows.clear();
        openWinding = winding;
        for (std::size_t j = first; j < end; ++j) {
          const Edge& edge = edges[reaching[j]];
          const double y0 = ys[edge.from], y1 = ys[edge.to];
          if (!(std::max(y0, y1) > open.top) || !(std::min(y0, y1) < openBottom)) continue;
          const double x0 = xs[edge.from], x1 = xs[edge.to];
          if (std::min(x0, x1) >= openRight) continue;
          if (std::max(x0, x1) < open.left - kBesideBox)
            addWinding(openWinding, y0, y1, open.top, openBottom);
          else
            inRows.push_back(reaching[j]);
        }
        fillPieceOfFill(cr, fill, open, true, openWinding, inRows.data(), inRows.size());
      }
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
  std::vector<FillEdge> whole = fillEdgesOf(verbs, nodes);
  if (isRectilinearOnFixedPoint(whole, nodes)) return false;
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
          const std::vector<ClipShape>* clips, const std::optional<PenSpec>* framePen,
          bool framedClosed) {
  if (path.isEmpty() || brush.isNull()) return;
  cairo_save(cr);
  // The brush is set under the identity, so that hatches stay on device pixels.
  cairo_identity_matrix(cr);
  if (setBrush(cr, detail, brush, transform)) {
    cairo_set_fill_rule(
        cr, fillRule == kFillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    const PenSpec* frame = framePen && *framePen ? &**framePen : nullptr;
    if ((!clips || !fillAlongCurvedClip(cr, path, transform, *clips, frame, framedClosed)) &&
        !fillInStripsOfBox(cr, path, transform)) {
      buildDevicePath(cr, path, transform, 0.0);
      cairo_fill(cr);
    }
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

}  // namespace cairopaint

}  // namespace grphcs
