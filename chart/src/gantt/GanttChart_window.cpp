// The Gantt chart's time window: the data interval, the scale in pixels per second, the first
// date in view, the date under a pixel, the rows in view and the host's scroll extents.
#include "gantt/GanttChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/IChart.h"
#include "gantt/GanttDateRange.h"
#include "gantt/TimeScaleInterfaces.h"
#include "gantt/layout/GanttLayoutInterfaces.h"
#include "gantt/layout/GanttLayoutMath.h"
#include "interactive/OwnedChart.h"
#include "interactive/TimeUnits.h"
#include "module/ProcessServices.h"
#include "platform/core/Exception.h"
#include "platform/core/Int32Conversion.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// Values of m_scaleKeeping. kAllData has no case of its own in getContentExtent: the whole
// interval is fitted into the width, so there is nothing to scroll horizontally.
enum ScaleKeeping : int32_t { kFixed = 0, kPeriod = 1, kAllData = 2, kAuto = 3 };

/// The whole seconds of a span, truncated toward zero.
double wholeSeconds(core::DateSpan span) { return static_cast<double>(span.ticks() / 10000); }

/// The end of one period that starts at begin: count units later, the day's end when the month
/// arithmetic moved the day of the month back; held to the last date rather than raising.
core::Date periodEnd(core::Date begin, int32_t unit, uint32_t count) {
  // The count is capped before the cast; a value above the int32_t maximum would otherwise turn
  // negative and put the end before the begin.
  const int32_t units =
      static_cast<int32_t>(std::min<uint32_t>(count, std::numeric_limits<int32_t>::max()));
  bool shortened = false;
  core::Date end;
  try {
    end = TimeUnits::addTimeUnits(begin, unit, units, &shortened);
  } catch (const core::Exception&) {
    return core::Date::fromTicks(core::Date::kMaxTicks);
  }
  // One month from 31 January lands on the last day of February, and the period then runs to the
  // end of that day rather than to its start.
  return shortened ? end.endOfDay() : end;
}

/// The scale that fits span into width: width itself for a span of one second or less.
double fittingPixelsPerSecond(int32_t width, core::DateSpan span) {
  // This also catches empty and negative spans, so the division below has a divisor of at least 1.
  // For example, 800 pixels over 100 seconds give 8 pixels per second.
  if (span.ticks() <= 10000) return width;
  return width / wholeSeconds(span);
}

/// The shortest period of the time-scale levels (repetition times the nominal unit length);
/// 0 when there is no level or a level has no positive period, so that no scale follows.
core::DateSpan shortestLevelPeriod(ITimeScale* scale) {
  if (!scale || scale->levelCount() == 0) return core::DateSpan();
  int64_t shortest = std::numeric_limits<int64_t>::max();
  for (uint32_t i = 0; i < scale->levelCount(); ++i) {
    ITimeScaleItem* level = scale->level(i);
    // One unusable level voids the whole result rather than being passed over, and
    // getContentExtent then falls back to a scale of 1.0.
    if (!level || level->getRepetition() < 1) return core::DateSpan();
    const int64_t unit = TimeUnits::approxUnitLength(level->getUnit()).ticks();
    if (unit <= 0) return core::DateSpan();
    const int64_t repetition = level->getRepetition();
    // The product is held at the int64_t maximum instead of overflowing, so a huge period simply
    // loses the comparison against a shorter level.
    const int64_t period = unit > std::numeric_limits<int64_t>::max() / repetition
                               ? std::numeric_limits<int64_t>::max()
                               : unit * repetition;
    shortest = std::min(shortest, period);
  }
  return core::DateSpan(shortest);
}

com::ComPtr<GanttLayoutResults> resultsOf(IUnknown* object) {
  return com::queryInterface<GanttLayoutResults>(object);
}

}  // namespace

// Widens one span over the valid intervals of the rows that getValueKeys lists. Intervals that are
// not valid are skipped; if none is valid, begin and end are those of a fresh DataIntervalSpan.
void GanttChart::getDataInterval(core::Date& begin, core::Date& end) {
  DataIntervalSpan span;
  for (uint64_t key : getValueKeys()) {
    auto [first, last] = m_data.getIntervalRange(key, true);
    for (auto entry = first; entry != last; ++entry) {
      IGanttChartInterval& interval = *entry->second;
      if (interval.isValid()) span.add(interval.getBegin(), interval.getEnd());
    }
  }
  begin = span.begin;
  end = span.end;
}

