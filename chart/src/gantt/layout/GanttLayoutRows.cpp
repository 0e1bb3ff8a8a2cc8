/*
 * Works out how tall bars and rows are. One walk over the intervals counts the links of each row
 * and stores which interval ends last; the bar height then follows from margins, text and link
 * widths. From there either the content and the routed links decide the row height, or the body
 * height is divided among the rows and whatever does not fit is dropped. The link count must come
 * first, and wrapped text needs the pixels per second to be set already.
 */
#include "gantt/layout/GanttLayoutEngine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "gantt/layout/GanttLayoutMath.h"
#include "gantt/layout/GanttPointRowCounts.h"
#include "platform/core/Int32Conversion.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr int32_t kStretchNone = 0;
constexpr int32_t kStretchRowsAndData = 2;
constexpr int32_t kTextDontShow = 2;
constexpr int32_t kPlacementWrap = 2;
constexpr int32_t kLinkBeginEnd = 0;
constexpr int32_t kLinkEndBegin = 2;
constexpr int32_t kLinkEndEnd = 3;

// Together with arrivesAtEnd this splits a link type into its two edges: type 2 leaves from an End
// and arrives at a Begin, type 0 the other way round.
bool leavesFromEnd(int32_t linkType) {
  return linkType == kLinkEndBegin || linkType == kLinkEndEnd;
}
bool arrivesAtEnd(int32_t linkType) { return linkType == kLinkBeginEnd || linkType == kLinkEndEnd; }

}  // namespace

// Fills the per-value cache that fitWholeInterval reads later in the pass, and maxRowLinks, which
// reserves the lanes. Links are counted per interval, so a link between two intervals of one row
// counts twice for that row.
void GanttLayoutEngine::countRowLinks() {
  GanttLayoutSource& source = *m_source;
  DataIntervalSpan span;
  for (const GanttValuePosition& position : valuePositions()) {
    GanttValueLayoutCache cache;
    bool hasFirst = false;
    core::Date firstBegin;
    int32_t links = 0;
    for (const GanttIntervalFacts& interval : source.valueIntervals(position)) {
      if (interval.isValid) span.add(interval.begin, interval.end);
      // The first interval seeds both comparisons, so no date has to stand for "none yet". A value
      // without intervals stores the default cache.
      if (!hasFirst) {
        hasFirst = true;
        cache.firstIntervalId = cache.lastIntervalId = interval.id;
        firstBegin = interval.begin;
        cache.lastEnd = interval.end;
      } else {
        // Ties keep the interval met earlier.
        if (interval.begin.ticks() < firstBegin.ticks()) {
          cache.firstIntervalId = interval.id;
          firstBegin = interval.begin;
        }
        // The last interval is the one with the greatest end, not the one met last: with ends 5, 9
        // and 9 it is the second.
        if (interval.end.ticks() > cache.lastEnd.ticks()) {
          cache.lastIntervalId = interval.id;
          cache.lastEnd = interval.end;
        }
      }
      bool endAttached = false;
      for (const GanttLinkFacts& link : source.intervalLinks(interval.id)) {
        ++links;
        const bool isFirst = link.firstIntervalId == interval.id;
        if (isFirst ? leavesFromEnd(link.linkType) : arrivesAtEnd(link.linkType))
          endAttached = true;
      }
      // An interval that has just become the last one also passes this test, so its own result,
      // even false, replaces the flag of the interval it displaced.
      if (cache.lastIntervalId == interval.id) cache.endLinked = endAttached;
    }
    m_fields.maxRowLinks = std::max(m_fields.maxRowLinks, links);
    source.setValueLayout(position, cache);
  }
  // The pass needs the data interval later: this walk has seen every interval.
  if (m_inLayoutPass) m_passDataInterval = span;
  m_fields.selectionFrameWidth = 2;
}

