/*
 * Holds, as one macro list, the chart properties that can be read and written by rule instead of
 * by hand. A user passes its own macro as XML and gets one expansion per row, so both directions
 * work from the same numbers, attributes and kinds. ChartXmlReader expands the list into the cases
 * of a switch, where each row reads a value of its kind and passes it to the attribute's silent
 * setter. Omitted and Since play no part in reading: a property that is present is applied
 * whatever its value or version.
 */
#pragma once
// The properties of the chart's full XML form that map one to one onto a row of the attribute
// list (engine/ChartAttributeList.h): the writer takes the row's getter, the reader its setter.
// Properties that do not fit a row (records, sub-objects, scale settings of the older shape,
// version-gated settings of sub-objects) are written and read beside the table in ChartXmlWriter.
//
// XML(Number, Attribute, Kind, Omitted, Since)
//   Number     the property number in the XML type "Chart" (model.xmob)
//   Attribute  the row of the attribute list
//   Kind       how the value is written and read: Int, Unsigned, Bool, Text, Local, Color, Font,
//              Border, Line, OptionalInt (written only when present) or Enum(Name) (an item of the
//              enumeration xmlenum::kName)
//   Omitted    Always (written whatever it holds) or Unless(v): left out when the value is v
//   Since      the first target version that gets the property (kAnyTarget: every target)
#include "platform/core/Version.h"
#include "xml/XmlVersions.h"

