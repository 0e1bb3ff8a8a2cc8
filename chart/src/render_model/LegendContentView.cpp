/*
 * Arranges the legend's items in a grid of equal cells and draws them over a background and a
 * frame. Styling takes the entries from the area and matches them to the items already there;
 * layout then gives each item its sample and text rectangles or hides it. preferredSize works out
 * the space for the same items beforehand and, given a target, leaves its text metrics in
 * m_measured, which the next layout uses up. Entries that change between the two call for
 * forgetMeasuredMetrics. itemsAt walks the same element list backwards to find what lies under a
 * point.
 */
#include "render_model/LegendContentView.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <utility>

#include "paint/PixelRounding.h"
#include "platform/grphcs/IGraphics.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

/// The gap between sample, text and cells at the context's line scale.
int32_t gapOf(const RenderTransform& context) {
  // At a line scale of 1.5 the gap is 3 pixels; at 0.2 it is 0.4 and rounds away to 0, so callers
  // must cope with no gap.
  return roundPixel(LegendContentView::kSpacing * context.lineWidthScale);
}

}  // namespace

LegendContentView::LegendContentView(LegendEntrySource* area, ViewContext* context)
    : CompositeView(area, context), m_area(area) {}

void LegendContentView::collectElements(const RenderTransform& context,
                                        std::vector<ShapeElement*>& elements) {
  // Must come before the elements are gathered: styling replaces m_items, and the raw pointers
  // below point into the items, which keep ownership.
  prepare(context, true);
  elements.push_back(&background());
  elements.push_back(&frame());
  for (const auto& item : m_items) item->collectElements(context, elements);
}

void LegendContentView::setZValue(int32_t z) {
  CompositeView::setZValue(z);
  // Kept because rebuildItems makes items later, and they must start at the same z as the rest.
  m_z = z;
  for (const auto& item : m_items) item->setZValue(z);
}

void LegendContentView::applyStyles(const RenderTransform& context) {
  applyBackgroundStyle(context);
  applyFrameStyle(context);
  if (m_area) rebuildItems(m_area->legendEntries());
}

void LegendContentView::rebuildItems(const std::vector<AreaStyleBlock>& blocks) {
  std::vector<std::shared_ptr<const AreaStyleBlock>> shared;
  shared.reserve(blocks.size());
  for (const AreaStyleBlock& block : blocks)
    shared.push_back(std::make_shared<AreaStyleBlock>(block));
  rebuildItems(shared);
}

// Matches by chart item, not by position, so entries may be reordered, added or dropped and the
// surviving ones keep their elements. Old items that no entry claims are released when m_items is
// replaced at the end.
void LegendContentView::rebuildItems(
    const std::vector<std::shared_ptr<const AreaStyleBlock>>& blocks) {
  std::vector<std::shared_ptr<LegendItemView>> items;
  items.reserve(blocks.size());
  // The old items sorted by chart item, equal ones in list order, each taken once through its
  // run's cursor: a legend of many series finds its items without searching the list per entry.
  std::vector<std::pair<ChartItemRef, std::size_t>> oldItems;
  oldItems.reserve(m_items.size());
  for (std::size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i]) oldItems.emplace_back(m_items[i]->entry().item, i);
  std::sort(oldItems.begin(), oldItems.end());
  // Indexed by the start of a run and counts the items already handed out from it. With old items
  // 1 and 4 standing for one chart item, the first such entry takes 1, the second takes 4 and a
  // third gets a new item.
  std::vector<std::size_t> taken(oldItems.size(), 0);
  // The new items lie in one pool that each shares, as the entries share their blocks: a legend
  // of many series makes no allocation an item. A pool lives while one of its items does.
  std::shared_ptr<std::deque<LegendItemView>> pool;
  for (const std::shared_ptr<const AreaStyleBlock>& shared : blocks) {
    const AreaStyleBlock& block = *shared;
    std::shared_ptr<LegendItemView> item;
    const auto run = std::lower_bound(oldItems.begin(), oldItems.end(), block.item,
                                      [](const std::pair<ChartItemRef, std::size_t>& old,
                                         const ChartItemRef& ref) { return old.first < ref; });
    const auto start = static_cast<std::size_t>(run - oldItems.begin());
    if (run != oldItems.end() && run->first == block.item) {
      const std::size_t next = start + taken[start];
      // The cursor may have passed the end of its run, so the chart item is compared again;
      // without this an entry could take its neighbour's item.
      if (next < oldItems.size() && oldItems[next].first == block.item) {
        // Leaves a null slot in m_items, which is harmless only because the whole list is replaced
        // before the method returns.
        item = std::move(m_items[oldItems[next].second]);
        ++taken[start];
      }
    }
    if (!item) {
      if (!pool) pool = std::make_shared<std::deque<LegendItemView>>();
      // The pointer shares the pool's ownership but points at one element. This needs a container
      // that never moves its elements while growing at the end, as a deque does and a vector does
      // not.
      item = std::shared_ptr<LegendItemView>(pool, &pool->emplace_back(context()));
    }
    item->setEntry(shared);
    item->setZValue(m_z);
    items.push_back(std::move(item));
  }
  const auto byOrder = [](const auto& a, const auto& b) {
    return a->entry().order < b->entry().order;
  };
  // Entries mostly come in order: a legend of many series is not sorted through a buffer of its
  // own for nothing.
  if (!std::is_sorted(items.begin(), items.end(), byOrder))
    std::stable_sort(items.begin(), items.end(), byOrder);
  m_items = std::move(items);
}

