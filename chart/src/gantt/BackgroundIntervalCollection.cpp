/*
 * Keeps the intervals in a list ordered by Begin, together with the colour table their indexes
 * point into and the connection points that report changes. An interval enters through attach,
 * which makes this collection its owner and then files it; later changes of Begin or End come back
 * through moveEntry and onEndChanged, which pass the new duration to the list's statistics. Script
 * calls arrive in call, which hands the shared method dispatcher one function to add an interval
 * and one to fire the change event.
 */
#include "gantt/BackgroundIntervalCollection.h"

#include "chartobject/ChartItemCollection.h"
#include "engine/ChartDataHostInterfaces.h"
#include "gantt/GanttScriptSupport.h"
#include "gantt/IntervalListEnumerator.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/Creator.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

/// The date parameter p; core::parameter_type_mismatch(p) when it is missing or no date.
core::Date dateParameter(const std::vector<core::GenericValue*>& params, int32_t p) {
  // A missing parameter is treated like one of the wrong kind: with one argument given, p = 1 is
  // not below size 1, so value is null and the exception carries index 1.
  const core::GenericValue* value =
      static_cast<std::size_t>(p) < params.size() ? params[static_cast<std::size_t>(p)] : nullptr;
  if (!value || !value->isDate()) throw core::parameter_type_mismatch(p);
  return value->getDate();
}

}  // namespace

GanttChartBackgroundIntervalCollection::GanttChartBackgroundIntervalCollection()
    : m_scriptChanges(*this, ids::kIID_ScriptChangeSink),
      m_rowChanges(*this, ids::kIID_RowChangeSink),
      m_broadcasts(*this, ids::kIID_ChangeBroadcastSink) {}

GanttChartBackgroundIntervalCollection::~GanttChartBackgroundIntervalCollection() = default;

com::ComPtr<IntervalList> GanttChartBackgroundIntervalCollection::create() {
  return com::makeObject<Self, IntervalList>();
}

HRESULT GanttChartBackgroundIntervalCollection::finalConstruct() {
  m_extension = makeExtension(ids::kIID_BackgroundIntervalsExtension, asUnknown());
  // The hook is held only for this call. An interface taken from an aggregated object counts on
  // the outer object, so keeping it in a member would keep the collection alive for ever.
  if (com::ComPtr<BackgroundIntervalsExtension> hook =
          com::queryInterface<BackgroundIntervalsExtension>(m_extension.get()))
    hook->attach(this);
  return S_OK;
}

void GanttChartBackgroundIntervalCollection::finalRelease() {
  m_colors.clear();
  m_extension = nullptr;
  m_scriptChanges.releaseAll();
  m_rowChanges.releaseAll();
  m_broadcasts.releaseAll();
  // Intervals that scripts still hold become detached.
  m_entries.clear();
}

// The list.

com::ComPtr<IntervalListMember> GanttChartBackgroundIntervalCollection::makeInterval() {
  return createProcessObject<IntervalListMember>(ids::kCLSID_GanttChartBackgroundInterval);
}

IntervalEntry GanttChartBackgroundIntervalCollection::attach(
    const com::ComPtr<IntervalListMember>& interval, core::Date begin) {
  // Setting the owner also gives the interval a slot in this collection's colour table. Until the
  // insert below is done it has an owner but no place in the list, so its Begin and End must not
  // be used in between.
  interval->setOwner(self());
  return m_entries.insert(begin, interval);
}

com::ComPtr<IntervalEndAccess> GanttChartBackgroundIntervalCollection::addInterval(core::Date begin,
                                                                                   core::Date end) {
  com::ComPtr<IntervalListMember> interval = makeInterval();
  com::ComPtr<IntervalEndAccess> endAccess = com::queryInterface<IntervalEndAccess>(interval.get());
  // Checked before attaching, so that a failure leaves the list unchanged.
  if (!endAccess) return nullptr;
  attach(interval, begin);
  // End is set after attaching because a detached interval reports its End to nobody, and the list
  // would miss the duration.
  endAccess->setEnd(end);
  return endAccess;
}

com::ComPtr<IntervalListMember> GanttChartBackgroundIntervalCollection::add(core::Date begin) {
  // The new interval starts with End equal to Begin, a duration of zero.
  return com::queryInterface<IntervalListMember>(addInterval(begin, begin).get());
}

void GanttChartBackgroundIntervalCollection::moveEntry(IntervalEntry entry, core::Date newBegin) {
  // The entry passed in must not be used after the move; the returned one has the new key. Moving
  // Begin from day 10 to day 5 with End on day 15 makes the noted duration 10 days instead of 5.
  entry = m_entries.move(entry, newBegin);
  onEndChanged(entry);
}

void GanttChartBackgroundIntervalCollection::onEndChanged(IntervalEntry entry) {
  com::ComPtr<IntervalEndAccess> interval =
      com::queryInterface<IntervalEndAccess>(entry->second.get());
  if (interval) m_entries.noteDuration(interval->getEnd() - entry->first);
}

