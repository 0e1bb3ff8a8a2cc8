#pragma once
// The bars of a Gantt chart's rows: one per interval shown, the parts where bars overlap, the
// rounded outlines of both, the texts inside the bars and the value text beside them.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "gantt/layout/GanttArrangeRecords.h"
#include "gantt/layout/GanttTimeAxis.h"

namespace chart {

/// An interval of a row's value as the bars need it; text is the first line in the current language.
struct BarIntervalInput {
  uint64_t id = 0;
  core::Date begin;
  core::Date end;
  tql::WString text;
};

/// A span of a row where bars overlap, in pixels, and the intervals overlapping there.
struct OverlapSpan {
  int32_t left = 0;
  int32_t right = 0;
  std::set<uint64_t> intervalIds;

  friend bool operator==(const OverlapSpan&, const OverlapSpan&) = default;
};

/// A horizontal pixel span [x1, x2] of one bar, and its part [c1, c2] inside the body.
struct BarSpan {
  uint64_t id = 0;
  int32_t x1 = 0;
  int32_t x2 = 0;
  int32_t c1 = 0;
  int32_t c2 = 0;
};

/// The metrics and frame the bars of every row share.
struct BarArrangeFrame {
  core::Rect bodyRect;
  GanttTimeAxis axis;
  int32_t rowHeight = 0;
  int32_t gridLineWidth = 0;
  int32_t barHeight = 0;
  int32_t digitWidth = 0;
  int32_t digitHeight = 0;
  core::Rect barTextMargin;
  int32_t cornerRadius = 0;
  bool showIntervalTexts = false;  ///< The interval text representation, Auto resolved, is Show.
};

/// The arc of the quarter circle held by the square (x, y, size, size); angles in degrees,
/// counter-clockwise positive.
OutlineArc arcInSquare(int32_t x, int32_t y, int32_t size, int32_t startAngle, int32_t sweepAngle);

/// The outline of rect with corners of radius r, clockwise from the top-left; corners are
/// rounded only when rect is at least 2r + 1 wide and high.
BarOutline makeBarOutline(const core::Rect& rect, int32_t r);

/// The overlaps of bars in the order they were placed: a bar that overlaps an earlier one joins
/// and narrows the first overlap it meets, or else starts a new one with that bar. Spans must
/// have c1 < c2.
std::vector<OverlapSpan> findOverlaps(const std::vector<BarSpan>& bars);

/// Places the bars and overlaps of row from the intervals of its value, in their order.
/// Intervals without both dates, with Begin later than End, or wholly outside the body get no bar.
void arrangeRowBars(RowLayout& row, const std::vector<BarIntervalInput>& intervals,
                    const BarArrangeFrame& frame);

/// What the value text beside a row's bars needs of the value.
struct ValueTextInput {
  tql::WString text;  ///< The first line in the current language.
  bool hasIntervals = false;
  bool isEditable = false;
};

/// The metrics of the value texts.
struct ValueTextFrame {
  int32_t bodyLeft = 0;
  int32_t barMargin = 0;
  int32_t linkClearance = 0;
  int32_t linkLineWidth = 0;
};

/// Sets the row's value text right of its bars (or at the body's left when the value has no
/// intervals); a value whose intervals are all out of view, or an empty text, gets none.
void arrangeValueText(RowLayout& row, const ValueTextInput& value, const ValueTextFrame& frame);

}  // namespace chart
