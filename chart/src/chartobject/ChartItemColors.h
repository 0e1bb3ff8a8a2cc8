#pragma once
// The colour table of an item store: the distinct colour pairs of its items, each once.
#include <cstdint>
#include <tuple>

#include "chartobject/ChartItemInterfaces.h"
#include "chartobject/ColorRecordTable.h"

namespace chart {

/// Orders pairs by first colour, then by second (kind, colour word, style entry, constructed flag).
inline auto colorRecordKey(const ChartItemColorPair& pair) {
  return std::make_tuple(colorOrderKey(pair.first), colorOrderKey(pair.second));
}

struct ChartItemColorPairLess : ColorRecordLess<ChartItemColorPair> {};

/// A pair's list: {version 0, first, second}. The reader skips what a newer writer appended and
/// raises core::Exception on damage.
void writeColorRecord(core::ListOutStream& stream, const ChartItemColorPair& pair);
void readColorRecord(core::ListInStream& stream, ChartItemColorPair& pair);

/// The pairs by position (the colour id) and an index from pair to position.
/// Its list form: version 0, count, then per pair a list {version 0, first, second}.
class ChartItemColors : public ColorRecordTable<ChartItemColorPair> {
 public:
  /// The default pair for a position beyond the table.
  const ChartItemColorPair& pairAt(uint32_t position) const { return recordAt(position); }
};

}  // namespace chart
