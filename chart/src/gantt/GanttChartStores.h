#pragma once
// The point and series stores of a Gantt chart, as the chart object holds them: made by class id,
// owned by the chart, speaking its language, and listened to.
#include <cstdint>

#include "chartobject/ChartItemInterfaces.h"
#include "platform/com/ComPtr.h"

namespace xmob {
struct IXmobFactory;
}

namespace chart {

struct IChartObject;

/// What the chart's own stores tell the chart.
class GanttStoresOwner {
 public:
  /// The chart object the stores name as their owner (borrowed), or null.
  virtual IChartObject* storeOwner() = 0;
  /// The chart's language context (borrowed), or null.
  virtual xmob::IXmobFactory* storeLanguageContext() = 0;
  /// An item was added to the point store (pointStore) or to the series store.
  virtual void onStoreItemAdded(bool pointStore, uint32_t id) = 0;
  /// An item left the point store (pointStore) or the series store.
  virtual void onStoreItemRemoved(bool pointStore, uint32_t id) = 0;

 protected:
  ~GanttStoresOwner() = default;
};

/// The chart's own point store and series store, each with one listener that reports to the
/// owner; the listeners hold the owner without a reference and are disconnected before this
/// object goes. Stores are made through the process by their class ids
/// (GanttChartPointStore, GanttChartSeriesStore) with the sample flag clear.
class GanttChartStores {
 public:
  explicit GanttChartStores(GanttStoresOwner& owner) : m_owner(owner) {}
  ~GanttChartStores();
  GanttChartStores(const GanttChartStores&) = delete;
  GanttChartStores& operator=(const GanttChartStores&) = delete;

  /// Makes both stores; false (and the stores as they were) when the process cannot make them.
  bool create();
  IChartItemStore* pointStore() const { return m_points.store.get(); }
  IChartItemStore* seriesStore() const { return m_series.store.get(); }
  /// Takes store as the point (series) store in place of the current one, which is no longer
  /// listened to: the chart becomes its owner and gives it its language context; its sample flag
  /// stays. A null store changes nothing.
  void setPointStore(IChartItemStore* store) { replace(m_points, store); }
  void setSeriesStore(IChartItemStore* store) { replace(m_series, store); }
  /// Gives both stores the owner's current language context.
  void propagateLanguageContext();
  /// Stops listening and drops both stores.
  void release();

 private:
  struct Held {
    bool isPointStore = false;
    com::ComPtr<IChartItemStore> store;
    com::ComPtr<ChartItemListener> listener;
    uint32_t cookie = 0;
  };

  void replace(Held& held, IChartItemStore* store);
  void disconnect(Held& held);

  GanttStoresOwner& m_owner;
  Held m_points{true, {}, {}, 0};
  Held m_series{false, {}, {}, 0};
};

}  // namespace chart
