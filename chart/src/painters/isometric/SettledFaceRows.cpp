#include "painters/isometric/SettledFaceRows.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

/// Pixels beyond a shape's corners that Cairo's smoothing reaches.
constexpr int32_t kSmoothingReach = 2;
/// The farthest a mitre reaches past its corner, in pen widths: half the target's mitre limit of
/// ten widths.
constexpr float kMiterReachInWidths = 5.0f;

int32_t clampedRow(int64_t row) {
  return static_cast<int32_t>(std::clamp<int64_t>(row, INT32_MIN, INT32_MAX));
}

}  // namespace

int32_t SettledFaceRows::penReach(float width) {
  const float w = width >= 0.0f && width <= 64.0f ? width : 64.0f;
  return kSmoothingReach + static_cast<int32_t>(std::ceil(w * kMiterReachInWidths));
}

int32_t SettledFaceRows::frameReach(float width) {
  // Half the width past the edge at a right-angled corner, whatever the join, and the half
  // pixel by which a stroke of odd width is moved onto whole pixels.
  const float w = width >= 0.0f && width <= 64.0f ? width : 64.0f;
  return kSmoothingReach + static_cast<int32_t>(std::ceil(w));
}

int32_t SettledFaceRows::uprightReach(float width) {
  // A stroke one pixel wide moved onto whole pixels covers an upright line's own pixels, its
  // joins and caps within them; a pixel more is a margin.
  return width == 1.0f ? 1 : frameReach(width);
}

int32_t SettledFaceRows::outlineReach(const core::Point* corners, int32_t count, float width) {
  int32_t i = 1;
  while (i < count && corners[i] == corners[0]) ++i;
  bool straight = true;
  bool upright = true;
  if (i < count) {
    const int64_t dx = int64_t{corners[i].x} - corners[0].x;
    const int64_t dy = int64_t{corners[i].y} - corners[0].y;
    upright = dx == 0 || dy == 0;
    for (int32_t k = i + 1; k < count && straight; ++k)
      straight = dx * (int64_t{corners[k].y} - corners[0].y) ==
                 dy * (int64_t{corners[k].x} - corners[0].x);
  }
  if (straight && upright) return uprightReach(width);
  // Along one line every turn reverses the stroke, which a mitre limit bevels: the stroke keeps
  // within half its width of the line.
  return straight ? frameReach(width) : penReach(width);
}

core::Rect SettledFaceRows::reachOf(const core::Point* corners, int32_t count, int32_t reach) {
  int64_t left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (int32_t k = 1; k < count; ++k) {
    left = std::min<int64_t>(left, corners[k].x);
    right = std::max<int64_t>(right, corners[k].x);
    top = std::min<int64_t>(top, corners[k].y);
    bottom = std::max<int64_t>(bottom, corners[k].y);
  }
  return core::Rect(clampedRow(left - reach), clampedRow(top - reach),
                    clampedRow(right + reach + 1), clampedRow(bottom + reach + 1));
}

com::ComPtr<grphcs::GraphicsPixelReader> SettledFaceRows::pixelReaderOf(grphcs::IGraphics* target) {
  if (!target) return {};
  com::ComPtr<grphcs::GraphicsPixelReader> reader =
      com::queryInterface<grphcs::GraphicsPixelReader>(target);
  if (!reader) return {};
  // A target that answers but keeps a recording reads nothing.
  grphcs::Matrix transform;
  std::vector<uint32_t> probe;
  if (FAILED(target->getTransform(&transform)) || !transform.isIdentity() ||
      !reader->readPixels(core::Rect(0, 0, 1, 1), probe))
    return {};
  return reader;
}

SettledFaceRows::SettledFaceRows(grphcs::IGraphics* target)
    : m_target(target), m_reader(pixelReaderOf(target)) {}