core::Size LegendContentView::preferredSize(const RenderTransform& context, bool columnFirst,
                                            const core::Size& maxSize) {
  prepare(context, false);
  invalidate();
  // Cleared first, so that an empty legend or a measure without a target cannot leave older
  // metrics for the next layout.
  m_measured.reset();
  core::Size content;
  if (!m_items.empty()) {
    const LegendItemMetrics metrics = itemMetrics(context);
    // Without a target nothing was measured, and the layout measures for itself.
    if (context.target) m_measured = metrics;
    content = sizeFor(metrics, columnFirst, maxSize);
  }
  const BorderMargins margins = borderMargins();
  return core::Size(addPixels(content.width, int64_t{margins.left} + margins.right),
                    addPixels(content.height, int64_t{margins.top} + margins.bottom));
}

LegendItemMetrics LegendContentView::itemMetrics(const RenderTransform& context) {
  LegendItemMetrics metrics;
  bool anyLine = false;
  for (const auto& item : m_items) {
    const core::Size size = item->measureText(context);
    // Half the line height is added as slack to the width: a text of 40 by 12 pixels counts as 46.
    metrics.textSpan = std::max(metrics.textSpan, addPixels(size.width, size.height / 2));
    metrics.lineHeight = std::max(metrics.lineHeight, size.height);
    anyLine = anyLine || item->entry().hasLine;
  }
  // When every text is empty there is still a sample to show, so the height of an X in the first
  // item's font stands in for the line height.
  if (metrics.lineHeight == 0 && !m_items.empty() && context.target) {
    core::KyLogFont font;
    if (ViewContext* presenter = this->context())
      presenter->makeElementLogicalFont(context, m_items.front()->entry().font(), font);
    core::Rect box;
    context.target->measureText(u"X", 1, 0, 0, font, 1, &box);
    metrics.lineHeight = rectHeight(box);
  }
  metrics.gap = gapOf(context);
  // One entry with a line widens the sample of all, which keeps the texts aligned: a line height
  // of 12 gives samples 24 wide, or 12 if no entry has a line.
  metrics.sampleWidth =
      roundPixel(metrics.lineHeight * (anyLine ? kSampleFactorWithLine : kSampleFactorPlain));
  return metrics;
}

core::Size LegendContentView::contentSize(const RenderTransform& context, bool columnFirst,
                                          const core::Size& maxSize) {
  if (m_items.empty()) return core::Size();
  return sizeFor(itemMetrics(context), columnFirst, maxSize);
}

