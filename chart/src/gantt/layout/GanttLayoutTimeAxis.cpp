/*
 * Fits time to the width of the body. The whole interval is first widened to calendar units and to
 * the text after the bars, then a scale in pixels per second is chosen, then the time-scale levels
 * with room for a label are picked, and their number gives the height of the top or bottom band.
 * Each step reads what the one before it left in m_fields or in the source, so the order matters.
 * The value caches filled by countRowLinks must also be in place.
 */
#include "gantt/layout/GanttLayoutEngine.h"

#include <algorithm>
#include <limits>

#include "gantt/TimeScaleInterfaces.h"
#include "gantt/layout/GanttLayoutMath.h"
#include "gantt/layout/GanttTimeSteps.h"
#include "interactive/TimeUnits.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr int32_t kUnitMonth = 50;
constexpr int32_t kScaleKeepingAuto = 3;
constexpr int32_t kLocationTop = 0;
constexpr int32_t kLocationBottom = 1;

// A failed measurement gives 0, so such a text simply claims no room.
int32_t textWidth(grphcs::IGraphics& target, const tql::WString& text,
                  const core::KyLogFont& font) {
  core::Rect box;
  if (FAILED(target.measureTextCell(text.c_str(), static_cast<int32_t>(text.size()), 0, 0, font, 0,
                                    &box)))
    return 0;
  return rectWidth(box);
}

}  // namespace

void GanttLayoutEngine::fitWholeInterval(grphcs::IGraphics& target) {
  GanttLayoutSource& source = *m_source;
  GanttLayoutFields& f = m_fields;
  if (!source.autoDetectWholeInterval()) return;
  const DataIntervalSpan data = dataInterval();
  const core::Date dataBegin = data.begin;
  const core::Date dataEnd = data.end;
  const int32_t width = rectWidth(f.bodyRect);
  // With nothing to fit, the interval the source already has is kept.
  if (width <= 0 || dataBegin.isEmpty() || dataEnd.isEmpty()) {
    reapplyWholeInterval();
    return;
  }
  ITimeScale* scale = source.timeScale();
  const int32_t unit = scale && scale->levelCount() != 0 ? scale->coarsestUnit(true) : kUnitMonth;

  core::Date begin = TimeUnits::beginOfUnit(dataBegin, unit);
  // Data that starts exactly on a unit boundary would touch the edge, so the begin moves back one
  // more unit. With months, data from 10 March begins at 1 March, but data from 1 March begins at
  // 1 February. If the date cannot be moved, the boundary itself stays.
  if (begin == dataBegin) begin = movedByUnits(begin, unit, -1).value_or(begin);
  core::Date end = TimeUnits::endOfUnit(dataEnd, unit);
  if (end == dataEnd) end = movedByUnits(end, unit, 1).value_or(end);
  const double seconds = wholeSecondsBetween(begin, end);
  // Guards the division below.
  if (seconds == 0.0) {
    reapplyWholeInterval();
    return;
  }
  // A trial scale for the interval before any text is added; it serves only to find which text
  // overflows.
  const double pps = width / seconds;

  // The value text that overflows the body most decides how far the end moves out.
  bool found = false;
  core::Date bestEnd;
  int64_t bestNeed = 0;
  int64_t best = 0;
  for (const GanttValuePosition& position : valuePositions()) {
    const tql::WString text = source.valueText(position);
    if (text.empty()) continue;
    const GanttValueLayoutCache cache = source.valueLayout(position);
    if (cache.lastEnd.isEmpty()) continue;
    // Where the value's last bar ends, in pixels from the trial begin; the text is taken to follow
    // it.
    const int64_t x = truncPixel(wholeSecondsBetween(begin, cache.lastEnd) * pps);
    if (x <= 0) continue;
    int64_t need = f.barMargin + textWidth(target, text, f.plotFont);
    // A link attached to that end pushes the text further out.
    if (cache.endLinked) need += f.linkClearance + f.linkLineWidth;
    // Both the overflow and the lead over earlier values are tested. In a width of 500, a bar
    // ending at 470 with a need of 60 reaches 530 and beats one at 490 with a need of 30, which
    // reaches 520.
    if (x + need > width && x + need > best) {
      found = true;
      bestEnd = cache.lastEnd;
      bestNeed = need;
      best = x + need;
    }
  }
  if (found) {
    // The text may claim at most a quarter of the chart width without the scroll bar: with 800
    // pixels of room, a need of 300 is cut to 200.
    const int64_t room = int64_t{rectWidth(f.chartRect)} - source.verticalScrollBarWidth();
    // A negative room is taken as unsigned, so it does not limit the text.
    const int64_t maxNeed =
        room < 0 ? bestNeed : std::min<int64_t>(bestNeed, truncPixel(0.25 * room));
    // The end only moves on from an end a second or more after begin, so the span never becomes 0.
    end = widenedWholeIntervalEnd({begin, end, unit, width, bestEnd, maxNeed});
  }
  source.setWholeInterval(begin, end, true);
}

