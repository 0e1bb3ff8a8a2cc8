#pragma once
// The slices of the host's pivot source that one fill of a pivot data model reads, each opened once.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/host/PivotSource.h"

namespace chart {

/// The (field handle, member) pairs from a tree's root to an item, one per field crossed. The
/// members are held by the items that key on them while the path is in use.
using PivotPath = std::vector<std::pair<uint32_t, IUnknown*>>;

/// Lives for one fill and releases every slice with it. The source is borrowed. A slice of a
/// longer path is opened with the cached slice of its prefix as parent. A source that gives no
/// slice raises core::PivotSourceException, as its other failures do.
class PivotSliceCache {
 public:
  explicit PivotSliceCache(host::IPivotSource& source) : m_source(source) {}

  /// The slice of field under the members of path; never null.
  host::IPivotSlice& getSlice(const PivotPath& path, uint32_t field);

 private:
  struct Key {
    PivotPath path;
    uint32_t field;
    bool operator<(const Key& other) const;
  };

  host::IPivotSource& m_source;
  std::map<Key, com::ComPtr<host::IPivotSlice>> m_slices;
};

}  // namespace chart
