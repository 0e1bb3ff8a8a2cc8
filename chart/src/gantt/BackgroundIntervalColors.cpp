/*
 * Writes and reads one colour as a versioned list and instantiates the colour table that calls
 * these two functions.
 */
#include "gantt/BackgroundIntervalColors.h"

#include "chartobject/ColorRecordTableImpl.h"
#include "platform/core/ListStream.h"

namespace chart {

namespace {
constexpr int32_t kRecordVersion = 0;
}  // namespace

void writeColorRecord(core::ListOutStream& stream, const BackgroundIntervalColor& record) {
  stream.putBeginOfList();
  stream.put(kRecordVersion);
  core::to_stream(stream, record.color);
  stream.putEndOfList();
}

void readColorRecord(core::ListInStream& stream, BackgroundIntervalColor& record) {
  stream.getBeginOfList();
  stream.getInt();
  core::from_stream(stream, record.color);
  stream.skipListContent();
  stream.getEndOfList();
}

// The member definitions come from the Impl header, so this instantiation supplies them to code
// that includes the plain header.
template class ColorRecordTable<BackgroundIntervalColor>;

}  // namespace chart