void SettledFaceRows::begin(uint32_t color, int32_t left, int32_t right) {
  if (!m_reader) return;
  if (m_known && color == m_color && left == m_left && right == m_right) return;
  m_known = left < right;
  m_color = color;
  m_left = left;
  m_right = right;
  std::fill(m_rows.begin(), m_rows.end(), uint8_t{0});
}

bool SettledFaceRows::settled(int32_t row) const {
  return row >= 0 && static_cast<std::size_t>(row) < m_rows.size() &&
         m_rows[static_cast<std::size_t>(row)] != 0;
}

void SettledFaceRows::setRows(int32_t top, int32_t bottom, bool settled) {
  top = std::max(top, 0);
  bottom = std::min(bottom, grphcs::IGraphicsFactory::kMaxDimension);
  if (top >= bottom) return;
  if (settled && m_rows.size() < static_cast<std::size_t>(bottom))
    m_rows.resize(static_cast<std::size_t>(bottom), uint8_t{0});
  const std::size_t end = std::min(m_rows.size(), static_cast<std::size_t>(bottom));
  for (std::size_t r = static_cast<std::size_t>(top); r < end; ++r) m_rows[r] = settled ? 1 : 0;
}

void SettledFaceRows::watch(const core::Rect& box) {
  if (!m_known || box.right <= m_left || box.left >= m_right) return;
  int32_t top = std::max(box.top, 0);
  int32_t bottom = static_cast<int32_t>(std::min<int64_t>(box.bottom, int64_t(m_rows.size())));
  while (top < bottom && !settled(top)) ++top;
  while (bottom > top && !settled(bottom - 1)) --bottom;
  if (top >= bottom) return;
  if (m_watchedCount == m_watched.size()) m_watched.emplace_back();
  Watched& watched = m_watched[m_watchedCount];
  if (!m_reader->readPixels(core::Rect(m_left, top, m_right, bottom), watched.pixels)) {
    setRows(top, bottom, false);
    return;
  }
  watched.top = top;
  watched.bottom = bottom;
  ++m_watchedCount;
}

void SettledFaceRows::unwatch() {
  const std::size_t width = static_cast<std::size_t>(m_right - m_left);
  for (std::size_t k = 0; k < m_watchedCount; ++k) {
    const Watched& watched = m_watched[k];
    if (!m_reader->readPixels(core::Rect(m_left, watched.top, m_right, watched.bottom), m_after) ||
        m_after.size() != watched.pixels.size()) {
      setRows(watched.top, watched.bottom, false);
      continue;
    }
    for (int32_t row = watched.top; row < watched.bottom; ++row) {
      const std::size_t at = static_cast<std::size_t>(row - watched.top) * width;
      if (!std::equal(watched.pixels.begin() + static_cast<std::ptrdiff_t>(at),
                      watched.pixels.begin() + static_cast<std::ptrdiff_t>(at + width),
                      m_after.begin() + static_cast<std::ptrdiff_t>(at)))
        setRows(row, row + 1, false);
    }
  }
  m_watchedCount = 0;
}

void SettledFaceRows::fillInside(int32_t top, int32_t bottom, const grphcs::BrushBase* brush) {
  const core::Rect band(m_left, top, m_right, bottom);
  const bool read = m_reader->readPixels(band, m_before);
  m_target->fillRectangle(brush, band, nullptr);
  if (!read || !m_reader->readPixels(band, m_after) || m_after.size() != m_before.size()) return;
  const std::size_t width = static_cast<std::size_t>(m_right - m_left);
  for (int32_t row = top; row < bottom; ++row) {
    const std::size_t at = static_cast<std::size_t>(row - top) * width;
    if (std::equal(m_before.begin() + static_cast<std::ptrdiff_t>(at),
                   m_before.begin() + static_cast<std::ptrdiff_t>(at + width),
                   m_after.begin() + static_cast<std::ptrdiff_t>(at)))
      setRows(row, row + 1, true);
  }
}

