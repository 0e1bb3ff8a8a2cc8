#include "paint/HitRegionIndex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace chart {

namespace {

/// Filed entries allowed per region: the regions spanning most cells beyond this budget are
/// tested wherever the point lies instead, which bounds the index's size for any store.
constexpr int64_t kEntriesPerRegion = 8;
constexpr int64_t kEntriesAlways = 1024;

constexpr double kLowestPixel = std::numeric_limits<int32_t>::min();
constexpr double kHighestPixel = std::numeric_limits<int32_t>::max();

/// The median of the values (reordered).
int64_t medianOf(std::vector<int64_t>& values) {
  auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace

int64_t HitRegionIndex::columnOf(double x) const {
  return static_cast<int64_t>(std::floor((x - m_originX) / m_cellWidth));
}

int64_t HitRegionIndex::rowOf(double y) const {
  return static_cast<int64_t>(std::floor((y - m_originY) / m_cellHeight));
}

void HitRegionIndex::build(const std::deque<ChartHitRegion>& regions) {
  *this = HitRegionIndex();
  m_boxes.resize(regions.size());
  // Boxes in whole pixels: a query point is whole, so x >= left holds exactly when x >= ceil(left).
  std::vector<uint32_t> filed;
  filed.reserve(regions.size());
  for (std::size_t i = 0; i < regions.size(); ++i) {
    std::array<double, 4> bounds{};
    switch (regions[i].hitBounds(bounds)) {
      case ChartHitRegion::Reach::Nowhere:
        continue;
      case ChartHitRegion::Reach::Anywhere:
        m_boxes[i] = Box{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(),
                         std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
        m_wideRegions.push_back(static_cast<uint32_t>(i));
        continue;
      case ChartHitRegion::Reach::Box:
        break;
    }
    const double left = std::ceil(bounds[0]), top = std::ceil(bounds[1]);
    const double right = std::floor(bounds[2]), bottom = std::floor(bounds[3]);
    if (left > right || top > bottom || left > kHighestPixel || top > kHighestPixel ||
        right < kLowestPixel || bottom < kLowestPixel)
      continue;
    m_boxes[i] = Box{static_cast<int32_t>(std::max(left, kLowestPixel)),
                     static_cast<int32_t>(std::max(top, kLowestPixel)),
                     static_cast<int32_t>(std::min(right, kHighestPixel)),
                     static_cast<int32_t>(std::min(bottom, kHighestPixel))};
    filed.push_back(static_cast<uint32_t>(i));
  }
  if (filed.empty()) return;

  // The grid spans the filed boxes; its cells are about as large as a typical box, and there are
  // about as many cells as boxes, so a box falls in few cells and a cell holds few boxes.
  int64_t left = std::numeric_limits<int64_t>::max(), top = left;
  int64_t right = std::numeric_limits<int64_t>::min(), bottom = right;
  std::vector<int64_t> widths, heights;
  widths.reserve(filed.size());
  heights.reserve(filed.size());
  for (uint32_t i : filed) {
    const Box& box = m_boxes[i];
    left = std::min<int64_t>(left, box.left);
    top = std::min<int64_t>(top, box.top);
    right = std::max<int64_t>(right, box.right);
    bottom = std::max<int64_t>(bottom, box.bottom);
    widths.push_back(int64_t{box.right} - box.left + 1);
    heights.push_back(int64_t{box.bottom} - box.top + 1);
  }
  const double width = static_cast<double>(right - left + 1),
               height = static_cast<double>(bottom - top + 1);
  const double count = static_cast<double>(filed.size());
  const double side = std::sqrt(width * height / count);
  const double cellWidth = std::max({1.0, side, static_cast<double>(medianOf(widths))});
  const double cellHeight = std::max({1.0, side, static_cast<double>(medianOf(heights))});
  const double maxCells = 2.0 * count + 16.0;
  m_columns = static_cast<int64_t>(std::clamp(std::ceil(width / cellWidth), 1.0, maxCells));
  m_rows = static_cast<int64_t>(
      std::clamp(std::ceil(height / cellHeight), 1.0,
                 std::max(1.0, std::floor(maxCells / static_cast<double>(m_columns)))));
  m_originX = static_cast<double>(left);
  m_originY = static_cast<double>(top);
  m_cellWidth = width / static_cast<double>(m_columns);
  m_cellHeight = height / static_cast<double>(m_rows);

  struct Span {
    int64_t column0, column1, row0, row1;
  };
  auto spanOf = [this](const Box& box) {
    return Span{std::clamp<int64_t>(columnOf(box.left), 0, m_columns - 1),
                std::clamp<int64_t>(columnOf(box.right), 0, m_columns - 1),
                std::clamp<int64_t>(rowOf(box.top), 0, m_rows - 1),
                std::clamp<int64_t>(rowOf(box.bottom), 0, m_rows - 1)};
  };
  auto cellsOf = [](const Span& s) { return (s.column1 - s.column0 + 1) * (s.row1 - s.row0 + 1); };

  // The widest span that may still be filed: smaller spans first, within the entry budget.
  const std::size_t cells = static_cast<std::size_t>(m_columns * m_rows);
  std::vector<uint32_t> spanCounts(cells + 1, 0);
  for (uint32_t i : filed) ++spanCounts[static_cast<std::size_t>(cellsOf(spanOf(m_boxes[i])))];
  const int64_t budget = kEntriesPerRegion * static_cast<int64_t>(filed.size()) + kEntriesAlways;
  int64_t spent = 0, widestFiled = 0;
  for (std::size_t span = 1; span <= cells; ++span) {
    const int64_t cost = static_cast<int64_t>(span) * spanCounts[span];
    if (spent + cost > budget) break;
    spent += cost;
    widestFiled = static_cast<int64_t>(span);
  }
  auto isWide = [&](const Span& s) { return cellsOf(s) > widestFiled; };

  m_cellStarts.assign(cells + 1, 0);
  for (uint32_t i : filed) {
    const Span s = spanOf(m_boxes[i]);
    if (isWide(s)) continue;
    for (int64_t row = s.row0; row <= s.row1; ++row)
      for (int64_t column = s.column0; column <= s.column1; ++column)
        ++m_cellStarts[static_cast<std::size_t>(row * m_columns + column) + 1];
  }
  for (std::size_t c = 0; c < cells; ++c) m_cellStarts[c + 1] += m_cellStarts[c];
  m_cellRegions.resize(m_cellStarts[cells]);
  std::vector<uint32_t> next(m_cellStarts.begin(), m_cellStarts.end() - 1);
  // Filing in store order keeps every cell's list ascending; the wide list is merged in the same
  // order, so a search meets the candidates as a walk of the store would.
  std::vector<uint32_t> wide;
  for (uint32_t i : filed) {
    const Span s = spanOf(m_boxes[i]);
    if (isWide(s)) {
      wide.push_back(i);
      continue;
    }
    for (int64_t row = s.row0; row <= s.row1; ++row)
      for (int64_t column = s.column0; column <= s.column1; ++column)
        m_cellRegions[next[static_cast<std::size_t>(row * m_columns + column)]++] = i;
  }
  std::vector<uint32_t> merged(m_wideRegions.size() + wide.size());
  std::merge(m_wideRegions.begin(), m_wideRegions.end(), wide.begin(), wide.end(), merged.begin());
  m_wideRegions = std::move(merged);
}

}  // namespace chart
