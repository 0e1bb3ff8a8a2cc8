#pragma once
// The colour table of a background collection: each colour once, an interval keeps its position.
#include "chartobject/ColorRecordTable.h"

namespace chart {

/// One colour of the table.
struct BackgroundIntervalColor {
  core::Color color;
};

inline auto colorRecordKey(const BackgroundIntervalColor& record) {
  return colorOrderKey(record.color);
}

/// A colour's list: {version 0, the colour in the platform's list form}; the reader skips what a
/// newer writer added and raises core::Exception on damage.
void writeColorRecord(core::ListOutStream& stream, const BackgroundIntervalColor& record);
void readColorRecord(core::ListInStream& stream, BackgroundIntervalColor& record);

/// The table's list form is ColorRecordTable's: {version 0, count, one list per colour}.
using BackgroundIntervalColors = ColorRecordTable<BackgroundIntervalColor>;

}  // namespace chart
