// The rows of batched boxes that a later plain box writes again: thin columns by the hundred
// thousand stand in each pixel column, and where they fall from left to right each later one
// lies inside the one before, so the earlier ones' sides would be written almost whole again.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoFillStamps.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace grphcs {

namespace {

/// The rows that later boxes of one pair of left and right edges replace, as one interval.
struct Cover {
  int32_t right = std::numeric_limits<int32_t>::min();
  int32_t top = 0;
  int32_t bottom = 0;
};

/// Whether a stamp writes its colour into every pixel of its box, as a plain box does.
bool isWhole(const FillStamp& stamp) {
  int64_t full = 0;
  for (const FillStamp::Run& run : stamp.runs) {
    if (!run.isFull) return false;
    full += run.length;
  }
  return full == int64_t{stamp.width} * stamp.height;
}

}  // namespace

void CairoGraphics::trimCoveredBoxes() const {
  // A plain box replaces its pixels whatever was written there before it in the batch, so
  // going backwards, each box keeps only what no later plain box of its columns replaces.
  // One interval a column pair is enough for columns on one baseline.
  if (m_boxes.size() < 2) return;
  // Some painters flush after every few boxes (a pixel read back flushes the batch), so the
  // intervals are kept between flushes and only the columns a flush reached are reset.
  thread_local std::vector<Cover> covers;
  thread_local std::vector<std::size_t> reached;
  const auto width = static_cast<std::size_t>(std::max(m_size.width, 0));
  if (covers.size() < width) covers.resize(width);
  reached.clear();
  // Room for every column a flush may reach, so that nothing below can throw with intervals set.
  reached.reserve(std::min(m_boxes.size(), width));
  for (std::size_t i = m_boxes.size(); i-- > 0;) {
    Box& box = m_boxes[i];
    core::Rect& rect = box.rect;
    if (box.isTranslucent || rect.isEmpty() || rect.left < 0 || rect.left >= m_size.width) continue;
    const auto column = static_cast<std::size_t>(rect.left);
    Cover& cover = covers[column];
    const bool replaces = !box.stamp || ((box.color >> 24) == 0xFF && isWhole(*box.stamp));
    if (cover.right != rect.right) {
      if (replaces) {
        if (cover.right == Cover{}.right) reached.push_back(column);
        cover = Cover{rect.right, rect.top, rect.bottom};
      }
      continue;
    }
    if (rect.top >= cover.top && rect.bottom <= cover.bottom) {
      rect = core::Rect();
      continue;
    }
    if (!replaces) continue;
    // A stamp keeps its rows: a cut one would no longer match its coverage.
    if (rect.top < cover.top && rect.bottom >= cover.top && rect.bottom <= cover.bottom) {
      if (!box.stamp) rect.bottom = cover.top;
      cover.top = rect.top;
    } else if (rect.top >= cover.top && rect.top <= cover.bottom && rect.bottom > cover.bottom) {
      if (!box.stamp) rect.top = cover.bottom;
      cover.bottom = rect.bottom;
    } else if (rect.top <= cover.top && rect.bottom >= cover.bottom) {
      cover.top = rect.top;
      cover.bottom = rect.bottom;
    } else if (rect.height() > cover.bottom - cover.top) {
      // Apart from the rows covered so far: keep the taller.
      cover.top = rect.top;
      cover.bottom = rect.bottom;
    }
  }
  for (const std::size_t column : reached) covers[column] = Cover{};
}

}  // namespace grphcs
