#pragma once
// The names of the XML types that no binding serves: records the bound types write inside their
// own properties. Their properties are numbered in the type package "/model.xmob".
namespace chart {

// Namespace "/8.2/data/chart".
inline constexpr const char16_t* kRealDataItemsType = u"RealDataItems";
inline constexpr const char16_t* kRealDataItemType = u"RealDataItem";
inline constexpr const char16_t* kChartType = u"Chart";
inline constexpr const char16_t* kChartChangesType = u"ChartChanges";
inline constexpr const char16_t* kCollectionChangeType = u"CollectionChange";
inline constexpr const char16_t* kAddedItemType = u"AddedItem";
inline constexpr const char16_t* kMovedItemType = u"MovedItem";
inline constexpr const char16_t* kDataChangesType = u"DataChanges";
inline constexpr const char16_t* kSeriesDataType = u"SeriesData";
inline constexpr const char16_t* kPointDataType = u"PointData";
inline constexpr const char16_t* kDoubleRectType = u"DoubleRect";
inline constexpr const char16_t* kChartSelectedObjectsType = u"ChartSelectedObjects";
inline constexpr const char16_t* kChartSelectedValueType = u"ChartSelectedValue";
inline constexpr const char16_t* kGanttValuesSelectionType = u"GanttChartValuesSelectionParams";
inline constexpr const char16_t* kGanttIntervalsSelectionType =
    u"GanttChartIntervalsSelectionParams";

}  // namespace chart
