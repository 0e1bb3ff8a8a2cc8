/*
 * Turns the intervals of one row into pixel rectangles, outlines and text boxes, written into the
 * caller's RowLayout. arrangeRowBars maps dates to x through the frame's axis, clips them to the
 * body and uses the same spans for the bars and for findOverlaps; both kinds of shape get their
 * border from makeBarOutline. arrangeValueText reads the bars already in the row, so it has to run
 * after arrangeRowBars. Nothing is kept between calls.
 */
#include "gantt/layout/GanttBarArrangement.h"

#include <algorithm>

#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"

namespace chart {
namespace {

int64_t span(int32_t from, int32_t to) { return int64_t{to} - from; }

}  // namespace

OutlineArc arcInSquare(int32_t x, int32_t y, int32_t size, int32_t startAngle, int32_t sweepAngle) {
  return OutlineArc{core::Rect(x, y, addPixels(x, size), addPixels(y, size)), startAngle,
                    sweepAngle};
}

BarOutline makeBarOutline(const core::Rect& rect, int32_t r) {
  const int32_t l = rect.left;
  const int32_t t = rect.top;
  const int32_t rt = rect.right;
  const int32_t b = rect.bottom;
  const int32_t d = addPixels(r, r);
  BarOutline outline;
  // The extra pixel keeps a straight piece between two corners: with r = 3 a 7-pixel side can be
  // rounded and leaves 1 pixel straight, while a side of 6 makes all four corners square.
  const bool round = span(t, b) >= 2 * int64_t{r} + 1 && span(l, rt) >= 2 * int64_t{r} + 1;
  outline.roundRight = round;
  outline.roundLeft = round;
  auto segment = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    outline.segments.push_back({core::Point(x1, y1), core::Point(x2, y2)});
  };
  auto arc = [&](int32_t x, int32_t y, int32_t start) {
    // The key is the index of the segment just pushed, so an arc must be added right after its
    // segment. A rounded outline has 4 segments with arcs at 0 to 3, a square one 12 segments and
    // no arcs.
    outline.arcs[static_cast<int32_t>(outline.segments.size()) - 1] =
        arcInSquare(x, y, d, start, -90);
  };
  const int32_t lr = addPixels(l, r), rtr = addPixels(rt, -int64_t{r});
  const int32_t tr = addPixels(t, r), br = addPixels(b, -int64_t{r});
  segment(lr, t, rtr, t);
  if (outline.roundRight) {
    arc(addPixels(rt, -int64_t{d}), t, 90);
  } else {
    segment(rtr, t, rt, t);
    segment(rt, t, rt, tr);
  }
  segment(rt, tr, rt, br);
  if (outline.roundRight) {
    arc(addPixels(rt, -int64_t{d}), addPixels(b, -int64_t{d}), 0);
  } else {
    segment(rt, br, rt, b);
    segment(rt, b, rtr, b);
  }
  segment(rtr, b, lr, b);
  if (outline.roundLeft) {
    arc(l, addPixels(b, -int64_t{d}), 270);
  } else {
    segment(lr, b, l, b);
    segment(l, b, l, br);
  }
  segment(l, br, l, tr);
  if (outline.roundLeft) {
    arc(l, t, 180);
  } else {
    segment(l, tr, l, t);
    segment(l, t, lr, t);
  }
  return outline;
}

std::vector<OverlapSpan> findOverlaps(const std::vector<BarSpan>& bars) {
  // Each bar is compared with the bars before it: the first overlap that the common stretch meets
  // takes the new bar and narrows to what they share, so that nested bars give one overlap of
  // all of them, as narrow as the innermost.
  std::vector<OverlapSpan> overlaps;
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const BarSpan& bar = bars[i];
    for (std::size_t j = 0; j < i; ++j) {
      const int32_t ol = std::max(bars[j].c1, bar.c1);
      const int32_t orr = std::min(bars[j].c2, bar.c2);
      if (ol >= orr) continue;
      auto hit = std::find_if(overlaps.begin(), overlaps.end(), [&](const OverlapSpan& o) {
        return std::max(o.left, ol) < std::min(o.right, orr);
      });
      if (hit != overlaps.end()) {
        hit->intervalIds.insert(bar.id);
        // Cannot become empty, since the search just found a common stretch. Bars 0-100, 10-50 and
        // 20-30 start with 10-50 for the first two and end as one overlap 20-30 holding all three
        // ids.
        hit->left = std::max(hit->left, ol);
        hit->right = std::min(hit->right, orr);
      } else {
        overlaps.push_back(OverlapSpan{ol, orr, {bar.id, bars[j].id}});
      }
    }
  }
  return overlaps;
}