// One height serves all bars. With no body area or no rows it stays at the 0 set by resetLayout.
void GanttLayoutEngine::computeBarHeight(grphcs::IGraphics& target) {
  GanttLayoutSource& source = *m_source;
  GanttLayoutFields& f = m_fields;
  if (!hasArea(f.bodyRect) || rowCount() == 0) return;
  const bool textShown = source.intervalTextRepresentation() != kTextDontShow;
  const bool stretched = source.verticalStretch() != kStretchNone;
  f.barHeight = f.barTextMargin.top + f.barTextMargin.bottom;
  // The line of text is left out only when rows are stretched and the text is hidden. With margins
  // of 3 and 3 and a digit of 12 the bar starts at 18, or at 6 without text.
  if (!(stretched && !textShown)) f.barHeight += f.digitHeight;

  const std::vector<GanttLinkFacts> links = source.links();
  if (!links.empty()) {
    // An anchor is an interval edge: (interval id, at its End). Whether a start anchor is also an
    // arrival one is found in two sorted lists (two trees would take a node an anchor).
    std::vector<std::pair<uint64_t, bool>> starts;
    std::vector<std::pair<uint64_t, bool>> ends;
    starts.reserve(links.size());
    ends.reserve(links.size());
    for (const GanttLinkFacts& link : links) {
      starts.emplace_back(link.firstIntervalId, leavesFromEnd(link.linkType));
      ends.emplace_back(link.secondIntervalId, arrivesAtEnd(link.linkType));
    }
    std::sort(starts.begin(), starts.end());
    std::sort(ends.begin(), ends.end());
    auto end = ends.begin();
    // The starts are visited in ascending order, so each search can resume where the last one
    // stopped. A link leaving the End of interval 7 and another arriving at that End both give (7,
    // true) and share an anchor; one arriving at its Begin gives (7, false) and does not.
    f.sharedLinkAnchors = std::any_of(starts.begin(), starts.end(), [&](const auto& a) {
      end = std::lower_bound(end, ends.end(), a);
      return end != ends.end() && *end == a;
    });
    // At a shared anchor the bar must be tall enough for two link lines, elsewhere for one.
    f.barHeight =
        std::max(f.barHeight, f.sharedLinkAnchors ? 2 * f.linkLineWidth : f.linkLineWidth);
  }

  // Only wrapped text can need more than the single line already counted.
  if (!textShown || source.textPlacement() != kPlacementWrap) return;
  const grphcs::TextOptions options = wrappedTextOptions(1);
  for (const GanttValuePosition& position : valuePositions()) {
    for (const GanttIntervalFacts& interval : source.valueIntervals(position)) {
      if (!interval.isValid || interval.text.empty()) continue;
      const int32_t width =
          truncPixel(wholeSecondsBetween(interval.begin, interval.end) * f.pixelsPerSecond);
      // A bar too narrow for one digit between its margins is passed over, so a sliver of an
      // interval cannot wrap its text into a tall column and raise all the bars.
      if (width < f.digitWidth + f.barTextMargin.left + f.barTextMargin.right) continue;
      const core::Rect bounds(0, 0, width - f.barTextMargin.left - f.barTextMargin.right, 0);
      core::Rect box;
      if (FAILED(target.measureTextBlock(interval.text.c_str(), -1, bounds, f.plotFont, options,
                                         &box)))
        continue;
      f.barHeight =
          std::max(f.barHeight, f.barTextMargin.top + rectHeight(box) + f.barTextMargin.bottom);
    }
  }
}

// Expects the links to be routed at the provisional rowHeight, and shrinks or grows the row to
// what its contents need. Each step below can only raise computedRowHeight from the bare bar,
// margins and grid line.
void GanttLayoutEngine::finishRowHeight() {
  GanttLayoutFields& f = m_fields;
  if (!hasArea(f.bodyRect) || rowCount() == 0) {
    f.rowHeight = 0;
    return;
  }
  f.computedRowHeight = f.barHeight + 2 * f.barMargin + f.gridLineWidth;
  const std::vector<GanttValuePosition> positions = valuePositions();

  if (m_routing) {
    std::vector<RoutedRowSegment> segments = m_routing->horizontalSegments();
    // Each row meets only its own segments, in the order the routing gave them: the work follows
    // the rows and the segments, not their product. The segments are ordered by row in their own
    // list (a table of a list per row is a block per row).
    std::stable_sort(segments.begin(), segments.end(),
                     [](const RoutedRowSegment& a, const RoutedRowSegment& b) {
                       return a.rowHandle < b.rowHandle;
                     });
    for (std::size_t k = 0; k < positions.size() && !segments.empty(); ++k) {
      // Segments were routed with the provisional height, so the row tops must be computed with it
      // too; f.rowHeight may not change before this loop ends.
      const int64_t rowTop = int64_t{f.rowHeight} * static_cast<int64_t>(k) + f.bodyRect.top;
      const uint64_t key = positions[k].key();
      auto row = std::lower_bound(segments.begin(), segments.end(), key,
                                  [](const RoutedRowSegment& segment, uint64_t handle) {
                                    return segment.rowHandle < handle;
                                  });
      for (; row != segments.end() && row->rowHandle == key; ++row) {
        const RoutedRowSegment& segment = *row;
        const int64_t topGap = segment.y - f.linkLineAfter - rowTop;
        const int64_t bottomGap =
            rowTop + f.rowHeight - f.gridLineWidth - segment.y - f.linkLineAfter;
        const int64_t gap = std::min(topGap, bottomGap);
        f.computedRowHeight = addPixels(
            f.computedRowHeight,
            std::max<int64_t>(0, f.rowHeight + 2 * (f.barMargin - gap) - f.computedRowHeight));
      }
    }
  }

  if (f.captionColumn) {
    const PointRowCounts counts(positions);
    const auto share = [&](uint32_t pointId, int32_t height) {
      const int32_t count = counts.rowsOf(pointId);
      // A point without rows has no row height to share its caption with.
      if (count > 0 && int64_t{f.computedRowHeight} * count < height)
        f.computedRowHeight = roundPixel(static_cast<double>(height) / count);
    };
    // Within the pass the column's rows are as it made them: their heights were kept.
    if (m_passCaptionHeights) {
      for (const auto& [pointId, height] : *m_passCaptionHeights) share(pointId, height);
    } else {
      for (const PointCaptionRow& row : f.captionColumn->rows)
        share(row.pointId, rectHeight(row.rowRect));
    }
  }

  // Unlike a caption, a data cell belongs to a single row, which must hold it alone.
  if (f.dataColumns && !f.dataColumns->cells.empty()) {
    for (const GanttValuePosition& position : positions) {
      const auto [first, last] = f.dataColumns->cells.equal_range(position.key());
      for (auto it = first; it != last; ++it)
        f.computedRowHeight = std::max(f.computedRowHeight, rectHeight(it->second.cellRect));
    }
  }

  f.rowHeightFinal = true;
  // The host's height wins even when it is smaller, while computedRowHeight keeps what the
  // contents asked for.
  f.rowHeight = f.explicitRowHeight ? *f.explicitRowHeight : f.computedRowHeight;
}

