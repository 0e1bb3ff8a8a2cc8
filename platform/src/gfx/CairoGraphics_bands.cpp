// One piece of a long stroke (a strip or a clip cell): the segments that change none of its
// pixels left out, and a dense line's piece stroked in bands of rows.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace grphcs {

namespace cairopaint {

namespace {

/// An outline edge shorter than this cannot reach across a pixel row: the scan converter puts
/// an edge's ends on fifteen sub-rows a pixel, which stretches it by less than two of them.
constexpr double kShortOfARow = 0.8;

/// The covers' hottest functions take pixels and cells from coordinates by floors and ceilings,
/// which SSE4.1 finds in one instruction each where plain x86-64 takes a dozen; the processor
/// picks the version when the library loads, and both give the same results.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define GRPHCS_ROUNDING_CLONES __attribute__((target_clones("sse4.1", "default")))
#endif
#endif
#ifndef GRPHCS_ROUNDING_CLONES
#define GRPHCS_ROUNDING_CLONES
#endif

/// Whether Cairo's fixed point (24.8) holds x exactly.
bool onFixedPoint(double x) { return std::floor(x * 256.0) == x * 256.0; }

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

/// The pixels of a piece's box that the butt strokes of segments wholly cover, the segments
/// added one by one. Each pixel is cut into bands of rows and each band into cells along the row;
/// a cell is covered where one segment's stroke, drawn in by a margin for Cairo's fixed point,
/// holds it at every height of its band (a convex outline's span over a band is the overlap of
/// its spans at the band's top and bottom), and a pixel where all its cells are.
class CoveredPixels {
 public:
  /// With exactUprights, an upright segment whose sides fall on Cairo's fixed point holds the
  /// cells between them to their ends: Cairo's outline runs along those sides exactly (a pen
  /// offset across a line along y is one along x), where any other side is drawn in by a margin.
  CoveredPixels(const PieceBox& box, bool exactUprights)
      : m_left(box.left),
        m_top(box.top),
        m_columns(static_cast<std::size_t>(box.width)),
        m_rows(static_cast<std::size_t>(box.height)),
        m_pixels(m_columns * m_rows, 0),
        m_fullInRow(m_columns <= kMaskedColumns ? m_rows : 0, 0),
        m_exactUprights(exactUprights),
        m_cellByCell(PieceCoverCellByCell::active()) {}

  /// Adds the butt stroke of half width h from (ax, ay) to (bx, by); whether it covered a cell
  /// that none before it did. Inline in addCoveringSegments, whose versions it takes: most of a
  /// dense piece's millions of segments return at the first tests, and paid for the call.
  [[gnu::always_inline]] bool add(double ax, double ay, double bx, double by, double h) {
    // The outline lies within h of the segment: one wholly beside the box covers none of its
    // cells. A mitred frame's pieces take the segments within its miters' reach, half of
    // which lie so.
    if (!m_cellByCell &&
        (std::min(ax, bx) - h >= m_left + double(m_columns) || std::max(ax, bx) + h <= m_left ||
         std::min(ay, by) - h >= m_top + double(m_rows) || std::max(ay, by) + h <= m_top))
      return false;
    // Nor does one whose pixels within h, a column more to each side, are all held wholly: the
    // box that the test below takes from the outline's corners, found without them (most of a
    // dense frame's segments).
    if (!m_cellByCell && !m_fullInRow.empty()) {
      const double lastRow = double(m_rows) - 1.0, wide = std::max(0.0, double(m_columns) - 1.0);
      const double r0 = std::clamp(std::floor(std::min(ay, by) - h - m_top), 0.0, lastRow);
      const double r1 = std::clamp(std::floor(std::max(ay, by) + h - m_top), 0.0, lastRow);
      const double c0 = std::clamp(std::floor(std::min(ax, bx) - h - m_left) - 1.0, 0.0, wide);
      const double c1 = std::clamp(std::floor(std::max(ax, bx) + h - m_left) + 1.0, 0.0, wide);
      if (r0 <= r1 && boxHeldWhole(static_cast<std::size_t>(r0), static_cast<std::size_t>(r1),
                                   static_cast<std::size_t>(c0), static_cast<std::size_t>(c1)))
        return false;
    }
    const double length = std::hypot(bx - ax, by - ay);
    const bool upright = ax == bx;
    const double left = ax - h, right = ax + h;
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
    if (upright && m_exactUprights && onFixedPoint(left) && onFixedPoint(right))
      return addUpright(left, right, cy, first, last);
    if (upright) return addUpright(std::min(cx[0], cx[2]), std::max(cx[0], cx[2]), cy, first, last);
    // A band whose pixels under the outline (a pixel more to each side, for the rounding of
    // spanAt) are held wholly already takes nothing from it: a dense line's segments cross the
    // same covered pixels hundreds of times.
    const double wide = std::max(0.0, double(m_columns) - 1.0);
    const double c0 =
        std::clamp(std::floor(std::min({cx[0], cx[1], cx[2], cx[3]}) - m_left) - 1.0, 0.0, wide);
    const double c1 =
        std::clamp(std::floor(std::max({cx[0], cx[1], cx[2], cx[3]}) - m_left) + 1.0, 0.0, wide);
    // Where every pixel of those columns is held wholly in every row the outline reaches, no band
    // takes a cell: most of a dense line's segments end inside what the others cover.
    if (!m_cellByCell && !m_fullInRow.empty() && first < last &&
        boxHeldWhole(static_cast<std::size_t>(first) / kBands,
                     static_cast<std::size_t>(last - 1.0) / kBands, static_cast<std::size_t>(c0),
                     static_cast<std::size_t>(c1)))
      return false;
    bool added = false;
    // Each band's bottom is the next one's top: the span there is found once.
    double l0 = 0.0, r0 = 0.0;
    bool above = false, spanAbove = false;
    std::size_t checkedRow = SIZE_MAX;
    bool held = false;
    // A segment within a few pixel columns (a dense curve's nearly upright one) asks of a row
    // whether its own columns, within reach, are held wholly, which holds every pixel that
    // rowHeldAlong looks at (by a slack for the rounding of its stretch's ends) without
    // finding the stretch: the rows of such segments were most of their cover's time.
    const double reach = h + kMargin;
    const double w0 = std::max(0.0, std::floor(std::min(ax, bx) - reach - m_left - kSlack));
    const double w1 =
        std::min(double(m_columns), std::ceil(std::max(ax, bx) + reach - m_left + kSlack));
    const bool narrow = w1 - w0 <= kNarrowColumns;
    for (double b = first; b < last; ++b) {
      const std::size_t row = static_cast<std::size_t>(b) / kBands;
      if (row != checkedRow) {
        checkedRow = row;
        held = !m_cellByCell && (narrow ? w0 < w1 && rowHeldWhole(row, static_cast<std::size_t>(w0),
                                                                  static_cast<std::size_t>(w1) - 1)
                                        : rowHeldAlong(row, ax, ay, bx, by, h));
      }
      // The bands of a row whose pixels within reach are held wholly have no cell to take.
      if (held) {
        spanAbove = false;
        b = std::max(b, double(row * kBands + kBands - 1));
        continue;
      }
      if (!m_cellByCell && m_columns > 0 &&
          heldWhole(static_cast<std::size_t>(b), static_cast<std::size_t>(c0),
                    static_cast<std::size_t>(c1))) {
        spanAbove = false;
        continue;
      }
      if (!spanAbove) above = spanAt(cx, cy, m_top + b / kBands, l0, r0);
      double l1 = 0.0, r1 = 0.0;
      const bool below = spanAt(cx, cy, m_top + (b + 1.0) / kBands, l1, r1);
      if (above && below)
        added |= cover(static_cast<std::size_t>(b), std::max(l0, l1), std::min(r0, r1));
      above = below;
      spanAbove = true;
      l0 = l1;
      r0 = r1;
    }
    return added;
  }

  /// By row and column, whether the pixel is held wholly (covers of that pixel alone).
  void heldPixels(std::vector<uint8_t>& out) const {
    out.resize(m_pixels.size());
    for (std::size_t p = 0; p < m_pixels.size(); ++p) out[p] = m_pixels[p] == kFullPixel ? 1 : 0;
  }

  /// Tells covers the pixels held wholly, once every segment is added.
  void finish() {
    const std::size_t width = m_columns + 1;
    m_openBefore.assign(width * (m_rows + 1), 0);
    for (std::size_t r = 0; r < m_rows; ++r)
      for (std::size_t c = 0; c < m_columns; ++c)
        m_openBefore[(r + 1) * width + c + 1] =
            m_openBefore[r * width + c + 1] + m_openBefore[(r + 1) * width + c] -
            m_openBefore[r * width + c] + (m_pixels[r * m_columns + c] == kFullPixel ? 0 : 1);
  }

  /// Whether every pixel that a stroke reaching `reach` beyond the segment from (ax, ay) to
  /// (bx, by) can touch is wholly covered (after finish): row by row, the pixels within reach of
  /// the stretch of the segment that comes within reach of the row. A long sloped segment's box
  /// holds many pixels its stroke never comes near.
  bool coversAlong(double ax, double ay, double bx, double by, double reach) const {
    const double r0 = std::max(0.0, std::floor(std::min(ay, by) - reach - m_top));
    const double r1 = std::min(double(m_rows), std::ceil(std::max(ay, by) + reach - m_top));
    for (double r = r0; r < r1; ++r) {
      const double low = m_top + r - reach, high = m_top + r + 1.0 + reach;
      double t0 = 0.0, t1 = 1.0;
      if (ay != by) {
        const double u = (low - ay) / (by - ay), v = (high - ay) / (by - ay);
        t0 = std::max(0.0, std::min(u, v));
        t1 = std::min(1.0, std::max(u, v));
        if (!(t0 <= t1)) continue;
      }
      const double x0 = ax + t0 * (bx - ax), x1 = ax + t1 * (bx - ax);
      if (!coversRow(r, std::min(x0, x1) - reach, std::max(x0, x1) + reach)) return false;
    }
    return true;
  }

  /// Whether every cell that a convex outline of four corners (in order round it) touches is
  /// covered: row by row, and band by band in a row whose pixels across the outline's reach in
  /// it are not all held wholly (after finish), the cells across its reach, which its spans at
  /// the edges and its corners within bound.
  /// Flattened: every kept segment of a dense outline asks it, and the compiler left spanAt out
  /// of line in it as the file grew.
  [[gnu::flatten]] bool coversQuad(const double* xs, const double* ys) const {
    const double low = std::min({ys[0], ys[1], ys[2], ys[3]});
    const double high = std::max({ys[0], ys[1], ys[2], ys[3]});
    // The outline's reach along x within [y0, y1]; l > r where it has none.
    const auto across = [&](double y0, double y1, double& l, double& r) {
      y0 = std::max(low, y0);
      y1 = std::min(high, y1);
      l = HUGE_VAL;
      r = -HUGE_VAL;
      double sl = 0.0, sr = 0.0;
      for (const double y : {y0, y1})
        if (spanAt(xs, ys, y, sl, sr)) {
          l = std::min(l, sl);
          r = std::max(r, sr);
        }
      for (int e = 0; e < 4; ++e)
        if (ys[e] > y0 && ys[e] < y1) {
          l = std::min(l, xs[e]);
          r = std::max(r, xs[e]);
        }
    };
    const double r0 = std::max(0.0, std::floor(low - m_top));
    const double r1 = std::min(double(m_rows), std::ceil(high - m_top));
    for (double row = r0; row < r1; ++row) {
      double l = 0.0, r = 0.0;
      across(m_top + row, m_top + row + 1.0, l, r);
      if (!(l <= r) || coversRow(row, l, r)) continue;
      for (double b = row * kBands; b < (row + 1.0) * kBands; ++b) {
        across(m_top + b / kBands, m_top + (b + 1.0) / kBands, l, r);
        if (l <= r && !bandCovered(static_cast<std::size_t>(b), l, r)) return false;
      }
    }
    return true;
  }