core::Size LegendContentView::sizeFor(const LegendItemMetrics& m, bool columnFirst,
                                      const core::Size& maxSize) const {
  const int64_t n = static_cast<int64_t>(m_items.size());
  if (n == 0) return core::Size();
  // Sums and products are taken in 64 bits, since many items of large extent would overflow 32;
  // the size helper clamps the result. The examples below use a text span of 46, a line height of
  // 12, a gap of 2 and a sample of 24, so an item is 76 by 14.
  const int64_t itemHeight = int64_t{m.lineHeight} + m.gap;
  const int64_t itemWidth = int64_t{m.textSpan} + 3 * int64_t{m.gap} + m.sampleWidth;
  // Nothing measurable (no font, a scale that rounds every gap away) arranges nothing.
  if (itemHeight <= 0 || itemWidth <= 0) return core::Size();
  const int64_t maxWidth = maxSize.width;
  const int64_t maxHeight = maxSize.height;
  const int64_t rowsFit = maxHeight / itemHeight;
  const int64_t colsFit = maxWidth / itemWidth;
  auto size = [](int64_t w, int64_t h) {
    return core::Size(static_cast<int32_t>(std::clamp<int64_t>(w, INT32_MIN, INT32_MAX)),
                      static_cast<int32_t>(std::clamp<int64_t>(h, INT32_MIN, INT32_MAX)));
  };
  if (!columnFirst) {
    if (n <= colsFit && rowsFit > 0) return size(itemWidth * n, itemHeight);
    if (rowsFit < 2) return size(std::min(itemWidth * n, maxWidth), itemHeight);
    const int64_t cols = std::max<int64_t>(colsFit, 1);
    // The rows are rounded up from the columns that fit, and the columns are then counted again
    // from the rows to drop unused width. Four items in 240 by 100 could stand three abreast, but
    // they need two rows anyway, so two columns suffice: 152 by 28.
    const int64_t rows = std::clamp<int64_t>((n - 1) / cols + 1, 1, rowsFit);
    return size(std::min(((n - 1) / rows + 1) * itemWidth, maxWidth), itemHeight * rows);
  }
  if (rowsFit == 0) return core::Size();
  if (n <= rowsFit && colsFit > 0) return size(itemWidth, itemHeight * n);
  if (colsFit < 2) {
    // A zero maximum width wraps nothing: each item takes one line.
    const int64_t lines = maxWidth > 0 ? (itemWidth - 1) / maxWidth + 1 : 1;
    return size(std::min(itemWidth, maxWidth), std::min(lines * itemHeight * n, maxHeight));
  }
  // Ten items in 160 by 60 have four rows and two columns that fit. Three columns would be needed,
  // two are taken, and the five rows' 70 pixels are cut to 60.
  const int64_t cols = std::min((n - 1) / rowsFit + 1, colsFit);
  return size(itemWidth * cols, std::min(((n - 1) / cols + 1) * itemHeight, maxHeight));
}

