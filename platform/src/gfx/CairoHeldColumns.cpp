#include "CairoHeldColumns.h"

#include "CairoFillStamps.h"
#include "CairoTranslucentBoxes.h"
#include "CairoTranslucentStamps.h"

#include <algorithm>
#include <memory>

namespace grphcs {

void HeldColumns::begin(unsigned char* data, int stride, core::Size size) {
  m_data = data;
  m_stride = stride;
  m_size = size;
  m_held = 0;
  m_reach = core::Rect(size.width, 0, 0, 0);
  // Room for a whole column in each, so that nothing below allocates with pixels held.
  const auto height = static_cast<std::size_t>(std::max(size.height, 0));
  const auto block = static_cast<std::size_t>(kWholeBlock);
  const std::size_t room = (height + block - 1) / block * block + block;
  for (Column& column : m_columns) {
    column.x = -1;
    if (column.storage.size() < room) column.storage.resize(room);
    void* start = column.storage.data();
    std::size_t space = column.storage.size() * sizeof(uint32_t);
    column.pixels = static_cast<uint32_t*>(
        std::align(kWholeBlockAlignment, (room - block) * sizeof(uint32_t), start, space));
  }
}

bool HeldColumns::take(const core::Rect& box, uint32_t color, bool translucent) {
  if (box.right - box.left != 1 || box.left < 0 || box.left >= m_size.width || box.top < 0 ||
      box.bottom > m_size.height || box.top >= box.bottom)
    return false;
  // Only a tall translucent box starts holding a column: the others are written in place of a
  // column held, else into the image, where one write or blend of each of their pixels costs no
  // more. A held column pays off under the many blends of tall sides.
  const bool starts = translucent && box.bottom - box.top >= kTallestInPlace;
  if (!starts && m_held == 0) return false;
  Column* held = columnFor(box.left, starts);
  if (!held) return false;
  Column& column = *held;
  // An opaque box replaces its rows: they need not be read.
  hold(column, box.top, box.bottom, !translucent);
  if (translucent) {
    // The column's rows side by side, as one row of an image.
    blendWholeBlocks(column.pixels, box.top, box.bottom, color);
  } else {
    std::fill(column.pixels + box.top, column.pixels + box.bottom, color);
  }
  return true;
}

void HeldColumns::takeStamp(const FillStamp& stamp, const core::Point& corner,
                            const core::Rect& within, uint32_t premultiplied) {
  const int32_t top = std::max({within.top, corner.y, 0});
  const int32_t bottom = std::min({within.bottom, corner.y + stamp.height, m_size.height});
  if (top >= bottom) return;
  for (Column& column : m_columns) {
    if (column.x < 0 || column.x < within.left || column.x >= within.right || column.x < corner.x ||
        column.x >= corner.x + stamp.width)
      continue;
    hold(column, top, bottom, false);
    const uint8_t* coverage = stamp.coverage.data() +
                              static_cast<std::size_t>(top - corner.y) * stamp.width +
                              (column.x - corner.x);
    for (int32_t y = top; y < bottom; ++y, coverage += stamp.width) {
      if (*coverage == 0) continue;
      uint32_t& pixel = column.pixels[static_cast<std::size_t>(y)];
      pixel = TranslucentStamps::blendOver(premultiplied, *coverage, pixel);
    }
  }
}

uint32_t HeldColumns::heldWithin(const core::Rect& box, bool& rowsHeld) const {
  rowsHeld = true;
  if (m_held == 0 || box.right <= m_reach.left || box.left >= m_reach.right ||
      box.right - box.left > 32)
    return 0;
  uint32_t within = 0;
  for (const Column& column : m_columns) {
    if (column.x < 0 || column.x < box.left || column.x >= box.right) continue;
    within |= uint32_t{1} << (column.x - box.left);
    if (box.top < column.top || box.bottom > column.bottom) rowsHeld = false;
    for (std::size_t k = 0; k < column.gapCount; ++k)
      if (column.gaps[k].top < box.bottom && column.gaps[k].bottom > box.top) rowsHeld = false;
  }
  return within;
}

void HeldColumns::hold(Column& column, int32_t top, int32_t bottom, bool replaces) const {
  if (column.top == column.bottom) {
    if (!replaces) read(column, top, bottom);
    column.top = top;
    column.bottom = bottom;
    return;
  }
  // Rows between these and those held hold their own pixels in the image: read alike.
  if (top < column.top) {
    read(column, replaces ? std::min(bottom, column.top) : top, column.top);
    column.top = top;
  }
  if (bottom > column.bottom) {
    read(column, column.bottom, replaces ? std::max(top, column.bottom) : bottom);
    column.bottom = bottom;
  }
  if (column.gapCount != 0) fillGaps(column, top, bottom, replaces);
}

void HeldColumns::release(const core::Rect& box) {
  if (m_held == 0 || box.right <= m_reach.left || box.left >= m_reach.right) return;
  for (Column& column : m_columns) {
    // Free columns (x -1) lie left of the image: a stamp's box may reach there.
    if (column.x < 0 || column.x < box.left || column.x >= box.right) continue;
    const int32_t top = std::max(box.top, column.top);
    const int32_t bottom = std::min(box.bottom, column.bottom);
    if (top >= bottom) continue;
    write(column, top, bottom);
    giveBack(column, top, bottom);
  }
}

void HeldColumns::end() {
  for (Column& column : m_columns)
    if (column.x >= 0) writeBack(column);
}

HeldColumns::Column* HeldColumns::columnFor(int32_t x, bool starts) {
  ++m_uses;
  if (m_columns[m_last].x == x) {
    m_columns[m_last].lastUse = m_uses;
    return &m_columns[m_last];
  }
  std::size_t chosen = 0;
  for (std::size_t k = 0; k < m_columns.size(); ++k) {
    if (m_columns[k].x == x) {
      m_last = k;
      m_columns[k].lastUse = m_uses;
      return &m_columns[k];
    }
    // A free one, else the one used longest ago.
    if (m_columns[chosen].x >= 0 &&
        (m_columns[k].x < 0 || m_columns[k].lastUse < m_columns[chosen].lastUse))
      chosen = k;
  }
  if (!starts) return nullptr;
  Column& column = m_columns[chosen];
  if (column.x >= 0) writeBack(column);
  column.x = x;
  m_reach.left = std::min(m_reach.left, x);
  m_reach.right = std::max(m_reach.right, x + 1);
  column.top = column.bottom = 0;
  column.gapCount = 0;
  column.lastUse = m_uses;
  ++m_held;
  m_last = chosen;
  return &column;
}

void HeldColumns::read(Column& column, int32_t top, int32_t bottom) const {
  const uint32_t* at = pixelAt(column.x, top);
  const std::ptrdiff_t step = m_stride / static_cast<std::ptrdiff_t>(sizeof(uint32_t));
  for (int32_t y = top; y < bottom; ++y, at += step)
    column.pixels[static_cast<std::size_t>(y)] = *at;
}

void HeldColumns::write(const Column& column, int32_t top, int32_t bottom) const {
  const std::ptrdiff_t step = m_stride / static_cast<std::ptrdiff_t>(sizeof(uint32_t));
  const auto writeRows = [&](int32_t from, int32_t to) {
    uint32_t* at = pixelAt(column.x, from);
    for (int32_t y = from; y < to; ++y, at += step)
      *at = column.pixels[static_cast<std::size_t>(y)];
  };
  int32_t y = top;
  for (std::size_t k = 0; k < column.gapCount && y < bottom; ++k) {
    const Rows& gap = column.gaps[k];
    if (gap.bottom <= y) continue;
    writeRows(y, std::min(gap.top, bottom));
    y = std::max(y, gap.bottom);
  }
  if (y < bottom) writeRows(y, bottom);
}

void HeldColumns::fillGaps(Column& column, int32_t top, int32_t bottom, bool replaced) const {
  // Most boxes miss the gaps: the gaps are sorted, so those met come from the first one ending
  // below top.
  std::size_t met = 0;
  while (met < column.gapCount && column.gaps[met].bottom <= top) ++met;
  if (met == column.gapCount || column.gaps[met].top >= bottom) return;
  std::array<Rows, kMaxGaps> kept{};
  std::size_t count = 0;
  for (std::size_t k = 0; k < column.gapCount; ++k) {
    const Rows gap = column.gaps[k];
    const int32_t from = std::max(gap.top, top);
    const int32_t to = std::min(gap.bottom, bottom);
    if (from >= to) {
      kept[count++] = gap;
      continue;
    }
    // A gap split in two would leave one too many: it is read whole.
    const bool splits = gap.top < top && gap.bottom > bottom;
    if (splits && column.gapCount == kMaxGaps) {
      read(column, gap.top, from);
      read(column, to, gap.bottom);
      if (!replaced) read(column, from, to);
      continue;
    }
    if (!replaced) read(column, from, to);
    if (gap.top < from) kept[count++] = Rows{gap.top, from};
    if (to < gap.bottom) kept[count++] = Rows{to, gap.bottom};
  }
  column.gaps = kept;
  column.gapCount = count;
}

void HeldColumns::giveBack(Column& column, int32_t top, int32_t bottom) {
  // The gaps kept sorted and apart, the new one merged with those it meets.
  std::array<Rows, kMaxGaps + 1> gaps{};
  std::size_t count = 0;
  Rows added{top, bottom};
  bool placed = false;
  for (std::size_t k = 0; k < column.gapCount; ++k) {
    const Rows gap = column.gaps[k];
    if (gap.bottom < added.top) {
      gaps[count++] = gap;
    } else if (gap.top > added.bottom) {
      if (!placed) gaps[count++] = added;
      placed = true;
      gaps[count++] = gap;
    } else {
      added.top = std::min(added.top, gap.top);
      added.bottom = std::max(added.bottom, gap.bottom);
    }
  }
  if (!placed) gaps[count++] = added;
  // Gaps at either end are rows no longer held.
  std::size_t first = 0;
  if (gaps[0].top <= column.top) column.top = gaps[first++].bottom;
  if (count > first && gaps[count - 1].bottom >= column.bottom) column.bottom = gaps[--count].top;
  if (column.top >= column.bottom) {
    column.x = -1;
    --m_held;
    return;
  }
  if (count - first > kMaxGaps) {
    // Too many to keep: the column is written back whole, its old gaps left out.
    writeBack(column);
    return;
  }
  column.gapCount = count - first;
  std::copy(gaps.begin() + static_cast<std::ptrdiff_t>(first),
            gaps.begin() + static_cast<std::ptrdiff_t>(count), column.gaps.begin());
}

void HeldColumns::writeBack(Column& column) {
  write(column, column.top, column.bottom);
  column.x = -1;
  --m_held;
}

}  // namespace grphcs