  /// Whether the cells of a band across [l, r] are all covered.
  bool bandCovered(std::size_t band, double l, double r) const {
    const double first = std::max(0.0, std::floor((l - m_left) * kCells));
    const double last = std::min(double(m_columns * kCells), std::ceil((r - m_left) * kCells));
    if (!(first < last)) return true;
    const PixelBits* pixels = &m_pixels[band / kBands * m_columns];
    const int shift = kCells * static_cast<int>(band % kBands);
    const auto cell = static_cast<std::size_t>(first), end = static_cast<std::size_t>(last);
    for (std::size_t c = cell / kCells; c * kCells < end; ++c) {
      const PixelBits wanted = PixelBits{cellsOfPixel(c, cell, end)} << shift;
      if ((pixels[c] & wanted) != wanted) return false;
    }
    return true;
  }

  /// coversQuad for the box [left, right] x [top, bottom].
  bool coversBox(double left, double top, double right, double bottom) const {
    if (covers(left, top, right, bottom)) return true;
    const double b0 = std::max(0.0, std::floor((top - m_top) * kBands));
    const double b1 = std::min(double(m_rows * kBands), std::ceil((bottom - m_top) * kBands));
    for (double b = b0; b < b1; ++b)
      if (!bandCovered(static_cast<std::size_t>(b), left, right)) return false;
    return true;
  }

  /// Whether every pixel of the box is wholly covered, so that no segment can cover more.
  bool isFull() const { return m_fullPixels == m_columns * m_rows; }

  /// covers for pixel row `row` of the box (from its top), across [left, right]: by the row's
  /// mask where there is one, which the rows of a dense line's segments ask of most.
  bool coversRow(double row, double left, double right) const {
    const double top = m_top + row, bottom = m_top + row + 1.0;
    if (m_cellByCell || m_fullInRow.empty() || !(row >= 0.0) || !(row < double(m_rows)) ||
        top - m_top != row || bottom - m_top != row + 1.0)
      return covers(left, top, right, bottom);
    const double c0 = std::max(0.0, std::floor(left - m_left));
    const double c1 = std::min(double(m_columns), std::ceil(right - m_left));
    if (!(c0 < c1)) return true;
    const RowMask wanted = maskOf(static_cast<std::size_t>(c0), static_cast<std::size_t>(c1));
    return (m_fullInRow[static_cast<std::size_t>(row)] & wanted) == wanted;
  }

  /// Whether every pixel of the box within [left, right] x [top, bottom] is wholly covered
  /// (after finish).
  bool covers(double left, double top, double right, double bottom) const {
    const double c0 = std::max(0.0, std::floor(left - m_left));
    const double c1 = std::min(double(m_columns), std::ceil(right - m_left));
    const double r0 = std::max(0.0, std::floor(top - m_top));
    const double r1 = std::min(double(m_rows), std::ceil(bottom - m_top));
    if (!(c0 < c1) || !(r0 < r1)) return true;
    if (m_cellByCell) {
      for (double r = r0; r < r1; ++r)
        for (double c = c0; c < c1; ++c)
          if (m_pixels[static_cast<std::size_t>(r) * m_columns + static_cast<std::size_t>(c)] !=
              kFullPixel)
            return false;
      return true;
    }
    const std::size_t width = m_columns + 1;
    const auto at = [&](double r, double c) {
      return m_openBefore[static_cast<std::size_t>(r) * width + static_cast<std::size_t>(c)];
    };
    return at(r1, c1) - at(r0, c1) - at(r1, c0) + at(r0, c0) == 0;
  }

 private:
  static constexpr int kBands = 4;
  static constexpr int kCells = 16;
  using CellBits = uint16_t;
  static constexpr CellBits kAllCells = 0xFFFF;
  /// A pixel's cells, a band's in each sixteen bits from the top band's up: an upright
  /// segment takes a row's bands at once, and a pixel is held wholly where every bit is set.
  using PixelBits = uint64_t;
  static constexpr PixelBits kFullPixel = ~PixelBits{0};
  static constexpr PixelBits kEveryBand = 0x0001000100010001u;
  // Well beyond the 1/256 pixel to which Cairo rounds the stroke's outline and spans.
  static constexpr double kMargin = 1.0 / 64;
  /// Of add's columns of a segment: wider than the rounding of a point along it, and how many
  /// columns make a segment narrow.
  static constexpr double kSlack = 1.0 / 1024;
  static constexpr double kNarrowColumns = 4.0;
  using RowMask = uint64_t;
  static constexpr std::size_t kMaskedColumns = 64;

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

  /// Whether every cell of a band is covered in pixel columns [from, to].
  bool heldWhole(std::size_t band, std::size_t from, std::size_t to) const {
    const PixelBits* pixels = &m_pixels[band / kBands * m_columns];
    const int shift = kCells * static_cast<int>(band % kBands);
    for (std::size_t c = from; c <= to; ++c)
      if (((pixels[c] >> shift) & kAllCells) != kAllCells) return false;
    return true;
  }

  /// Whether the pixels of a row in columns [from, to] are all held wholly.
  bool rowHeldWhole(std::size_t row, std::size_t from, std::size_t to) const {
    if (!m_fullInRow.empty()) {
      const RowMask wanted = maskOf(from, to + 1);
      return (m_fullInRow[row] & wanted) == wanted;
    }
    const PixelBits* pixels = &m_pixels[row * m_columns];
    for (std::size_t c = from; c <= to; ++c)
      if (pixels[c] != kFullPixel) return false;
    return true;
  }

