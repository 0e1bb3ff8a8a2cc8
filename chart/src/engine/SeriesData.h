#pragma once
// The record of one series: its attributes and its value cells.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/SeriesValueCells.h"
#include "platform/core/Color.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// Marker kinds of series and points (ChartMarkerType); a stored 5 counts as Auto.
inline constexpr int32_t kMarkerNone = 0;
inline constexpr int32_t kMarkerAuto = 4;

/// The record index of the summary series, the record that stands for the chart as a whole, and
/// its identifier.
inline constexpr int32_t kSummarySeriesIndex = -1;
inline constexpr int64_t kSummarySeriesIdentifier = 1;

/// A value type in two parts: the attributes (Id to ValuesEditMode, the calculation results
/// included) and the data (Values). Copy construction and assignment copy the
/// attributes only and leave the target's data alone: setters, the sample mirroring and the
/// default-record makers rely on that. copyWholeFrom copies both parts.
class SeriesData {
 public:
  /// Working values that the calculator writes for the painters; never persisted.
  struct CalculationResults {
    std::array<double, 7> numbers{};
    tql::WString text;
    bool painted = false;
    std::array<int32_t, 3> words{};
  };

  SeriesData() = default;
  SeriesData(const SeriesData& other);
  SeriesData& operator=(const SeriesData& other);

  /// Both parts of other.
  void copyWholeFrom(const SeriesData& other);

  /// Text in that language (the platform's choice with fallback); when it is empty, Value as text.
  tql::WString getText(std::u16string_view language) const;

  // Attributes.
  int64_t Id = 0;
  core::Value Details;
  core::Color Color{0u};
  core::KyLine Line;
  int32_t Marker = kMarkerAuto;
  core::LocalWString Text;
  bool Separate = false;
  bool TextGiven = false;
  bool ShowAutoMarker = true;
  CalculationResults Calculated;
  core::Value Value;
  bool ColorPriority = false;
  int32_t ShowGraphicalDataRepresentationInChartLegend = 0;
  int32_t ShowGraphicalDataRepresentationInChart = 0;
  int32_t StackType = 0;
  /// 1: the series is drawn as a line (the script property "Indicator").
  int32_t GraphicalRepresentationType = 0;
  int32_t UsedValueAxis = 0;
  tql::WString StackGroup;
  core::LocalWString LabelValueFormat;
  core::LocalWString LabelPercentFormat;
  core::LocalWString DataTableFormat;
  int32_t ValuesEditMode = 0;

  // Data.
  SeriesValueCells Values;

 private:
  void assignAttributes(const SeriesData& other);
};

/// Value as the text a title shows (empty for Undefined and Null).
tql::WString valueAsText(const core::Value& value);

}  // namespace chart