void LegendContentView::layout(const RenderTransform& context) {
  // The measure's metrics serve this layout only; a later one measures again.
  const std::optional<LegendItemMetrics> measured = std::exchange(m_measured, std::nullopt);
  invalidate();
  const core::Rect& b = bounds();
  const ParamGeometry frameGeometry{float(b.left), float(b.top), float(b.right), float(b.bottom),
                                    0.0f};
  // Placed before the early returns, so background and frame follow the bounds even when no item
  // is shown.
  background().animateGeometryTo(frameGeometry);
  frame().animateGeometryTo(frameGeometry);
  if (m_items.empty()) return;
  const core::Rect& content = contentBounds();
  const int64_t width = rectWidth(content);
  const int64_t height = rectHeight(content);
  const int64_t n = static_cast<int64_t>(m_items.size());
  auto hideAll = [this] {
    for (const auto& item : m_items) item->setVisible(false);
  };
  // The sample is never narrower than nothing: a legend narrower than two gaps (a hidden one)
  // shows no item whatever the texts measure, so they are not measured.
  if (width < 2 * int64_t{gapOf(context)}) return hideAll();
  const LegendItemMetrics m = measured ? *measured : itemMetrics(context);
  if (width < int64_t{m.sampleWidth} + 2 * int64_t{m.gap}) return hideAll();
  const int64_t itemWidth = int64_t{m.textSpan} + 3 * int64_t{m.gap} + m.sampleWidth;
  int64_t cols = itemWidth > 0 ? width / itemWidth : 1;
  int64_t rows = 1;
  bool wrap = false;
  double cellWidth = 0.0;
  double cellHeight = 0.0;
  const double minimumCell = double(m.lineHeight) + m.gap;
  if (cols > 1) {
    if (cols >= n) {
      cols = n;
      rows = 1;
    } else {
      // Rounded up: seven items in three columns take three rows. With fewer items than columns,
      // the branch above lets the items share the full width instead.
      rows = (n + cols - 1) / cols;
    }
    cellWidth = double(width) / double(cols);
    cellHeight = std::max(minimumCell, double(height) / double(rows));
  } else {
    cols = 1;
    cellWidth = double(width);
    const double share = double(height) / double(n);
    // A single column needs one gap less than itemWidth, as no cell follows it: 74 instead of 76
    // in the example above.
    if (width >= int64_t{m.textSpan} + 2 * int64_t{m.gap} + m.sampleWidth) {
      cellHeight = std::max(minimumCell, share);
    } else if (share >= 2.0 * m.lineHeight + m.gap) {
      wrap = true;
      cellHeight = share;
    } else {
      cellHeight = std::max(minimumCell, share);
    }
  }
  const grphcs::TextOptions options{0, 1, wrap, true, true, 0, 4};
  int64_t column = 1;
  int64_t row = 1;
  int64_t x = content.left;
  int64_t y = content.top;
  for (const auto& item : m_items) {
    const int64_t sampleLeft = x + m.gap;
    const int64_t sampleRight = std::min<int64_t>(x + m.gap + m.sampleWidth, content.right);
    const int64_t sampleTop = y + roundPixel((cellHeight - m.lineHeight) * 0.5);
    const int64_t sampleBottom = sampleTop + m.lineHeight;
    // Skipping the rest also leaves the cell position where it is, so every later item fails the
    // same test and is hidden too.
    if (sampleBottom > content.bottom) {
      item->setVisible(false);
      continue;
    }
    item->setVisible(true);
    auto rectOf = [](int64_t l, int64_t t, int64_t r, int64_t bottom) {
      if (r <= l || bottom <= t) return core::Rect();
      return core::Rect(int32_t(l), int32_t(t), int32_t(r), int32_t(bottom));
    };
    const core::Rect sampleRect = rectOf(sampleLeft, sampleTop, sampleRight, sampleBottom);
    const core::Rect textRect =
        rectOf(sampleRight + m.gap, y, std::min<int64_t>(x + roundPixel(cellWidth), content.right),
               std::min<int64_t>(y + roundPixel(cellHeight), content.bottom));
    if (++column > cols) {
      column = 1;
      ++row;
    }
    // Computed from the index rather than by adding rounded widths, so rounding errors do not pile
    // up: three columns in 100 pixels start at 0, 33 and 67.
    x = content.left + roundPixel(double(column - 1) * cellWidth);
    y = content.top + roundPixel(double(row - 1) * cellHeight);
    item->setRects(sampleRect, textRect);
    item->setTextOptions(options);
  }
}

std::vector<ChartItemRef> LegendContentView::itemsAt(const PointF& point, bool firstOnly) {
  std::vector<ChartItemRef> found;
  const core::Point p = point.round();
  const core::Rect& content = contentBounds();
  if (p.x < content.left || p.x >= content.right || p.y < content.top || p.y >= content.bottom)
    return found;
  std::vector<ShapeElement*> elements;
  collectElements(RenderTransform(), elements);
  // Elements gathered later count as higher, so the walk starts at the end. Each match is added as
  // it comes, without removing repeats, and a sample and its hit box carry the same chart item.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!(*it)->hitTest(point)) continue;
    found.push_back((*it)->itemRef());
    if (firstOnly) break;
  }
  return found;
}

}  // namespace chart