// Hands the source its own interval back with the forced flag, so these paths of fitWholeInterval
// also end in a setWholeInterval call.
void GanttLayoutEngine::reapplyWholeInterval() {
  core::Date begin;
  core::Date end;
  m_source->wholeInterval(begin, end);
  m_source->setWholeInterval(begin, end, true);
}

void GanttLayoutEngine::computePixelsPerSecond() {
  GanttLayoutSource& source = *m_source;
  GanttLayoutFields& f = m_fields;
  const int32_t width = rectWidth(f.bodyRect);
  // In every mode but Auto the source decides, and the minimum cell width below is not applied.
  if (source.scaleKeeping() != kScaleKeepingAuto) {
    f.pixelsPerSecond = source.modelPixelsPerSecond(width);
    return;
  }
  core::Date begin;
  core::Date end;
  source.displayedInterval(begin, end);
  // Spans shorter than a second count as one second: the scale stays finite.
  const double fit = width / std::max(1.0, wholeSecondsBetween(begin, end));
  // The maximum doubles as the mark for "no level found", in which case the plain fit is used.
  int64_t minStep = std::numeric_limits<int64_t>::max();
  if (ITimeScale* scale = source.timeScale()) {
    for (uint32_t i = 0; i < scale->levelCount(); ++i) {
      ITimeScaleItem* level = scale->level(i);
      if (!level) continue;
      // A stored repetition may be any int32: the product saturates rather than overflow.
      const int64_t repetition = level->getRepetition();
      int64_t step = 0;
      if (__builtin_mul_overflow(repetition, TimeUnits::approxUnitLength(level->getUnit()).ticks(),
                                 &step))
        step = repetition < 0 ? std::numeric_limits<int64_t>::min()
                              : std::numeric_limits<int64_t>::max();
      minStep = std::min(minStep, step);
    }
  }
  if (minStep == std::numeric_limits<int64_t>::max()) {
    f.pixelsPerSecond = fit;
    return;
  }
  // The finest step must stay wide enough for a digit. If 100 days in 600 pixels give 6 pixels a
  // day and the minimum is 10, the scale rises to 10 a day and the interval becomes 1000 pixels,
  // wider than the body.
  const double floor = f.minScaleCellWidth / std::max(1.0, wholeSeconds(minStep));
  f.pixelsPerSecond = floor > fit ? floor : fit;
}

void GanttLayoutEngine::measureScaleBand() {
  GanttLayoutSource& source = *m_source;
  GanttLayoutFields& f = m_fields;
  // While the interval is tracked, the levels stay as they are shown now.
  if (!source.isIntervalTracked()) updateDisplayedLevels();
  ITimeScale* scale = source.timeScale();
  const int32_t displayed = scale ? scale->countDisplayedLevels() : 0;
  // All displayed levels get the same height: margins of 6 and 7, a grid line of 1 and a digit of
  // 12 make 26, so two levels take 52.
  if (displayed != 0)
    // The grid line's width reaches the int range's edge: the band saturates.
    f.scaleBandHeight =
        core::saturate((int64_t{f.scaleLabelMargin.top} + f.scaleLabelMargin.bottom +
                        f.gridLineWidth + f.digitHeight) *
                       displayed);
}

