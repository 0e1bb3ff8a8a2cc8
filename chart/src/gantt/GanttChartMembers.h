#pragma once
// The parts of a Gantt chart made by class id besides its stores: the time scale, the background
// intervals and the own and sample data columns, with the listeners that report their changes.
#include <cstdint>

#include "gantt/GanttDataColumnInterfaces.h"
#include "gantt/IntervalListInterfaces.h"
#include "gantt/TimeScaleInterfaces.h"
#include "platform/com/ComPtr.h"

namespace chart {

class GanttDataOwner;

/// What the parts tell the chart.
class GanttMembersOwner {
 public:
  /// The language context the time scale reads its texts in (borrowed), or null.
  virtual xmob::IXmobFactory* membersLanguageContext() = 0;
  /// The chart the data columns are bound to.
  virtual GanttDataOwner& membersDataOwner() = 0;
  /// A level, the level list or the location of the time scale changed.
  virtual void onTimeScaleChanged() = 0;
  /// A colour or the transparency of the time scale changed.
  virtual void onTimeScaleAppearanceChanged() = 0;
  /// The time scale opens and closes a bulk update.
  virtual void onTimeScaleUpdateBegun() = 0;
  virtual void onTimeScaleUpdateEnded() = 0;
  /// Scripts or the host's table editor changed the background intervals.
  virtual void onBackgroundIntervalsChanged() = 0;

 protected:
  ~GanttMembersOwner() = default;
};

/// The time scale, the background-interval collection and the two data-column collections of a
/// chart. The listeners hold the owner without a reference and are disconnected by release (and
/// by the destructor), after which no event reaches the owner.
class GanttChartMembers {
 public:
  explicit GanttChartMembers(GanttMembersOwner& owner) : m_owner(owner) {}
  ~GanttChartMembers();
  GanttChartMembers(const GanttChartMembers&) = delete;
  GanttChartMembers& operator=(const GanttChartMembers&) = delete;

  /// Makes the time scale (with the owner's language) and the background intervals, each listened
  /// to; false, and nothing kept, when the process cannot make one of them.
  bool createListenedParts();
  /// Makes the own data columns bound to the owner; false when they cannot be made.
  bool createDataColumns();
  /// Makes the sample data columns, bound to the owner and marked as sample; false when they
  /// cannot be made.
  bool createSampleDataColumns();

  ITimeScale* timeScale() const { return m_timeScale.get(); }
  IntervalListControl* backgroundIntervals() const { return m_backgroundIntervals.get(); }
  IGanttChartDataColumns* dataColumns() const { return m_dataColumns.get(); }
  IGanttChartDataColumns* sampleDataColumns() const { return m_sampleDataColumns.get(); }
  /// Gives the time scale the owner's current language context.
  void propagateLanguageContext();
  /// Disconnects the listeners, unbinds the data columns and drops every part.
  void release();

 private:
  GanttMembersOwner& m_owner;
  com::ComPtr<ITimeScale> m_timeScale;
  com::ComPtr<TimeScaleListener> m_timeScaleListener;
  uint32_t m_timeScaleCookie = 0;
  com::ComPtr<IntervalListControl> m_backgroundIntervals;
  com::ComPtr<ScriptChangeSink> m_backgroundListener;
  uint32_t m_scriptChangeCookie = 0;
  uint32_t m_rowChangeCookie = 0;
  com::ComPtr<IGanttChartDataColumns> m_dataColumns;
  com::ComPtr<IGanttChartDataColumns> m_sampleDataColumns;
};

}  // namespace chart
