// Frames of small polygons written through stamps of what Cairo's stroke covers, each stroked
// once by Cairo on a transparent A8 surface.
#include "CairoFrameStamps.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "CairoTargetDetail.h"
#include "platform/grphcs/CairoGraphics.h"

namespace grphcs {

namespace {

/// Blank pixels about the stroke's farthest reach.
constexpr int32_t kMargin = 2;
/// Wider pens are stroked by Cairo itself.
constexpr float kMaxWidth = 8.0f;

template <class T>
void append(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

bool FrameStamps::movesWhole(const core::Point* corners, std::size_t count) {
  if (count < 3) return false;
  // Per edge: 0 along a row or column, +1 or -1 along a diagonal by the sign of dx * dy.
  auto kindOf = [&](std::size_t i, int32_t& kind) {
    const core::Point& a = corners[i];
    const core::Point& b = corners[(i + 1) % count];
    const int64_t dx = int64_t{b.x} - a.x, dy = int64_t{b.y} - a.y;
    if (dx == 0 && dy == 0) return false;
    if (dx == 0 || dy == 0) {
      kind = 0;
      return true;
    }
    if (std::llabs(dx) != std::llabs(dy)) return false;
    kind = (dx > 0) == (dy > 0) ? 1 : -1;
    return true;
  };
  int32_t first = 0;
  if (!kindOf(0, first)) return false;
  int32_t previous = first;
  for (std::size_t i = 1; i <= count; ++i) {
    int32_t kind = first;
    if (i < count && !kindOf(i, kind)) return false;
    if (kind != 0 && previous != 0 && kind != previous) return false;
    previous = kind;
  }
  return true;
}

const FillStamp* FrameStamps::find(const core::Point* corners, std::size_t count,
                                   const PenSpec& pen, cairo_antialias_t antialias,
                                   double tolerance, core::Point& corner) {
  if (!(pen.width > 0.0f && pen.width <= kMaxWidth) || pen.dashStyle != kDashSolid ||
      pen.alignment == kPenInset || (pen.color >> 24) != 0xFFu || !movesWhole(corners, count))
    return nullptr;
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  for (std::size_t i = 0; i < count; ++i) {
    left = std::min(left, corners[i].x);
    right = std::max(right, corners[i].x);
    top = std::min(top, corners[i].y);
    bottom = std::max(bottom, corners[i].y);
  }
  if (int64_t{right} - left > kMaxExtent || int64_t{bottom} - top > kMaxExtent) return nullptr;
  // A mitre reaches at most half the miter limit's widths from its corner; the pixel offset
  // adds half a pixel.
  const int32_t pad =
      static_cast<int32_t>(std::ceil(pen.width * 0.5 * cairopaint::kMiterLimit)) + 1 + kMargin;
  if (left < INT32_MIN / 2 || top < INT32_MIN / 2 || right > INT32_MAX / 2 ||
      bottom > INT32_MAX / 2)
    return nullptr;
  corner = core::Point(left - pad, top - pad);
  const int32_t width = right - left + 2 * pad + 1;
  const int32_t height = bottom - top + 2 * pad + 1;
  std::string& key = m_key;
  key.clear();
  m_relative.clear();
  for (std::size_t i = 0; i < count; ++i) {
    m_relative.emplace_back(corners[i].x - corner.x, corners[i].y - corner.y);
    append(key, m_relative.back().x);
    append(key, m_relative.back().y);
  }
  append(key, pen.width);
  append(key, pen.lineJoin);
  append(key, pen.startCap);
  append(key, pen.endCap);
  append(key, antialias);
  append(key, tolerance);
  if (m_last && key == m_lastKey) return m_last;
  if (auto it = m_stamps.find(key); it != m_stamps.end()) {
    if (!it->second) return nullptr;
    m_lastKey = key;
    return m_last = it->second.get();
  }
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (m_stamps.size() >= kMaxStamps || m_bytes + bytes > kMaxBytes) return nullptr;

  auto stamp = std::make_unique<FillStamp>();
  stamp->width = width;
  stamp->height = height;
  // The very stroke the target makes, of the polygon moved to the stamp's corner.
  shapes::polygon(m_path, m_relative, true);
  PenSpec opaque = pen;
  opaque.color = 0xFF000000u;
  const bool made = coverageOf(
      width, height, antialias, tolerance,
      [&](cairo_t* cr) { cairopaint::stroke(cr, m_path, opaque, true, Matrix{}); },
      stamp->coverage);
  // The margin must stay blank: a stroke reaching it might have been cut by the surface's edge.
  const auto blankMargin = [&] {
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        if ((x < kMargin || y < kMargin || x >= width - kMargin || y >= height - kMargin) &&
            stamp->coverage[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)])
          return false;
    return true;
  };
  if (!made || !blankMargin()) {
    // Left to Cairo from now on, without trying again.
    m_stamps.emplace(key, nullptr);
    return nullptr;
  }
  setRunsAndRims(*stamp);
  const FillStamp* found = stamp.get();
  m_bytes += bytes + found->runs.size() * sizeof(FillStamp::Run) +
             found->rims.size() * sizeof(FillStamp::Rim) +
             found->rows.size() * sizeof(FillStamp::Row);
  m_stamps.emplace(key, std::move(stamp));
  m_lastKey = key;
  return m_last = found;
}

bool CairoGraphics::batchFrameStamp(const ops::FillPolygon& polygon) {
  if (!polygon.framePen || !m_detail->state.transform().isIdentity() ||
      cairo_get_operator(m_cr) != CAIRO_OPERATOR_OVER || cairo_get_group_target(m_cr) != m_surface)
    return false;
  core::Rect clip;
  if (!pixelClip(clip)) return false;
  core::Point corner;
  const FillStamp* stamp =
      m_detail->frameStamps.find(polygon.points.data(), polygon.points.size(), *polygon.framePen,
                                 cairo_get_antialias(m_cr), cairo_get_tolerance(m_cr), corner);
  if (!stamp) return false;
  // Cairo's stroke that reaches the clip's edge is cut there; leave it to Cairo.
  if (corner.x < clip.left || corner.y < clip.top ||
      int64_t{corner.x} + stamp->width > clip.right ||
      int64_t{corner.y} + stamp->height > clip.bottom)
    return false;
  if (m_boxes.size() >= kMaxBatchedBoxes) flushBoxes();
  m_boxes.push_back(
      Box{core::Rect(corner.x, corner.y, corner.x + stamp->width, corner.y + stamp->height),
          polygon.framePen->color, stamp});
  return true;
}

}  // namespace grphcs
