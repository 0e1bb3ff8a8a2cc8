/*
 * Computes the pixel placement of a Gantt chart in one run and writes it into the shared layout
 * fields. The run first clears old results, then cuts the chart rectangle into bands and body,
 * builds the time axis from the body's width, and places everything else against these. Later
 * steps read what earlier ones stored: scale levels decide the corner cell and the empty bands,
 * and rows carry the bars that value texts are set beside. A step whose conditions fail returns
 * early and leaves its cleared result, which the steps after it take as "nothing there".
 */
#include "gantt/layout/GanttArrangePass.h"

#include <algorithm>

#include "chartobject/DendrogramText.h"
#include "gantt/GanttDateRange.h"
#include "gantt/TimeScaleInterfaces.h"
#include "gantt/layout/GanttBarArrangement.h"
#include "gantt/layout/GanttColumnArrangement.h"
#include "gantt/layout/GanttRowArrangement.h"
#include "gantt/layout/GanttScaleArrangement.h"
#include "paint/PixelRounding.h"
#include "platform/core/Format.h"
#include "platform/core/Value.h"

namespace chart {
namespace {

enum LegendPlacement : int32_t { kAuto = 0, kLeft = 1, kRight = 2, kTop = 3, kBottom = 4 };

constexpr int32_t kValueTextRight = 1;
constexpr int32_t kIntervalTextShow = 1;
// A dragged bar is drawn from at most this far outside the body.
constexpr int32_t kTrackingOverhang = 20;

bool hasArea(const core::Rect& r) { return rectWidth(r) > 0 && rectHeight(r) > 0; }

// Splits a row id into its two halves: 0x0000000200000005 gives 5 first and 2 second. It has to
// undo the packing of GanttValuePosition::key(), because arrangeRows receives those keys and the
// later steps get the position back from row.rowId.
GanttValuePosition positionOf(uint64_t rowId) {
  return GanttValuePosition{static_cast<uint32_t>(rowId & 0xFFFFFFFFu),
                            static_cast<uint32_t>(rowId >> 32)};
}

/// The visible part of a side column: its rectangle cut vertically to the body.
core::Rect cutToBody(const core::Rect& column, const core::Rect& body) {
  // Left and right stay as they are. With a body collapsed to 40..40, a column from 0 to 300
  // becomes 40..40 and has no height.
  core::Rect r = column;
  r.top = std::max(r.top, body.top);
  r.bottom = std::min(r.bottom, body.bottom);
  return r;
}

}  // namespace

// The order matters. placeBands needs the rows and the chart rectangle already cut for the legend;
// placeTimeAxis needs the body's width; the steps after it use m_axis and the view's end.
// arrangeValueTexts must follow arrangeRowsAndBars, since it looks at each row's bars.
void GanttArrangePass::run(std::optional<std::vector<GanttValuePosition>> rows) {
  resetPlacement(m_fields);
  // Every step of the run reads the same rows: the source walks them once, unless the layout
  // that came just before did.
  m_positions = rows ? std::move(*rows) : m_layout.valuePositions();
  m_fields.chartRect = m_arrange.visiblePlotRect();
  cutLegendSeparator();
  placeBands();
  placeTimeAxis();
  placeBackgroundIntervals();
  placeOutboundRegions();
  // Must precede arrangeCornerCell and placeEmptyScaleBands, which both test timeScaleLevels.
  arrangeScaleLevels();
  arrangeCornerCell();
  arrangeRowsAndBars();
  arrangeValueTexts();
  arrangeSideColumns();
  placeLinkPaths();
  placeTrackedBar();
  placeEmptyScaleBands();
}

// Clears results only. Measured sizes such as the row height and the band heights, and the caption
// and data columns, are inputs to the run and are kept: placeBands reads the columns' widths
// before arrangeSideColumns works on them.
void GanttArrangePass::resetPlacement(GanttLayoutFields& f) {
  f.chartRect = f.bodyRect = f.timeScaleRect = f.timeAxisRect = core::Rect();
  f.visibleCaptionRect = f.visibleDataColumnsRect = core::Rect();
  f.pixelsPerSecond = 0.0;
  f.viewBegin = f.viewEnd = core::Date();
  f.backgroundIntervalRects.clear();
  f.outboundBeforeRect.reset();
  f.outboundAfterRect.reset();
  f.legendSeparatorStart.reset();
  f.legendSeparatorEnd.reset();
  f.timeScaleLevels.reset();
  f.cornerCell.reset();
  f.trackingRects.reset();
  f.rows.clear();
  f.linkPaths.clear();
  f.emptyScaleBands.clear();
  f.areaSeparators.clear();
}

// A scroll position counts only while the vertical scroll bar is shown; a position left over from
// before is otherwise ignored. A negative position counts as row 0.
uint32_t GanttArrangePass::firstVisibleRow() {
  if (!m_arrange.isVerticalScrollBarShown()) return 0;
  return static_cast<uint32_t>(std::max(m_arrange.verticalScrollPosition(), 0));
}

// Meaningful only after placeTimeAxis; until then the reset scale of zero makes it false.
bool GanttArrangePass::showsTime() const { return m_fields.pixelsPerSecond > 0.0; }

int32_t GanttArrangePass::scaleLocation() {
  ITimeScale* scale = m_layout.timeScale();
  return scale ? scale->getLocation() : static_cast<int32_t>(ScaleLocation::Top);
}

// Takes one grid line's width off the chart rectangle on the side of the legend and puts the
// separator there. With a right edge of 500, a line width of 3 and a gridLineAfter of 1, the line
// runs at x 499 and the chart ends at 497.
void GanttArrangePass::cutLegendSeparator() {
  core::Rect& chart = m_fields.chartRect;
  if (chart.isEmpty()) return;
  // The separator is measured from the uncut edges, whatever is taken off the chart afterwards.
  const core::Rect before = chart;
  const int32_t w = m_fields.gridLineWidth;
  auto separate = [&](core::Point start, core::Point end) {
    m_fields.legendSeparatorStart = start;
    m_fields.legendSeparatorEnd = end;
  };
  switch (m_arrange.legendPlacement()) {
    case kAuto:
    case kRight:
      // With this scroll bar shown there is neither a separator nor a cut, so the chart keeps its
      // full width.
      if (m_arrange.isVerticalScrollBarShown()) return;
      {
        const int32_t x = addPixels(before.right, -int64_t{m_fields.gridLineAfter});
        separate(core::Point(x, before.top), core::Point(x, before.bottom));
      }
      chart.right = addPixels(chart.right, -int64_t{w});
      return;
    case kLeft: {
      const int32_t x = addPixels(before.left, m_fields.gridLineBefore);
      separate(core::Point(x, before.top), core::Point(x, before.bottom));
      chart.left = addPixels(chart.left, w);
      return;
    }
    case kTop: {
      const int32_t y = addPixels(before.top, m_fields.gridLineBefore);
      separate(core::Point(before.left, y), core::Point(before.right, y));
      chart.top = addPixels(chart.top, w);
      return;
    }
    case kBottom:
      // The horizontal scroll bar does for the bottom edge what the vertical one does for the
      // right edge.
      if (m_arrange.isHorizontalScrollBarShown()) return;
      {
        const int32_t y = addPixels(before.bottom, -int64_t{m_fields.gridLineAfter});
        separate(core::Point(before.left, y), core::Point(before.right, y));
      }
      chart.bottom = addPixels(chart.bottom, -int64_t{w});
      return;
    default:
      return;  // Placed by coordinates, or no legend: no separator.
  }
}

// Divides the chart into scale band and body, both starting right of the side columns. Take a
// chart of 600 by 400 at the origin, columns of 150, a top band of 40, no bottom band and 5 rows
// of 20: the body spans x 150 to 600 and y 40 to 140, ending below its last row and not at 400.
void GanttArrangePass::placeBands() {
  GanttLayoutFields& f = m_fields;
  const int64_t columns = int64_t{f.captionColumn ? rectWidth(f.captionColumn->rect) : 0} +
                          (f.dataColumns ? rectWidth(f.dataColumns->rect) : 0);
  const int32_t location = scaleLocation();
  // Starts as the full height of the chart. A location other than top or bottom keeps that height,
  // since neither branch below trims it.
  f.timeScaleRect = f.chartRect;
  f.timeScaleRect.left = addPixels(f.chartRect.left, columns);
  if (location == static_cast<int32_t>(ScaleLocation::Top)) {
    f.timeScaleRect.bottom = addPixels(f.timeScaleRect.top, f.topBandHeight);
  } else if (location == static_cast<int32_t>(ScaleLocation::Bottom)) {
    f.timeScaleRect.top = addPixels(f.timeScaleRect.bottom, -int64_t{f.bottomBandHeight});
  }

  f.bodyRect = f.chartRect;
  f.bodyRect.left = addPixels(f.chartRect.left, columns);
  f.bodyRect.top = addPixels(f.chartRect.top, f.topBandHeight);
  f.bodyRect.bottom = addPixels(f.chartRect.bottom, -int64_t{f.bottomBandHeight});
  const size_t rows = m_positions.size();
  if (rows == 0) {
    // The body loses its height but keeps its width, so placeTimeAxis can still derive a scale for
    // a chart without rows.
    f.bodyRect.bottom = f.bodyRect.top;
  } else {
    // Rows scrolled away above take no room: of 10 rows with the first visible at 7, three remain,
    // or 60 pixels at a row height of 20. The count is signed, so scrolling past the last row puts
    // the bottom above the top, which hasArea rejects.
    const int64_t shown = static_cast<int64_t>(rows) - firstVisibleRow();
    f.bodyRect.bottom = std::min(f.bodyRect.bottom, addPixels(f.bodyRect.top, shown * f.rowHeight));
  }

  f.timeAxisRect = f.bodyRect;
  // Spans scale and body together, including a gap between the last row and a scale at the bottom.
  f.timeAxisRect.top = std::min(f.timeScaleRect.top, f.bodyRect.top);
  f.timeAxisRect.bottom = std::max(f.timeScaleRect.bottom, f.bodyRect.bottom);
}

// Turns the body's width into the visible time span: 450 pixels at 0.5 pixels per second show 900
// seconds.
void GanttArrangePass::placeTimeAxis() {
  GanttLayoutFields& f = m_fields;
  const int32_t width = rectWidth(f.bodyRect);
  f.pixelsPerSecond = m_layout.modelPixelsPerSecond(width);
  f.viewBegin = m_arrange.viewBegin();
  // A scale of zero would put the view's end at infinity: such a view shows no time at all.
  f.viewEnd = f.viewBegin;
  if (f.pixelsPerSecond > 0.0) {
    constexpr int64_t kMax = static_cast<int64_t>(core::Date::kMaxTicks);
    const int64_t ticks =
        std::clamp<int64_t>(pixelSpanTicks(width, f.pixelsPerSecond), -kMax, kMax);
    // Held at zero from below because fromTicks takes an unsigned number, where a negative end
    // would wrap to a far future date.
    const int64_t end =
        std::clamp<int64_t>(static_cast<int64_t>(f.viewBegin.ticks()) + ticks, 0, kMax);
    f.viewEnd = core::Date::fromTicks(static_cast<uint64_t>(end));
  }
  // Built even when the scale is zero, so the steps for backgrounds, outbound regions and links
  // ask showsTime before they use it.
  m_axis = GanttTimeAxis(f.bodyRect.left, f.viewBegin, f.pixelsPerSecond);
}

void GanttArrangePass::placeBackgroundIntervals() {
  GanttLayoutFields& f = m_fields;
  if (f.bodyRect.isEmpty() || !showsTime()) return;
  for (GanttBackgroundFacts& interval : m_arrange.backgroundIntervals()) {
    // An interval that only touches an edge of the view passes here and is left to the width test
    // below.
    if (interval.begin > f.viewEnd || interval.end < f.viewBegin) continue;
    // Ends outside the view are pinned to the body's edges instead of being converted, so a far
    // date never yields a coordinate beyond the body on that side.
    const int32_t x1 =
        interval.begin <= f.viewBegin ? f.bodyRect.left : m_axis.dateToX(interval.begin);
    const int32_t x2 = interval.end >= f.viewEnd ? f.bodyRect.right : m_axis.dateToX(interval.end);
    // Widened to 64 bits so that the subtraction cannot overflow; an interval narrower than one
    // pixel is dropped.
    if (int64_t{x2} - x1 < 1) continue;
    f.backgroundIntervalRects.push_back(BackgroundIntervalRect{
        core::Rect(x1, f.bodyRect.top, x2, f.bodyRect.bottom), std::move(interval.interval)});
  }
}

// Marks the parts of the view before and after the whole interval. This applies only when that
// interval is detected automatically and the chart is not transparent. Both regions can appear at
// once when the view is wider than the interval.
void GanttArrangePass::placeOutboundRegions() {
  GanttLayoutFields& f = m_fields;
  const core::Rect& body = f.bodyRect;
  if (!hasArea(body) || !showsTime() || !m_layout.autoDetectWholeInterval() ||
      m_arrange.isTransparent())
    return;
  core::Date begin;
  core::Date end;
  m_layout.wholeInterval(begin, end);
  if (f.viewBegin < begin) {
    // If the interval starts right of the view, the region is capped at the body's right edge and
    // covers all of it.
    const int32_t x = std::min(m_axis.dateToX(begin), body.right);
    // A strip of a single pixel is left out: with the body at 150, a start at x 151 gives no
    // region and one at 152 does.
    if (int64_t{x} - body.left > 1)
      f.outboundBeforeRect = core::Rect(body.left, body.top, x, body.bottom);
  }
  if (f.viewEnd > end) {
    // Measured from the right edge, so the region meets the body's end exactly.
    const int32_t x = std::max(
        addPixels(body.right,
                  -int64_t{m_axis.spanToPixels(GanttTimeAxis::ticksBetween(end, f.viewEnd))}),
        body.left);
    if (int64_t{body.right} - x > 1)
      f.outboundAfterRect = core::Rect(x, body.top, body.right, body.bottom);
  }
}

// Gives each displayed level its own strip of the scale band. On an early return timeScaleLevels
// stays unset, which the corner cell and the empty bands read as a scale without levels.
void GanttArrangePass::arrangeScaleLevels() {
  GanttLayoutFields& f = m_fields;
  ITimeScale* scale = m_layout.timeScale();
  if (!scale || f.timeScaleRect.isEmpty() || scale->levelCount() == 0) return;
  const int32_t displayed = scale->countDisplayedLevels();
  if (displayed <= 0) return;
  ScaleArrangeFrame frame;
  frame.timeScaleRect = f.timeScaleRect;
  frame.bodyRect = f.bodyRect;
  frame.location = scale->getLocation();
  frame.axis = m_axis;
  frame.viewEnd = f.viewEnd;
  frame.showScaleLinesInBody = m_arrange.showScaleLinesInBody();
  frame.gridLineWidth = f.gridLineWidth;
  frame.gridLineBefore = f.gridLineBefore;
  frame.gridLineAfter = f.gridLineAfter;
  frame.digitWidth = f.digitWidth;
  frame.minScaleCellWidth = f.minScaleCellWidth;
  frame.scaleLabelMargin = f.scaleLabelMargin;
  const GanttScaleArrangement arrangement(frame);
  const std::vector<core::Rect> strips =
      GanttScaleArrangement::strips(f.timeScaleRect, frame.location, displayed);

  std::vector<TimeScaleLevelLayout> levels;
  std::size_t strip = 0;
  // The loop also stops when the strips run out, so strips[strip++] stays in range even if more
  // levels pass the test below than countDisplayedLevels reported.
  for (uint32_t index = 0; index < scale->levelCount() && strip < strips.size(); ++index) {
    ITimeScaleItem* level = scale->level(index);
    // A skipped level uses up no strip: with level 1 of three hidden, level 0 takes strip 0 and
    // level 2 takes strip 1. The layout still records the level's index in the model.
    if (!level || !level->isVisible() || !level->isDisplayed()) continue;
    ScaleLevelInput input;
    input.levelIndex = static_cast<int32_t>(index);
    input.unit = level->getUnit();
    input.repetition = level->getRepetition();
    input.showPeriodicalLabels = level->getShowPeriodicalLabels();
    input.labels = m_arrange.levelLabels(index);
    TimeScaleLevelLayout layout = arrangement.arrangeLevel(input, strips[strip++]);
    const bool ownFormat = level->hasFormat();
    // The first function picks a pattern for the room available, the second writes a date with it.
    // A level with its own format is written by core::format, any other by the scale. Both capture
    // this iteration's locals by reference, so they must not outlive it.
    const ScalePeriodTexts texts{[&](int32_t room) {
                                   tql::WString pattern;
                                   scale->autoLabelFormat(level, pattern, room);
                                   return pattern;
                                 },
                                 [&](core::Date date, const tql::WString& pattern) {
                                   if (ownFormat) return core::format(core::Value(date), pattern);
                                   tql::WString text;
                                   scale->formatDate(date, text, pattern);
                                   return text;
                                 }};
    arrangement.assignPeriodTexts(layout, texts);
    levels.push_back(std::move(layout));
  }
  f.timeScaleLevels = std::move(levels);
}

// Needs both a caption column and arranged levels. The frame is filled only in part here: the
// body, the axis and the view's end keep their defaults.
void GanttArrangePass::arrangeCornerCell() {
  GanttLayoutFields& f = m_fields;
  if (!f.captionColumn || !f.timeScaleLevels) return;
  ScaleArrangeFrame frame;
  frame.timeScaleRect = f.timeScaleRect;
  frame.location = scaleLocation();
  frame.gridLineWidth = f.gridLineWidth;
  frame.gridLineBefore = f.gridLineBefore;
  frame.gridLineAfter = f.gridLineAfter;
  f.cornerCell = GanttScaleArrangement::cornerCell(f.captionColumn->rect, frame,
                                                   f.captionTitleMargin, m_layout.plotAreaTitle());
}

void GanttArrangePass::arrangeRowsAndBars() {
  GanttLayoutFields& f = m_fields;
  if (!hasArea(f.bodyRect)) return;
  std::vector<uint64_t> keys;
  keys.reserve(m_positions.size());
  // Keys of all rows are passed, not just of the visible ones; firstVisibleRow tells arrangeRows
  // where to begin.
  for (const GanttValuePosition& p : m_positions) keys.push_back(p.key());
  RowArrangeFrame rows;
  rows.bodyRect = f.bodyRect;
  rows.rowHeight = f.rowHeight;
  rows.gridLineWidth = f.gridLineWidth;
  rows.gridLineAfter = f.gridLineAfter;
  rows.selectionFrameWidth = f.selectionFrameWidth;
  rows.showRowLines = m_arrange.showRowLines();
  f.rows = arrangeRows(keys, firstVisibleRow(), rows);
  // A bar height of zero still leaves the rows in place, only without bars.
  if (f.rows.empty() || f.barHeight == 0) return;

  BarArrangeFrame bars;
  bars.bodyRect = f.bodyRect;
  bars.axis = m_axis;
  bars.rowHeight = f.rowHeight;
  bars.gridLineWidth = f.gridLineWidth;
  bars.barHeight = f.barHeight;
  bars.digitWidth = f.digitWidth;
  bars.digitHeight = f.digitHeight;
  bars.barTextMargin = f.barTextMargin;
  bars.cornerRadius = f.barCornerRadius;
  bars.showIntervalTexts = m_layout.intervalTextRepresentation() == kIntervalTextShow;
  for (RowLayout& row : f.rows) {
    std::vector<BarIntervalInput> intervals;
    for (const GanttIntervalFacts& interval : m_layout.valueIntervals(positionOf(row.rowId))) {
      // Invalid intervals get no bar, so a row may have intervals and yet end up with an empty bar
      // list.
      if (!interval.isValid) continue;
      intervals.push_back(
          BarIntervalInput{interval.id, interval.begin, interval.end, firstLine(interval.text)});
    }
    arrangeRowBars(row, intervals, bars);
  }
}

void GanttArrangePass::arrangeValueTexts() {
  GanttLayoutFields& f = m_fields;
  // A row must hold a line of digits besides its grid line: with a digit height of 14 and a line
  // of 1, a row of 15 gets its text and a row of 14 does not.
  if (f.rows.empty() || m_arrange.valueTextRepresentation() != kValueTextRight ||
      int64_t{f.rowHeight} < int64_t{f.gridLineWidth} + f.digitHeight) {
    return;
  }
  const ValueTextFrame frame{f.bodyRect.left, f.barMargin, f.linkClearance, f.linkLineWidth};
  for (RowLayout& row : f.rows) {
    const GanttValuePosition position = positionOf(row.rowId);
    ValueTextInput value;
    value.text = firstLine(m_layout.valueText(position));
    if (value.text.empty()) continue;
    // No bars does not mean no intervals, since bars are missing for invalid ones too, so the
    // layout is asked again. Only a row with bars has its editability looked up.
    if (row.bars.empty()) {
      value.hasIntervals = !m_layout.valueIntervals(position).empty();
    } else {
      value.hasIntervals = true;
      value.isEditable = m_arrange.isValueEditable(position);
    }
    arrangeValueText(row, value, frame);
  }
}

// Does not test the body's area, so the columns are arranged for a chart without rows as well.
void GanttArrangePass::arrangeSideColumns() {
  GanttLayoutFields& f = m_fields;
  ColumnArrangeFrame frame;
  frame.bodyRect = f.bodyRect;
  frame.timeScaleRect = f.timeScaleRect;
  frame.location = scaleLocation();
  frame.firstVisibleRow = firstVisibleRow();
  frame.rowHeight = f.rowHeight;
  frame.gridLineWidth = f.gridLineWidth;
  frame.gridLineBefore = f.gridLineBefore;
  frame.gridLineAfter = f.gridLineAfter;
  frame.showRowLines = m_arrange.showRowLines();
  frame.showColumnLines = m_arrange.showColumnLines();
  frame.dataHeaderMargin = f.dataHeaderMargin;
  frame.dataCellMargin = f.dataCellMargin;
  arrangeCaptionColumn(f.captionColumn, m_positions, frame);
  if (f.dataColumns) {
    arrangeDataColumns(f.dataColumns, m_positions,
                       static_cast<uint32_t>(m_layout.dataColumns().size()), frame);
  }
  // The column keeps its own rectangle; only this separate copy is cut to the body.
  if (f.captionColumn) f.visibleCaptionRect = cutToBody(f.captionColumn->rect, f.bodyRect);
  if (f.dataColumns) f.visibleDataColumnsRect = cutToBody(f.dataColumns->rect, f.bodyRect);
}

void GanttArrangePass::placeLinkPaths() {
  if (!m_routing || !showsTime() || !hasArea(m_fields.bodyRect)) return;
  LinkPathFrame frame;
  frame.bodyRect = m_fields.bodyRect;
  frame.axis = m_axis;
  // The height of the rows scrolled away: 3 rows of 20 give 60. The product is formed in 64 bits
  // before it becomes a pixel offset.
  frame.scrollOffset = addPixels(0, int64_t{firstVisibleRow()} * m_fields.rowHeight);
  frame.cornerRadius = m_fields.linkCornerRadius;
  frame.arrowLength = m_fields.linkArrowLength;
  // Uses the same body and offset as the frame, so the routes are chosen for the very window in
  // which they are placed.
  const LinkRowWindow rows{frame.bodyRect.top, frame.bodyRect.bottom, frame.scrollOffset};
  m_fields.linkPaths = buildLinkPaths(m_routing->drawableRoutes(rows), frame);
}

// Stores two rectangles of equal height: the dragged bar itself and a strip across the whole body.
void GanttArrangePass::placeTrackedBar() {
  GanttLayoutFields& f = m_fields;
  const core::Rect& body = f.bodyRect;
  if (!hasArea(body)) return;
  const std::optional<GanttTrackedBar> tracked = m_arrange.trackedBar();
  if (!tracked) return;
  // With a body from 150 to 600 the bar is held between 130 and 620. One that ends at x 100 gets a
  // left edge of 130, right of its end, and the test below drops it.
  const int32_t x1 =
      std::max(m_axis.dateToX(tracked->begin), addPixels(body.left, -kTrackingOverhang));
  const int32_t x2 =
      std::min(m_axis.dateToX(tracked->end), addPixels(body.right, kTrackingOverhang));
  if (int64_t{tracked->bottom} - tracked->top <= 0 || int64_t{x2} - x1 <= 0) return;
  f.trackingRects =
      std::make_pair(core::Rect(x1, tracked->top, x2, tracked->bottom),
                     core::Rect(body.left, tracked->top, body.right, tracked->bottom));
}

// Places a band for each explicitly given height where no scale levels are drawn. Levels at the
// top suppress only the top band and levels at the bottom only the bottom one; without levels both
// can appear.
void GanttArrangePass::placeEmptyScaleBands() {
  GanttLayoutFields& f = m_fields;
  const core::Rect& chart = f.chartRect;
  if (chart.isEmpty() || (!f.explicitTopBandHeight && !f.explicitBottomBandHeight)) return;
  const int32_t w = f.gridLineWidth;
  // The inner rectangle loses one pixel at the top, one at the bottom and the grid line. With a
  // line of 1, the least height of 4 leaves it exactly one pixel.
  const int64_t least = int64_t{w} + 3;
  const bool levelsShown = f.timeScaleLevels && !f.timeScaleLevels->empty();
  const int32_t location = scaleLocation();
  if (f.explicitTopBandHeight && *f.explicitTopBandHeight >= least &&
      (!levelsShown || location != static_cast<int32_t>(ScaleLocation::Top))) {
    const core::Rect band(chart.left, chart.top, chart.right,
                          addPixels(chart.top, *f.explicitTopBandHeight));
    const int32_t y = addPixels(band.bottom, -int64_t{f.gridLineAfter});
    f.emptyScaleBands.push_back(EmptyScaleBand{
        band,
        core::Rect(addPixels(band.left, 1), addPixels(band.top, 1), addPixels(band.right, -1),
                   addPixels(band.bottom, -1 - int64_t{w})),
        core::Point(band.left, y), core::Point(band.right, y)});
  }
  // The top band has been dealt with by now, so returning here skips just the bottom one.
  if (levelsShown && location == static_cast<int32_t>(ScaleLocation::Bottom)) return;
  if (f.explicitBottomBandHeight && *f.explicitBottomBandHeight >= least) {
    const core::Rect band(chart.left,
                          addPixels(chart.bottom, -int64_t{*f.explicitBottomBandHeight}),
                          chart.right, chart.bottom);
    const int32_t y = addPixels(band.top, f.gridLineBefore);
    // Mirrors the top band: the grid line lies at the upper edge, towards the body, so the inner
    // rectangle gives way there.
    f.emptyScaleBands.push_back(
        EmptyScaleBand{band,
                       core::Rect(addPixels(band.left, 1), addPixels(band.top, 1 + int64_t{w}),
                                  addPixels(band.right, -1), addPixels(band.bottom, -1)),
                       core::Point(band.left, y), core::Point(band.right, y)});
  }
}

}  // namespace chart
