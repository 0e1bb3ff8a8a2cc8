#pragma once
// The colour table of an item store: the distinct colour pairs of its items, each once.
#include <cstdint>
#include <map>
#include <vector>

#include "dendrogram/ChartItemInterfaces.h"

namespace core {
class ListOutStream;
class ListInStream;
}  // namespace core

namespace chart {

/// Orders pairs by first colour, then by second (kind, colour word, style entry, constructed flag).
struct ChartItemColorPairLess {
  bool operator()(const ChartItemColorPair& a, const ChartItemColorPair& b) const;
};

/// The pairs by position (the colour id) and an index from pair to position. Interning never
/// removes a pair: one that no item uses any more stays until the store compacts its colours.
/// Its list form: version 0, count, then per pair a list {version 0, first, second}.
class ChartItemColors {
 public:
  void clear();
  uint32_t count() const { return static_cast<uint32_t>(m_pairs.size()); }
  uint32_t intern(const ChartItemColorPair& pair);
  /// The default pair for a position beyond the table.
  const ChartItemColorPair& pairAt(uint32_t position) const;
  /// Builds a table of as many pairs as positions has entries: new[to] = old[from] in ascending
  /// from order (the later of two entries with one target wins). An entry whose source or target
  /// lies outside the tables is skipped.
  void reorder(const std::map<uint32_t, uint32_t>& positions);
  void copyFrom(const ChartItemColors& other);
  /// 0, 1, ..., count - 1.
  void indexList(std::vector<uint32_t>& out) const;
  /// The index again from the pairs; of equal pairs the later position is entered.
  void rebuildIndex();

  void toStream(core::ListOutStream& stream) const;
  /// Reads the form of toStream; a count larger than the rest of the stream, or any damage,
  /// raises core::Exception and leaves the table as it was.
  void fromStream(core::ListInStream& stream);

 private:
  std::vector<ChartItemColorPair> m_pairs;
  std::map<ChartItemColorPair, uint32_t, ChartItemColorPairLess> m_index;
};

}  // namespace chart