// The width in pixels of one cell of the fixed scale: the width of the digit 0 in the plot font,
// times the cell width counted in digits, times the engine's scale factor. A digit of 8 pixels, a
// cell width of 3 and a factor of 1.5 give 36.
int32_t GanttChart::measureFixedScaleCell() {
  constexpr int32_t kDigitWidthWithoutTarget = 8;
  IChart* engine = getChart();
  int32_t digit = kDigitWidthWithoutTarget;
  if (com::ComPtr<grphcs::IGraphics> target = createGraphics(1, 1, 0)) {
    core::KyLogFont font;
    core::Rect box;
    const bool measured = engine &&
                          SUCCEEDED(engine->createPlotAreaFont(target.get(), false, font)) &&
                          SUCCEEDED(target->measureTextCell(u"0", 1, 0, 0, font, 0, &box));
    // A target whose font or text cannot be measured gives 0, not the 8 used when there is no
    // target at all. The cell and the fixed scale then become 0 too.
    digit = measured ? box.width() : 0;
  }
  const double scale = engine ? engine->getScaleFactor() : 1.0;
  return truncPixel(digit * m_fixedScaleCellWidth * scale);
}

// The scale for the current mode. In kAuto it only hands back m_autoScale, which getContentExtent
// computes, so that method has to run first after a change of size or data.
double GanttChart::getPixelsPerSecond(int32_t width, LayoutEngine* engine) {
  core::Date begin, end;
  getDisplayedInterval(begin, end);
  switch (m_scaleKeeping) {
    case kFixed: {
      // Months, quarters, years and codes that are no unit have no fixed length: no scale.
      const double seconds = wholeSeconds(TimeUnits::unitLength(m_fixedScaleUnit));
      // A cell of 36 pixels for a unit of one hour gives 36 / 3600 = 0.01 pixels per second.
      return seconds > 0 ? measureFixedScaleCell() / seconds : 0.0;
    }
    case kPeriod: {
      // The period is measured from the first date in view, so with calendar units the scale
      // varies with the position: a 31-day month is drawn at fewer pixels per second than a 28-day
      // one in the same width.
      const core::Date visible = getVisibleBegin(engine);
      return fittingPixelsPerSecond(
          width, periodEnd(visible, m_periodicVariantUnit, m_periodicVariantRepetition) - visible);
    }
    case kAllData:
      return fittingPixelsPerSecond(width, end - begin);
    case kAuto:
      return m_autoScale;
    default:
      return 1.0;
  }
}

void GanttChart::dateAtX(core::Date& out, const core::Point& point) {
  out = m_plotOrigin.date;
  // A scale of practically zero would make the division below meaningless; out then stays at the
  // origin's date.
  if (m_plotOrigin.date.isEmpty() || std::abs(m_plotOrigin.pixelsPerSecond) < 2.220446049250313e-16)
    return;
  // Pixels become seconds and then ticks, 10000 to the second: 50 pixels right of the origin at
  // 0.5 pixels per second is 100 seconds, or 1000000 ticks later.
  out = offsetDate(m_plotOrigin.date,
                   (point.x - m_plotOrigin.x) / m_plotOrigin.pixelsPerSecond * 10000.0);
}

uint32_t GanttChart::getVisibleRowCount(IUnknown* layoutResults) {
  com::ComPtr<GanttLayoutResults> results = resultsOf(layoutResults);
  if (!results) return 0;
  const int32_t rowHeight = results->getRowHeight();
  core::Rect body;
  results->getBodyRect(body);
  if (rowHeight <= 0 || body.height() <= 0) return 0;
  // Only rows that fit completely count: a body of 105 pixels with rows of 20 gives 5. The result
  // is a page size and takes no account of the scroll position.
  return std::min(static_cast<uint32_t>(body.height() / rowHeight), getRowCount());
}

uint32_t GanttChart::topRow() {
  IChart* chart = getChart();
  OwnedChart* owned = chartEngine();
  // Without a vertical scroll bar the scroll position is ignored, so the view starts at row 0.
  if (!chart || !owned || !owned->hasVerticalScrollBar()) return 0;
  return static_cast<uint32_t>(std::max(chart->getVerticalScrollPosition(), 0));
}

