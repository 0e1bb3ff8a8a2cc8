// The pixels that an opaque line stroked right after a long fill paints over wholly: a dense
// area's line holds the band its values sweep, where the fill's edges are densest.
#include "CairoLineCover.h"

#include "CairoTargetDetail.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace grphcs {

namespace cairopaint {

namespace {

/// The strips the last pixelsHeldByLine on the thread found, and what it found them for.
struct KeptLineStrips {
  const PathData* line = nullptr;
  std::size_t verbs = 0, points = 0;
  Matrix transform;
  double offset = 0.0, reach = 0.0, left = 0.0, right = 0.0;
  std::size_t total = 0;
  LineStrips strips;
};
thread_local KeptLineStrips keptLineStrips;

}  // namespace

bool HeldPixels::anyIn(const PieceBox& box, std::vector<uint8_t>& out) const {
  const auto columnsOut = static_cast<std::size_t>(box.width);
  const auto rowsOut = static_cast<std::size_t>(box.height);
  out.assign(columnsOut * rowsOut, 0);
  bool any = false;
  for (std::size_t r = 0; r < rowsOut; ++r) {
    const double y = box.top + double(r) - top;
    if (y < 0.0 || y >= double(rows)) continue;
    const auto row = static_cast<std::size_t>(y);
    for (std::size_t c = 0; c < columnsOut; ++c) {
      const double x = box.left + double(c) - left;
      if (x < 0.0 || x >= double(columns)) continue;
      const uint8_t h = held[row * columns + static_cast<std::size_t>(x)];
      out[r * columnsOut + c] = h;
      any = any || h != 0;
    }
  }
  return any;
}

bool pixelsHeldByLine(cairo_t* cr, const PathData& line, const PenSpec& pen, bool isClosedShape,
                      const Matrix& transform, HeldPixels& out) {
  out = HeldPixels{};
  forgetLineStrips();
  if (FillsUnderLinesWhole::active() || line.verbs().size() > UINT32_MAX) return false;
  StrokeCore core{};
  double offset = 0.0;
  const auto found = std::make_shared<DeviceNodes>();
  const DeviceNodes& nodes = *found;
  if (!opaqueFrameOf(cr, pen, isClosedShape, transform, core, offset) ||
      !deviceNodesOf(line, transform, offset, *found))
    return false;
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  cairo_clip_extents(cr, &left, &top, &right, &bottom);
  if (std::floor(left) != left || std::floor(top) != top || std::floor(right) != right ||
      std::floor(bottom) != bottom || !(right > left) || !(bottom > top) || right - left > 1e5 ||
      bottom - top > 1e5)
    return false;
  const auto strips = static_cast<std::size_t>((right - left + kStripWidth - 1) / kStripWidth);
  // Each segment (by the verb that ends it) to the strips its stroke can reach.
  const std::vector<PathVerb>& verbs = line.verbs();
  std::vector<std::size_t> starts(strips + 1, 0);
  const auto reached = [&](std::size_t i, std::size_t& first, std::size_t& last) {
    const double low = std::min(nodes.xs[i - 1], nodes.xs[i]) - core.reach - left;
    const double high = std::max(nodes.xs[i - 1], nodes.xs[i]) + core.reach - left;
    if (!endsSegment(verbs[i]) || high < 0.0 || low >= right - left) return false;
    first = low <= 0.0 ? 0 : static_cast<std::size_t>(low / kStripWidth);
    // Clamped before the cast: a node may lie far beyond the box.
    last = static_cast<std::size_t>(std::min(double(strips - 1), std::floor(high / kStripWidth)));
    return true;
  };
  std::size_t total = 0;
  for (std::size_t i = 1; i < verbs.size(); ++i) {
    std::size_t first = 0, last = 0;
    if (!reached(i, first, last)) continue;
    for (std::size_t k = first; k <= last; ++k) ++starts[k + 1];
    total += last - first + 1;
    // A line of long segments across many strips holds few pixels for its cost.
    if (total > kStripMaximumRepeats * verbs.size() + strips) return false;
  }
  for (std::size_t k = 0; k < strips; ++k) starts[k + 1] += starts[k];
  std::vector<uint32_t> segments(total);
  {
    std::vector<std::size_t> filled(starts.begin(), starts.end() - 1);
    for (std::size_t i = 1; i < verbs.size(); ++i) {
      std::size_t first = 0, last = 0;
      if (!reached(i, first, last)) continue;
      for (std::size_t k = first; k <= last; ++k) segments[filled[k]++] = static_cast<uint32_t>(i);
    }
  }
  out.left = left;
  out.top = top;
  out.columns = static_cast<std::size_t>(right - left);
  out.rows = static_cast<std::size_t>(bottom - top);
  out.held.assign(out.columns * out.rows, 0);
  // The line's stroke, drawn in the same strips of the same segments (strokeInStrips), takes up
  // the covers found here.
  keepCoversOf(found);
  for (std::size_t k = 0; k < strips; ++k) {
    if (starts[k] == starts[k + 1]) continue;
    const double stripLeft = left + double(k) * kStripWidth;
    const std::vector<uint8_t> held =
        pixelsHeldWholly({stripLeft, top, double(kStripWidth), bottom - top}, nodes, core,
                         segments.data() + starts[k], starts[k + 1] - starts[k]);
    // The last strip reaches beyond the box, as the stroke's does.
    const auto w = static_cast<std::size_t>(std::min(double(kStripWidth), right - stripLeft));
    const std::size_t column = k * kStripWidth;
    for (std::size_t r = 0; r < out.rows; ++r)
      std::copy_n(held.begin() + static_cast<std::ptrdiff_t>(r * kStripWidth), w,
                  out.held.begin() + static_cast<std::ptrdiff_t>(r * out.columns + column));
  }
  keptLineStrips = KeptLineStrips{&line,
                                  verbs.size(),
                                  line.points().size(),
                                  transform,
                                  offset,
                                  core.reach,
                                  left,
                                  right,
                                  total,
                                  LineStrips{found, std::move(starts), std::move(segments)}};
  return true;
}

bool takeLineStrips(const PathData& line, const Matrix& transform, double offset, double reach,
                    double left, double right, std::size_t elements, LineStrips& out) {
  const KeptLineStrips& kept = keptLineStrips;
  if (LineStripsFoundAgain::active() || !kept.strips.nodes || kept.line != &line ||
      kept.verbs != line.verbs().size() || kept.points != line.points().size() ||
      !(kept.transform == transform) || kept.offset != offset || kept.reach != reach ||
      kept.left != left || kept.right != right ||
      kept.total > kStripMaximumRepeats * elements + (kept.strips.starts.size() - 1))
    return false;
  out = std::move(keptLineStrips.strips);
  forgetLineStrips();
  return true;
}

void forgetLineStrips() { keptLineStrips = KeptLineStrips{}; }

const HeldPixels* LineAfterFill::held() {
  if (!m_asked) {
    m_asked = true;
    m_found = pixelsHeldByLine(m_cr, m_line, m_pen, m_isClosedShape, m_transform, m_held);
  }
  return m_found ? &m_held : nullptr;
}

}  // namespace cairopaint

}  // namespace grphcs
