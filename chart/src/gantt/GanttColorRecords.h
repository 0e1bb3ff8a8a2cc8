#pragma once
// The colour records of Gantt points and series, kept once each in their store's colour table.
#include <tuple>

#include "chartobject/ChartItemColors.h"
#include "chartobject/ColorRecordTable.h"

namespace chart {

/// The colours of a point: Color and SecondColor, then BackColor and TextColor (all automatic
/// in a new point).
struct GanttItemColors {
  core::Color color;
  core::Color secondColor;
  core::Color backColor;
  core::Color textColor;

  friend bool operator==(const GanttItemColors& a, const GanttItemColors& b) = default;
};

/// The colours of a series: Color, SecondColor and BetweenIntervalsHatchColor.
struct GanttSeriesColors {
  core::Color color;
  core::Color secondColor;
  core::Color betweenIntervalsHatchColor;

  friend bool operator==(const GanttSeriesColors& a, const GanttSeriesColors& b) = default;
};

/// Lexicographic over the colours in the order of the record.
inline auto colorRecordKey(const GanttItemColors& colors) {
  return std::make_tuple(colorOrderKey(colors.color), colorOrderKey(colors.secondColor),
                         colorOrderKey(colors.backColor), colorOrderKey(colors.textColor));
}
inline auto colorRecordKey(const GanttSeriesColors& colors) {
  return std::make_tuple(colorOrderKey(colors.color), colorOrderKey(colors.secondColor),
                         colorOrderKey(colors.betweenIntervalsHatchColor));
}

/// A record's list: {version 0, the two-colour list of the item store's records, then BackColor
/// and TextColor (points) or BetweenIntervalsHatchColor (series)}. The reader skips what a newer
/// writer appended and raises core::Exception on damage.
void writeColorRecord(core::ListOutStream& stream, const GanttItemColors& colors);
void readColorRecord(core::ListInStream& stream, GanttItemColors& colors);
void writeColorRecord(core::ListOutStream& stream, const GanttSeriesColors& colors);
void readColorRecord(core::ListInStream& stream, GanttSeriesColors& colors);

/// Replaces table by the records of a two-colour table (an older point store's form): same
/// positions, Color and SecondColor taken over, BackColor and TextColor automatic.
void assignPointColorsFromPairs(ColorRecordTable<GanttItemColors>& table,
                                const ChartItemColors& pairs);

/// The colour table of a Gantt point store.
class GanttItemColorTable : public ColorRecordTable<GanttItemColors> {
 public:
  /// Replaces the table by the records of a two-colour table (an older point store's form):
  /// same positions, Color and SecondColor taken over, BackColor and TextColor automatic.
  void assignFromPairs(const ChartItemColors& pairs);
};

/// The colour table of a Gantt series store.
using GanttSeriesColorTable = ColorRecordTable<GanttSeriesColors>;

}  // namespace chart