  /// add's bands for an upright segment's outline (its span from left to right, corners cy as
  /// add makes them): spanAt finds the same span, between its two upright edges, at every height
  /// that the first of them reaches (its level edges lie at that edge's ends), so the span is
  /// taken once. The heights of bands' edges rise with the bands, so the bands reached at both
  /// edges are one run: found from its ends, it is taken a pixel row at a time, the row's bands in
  /// one word. A dense area's risers, each as tall as the noise, spent most of their strip's time
  /// band by band.
  GRPHCS_ROUNDING_CLONES bool addUpright(double left, double right, const double* cy, double first,
                                         double last) {
    std::size_t cell = 0, end = 0;
    if (!cellsOf(left, right, cell, end)) return false;
    const auto reaches = [&](double y) { return (cy[0] - y) * (cy[1] - y) <= 0.0; };
    const auto spans = [&](double b) {
      return reaches(m_top + b / kBands) && reaches(m_top + (b + 1.0) / kBands);
    };
    bool added = false;
    if (m_cellByCell) {
      for (double b = first; b < last; ++b)
        if (spans(b)) added |= coverCells(static_cast<std::size_t>(b), cell, end);
      return added;
    }
    while (first < last && !spans(first)) ++first;
    while (last > first && !spans(last - 1.0)) --last;
    if (!(first < last)) return false;
    const auto b0 = static_cast<std::size_t>(first), b1 = static_cast<std::size_t>(last);
    const std::size_t r0 = b0 / kBands, r1 = (b1 - 1) / kBands;
    const PixelBits firstBands = bandsOf(b0 - r0 * kBands, r0 == r1 ? b1 - r0 * kBands : kBands);
    const PixelBits lastBands = bandsOf(0, b1 - r1 * kBands);
    for (std::size_t c = cell / kCells; c * kCells < end; ++c) {
      const PixelBits cells = PixelBits{cellsOfPixel(c, cell, end)} * kEveryBand;
      PixelBits* pixel = &m_pixels[r0 * m_columns + c];
      added |= take(*pixel, cells & firstBands);
      if (r1 == r0) continue;
      for (std::size_t r = r0 + 1; r < r1; ++r) added |= take(*(pixel += m_columns), cells);
      added |= take(pixel[m_columns], cells & lastBands);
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

  /// Whether the pixels of a row that the outline of the segment from (ax, ay) to (bx, by), of
  /// half width h, can reach are all held wholly: every point of the outline lies within h of the
  /// segment, at a point of it no more than h above or below the row.
  [[gnu::always_inline]] bool rowHeldAlong(std::size_t row, double ax, double ay, double bx,
                                           double by, double h) const {
    const double reach = h + kMargin;
    const double low = m_top + double(row) - reach, high = m_top + double(row) + 1.0 + reach;
    double t0 = 0.0, t1 = 1.0;
    if (ay != by) {
      const double u = (low - ay) / (by - ay), v = (high - ay) / (by - ay);
      t0 = std::max(0.0, std::min(u, v));
      t1 = std::min(1.0, std::max(u, v));
      if (!(t0 <= t1)) return false;
    }
    const double x0 = ax + t0 * (bx - ax), x1 = ax + t1 * (bx - ax);
    const double c0 = std::max(0.0, std::floor(std::min(x0, x1) - reach - m_left));
    const double c1 = std::min(double(m_columns), std::ceil(std::max(x0, x1) + reach - m_left));
    if (!m_fullInRow.empty()) {
      if (!(c0 < c1)) return true;
      const RowMask wanted = maskOf(static_cast<std::size_t>(c0), static_cast<std::size_t>(c1));
      return (m_fullInRow[row] & wanted) == wanted;
    }
    for (double c = c0; c < c1; ++c)
      if (m_pixels[row * m_columns + static_cast<std::size_t>(c)] != kFullPixel) return false;
    return true;
  }

  /// Whether the pixels of rows [r0, r1] in columns [from, to] are all held wholly (by the rows'
  /// masks).
  bool boxHeldWhole(std::size_t r0, std::size_t r1, std::size_t from, std::size_t to) const {
    const RowMask wanted = maskOf(from, to + 1);
    for (std::size_t r = r0; r <= r1; ++r)
      if ((m_fullInRow[r] & wanted) != wanted) return false;
    return true;
  }

  /// Columns [from, to) of a row's mask of pixels held wholly.
  static RowMask maskOf(std::size_t from, std::size_t to) {
    const RowMask below = to == kMaskedColumns ? ~RowMask{0} : (RowMask{1} << to) - 1u;
    return below & ~((RowMask{1} << from) - 1u);
  }

  bool cover(std::size_t band, double l, double r) {
    std::size_t cell = 0, end = 0;
    return cellsOf(l, r, cell, end) && coverCells(band, cell, end);
  }

  /// Takes cells [cell, end) of a band, a pixel's cells at a time (its bits in the pixel's
  /// word): a dense line's upright segments each cross a hundred bands of the same pixels.
  /// Always inline: add takes it at every band, and the compiler's own choice varies with the
  /// rest of the file.
  [[gnu::always_inline]] bool coverCells(std::size_t band, std::size_t cell, std::size_t end) {
    PixelBits* pixels = &m_pixels[band / kBands * m_columns];
    const int shift = kCells * static_cast<int>(band % kBands);
    bool added = false;
    for (std::size_t c = cell / kCells; c * kCells < end; ++c)
      added |= take(pixels[c], PixelBits{cellsOfPixel(c, cell, end)} << shift);
    return added;
  }

  /// The cells of pixel column c among cells [cell, end) of a band.
  static CellBits cellsOfPixel(std::size_t c, std::size_t cell, std::size_t end) {
    const std::size_t from = cell > c * kCells ? cell - c * kCells : 0;
    const std::size_t to = std::min<std::size_t>(kCells, end - c * kCells);
    return static_cast<CellBits>(((1u << (to - from)) - 1u) << from);
  }

  /// A pixel word's bands [from, to) of its row.
  static PixelBits bandsOf(std::size_t from, std::size_t to) {
    const PixelBits below =
        to - from == kBands ? kFullPixel : (PixelBits{1} << (kCells * (to - from))) - 1u;
    return below << (kCells * from);
  }

  /// Sets the bits taken of a pixel; whether any was not set.
  bool take(PixelBits& pixel, PixelBits taken) {
    if ((pixel & taken) == taken) return false;
    pixel |= taken;
    if (pixel == kFullPixel) {
      ++m_fullPixels;
      if (!m_fullInRow.empty()) {
        const auto at = static_cast<std::size_t>(&pixel - m_pixels.data());
        m_fullInRow[at / m_columns] |= RowMask{1} << (at % m_columns);
      }
    }
    return true;
  }

  double m_left, m_top;
  std::size_t m_columns, m_rows;
  /// By row and pixel column, the cells covered (PixelBits).
  std::vector<PixelBits> m_pixels;
  std::size_t m_fullPixels = 0;
  /// By row, a bit for each pixel column held wholly, where the box is no wider than a mask: the
  /// rows a dense line's segment crosses are asked of most of its adds.
  std::vector<RowMask> m_fullInRow;
  /// By row and column from the box's corner, the pixels not held wholly before them (a sum over
  /// the rectangle), from finish.
  std::vector<uint32_t> m_openBefore;
  bool m_exactUprights;
  /// PieceCoverCellByCell as the cover is made: its adds and questions, millions a dense
  /// piece, would each ask the thread for it.
  bool m_cellByCell;
};

/// The miter's length over the half width at node j, where two lines of a pixel or more meet
/// there (1 / sin of half the angle between them); else 0, not known.
double miterOf(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes, std::size_t j) {
  if (j == 0 || j + 1 >= verbs.size() || verbs[j] != PathVerb::Line ||
      verbs[j + 1] != PathVerb::Line)
    return 0.0;
  const double ix = nodes.xs[j] - nodes.xs[j - 1], iy = nodes.ys[j] - nodes.ys[j - 1];
  const double ox = nodes.xs[j + 1] - nodes.xs[j], oy = nodes.ys[j + 1] - nodes.ys[j];
  const double in = std::hypot(ix, iy), out = std::hypot(ox, oy);
  if (!(in >= 1.0) || !(out >= 1.0)) return 0.0;
  const double halfSine = std::sqrt(std::max(0.0, (1.0 + (ix * ox + iy * oy) / (in * out)) / 2.0));
  return halfSine > 0.0 ? 1.0 / halfSine : HUGE_VAL;
}

/// Fills nodes.miters for miterAt.
[[gnu::noinline]] void findMiters(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes) {
  nodes.miters.resize(verbs.size());
  for (std::size_t k = 0; k < verbs.size(); ++k) nodes.miters[k] = miterOf(verbs, nodes, k);
}

/// miterOf, found for every node of the path the first time one is asked for: a dense mitred
/// line's pieces ask for each segment's ends many times over (tens of millions of times in a
/// million-point radar's outline, so it is inline, and nodeReach too).
inline double miterAt(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes, std::size_t j) {
  if (j >= verbs.size()) return miterOf(verbs, nodes, j);
  if (nodes.miters.size() != verbs.size()) findMiters(verbs, nodes);
  return nodes.miters[j];
}

/// How far from node j the stroke's join there, or a cap put there, can reach: a square cap's
/// corner for round and bevel joins; for miters the whole reach but where two lines of a pixel
/// or more meet there (miterAt), then the miter's length where Cairo miters (with a margin for
/// the angle it finds from its fixed point), else a square cap's corner.
double mitredNodeReach(double miter, const StrokeCore& core) {
  if (miter == 0.0) return core.reach;
  const double corner = miter < 0.9 * kMiterLimit   ? std::max(kSqrt2, miter * 1.05)
                        : miter > 1.1 * kMiterLimit ? kSqrt2
                                                    : kMiterLimit;
  return core.halfWidth * corner + 1.0 / 16;
}

/// Fills nodes.reaches for nodeReach under miter joins.
[[gnu::noinline]] void findMitredReaches(const std::vector<PathVerb>& verbs,
                                         const DeviceNodes& nodes, const StrokeCore& core) {
  if (nodes.miters.size() != verbs.size()) findMiters(verbs, nodes);
  nodes.reaches.resize(verbs.size());
  for (std::size_t k = 0; k < verbs.size(); ++k)
    nodes.reaches[k] = mitredNodeReach(nodes.miters[k], core);
  nodes.reachesOf = {core.halfWidth, core.reach};
}

/// nodeReach under miter joins where the nodes' reaches are not found yet for the core.
[[gnu::noinline]] double mitredNodeReachFound(const std::vector<PathVerb>& verbs,
                                              const DeviceNodes& nodes, const StrokeCore& core,
                                              std::size_t j) {
  if (j >= verbs.size()) return mitredNodeReach(miterAt(verbs, nodes, j), core);
  findMitredReaches(verbs, nodes, core);
  return nodes.reaches[j];
}

[[gnu::always_inline]] inline double nodeReach(const std::vector<PathVerb>& verbs,
                                               const DeviceNodes& nodes, const StrokeCore& core,
                                               std::size_t j) {
  // Round and bevel joins reach no farther than a square cap.
  if (!core.miters) return core.halfWidth * kSqrt2 + 1.0 / 16;
  // Found once for every node: a dense mitred outline's pieces and bands ask for each
  // segment's ends many times over.
  if (j < nodes.reaches.size() && nodes.reachesOf[0] == core.halfWidth &&
      nodes.reachesOf[1] == core.reach && nodes.reaches.size() == verbs.size())
    return nodes.reaches[j];
  return mitredNodeReachFound(verbs, nodes, core, j);
}

/// Whether Cairo may mitre the join at node j: under miter joins, all but where two lines meet
/// at an angle surely past the miter limit (nodeReach's margin), lines of one direction too.
bool mayMitre(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes, const StrokeCore& core,
              std::size_t j) {
  if (!core.miters) return false;
  const double miter = miterAt(verbs, nodes, j);
  return miter == 0.0 || !(miter > 1.1 * kMiterLimit);
}

/// What coversBox answered for the boxes of reach round nodes, by where the node lies and how
/// far its box reaches (the answer depends on nothing else): a dense ring's kept segments come
/// back to the same nodes, and their whole-pixel vertices to the same places, again and again.
class NodeBoxAnswers {
 public:
  /// Whether the cells of the box of reach r round (x, y) are all covered.
  bool covered(const CoveredPixels& cover, double x, double y, double r) {
    Answer& answer = m_answers[slotOf(x, y)];
    if (!answer.known || answer.x != x || answer.y != y || answer.r != r)
      answer = {x, y, r, cover.coversBox(x - r, y - r, x + r, y + r), true};
    return answer.covered;
  }

 private:
  struct Answer {
    double x = 0.0, y = 0.0, r = 0.0;
    bool covered = false, known = false;
  };
  static constexpr std::size_t kSlots = 256;
  static std::size_t slotOf(double x, double y) {
    const uint64_t key = std::bit_cast<uint64_t>(x) * 0x9E3779B97F4A7C15u ^
                         std::bit_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Fu;
    return static_cast<std::size_t>(key >> 56) % kSlots;
  }
  std::array<Answer, kSlots> m_answers{};
};

/// Whether the stroke of segment i, its joins and the caps that leaving it out puts on its
/// neighbours fall wholly on cells covered, by a margin for Cairo's fixed point: its butt
/// stroke, and around each node the box of its reach (nodeReach), which holds the ends of the
/// butt stroke as Cairo's fixed point may turn a short segment, too.
GRPHCS_ROUNDING_CLONES bool strokeOnCoveredCells(const CoveredPixels& covered,
                                                 const std::vector<PathVerb>& verbs,
                                                 const DeviceNodes& nodes, const StrokeCore& core,
                                                 std::size_t i, NodeBoxAnswers& answers) {
  constexpr double kFixedMargin = 1.0 / 64;
  const std::vector<double>& xs = nodes.xs;
  const std::vector<double>& ys = nodes.ys;
  for (const std::size_t j : {i - 1, i}) {
    const double r = nodeReach(verbs, nodes, core, j) + kFixedMargin;
    if (!answers.covered(covered, xs[j], ys[j], r)) return false;
  }
  const double length = std::hypot(xs[i] - xs[i - 1], ys[i] - ys[i - 1]);
  if (!(length > 0.0)) return true;
  const double ux = (xs[i] - xs[i - 1]) / length, uy = (ys[i] - ys[i - 1]) / length;
  const double e = core.halfWidth + kFixedMargin;
  const double ax = xs[i - 1] - ux * kFixedMargin, ay = ys[i - 1] - uy * kFixedMargin;
  const double bx = xs[i] + ux * kFixedMargin, by = ys[i] + uy * kFixedMargin;
  const double cx[4] = {ax - uy * e, bx - uy * e, bx + uy * e, ax + uy * e};
  const double cy[4] = {ay + ux * e, by + ux * e, by - ux * e, ay - ux * e};
  return covered.coversQuad(cx, cy);
}

/// Of the segments kept (in path order), those that are not `removable`, and those whose leaving
/// out would change a neighbour's outline beyond the pixels held wholly. Where Cairo mitres a
/// join, the outer side of either line runs to the tip; left out, one line ends in its cap and
/// the other's outer edge starts at its offset end: the same line, but between other rounded
/// ends, so its partly covered pixels along its whole length may come out a level apart. A
/// segment is then left out only where each neighbour it is joined to in such a join is
/// removable too (its own stroke on pixels held wholly). A closed figure's first and closing
/// segments are kept.
void keepNeighboursOfMitres(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                            const StrokeCore& core, const std::vector<uint32_t>& kept,
                            const std::vector<uint8_t>& removable, std::vector<uint32_t>& fewer) {
  fewer.clear();
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const uint32_t i = kept[k];
    bool leave = removable[k] != 0;
    if (leave && core.miters) {
      const bool closes = verbs[i] == PathVerb::Close ||
                          (verbs[i - 1] == PathVerb::Move && nodes.closing[i - 1] != 0);
      const bool before =
          k > 0 && kept[k - 1] + 1 == i && !removable[k - 1] && mayMitre(verbs, nodes, core, i - 1);
      const bool after = k + 1 < kept.size() && kept[k + 1] == i + 1 && !removable[k + 1] &&
                         mayMitre(verbs, nodes, core, i);
      leave = !closes && !before && !after;
    }
    if (!leave) fewer.push_back(i);
  }
}

/// The segments' ends side by side in the piece's order: addCoveringSegments visits the piece
/// all over, and a dense path's nodes lie beyond the caches (most of a million-point strip's
/// time).
using SegmentEnds = std::vector<std::array<double, 4>>;

SegmentEnds endsOf(const DeviceNodes& nodes, const uint32_t* segments, std::size_t count) {
  SegmentEnds ends(count);
  for (std::size_t s = 0; s < count; ++s) {
    const std::size_t i = segments[s];
    ends[s] = {nodes.xs[i - 1], nodes.ys[i - 1], nodes.xs[i], nodes.ys[i]};
  }
  return ends;
}

/// The first pass of keepUncoveredSegments: adds the segments' butt strokes (by their ends) to
/// covered, and sets covering for those that cover a cell before any other. With mayCover, only
/// the segments it marks are added; the rest cover nothing (any set of segments kept makes a
/// cover that the others may be left out on).
GRPHCS_ROUNDING_CLONES void addCoveringSegments(CoveredPixels& covered, const SegmentEnds& ends,
                                                const StrokeCore& core,
                                                std::vector<uint8_t>& covering,
                                                const std::vector<uint8_t>* mayCover = nullptr) {
  const std::size_t count = ends.size();
  covering.assign(count, 0);
  const bool cellByCell = PieceCoverCellByCell::active();
  std::size_t span = 1;
  while (span < count) span <<= 1;
  // s is r with its bits reversed, counted on from the top bit.
  std::size_t s = 0;
  for (std::size_t r = 0; r < span; ++r) {
    if (r > 0) {
      std::size_t bit = span >> 1;
      for (; s & bit; bit >>= 1) s ^= bit;
      s |= bit;
    }
    if (s >= count || (mayCover && !(*mayCover)[s])) continue;
    // Once the box is held wholly, the rest cover nothing first.
    if (covered.isFull() && !cellByCell) break;
    const std::array<double, 4>& e = ends[s];
    covering[s] = covered.add(e[0], e[1], e[2], e[3], core.halfWidth);
  }
}

/// A piece's cover that pixelsHeldWholly found for a fill's frame, kept for the frame's stroke
/// right after it, which finds the same cover of the same segments (the same box, half width and
/// ends) in the same piece.
struct KeptCover {
  PieceBox box;
  double halfWidth;
  std::vector<uint32_t> segments;
  CoveredPixels covered;
  std::vector<uint8_t> covering;
};

/// The nodes whose covers are kept, and the covers kept since the last forgetKeptCovers, on
/// this thread.
thread_local std::shared_ptr<const DeviceNodes> keptNodes;
thread_local std::vector<std::unique_ptr<KeptCover>> keptCovers;
/// The frame's pieces those nodes are kept with.
thread_local std::shared_ptr<const FramePieces> keptFrame;

/// Takes the kept cover of these segments (the same ends in the same order) in the box,
/// finished, into covered and covering; false where none is kept.
bool takeKeptCover(const PieceBox& box, const StrokeCore& core, const DeviceNodes& nodes,
                   const uint32_t* segments, std::size_t count, CoveredPixels& covered,
                   std::vector<uint8_t>& covering) {
  if (!keptNodes) return false;
  const DeviceNodes& from = *keptNodes;
  const auto sameEnds = [&](const KeptCover& kept) {
    if (kept.segments.size() != count) return false;
    // The frame's own nodes: the same segments have the same ends.
    if (&from == &nodes) return std::equal(segments, segments + count, kept.segments.begin());
    for (std::size_t s = 0; s < count; ++s) {
      const std::size_t i = segments[s], k = kept.segments[s];
      if (from.xs[k - 1] != nodes.xs[i - 1] || from.ys[k - 1] != nodes.ys[i - 1] ||
          from.xs[k] != nodes.xs[i] || from.ys[k] != nodes.ys[i])
        return false;
    }
    return true;
  };
  for (std::size_t k = 0; k < keptCovers.size(); ++k) {
    KeptCover& kept = *keptCovers[k];
    if (kept.box.left != box.left || kept.box.top != box.top || kept.box.width != box.width ||
        kept.box.height != box.height || kept.halfWidth != core.halfWidth || !sameEnds(kept))
      continue;
    covered = std::move(kept.covered);
    covering = std::move(kept.covering);
    keptCovers.erase(keptCovers.begin() + static_cast<std::ptrdiff_t>(k));
    return true;
  }
  return false;
}

/// The box around a segment that its stroke, its joins and the caps that leaving it out puts on
/// its neighbours fall in.
struct ReachBox {
  double left, top, right, bottom;
};

/// The reach box of segment i whose nodes reach from and to (nodeReach of its ends).
inline ReachBox reachBoxAt(const DeviceNodes& nodes, std::size_t i, double from, double to) {
  const double ax = nodes.xs[i - 1], ay = nodes.ys[i - 1], bx = nodes.xs[i], by = nodes.ys[i];
  return {std::min(ax - from, bx - to), std::min(ay - from, by - to), std::max(ax + from, bx + to),
          std::max(ay + from, by + to)};
}

/// nodeReach of a path's nodes (all but beyond its last) for one core, found once for a loop
/// over many segments: the check that the nodes' mitred reaches are found for the core, twice a
/// segment, was most of the time of finding a dense piece's reach boxes.
class NodeReaches {
 public:
  NodeReaches(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes, const StrokeCore& core)
      : m_all(nodeReach(verbs, nodes, core, 0)) {
    // Asked once, nodeReach has found every node's reach for the core.
    if (core.miters && !verbs.empty()) m_each = nodes.reaches.data();
  }
  double operator[](std::size_t j) const { return m_each ? m_each[j] : m_all; }

