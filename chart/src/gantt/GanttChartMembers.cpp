/*
 * Makes and drops the separately created parts of a Gantt chart and carries their change events to
 * the owner. Two small listener classes hold a bare pointer to the owner and turn a part's
 * callback into a call on it; bind sets that pointer and release clears it before the
 * subscriptions end. createListenedParts runs release once its new parts exist, which drops the
 * data columns too, so the two column methods belong after it. A cookie of 0 stands for no
 * subscription.
 */
#include "gantt/GanttChartMembers.h"

#include "module/ProcessServices.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/GanttDataTableIds.h"

namespace chart {

namespace {

/// Hands the time scale's four events to the owner.
class TimeScaleEventsListener : public com::ObjectRoot<TimeScaleEventsListener>,
                                public TimeScaleListener {
 public:
  static constexpr com::InterfaceEntry<TimeScaleEventsListener> kInterfaceMap[] = {
      com::entry<TimeScaleEventsListener, TimeScaleListener>()};
  // Takes the owner without a reference; null silences the listener, so an event that still
  // arrives through another holder's reference does nothing.
  void bind(GanttMembersOwner* owner) { m_owner = owner; }
  void layoutChanged() override {
    if (m_owner) m_owner->onTimeScaleChanged();
  }
  void appearanceChanged() override {
    if (m_owner) m_owner->onTimeScaleAppearanceChanged();
  }
  void listenerEvent5() override {
    if (m_owner) m_owner->onTimeScaleUpdateBegun();
  }
  void listenerEvent6() override {
    if (m_owner) m_owner->onTimeScaleUpdateEnded();
  }

 private:
  GanttMembersOwner* m_owner = nullptr;
};

/// One object advised twice on the background intervals: for script changes and for row edits.
class BackgroundChangeListener : public com::ObjectRoot<BackgroundChangeListener>,
                                 public ScriptChangeSink,
                                 public RowChangeSink {
 public:
  static constexpr com::InterfaceEntry<BackgroundChangeListener> kInterfaceMap[] = {
      com::entry<BackgroundChangeListener, ScriptChangeSink>(),
      com::entry<BackgroundChangeListener, RowChangeSink>()};
  void bind(GanttMembersOwner* owner) { m_owner = owner; }
  // One override answers for both sinks, so the owner gets the same call for a script change and
  // for a row edit and cannot tell them apart.
  void changed() override {
    if (m_owner) m_owner->onBackgroundIntervalsChanged();
  }

 private:
  GanttMembersOwner* m_owner = nullptr;
};

/// Replaces held by new columns bound to owner; false, and held as it was, when none can be made.
bool replaceColumns(com::ComPtr<IGanttChartDataColumns>& held, GanttDataOwner& owner, bool sample) {
  // The new columns are made and bound before the old ones are touched, which is what leaves held
  // intact on failure. The old ones are detached explicitly because another reference could keep
  // them alive after held lets go.
  com::ComPtr<IGanttChartDataColumns> columns =
      createProcessObject<IGanttChartDataColumns>(ids::kCLSID_GanttChartDataColumns);
  if (!columns) return false;
  columns->setOwner(&owner);
  columns->setSampleData(sample);
  if (held) held->detachAll();
  held = columns;
  return true;
}

}  // namespace

GanttChartMembers::~GanttChartMembers() { release(); }

bool GanttChartMembers::createListenedParts() {
  com::ComPtr<ITimeScale> scale = createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
  com::ComPtr<IntervalListControl> background =
      createProcessObject<IntervalListControl>(ids::kCLSID_GanttChartBackgroundIntervalCollection);
  if (!scale || !background) return false;
  // Both new parts exist by now, so a failure above leaves the earlier parts in place. The old
  // subscriptions have to end here, before their cookies are overwritten below.
  release();
  m_timeScale = scale;
  m_timeScale->setXmobFactory(m_owner.membersLanguageContext());
  com::ComPtr<TimeScaleListener> scaleListener =
      com::makeObject<TimeScaleEventsListener, TimeScaleListener>();
  // The downcast holds because the object was just made as this class. Binding comes before
  // advise, so no event meets a listener without an owner.
  static_cast<TimeScaleEventsListener*>(scaleListener.get())->bind(&m_owner);
  m_timeScaleListener = scaleListener;
  // A refused subscription does not fail the method: the scale stays in use without events, and
  // the zero cookie keeps release from ending a subscription that was not made.
  if (FAILED(com::advise(scale.get(), ids::kIID_TimeScaleListener, scaleListener.get(),
                         &m_timeScaleCookie)))
    m_timeScaleCookie = 0;

  m_backgroundIntervals = background;
  com::ComPtr<ScriptChangeSink> listener =
      com::makeObject<BackgroundChangeListener, ScriptChangeSink>();
  static_cast<BackgroundChangeListener*>(listener.get())->bind(&m_owner);
  m_backgroundListener = listener;
  if (FAILED(com::advise(background.get(), ids::kIID_ScriptChangeSink, listener.get(),
                         &m_scriptChangeCookie)))
    m_scriptChangeCookie = 0;
  // The same object is advised again under the other interface with its own cookie, so one
  // subscription can fail while the other still works.
  if (FAILED(com::advise(background.get(), ids::kIID_RowChangeSink, listener.get(),
                         &m_rowChangeCookie)))
    m_rowChangeCookie = 0;
  return true;
}

bool GanttChartMembers::createDataColumns() {
  return replaceColumns(m_dataColumns, m_owner.membersDataOwner(), false);
}

bool GanttChartMembers::createSampleDataColumns() {
  return replaceColumns(m_sampleDataColumns, m_owner.membersDataOwner(), true);
}

void GanttChartMembers::propagateLanguageContext() {
  if (m_timeScale) m_timeScale->setXmobFactory(m_owner.membersLanguageContext());
}

void GanttChartMembers::release() {
  // Unbinding comes first, so the owner stays unreachable even if unadvise fails or the listener
  // outlives this object.
  if (m_timeScaleListener)
    static_cast<TimeScaleEventsListener*>(m_timeScaleListener.get())->bind(nullptr);
  // The scale must still be held at this point, because unadvise needs it together with the
  // cookie.
  if (m_timeScale && m_timeScaleCookie)
    com::unadvise(m_timeScale.get(), ids::kIID_TimeScaleListener, m_timeScaleCookie);
  m_timeScaleCookie = 0;
  m_timeScaleListener = nullptr;
  m_timeScale = nullptr;

  if (m_backgroundListener)
    static_cast<BackgroundChangeListener*>(m_backgroundListener.get())->bind(nullptr);
  if (m_backgroundIntervals) {
    if (m_scriptChangeCookie)
      com::unadvise(m_backgroundIntervals.get(), ids::kIID_ScriptChangeSink, m_scriptChangeCookie);
    if (m_rowChangeCookie)
      com::unadvise(m_backgroundIntervals.get(), ids::kIID_RowChangeSink, m_rowChangeCookie);
  }
  m_scriptChangeCookie = 0;
  m_rowChangeCookie = 0;
  m_backgroundListener = nullptr;
  m_backgroundIntervals = nullptr;

  for (com::ComPtr<IGanttChartDataColumns>* columns : {&m_dataColumns, &m_sampleDataColumns}) {
    // Detached before the reference is dropped, as for replaced columns. All members are empty
    // afterwards, so a second release, such as the destructor's, finds nothing to do.
    if (*columns) (*columns)->detachAll();
    *columns = nullptr;
  }
}

}  // namespace chart