void GanttChart::getVisibleValueKeys(IUnknown* layoutResults, std::vector<uint64_t>& out) {
  const uint32_t visible = getVisibleRowCount(layoutResults);
  if (visible == 0) return;
  const std::vector<uint64_t> rows = getValueKeys();
  // The limit compares with the size of out, so keys already in it use up places; pass an empty
  // vector to get a full page. Near the last row the list may be shorter than the page.
  for (size_t i = topRow(); i < rows.size() && out.size() < visible; ++i) out.push_back(rows[i]);
}

// Decides first which directions scroll, then lets each scroll bar's size act on the other
// direction, and last fills in ranges and positions. It also updates m_autoScale and
// m_contentWidth and uses up a pending scroll anchor, so it is more than a query.
void GanttChart::getContentExtent(ContentExtent& horizontal, ContentExtent& vertical,
                                  LayoutEngine* engine) {
  horizontal.scrollable = false;
  vertical.scrollable = false;
  com::ComPtr<GanttLayoutResults> results = resultsOf(engine);
  core::Rect body;
  int32_t rowHeight = 0;
  int32_t minCellWidth = 0;
  // The rows as laid out: without a layout there is no row height, and nothing scrolls.
  int64_t rows = 0;
  if (results) {
    results->getBodyRect(body);
    rowHeight = results->getRowHeight();
    minCellWidth = results->getMinScaleCellWidth();
    rows = results->getRowCount();
  }
  int64_t width = body.width();
  int64_t height = body.height();
  core::Date begin, end;
  getDisplayedInterval(begin, end);
  const core::DateSpan span = end - begin;
  const double seconds = wholeSeconds(span);
  // A displayed interval of no whole second has no scale to fit: no horizontal scrolling.
  const bool hasWindow = seconds > 0;
  const double fittingScale = hasWindow ? width / seconds : 0.0;
  core::Date visible = getVisibleBegin(getLayoutEngine());

  double fixedWidth = 0;
  double periodFactor = 0;
  double minScale = 0;
  bool autoWindow = false;
  switch (m_scaleKeeping) {
    case kFixed: {
      const int64_t unit = TimeUnits::unitLength(m_fixedScaleUnit).ticks();
      if (unit > 0) {
        // The width of the whole interval at the fixed scale: 10 days with a day cell of 40 pixels
        // need 400, which scrolls in a body of 300.
        fixedWidth = std::round(measureFixedScaleCell() *
                                (static_cast<double>(span.ticks()) / static_cast<double>(unit)));
        horizontal.scrollable = fixedWidth > width;
      }
      break;
    }
    case kPeriod: {
      const core::DateSpan period =
          periodEnd(visible, m_periodicVariantUnit, m_periodicVariantRepetition) - visible;
      // How many periods the interval holds, later multiplied by the width: 30 days at 10 days per
      // period make the content three bodies wide. For an empty period the factor is the span in
      // seconds, matching the one body width per second of fittingPixelsPerSecond.
      periodFactor = period.ticks() > 0
                         ? static_cast<double>(span.ticks()) / static_cast<double>(period.ticks())
                         : static_cast<double>(span.ticks()) / 10000.0;
      horizontal.scrollable = span.ticks() > period.ticks();
      break;
    }
    case kAuto: {
      const double shortest = wholeSeconds(shortestLevelPeriod(m_members.timeScale()));
      autoWindow = hasWindow && shortest > 0;
      if (!autoWindow) {
        m_autoScale = 1.0;
        break;
      }
      // The scale at which the shortest level's cell is just minCellWidth wide. With 36 pixels for
      // an hour it is 0.01; if fitting the interval gives only 0.005, 0.01 wins and the chart
      // scrolls.
      minScale = minCellWidth / shortest;
      m_autoScale = std::max(fittingScale, minScale);
      horizontal.scrollable = minScale > fittingScale;
      break;
    }
    default:
      break;
  }

  const int64_t contentHeight = rows * rowHeight;
  // Without rows, or rows of no height, there is nothing to scroll vertically.
  const bool rowsScroll =
      m_settings.verticalStretch == 0 && m_settings.verticalScroll && rowHeight > 0 && rows > 0;
  vertical.scrollable = rowsScroll && contentHeight > height;

  IChart* chart = getChart();
  const int32_t barHeight = chart ? chart->getHorizontalScrollBarHeight() : 0;
  const int32_t barWidth = chart ? chart->getVerticalScrollBarWidth() : 0;
  // A bar in one direction takes room from the other, so content that just fitted may now need a
  // bar too: rows of 100 pixels in a body of 100 no longer fit beside a bar of 17. kPeriod is not
  // tested again, because it compares time spans and not pixels.
  if (horizontal.scrollable && !vertical.scrollable) {
    vertical.scrollable = rowsScroll && contentHeight > height - barHeight;
  } else if (vertical.scrollable && !horizontal.scrollable) {
    if (m_scaleKeeping == kFixed) {
      horizontal.scrollable = fixedWidth > width - barWidth;
    } else if (m_scaleKeeping == kAuto && autoWindow) {
      const double narrowerScale = (width - barWidth) / seconds;
      // The automatic scale is fitted again to the width left beside the vertical bar, but never
      // drops below the minimum cell scale.
      m_autoScale = std::max(narrowerScale, minScale);
      horizontal.scrollable = minScale > narrowerScale;
    }
  }

  if (horizontal.scrollable) height -= barHeight;
  if (vertical.scrollable) {
    width -= barWidth;
    // Vertical positions count rows, and the last regular position is highest - page + 1: 50 rows
    // with a page of 10 give highest 49 and position 40. Scrolling implies rowHeight > 0, so the
    // division is sound.
    vertical.highest = static_cast<int32_t>(rows - 1);
    vertical.page = static_cast<int32_t>(std::max<int64_t>(height, 0) / rowHeight);
    // The range grows rather than the position moving off its row.
    if (vertical.position > vertical.highest - vertical.page + 1)
      vertical.highest = vertical.position - 1 + vertical.page;
    if (vertical.position < 0) vertical.position = 0;
  } else {
    vertical.position = 0;
  }

  // A pending anchor overrides the first visible date once; the flag is cleared here so that the
  // next call follows the view again.
  if (m_scrollAnchorPending) {
    visible = m_scrollAnchor;
    m_scrollAnchorPending = false;
  } else {
    visible = getVisibleBegin(getLayoutEngine());
  }
  if (horizontal.scrollable) keepDraggedEdgeInView(visible);
  bool fractionKnown = false;
  double fraction = 0;
  // The share of the interval that lies before the first visible date, 0.2 for day 2 of 10. A date
  // outside the interval gives no share, and the position passed in is then kept and only clamped.
  if (visible >= begin && visible <= end) {
    fractionKnown = true;
    fraction = span.ticks() > 0 ? static_cast<double>((visible - begin).ticks()) /
                                      static_cast<double>(span.ticks())
                                : 0.0;
  }

  if (!horizontal.scrollable) {
    horizontal.position = 0;
    // The horizontal range, page and m_contentWidth keep their former values here; only the
    // position is reset.
    return;
  }
  int32_t content = 0;
  if (m_scaleKeeping == kFixed) content = core::roundHalfAway(fixedWidth);
  if (m_scaleKeeping == kPeriod)
    content = core::roundHalfAway(static_cast<double>(width) * periodFactor);
  // minScale can stand in for m_autoScale, because kAuto scrolls only when the minimum scale is
  // the larger one.
  if (m_scaleKeeping == kAuto) content = core::roundHalfAway(seconds * minScale);
  horizontal.highest = content - 1;
  horizontal.page = static_cast<int32_t>(width);
  m_contentWidth = content;
  // Range and page are already up to date; the position stays exactly as the caller passed it,
  // without clamping.
  if (m_settings.keepHorizontalPosition) return;
  if (fractionKnown) horizontal.position = core::roundHalfAway(content * fraction);
  // Content of 1000 pixels with a page of 300 has highest 999 and so a last position of 700.
  // Content narrower than the page would give a negative value, which the next test raises to 0.
  if (horizontal.position > horizontal.highest - horizontal.page + 1)
    horizontal.position = horizontal.highest - horizontal.page + 1;
  if (horizontal.position < 0) horizontal.position = 0;
}

}  // namespace chart
