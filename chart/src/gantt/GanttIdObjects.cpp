/*
 * Gives Gantt value ids and interval ids their text, comparison, persistence and creation. One
 * template serves both kinds, and the interface it is instantiated with selects the classes and
 * names through GanttIdKind. The creators at the end make the value objects, which may be
 * aggregated, and the type objects, which are uncounted.
 */
#include "gantt/GanttIdObjects.h"

#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/UncountedObject.h"
#include "platform/tql/StringUtil.h"

namespace chart {

namespace {
// Written ahead of the id by save(). Items may be appended after the id, since load() reads the id
// first under every version.
constexpr int32_t kFormatVersion = 0;
}  // namespace

template <class Interface>
tql::WString GanttIdObject<Interface>::getString() {
  return core::string_ui64to(m_id, 10);
}

template <class Interface>
bool GanttIdObject<Interface>::isEqual(core::IValue* other) {
  if (!other) return false;
  if (other == static_cast<core::IValue*>(this)) return true;
  // The kinds differ in interface id, so this query is what separates them: value id 5 and
  // interval id 5 are unequal although their numbers match.
  com::ComPtr<Interface> id = com::queryInterface<Interface>(other);
  return id && id->getId() == m_id;
}

template <class Interface>
HRESULT GanttIdObject<Interface>::getClassID(CLSID* out) {
  return core::answerClassID(out, Kind::valueClass);
}

template <class Interface>
HRESULT GanttIdObject<Interface>::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion,
                                 [&](core::ListOutStream& stream) { stream.put(m_id); });
}

template <class Interface>
HRESULT GanttIdObject<Interface>::load(core::IInPersistenceStorage* storage) {
  // The first callback only reads the number and the second stores it, so m_id is not touched
  // while the stream is still being read.
  return core::loadVersionedList(
      storage,
      // Every version so far carries the same item.
      [&](core::ListInStream& stream, int32_t) { return stream.getUInt64(); },
      [&](uint64_t staged) { m_id = staged; });
}

// These two instantiations supply the out-of-line members for both kinds; a further kind would
// need its own line here as well as a GanttIdKind specialisation.
template class GanttIdObject<IGanttChartValueID>;
template class GanttIdObject<IGanttChartIntervalID>;

HRESULT createGanttChartValueIDInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttChartValueIDObject, com::Aggregation::Supported>::create(outer, iid,
                                                                                    out);
}

HRESULT createGanttChartIntervalIDInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttChartIntervalIDObject, com::Aggregation::Supported>::create(outer, iid,
                                                                                       out);
}

HRESULT createGanttChartValueIDTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttChartValueIDTypeObject>(outer, iid, out);
}

HRESULT createGanttChartIntervalIDTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttChartIntervalIDTypeObject>(outer, iid, out);
}

core::ScriptNameList ganttChartValueIDTypeNames() {
  // Static, so the array outlives the call; the closing null marks its end.
  static const char16_t* const names[] = {GanttIdKind<IGanttChartValueID>::name.english,
                                          GanttIdKind<IGanttChartValueID>::name.russian, nullptr};
  return names;
}

core::ScriptNameList ganttChartIntervalIDTypeNames() {
  static const char16_t* const names[] = {GanttIdKind<IGanttChartIntervalID>::name.english,
                                          GanttIdKind<IGanttChartIntervalID>::name.russian,
                                          nullptr};
  return names;
}

}  // namespace chart
