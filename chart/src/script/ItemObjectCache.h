#pragma once
// The ChartSeries, ChartPoint and ChartValue objects a chart has handed to scripts: one object
// per series or point identifier and per cell, kept for as long as its item exists.
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/com/ComPtr.h"

namespace chart {

class ItemObjectCache {
 public:
  /// Makes the object of an item that has none yet; null when the process cannot make one.
  using Make = std::function<com::ComPtr<IUnknown>()>;
  using IsGone = std::function<bool(int64_t id)>;

  ItemObjectCache() = default;
  ItemObjectCache(const ItemObjectCache&) = delete;
  ItemObjectCache& operator=(const ItemObjectCache&) = delete;

  /// The object kept for the series (point, cell), else the one make gives, which is kept.
  com::ComPtr<IUnknown> series(int64_t id, const Make& make);
  com::ComPtr<IUnknown> point(int64_t id, const Make& make);
  com::ComPtr<IUnknown> value(int64_t pointId, int64_t seriesId, const Make& make);

  /// Brings the objects in line with the items; a cell goes with its series or its point. An
  /// object whose item is gone is detached and dropped when detachGone (after a read), else kept
  /// attached and marked, reporting its item gone; an object that was marked and whose identifier
  /// names an item again belongs to the item that went: it is detached and dropped, so that it
  /// never comes to name the new item.
  void settle(bool detachGone, const IsGone& seriesGone, const IsGone& pointGone);
  /// Every object is told that the chart is gone, and released.
  void release();

 private:
  struct Entry {
    com::ComPtr<IUnknown> object;
    bool itemGone = false;
  };

  std::unordered_map<int64_t, Entry> m_series;
  std::unordered_map<int64_t, Entry> m_points;
  /// By point and series identifier.
  std::map<std::pair<int64_t, int64_t>, Entry> m_values;
};

}  // namespace chart
