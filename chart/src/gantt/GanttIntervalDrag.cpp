/*
 * Turns mouse movement over a painted Gantt bar into new begin and end dates. trackIntervalDrag
 * finds the bar, copies its dates into the drag fields and blocks in the host's runTracking;
 * meanwhile the host calls dragTo or autoScrollStep, which both work out a signed span in ticks
 * and pass it to applyStep. Once tracking is over, the dates are written to the interval, and put
 * back if the application's event refuses them. The drag fields are shared by all these steps, so
 * the mode has to stay set until the drag is finished.
 */
#include "gantt/GanttIntervalDrag.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gantt/GanttDateRange.h"
#include "platform/core/Thread.h"

namespace chart {

namespace {

/// Below this a scale counts as zero: a step would divide by it.
constexpr double kScaleEpsilon = 2.220446049250313e-16;

bool isZeroScale(double pixelsPerSecond) { return std::fabs(pixelsPerSecond) < kScaleEpsilon; }

/// The date at x on the time axis, held to the interval range; the empty date when the axis has
/// no begin.
core::Date dateAtX(const GanttTimeMapping& mapping, int32_t x) {
  if (mapping.visibleBegin.isEmpty()) return core::Date();
  // Without a usable scale, every x stands for the date at the left edge.
  if (isZeroScale(mapping.pixelsPerSecond)) return mapping.visibleBegin;
  // Widened before subtracting so that extreme coordinates cannot overflow. With left 100, x 160
  // and 0.5 pixels per second, the 60 pixels stand for 120 seconds.
  const double pixels = static_cast<double>(int64_t{x} - mapping.left);
  return shiftIntervalDate(mapping.visibleBegin, pixelSpanTicks(pixels, mapping.pixelsPerSecond));
}

// Signed: a step to the left gives a negative span.
int64_t pixelStep(int32_t from, int32_t to, double pixelsPerSecond) {
  return pixelSpanTicks(static_cast<double>(int64_t{to} - from), pixelsPerSecond);
}

/// The span of b - a in ticks; both lie in the date range, so it fits.
int64_t ticksBetween(core::Date a, core::Date b) { return (b - a).ticks(); }

}  // namespace

void GanttIntervalDrag::getDragFeedback(core::Date& begin, int32_t& top, core::Date& end,
                                        int32_t& bottom) const {
  begin = m_dragBegin;
  top = m_top;
  end = m_dragEnd;
  bottom = m_bottom;
}

// Takes the first bar in recording order that passes every test. A bar that is not editable or
// whose interval is gone is passed over, so one recorded later under the same point can still be
// hit.
GanttIntervalDrag::Hit GanttIntervalDrag::hitTest(core::Point point) {
  const int64_t x = point.x;
  for (const GanttIntervalRegion& region : m_host.intervalRegions()) {
    const core::Rect& bar = region.rect;
    if (point.y < bar.top || point.y > bar.bottom) continue;
    int32_t mode = kNone;
    if (x >= int64_t{bar.left} - 1 && x <= int64_t{bar.left} + 1)
      mode = kBegin;
    else if (x >= int64_t{bar.right} - 1 && x <= int64_t{bar.right} + 1)
      mode = kEnd;
    // The inside of the bar overrides the edge zones. For a bar from 100 to 200, x 99 and 100 drag
    // the begin, 101 to 199 move the bar, and 200 and 201 drag the end.
    if (x > bar.left && x < bar.right) mode = kMove;
    if (mode == kNone) continue;
    com::ComPtr<IGanttChartValue> value = m_host.displayedValue(region.valueId);
    if (!value || !value->getEdit()) continue;
    com::ComPtr<IGanttChartInterval> interval =
        m_host.displayedInterval(region.valueId, region.intervalId);
    if (!interval) continue;
    return Hit{
        mode, bar, region.valueId, region.intervalId, interval->getBegin(), interval->getEnd()};
  }
  return Hit{};
}

int32_t GanttIntervalDrag::hitTestDrag(core::Point point) { return hitTest(point).mode; }

void GanttIntervalDrag::trackIntervalDrag(core::Point point) {
  if (!m_host.isHostRuntimeMode()) return;
  const Hit hit = hitTest(point);
  if (hit.mode == kNone) return;
  m_mode = hit.mode;
  m_savedBegin = m_host.getBeginOfWholeInterval();
  m_savedEnd = m_host.getEndOfWholeInterval();
  m_dragBegin = hit.begin;
  m_dragEnd = hit.end;
  m_top = hit.bar.top;
  m_bottom = hit.bar.bottom;
  m_direction = 0;
  m_outside = false;
  m_outsideRight = false;
  m_last = point;
  // Checked before the guards below exist, so the mode is reset by hand here.
  if (!m_host.hasTrackingSink()) {
    m_mode = kNone;
    return;
  }

  // However the tracking ends, exception included, the chart goes back to idle.
  struct Finisher {
    GanttIntervalDrag& drag;
    // Runs when the function returns, after the event has been handled, so isDragging() is still
    // true while the interval is being changed.
    ~Finisher() { drag.finish(); }
  } finisher{*this};
  int32_t result = 0;
  {
    m_host.beginTracking();
    struct TrackingEnd {
      GanttDragHost& host;
      // The inner scope closes tracking before the interval is set and the event raised, also when
      // runTracking throws.
      ~TrackingEnd() { host.endTracking(); }
    } trackingEnd{m_host};
    result = m_host.runTracking();
  }
  // An abandoned drag needs no undo, because up to here only the drag fields have changed.
  // Unchanged dates raise no event.
  if (result != 1 || (m_dragBegin == hit.begin && m_dragEnd == hit.end)) return;

  // Looked up again by id, since the data may have changed while the host tracked.
  com::ComPtr<IGanttChartInterval> interval = m_host.displayedInterval(hit.valueId, hit.intervalId);
  // An interval that went while the host tracked has nothing to change, and no change to report.
  if (!interval) return;
  interval->setBegin(m_dragBegin);
  interval->setEnd(m_dragEnd);
  m_host.refresh();
  // The second parameter is the refusal flag, passed as false; a handler refuses the change by
  // setting it to true.
  std::vector<core::Value> params = {core::Value(com::queryInterface<core::IValue>(interval.get())),
                                     core::Value(false)};
  m_host.fireIntervalChange(params);
  // Starts as true so that a parameter list the handler has shortened counts as a refusal.
  bool refused = true;
  if (params.size() >= 2) {
    try {
      refused = params[1].getBoolean();
    } catch (const core::Exception&) {
      refused = true;  // A value that is no Boolean does not let the change stand.
    }
  }
  if (!refused) {
    m_host.requestRedraw();
    return;
  }
  // The handler may have removed the interval, so it is fetched once more before the dates from
  // the press are restored.
  if (com::ComPtr<IGanttChartInterval> again =
          m_host.displayedInterval(hit.valueId, hit.intervalId)) {
    again->setBegin(hit.begin);
    again->setEnd(hit.end);
    m_host.refresh();
  }
}

void GanttIntervalDrag::finish() {
  m_mode = kNone;
  m_host.refresh();
}

void GanttIntervalDrag::dragTo(core::Point point) {
  if (point == m_last) return;
  const GanttTimeMapping mapping = m_host.timeMapping();
  // Outside the axis only the pointer position and the side are noted; the dates then move through
  // autoScrollStep.
  if (point.x < mapping.left || point.x > mapping.right) {
    m_last = point;
    m_outside = true;
    m_outsideRight = point.x > mapping.right;
    return;
  }
  if (m_outside) {
    // The pointer has just come back: the reference point restarts here.
    m_last = point;
    m_outside = false;
    return;
  }
  if (isZeroScale(mapping.pixelsPerSecond)) return;
  // This is the distance since the last point, while d is the date under the pointer. Edge drags
  // jump to d. A move uses the distance unless the bar would leave the pointer: for a bar from
  // 10:00 to 12:00, a step of +1 h and d at 10:30, the begin would pass d, so the span becomes 30
  // minutes.
  const int64_t pixelSpan = pixelStep(m_last.x, point.x, mapping.pixelsPerSecond);
  const core::Date d = dateAtX(mapping, point.x);
  int64_t span = 0;
  if (d.isEmpty()) {
    span = pixelSpan;
  } else if (m_mode == kBegin) {
    span = ticksBetween(m_dragBegin, d);
  } else if (m_mode == kEnd) {
    span = ticksBetween(m_dragEnd, d);
  } else if (m_mode == kMove) {
    // The bar follows the pointer but never passes it or falls behind it.
    if (shiftIntervalDate(m_dragBegin, pixelSpan) > d)
      span = ticksBetween(m_dragBegin, d);
    else if (shiftIntervalDate(m_dragEnd, pixelSpan) < d)
      span = ticksBetween(m_dragEnd, d);
    else
      span = pixelSpan;
  }
  // Stored before the step, because applyStep notifies the host and a tooltip requested then is
  // placed by m_last.
  m_last = point;
  applyStep(span);
}

void GanttIntervalDrag::autoScrollStep() {
  if (!isDragging() || !m_outside) return;
  const GanttTimeMapping mapping = m_host.timeMapping();
  if (isZeroScale(mapping.pixelsPerSecond)) return;
  const int32_t edge = m_outsideRight ? mapping.right : mapping.left;
  // m_last is left alone, so each call repeats the step: with the right edge at 500 and the
  // pointer at 520, every call adds 20 pixels' worth of time.
  applyStep(pixelStep(edge, m_last.x, mapping.pixelsPerSecond));
}

void GanttIntervalDrag::applyStep(int64_t span) {
  switch (m_mode) {
    case kMove: {
      if (!m_dragBegin.isEmpty() && !m_dragEnd.isEmpty()) {
        // A move stops where its leading edge meets a bound, so the interval keeps its length.
        const int64_t earliest = ticksBetween(m_dragBegin, intervalDateMin());
        const int64_t latest = ticksBetween(m_dragEnd, intervalDateMax());
        // Including 0 in both limits keeps the lower one from exceeding the upper. If the begin is
        // two days after the earliest date, a step of -5 days becomes -2 for both ends.
        span = std::clamp(span, std::min(earliest, int64_t{0}), std::max(latest, int64_t{0}));
      }
      m_dragBegin = shiftIntervalDate(m_dragBegin, span);
      m_dragEnd = shiftIntervalDate(m_dragEnd, span);
      // Taken from the limited span, so a move held at a bound reports 0.
      m_direction = span < 0 ? 1 : span > 0 ? 2 : 0;
      break;
    }
    case kEnd:
      m_dragEnd = shiftIntervalDate(m_dragEnd, span);
      // An end dragged past the begin swaps roles with it. For 10:00 to 12:00 with the end taken
      // to 09:00, the dates become 09:00 to 10:00 and the drag goes on with the begin.
      if (m_dragBegin > m_dragEnd) {
        std::swap(m_dragBegin, m_dragEnd);
        m_mode = kBegin;
      }
      break;
    case kBegin:
      m_dragBegin = shiftIntervalDate(m_dragBegin, span);
      if (m_dragBegin > m_dragEnd) {
        std::swap(m_dragBegin, m_dragEnd);
        m_mode = kEnd;
      }
      break;
    default:
      return;
  }
  m_dragBegin = clampIntervalDate(m_dragBegin);
  m_dragEnd = clampIntervalDate(m_dragEnd);
  // The saved range only widens during a drag; moving the bar back does not shrink it.
  m_savedBegin = std::min(m_savedBegin, m_dragBegin);
  m_savedEnd = std::max(m_savedEnd, m_dragEnd);
  m_host.ensureAutoWholeInterval();
  m_host.refresh();
  if (m_host.hasTrackingSink()) m_host.updateTracking();
}

bool GanttIntervalDrag::getDragToolTip(core::Point& point, core::Font& font, tql::WString& text) {
  if (!m_host.isHostRuntimeMode() || !isDragging()) return false;
  // Placed 15 pixels below the pointer, summed in 64 bits and capped so that it cannot overflow.
  point = core::Point(m_last.x,
                      static_cast<int32_t>(std::min<int64_t>(int64_t{m_last.y} + 15, INT32_MAX)));
  font = core::Font(core::FontKind::Style, -31);
  const core::DateFormat format = core::current_thread().getDateFormat();
  constexpr std::u16string_view kPattern = u"dd MMMM yyyy HH:mm:ss";
  // An edge drag shows just the date being dragged, a move both dates joined by a dash. As
  // applyStep changes the mode when the ends swap, the text follows the edge under the pointer.
  if (m_mode == kBegin || m_mode == kMove) text += format.format(m_dragBegin, kPattern).view();
  if (m_mode == kMove) text += u" - ";
  if (m_mode == kEnd || m_mode == kMove) text += format.format(m_dragEnd, kPattern).view();
  return true;
}

}  // namespace chart
