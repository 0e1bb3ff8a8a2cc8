#pragma once
// Small fixed tables of the chart service that several subsystems share: the colour pairs handed
// out by index, the families of chart types, the marker of a series with the automatic marker,
// and the picture of a chart type's icon.
#include <cstdint>

#include "platform/core/Color.h"
#include "platform/core/Picture.h"

namespace chart {

/// Stateless table lookups; every index is valid (indexes wrap, unknown chart types fall into the
/// last family).
class ChartServiceTables {
 public:
  ChartServiceTables() = delete;

  static constexpr int32_t kColorPairCount = 16;
  /// The first colour word (0x00BBGGRR) of the colour pair of index i: entry (i + 4) mod 16.
  static uint32_t paletteColorWord(int32_t index);
  /// The second colour word of the same pair.
  static uint32_t paletteColorWord2(int32_t index);
  /// The first colour of the pair as an absolute colour.
  static core::Color paletteColor(int32_t index);
  static core::Color paletteColor2(int32_t index);
  /// 0 for the line and area family (one point, several series), 1 for the pie, gauge and funnel
  /// family (one series, several points), 2 for every other number.
  static int32_t chartTypeGroup(int32_t chartType);
  /// The marker type (1 Rect, 2 Circle, 3 Rhomb) of the series of that index when its marker is
  /// automatic.
  static int32_t cycleCode(int32_t index);
  /// Points picture at the module's strip of chart-type icons, and at the frame of chartType
  /// when it is a chart type (0..46); otherwise the frame fields stay as they were.
  static void chartTypePicture(int32_t chartType, core::KyPicture& picture);
};

}  // namespace chart