 private:
  double m_all;
  const double* m_each = nullptr;
};

/// What keepUncoveredSegments finds of a piece's segments: the pixels their butt strokes cover
/// wholly, which of them cover a cell before any other, and each one's reach box.
class PieceCover {
 public:
  PieceCover(const PieceBox& box, const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
             const StrokeCore& core, const uint32_t* segments, std::size_t count,
             bool exactUprights = false, bool uprightReach = false,
             const std::vector<uint8_t>* mayCover = nullptr)
      : m_box(box),
        m_covered(box, exactUprights),
        m_segments(segments),
        m_reaches(count),
        m_verbs(verbs),
        m_nodes(nodes),
        m_core(core) {
    if (exactUprights || PieceCoverCellByCell::active() || mayCover ||
        !takeKeptCover(box, core, nodes, segments, count, m_covered, m_covering)) {
      addCoveringSegments(m_covered, endsOf(nodes, segments, count), core, m_covering, mayCover);
      m_covered.finish();
    }
    const NodeReaches reaches(verbs, nodes, core);
    for (std::size_t s = 0; s < count; ++s) {
      ReachBox& r = m_reaches[s];
      const std::size_t i = segments[s];
      if (!uprightReach || !uprightReachOf(verbs, nodes, core, i, r.left, r.top, r.right, r.bottom))
        r = reachBoxAt(nodes, i, reaches[i - 1], reaches[i]);
    }
  }

  /// The second pass over the box's pixel rows from top to bottom: keeps the segments that may
  /// reach those rows and are covering or reach a pixel there that is not held wholly.
  /// Those of candidates alone, when given (places in the piece, in order, as byBands gives).
  GRPHCS_ROUNDING_CLONES void keepInRows(double top, double bottom, std::vector<uint32_t>& kept,
                                         const std::vector<uint32_t>* candidates = nullptr) const {
    kept.clear();
    const std::size_t count = candidates ? candidates->size() : m_reaches.size();
    // The last reach box asked of the cover and its answer: a dense ring's segments that come
    // back to the same pixels have the same boxes one after another.
    const ReachBox* asked = nullptr;
    bool held = false;
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t s = candidates ? (*candidates)[k] : k;
      const ReachBox& r = m_reaches[s];
      if (!(r.bottom > top) || !(r.top < bottom)) continue;
      if (m_covering[s]) {
        kept.push_back(m_segments[s]);
        continue;
      }
      if (!asked || asked->left != r.left || asked->top != r.top || asked->right != r.right ||
          asked->bottom != r.bottom) {
        held = m_covered.covers(r.left, std::max(r.top, top), r.right, std::min(r.bottom, bottom));
        asked = &r;
      }
      if (!held) kept.push_back(m_segments[s]);
    }
  }

  /// By band of `height` rows from top, the places in the piece of the segments whose reach
  /// boxes may meet the band's rows, in order: a dense step line's strip holds tens of thousands
  /// of segments, each reaching a band or two of its thirty.
  std::vector<std::vector<uint32_t>> byBands(double top, double height, std::size_t bands) const {
    std::vector<std::vector<uint32_t>> out(bands);
    const double last = double(bands) - 1.0;
    for (std::size_t s = 0; s < m_reaches.size(); ++s) {
      const ReachBox& r = m_reaches[s];
      const double from = std::clamp(std::floor((r.top - top) / height), 0.0, last);
      const double to = std::clamp(std::floor((r.bottom - top) / height), 0.0, last);
      for (double b = from; b <= to; ++b)
        out[static_cast<std::size_t>(b)].push_back(static_cast<uint32_t>(s));
    }
    return out;
  }

  /// Of the segments keepInRows keeps over all rows (kept), those whose reach along the segment
  /// (CoveredPixels::coversAlong, as far as its farther end's join or cap reaches) falls on
  /// pixels not held wholly, and those keepNeighboursOfMitres keeps, in order.
  /// With byCells, those whose stroke falls on cells covered (strokeOnCoveredCells) too; along,
  /// when given, then gets what keepAlong without byCells finds removable, for keepAlongFrom.
  GRPHCS_ROUNDING_CLONES void keepAlong(const std::vector<uint32_t>& kept,
                                        std::vector<uint32_t>& fewer, bool byCells = false,
                                        std::vector<uint8_t>* along = nullptr) const {
    std::vector<uint8_t> removable(kept.size(), 0);
    if (along) along->assign(kept.size(), 0);
    // What the cover gave the last segment of no length: a dense ring's vertices come back to
    // the same pixel again and again, and each such segment at one node, of the same reach
    // there, asks the cover the same (the answers depend on nothing else).
    struct AtNode {
      double x, y, reachBefore, reachAfter;
      bool onHeld;
      int8_t onCells;  // -1 not asked yet
    };
    std::optional<AtNode> last;
    NodeBoxAnswers answers;
    const NodeReaches reaches(m_verbs, m_nodes, m_core);
    std::size_t s = 0;
    for (std::size_t k = 0; k < kept.size(); ++k) {
      const uint32_t i = kept[k];
      while (m_segments[s] != i) ++s;
      if (m_covering[s]) continue;
      const double before = reaches[i - 1], after = reaches[i];
      const double ax = m_nodes.xs[i - 1], ay = m_nodes.ys[i - 1];
      const double bx = m_nodes.xs[i], by = m_nodes.ys[i];
      const bool atNode = ax == bx && ay == by;
      const bool known = atNode && last && last->x == ax && last->y == ay &&
                         last->reachBefore == before && last->reachAfter == after;
      if (atNode && !known) last = AtNode{ax, ay, before, after, false, -1};
      const bool onHeld =
          known ? last->onHeld : m_covered.coversAlong(ax, ay, bx, by, std::max(before, after));
      if (atNode) last->onHeld = onHeld;
      if (along) (*along)[k] = onHeld ? 1 : 0;
      bool onCells = false;
      if (!onHeld && byCells) {
        if (atNode && last->onCells >= 0) {
          onCells = last->onCells != 0;
        } else {
          onCells = strokeOnCoveredCells(m_covered, m_verbs, m_nodes, m_core, i, answers);
          if (atNode) last->onCells = onCells ? 1 : 0;
        }
      }
      removable[k] = onHeld || onCells;
    }
    keepNeighboursOfMitres(m_verbs, m_nodes, m_core, kept, removable, fewer);
  }

  /// keepAlong without byCells over the same kept, from the along a keepAlong with byCells gave.
  void keepAlongFrom(const std::vector<uint32_t>& kept, const std::vector<uint8_t>& along,
                     std::vector<uint32_t>& fewer) const {
    keepNeighboursOfMitres(m_verbs, m_nodes, m_core, kept, along, fewer);
  }

  const CoveredPixels& covered() const { return m_covered; }

  /// The segments that cover a cell before any other, in order.
  void coveringSegments(std::vector<uint32_t>& out) const {
    out.clear();
    for (std::size_t s = 0; s < m_covering.size(); ++s)
      if (m_covering[s]) out.push_back(m_segments[s]);
  }

