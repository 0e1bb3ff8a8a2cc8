/*
 * Creates, swaps and drops the point and series stores of a chart and forwards their events to the
 * owner. A store taken in by replace gets the owner and language context first, then a listener
 * whose flag tells the owner which store spoke. Disconnecting undoes the listening part, and both
 * replace and release start with it.
 */
#include "gantt/GanttChartStores.h"

#include "module/ProcessServices.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/GanttItemIds.h"

namespace chart {

namespace {

/// Reports the events of one store to the owner, telling which store it is.
class StoreListener : public com::ObjectRoot<StoreListener>, public ChartItemListener {
 public:
  static constexpr com::InterfaceEntry<StoreListener> kInterfaceMap[] = {
      com::entry<StoreListener, ChartItemListener>()};
  // A null owner silences the listener, which may outlive the chart if something else still holds
  // a reference to it.
  void bind(GanttStoresOwner* owner, bool pointStore) {
    m_owner = owner;
    m_pointStore = pointStore;
  }
  void itemAdded(uint32_t id) override {
    if (m_owner) m_owner->onStoreItemAdded(m_pointStore, id);
  }
  void itemRemoved(uint32_t id) override {
    if (m_owner) m_owner->onStoreItemRemoved(m_pointStore, id);
  }

 private:
  GanttStoresOwner* m_owner = nullptr;
  bool m_pointStore = false;
};

}  // namespace

GanttChartStores::~GanttChartStores() { release(); }

bool GanttChartStores::create() {
  com::ComPtr<IChartItemStore> points =
      createProcessObject<IChartItemStore>(ids::kCLSID_GanttChartPointStore);
  com::ComPtr<IChartItemStore> series =
      createProcessObject<IChartItemStore>(ids::kCLSID_GanttChartSeriesStore);
  // Both stores must exist before either is installed, so a failure leaves the current pair
  // untouched.
  if (!points || !series) return false;
  points->setSampleData(false);
  series->setSampleData(false);
  replace(m_points, points.get());
  replace(m_series, series.get());
  return true;
}

void GanttChartStores::replace(Held& held, IChartItemStore* store) {
  if (!store) return;
  // The old store must be disconnected while held still has its pointer and cookie; the next line
  // overwrites the pointer.
  disconnect(held);
  held.store = com::ComPtr<IChartItemStore>(store);
  store->setOwner(m_owner.storeOwner());
  store->setLanguageContext(m_owner.storeLanguageContext());
  held.listener = com::makeObject<StoreListener, ChartItemListener>();
  static_cast<StoreListener*>(held.listener.get())->bind(&m_owner, held.isPointStore);
  // After a failed advise the store stays in use without events, and cookie 0 tells disconnect
  // that there is nothing to unadvise.
  if (FAILED(com::advise(store, ids::kIID_ChartItemListener, held.listener.get(), &held.cookie)))
    held.cookie = 0;
}

void GanttChartStores::disconnect(Held& held) {
  if (held.listener)
    static_cast<StoreListener*>(held.listener.get())->bind(nullptr, held.isPointStore);
  if (held.store && held.cookie)
    com::unadvise(held.store.get(), ids::kIID_ChartItemListener, held.cookie);
  held.cookie = 0;
  held.listener = nullptr;
}

void GanttChartStores::propagateLanguageContext() {
  for (IChartItemStore* store : {pointStore(), seriesStore()})
    if (store) store->setLanguageContext(m_owner.storeLanguageContext());
}

void GanttChartStores::release() {
  for (Held* held : {&m_points, &m_series}) {
    disconnect(*held);
    // Clears the store's borrowed owner pointer before the reference goes, since others may keep
    // the store alive.
    if (held->store) held->store->setOwner(nullptr);
    held->store = nullptr;
  }
}

}  // namespace chart