void GanttLayoutEngine::stretchRows(grphcs::IGraphics& target) {
  GanttLayoutSource& source = *m_source;
  GanttLayoutFields& f = m_fields;
  const int32_t stretch = source.verticalStretch();
  if (stretch == kStretchNone) return;
  const uint32_t rows = rowCount();
  if (!hasArea(f.bodyRect) || rows == 0) return;
  // Truncated so that the rows together do not exceed the body: 100 pixels over 3 rows give 33
  // each and leave 1 over.
  const int32_t rowH = truncPixel(static_cast<double>(rectHeight(f.bodyRect)) / rows);
  if (rowH < f.gridLineWidth) return;
  f.computedRowHeight = f.rowHeight = rowH;

  // Line widths reach the int range's edge: the sums are taken in 64 bits.
  const int64_t lane =
      int64_t{f.barMargin} + (f.maxRowLinks >= 1 ? int64_t{f.linkLaneGap} + f.linkLineWidth : 0);
  // In this mode the bar takes all that the lanes and the grid line leave. A row of 40 with lanes
  // of 10 and a grid line of 1 gives 19. If that cannot hold the text margins or the link lines,
  // the height is 0.
  if (stretch == kStretchRowsAndData) {
    const int32_t bar = core::saturate(int64_t{rowH} - 2 * lane - f.gridLineWidth);
    if (bar < int64_t{f.barTextMargin.top} + f.barTextMargin.bottom) {
      f.barHeight = 0;
    } else if (f.maxRowLinks >= 1) {
      if (f.sharedLinkAnchors) {
        f.barHeight = bar >= 2 * int64_t{f.linkLineWidth} ? bar : 0;
      } else {
        f.barHeight = bar < f.linkLineWidth ? 0 : bar;
      }
    } else {
      f.barHeight = bar;
    }
  } else if (rowH < int64_t{f.barHeight} + 2 * lane + f.gridLineWidth) {
    // Bars that do not fit are not drawn.
    f.barHeight = 0;
  }

  const std::vector<GanttValuePosition> positions = valuePositions();
  if (f.captionColumn) {
    const PointRowCounts counts(positions);
    for (const PointCaptionRow& row : f.captionColumn->rows) {
      const int64_t count = counts.rowsOf(row.pointId);
      if (int64_t{rowH} * count < rectHeight(row.rowRect)) {
        // The whole column goes as soon as one caption does not fit. The loop must stop here,
        // since the rows it walks are gone with the column.
        f.captionColumn.reset();
        break;
      }
    }
  }
  if (f.dataColumns) {
    bool fits = true;
    for (const GanttValuePosition& position : positions) {
      const auto [first, last] = f.dataColumns->cells.equal_range(position.key());
      for (auto it = first; it != last && fits; ++it)
        fits = rowH >= rectHeight(it->second.cellRect);
      if (!fits) break;
    }
    // Dropped only after the loops, which still hold iterators into the cells.
    if (!fits) f.dataColumns.reset();
  }

  // The rows keep rowH; only the axis and the band follow the columns that remain.
  computeBodyRect();
  // A dropped column widens the body, so the axis steps run again in the same order as in layout.
  fitWholeInterval(target);
  computePixelsPerSecond();
  measureScaleBand();
  computeTopBandHeight();
  computeBottomBandHeight();
  computeBodyRect();
  f.rowHeightFinal = true;
}

}  // namespace chart
