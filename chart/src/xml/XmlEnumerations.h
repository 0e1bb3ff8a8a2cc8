/*
 * Defines one compile-time constant per enumeration, pairing the two identifiers that the XML code
 * needs for it. The two directions use different halves: XmlObjectReader::readEnum asks for a
 * value of valueType and checks the result against it, while XmlObjectWriter::writeEnum has
 * manager make the value from an item number. The constants hold addresses of identifiers, not
 * copies, and being inline they are one object across the whole program.
 */
#pragma once
// The enumerations that the XML forms write and read: each by its value type (under which the
// host reads an XML value of it) and its manager (which makes the value of an item).
#include "platform/com/Guid.h"
#include "platform/com/Identifiers.h"

namespace chart {

// Neither pointer is tested before use: readEnum and writeEnum dereference them directly, so a
// hand-written entry must set both.
struct XmlEnumeration {
  // Compared with the type that the read value reports; a value of another type raises the read
  // type error.
  const CLSID* valueType;
  // Used when writing only; an item number for which it yields no object raises the write type
  // error.
  const CLSID* manager;
};

namespace xmlenum {

// Every enumeration's value type and manager follow one naming pattern in the identifiers.
#define CHART_XML_ENUMERATION(Name) \
  inline constexpr XmlEnumeration k##Name { &ids::kTYPE_##Name, &ids::kCLSID_##Name##Manager }

// For example, this line defines xmlenum::kAlignment, holding the addresses of
// ids::kTYPE_Alignment and ids::kCLSID_AlignmentManager. If either identifier is not declared, the
// line does not compile.
CHART_XML_ENUMERATION(Alignment);
CHART_XML_ENUMERATION(AutoSeriesSeparation);
CHART_XML_ENUMERATION(BarChartPointsOrder);
CHART_XML_ENUMERATION(DendrogramOrientation);
CHART_XML_ENUMERATION(DendrogramScaleKeeping);
CHART_XML_ENUMERATION(PivotChartScaleKeeping);
CHART_XML_ENUMERATION(PivotChartType);
CHART_XML_ENUMERATION(PivotChartValuesShowMode);
CHART_XML_ENUMERATION(PivotChartLabelsOrientation);
CHART_XML_ENUMERATION(BubbleChartNegativeValuesShowMode);
CHART_XML_ENUMERATION(ChartAnimation);
CHART_XML_ENUMERATION(ChartBoundaryDetectionMethod);
CHART_XML_ENUMERATION(ChartBubbleSizeValueSource);
CHART_XML_ENUMERATION(ChartBubbleSizing);
CHART_XML_ENUMERATION(ChartColorPalette);
CHART_XML_ENUMERATION(ChartGridLinesShowMode);
CHART_XML_ENUMERATION(ChartLabelLocation);
CHART_XML_ENUMERATION(ChartLabelType);
CHART_XML_ENUMERATION(ChartLabelsOrientation);
CHART_XML_ENUMERATION(ChartLegendPlacement);
CHART_XML_ENUMERATION(ChartMarkerType);
CHART_XML_ENUMERATION(ChartOrientation);
CHART_XML_ENUMERATION(ChartPlotAreaPlacement);
CHART_XML_ENUMERATION(ChartPointsAxisValuesSource);
CHART_XML_ENUMERATION(ChartPointsConnectionType);
CHART_XML_ENUMERATION(ChartReferenceBandBorderPosition);
CHART_XML_ENUMERATION(ChartReferenceLinePosition);
CHART_XML_ENUMERATION(ChartScaleLabelLocation);
CHART_XML_ENUMERATION(ChartScaleLocation);
CHART_XML_ENUMERATION(ChartScaleMarkLocation);
CHART_XML_ENUMERATION(ChartScaleTitlePlacement);
CHART_XML_ENUMERATION(ChartScaleTitleTextSource);
CHART_XML_ENUMERATION(ChartSelectionMode);
CHART_XML_ENUMERATION(ChartSemitransparencyMode);
CHART_XML_ENUMERATION(ChartSeriesGraphicalRepresentationType);
CHART_XML_ENUMERATION(ChartSeriesOrderInLegend);
CHART_XML_ENUMERATION(ChartSeriesStackType);
CHART_XML_ENUMERATION(ChartSpaceMode);
CHART_XML_ENUMERATION(ChartSplineMode);
CHART_XML_ENUMERATION(ChartTitleAreaPlacement);
CHART_XML_ENUMERATION(ChartTrendlineApproximationType);
CHART_XML_ENUMERATION(ChartTrendlineFactor);
CHART_XML_ENUMERATION(ChartType);
CHART_XML_ENUMERATION(ChartValuesBySeriesConnectionType);
CHART_XML_ENUMERATION(ChartValuesEditMode);
CHART_XML_ENUMERATION(ChartValuesToolTipFillType);
CHART_XML_ENUMERATION(ChartValuesToolTipShowMode);
CHART_XML_ENUMERATION(GaugeChartValueRepresentation);
CHART_XML_ENUMERATION(GaugeChartValuesScaleLabelsLocation);
CHART_XML_ENUMERATION(MaxSeries);
CHART_XML_ENUMERATION(NonnumericChartValueUse);
CHART_XML_ENUMERATION(PointsConnectionAcrossSkippedChartValuesType);
CHART_XML_ENUMERATION(RadarChartScaleType);
CHART_XML_ENUMERATION(ShowChartPopupReferenceLine);
CHART_XML_ENUMERATION(ShowChartScaleTitle);
CHART_XML_ENUMERATION(ShowInChart);
CHART_XML_ENUMERATION(ShowInChartLegend);
CHART_XML_ENUMERATION(StockChartUsedPointValue);
CHART_XML_ENUMERATION(UsedChartValuesAxis);
CHART_XML_ENUMERATION(GanttChartScaleKeeping);
CHART_XML_ENUMERATION(TimeScaleUnitType);
CHART_XML_ENUMERATION(GanttChartIntervalRepresentation);
CHART_XML_ENUMERATION(GanttChartVerticalStretch);
CHART_XML_ENUMERATION(GanttChartValueTextRepresentation);
CHART_XML_ENUMERATION(ShowInGanttChart);
CHART_XML_ENUMERATION(GanttChartTextPlacementType);
CHART_XML_ENUMERATION(GanttChartIntervalTextRepresentation);
// The order of the entries carries no meaning, as each defines a constant of its own. A new one
// must stand before the #undef below, where the macro ends.
CHART_XML_ENUMERATION(GanttChartLinkType);

#undef CHART_XML_ENUMERATION

}  // namespace xmlenum
}  // namespace chart