void SettledFaceRows::fillFramed(const core::Rect& rect, const grphcs::BrushBase* brush,
                                 const grphcs::PenSpec& frame) {
  // What the frame reaches along each of its edges; a fill of the brush leaves known rows as
  // they are.
  const int32_t reach = uprightReach(frame.width);
  const core::Point corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(),
                                  rect.bottomLeft()};
  auto watchFrame = [&] {
    for (int32_t k = 0; k < 4; ++k) {
      const core::Point edge[2] = {corners[k], corners[(k + 1) % 4]};
      watch(reachOf(edge, 2, reach));
    }
  };
  if (!m_known || rect.left > m_left || rect.right < m_right || rect.top >= rect.bottom) {
    watchFrame();
    m_target->fillRectangle(brush, rect, &frame);
    unwatch();
  } else {
    // Each pixel of the rectangle is filled once, as by the whole fill: the columns either side
    // of the inside in full, the inside row by row where it may still change.
    if (rect.left < m_left)
      m_target->fillRectangle(brush, core::Rect(rect.left, rect.top, m_left, rect.bottom), nullptr);
    if (m_right < rect.right)
      m_target->fillRectangle(brush, core::Rect(m_right, rect.top, rect.right, rect.bottom),
                              nullptr);
    for (int32_t row = rect.top; row < rect.bottom;) {
      if (settled(row)) {
        ++row;
        ++m_rowsLeftOut;
        continue;
      }
      int32_t end = row + 1;
      while (end < rect.bottom && !settled(end)) ++end;
      fillInside(row, end, brush);
      row = end;
    }
    if (!drawFrameAroundKnownRows(rect, brush, frame)) {
      watchFrame();
      m_target->drawRectangle(&frame, rect);
      unwatch();
    }
  }
}

bool SettledFaceRows::drawFrameAroundKnownRows(const core::Rect& rect,
                                               const grphcs::BrushBase* brush,
                                               const grphcs::PenSpec& frame) {
  // A solid pen of one pixel with mitred corners, moved onto whole pixels, covers the rows of
  // the rectangle's top and bottom from its left column to its right one and those columns in
  // between wholly, each pixel once: the frame is those boxes filled in its colour. Where that
  // colour is the brush's, its boxes leave the known rows of the inside as they are; the
  // columns either side of the inside are no known row's.
  if (frame.width != 1.0f || frame.dashStyle != grphcs::kDashSolid ||
      frame.lineJoin != grphcs::kJoinMiter || frame.alignment != grphcs::kPenCenter ||
      (frame.color >> 24) == 0 || !brush || brush->kind() != grphcs::kBrushSolid ||
      static_cast<const grphcs::BrushSpec*>(brush)->color != frame.color || rect.left >= m_left ||
      rect.right < m_right || rect.top >= rect.bottom || rect.right == INT32_MAX ||
      rect.bottom == INT32_MAX)
    return false;
  const grphcs::BrushSpec pen(frame.color);
  for (const int32_t row : {rect.top, rect.bottom}) {
    const core::Rect side(rect.left, row, rect.right + 1, row + 1);
    if (settled(row)) {
      m_target->fillRectangle(&pen, core::Rect(side.left, row, m_left, row + 1), nullptr);
      if (m_right < side.right)
        m_target->fillRectangle(&pen, core::Rect(m_right, row, side.right, row + 1), nullptr);
      ++m_rowsLeftOut;
    } else {
      m_target->fillRectangle(&pen, side, nullptr);
    }
  }
  if (rect.top + 1 < rect.bottom) {
    m_target->fillRectangle(&pen, core::Rect(rect.left, rect.top + 1, rect.left + 1, rect.bottom),
                            nullptr);
    m_target->fillRectangle(&pen, core::Rect(rect.right, rect.top + 1, rect.right + 1, rect.bottom),
                            nullptr);
  }
  return true;
}

}  // namespace chart
