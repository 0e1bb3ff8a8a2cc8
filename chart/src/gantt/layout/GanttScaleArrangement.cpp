/*
 * Lays out the strips of a time scale, the cells and grid lines in them, and the corner cell
 * beside the scale. strips divides the scale's rectangle; arrangeLevel then fills one strip,
 * placing the label cells first because the periodic cells give way to them, and fills gaps
 * between labels only when there are no periodic cells. assignPeriodTexts needs a level that is
 * already arranged, since it picks one text pattern from the room its periodic cells have. The
 * frame's location decides which side faces the body and so carries the grid line.
 */
#include "gantt/layout/GanttScaleArrangement.h"

#include <algorithm>
#include <map>
#include <set>

#include "chartobject/DendrogramText.h"
#include "interactive/TimeUnits.h"
#include "paint/PixelRounding.h"
#include "platform/core/Exception.h"

namespace chart {
namespace {

bool isTop(int32_t location) { return location == static_cast<int32_t>(ScaleLocation::Top); }
bool isBottom(int32_t location) { return location == static_cast<int32_t>(ScaleLocation::Bottom); }

/// Takes w off the side of r that faces the body.
void cutBodySide(core::Rect& r, int32_t location, int32_t w) {
  if (isTop(location)) r.bottom = addPixels(r.bottom, -int64_t{w});
  if (isBottom(location)) r.top = addPixels(r.top, w);
}

int64_t span(int32_t from, int32_t to) { return int64_t{to} - from; }

/// The grid line along the edge of r that faces the body; (0, 0) twice at the side locations.
void bodySideLine(const core::Rect& r, const ScaleArrangeFrame& frame, core::Point& start,
                  core::Point& end) {
  if (isTop(frame.location)) {
    const int32_t y = addPixels(r.bottom, -int64_t{frame.gridLineAfter});
    start = core::Point(r.left, y);
    end = core::Point(r.right, y);
  } else if (isBottom(frame.location)) {
    const int32_t y = addPixels(r.top, frame.gridLineBefore);
    start = core::Point(r.left, y);
    end = core::Point(r.right, y);
  }
}

}  // namespace

std::vector<core::Rect> GanttScaleArrangement::strips(const core::Rect& timeScaleRect,
                                                      int32_t location, int32_t count) {
  std::vector<core::Rect> result;
  if (count <= 0) return result;
  // The division rounds down, and the strip next to the body takes the remainder. A height of 50
  // for 3 strips gives h = 16: at the top they lie at 0 to 16, 16 to 32 and 32 to 48, and the last
  // is stretched over the 2 pixels left. At the bottom the stacking runs upwards from the outer
  // edge.
  const int32_t h = rectHeight(timeScaleRect) / count;
  int32_t offset = 0;
  for (int32_t i = 0; i < count; ++i) {
    core::Rect band(timeScaleRect.left, 0, timeScaleRect.right, 0);
    if (isTop(location)) {
      band.top = addPixels(timeScaleRect.top, offset);
      band.bottom = addPixels(band.top, h);
      if (span(band.bottom, timeScaleRect.bottom) < h) band.bottom = timeScaleRect.bottom;
    } else if (isBottom(location)) {
      band.bottom = addPixels(timeScaleRect.bottom, -int64_t{offset});
      band.top = addPixels(band.bottom, -int64_t{h});
      if (span(timeScaleRect.top, band.top) < h) band.top = timeScaleRect.top;
    }
    result.push_back(band);
    offset = addPixels(offset, h);
  }
  return result;
}

TimeScaleLevelLayout GanttScaleArrangement::arrangeLevel(const ScaleLevelInput& level,
                                                         const core::Rect& band) const {
  TimeScaleLevelLayout layout;
  layout.levelIndex = level.levelIndex;
  layout.band = band;
  bodySideLine(band, m_frame, layout.lineStart, layout.lineEnd);
  layout.labelCells = labelCells(level, band);
  layout.periodicCells = periodicCells(level, band, layout.labelCells);
  if (layout.periodicCells.empty()) layout.gapFills = gapFills(layout.labelCells);
  return layout;
}

int32_t GanttScaleArrangement::minCellWidth() const {
  // A cell must move the running edge on; without measured metrics a zero width would not.
  return std::max(m_frame.minScaleCellWidth, 1);
}

void GanttScaleArrangement::fillCellInterior(ScaleCell& cell, int32_t left, int32_t right,
                                             bool inside, const core::Rect& band) const {
  const int32_t w = m_frame.gridLineWidth;
  // A cell that starts inside the strip has a grid line at its left edge, so its interior begins
  // one line width later. For left 100, right 160 and a line width of 1 the inner rectangle then
  // runs from 102 to 159.
  const int32_t border = inside ? w : 0;
  core::Rect inner(addPixels(left, 1 + int64_t{border}), addPixels(band.top, 1),
                   addPixels(right, -1), addPixels(band.bottom, -1));
  cutBodySide(inner, m_frame.location, w);
  cell.inner = inner;
  // textRect stays unset for a cell without an interior, and narrowestRoom skips such cells. Where
  // only the margins use up the room, the text takes the whole interior.
  if (inner.isEmpty()) return;
  const core::Rect& m = m_frame.scaleLabelMargin;
  core::Rect text(addPixels(left, int64_t{border} + m.left), addPixels(band.top, m.top),
                  addPixels(right, -int64_t{m.right}), addPixels(band.bottom, -int64_t{m.bottom}));
  cutBodySide(text, m_frame.location, w);
  cell.textRect = text.isEmpty() ? inner : text;
}

std::vector<ScaleCell> GanttScaleArrangement::labelCells(const ScaleLevelInput& level,
                                                         const core::Rect& band) const {
  std::vector<ScaleCell> cells;
  const GanttTimeAxis& axis = m_frame.axis;
  const bool bodyLines = m_frame.showScaleLinesInBody && !m_frame.bodyRect.isEmpty();
  for (std::size_t i = 0; i < level.labels.size(); ++i) {
    const ScaleLabelInput& label = level.labels[i];
    // Relies on labels in date order: the first one past the view ends the walk, and a cell ends
    // where the next label begins.
    if (label.date > m_frame.viewEnd) break;
    const int32_t x1 = axis.dateToX(label.date);
    int32_t x2 = band.right;
    if (i + 1 < level.labels.size()) {
      const core::Date next = level.labels[i + 1].date;
      if (next < axis.viewBegin()) continue;
      x2 = axis.dateToX(next);
    }
    // The width is measured before the clip to the strip. In a strip starting at 0 with a minimum
    // of 20, a label from -30 to 10 passes with 40, though its cell shows only 0 to 10.
    if (span(x1, x2) < m_frame.minScaleCellWidth) continue;
    const int32_t left = std::max(x1, band.left);
    const bool inside = x1 > band.left;
    const int32_t right = std::min(x2, band.right);
    ScaleCell cell;
    cell.levelIndex = level.levelIndex;
    cell.cell = core::Rect(left, band.top, right, band.bottom);
    fillCellInterior(cell, left, right, inside, band);
    if (inside) {
      const int32_t x = addPixels(left, m_frame.gridLineBefore);
      cell.lineStart = core::Point(x, band.top);
      cell.lineEnd = core::Point(x, band.bottom);
      if (bodyLines) {
        cell.bodyLineStart = core::Point(x, m_frame.bodyRect.top);
        cell.bodyLineEnd = core::Point(x, m_frame.bodyRect.bottom);
      }
    }
    cell.text = firstLine(label.text);
    cell.label = label.label;
    cells.push_back(std::move(cell));
  }
  return cells;
}

std::vector<ScaleCell> GanttScaleArrangement::periodicCells(
    const ScaleLevelInput& level, const core::Rect& band,
    const std::vector<ScaleCell>& labels) const {
  std::vector<ScaleCell> cells;
  // A repetition below 1 has no period to step by: such a level shows its labels only.
  if (!level.showPeriodicalLabels || band.isEmpty() || level.repetition < 1) return cells;
  const int32_t u = level.unit;
  const int32_t r = level.repetition;
  const GanttTimeAxis& axis = m_frame.axis;
  try {
    core::Date start = TimeUnits::beginOfUnit(axis.viewBegin(), u);
    if (r != 1) {
      // Steps back to a multiple of the repetition counted from the unit's origin, so that the
      // period boundaries do not depend on where the view begins. With origin 1, repetition 3 and
      // a unit part of 5, k is 4 % 3 = 1 and the start moves back one unit, to 4.
      const int32_t k = (TimeUnits::unitPartOfDate(start, u) - TimeUnits::unitPartOrigin(u)) % r;
      if (k != 0) start = TimeUnits::addTimeUnits(start, u, -k, nullptr);
    }
    const int32_t x0 = axis.dateToX(start);
    const core::Date first = start;

    std::multimap<int32_t, int32_t> occupied;  // left edge -> right edge, in order of left edges
    int32_t widest = 0;
    std::set<int32_t> labelLineXs;
    std::set<int32_t> labelBodyLineXs;
    for (const ScaleCell& label : labels) {
      occupied.emplace(label.cell.left, label.cell.right);
      widest = std::max(widest, rectWidth(label.cell));
      if (label.lineStart) labelLineXs.insert(label.lineStart->x);
      if (label.bodyLineStart) labelBodyLineXs.insert(label.bodyLineStart->x);
    }
    const std::optional<core::Date> last =
        level.labels.empty() ? std::nullopt : std::optional<core::Date>(level.labels.back().date);
    const bool bodyLines = m_frame.showScaleLinesInBody && !m_frame.bodyRect.isEmpty();
    const int32_t minWidth = minCellWidth();

    int32_t xs = x0;
    while (xs < band.right) {
      if (last && start > *last) break;
      const core::Date next = TimeUnits::addTimeUnits(start, u, r, nullptr);
      // The edge is measured from the first period rather than from the one before, so that
      // rounding to pixels does not add up along the strip.
      const int32_t xn = addPixels(x0, axis.spanToPixels(GanttTimeAxis::ticksBetween(first, next)));
      bool shown = true;
      int32_t xe = xn;
      // A label that starts at xs - widest or before ends at xs or before, so the search can skip
      // it: with widest 40 and xs 100 it begins with left edges above 60.
      for (auto it = occupied.upper_bound(addPixels(xs, -int64_t{widest})); it != occupied.end();
           ++it) {
        if (std::max(xs, it->first) < std::min(xn, it->second)) {
          // A label that begins inside the period cuts the cell at its left edge: a period from 50
          // to 100 with a label at 70 to 90 gives a cell from 50 to 70. The next cell, if there is
          // one, starts at 70, where the label already lies, and hides its text.
          if (xs < it->first) {
            xe = it->first;
          } else {
            shown = false;
          }
          break;
        }
      }
      const bool cutByEdge = xe > band.right;
      xe = std::min(xe, band.right);
      // minCellWidth is at least 1, so a cell that passes moves xs on and the loop comes to an
      // end.
      if (span(xs, xe) < minWidth) break;
      const bool inside = xs > band.left;
      // A rest too narrow for another cell joins this one. With a minimum of 20 and the strip
      // ending at 300, a period ending at 290 is drawn to 300, and the next pass stops at the 10
      // pixels left.
      const int32_t right = span(xe, band.right) < m_frame.minScaleCellWidth ? band.right : xe;
      ScaleCell cell;
      cell.levelIndex = level.levelIndex;
      cell.cell = core::Rect(xs, band.top, right, band.bottom);
      fillCellInterior(cell, xs, right, inside, band);
      const int32_t x = addPixels(xs, m_frame.gridLineBefore);
      if (inside && shown && !labelLineXs.count(x)) {
        cell.lineStart = core::Point(x, band.top);
        cell.lineEnd = core::Point(x, band.bottom);
      }
      // Unlike the line in the strip, the body line does not depend on shown: it stays where a
      // label hides the period's text, unless a label has its own body line at the same x.
      if (inside && bodyLines && !labelBodyLineXs.count(x)) {
        cell.bodyLineStart = core::Point(x, m_frame.bodyRect.top);
        cell.bodyLineEnd = core::Point(x, m_frame.bodyRect.bottom);
      }
      cell.textShown = shown;
      cell.cutByEdge = cutByEdge;
      cell.periodStart = start;
      cells.push_back(std::move(cell));
      start = next;
      xs = xe;
    }
  } catch (const core::Exception&) {
    // A period past the last date of the platform's range ends the periods there.
  }
  return cells;
}

std::vector<core::Rect> GanttScaleArrangement::gapFills(
    const std::vector<ScaleCell>& labels) const {
  std::vector<core::Rect> fills;
  const core::Rect& scale = m_frame.timeScaleRect;
  int32_t edge = scale.left;
  for (const ScaleCell& label : labels) {
    const core::Rect& c = label.cell;
    if (c.isEmpty() || c.left > scale.right) break;
    // A gap arises before the first label or where labels were dropped as too narrow. The fill
    // keeps one pixel free on both sides, so 3 is the least that shows: an edge at 10 and a cell
    // at 13 give a fill from 11 to 12.
    if (span(edge, c.left) >= 3) {
      core::Rect fill(addPixels(edge, 1), addPixels(c.top, 1), addPixels(c.left, -1),
                      addPixels(c.bottom, -1));
      cutBodySide(fill, m_frame.location, m_frame.gridLineWidth);
      fills.push_back(fill);
    }
    // The next gap can only begin where this cell ends.
    edge = std::max(edge, c.right);
  }
  return fills;
}

namespace {

/// The narrowest width that rectOf gives among the cells that have text room, in digits: of the
/// periods the strip's edge does not cut short, or of the cut one when it is the only one (its
/// sliver of room would take from the whole periods what they have room for, often all of it).
template <class RectOf>
std::optional<int32_t> narrowestRoom(const std::vector<ScaleCell>& cells, int32_t digitWidth,
                                     RectOf rectOf) {
  std::optional<int32_t> narrowest;
  std::optional<int32_t> narrowestCut;
  for (const ScaleCell& cell : cells) {
    if (!cell.textRect) continue;
    const int32_t width = rectWidth(rectOf(cell));
    std::optional<int32_t>& kept = cell.cutByEdge ? narrowestCut : narrowest;
    kept = kept ? std::min(*kept, width) : width;
  }
  if (!narrowest) narrowest = narrowestCut;
  if (!narrowest) return std::nullopt;
  // Rounds down to whole digits. At a digitWidth of 7, whole periods of 70 and 64 pixels beside a
  // cut one of 9 give 64 / 7 = 9 digits, where the cut one would have left 1.
  return digitWidth > 0 ? *narrowest / digitWidth : 0;
}

}  // namespace

void GanttScaleArrangement::assignPeriodTexts(TimeScaleLevelLayout& layout,
                                              const ScalePeriodTexts& texts) const {
  std::vector<ScaleCell>& cells = layout.periodicCells;
  const std::optional<int32_t> room = narrowestRoom(
      cells, m_frame.digitWidth, [](const ScaleCell& cell) { return *cell.textRect; });
  if (!room) return;
  tql::WString pattern = texts.pattern(*room);
  if (pattern.empty()) {
    // The text margins can leave too little room for any pattern in cells where the shortest
    // labels fit between the grid lines: the labels then take the cells' inner rectangles, as
    // the level was kept displayed for (a digit fits a cell less its lines).
    const std::optional<int32_t> inner =
        narrowestRoom(cells, m_frame.digitWidth, [](const ScaleCell& cell) { return cell.inner; });
    tql::WString innerPattern = texts.pattern(inner.value_or(0));
    if (!innerPattern.empty()) {
      pattern = std::move(innerPattern);
      for (ScaleCell& cell : cells)
        if (cell.textRect) cell.textRect = cell.inner;
    }
  }
  for (ScaleCell& cell : cells) cell.text = texts.format(cell.periodStart, pattern);
}

CornerCell GanttScaleArrangement::cornerCell(const core::Rect& captionRect,
                                             const ScaleArrangeFrame& frame,
                                             const core::Rect& titleMargin,
                                             const tql::WString& title) {
  const core::Rect& scale = frame.timeScaleRect;
  const int32_t w = frame.gridLineWidth;
  CornerCell corner;
  const core::Rect c(captionRect.left, scale.top, captionRect.right, scale.bottom);
  corner.cell = c;
  core::Rect inner(addPixels(c.left, 1), c.top, addPixels(c.right, -(int64_t{w} + 1)), c.bottom);
  core::Rect text(addPixels(c.left, titleMargin.left), c.top,
                  addPixels(c.right, -(int64_t{titleMargin.right} + w)), c.bottom);
  // The column line takes a line width off the right side at any location, the band line one off
  // the side facing the body. With a cell from 0 to 40 vertically and w = 1, the inner area spans
  // 1 to 38 at the top location and 2 to 39 at the bottom one.
  if (isTop(frame.location)) {
    inner.top = addPixels(c.top, 1);
    inner.bottom = addPixels(c.bottom, -(int64_t{w} + 1));
    text.top = addPixels(c.top, titleMargin.top);
    text.bottom = addPixels(c.bottom, -(int64_t{titleMargin.bottom} + w));
  } else if (isBottom(frame.location)) {
    inner.top = addPixels(c.top, 1 + int64_t{w});
    inner.bottom = addPixels(c.bottom, -1);
    text.top = addPixels(c.top, int64_t{titleMargin.top} + w);
    text.bottom = addPixels(c.bottom, -int64_t{titleMargin.bottom});
  }
  if (!inner.isEmpty()) corner.inner = inner;
  corner.title = title;
  if (!title.empty() && !text.isEmpty()) corner.textRect = text;
  bodySideLine(c, frame, corner.bandLineStart, corner.bandLineEnd);
  const int32_t x = addPixels(c.right, -int64_t{frame.gridLineAfter});
  corner.columnLineStart = core::Point(x, c.top);
  corner.columnLineEnd = core::Point(x, c.bottom);
  return corner;
}

}  // namespace chart
