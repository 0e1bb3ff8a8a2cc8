#pragma once
// The attributes whose values are items of a system enumeration. The script setters store items
// only, so the binary reader refuses any other number: painters switch on these values.
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>

#include "engine/ChartAttributes.h"
#include "platform/com/Guid.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/PlatformValueIds.h"

namespace chart {

/// An attribute and the value type of the enumeration whose items it holds.
struct AttributeEnumeration {
  ChartAttributeId attribute;
  const CLSID* valueType;
};

/// Animation is left out: its setter keeps a number that is no item as DontUse, which is how such
/// a number behaves.
inline constexpr AttributeEnumeration kAttributeEnumerations[] = {
    {ChartAttributeId::ChartType, &ids::kTYPE_ChartType},
    {ChartAttributeId::LabelType, &ids::kTYPE_ChartLabelType},
    {ChartAttributeId::LabelLocation, &ids::kTYPE_ChartLabelLocation},
    {ChartAttributeId::AutoSeriesSeparation, &ids::kTYPE_AutoSeriesSeparation},
    {ChartAttributeId::Orientation, &ids::kTYPE_ChartOrientation},
    {ChartAttributeId::MaxSeries, &ids::kTYPE_MaxSeries},
    {ChartAttributeId::SpaceMode, &ids::kTYPE_ChartSpaceMode},
    {ChartAttributeId::AlignDataTable, &ids::kTYPE_Alignment},
    {ChartAttributeId::RadarChartScaleType, &ids::kTYPE_RadarChartScaleType},
    {ChartAttributeId::GaugeChartValueRepresentation, &ids::kTYPE_GaugeChartValueRepresentation},
    {ChartAttributeId::GaugeChartValuesScaleLabelsLocation,
     &ids::kTYPE_GaugeChartValuesScaleLabelsLocation},
    {ChartAttributeId::SplineMode, &ids::kTYPE_ChartSplineMode},
    {ChartAttributeId::SemitransparencyMode, &ids::kTYPE_ChartSemitransparencyMode},
    {ChartAttributeId::ValuesBySeriesConnection, &ids::kTYPE_ChartValuesBySeriesConnectionType},
    {ChartAttributeId::SeriesOrderInLegend, &ids::kTYPE_ChartSeriesOrderInLegend},
    {ChartAttributeId::PointsAxisValuesSource, &ids::kTYPE_ChartPointsAxisValuesSource},
    {ChartAttributeId::BubbleSizeValueSource, &ids::kTYPE_ChartBubbleSizeValueSource},
    {ChartAttributeId::BubbleSizing, &ids::kTYPE_ChartBubbleSizing},
    {ChartAttributeId::BubbleChartNegativeValuesShowMode,
     &ids::kTYPE_BubbleChartNegativeValuesShowMode},
    {ChartAttributeId::PointsConnection, &ids::kTYPE_ChartPointsConnectionType},
    {ChartAttributeId::BarChartPointsOrder, &ids::kTYPE_BarChartPointsOrder},
    {ChartAttributeId::NonnumericValueUse, &ids::kTYPE_NonnumericChartValueUse},
    {ChartAttributeId::PointsConnectionAcrossSkippedValues,
     &ids::kTYPE_PointsConnectionAcrossSkippedChartValuesType},
    {ChartAttributeId::SelectionMode, &ids::kTYPE_ChartSelectionMode},
    {ChartAttributeId::ValuesEditMode, &ids::kTYPE_ChartValuesEditMode},
};

/// The attribute's row in kAttributeEnumerations; -1 for an attribute that holds no such item.
constexpr int32_t attributeEnumerationRow(ChartAttributeId id) {
  for (int32_t row = 0; row < static_cast<int32_t>(std::size(kAttributeEnumerations)); ++row)
    if (kAttributeEnumerations[row].attribute == id) return row;
  return -1;
}
constexpr bool holdsEnumerationItem(ChartAttributeId id) {
  return attributeEnumerationRow(id) >= 0;
}
/// The value type of the attribute's enumeration; null for an attribute that holds no such item.
inline const CLSID* attributeEnumeration(ChartAttributeId id) {
  const int32_t row = attributeEnumerationRow(id);
  return row < 0 ? nullptr : kAttributeEnumerations[row].valueType;
}

/// Whether number is an item of the system enumeration (or the platform's alignment) with that
/// value type; false for a type that names neither.
bool isEnumerationItem(const CLSID& valueType, int32_t number);

/// A setting that a binary reader read, with the value a fresh object holds where the forms leave
/// that value out (none where they always write the setting).
struct StoredEnumeration {
  const CLSID& valueType;
  int32_t value;
  std::optional<int32_t> fresh = std::nullopt;
};
/// Whether every setting holds an item of its enumeration or its fresh value, which is what the
/// forms can write back: a reader refuses anything else as a damaged stream.
bool holdsEnumerationItems(std::initializer_list<StoredEnumeration> settings);

}  // namespace chart
