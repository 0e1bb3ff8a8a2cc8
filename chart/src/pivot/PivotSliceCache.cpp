/*
 * Opens slices of the pivot source on demand and keeps them in an ordered map, so a repeated
 * request for the same path and field gets the slice already held. A nested slice first gets its
 * parent through the same lookup, down to the empty path.
 */
#include "pivot/PivotSliceCache.h"

#include <functional>
#include <tuple>

#include "platform/core/PivotSourceException.h"

namespace chart {

bool PivotSliceCache::Key::operator<(const Key& other) const {
  if (field != other.field) return field < other.field;
  if (path.size() != other.path.size()) return path.size() < other.path.size();
  // The lengths are equal here, so one index serves both paths.
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i].first != other.path[i].first) return path[i].first < other.path[i].first;
    if (path[i].second != other.path[i].second)
      return std::less<IUnknown*>()(path[i].second, other.path[i].second);
  }
  return false;
}

host::IPivotSlice& PivotSliceCache::getSlice(const PivotPath& path, uint32_t field) {
  Key key{path, field};
  if (auto found = m_slices.find(key); found != m_slices.end()) return *found->second;
  com::ComPtr<host::IPivotSlice> slice;
  if (path.empty()) {
    m_source.openSlice(slice, nullptr, nullptr, field, host::kPivotNoHandle);
  } else {
    const auto [parentField, parentMember] = path.back();
    PivotPath prefix(path.begin(), path.end() - 1);
    // Path {(3,a),(5,b)} with field 7 asks for field 5 under {(3,a)}, which asks for field 3 under
    // the empty path.
    host::IPivotSlice& parent = getSlice(prefix, parentField);
    m_source.openSlice(slice, &parent, parentMember, field, parentField);
  }
  // Thrown before the map is touched, so a later call asks the source again.
  if (!slice) throw core::PivotSourceException(u"The pivot data source gave no slice");
  host::IPivotSlice& result = *slice;
  m_slices.emplace(std::move(key), std::move(slice));
  return result;
}

}  // namespace chart