  /// What the cover holds: which segments cover a cell first, and the pixels held wholly.
  void findings(PieceCoverFindings& out) const {
    out.covering = m_covering;
    out.held.clear();
    for (double y = m_box.top; y < m_box.top + m_box.height; ++y)
      for (double x = m_box.left; x < m_box.left + m_box.width; ++x)
        out.held.push_back(m_covered.covers(x, y, x + 1.0, y + 1.0) ? 1 : 0);
  }

 private:
  PieceBox m_box;
  CoveredPixels m_covered;
  const uint32_t* m_segments;
  std::vector<uint8_t> m_covering;
  std::vector<ReachBox> m_reaches;
  const std::vector<PathVerb>& m_verbs;
  const DeviceNodes& m_nodes;
  const StrokeCore& m_core;
};

/// Whether a piece's sampled bands may stroke apart the segments the whole piece joins. Under
/// miter joins a band's figure breaks at its edge where the piece's is joined, and the outer edge
/// of the line beside the break then runs from its offset end instead of the miter's tip: dense
/// mitred lines came out a level apart on a dozen pixels in sampled bands. There the piece is
/// stroked whole (keepNeighboursOfMitres holds the same for the segments left out; the bands of
/// strokeKeptInBands take the segments joined so along, withMitredJoins).
bool bandsMayBreakJoins(const StrokeCore& core) { return !core.miters; }

/// What one segment's stroke puts in the rows of a box, by row from the box's top, as
/// RowsReached finds it but for the joins to its neighbours in a set: the rows its reach box
/// meets, the row each end of its sides samples (none where negative), and up to two runs of
/// rows where it puts an outline edge that runs neither along x nor along y: along a sloped
/// segment, or at its joins, within its reach (reachBoxAt); at a node of an upright segment where
/// joins or ends are round or bevelled, within the half width above and below it (Cairo's pen
/// lies within the circle, and its corners round to Cairo's fixed point no farther out); miters
/// and butt or square ends there run along x and y.
struct SegmentRows {
  std::size_t from = 0, to = 0;
  std::array<std::size_t, 2> slopedFrom{}, slopedTo{};
  std::array<int64_t, 4> endRows{-1, -1, -1, -1};

  /// reaches: the nodes' reaches for the core, found once for the many segments of a piece.
  SegmentRows(const DeviceNodes& nodes, const StrokeCore& core, const NodeReaches& reaches,
              uint32_t i, double top, double bottom) {
    find(nodes, core, reaches, i, top, bottom);
  }

