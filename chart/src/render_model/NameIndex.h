#pragma once
// Names to indexes in flat lists: a plot of many series, each stacked apart under a name of its
// own, makes no node a name.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "render_model/FlatIndexMap.h"

namespace chart {

/// Maps names (borrowed: the texts must outlive the index) to indexes. A table by the names'
/// hash finds the last name of that hash; names of equal hash are chained, so that a collision
/// only costs a comparison. Hash is a parameter so that tests can make every name collide.
template <class Hash = std::hash<std::u16string_view>>
class NameIndex {
 public:
  /// Room for count names without a rebuild of the table.
  void reserve(std::size_t count) {
    m_byHash.reserve(count);
    m_names.reserve(count);
  }
  std::size_t size() const { return m_names.size(); }
  /// Holds name at index unless it is held already: the index held and whether it was new.
  std::pair<std::size_t, bool> insert(std::u16string_view name, std::size_t index) {
    const auto hash = static_cast<uint64_t>(Hash{}(name));
    const std::size_t* last = m_byHash.find(hash);
    const std::size_t chain = last ? *last : kNone;
    for (std::size_t k = chain; k != kNone; k = m_names[k].previous)
      if (m_names[k].name == name) return {m_names[k].index, false};
    m_byHash.assign(hash, m_names.size());
    m_names.push_back(Entry{name, index, chain});
    return {index, true};
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  /// A name, its index and the entry of the name of equal hash held before it (kNone).
  struct Entry {
    std::u16string_view name;
    std::size_t index;
    std::size_t previous;
  };

  FlatIndexMap<uint64_t> m_byHash;
  std::vector<Entry> m_names;
};

}  // namespace chart
