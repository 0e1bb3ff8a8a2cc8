#pragma once
// The dragging of a Gantt interval with the mouse: the hit test that starts it, the drag state,
// the date arithmetic of each step and the protocol with the host's tracking.
#include <cstdint>
#include <span>
#include <vector>

#include "gantt/GanttDataInterfaces.h"
#include "gantt/paint/GanttDrawnRegions.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"

namespace chart {

/// The time axis of the last paint: the date at its left edge, the x of its edges and its scale.
struct GanttTimeMapping {
  core::Date visibleBegin;
  int32_t left = 0;
  int32_t right = 0;
  double pixelsPerSecond = 0.0;
};

/// What a drag asks of the Gantt chart that carries it. The tracking operations are those of the
/// site's tracking interface; the chart asks its site for that interface each time and does
/// nothing (runTracking answers 0) when the site has none.
class GanttDragHost {
 public:
  /// The chart runs in the host's run-time mode; in design mode nothing is dragged.
  virtual bool isHostRuntimeMode() = 0;
  /// The painted bars of the last paint, in recording order.
  virtual std::span<const GanttIntervalRegion> intervalRegions() = 0;
  virtual GanttTimeMapping timeMapping() = 0;
  /// The value object of valueId in the displayed data, made when missing.
  virtual com::ComPtr<IGanttChartValue> displayedValue(uint64_t valueId) = 0;
  /// The interval of valueId and intervalId in the displayed data, or null.
  virtual com::ComPtr<IGanttChartInterval> displayedInterval(uint64_t valueId,
                                                             uint64_t intervalId) = 0;
  virtual core::Date getBeginOfWholeInterval() = 0;
  virtual core::Date getEndOfWholeInterval() = 0;
  /// Computes the automatic whole interval unless the cached one is valid.
  virtual void ensureAutoWholeInterval() = 0;
  virtual void refresh() = 0;
  virtual void requestRedraw() = 0;

  virtual bool hasTrackingSink() = 0;
  virtual void beginTracking() = 0;
  virtual void endTracking() = 0;
  /// 1 when the user completed the drag, anything else when it was abandoned.
  virtual int32_t runTracking() = 0;
  /// Raises the application's interval-change event; its handler may change params[1].
  virtual void fireIntervalChange(std::vector<core::Value>& params) = 0;
  virtual void updateTracking() = 0;

 protected:
  ~GanttDragHost() = default;
};

/// The drag fields of a Gantt chart and the operations on them. A drag lives for one
/// trackIntervalDrag call; the host calls the other operations from inside its runTracking.
/// Only the drag dates change while dragging: the interval itself is set once, when the host
/// reports a completed drag and the application's event does not refuse it.
///
/// Every date a drag produces lies in 1000-01-01 .. 3000-01-01 whatever the pointer does, and a
/// moved interval keeps its length at either bound (the step stops where the leading edge meets
/// it); steps are computed in signed ticks that saturate, so a far pointer on a tiny scale never
/// wraps a date.
class GanttIntervalDrag {
 public:
  enum Mode : int32_t { kNone = 0, kBegin = 1, kEnd = 2, kMove = 3 };

  explicit GanttIntervalDrag(GanttDragHost& host) : m_host(host) {}

  bool isDragging() const { return m_mode != kNone; }
  int32_t mode() const { return m_mode; }
  /// 1 when the last move step went earlier, 2 later, 0 when it did not move.
  int32_t direction() const { return m_direction; }
  void getDragFeedback(core::Date& begin, int32_t& top, core::Date& end, int32_t& bottom) const;
  /// The whole interval saved when the drag began, widened to show the dragged bar.
  core::Date savedWholeBegin() const { return m_savedBegin; }
  core::Date savedWholeEnd() const { return m_savedEnd; }
  bool isPointerOutside() const { return m_outside; }

  /// The mode a press at point would start (0 to 3).
  int32_t hitTestDrag(core::Point point);
  /// Runs a whole drag from a press at point through the host's tracking.
  void trackIntervalDrag(core::Point point);
  /// One step to the pointer at point.
  void dragTo(core::Point point);
  /// One step while the pointer is outside the time axis: by its distance from the edge.
  void autoScrollStep();
  /// The tooltip next to the pointer: the dragged dates appended to text in the thread's date
  /// format; false (nothing touched) unless dragging in run-time mode.
  bool getDragToolTip(core::Point& point, core::Font& font, tql::WString& text);

 private:
  struct Hit {
    int32_t mode = kNone;
    core::Rect bar;
    uint64_t valueId = 0;
    uint64_t intervalId = 0;
    core::Date begin;
    core::Date end;
  };

  Hit hitTest(core::Point point);
  void applyStep(int64_t span);
  /// Back to idle and the chart refreshed, however the tracking ended.
  void finish();

  GanttDragHost& m_host;
  int32_t m_mode = kNone;
  int32_t m_direction = 0;
  core::Date m_savedBegin;
  core::Date m_savedEnd;
  core::Date m_dragBegin;
  int32_t m_top = 0;
  core::Date m_dragEnd;
  int32_t m_bottom = 0;
  core::Point m_last;
  bool m_outside = false;
  bool m_outsideRight = false;
};

}  // namespace chart
