/*
 * Keeps the trees of points and series in step with a bound pivot source and reports changes to
 * its listeners. Binding, refreshing and a change of show mode all lead to applySequence, which
 * saves the expansion, rebuilds the records if needed, fills the stores, restores the expansion
 * and fires the events. The steps share the field and resource records, the two area lists and the
 * two stores. Expansion is remembered by the source's members in each field's value registry, not
 * by item id, so that it can be carried over to the items of a new fill.
 */
#include "pivot/PivotChartDataModel.h"

#include "chartobject/ChartItemStore.h"
#include "chartobject/ChartObjectInterfaces.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "pivot/IPivotChart.h"
#include "pivot/PivotChartDimensionItem.h"
#include "pivot/PivotSourceEventSink.h"
#include "platform/com/Advise.h"
#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/Creator.h"
#include "script/IChartIdValueMap.h"

namespace chart {

namespace {

// An item without IPivotItemKey yields a default-made key, so callers test isField and member
// before they rely on the rest.
PivotItemKeyValue keyOf(IChartItem* item) {
  PivotItemKeyValue key;
  if (com::ComPtr<IPivotItemKey> keyed = com::queryInterface<IPivotItemKey>(item))
    keyed->getKey(key);
  return key;
}

/// Pre-order over every item of store, children in store order.
template <class Visit>
void walkItems(IChartItemStore& store, uint32_t parentId, Visit&& visit) {
  // Id 0 stands for the root as a parent and for the end of a list. With items 1 and 2 at the top
  // and 3 under 1, the order is 1, 3, 2. The next sibling is looked up after the visit, so visit
  // must not remove the item.
  for (uint32_t id = store.getChildIdAt(parentId, 0); id != 0; id = store.getNextSiblingId(id)) {
    visit(id);
    walkItems(store, id, visit);
  }
}

/// The member of the nearest ancestor of id whose key marks an item of a field other than fieldId.
IUnknown* contextMemberOf(IChartItemStore& store, uint32_t id, uint32_t fieldId) {
  // Ancestors of the same field are further levels of that field and give no context. For an item
  // of field 2 below another item of field 2 below one of field 1, the result is field 1's member.
  // The pointer carries no reference, so callers use it at once.
  for (uint32_t parent = store.getParentId(id); parent != 0; parent = store.getParentId(parent)) {
    const PivotItemKeyValue key = keyOf(store.getItem(parent).get());
    if (key.isField && key.key != fieldId) return key.member.get();
  }
  return nullptr;
}

}  // namespace

PivotChartDataModel::PivotChartDataModel()
    : m_listeners(*this, ids::kIID_IPivotChartDataModelEvents) {}

PivotChartDataModel::~PivotChartDataModel() = default;

void PivotChartDataModel::finalRelease() {
  // The objects are detached and the source unbound while m_source is still set, because unbind
  // needs it to unsubscribe and to reach the layout.
  detachAllObjects();
  unbind();
  m_source = nullptr;
  m_listeners.releaseAll();
}

com::ComPtr<IChartItemStore> PivotChartDataModel::makeStore() {
  com::ComPtr<IChartItemStore> store =
      createProcessObject<IChartItemStore>(ids::kCLSID_PivotChartDimensionItemStore);
  if (!store) return nullptr;
  store->setSampleData(false);
  store->setOwner(m_owner);
  store->setLanguageContext(m_xmobFactory);
  return store;
}

HRESULT PivotChartDataModel::init(xmob::IXmobFactory* factory, IPivotChart* owner) {
  m_xmobFactory = factory;
  // The owner holds this model, so a borrowed pointer to it cannot dangle.
  com::ComPtr<IChartObject> object = com::queryInterface<IChartObject>(owner);
  m_owner = object.get();
  com::ComPtr<IChartItemStore> points = makeStore();
  com::ComPtr<IChartItemStore> series = makeStore();
  com::ComPtr<IChartIdValueMap> values =
      createProcessObject<IChartIdValueMap>(ids::kCLSID_ChartIdValueMap);
  // The members are assigned only once all three containers exist, so a failure never leaves one
  // store without the other.
  if (!points || !series || !values) return E_OUTOFMEMORY;
  m_pointsStore = std::move(points);
  m_seriesStore = std::move(series);
  m_valueMap = std::move(values);
  return S_OK;
}

void PivotChartDataModel::setXmobFactory(xmob::IXmobFactory* factory) {
  m_xmobFactory = factory;
  for (IChartItemStore* store : {m_pointsStore.get(), m_seriesStore.get()})
    if (store) store->setLanguageContext(factory);
}

com::ComPtr<host::IPivotSourceLayout> PivotChartDataModel::sourceLayout() {
  return m_source ? com::queryInterface<host::IPivotSourceLayout>(m_source.get()) : nullptr;
}

void PivotChartDataModel::unbind() {
  if (!m_source) return;
  if (m_adviseCookie != 0)
    com::unadvise(m_source.get(), ids::kIID_IPivotSourceEvents, m_adviseCookie);
  m_adviseCookie = 0;
  // m_source is left set here, since sourceLayout reads it on the next line; the caller clears it
  // afterwards.
  dropEventSink();
  if (com::ComPtr<host::IPivotSourceLayout> layout = sourceLayout()) layout->detachClient(client());
}

void PivotChartDataModel::dropEventSink() {
  // A source may keep the sink after it was unadvised; it must no longer reach this model.
  if (m_eventSink) static_cast<PivotSourceEventSink*>(m_eventSink.get())->bind(nullptr);
  m_eventSink = nullptr;
}

void PivotChartDataModel::setSource(host::IPivotSource* source) {
  // The old subscription ends before the source is refreshed or replaced, so events raised on the
  // way do not come in through it; applySequence at the end covers the whole change.
  if (m_source && m_adviseCookie != 0)
    com::unadvise(m_source.get(), ids::kIID_IPivotSourceEvents, m_adviseCookie);
  m_adviseCookie = 0;
  // The records are dropped only when the source is taken away. Going from one source to another
  // keeps them, and rebuild then reconciles them with the new source.
  if (!source && m_source) reset();
  // Setting the source that is already bound acts as a refresh.
  if (source && source == m_source.get()) source->refresh();
  // Set when the old source had a layout that this client was detached from; only then is the
  // client attached to the new source's layout.
  bool clientMoved = false;
  if (m_source && source != m_source.get()) {
    if (com::ComPtr<host::IPivotSourceLayout> layout = sourceLayout()) {
      layout->detachClient(client());
      clientMoved = true;
    }
  }
  // Must follow the detaching above and precede the attaching below, because sourceLayout answers
  // for whichever source m_source holds.
  m_source = com::ComPtr<host::IPivotSource>(source);
  dropEventSink();
  if (m_source) {
    m_eventSink = com::makeObject<PivotSourceEventSink, host::IPivotSourceEvents>(this);
    com::advise(m_source.get(), ids::kIID_IPivotSourceEvents, m_eventSink.get(), &m_adviseCookie);
    if (clientMoved)
      if (com::ComPtr<host::IPivotSourceLayout> layout = sourceLayout())
        layout->attachClient(client());
  } else {
    m_dirty = false;
  }
  // Runs without a source too: rebuild then returns at once, but the stores are filled again and
  // the listeners learn that the source is gone.
  applySequence(true);
}

void PivotChartDataModel::reset() {
  // The handles of the objects belong to the source that goes.
  detachFieldObjects();
  detachResourceObjects();
  m_fields.clear();
  // Ids start at 1 because 0 means that no field was found.
  m_nextFieldId = 1;
  m_resources.clear();
  m_nextResourceId = 1;
  m_pointsArea.clear();
  m_seriesArea.clear();
  // The members belong to the source that goes; the items stay until the next fill.
  for (IChartItemStore* store : {m_pointsStore.get(), m_seriesStore.get()}) {
    if (!store) continue;
    walkItems(*store, 0, [&](uint32_t id) {
      com::ComPtr<IPivotItemKey> keyed =
          com::queryInterface<IPivotItemKey>(store->getItem(id).get());
      if (!keyed) return;
      PivotItemKeyValue key;
      keyed->getKey(key);
      // Only the member is cleared, and the rest of the key is written back as it was.
      // saveItemStates skips keys without a member, so no expansion is carried over from the old
      // source.
      key.member = nullptr;
      keyed->setKey(key);
    });
  }
}

void PivotChartDataModel::refresh() {
  if (!m_source) return;
  m_source->refresh();
  applySequence(true);
}

void PivotChartDataModel::setPointsValuesShowMode(int32_t mode) {
  m_pointsValuesShowMode = mode;
  // The records do not depend on the mode, so a new fill is enough unless they are already marked
  // dirty. Without a source the mode is only stored and no event is fired.
  if (m_source) applySequence(false);
}

void PivotChartDataModel::setSeriesValuesShowMode(int32_t mode) {
  m_seriesValuesShowMode = mode;
  if (m_source) applySequence(false);
}

void PivotChartDataModel::applySequence(bool forceRebuild) {
  // The order is fixed: saving needs the old items and records, restoring needs the newly filled
  // items, and listeners must not be called before the stores are complete.
  saveItemStates();
  if (forceRebuild || m_dirty) rebuild();
  fill();
  restoreItemStates();
  fireReloaded();
}

void PivotChartDataModel::fireReloaded() {
  // Every listener gets reloaded before any gets dataChanged, so the pivot chart's field tree is
  // read again before the chart is refilled.
  m_listeners.fire<IPivotChartDataModelEvents>(
      [](IPivotChartDataModelEvents& listener) { listener.reloaded(); });
  m_listeners.fire<IPivotChartDataModelEvents>(
      [](IPivotChartDataModelEvents& listener) { listener.dataChanged(); });
}

void PivotChartDataModel::fireLayoutEdited() {
  // The field records were not read anew here, so the pivot chart's tree is only notified and not
  // reloaded.
  m_listeners.fire<IPivotChartDataModelEvents>(
      [](IPivotChartDataModelEvents& listener) { listener.layoutEdited(); });
  m_listeners.fire<IPivotChartDataModelEvents>(
      [](IPivotChartDataModelEvents& listener) { listener.dataChanged(); });
}

void PivotChartDataModel::rebuild() {
  if (!m_source) return;
  reconcileResources();
  normalizeAreaList(m_pointsArea, true);
  normalizeAreaList(m_seriesArea, false);
  reconcileFields();
  // Objects are bound again last, once the records they are tied to have been reconciled. The
  // dirty mark is cleared only after all steps; a call without a source leaves it set.
  rebindResourceObjects();
  rebindFieldObjects();
  m_dirty = false;
}

void PivotChartDataModel::saveItemStates() {
  // Leaving before the clearing keeps what the registries already hold while an edit is open.
  if (m_editOpen) return;
  // Only expanded items are recorded below, so old entries have to go first, or an item collapsed
  // since then would open again.
  for (auto& [id, record] : m_fields)
    if (record.valueRegistry) record.valueRegistry->clearExpansionStates();
  for (IChartItemStore* store : {m_pointsStore.get(), m_seriesStore.get()}) {
    if (!store) continue;
    walkItems(*store, 0, [&](uint32_t id) {
      com::ComPtr<IChartItem> item = store->getItem(id);
      if (!item || !item->isExpanded()) return;
      const PivotItemKeyValue key = keyOf(item.get());
      if (!key.isField || !key.member) return;
      auto record = m_fields.find(key.key);
      if (record == m_fields.end() || !record->second.valueRegistry) return;
      // The same member can stand under several parents: "North" may be open under 2023 and closed
      // under 2024, so the state is stored together with the context when there is one.
      if (IUnknown* context = contextMemberOf(*store, id, key.key))
        record->second.valueRegistry->setExpanded(context, key.member.get());
      else
        record->second.valueRegistry->setExpanded(key.member.get());
    });
  }
}

void PivotChartDataModel::restoreItemStates() {
  for (IChartItemStore* store : {m_pointsStore.get(), m_seriesStore.get()}) {
    if (!store) continue;
    walkItems(*store, 0, [&](uint32_t id) {
      const PivotItemKeyValue key = keyOf(store->getItem(id).get());
      if (!key.isField || !key.member) return;
      auto record = m_fields.find(key.key);
      if (record == m_fields.end() || !record->second.valueRegistry) return;
      const PivotFieldValueRegistry& registry = *record->second.valueRegistry;
      IUnknown* context = contextMemberOf(*store, id, key.key);
      // The lookup has to use the same form as saveItemStates, with the context or without it, or
      // the saved state would not be found.
      const bool expanded = context ? registry.isExpanded(context, key.member.get())
                                    : registry.isExpanded(key.member.get());
      store->setExpanded(id, expanded, false);
    });
  }
  // The registries carry states only from a save to the next restore, so they are emptied once
  // these have been applied.
  for (auto& [id, record] : m_fields)
    if (record.valueRegistry) record.valueRegistry->clearExpansionStates();
}

bool PivotChartDataModel::getFieldInfo(uint32_t fieldId, PivotFieldInfo& out) {
  auto found = m_fields.find(fieldId);
  // An unknown id leaves out untouched.
  if (found == m_fields.end()) return false;
  out = {found->second.handle, found->second.name, found->second.title, found->second.presentation};
  return true;
}

void PivotChartDataModel::areaNames(const AreaList& area, std::vector<tql::WString>& out) {
  out.clear();
  bool dataShown = false;
  for (const PivotAreaEntry& entry : area) {
    if (entry.isField) {
      auto found = m_fields.find(entry.id);
      if (found != m_fields.end()) out.push_back(found->second.presentation);
    } else if (!dataShown && m_resources.size() >= 2) {
      out.push_back(loadChartString("IDS_DATA"));
      dataShown = true;
    }
  }
}

int32_t PivotChartDataModel::getFieldLevelCount(uint32_t handle) {
  // The result is 0 for a missing source, an unknown handle or a field the source does not hand
  // out.
  if (!m_source || fieldIdOfHandle(handle) == 0) return 0;
  com::ComPtr<host::IPivotField> field;
  m_source->getField(field, handle);
  return field ? static_cast<int32_t>(field->getLevelCount()) : 0;
}

void PivotChartDataModel::setResourcePlaced(uint32_t handle, bool placed) {
  // Nothing happens when the resource is already in the wanted state, so placing it twice does not
  // move it.
  const bool shown = isResourcePlaced(handle);
  if (shown && !placed) placeResource(handle, static_cast<int32_t>(PivotArea::None));
  if (!shown && placed) placeResource(handle, static_cast<int32_t>(PivotArea::Data));
}

HRESULT PivotChartDataModel::EnumConnectionPoints(IEnumConnectionPoints** out) {
  IConnectionPoint* points[] = {&m_listeners};
  return com::createConnectionPointEnumerator(points, out);
}

HRESULT PivotChartDataModel::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid != ids::kIID_IPivotChartDataModelEvents) return CONNECT_E_NOCONNECTION;
  *out = &m_listeners;
  // The caller receives a reference of its own and has to release it, as COM requires of returned
  // interfaces.
  m_listeners.AddRef();
  return S_OK;
}

HRESULT createPivotChartDataModelInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<PivotChartDataModel, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