 private:
  GRPHCS_ROUNDING_CLONES void find(const DeviceNodes& nodes, const StrokeCore& core,
                                   const NodeReaches& reaches, uint32_t i, double top,
                                   double bottom) {
    constexpr double kFixedMargin = 1.0 / 64;
    const double ax = nodes.xs[i - 1], ay = nodes.ys[i - 1];
    const double bx = nodes.xs[i], by = nodes.ys[i];
    const ReachBox reach = reachBoxAt(nodes, i, reaches[i - 1], reaches[i]);
    const auto rows = [&](double low, double high, std::size_t& first, std::size_t& end) {
      const double f = std::max(top, std::floor(low)), t = std::min(bottom, std::ceil(high));
      if (f < t) {
        first = static_cast<std::size_t>(f - top);
        end = static_cast<std::size_t>(t - top);
      }
    };
    rows(reach.top, reach.bottom, from, to);
    if (ax != bx && ay != by) {
      slopedFrom[0] = from;
      slopedTo[0] = to;
    } else if (!(core.miters && core.slopedHeight == 0.0)) {
      rows(ay - core.halfWidth, ay + core.halfWidth, slopedFrom[0], slopedTo[0]);
      rows(by - core.halfWidth, by + core.halfWidth, slopedFrom[1], slopedTo[1]);
    }
    if (ay == by) return;
    const auto endRow = [&](int64_t subRow) -> int64_t {
      if (subRow % kSubRows == 0) return -1;
      const double row = std::floor(static_cast<double>(subRow) / kSubRows);
      return row >= top && row < bottom ? static_cast<int64_t>(row - top) : -1;
    };
    // An upright segment's sides end at its nodes' own y, which Cairo rounds as cairoSubRow
    // does: each node's row is found once, and only a sloped one's offset ends need the margin.
    if (ax == bx) {
      endRows[0] = endRows[1] = endRow(cairoSubRow(ay));
      endRows[2] = endRows[3] = endRow(cairoSubRow(by));
      return;
    }
    const double length = std::hypot(bx - ax, by - ay);
    if (!(length > 0.0)) return;
    const double side = core.halfWidth * (bx - ax) / length;
    const double ends[4] = {ay + side, ay - side, by + side, by - side};
    for (int e = 0; e < 4; ++e) {
      const double y = ends[e];
      const int64_t subRow = cairoSubRow(y);
      if (cairoSubRow(y - kFixedMargin) == subRow && cairoSubRow(y + kFixedMargin) == subRow)
        endRows[e] = endRow(subRow);
    }
  }
};

/// Keeps fewer, in place of kept, where the rows that leaving the difference out changes are
/// measured alike by the scan converter with either set (see keepFewerAlongPixelEdges).
/// found, when given, holds the rows of kept's segments, from an earlier call over the same
/// kept, or gets them. With held, the cover that left the difference out, a row whose sloped
/// outline edges lie only on pixels it holds wholly is measured alike too (slopedRowsOffHeld).
GRPHCS_ROUNDING_CLONES void keepFewerWhereRowsMeasureAlike(
    const PieceBox& box, const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
    const StrokeCore& core, std::vector<uint32_t>& fewer, std::vector<uint32_t>& kept,
    std::vector<SegmentRows>* found = nullptr, const CoveredPixels* held = nullptr);

/// The segments of a piece whose stroke changes none of the piece's pixels left out. First the
/// segments that cover a cell of the piece before any other are found (taken in the order of
/// their bits reversed, spread over the piece, so that few do); the rest leave out a segment
/// where its stroke, its joins and the caps that leaving it out puts on its neighbours (all within
/// reach of the segment) fall only on pixels wholly covered by the first ones, kept. Where many
/// segments cross the same pixels (a radar's centre, where every tooth meets), Cairo's scan
/// converter re-sorts their edges at every crossing, at a cost that grows with the square of
/// their number. The reach is then narrowed from the segment's box to its stretch row by row
/// (keepAlong), where the rows that changes are measured alike: a dense radar's long sloped
/// teeth beside a partly covered edge have boxes that reach it and strokes that do not.
/// mayCover, when given, marks the segments the cover may be made of (PieceCover); covering,
/// when given, gets those the cover is made of, all kept.
GRPHCS_ROUNDING_CLONES std::size_t keepUncoveredSegments(
    const PieceBox& box, const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
    const StrokeCore& core, const uint32_t* segments, std::size_t count,
    std::vector<uint32_t>& kept, const std::vector<uint8_t>* mayCover = nullptr,
    std::vector<uint32_t>* covering = nullptr) {
  const PieceCover cover(box, verbs, nodes, core, segments, count, false, false, mayCover);
  if (covering) cover.coveringSegments(*covering);
  cover.keepInRows(-HUGE_VAL, HUGE_VAL, kept);
  if (!PieceCoverByReachBoxes::active() && !kept.empty()) {
    // Cell by cell first; where the rows that changes are not measured alike, by whole pixels.
    const bool byCells = !PieceCoverByWholePixels::active();
    std::vector<uint32_t> fewer;
    std::vector<uint8_t> along;
    cover.keepAlong(kept, fewer, byCells, byCells ? &along : nullptr);
    const std::size_t before = kept.size();
    std::vector<SegmentRows> rows;
    keepFewerWhereRowsMeasureAlike(box, verbs, nodes, core, fewer, kept, &rows);
    // Not taken, kept is as it was: the retry takes what the first pass found along each, and
    // the rows of each.
    if (byCells && kept.size() == before && fewer.size() < before) {
      cover.keepAlongFrom(kept, along, fewer);
      keepFewerWhereRowsMeasureAlike(box, verbs, nodes, core, fewer, kept, &rows);
    }
  }
  return kept.size();
}

/// Pixel rows of a band of strokeInBands and strokeInSampledBands: the fewer, the fewer segments
/// a band strokes beside the pixels they change (a million-point area's line under the default
/// route: 5.4 s at 32 rows, 5.0 at 16, 4.9 at 8, 5.2 at 4).
constexpr int kBandHeight = 8;

/// Of the segments keepUncoveredSegments kept in a strip, those that a cover held exactly along
/// upright sides on Cairo's fixed point leaves (PieceCover with exactUprights), in place of
/// kept where both put the same pixels. A 1-pixel line along y at a pixel's middle covers the
/// pixel to its sides, which the margin of the plain cover never holds: a dense area's outline
/// kept nearly all of its risers. Every segment left out lies on pixels that the strokes of the
/// rest cover wholly (with its joins and the caps its neighbours take in its place), so the
/// outline is the same there and elsewhere; a row that such a segment reaches must be measured
/// alike by the scan converter: with each set, crossed by no sloped outline edge (SegmentRows;
/// upright and level edges come out the same taken whole or sampled) or sampled (RowsReached).
void keepFewerAlongPixelEdges(const PieceBox& box, const std::vector<PathVerb>& verbs,
                              const DeviceNodes& nodes, const StrokeCore& core,
                              std::vector<uint32_t>& kept);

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
  const std::vector<std::vector<uint32_t>> reaching = cover.byBands(
      box.top, kBandHeight, static_cast<std::size_t>(std::ceil(box.height / kBandHeight)));
  std::size_t band = 0;
  for (double top = box.top; top < bottom; top += kBandHeight) {
    const double height = std::min(double(kBandHeight), bottom - top);
    cover.keepInRows(top, top + height, kept, &reaching[band++]);
    if (kept.empty()) continue;
    clipToBox(cr, {box.left, top, box.width, height}, alone);
    buildPieceSegments(cr, verbs, nodes, kept.data(), kept.size());
    cairo_set_matrix(cr, &user);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

/// What the strokes of a set of segments put in each pixel row of a band: how many of them can
/// reach it (reachBoxAt), and whether the row is sampled. Cairo's scan converter takes a row
/// whole, by area, where no edge of the outline starts or ends in it below its top sub-row (a
/// fifteenth of the row) and none cross there, and else samples its sub-rows: the partly covered
/// pixels of a sloped edge come out apart between the two. A segment's outline has an edge along
/// each of its sides, from one end's offset by the half width to the other's; where such an end
/// lies on a sub-row (cairoSubRow, the same a margin for the fixed point either way where the
/// segment slopes; an upright one's ends are its nodes') other than a row's top one, an edge
/// starts or ends there and the row is sampled. Where Cairo may mitre
/// a join of two of the segments (mayMitre), it puts the tip in place of the outer side's ends,
/// and neither end there counts; nor do those at a closed figure's start.
struct RowsReached {
  std::vector<uint32_t> reaching;
  std::vector<uint8_t> sampled;
  /// By row, whether a sloped outline edge crosses it (SegmentRows), where asked for.
  std::vector<uint8_t> sloped;

  RowsReached(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes, const StrokeCore& core,
              const std::vector<uint32_t>& segments, double top, double bottom) {
    std::vector<SegmentRows> found;
    found.reserve(segments.size());
    std::vector<const SegmentRows*> rows;
    const NodeReaches reaches(verbs, nodes, core);
    for (const uint32_t i : segments) found.emplace_back(nodes, core, reaches, i, top, bottom);
    for (const SegmentRows& r : found) rows.push_back(&r);
    take(verbs, nodes, core, segments, rows, static_cast<std::size_t>(bottom - top), false);
  }

  /// From the segments' rows found already (rows[k] those of segments[k]) in a box of height
  /// rows, the sloped rows too.
  RowsReached(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes, const StrokeCore& core,
              const std::vector<uint32_t>& segments, const std::vector<const SegmentRows*>& rows,
              std::size_t height) {
    take(verbs, nodes, core, segments, rows, height, true);
  }

 private:
  void take(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes, const StrokeCore& core,
            const std::vector<uint32_t>& segments, const std::vector<const SegmentRows*>& rows,
            std::size_t height, bool withSloped) {
    reaching.assign(height + 1, 0);
    sampled.assign(height, 0);
    if (withSloped) sloped.assign(height, 0);
    for (std::size_t k = 0; k < segments.size(); ++k) {
      const uint32_t i = segments[k];
      const SegmentRows& r = *rows[k];
      if (r.from < r.to) {
        ++reaching[r.from];
        --reaching[r.to];
      }
      for (std::size_t run = 0; withSloped && run < 2; ++run)
        for (std::size_t row = r.slopedFrom[run]; row < r.slopedTo[run]; ++row) sloped[row] = 1;
      // A mitred join puts its tip in place of the outer side's offset ends.
      const bool mitredBefore =
          core.miters &&
          ((verbs[i - 1] == PathVerb::Move && nodes.closing[i - 1] != 0) ||
           (k > 0 && segments[k - 1] + 1 == i && mayMitre(verbs, nodes, core, i - 1)));
      const bool mitredAfter =
          core.miters &&
          (verbs[i] == PathVerb::Close || (k + 1 < segments.size() && segments[k + 1] == i + 1 &&
                                           mayMitre(verbs, nodes, core, i)));
      for (int e = 0; e < 4; ++e)
        if (!(e < 2 ? mitredBefore : mitredAfter) && r.endRows[e] >= 0)
          sampled[static_cast<std::size_t>(r.endRows[e])] = 1;
    }
    // The counts from their changes at each row.
    for (std::size_t row = 1; row < reaching.size(); ++row) reaching[row] += reaching[row - 1];
  }
};

/// Of the rows SegmentRows marks sloped for the segments, those where an outline edge that runs
/// neither along x nor along y may lie on a pixel that held does not hold wholly: along a sloped
/// segment, its stretch within reach of the row (as CoveredPixels::coversAlong); at a node of an
/// upright or level one, the box of the half width around it (a 256th more off Cairo's fixed
/// point). The rest of those rows take their partly covered pixels from edges along x and y
/// alone, and a pixel held wholly comes out whole whether the scan converter samples its row or
/// takes it by area: such a row is measured alike either way by any set of segments whose
/// outlines are the same on the pixels not held.
std::vector<uint8_t> slopedRowsOffHeld(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                                       const StrokeCore& core,
                                       const std::vector<uint32_t>& segments, double top,
                                       double bottom, const CoveredPixels& held) {
  std::vector<uint8_t> rows(static_cast<std::size_t>(bottom - top), 0);
  const auto mark = [&](double r, double left, double right) {
    if (r >= top && r < bottom && !held.covers(left, r, right, r + 1.0))
      rows[static_cast<std::size_t>(r - top)] = 1;
  };
  const bool squareEnds = core.miters && core.slopedHeight == 0.0;
  const double h = core.halfWidth;
  for (const uint32_t i : segments) {
    const double ax = nodes.xs[i - 1], ay = nodes.ys[i - 1], bx = nodes.xs[i], by = nodes.ys[i];
    if (ax != bx && ay != by) {
      const double reach =
          std::max(nodeReach(verbs, nodes, core, i - 1), nodeReach(verbs, nodes, core, i));
      const double r0 = std::max(top, std::floor(std::min(ay, by) - reach));
      const double r1 = std::min(bottom, std::ceil(std::max(ay, by) + reach));
      for (double r = r0; r < r1; ++r) {
        const double u = (r - reach - ay) / (by - ay), v = (r + 1.0 + reach - ay) / (by - ay);
        const double t0 = std::max(0.0, std::min(u, v)), t1 = std::min(1.0, std::max(u, v));
        if (!(t0 <= t1)) continue;
        const double x0 = ax + t0 * (bx - ax), x1 = ax + t1 * (bx - ax);
        mark(r, std::min(x0, x1) - reach, std::max(x0, x1) + reach);
      }
    } else if (!squareEnds) {
      for (const auto& [x, y] : {std::pair(ax, ay), std::pair(bx, by)}) {
        const double margin =
            onFixedPoint(x) && onFixedPoint(y) && onFixedPoint(h) ? 0.0 : 1.0 / 256;
        for (double r = std::max(top, std::floor(y - h - margin));
             r < std::min(bottom, std::ceil(y + h + margin)); ++r)
          mark(r, x - h - margin, x + h + margin);
      }
    }
  }
  return rows;
}

/// Whether every end of the segments lies on a whole or half pixel row. The rows' guard of
/// keepFewerWhereRowsMeasureAlike was seen a level out on an outline whose ends fall between a
/// row's edge and its middle (values 0.066 px off whole pixels under a 2 px pen); values on whole
/// pixels, as an area's, a waterfall's and a radar's are, put every end on a row's edge or middle.
bool endsOnHalfPixels(const DeviceNodes& nodes, const std::vector<uint32_t>& segments) {
  const auto onHalfPixels = [](double y) { return std::floor(y * 2.0) == y * 2.0; };
  for (const uint32_t i : segments)
    if (!onHalfPixels(nodes.ys[i - 1]) || !onHalfPixels(nodes.ys[i])) return false;
  return true;
}

void keepFewerAlongPixelEdges(const PieceBox& box, const std::vector<PathVerb>& verbs,
                              const DeviceNodes& nodes, const StrokeCore& core,
                              std::vector<uint32_t>& kept) {
  if (kept.empty() || !endsOnHalfPixels(nodes, kept)) return;
  const std::size_t before = kept.size();
  std::vector<SegmentRows> rows;
  // By the tight reach of the risers inside a column run first (uprightReachOf), which leaves
  // out far more of a dense area's outline; where its rows are not measured alike, as before.
  for (const bool uprightReach : {!core.miters && !ReachOfUprightsByCorners::active(), false}) {
    std::vector<uint32_t> fewer;
    const PieceCover cover(box, verbs, nodes, core, kept.data(), kept.size(), true, uprightReach);
    cover.keepInRows(-HUGE_VAL, HUGE_VAL, fewer);
    if (core.miters && fewer.size() != kept.size()) {
      std::vector<uint8_t> removable(kept.size(), 1);
      for (std::size_t k = 0, f = 0; k < kept.size(); ++k)
        if (f < fewer.size() && fewer[f] == kept[k]) {
          removable[k] = 0;
          ++f;
        }
      keepNeighboursOfMitres(verbs, nodes, core, kept, removable, fewer);
    }
    keepFewerWhereRowsMeasureAlike(box, verbs, nodes, core, fewer, kept, &rows,
                                   uprightReach ? &cover.covered() : nullptr);
    if (kept.size() != before || !uprightReach) return;
  }
}

GRPHCS_ROUNDING_CLONES void keepFewerWhereRowsMeasureAlike(
    const PieceBox& box, const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
    const StrokeCore& core, std::vector<uint32_t>& fewer, std::vector<uint32_t>& kept,
    std::vector<SegmentRows>* found, const CoveredPixels* held) {
  if (fewer.size() == kept.size() || !endsOnHalfPixels(nodes, kept)) return;
  const double top = box.top, bottom = box.top + box.height;
  const auto height = static_cast<std::size_t>(bottom - top);
  // fewer is drawn from kept in order: each segment's rows are found once for both.
  std::vector<SegmentRows> own;
  std::vector<SegmentRows>& rows = found ? *found : own;
  if (rows.size() != kept.size()) {
    rows.clear();
    rows.reserve(kept.size());
    const NodeReaches reaches(verbs, nodes, core);
    for (const uint32_t i : kept) rows.emplace_back(nodes, core, reaches, i, top, bottom);
  }
  std::vector<const SegmentRows*> allRows, someRows;
  for (const SegmentRows& r : rows) allRows.push_back(&r);
  for (std::size_t f = 0, k = 0; f < fewer.size(); ++f, ++k) {
    while (k < kept.size() && kept[k] != fewer[f]) ++k;
    if (k == kept.size()) return;
    someRows.push_back(&rows[k]);
  }
  const RowsReached all(verbs, nodes, core, kept, allRows, height);
  const RowsReached some(verbs, nodes, core, fewer, someRows, height);
  std::vector<uint8_t> offHeld;
  for (std::size_t r = 0; r < height; ++r)
    if (all.reaching[r] != some.reaching[r] &&
        ((all.sloped[r] && !all.sampled[r]) || (some.sloped[r] && !some.sampled[r]))) {
      if (!held) return;
      if (offHeld.empty())
        offHeld = slopedRowsOffHeld(verbs, nodes, core, fewer, top, bottom, *held);
      if (offHeld[r]) return;
    }
  kept.swap(fewer);
}

/// strokeInBands for a path whose sloped outline edges may reach across a row: each band strokes
/// the segments that change its pixels (keepInRows). Within a row that the same segments reach
/// in the band as in the whole piece, the outline is the piece's (a segment left out puts its
/// ends' caps within its own reach), and is measured alike; any other row must be sampled in
/// both (RowsReached). False where one is not; kept then holds the piece's kept segments
/// (keepUncoveredSegments), else bands holds the segments of each band of kBandHeight rows.
bool sampledBandsOf(const PieceBox& box, const std::vector<PathVerb>& verbs,
                    const DeviceNodes& nodes, const StrokeCore& core, const uint32_t* segments,
                    std::size_t count, std::vector<uint32_t>& kept,
                    std::vector<std::vector<uint32_t>>& bands) {
  const PieceCover cover(box, verbs, nodes, core, segments, count);
  cover.keepInRows(-HUGE_VAL, HUGE_VAL, kept);
  if (!bandsMayBreakJoins(core)) return false;
  const double bottom = box.top + box.height;
  const RowsReached whole(verbs, nodes, core, kept, box.top, bottom);
  // Each band looks only at the segments that may reach it, as strokeInBands does.
  const std::vector<std::vector<uint32_t>> reaching = cover.byBands(
      box.top, kBandHeight, static_cast<std::size_t>(std::ceil(box.height / kBandHeight)));
  for (double top = box.top; top < bottom; top += kBandHeight) {
    const double height = std::min(double(kBandHeight), bottom - top);
    bands.emplace_back();
    cover.keepInRows(top, top + height, bands.back(), &reaching[bands.size() - 1]);
    const RowsReached band(verbs, nodes, core, bands.back(), top, top + height);
    const auto first = static_cast<std::size_t>(top - box.top);
    for (std::size_t r = 0; r < band.sampled.size(); ++r)
      if (whole.reaching[first + r] != band.reaching[r] &&
          !(whole.sampled[first + r] && band.sampled[r]))
        return false;
  }
  return true;
}

/// Strokes the bands that sampledBandsOf found.
void strokeSampledBands(cairo_t* cr, const cairo_matrix_t& user, const PieceBox& box, bool alone,
                        const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                        const std::vector<std::vector<uint32_t>>& bands) {
  const double bottom = box.top + box.height;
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

}  // namespace

PieceCoverFindings findPieceCover(const PieceBox& box, const std::vector<PathVerb>& verbs,
                                  const DeviceNodes& nodes, const StrokeCore& core,
                                  const std::vector<uint32_t>& segments, bool exactUprights) {
  const PieceCover cover(box, verbs, nodes, core, segments.data(), segments.size(), exactUprights);
  PieceCoverFindings out;
  cover.findings(out);
  cover.keepInRows(-HUGE_VAL, HUGE_VAL, out.kept);
  cover.keepAlong(out.kept, out.along);
  std::vector<uint32_t> byCells;
  std::vector<uint8_t> along;
  cover.keepAlong(out.kept, byCells, true, &along);
  cover.keepAlongFrom(out.kept, along, out.alongFromCells);
  return out;
}

std::vector<uint8_t> pixelsHeldWholly(const PieceBox& box, const DeviceNodes& nodes,
                                      const StrokeCore& core, const uint32_t* segments,
                                      std::size_t count) {
  auto kept =
      std::make_unique<KeptCover>(KeptCover{box,
                                            core.halfWidth,
                                            std::vector<uint32_t>(segments, segments + count),
                                            CoveredPixels(box, false),
                                            {}});
  addCoveringSegments(kept->covered, endsOf(nodes, segments, count), core, kept->covering);
  kept->covered.finish();
  std::vector<uint8_t> held;
  if (std::floor(box.width) == box.width && std::floor(box.height) == box.height) {
    kept->covered.heldPixels(held);
  } else {
    held.reserve(static_cast<std::size_t>(box.width * box.height));
    for (double y = box.top; y < box.top + box.height; ++y)
      for (double x = box.left; x < box.left + box.width; ++x)
        held.push_back(kept->covered.covers(x, y, x + 1.0, y + 1.0) ? 1 : 0);
  }
  if (&nodes == keptNodes.get() && !PieceCoverCellByCell::active())
    keptCovers.push_back(std::move(kept));
  return held;
}

void keepCoversOf(std::shared_ptr<const DeviceNodes> nodes) {
  keptCovers.clear();
  keptNodes = std::move(nodes);
  keptFrame.reset();
}

void keepCoversOf(std::shared_ptr<const FramePieces> frame) {
  keepCoversOf(frame ? std::shared_ptr<const DeviceNodes>(frame, &frame->nodes) : nullptr);
  keptFrame = std::move(frame);
}

void forgetKeptCovers() {
  keptCovers.clear();
  keptNodes.reset();
  keptFrame.reset();
}

const FramePieces* keptFramePieces(const PathData& path, const Matrix& transform, double offset,
                                   double reach, std::size_t elements, const ClipCells& cells) {
  const FramePieces* frame = keptFrame.get();
  const auto samePiece = [](const ClipCells::Piece& a, const ClipCells::Piece& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom &&
           a.isCut == b.isCut;
  };
  if (!frame || FramePiecesFoundAgain::active() || !(frame->transform == transform) ||
      frame->offset != offset || frame->reach != reach || frame->elements != elements ||
      frame->left != cells.left || frame->top != cells.top || frame->columns != cells.columns ||
      frame->rows != cells.rows || frame->pieces.size() != cells.pieces.size() ||
      !std::equal(cells.pieces.begin(), cells.pieces.end(), frame->pieces.begin(), samePiece) ||
      frame->verbs != path.verbs())
    return nullptr;
  const std::vector<PointF>& points = path.points();
  const auto same = [](const PointF& a, const PointF& b) { return a.x == b.x && a.y == b.y; };
  if (frame->points.size() != points.size() ||
      !std::equal(points.begin(), points.end(), frame->points.begin(), same))
    return nullptr;
  return frame;
}

namespace {

/// How strokePieceInBox draws a piece: its segments (or fewer) stroked whole in its box, in
/// bands (strokeInBands), or in the bands sampledBandsOf found.
enum class PieceRoute { Whole, InBands, InSampledBands };

/// The route of a piece; for Whole, the segments stroked (drawn, drawnCount; within segments or
/// kept), for InSampledBands the bands' segments.
PieceRoute routeOfPiece(const PieceBox& box, bool overdrawn, const std::vector<PathVerb>& verbs,
                        const DeviceNodes& nodes, const StrokeCore& core, const uint32_t* segments,
                        std::size_t count, std::vector<uint32_t>& kept,
                        std::vector<std::vector<uint32_t>>& bands, const uint32_t*& drawn,
                        std::size_t& drawnCount, std::vector<uint32_t>* covering = nullptr) {
  drawn = segments;
  drawnCount = count;
  const bool many = double(count) > box.width * box.height;
  if (!(core.halfWidth > 0.0 &&
        (many || (overdrawn && overdraws(box, nodes, core, segments, count)))))
    return PieceRoute::Whole;
  const bool onPixels = std::floor(box.left) == box.left && std::floor(box.top) == box.top &&
                        std::floor(box.width) == box.width && std::floor(box.height) == box.height;
  const bool banded = overdrawn && onPixels && box.height > kBandHeight;
  if (banded && nodes.rectilinear && core.slopedHeight < kShortOfARow) return PieceRoute::InBands;
  // Closed figures were seen to move pixels in bands: a frame's outline keeps its strips.
  if (banded && !nodes.anyClosed && !StrokesInWholeStrips::active()) {
    if (sampledBandsOf(box, verbs, nodes, core, segments, count, kept, bands))
      return PieceRoute::InSampledBands;
  } else {
    keepUncoveredSegments(box, verbs, nodes, core, segments, count, kept, nullptr, covering);
    if (overdrawn && onPixels && !StrokesUnderMarginsAlone::active())
      keepFewerAlongPixelEdges(box, verbs, nodes, core, kept);
  }
  drawn = kept.data();
  drawnCount = kept.size();
  return PieceRoute::Whole;
}

void strokeSegmentsInBox(cairo_t* cr, const cairo_matrix_t& user, const PieceBox& box, bool alone,
                         const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                         const uint32_t* segments, std::size_t count) {
  clipToBox(cr, box, alone);
  buildPieceSegments(cr, verbs, nodes, segments, count);
  if (!alone) leaveOutRepeatedTrips(cr);
  cairo_set_matrix(cr, &user);
  cairo_stroke(cr);
  cairo_restore(cr);
}

/// Pixel rows of a band of strokeKeptInBands (RadarLine, 1,000,000 points, classic route: the
/// pieces' strokes 1.22 s whole, 0.92 s in bands of 8 rows, 0.80 s of 4, 0.79 s of 2).
constexpr int kKeptBandHeight = 4;

/// Of the segments reaching the top band of strokeKeptInBands, the share its cover may keep for
/// the piece to go on in bands (RadarNormalizedArea, 1,000,000 points, default route, where the
/// bands' covers keep nearly all: 2.34 s going on, 2.12 s stroked whole after the top band;
/// RadarArea there 2.78 s either way).
constexpr double kFewerAtMost = 0.75;

/// Under miter joins, the segments kept per pixel of a piece beyond which it is stroked whole,
/// not in bands: the dense pieces of a normalized radar's rings (8 to 30 a pixel) keep nearly all
/// in every band (RadarNormalizedArea, 1,000,000 points, default route: 2.13 s in bands, 2.04 s
/// whole; RadarArea's pieces, most below 4 a pixel, 2.77 s and 2.88 s).
constexpr double kMitredKeptAtMost = 8.0;

/// The segment joined to segment i at its start (before) or end, in the figures of a path; 0 for
/// none. firsts holds, for the closing segments of closed figures, each one's first segment.
std::size_t joinedSegment(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                          const std::vector<std::pair<uint32_t, uint32_t>>& firsts, std::size_t i,
                          bool before) {
  if (before) {
    if (verbs[i - 1] != PathVerb::Move) return i - 1;
    return nodes.closing.size() > i - 1 ? nodes.closing[i - 1] : 0;
  }
  if (verbs[i] == PathVerb::Close) {
    const auto at = std::lower_bound(firsts.begin(), firsts.end(),
                                     std::pair<uint32_t, uint32_t>(static_cast<uint32_t>(i), 0));
    return at != firsts.end() && at->first == i ? at->second : 0;
  }
  return i + 1 < verbs.size() && endsSegment(verbs[i + 1]) ? i + 1 : 0;
}

/// Of the closing segments among kept (in path order), each one's figure's first segment.
std::vector<std::pair<uint32_t, uint32_t>> firstsOfClosedFigures(const std::vector<PathVerb>& verbs,
                                                                 const uint32_t* kept,
                                                                 std::size_t count) {
  std::vector<std::pair<uint32_t, uint32_t>> firsts;
  for (std::size_t k = 0; k < count; ++k) {
    if (verbs[kept[k]] != PathVerb::Close) continue;
    // The figure's move is the last one before its close.
    std::size_t move = kept[k];
    while (move > 0 && verbs[move] != PathVerb::Move) --move;
    firsts.emplace_back(kept[k], static_cast<uint32_t>(move + 1));
  }
  return firsts;
}

/// The segments drawn (in path order, among the piece's kept) with those of kept joined to one of
/// them where Cairo may mitre the join (mayMitre), in path order, into out. A mitred join puts
/// the tip on the outer side of either line, which left out puts the line's offset end there
/// instead: Cairo's outline edge along the line then runs between other points on its fixed
/// point, and the line's partly covered pixels along its whole length may come out a level apart.
/// A segment taken so lies beyond the band or on pixels its cover holds wholly, where its own
/// ends change nothing.
void withMitredJoins(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                     const StrokeCore& core, const uint32_t* kept, std::size_t count,
                     const std::vector<std::pair<uint32_t, uint32_t>>& firsts,
                     const std::vector<uint32_t>& drawn, std::vector<uint32_t>& out) {
  out = drawn;
  for (const uint32_t i : drawn)
    for (const bool before : {true, false}) {
      const std::size_t j = joinedSegment(verbs, nodes, firsts, i, before);
      if (j != 0 && mayMitre(verbs, nodes, core, before ? i - 1 : i) &&
          std::binary_search(kept, kept + count, j))
        out.push_back(static_cast<uint32_t>(j));
    }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

/// Strokes the segments a piece drawn under its box alone keeps (keepUncoveredSegments) band by
/// band of its rows, each band clipped to its box: those whose reach boxes meet the band, fewer
/// where they are more than its pixels (keepUncoveredSegments again, in the band). A band takes
/// its pixels from the same outline as the piece does there, as a piece does from the whole
/// path's, and its rows are measured from the same edges; the dense teeth along a radar's edge
/// that the piece keeps each change a row or two of its sixteen, but Cairo's scan converter
/// sorts them at every sub-row of the box. Under miter joins each band strokes too the kept
/// segments joined to its own where Cairo may mitre (withMitredJoins), so that every line it
/// strokes has the joins it has in the piece. A band's cover is made of the segments that made
/// the piece's (covering, in order): the rest lie on cells they cover, and adding them to the
/// band's found nothing more.
void strokeKeptInBands(cairo_t* cr, const cairo_matrix_t& user, const PieceBox& box,
                       const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                       const StrokeCore& core, const uint32_t* kept, std::size_t count,
                       const std::vector<uint32_t>& covering) {
  const double bottom = box.top + box.height;
  std::vector<uint32_t> reaching, fewer, withJoins;
  std::vector<uint8_t> mayCover;
  const std::vector<std::pair<uint32_t, uint32_t>> firsts =
      core.miters ? firstsOfClosedFigures(verbs, kept, count)
                  : std::vector<std::pair<uint32_t, uint32_t>>{};
  // By kept segment, the rows within the stroke's longest reach of it (as segmentsByPiece
  // hands segments to the pieces), and the rows its reach box spans (those too under the
  // switch).
  struct Rows {
    double low, high, reachTop, reachBottom;
  };
  std::vector<Rows> rows(count);
  const bool byReachBoxes = !BandsTakeLongestReach::active();
  const NodeReaches reaches(verbs, nodes, core);
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = kept[k];
    const double low = std::min(nodes.ys[i - 1], nodes.ys[i]) - core.reach;
    const double high = std::max(nodes.ys[i - 1], nodes.ys[i]) + core.reach;
    rows[k] = {low, high, low, high};
    if (byReachBoxes) {
      const ReachBox r = reachBoxAt(nodes, i, reaches[i - 1], reaches[i]);
      rows[k].reachTop = r.top;
      rows[k].reachBottom = r.bottom;
    }
  }
  for (double top = box.top; top < bottom; top += kKeptBandHeight) {
    const PieceBox band{box.left, top, box.width, std::min(double(kKeptBandHeight), bottom - top)};
    // A band strokes the segments whose reach boxes meet its rows: the others put nothing in
    // them, their joins and the caps that leaving them out puts on their neighbours included.
    // How many lie within the longest reach decides how (its cover or all it takes), as when
    // the band took them all.
    reaching.clear();
    std::size_t within = 0;
    for (std::size_t k = 0; k < count; ++k) {
      const Rows& r = rows[k];
      if (!(r.high >= band.top && r.low < band.top + band.height)) continue;
      ++within;
      if (r.reachBottom >= band.top && r.reachTop < band.top + band.height)
        reaching.push_back(kept[k]);
    }
    if (reaching.empty()) continue;
    const std::vector<uint32_t>* drawn = &reaching;
    if (double(within) > band.width * band.height) {
      const std::vector<uint8_t>* coverers = nullptr;
      if (!BandCoversFoundAnew::active()) {
        mayCover.assign(reaching.size(), 0);
        for (std::size_t k = 0, c = 0; k < reaching.size(); ++k) {
          while (c < covering.size() && covering[c] < reaching[k]) ++c;
          mayCover[k] = c < covering.size() && covering[c] == reaching[k] ? 1 : 0;
        }
        coverers = &mayCover;
      }
      keepUncoveredSegments(band, verbs, nodes, core, reaching.data(), reaching.size(), fewer,
                            coverers);
      // Where the top band's cover leaves few of its segments out, the bands would stroke most
      // of the piece's segments each: the piece is stroked whole.
      if (top == box.top && double(fewer.size()) > kFewerAtMost * double(within)) {
        strokeSegmentsInBox(cr, user, box, true, verbs, nodes, kept, count);
        return;
      }
      drawn = &fewer;
    }
    if (core.miters) {
      withMitredJoins(verbs, nodes, core, kept, count, firsts, *drawn, withJoins);
      drawn = &withJoins;
    }
    strokeSegmentsInBox(cr, user, band, true, verbs, nodes, drawn->data(), drawn->size());
  }
}

}  // namespace

void strokePieceInBox(cairo_t* cr, const cairo_matrix_t& user, const PieceBox& box, bool alone,
                      bool overdrawn, const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                      const StrokeCore& core, const uint32_t* segments, std::size_t count) {
  std::vector<uint32_t> kept, covering;
  std::vector<std::vector<uint32_t>> bands;
  const uint32_t* drawn = nullptr;
  std::size_t drawnCount = 0;
  switch (routeOfPiece(box, overdrawn, verbs, nodes, core, segments, count, kept, bands, drawn,
                       drawnCount, &covering)) {
    case PieceRoute::InBands:
      strokeInBands(cr, user, box, alone, verbs, nodes, core, segments, count);
      return;
    case PieceRoute::InSampledBands:
      strokeSampledBands(cr, user, box, alone, verbs, nodes, bands);
      return;
    case PieceRoute::Whole:
      // A piece under its box alone (along a curved clip) that left segments out.
      if (alone && !overdrawn && drawn != segments && box.height > kKeptBandHeight &&
          !PiecesKeptStrokedWhole::active() &&
          (!core.miters || double(drawnCount) <= kMitredKeptAtMost * box.width * box.height))
        strokeKeptInBands(cr, user, box, verbs, nodes, core, drawn, drawnCount, covering);
      else
        strokeSegmentsInBox(cr, user, box, alone, verbs, nodes, drawn, drawnCount);
      return;
  }
}

namespace {

/// strokeReducedPieceInBox strokes a strip's rows that it cannot show alike with the whole
/// path's segments; more than one row in this many, and the whole strip is drawn so.
constexpr std::size_t kRowsApartAtMost = 2;

/// By pixel row of [top, bottom), whether the stroke of a set of segments (in path order, as
/// buildPieceSegments strokes them) puts anything inside the row: within the half width of a
/// segment and of a join that is not mitred (Cairo's pen lies within its circle), within
/// nodeReach of a mitred join and of an end where the set's figure starts or stops (a cap), a
/// 256th more for Cairo's fixed point. A stroke that only meets a row's edge puts nothing in it.
std::vector<uint8_t> rowsWithContent(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                                     const StrokeCore& core, const std::vector<uint32_t>& segments,
                                     double top, double bottom) {
  std::vector<uint8_t> rows(static_cast<std::size_t>(bottom - top), 0);
  // Cairo's pen and offsets are the half width rounded to its fixed point, no farther out.
  const double joined = core.halfWidth + (onFixedPoint(core.halfWidth) ? 0.0 : 1.0 / 256);
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const uint32_t i = segments[k];
    const bool joinedBefore = k > 0 && segments[k - 1] + 1 == i;
    const bool joinedAfter = k + 1 < segments.size() && segments[k + 1] == i + 1;
    const double before =
        joinedBefore && !core.miters ? joined : nodeReach(verbs, nodes, core, i - 1);
    const double after = joinedAfter && !core.miters ? joined : nodeReach(verbs, nodes, core, i);
    const double low = std::min(nodes.ys[i - 1] - before, nodes.ys[i] - after);
    const double high = std::max(nodes.ys[i - 1] + before, nodes.ys[i] + after);
    const double from = std::max(top, std::floor(low));
    const double to = std::min(bottom, std::ceil(high));
    for (double r = from; r < to; ++r) rows[static_cast<std::size_t>(r - top)] = 1;
  }
  return rows;
}

/// Adds to sampled (by pixel row of [top, bottom)) the rows that the round joins where a set of
/// segments turns back along an upright line sample: Cairo puts the pen's vertices beyond the
/// node between the two sides' offsets, each a corner of edges that end there, and a row where
/// one lies below its top sub-row is sampled.
void addTurnedRows(const std::vector<PathVerb>& verbs, const DeviceNodes& nodes,
                   const StrokeCore& core, const std::vector<uint32_t>& segments, double top,
                   double bottom, std::vector<uint8_t>& sampled) {
  if (core.penVertices < 4) return;
  const int32_t n = core.penVertices;
  std::vector<double> below;
  for (int32_t k = 1; 2 * k < n; ++k)
    below.push_back(core.halfWidth * std::sin(2.0 * std::numbers::pi * k / n));
  const auto mark = [&](double y) {
    const int64_t subRow = cairoSubRow(y);
    if (subRow % kSubRows == 0) return;
    const double row = std::floor(static_cast<double>(subRow) / kSubRows);
    if (row >= top && row < bottom) sampled[static_cast<std::size_t>(row - top)] = 1;
  };
  for (std::size_t k = 0; k + 1 < segments.size(); ++k) {
    const uint32_t i = segments[k];
    if (segments[k + 1] != i + 1 || verbs[i + 1] != PathVerb::Line) continue;
    const double x = nodes.xs[i];
    if (nodes.xs[i - 1] != x || nodes.xs[i + 1] != x) continue;
    const double in = nodes.ys[i] - nodes.ys[i - 1], out = nodes.ys[i + 1] - nodes.ys[i];
    if (!(in * out < 0.0)) continue;
    // Down and back up turns below the node, up and back down above it.
    for (const double dy : below) mark(nodes.ys[i] + (in > 0.0 ? dy : -dy));
  }
}

}  // namespace

void strokeReducedPieceInBox(cairo_t* cr, const cairo_matrix_t& user, const PieceBox& box,
                             const StrokeCore& core, const PieceSegments& whole,
                             const PieceSegments& reduced) {
  std::vector<uint32_t> kept[2];
  std::vector<std::vector<uint32_t>> bands[2];
  const uint32_t* drawn[2] = {nullptr, nullptr};
  std::size_t drawnCount[2] = {0, 0};
  const PieceSegments* sets[2] = {&whole, &reduced};
  switch (routeOfPiece(box, true, whole.verbs, whole.nodes, core, whole.segments, whole.count,
                       kept[0], bands[0], drawn[0], drawnCount[0])) {
    case PieceRoute::InBands:
      strokeInBands(cr, user, box, false, whole.verbs, whole.nodes, core, whole.segments,
                    whole.count);
      return;
    case PieceRoute::InSampledBands:
      strokeSampledBands(cr, user, box, false, whole.verbs, whole.nodes, bands[0]);
      return;
    case PieceRoute::Whole:
      break;
  }
  // The reduced segments are drawn all, or those strokePieceInBox keeps where there are more
  // than the box has pixels.
  if (!(core.halfWidth > 0.0) || reduced.count == 0 ||
      routeOfPiece(box, false, reduced.verbs, reduced.nodes, core, reduced.segments, reduced.count,
                   kept[1], bands[1], drawn[1], drawnCount[1]) != PieceRoute::Whole) {
    strokeSegmentsInBox(cr, user, box, false, whole.verbs, whole.nodes, drawn[0], drawnCount[0]);
    return;
  }
  const double top = box.top, bottom = box.top + box.height;
  const std::vector<uint32_t> wholeDrawn(drawn[0], drawn[0] + drawnCount[0]);
  const std::vector<uint32_t> reducedDrawn(drawn[1], drawn[1] + drawnCount[1]);
  RowsReached wholeRows(whole.verbs, whole.nodes, core, wholeDrawn, top, bottom);
  RowsReached reducedRows(reduced.verbs, reduced.nodes, core, reducedDrawn, top, bottom);
  addTurnedRows(whole.verbs, whole.nodes, core, wholeDrawn, top, bottom, wholeRows.sampled);
  addTurnedRows(reduced.verbs, reduced.nodes, core, reducedDrawn, top, bottom, reducedRows.sampled);
  const std::vector<uint8_t> wholeContent =
      rowsWithContent(whole.verbs, whole.nodes, core, wholeDrawn, top, bottom);
  const std::vector<uint8_t> reducedContent =
      rowsWithContent(reduced.verbs, reduced.nodes, core, reducedDrawn, top, bottom);
  // A row where either set puts nothing inside the strip is empty there with both: the whole
  // path's segments left out lie on pixels that those kept cover wholly.
  const std::size_t rows = wholeRows.sampled.size();
  std::vector<uint8_t> alike(rows, 1);
  std::size_t apart = 0;
  for (std::size_t r = 0; r < rows; ++r)
    if (wholeContent[r] && reducedContent[r] && !(wholeRows.sampled[r] && reducedRows.sampled[r])) {
      alike[r] = 0;
      ++apart;
    }
  if (apart > rows / kRowsApartAtMost) {
    strokeSegmentsInBox(cr, user, box, false, whole.verbs, whole.nodes, drawn[0], drawnCount[0]);
    return;
  }
  // Each set strokes its rows clipped to them: a row's coverage comes from the edges that cross
  // it alone, as a band of rows takes it.
  for (std::size_t r = 0; r < rows;) {
    std::size_t end = r + 1;
    while (end < rows && alike[end] == alike[r]) ++end;
    const PieceBox band{box.left, top + double(r), box.width, double(end - r)};
    const int k = alike[r] ? 1 : 0;
    strokeSegmentsInBox(cr, user, band, false, sets[k]->verbs, sets[k]->nodes, drawn[k],
                        drawnCount[k]);
    r = end;
  }
}

}  // namespace cairopaint

}  // namespace grphcs