void arrangeRowBars(RowLayout& row, const std::vector<BarIntervalInput>& intervals,
                    const BarArrangeFrame& frame) {
  const core::Rect& body = frame.bodyRect;
  // Centres the bar in the row's height less its grid line: a row of 31 with a line of 1 and a bar
  // of 20 leaves 5 above the bar.
  const int32_t d = truncatePixel(
      (static_cast<double>(frame.rowHeight) - frame.gridLineWidth - frame.barHeight) * 0.5);
  const int32_t y1 = addPixels(row.rowRect.top, d);
  const int32_t y2 = addPixels(y1, frame.barHeight);
  std::vector<BarSpan> spans;
  std::vector<const BarIntervalInput*> placed;
  for (const BarIntervalInput& interval : intervals) {
    if (interval.begin.isEmpty() || interval.end.isEmpty() || interval.begin > interval.end)
      continue;
    const int32_t x1 = frame.axis.dateToX(interval.begin);
    if (x1 > body.right) continue;
    const int32_t x2 = frame.axis.dateToX(interval.end);
    if (x2 < body.left) continue;
    const int32_t c1 = std::max(x1, body.left);
    const int32_t c2 = std::min(x2, body.right);
    // Drops intervals of no width on screen, including those that only touch a body edge, which
    // the two tests above let through. findOverlaps relies on c1 < c2.
    if (c1 == c2) continue;
    spans.push_back(BarSpan{interval.id, x1, x2, c1, c2});
    // Grows in step with spans, so one index finds both the span and its interval even after some
    // were skipped.
    placed.push_back(&interval);
  }
  const core::Rect& m = frame.barTextMargin;
  const bool textFitsHeight = span(y1, y2) >= int64_t{frame.digitHeight} + m.top + m.bottom;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const BarSpan& s = spans[i];
    BarLayout bar;
    bar.fullRect = core::Rect(s.x1, y1, s.x2, y2);
    bar.visibleRect = core::Rect(s.c1, y1, s.c2, y2);
    bar.text = placed[i]->text;
    // Width is measured on the unclipped bar, and the text box follows it too, so scrolling a bar
    // partly out of the body does not shift its text within the bar.
    if (!bar.text.empty() && frame.showIntervalTexts && textFitsHeight &&
        span(s.x1, s.x2) >= int64_t{frame.digitWidth} + m.left + m.right) {
      bar.textRect =
          core::Rect(addPixels(s.x1, m.left), addPixels(y1, m.top),
                     addPixels(s.x2, -int64_t{m.right}), addPixels(y2, -int64_t{m.bottom}));
    }
    bar.rowId = row.rowId;
    bar.intervalId = s.id;
    bar.outline = makeBarOutline(bar.fullRect, frame.cornerRadius);
    row.bars.push_back(std::move(bar));
  }
  for (OverlapSpan& o : findOverlaps(spans)) {
    OverlapLayout overlap;
    overlap.rect = core::Rect(o.left, y1, o.right, y2);
    overlap.rowId = row.rowId;
    overlap.intervalIds = std::move(o.intervalIds);
    overlap.outline = makeBarOutline(overlap.rect, frame.cornerRadius);
    row.overlaps.push_back(std::move(overlap));
  }
}

void arrangeValueText(RowLayout& row, const ValueTextInput& value, const ValueTextFrame& frame) {
  if (value.text.empty()) return;
  std::optional<int32_t> x;
  for (const BarLayout& bar : row.bars) {
    const int32_t candidate = addPixels(bar.fullRect.right, frame.barMargin);
    if (!x || bar.fullRect.right > *x) x = candidate;
  }
  if (x && value.isEditable) *x = addPixels(*x, int64_t{frame.linkClearance} + frame.linkLineWidth);
  if (!x) {
    // Intervals but no bars means none could be placed, so the text is left out instead of
    // standing at the body's left as for a value without intervals.
    if (value.hasIntervals) return;
    x = addPixels(frame.bodyLeft, frame.barMargin);
  }
  if (*x < row.rowRect.right) {
    row.valueTextRect = core::Rect(*x, row.rowRect.top, row.rowRect.right, row.rowRect.bottom);
    row.valueText = value.text;
  }
}

}  // namespace chart
