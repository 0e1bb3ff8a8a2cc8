/*
 * Writes and reads the colour records of Gantt points and series as lists, and converts two-colour
 * tables into point records. Each writer and its reader share the same frame: a begin step handles
 * the version and the common colour pair, the caller handles the extra colours, and an end step
 * closes the list. Fields carry no names, so both sides must keep the same order.
 */
#include "gantt/GanttColorRecords.h"

#include <vector>

#include "chartobject/ColorRecordTableImpl.h"
#include "platform/core/ListStream.h"

namespace chart {

namespace {

constexpr int32_t kRecordVersion = 0;

// Both Gantt records begin with the item store's two-colour list; the caller adds the rest.
void beginRecord(core::ListOutStream& stream, const core::Color& color,
                 const core::Color& secondColor) {
  stream.putBeginOfList();
  stream.put(kRecordVersion);
  writeColorRecord(stream, ChartItemColorPair{color, secondColor});
}

void endRecord(core::ListOutStream& stream) { stream.putEndOfList(); }

void beginRecord(core::ListInStream& stream, core::Color& color, core::Color& secondColor) {
  stream.getBeginOfList();
  // The version is read only to move past it; its value does not change how the rest is read.
  stream.getInt();
  ChartItemColorPair pair;
  readColorRecord(stream, pair);
  color = pair.first;
  secondColor = pair.second;
}

void endRecord(core::ListInStream& stream) {
  // Skips whatever follows the known fields, so new colours can be appended at the end without
  // breaking this reader.
  stream.skipListContent();
  stream.getEndOfList();
}

}  // namespace

void writeColorRecord(core::ListOutStream& stream, const GanttItemColors& colors) {
  beginRecord(stream, colors.color, colors.secondColor);
  core::to_stream(stream, colors.backColor);
  core::to_stream(stream, colors.textColor);
  endRecord(stream);
}

void readColorRecord(core::ListInStream& stream, GanttItemColors& colors) {
  beginRecord(stream, colors.color, colors.secondColor);
  core::from_stream(stream, colors.backColor);
  core::from_stream(stream, colors.textColor);
  endRecord(stream);
}

void writeColorRecord(core::ListOutStream& stream, const GanttSeriesColors& colors) {
  beginRecord(stream, colors.color, colors.secondColor);
  core::to_stream(stream, colors.betweenIntervalsHatchColor);
  endRecord(stream);
}

void readColorRecord(core::ListInStream& stream, GanttSeriesColors& colors) {
  beginRecord(stream, colors.color, colors.secondColor);
  core::from_stream(stream, colors.betweenIntervalsHatchColor);
  endRecord(stream);
}

void GanttItemColorTable::assignFromPairs(const ChartItemColors& pairs) {
  assignPointColorsFromPairs(*this, pairs);
}

void assignPointColorsFromPairs(ColorRecordTable<GanttItemColors>& table,
                                const ChartItemColors& pairs) {
  std::vector<GanttItemColors> records;
  records.reserve(pairs.count());
  for (uint32_t i = 0; i < pairs.count(); ++i) {
    const ChartItemColorPair& pair = pairs.pairAt(i);
    // Every pair yields one record, duplicates included, because items refer to colours by
    // position and merging would shift the later ones.
    records.push_back(GanttItemColors{pair.first, pair.second, core::Color(), core::Color()});
  }
  table.assign(std::move(records));
}

// The members are instantiated here, where the table's implementation header is included.
template class ColorRecordTable<GanttItemColors>;
template class ColorRecordTable<GanttSeriesColors>;

}  // namespace chart
