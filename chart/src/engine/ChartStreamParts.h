#pragma once
// What the binary stream form of a chart is written from and read against besides its attributes:
// read-only views of the chart's other stored parts, which the chart hands to its writer and
// reader (Chart_stream.cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/PointData.h"
#include "engine/RecordList.h"
#include "engine/SeriesData.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Numeric.h"

namespace host {
struct ChartHostExtension;
}

namespace chart {

class ChartAreasLayout;
struct IChartAxis;
struct IChartScale;
struct IChartColorPaletteDescription;
struct IChartToolTipSettings;

/// The views are the chart's own and live as long as the call that uses them; the sub-objects are
/// borrowed (null where the chart has none).
struct ChartStreamParts {
  /// The own series and points, the summary series, and the stored counts, which bound the value
  /// cells the chart holds.
  const RecordList<SeriesData>& series;
  const SeriesData& summary;
  const RecordList<PointData>& points;
  int32_t storedSeriesCount = 0;
  int32_t storedPointCount = 0;
  /// Placements, coordinates, coordinates-given flags and the areas-placed flag.
  const ChartAreasLayout& layout;
  uint32_t resetStamp = 0;

  /// Points, values, series and additional values scale.
  std::array<IChartScale*, 4> scales{};
  IChartColorPaletteDescription* palette = nullptr;
  IChartColorPaletteDescription* referenceBandsPalette = nullptr;
  IChartAxis* valuesAxis = nullptr;
  IChartAxis* pointsAxis = nullptr;
  IChartAxis* additionalValuesAxis = nullptr;
  IUnknown* gaugeQualityBands = nullptr;
  /// Values reference lines, values reference bands, points reference lines, points reference
  /// bands.
  std::array<IUnknown*, 4> references{};
  IUnknown* commonSettings = nullptr;
  IUnknown* selectedObjects = nullptr;
  /// The trend-line collections by series identifier, in ascending order.
  const std::map<int64_t, com::ComPtr<IUnknown>>& trendlines;
  /// The aggregated host extension, asked once for the call; null without one.
  com::ComPtr<host::ChartHostExtension> hostExtension{};

  // Filled for reading only (Chart::streamParts without forWriting): what the reader does with
  // the sub-objects whose classes lie in the layers above the engine. Without them the reader
  // refuses a stream of a chart that has those sub-objects, as it does when it cannot make one.
  /// A new, empty reference collection of the class and axis kind of own, to read own's stream
  /// into; empty when none can be made.
  std::function<com::ComPtr<IUnknown>(IUnknown* own)> stageReferences{};
  /// At the commit, own takes the items of the staged collection.
  std::function<void(IUnknown* own, IUnknown* staged)> commitReferences{};
  /// At the commit, the chart's common settings take the four settings read into the staged ones.
  std::function<void(IChartToolTipSettings& own, IChartToolTipSettings& staged)>
      commitCommonSettings{};

  // Filled for writing only (Chart::streamParts with forWriting).
  /// The palette colour of an own series (seriesRecord) or point at index; false (out untouched)
  /// when there is no palette.
  std::function<bool(int32_t index, bool seriesRecord, core::Color& out)> paletteColor{};
  /// The values axis' base value, the bounds' automatic flags, and the bounds when they are set.
  core::Numeric baseValue{};
  bool autoMaxValue = false;
  bool hasMaxValue = false;
  core::Numeric maxValue{};
  bool autoMinValue = false;
  bool hasMinValue = false;
  core::Numeric minValue{};
  /// The areas' insets as the current layout places them (Chart::computeSavedAreaFractions): per
  /// area plot, legend, title the coordinates 1 to 4.
  std::array<core::Numeric, 12> savedAreaFractions{};
};

}  // namespace chart