// Depends on pixelsPerSecond, so it must follow computePixelsPerSecond. Each level is first
// switched on, then hidden again if it has no labels to show or no room for them.
void GanttLayoutEngine::updateDisplayedLevels() {
  GanttLayoutSource& source = *m_source;
  const GanttLayoutFields& f = m_fields;
  ITimeScale* scale = source.timeScale();
  if (!scale || scale->levelCount() == 0) return;
  const bool keepAll = source.keepsAllScaleLevels();
  bool anyShown = false;
  ITimeScaleItem* coarsest = nullptr;
  const core::Date today = source.currentDate();
  for (uint32_t i = 0; i < scale->levelCount(); ++i) {
    ITimeScaleItem* level = scale->level(i);
    if (!level) continue;
    level->setDisplayed(true);
    // A level with explicit labels stays on whatever its cell width, and is not a candidate for
    // the fallback at the end.
    if (source.scaleLevelLabelCount(i) != 0) {
      anyShown = true;
      continue;
    }
    if (!coarsest || level->nominalStepLength() > coarsest->nominalStepLength()) coarsest = level;
    if (keepAll) continue;
    if (!level->getShowPeriodicalLabels()) {
      level->setDisplayed(false);
      continue;
    }
    // The period starting at the current unit stands for all of the level's cells. If the next
    // start cannot be computed, the cell has width 0 and the level does not fit.
    const core::Date start = TimeUnits::beginOfUnit(today, level->getUnit());
    const core::Date next =
        nextPeriodStart(start, level->getUnit(), level->getRepetition()).value_or(start);
    const int64_t cell = truncPixel(wholeSecondsBetween(start, next) * f.pixelsPerSecond);
    // Either room is enough: one with the label margins, one with just 2 pixels. A cell of 20 with
    // margins 8 and 8, a grid line of 1 and a digit of 7 leaves 3 and 17, and the 17 holds a
    // digit.
    const int64_t rooms[] = {
        cell - f.scaleLabelMargin.right - f.scaleLabelMargin.left - f.gridLineWidth,
        cell - f.gridLineWidth - 2};
    // The width test comes first because a failed digit measurement leaves 0, which must not be
    // divided by.
    const bool fits =
        f.digitWidth > 0 && std::any_of(std::begin(rooms), std::end(rooms),
                                        [&](int64_t room) { return room / f.digitWidth > 0; });
    if (fits) {
      anyShown = true;
    } else {
      level->setDisplayed(false);
    }
  }
  // A band never loses all its levels.
  if (!keepAll && !anyShown && coarsest) coarsest->setDisplayed(true);
}

// The measured height is recorded even when the host's explicit one is used. With the scale
// elsewhere and no explicit height, the band keeps its reset value of 0.
void GanttLayoutEngine::computeTopBandHeight() {
  GanttLayoutFields& f = m_fields;
  ITimeScale* scale = m_source->timeScale();
  const bool atTop = scale && scale->getLocation() == kLocationTop;
  if (atTop) f.measuredTopBandHeight = f.scaleBandHeight;
  if (f.explicitTopBandHeight) {
    f.topBandHeight = *f.explicitTopBandHeight;
  } else if (atTop) {
    f.topBandHeight = f.measuredTopBandHeight;
  }
}

// Mirrors the top band: the scale's height goes to the band at its location, while an explicit
// height applies wherever the scale is.
void GanttLayoutEngine::computeBottomBandHeight() {
  GanttLayoutFields& f = m_fields;
  ITimeScale* scale = m_source->timeScale();
  const bool atBottom = scale && scale->getLocation() == kLocationBottom;
  if (atBottom) f.measuredBottomBandHeight = f.scaleBandHeight;
  if (f.explicitBottomBandHeight) {
    f.bottomBandHeight = *f.explicitBottomBandHeight;
  } else if (atBottom) {
    f.bottomBandHeight = f.measuredBottomBandHeight;
  }
}

}  // namespace chart
