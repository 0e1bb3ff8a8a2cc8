// Open levels of a placed field: how deep its items are expanded, read from and applied to the
// shown items of the store that shows the field.
#include <algorithm>

#include "chartobject/ChartItemInterfaces.h"
#include "pivot/PivotChartDataModel.h"
#include "pivot/PivotChartDimensionItem.h"
#include "platform/core/ScriptInterfaces.h"

namespace chart {

namespace {

// An item that does not offer IPivotItemKey yields the key as constructed; the caller filters by
// isField and the field id.
PivotItemKeyValue itemKey(IChartItemStore& store, uint32_t id) {
  PivotItemKeyValue key;
  if (com::ComPtr<IPivotItemKey> keyed =
          com::queryInterface<IPivotItemKey>(store.getItem(id).get()))
    keyed->getKey(key);
  return key;
}

}  // namespace

// Calls visit with the store, the item id and the item's level for each shown item of one field. A
// field that is not in the points area is looked up in the series store. Without a record, a
// registry or a store nothing is visited.
template <class Visit>
void PivotChartDataModel::forEachShownFieldItem(uint32_t fieldId, Visit&& visit) {
  auto record = m_fields.find(fieldId);
  if (record == m_fields.end() || !record->second.valueRegistry) return;
  const bool inPoints =
      std::any_of(m_pointsArea.begin(), m_pointsArea.end(),
                  [&](const PivotAreaEntry& e) { return e.isField && e.id == fieldId; });
  IChartItemStore* store = inPoints ? m_pointsStore.get() : m_seriesStore.get();
  if (!store) return;
  // The walk descends only into expanded items, so items expanded on the way are reached too.
  for (uint32_t item = store->getNextShownId(0); item != 0; item = store->getNextShownId(item)) {
    const PivotItemKeyValue key = itemKey(*store, item);
    // One store can show items of several fields, so those of other fields are passed over but the
    // walk goes on through them.
    if (!key.isField || key.key != fieldId) continue;
    PivotValueRecord value;
    if (record->second.valueRegistry->getValueInfo(key.member.get(), value))
      visit(*store, item, value.level);
  }
}

// Returns 0 for a field that is not placed and at least 1 for a placed one, even if none of its
// items is shown.
uint32_t PivotChartDataModel::getOpenLevelCount(uint32_t handle) {
  const uint32_t id = m_source ? fieldIdOfHandle(handle) : 0;
  if (id == 0) return 0;
  uint32_t deepest = 1;
  forEachShownFieldItem(
      id, [&](IChartItemStore&, uint32_t, uint32_t level) { deepest = std::max(deepest, level); });
  return deepest;
}

// A count of 0 removes the field from the layout, and a positive count for an unplaced field first
// puts it into the points area. Both go through placeField and so can throw as editLayout does.
void PivotChartDataModel::setOpenLevelCount(uint32_t handle, uint32_t count) {
  if (!m_source) return;
  uint32_t id = fieldIdOfHandle(handle);
  if (id == 0) {
    if (count == 0) return;
    placeField(handle, static_cast<int32_t>(PivotArea::Points));
    // placeField returns nothing, so a second lookup shows whether the field was really added.
    id = fieldIdOfHandle(handle);
    if (id == 0) return;
  } else if (count == 0) {
    placeField(handle, static_cast<int32_t>(PivotArea::None));
    return;
  }
  forEachShownFieldItem(id, [&](IChartItemStore& store, uint32_t item, uint32_t level) {
    // Items above the wanted depth are opened and those at it or below are closed: with count 2,
    // level 1 is expanded and level 2 collapsed. Since the walk asks for the next item only after
    // this call, it goes on into the items just opened.
    store.setExpanded(item, level < count, false);
  });
  m_listeners.fire<IPivotChartDataModelEvents>(
      [](IPivotChartDataModelEvents& listener) { listener.dataChanged(); });
}

}  // namespace chart