namespace chart {

/// The column Since of a property every target reads.
inline constexpr core::Version kAnyTarget{};

// For the reader, the row XML(11, ChartType, Enum(ChartType), ...) becomes case 11, which calls
// readAs with EnumKind{&xmlenum::kChartType} and passes the result to
// Access<ChartAttributeId::ChartType>::set. The word in the Kind column is pasted onto
// CHART_XML_KIND_, so a new kind needs a macro of that name, a tag type and a readAs overload. The
// attribute must name a row of the attribute list, because Access is only declared for other
// identifiers and the expansion would not compile.
#define CHART_XML_PROPERTIES(XML)                                                                 \
  XML(11, ChartType, Enum(ChartType), Always, kAnyTarget)                                         \
  XML(12, LabelType, Enum(ChartLabelType), Always, kAnyTarget)                                    \
  XML(13, LabelDelimiter, Text, Always, kAnyTarget)                                               \
  XML(14, LabelLocation, Enum(ChartLabelLocation), Always, kAnyTarget)                            \
  XML(15, LabelValueFormat, Local, Always, kAnyTarget)                                            \
  XML(16, LabelPercentFormat, Local, Always, kAnyTarget)                                          \
  XML(17, LabelTextColor, Color, Always, kAnyTarget)                                              \
  XML(18, LabelFont, Font, Always, kAnyTarget)                                                    \
  XML(19, TransparentLabel, Bool, Always, kAnyTarget)                                             \
  XML(20, LabelBackColor, Color, Always, kAnyTarget)                                              \
  XML(21, LabelBorder, Border, Always, kAnyTarget)                                                \
  XML(22, LabelBorderColor, Color, Always, kAnyTarget)                                            \
  XML(23, AutoSeriesSeparation, Enum(AutoSeriesSeparation), Always, kAnyTarget)                   \
  XML(24, Orientation, Enum(ChartOrientation), Always, kAnyTarget)                                \
  XML(25, TitleText, Local, Always, kAnyTarget)                                                   \
  XML(28, TitleAreaBorder, Border, Always, kAnyTarget)                                            \
  XML(29, TitleAreaBorderColor, Color, Always, kAnyTarget)                                        \
  XML(30, LegendAreaBorder, Border, Always, kAnyTarget)                                           \
  XML(31, LegendAreaBorderColor, Color, Always, kAnyTarget)                                       \
  XML(32, PlotAreaBorder, Border, Always, kAnyTarget)                                             \
  XML(33, PlotAreaBorderColor, Color, Always, kAnyTarget)                                         \
  XML(34, Transparent, Bool, Always, kAnyTarget)                                                  \
  XML(35, BackColor, Color, Always, kAnyTarget)                                                   \
  XML(36, TitleAreaTransparent, Bool, Always, kAnyTarget)                                         \
  XML(37, TitleAreaBackColor, Color, Always, kAnyTarget)                                          \
  XML(38, LegendAreaTransparent, Bool, Always, kAnyTarget)                                        \
  XML(39, LegendAreaBackColor, Color, Always, kAnyTarget)                                         \
  XML(40, PlotAreaTransparent, Bool, Always, kAnyTarget)                                          \
  XML(41, PlotAreaBackColor, Color, Always, kAnyTarget)                                           \
  XML(42, TitleAreaTextColor, Color, Always, kAnyTarget)                                          \
  XML(43, LegendAreaTextColor, Color, Always, kAnyTarget)                                         \
  XML(44, PlotAreaTextColor, Color, Always, kAnyTarget)                                           \
  XML(45, TitleAreaFont, Font, Always, kAnyTarget)                                                \
  XML(46, LegendAreaFont, Font, Always, kAnyTarget)                                               \
  XML(47, PlotAreaFont, Font, Always, kAnyTarget)                                                 \
  XML(48, ShowScale, Bool, Always, kAnyTarget)                                                    \
  XML(55, ScaleLines, Line, Always, kAnyTarget)                                                   \
  XML(56, ScaleColor, Color, Always, kAnyTarget)                                                  \
  XML(57, AutoSeriesText, Bool, Always, kAnyTarget)                                               \
  XML(58, AutoPointText, Bool, Always, kAnyTarget)                                                \
  XML(59, MaxSeries, Enum(MaxSeries), Always, kAnyTarget)                                         \
  XML(60, MaxSeriesCount, Int, Always, kAnyTarget)                                                \
  XML(61, MaxSeriesPercent, Int, Always, kAnyTarget)                                              \
  XML(62, SpaceMode, Enum(ChartSpaceMode), Always, kAnyTarget)                                    \
  XML(64, Outline, Bool, Always, kAnyTarget)                                                      \
  XML(65, ActivePoint, Int, Always, kAnyTarget)                                                   \
  XML(66, ActiveSeries, Int, Always, kAnyTarget)                                                  \
  XML(67, Light, Bool, Always, kAnyTarget)                                                        \
  XML(68, Gradient, Bool, Always, kAnyTarget)                                                     \
  XML(69, SeriesInRowsRaw, Bool, Always, kAnyTarget)                                              \
  XML(70, HideBaseValue, Bool, Always, kAnyTarget)                                                \
  XML(71, ShowDataTable, Bool, Always, kAnyTarget)                                                \
  XML(72, VerticalLinesDataTable, Bool, Always, kAnyTarget)                                       \
  XML(73, HorizontalLinesInDataTable, Bool, Always, kAnyTarget)                                   \
  XML(74, AlignDataTable, Enum(Alignment), Always, kAnyTarget)                                    \
  XML(75, DataTableFormat, Local, Always, kAnyTarget)                                             \
  XML(76, KeysInDataTable, Bool, Always, kAnyTarget)                                              \
  XML(119, Animation, Enum(ChartAnimation), Always, kAnyTarget)                                   \
  XML(78, AutoTransposed, Bool, Always, kAnyTarget)                                               \
  XML(79, AutoTransposition, Bool, Always, kAnyTarget)                                            \
  XML(80, LegendAreaScrolling, Bool, Always, kAnyTarget)                                          \
  XML(81, SurfaceColor, Color, Always, kAnyTarget)                                                \
  XML(82, RadarChartScaleType, Enum(RadarChartScaleType), Always, kAnyTarget)                     \
  XML(83, GaugeChartValueRepresentation, Enum(GaugeChartValueRepresentation), Always, kAnyTarget) \
  XML(85, BeginGaugeAngle, Unsigned, Always, kAnyTarget)                                          \
  XML(86, EndGaugeAngle, Unsigned, Always, kAnyTarget)                                            \
  XML(87, GaugeThickness, Unsigned, Always, kAnyTarget)                                           \
  XML(88, GaugeChartValuesScaleLabelsLocation, Enum(GaugeChartValuesScaleLabelsLocation), Always, \
      kAnyTarget)                                                                                 \
  XML(89, GaugeChartValuesScaleLabelsArcDirection, Bool, Always, kAnyTarget)                      \
  XML(90, GaugeBushThickness, Unsigned, Always, kAnyTarget)                                       \
  XML(91, GaugeBushColor, Color, Always, kAnyTarget)                                              \
  XML(103, BorderColor, Color, Always, kAnyTarget)                                                \
  XML(104, Border, Border, Always, kAnyTarget)                                                    \
  XML(105, DataSourceName, Text, Always, kAnyTarget)                                              \
  XML(106, ValuesNotStored, Bool, Always, kAnyTarget)                                             \
  XML(109, SplineMode, Enum(ChartSplineMode), Unless(0), kAnyTarget)                              \
  XML(110, SplineStrain, Unsigned, Always, kAnyTarget)                                            \
  XML(111, SemitransparencyMode, Enum(ChartSemitransparencyMode), Unless(2), kAnyTarget)          \
  XML(112, SemitransparencyAlpha, Unsigned, Always, kAnyTarget)                                   \
  XML(113, FunnelNeckHeight, Unsigned, Always, kAnyTarget)                                        \
  XML(114, FunnelNeckWidth, Unsigned, Always, kAnyTarget)                                         \
  XML(115, FunnelSpace, Unsigned, Always, kAnyTarget)                                             \
  XML(116, ValuesBySeriesConnection, Enum(ChartValuesBySeriesConnectionType), Unless(0),          \
      kAnyTarget)                                                                                 \
  XML(117, ValuesBySeriesConnectionLines, Line, Always, kAnyTarget)                               \
  XML(118, ValuesBySeriesConnectionColor, Color, Always, kAnyTarget)                              \
  XML(122, SeriesOrderInLegend, Enum(ChartSeriesOrderInLegend), Unless(0), kAnyTarget)            \
  XML(125, PointsAxisValuesSource, Enum(ChartPointsAxisValuesSource), Unless(0), kAnyTarget)      \
  XML(126, PointsAxisSeries, Int, Unless(0), kAnyTarget)                                          \
  XML(127, BubbleSizeValueSource, Enum(ChartBubbleSizeValueSource), Unless(2), kAnyTarget)        \
  XML(128, BubbleSizeCommonSeries, Int, Unless(-2), kAnyTarget)                                   \
  XML(129, BubbleSizing, Enum(ChartBubbleSizing), Unless(1), kAnyTarget)                          \
  XML(130, BubbleChartNegativeValuesShowMode, Enum(BubbleChartNegativeValuesShowMode), Unless(0), \
      kAnyTarget)                                                                                 \
  XML(131, DefaultBubbleSize, Int, Unless(10), kAnyTarget)                                        \
  XML(132, MinBubbleSize, Int, Unless(1), kAnyTarget)                                             \
  XML(133, MaxBubbleSize, Int, Unless(20), kAnyTarget)                                            \
  XML(134, PointsConnection, Enum(ChartPointsConnectionType), Unless(0), kAnyTarget)              \
  XML(138, BarChartPointsOrder, Enum(BarChartPointsOrder), Unless(0), kAnyTarget)                 \
  XML(152, NonnumericValueUse, Enum(NonnumericChartValueUse), Unless(0), kAnyTarget)              \
  XML(153, PointsConnectionAcrossSkippedValues,                                                   \
      Enum(PointsConnectionAcrossSkippedChartValuesType), Unless(0), kAnyTarget)                  \
  XML(156, SelectionMode, Enum(ChartSelectionMode), Unless(0), kXmlSelectionSettingsVersion)      \
  XML(162, DonutChartInnerRadius, Int, Unless(60), kXmlDonutRadiusVersion)                        \
  XML(168, ValuesEditMode, Enum(ChartValuesEditMode), Unless(0), kXmlChartEditModeVersion)        \
  XML(163, BeginAngle, OptionalInt, Always, kXmlAnglesVersion)                                    \
  XML(164, EndAngle, OptionalInt, Always, kXmlAnglesVersion)                                      \
  XML(165, Chart3DDepth, OptionalInt, Always, kXmlAnglesVersion)

}  // namespace chart
