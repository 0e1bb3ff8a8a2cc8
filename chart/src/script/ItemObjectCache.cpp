/*
 * Gives scripts the same object each time they ask for the same series, point or cell. The three
 * lookups share one find-or-make helper over a map each, while settle compares the maps with the
 * current items and release detaches and empties them all.
 */
#include "script/ItemObjectCache.h"

#include "module/ChartBindings.h"

namespace chart {
namespace {

template <class Cache, class Key>
com::ComPtr<IUnknown> cached(Cache& cache, const Key& key, const ItemObjectCache::Make& make) {
  auto found = cache.find(key);
  if (found != cache.end()) return found->second.object;
  com::ComPtr<IUnknown> object = make();
  // A null object is not stored, so the next lookup of this key calls make again.
  if (object) cache.emplace(key, typename Cache::mapped_type{object, false});
  return object;
}

void detachObject(IUnknown* object) {
  if (com::ComPtr<ChartItemBinding> binding = com::queryInterface<ChartItemBinding>(object))
    binding->detach();
  if (com::ComPtr<ChartValueBinding> binding = com::queryInterface<ChartValueBinding>(object))
    binding->detach();
}

// An entry stays only if its item exists and was never marked. With detachGone false, a missing
// series 7 is marked and kept; if a later settle finds 7 present again, the old object is detached
// and erased, and the next lookup makes a new one.
template <class Cache, class IsGone>
void settleCache(Cache& cache, bool detachGone, const IsGone& isGone) {
  for (auto entry = cache.begin(); entry != cache.end();) {
    const bool gone = isGone(entry->first);
    if (gone && !detachGone) {
      entry->second.itemGone = true;
      ++entry;
      continue;
    }
    if (!gone && !entry->second.itemGone) {
      ++entry;
      continue;
    }
    detachObject(entry->second.object.get());
    entry = cache.erase(entry);
  }
}

template <class Cache>
void releaseCache(Cache& cache) {
  for (auto& [key, entry] : cache) detachObject(entry.object.get());
  cache.clear();
}

}  // namespace

com::ComPtr<IUnknown> ItemObjectCache::series(int64_t id, const Make& make) {
  return cached(m_series, id, make);
}

com::ComPtr<IUnknown> ItemObjectCache::point(int64_t id, const Make& make) {
  return cached(m_points, id, make);
}

com::ComPtr<IUnknown> ItemObjectCache::value(int64_t pointId, int64_t seriesId, const Make& make) {
  return cached(m_values, std::make_pair(pointId, seriesId), make);
}

void ItemObjectCache::settle(bool detachGone, const IsGone& seriesGone, const IsGone& pointGone) {
  settleCache(m_series, detachGone, seriesGone);
  settleCache(m_points, detachGone, pointGone);
  // The key is (point, series), so second goes to the series test.
  settleCache(m_values, detachGone, [&](const std::pair<int64_t, int64_t>& cell) {
    return seriesGone(cell.second) || pointGone(cell.first);
  });
}

void ItemObjectCache::release() {
  releaseCache(m_points);
  releaseCache(m_series);
  releaseCache(m_values);
}

}  // namespace chart
