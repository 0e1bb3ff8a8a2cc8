#pragma once
// The chart's sub-objects as a part of their own: the scales, axes and palette descriptions, the
// reference collections of the axes and the presenter's overlay items, the marks of point
// references, the gauge quality bands, the common settings, the selection and the trend-line
// collections of the series. The part holds them and hands them out borrowed; making them,
// binding them to the chart and unbinding the ones it lets go of is the sub-object link's
// (engine/ChartSubObjectSlots.h), which holds this part.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

#include "engine/IChart.h"
#include "engine/IChartAxis.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartScale.h"
#include "platform/com/ComPtr.h"

namespace chart {

class ChartSelectedObjects;

/// The axes of the chart.
enum class SubObjectAxis : uint8_t { Values, Points, AdditionalValues };
/// The reference collections: lines and bands of the values and the points axis, and the three
/// that the interactive presenter fills (bands and lines over points, lines over values).
enum class SubObjectReferences : uint8_t {
  ValuesLines,
  ValuesBands,
  PointsLines,
  PointsBands,
  OverlayPointBands,
  OverlayPointLines,
  OverlayValueLines
};

/// The sub-objects a chart holds, each borrowed to its readers and replaced as a whole.
class ChartSubObjects {
 public:
  /// Points, values, series and additional values.
  static constexpr std::size_t kScaleCount = 4;
  using Scales = std::array<com::ComPtr<IChartScale>, kScaleCount>;
  /// Reference items a host marked on points, by point index.
  using PointMarks = std::multimap<uint32_t, com::ComPtr<IUnknown>>;

  /// Borrowed; null before one is made and for an index beyond the scales.
  IChartScale* scale(std::size_t index) const {
    return index < kScaleCount ? m_scales[index].get() : nullptr;
  }
  const Scales& scales() const { return m_scales; }
  IChartAxis* axis(SubObjectAxis which) const {
    return m_axes[static_cast<std::size_t>(which)].get();
  }
  IChartAxis* valuesAxis() const { return axis(SubObjectAxis::Values); }
  IChartAxis* pointsAxis() const { return axis(SubObjectAxis::Points); }
  IChartAxis* additionalValuesAxis() const { return axis(SubObjectAxis::AdditionalValues); }
  /// The series palette and the reference bands' palette.
  IChartColorPaletteDescription* palette() const { return m_palette.get(); }
  IChartColorPaletteDescription* referenceBandsPalette() const {
    return m_referenceBandsPalette.get();
  }
  IUnknown* references(SubObjectReferences which) const {
    return m_references[static_cast<std::size_t>(which)].get();
  }
  IUnknown* gaugeQualityBands() const { return m_gaugeQualityBands.get(); }
  IUnknown* commonSettings() const { return m_commonSettings.get(); }
  IUnknown* selectedObjects() const { return m_selectedObjects.get(); }
  /// The selection as the set's own interface, queried once when the selection is set: painters
  /// ask for it per value. Null when the selection is no such set.
  ChartSelectedObjects* selectedObjectsSet() const { return m_selectedObjectsSet; }
  const PointMarks& markedPointBands() const { return m_markedPointBands; }
  const PointMarks& markedPointLines() const { return m_markedPointLines; }
  const TrendlineMap& trendlines() const { return m_trendlines; }

  // Each replace takes the new object and hands back the one it held (empty when none), so
  // that the caller can unbind it from the chart.
  com::ComPtr<IChartScale> replaceScale(std::size_t index, com::ComPtr<IChartScale> scale);
  com::ComPtr<IChartAxis> replaceAxis(SubObjectAxis which, com::ComPtr<IChartAxis> axis);
  com::ComPtr<IChartColorPaletteDescription> replacePalette(
      bool referenceBands, com::ComPtr<IChartColorPaletteDescription> palette);
  com::ComPtr<IUnknown> replaceReferences(SubObjectReferences which,
                                          com::ComPtr<IUnknown> collection);
  com::ComPtr<IUnknown> replaceGaugeQualityBands(com::ComPtr<IUnknown> bands);
  com::ComPtr<IUnknown> replaceCommonSettings(com::ComPtr<IUnknown> settings);
  /// The selection is made once; the set's interface is queried here.
  void setSelectedObjects(com::ComPtr<IUnknown> selection);

  /// A mark of item on point; null marks nothing.
  void markPointBand(uint32_t point, IUnknown* band);
  void markPointLine(uint32_t point, IUnknown* line);
  void clearPointMarks();
  void clearMarkedPointBands() { m_markedPointBands.clear(); }

  /// The trend-line collections of the series, to write: their making and binding are the
  /// link's, and the stream and the host's change report keep the map in step with the series.
  TrendlineMap& editTrendlines() { return m_trendlines; }

 private:
  Scales m_scales;
  /// By SubObjectAxis and SubObjectReferences.
  std::array<com::ComPtr<IChartAxis>, 3> m_axes;
  com::ComPtr<IChartColorPaletteDescription> m_palette;
  com::ComPtr<IChartColorPaletteDescription> m_referenceBandsPalette;
  std::array<com::ComPtr<IUnknown>, 7> m_references;
  PointMarks m_markedPointBands;
  PointMarks m_markedPointLines;
  com::ComPtr<IUnknown> m_gaugeQualityBands;
  com::ComPtr<IUnknown> m_commonSettings;
  com::ComPtr<IUnknown> m_selectedObjects;
  /// Kept alive by m_selectedObjects.
  ChartSelectedObjects* m_selectedObjectsSet = nullptr;
  TrendlineMap m_trendlines;
};

}  // namespace chart
