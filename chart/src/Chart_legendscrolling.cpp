#include "Chart.h"

// The legend's scroll bar, which the interaction link holds: the first item painters draw, and
// the scrolling the legend painter measures.

#include "paint/PaintContext.h"
#include "painters/LegendPainter.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

constexpr std::size_t kLegendScrollBar = static_cast<std::size_t>(host::kScrollBarLegend);

}  // namespace

int32_t Chart::legendFirstVisibleItem() const { return m_scrollBars[kLegendScrollBar].first; }

bool Chart::computeLegendScrolling() {
  ScrollBarState& bar = m_scrollBars[kLegendScrollBar];
  const LegendScrollRange range = LegendPainter(paintContext(nullptr, false)).computeScrolling();
  // Rows that fit reset only the first item; the last index and the page stay as they were.
  if (range.measured && !range.needed) {
    bar.first = 0;
    return false;
  }
  bar.last = range.last;
  bar.page = range.page;
  bar.first = range.first;
  return range.needed;
}

}  // namespace chart