void GanttChartBackgroundIntervalCollection::removeEntry(IntervalEntry entry) {
  // The owner is reset while the entry still exists; erasing drops the list's reference and makes
  // the entry invalid.
  entry->second->setOwner(nullptr);
  m_entries.erase(entry);
}

void GanttChartBackgroundIntervalCollection::clearAll() {
  // The intervals go before the colours, since an attached interval's index must name a colour in
  // the table.
  clear();
  clearColors();
}

void GanttChartBackgroundIntervalCollection::assign(IntervalList* other) {
  // Assigning the list to itself has to stop here, because the clear() below would empty the
  // source as well. The notifier query serves only as a test of what kind of list other is.
  if (!other || other == self() || !com::queryInterface<IntervalListNotifier>(other)) return;
  com::ComPtr<IntervalListControl> otherControl = com::queryInterface<IntervalListControl>(other);
  com::ComPtr<IntervalColorTable> otherColors = com::queryInterface<IntervalColorTable>(other);
  if (!otherControl || !otherColors) return;
  // Every copy is made before anything changes, so a failure leaves this list as it was.
  std::vector<com::ComPtr<IntervalListMember>> copies;
  for (IntervalEntry it = other->begin(); it != other->end(); ++it) {
    copies.push_back(makeInterval());
    if (!copies.back()) return;
  }
  clear();
  std::size_t next = 0;
  for (IntervalEntry it = other->begin(); it != other->end(); ++it, ++next) {
    // The order matters: attach writes the index of the default colour, and copyFrom then replaces
    // it with the source's index. The other way round every copy would end up with the default
    // colour.
    attach(copies[next], it->first);
    copies[next]->copyFrom(it->second.get());
  }
  // copyFrom sets End without telling the owner, so the longest duration has to be taken from the
  // source.
  m_entries.setStatistics(other->maxBeginGap(), otherControl->maxDuration());
  std::vector<BackgroundIntervalColor> colors(otherColors->colorCount());
  // Colours keep their positions, unused ones included, so a copied index of 2 again names the
  // source's colour 2. The table built up by attach is replaced as a whole.
  for (uint32_t i = 0; i < colors.size(); ++i) colors[i].color = otherColors->colorAt(i);
  m_colors.assign(std::move(colors));
}

// Events.

void GanttChartBackgroundIntervalCollection::fireScriptChange() {
  m_scriptChanges.fire<ScriptChangeSink>([](ScriptChangeSink& sink) { sink.changed(); });
}

void GanttChartBackgroundIntervalCollection::fireRowChange() {
  m_rowChanges.fire<RowChangeSink>([](RowChangeSink& sink) { sink.changed(); });
}

void GanttChartBackgroundIntervalCollection::notifyScriptChange() { fireScriptChange(); }

void GanttChartBackgroundIntervalCollection::broadcast(IUnknown* argument) {
  m_broadcasts.fire<DataHostEvents>([&](DataHostEvents& sink) { sink.rowDeleted(argument); });
}

HRESULT GanttChartBackgroundIntervalCollection::EnumConnectionPoints(IEnumConnectionPoints** out) {
  IConnectionPoint* const points[] = {&m_scriptChanges, &m_rowChanges, &m_broadcasts};
  return com::createConnectionPointEnumerator(points, out);
}

HRESULT GanttChartBackgroundIntervalCollection::FindConnectionPoint(const IID& iid,
                                                                    IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  for (AnnotationConnectionPoint* point : {&m_scriptChanges, &m_rowChanges, &m_broadcasts}) {
    if (iid != point->eventIid()) continue;
    // The caller receives its own reference and has to release it.
    point->AddRef();
    *out = point;
    return S_OK;
  }
  return CONNECT_E_NOCONNECTION;
}

// Script.

bool GanttChartBackgroundIntervalCollection::call(int32_t method, core::GenericValue* result,
                                                  const std::vector<core::GenericValue*>& params) {
  auto add = [&] {
    // Both dates are read before anything is added, so a wrong second parameter raises with index
    // 1 and leaves the list as it was.
    const core::Date begin = dateParameter(params, 0);
    const core::Date end = dateParameter(params, 1);
    com::ComPtr<IntervalEndAccess> added = addInterval(begin, end);
    if (!added) throwChartError("IDS_GCHBI_ERR_NOTCREATED");
    // The result is null when the script does not use the returned value.
    if (result) *result = itemScriptValue(added.get());
  };
  // The add function fires nothing itself; the event is left to the last argument.
  return callIntervalListMethod(*self(), method, result, params, add, [&] { fireScriptChange(); });
}

com::ComPtr<core::CollectionEnumerator> GanttChartBackgroundIntervalCollection::newEnumerator() {
  return IntervalListEnumerator::make(this);
}

HRESULT createGanttChartBackgroundIntervalCollectionInstance(IUnknown* outer, const IID& iid,
                                                             void** out) {
  return com::Creator<GanttChartBackgroundIntervalCollection, com::Aggregation::Supported>::create(
      outer, iid, out);
}

}  // namespace chart
