/*
 * Writes and reads one colour pair as a nested list and instantiates the shared table code for
 * that pair type.
 */
#include "chartobject/ChartItemColors.h"

#include "chartobject/ColorRecordTableImpl.h"
#include "platform/core/ListStream.h"

namespace chart {

namespace {
constexpr int32_t kPairVersion = 0;
}  // namespace

void writeColorRecord(core::ListOutStream& stream, const ChartItemColorPair& pair) {
  stream.putBeginOfList();
  stream.put(kPairVersion);
  core::to_stream(stream, pair.first);
  core::to_stream(stream, pair.second);
  stream.putEndOfList();
}

void readColorRecord(core::ListInStream& stream, ChartItemColorPair& pair) {
  stream.getBeginOfList();
  // The version is read only to step past it; both colours are expected next whatever its value.
  stream.getInt();
  core::from_stream(stream, pair.first);
  core::from_stream(stream, pair.second);
  stream.skipListContent();
  stream.getEndOfList();
}

template class ColorRecordTable<ChartItemColorPair>;

}  // namespace chart
