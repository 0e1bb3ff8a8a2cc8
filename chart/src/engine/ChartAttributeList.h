/*
 * Keeps the chart's attributes as macros that take another macro: the includer passes its own ROW
 * or DEFAULT, and the preprocessor applies it to each row in turn. Nothing is compiled until then,
 * so the types, constants and functions named in the rows must be in scope where a list is
 * expanded, and the construction lists also need a variable called version there. A new chart's
 * value is settled in up to three layers, the Default column, the construction defaults and the
 * construction changes, of which the last one applied counts. The helper macros at the end turn a
 * row's At word into the expression that reaches the value.
 */
#pragma once
// The one list of the chart's attributes. Every row names one stored attribute; from the list come
// the fields of ChartProperties, the row descriptions of ChartAttributes.h (walked by the
// comparison and by the XML form), the copy sequence of Chart::copyFrom and the attribute items of
// the binary stream's writer, reader and commit. Adding an attribute is one row here plus what is
// special about it (a stream rule in the writer or reader, a copy hook in Chart_copy.cpp).
//
// Rows are in the order of the binary stream's main list; items that are no attribute (records,
// derived items, sub-objects, area geometry) sit beside the list in the writer and the reader.
//
// ROW(Name, At, Type, Default, Range, Getter, Setter, Read, Copy, Stream, Since)
//   Name     the attribute's own name: the field of ChartProperties, or the member m_Name of Chart
//   At       Props (a field of ChartProperties), Chart (a stored member of Chart) or Data (a field
//            of the chart's own DataSet)
//   Type     the stored type; enumeration values are stored as their numbers
//   Default  the value a new chart engine object starts with (final construction then applies the
//            defaults of the compatibility version)
//   Range    between(low, high): the values the attribute's setter holds it to; unbounded
//   Getter   the main interface's getter the copy reads the source through
//   Setter   the chart's setter of the attribute
//   Read     how the stream commit applies a value read:
//              Set              Setter(value, notify false, a scratch rectangle, recordUndo false)
//              Call             Setter(value): the single-argument form
//              Store            the member is assigned, nothing else happens
//              StoreMark        compared; when different assigned, then Chart::markChanged
//              StoreRecalcMark  compared; when different assigned, recalculated, marked changed
//              AssignMark       assigned without comparison, then Chart::markChanged
//   Copy     how Chart::copyFrom takes the source's value:
//              Set              Setter(Getter of the source, notify false, a scratch rectangle,
//                               recordUndo false)
//              Call             Setter(Getter of the source)
//              Hook             a step of its own in Chart_copy.cpp, at the row's place
//              Explicit         copied with the records, before the rows
//   Stream   the item's form in the main list: Int, Word (a signed value put as an unsigned
//            word), Bool, Color, Font, Border, Line, Local (LocalWString), Text (wide string),
//            Narrow (narrow string), Double (finite), OptionalInt (a bool "set" and an int); or
//            Explicit: written and read beside the list at its place
//   Since    the main-list version that added the item; older streams do not carry it

#define CHART_ATTRIBUTES(ROW)                                                                                     \
  /* The records' counters and design flags, at the head of the main list. */                                     \
  ROW(NextSeriesId, Chart, int64_t, 0, unbounded, getNextSeriesId, setNextSeriesId, Store,                        \
      Explicit, Explicit, 1)                                                                                      \
  ROW(NextPointId, Chart, int64_t, 0, unbounded, getNextPointId, setNextPointId, Store, Explicit,                 \
      Explicit, 1)                                                                                                \
  ROW(SeriesDesign, Chart, bool, true, unbounded, getSeriesDesign, setSeriesDesign, Store,                        \
      Explicit, Explicit, 5)                                                                                      \
  ROW(PointsDesign, Chart, bool, true, unbounded, getPointsDesign, setPointsDesign, Store,                        \
      Explicit, Explicit, 5)                                                                                      \
  /* Current items, chart type and value labels. */                                                               \
  ROW(CurrentSeries, Props, int32_t, -1, unbounded, getCurrentSeries, setCurrentSeries, Set, Set,                 \
      Int, 0)                                                                                                     \
  ROW(CurrentPoint, Props, int32_t, 0, unbounded, getCurrentPoint, setCurrentPoint, Set, Set, Int,                \
      0)                                                                                                          \
  ROW(ChartType, Props, int32_t, 0, unbounded, getChartType, setChartType, Set, Set, Int, 0)                      \
  ROW(LabelType, Props, int32_t, 0, unbounded, getLabelType, setLabelType, Set, Set, Int, 0)                      \
  ROW(LabelDelimiter, Props, tql::WString, u", ", unbounded, getLabelDelimiter, setLabelDelimiter,                \
      Set, Set, Text, 37)                                                                                         \
  ROW(LabelLocation, Props, int32_t, 0, unbounded, getLabelLocation, setLabelLocation, Set, Set,                  \
      Int, 26)                                                                                                    \
  ROW(LabelValueFormat, Props, core::LocalWString, {}, unbounded, getLabelValueFormat,                            \
      setLabelValueFormat, Set, Set, Local, 26)                                                                   \
  ROW(LabelPercentFormat, Props, core::LocalWString, {}, unbounded, getLabelPercentFormat,                        \
      setLabelPercentFormat, Set, Set, Local, 36)                                                                 \
  ROW(LabelTextColor, Props, core::Color, {}, unbounded, getLabelTextColor, setLabelTextColor,                    \
      Set, Set, Color, 26)                                                                                        \
  ROW(AutoSeriesSeparation, Props, int32_t, 0, unbounded, getAutoSeriesSeparation,                                \
      setAutoSeriesSeparation, Set, Set, Int, 7)                                                                  \
  ROW(Orientation, Props, int32_t, 0, unbounded, getOrientation, setOrientation, Set, Set, Int, 0)                \
  ROW(TitleText, Props, core::LocalWString, {}, unbounded, getTitleTextRef, setTitleText, Set,                    \
      Set, Local, 0)                                                                                              \
  /* Areas: borders, colours and fonts. */                                                                        \
  ROW(TitleAreaBorder, Props, core::KyBorder, {}, unbounded, getTitleAreaBorder,                                  \
      setTitleAreaBorder, Set, Set, Border, 0)                                                                    \
  ROW(TitleAreaBorderColor, Props, core::Color, {}, unbounded, getTitleAreaBorderColor,                           \
      setTitleAreaBorderColor, Set, Set, Color, 0)                                                                \
  ROW(LegendAreaBorder, Props, core::KyBorder, {}, unbounded, getLegendAreaBorder,                                \
      setLegendAreaBorder, Set, Set, Border, 0)                                                                   \
  ROW(LegendAreaBorderColor, Props, core::Color, {}, unbounded, getLegendAreaBorderColor,                         \
      setLegendAreaBorderColor, Set, Set, Color, 0)                                                               \
  ROW(PlotAreaBorder, Props, core::KyBorder, {}, unbounded, getPlotAreaBorder, setPlotAreaBorder,                 \
      Set, Set, Border, 0)                                                                                        \
  ROW(PlotAreaBorderColor, Props, core::Color, {}, unbounded, getPlotAreaBorderColor,                             \
      setPlotAreaBorderColor, Set, Set, Color, 0)                                                                 \
  /* The whole chart's transparency; its frame comes later in the stream. */                                      \
  ROW(Transparent, Props, bool, false, unbounded, getTransparent, setTransparent, Set, Set, Bool,                 \
      0)                                                                                                          \
  ROW(BackColor, Props, core::Color, {}, unbounded, getBackColor, setBackColor, Set, Set, Color,                  \
      0)                                                                                                          \
  ROW(TitleAreaTransparent, Props, bool, true, unbounded, getTitleAreaTransparent,                                \
      setTitleAreaTransparent, Set, Set, Bool, 0)                                                                 \
  ROW(TitleAreaBackColor, Props, core::Color, {}, unbounded, getTitleAreaBackColor,                               \
      setTitleAreaBackColor, Set, Set, Color, 0)                                                                  \
  ROW(LegendAreaTransparent, Props, bool, true, unbounded, getLegendAreaTransparent,                              \
      setLegendAreaTransparent, Set, Set, Bool, 0)                                                                \
  ROW(LegendAreaBackColor, Props, core::Color, {}, unbounded, getLegendAreaBackColor,                             \
      setLegendAreaBackColor, Set, Set, Color, 0)                                                                 \
  ROW(PlotAreaTransparent, Props, bool, false, unbounded, getPlotAreaTransparent,                                 \
      setPlotAreaTransparent, Set, Set, Bool, 0)                                                                  \
  ROW(PlotAreaBackColor, Props, core::Color, {}, unbounded, getPlotAreaBackColor,                                 \
      setPlotAreaBackColor, Set, Set, Color, 0)                                                                   \
  ROW(TitleAreaTextColor, Props, core::Color, {}, unbounded, getTitleAreaTextColor,                               \
      setTitleAreaTextColor, Set, Set, Color, 0)                                                                  \
  ROW(LegendAreaTextColor, Props, core::Color, {}, unbounded, getLegendAreaTextColor,                             \
      setLegendAreaTextColor, Set, Set, Color, 0)                                                                 \
  ROW(PlotAreaTextColor, Props, core::Color, {}, unbounded, getPlotAreaTextColor,                                 \
      setPlotAreaTextColor, Set, Set, Color, 0)                                                                   \
  ROW(TitleAreaFont, Props, core::Font, {}, unbounded, getTitleAreaFont, setTitleAreaFont, Set,                   \
      Set, Font, 0)                                                                                               \
  ROW(LegendAreaFont, Props, core::Font, {}, unbounded, getLegendAreaFont, setLegendAreaFont, Set,                \
      Set, Font, 0)                                                                                               \
  ROW(PlotAreaFont, Props, core::Font, {}, unbounded, getPlotAreaFont, setPlotAreaFont, Set, Set,                 \
      Font, 0)                                                                                                    \
  ROW(ShowScale, Props, bool, true, unbounded, getShowScale, setShowScale, Set, Set, Bool, 0)                     \
  /* Scale lines, automatic texts and the series limit. */                                                        \
  ROW(ScaleLines, Props, core::KyLine, {}, unbounded, getScaleLines, setScaleLines, Set, Set,                     \
      Line, 0)                                                                                                    \
  ROW(ScaleColor, Props, core::Color, {}, unbounded, getScaleColor, setScaleColor, Set, Set,                      \
      Color, 0)                                                                                                   \
  ROW(AutoSeriesText, Props, bool, true, unbounded, getAutoSeriesText, storeAutoSeriesText, Store,                \
      Call, Bool, 0)                                                                                              \
  ROW(AutoPointText, Props, bool, true, unbounded, getAutoPointText, storeAutoPointText, Store,                   \
      Call, Bool, 0)                                                                                              \
  ROW(MaxSeries, Props, int32_t, 0, unbounded, getMaxSeries, setMaxSeries, Set, Set, Int, 0)                      \
  ROW(MaxSeriesCount, Props, int32_t, 4, unbounded, getMaxSeriesCount, setMaxSeriesCount,                         \
      StoreRecalcMark, Set, Int, 0)                                                                               \
  ROW(MaxSeriesPercent, Props, int32_t, 30, unbounded, getMaxSeriesPercent, setMaxSeriesPercent,                  \
      StoreRecalcMark, Set, Int, 0)                                                                               \
  ROW(SpaceMode, Props, int32_t, 0, unbounded, getSpaceMode, setSpaceMode, StoreRecalcMark, Set,                  \
      Int, 0)                                                                                                     \
  /* Look of the plot, the active items and the data table. */                                                    \
  ROW(Outline, Props, bool, true, unbounded, getOutline, setOutline, StoreMark, Set, Bool, 0)                     \
  ROW(ActivePoint, Data, int32_t, 0, unbounded, getActivePoint, setActivePoint, StoreRecalcMark,                  \
      Set, Int, 0)                                                                                                \
  ROW(ActiveSeries, Data, int32_t, 0, unbounded, getActiveSeries, setActiveSeries,                                \
      StoreRecalcMark, Set, Int, 0)                                                                               \
  ROW(Light, Props, bool, false, unbounded, getLight, setLight, StoreMark, Set, Bool, 0)                          \
  ROW(Gradient, Props, bool, false, unbounded, getGradient, setGradient, StoreMark, Set, Bool, 4)                 \
  /* The stored, inverted form of the property "SeriesInRows". */                                                 \
  ROW(SeriesInRowsRaw, Chart, bool, false, unbounded, getSeriesInRowsRaw, setSeriesInRows, Set,                   \
      Hook, Bool, 3)                                                                                              \
  ROW(HideBaseValue, Props, bool, false, unbounded, getHideBaseValue, setHideBaseValue, Set, Set,                 \
      Bool, 11)                                                                                                   \
  ROW(ShowDataTable, Props, bool, false, unbounded, getShowDataTable, setShowDataTable, Set, Set,                 \
      Bool, 14)                                                                                                   \
  ROW(VerticalLinesDataTable, Props, bool, true, unbounded, getVerticalLinesDataTable,                            \
      setVerticalLinesDataTable, StoreMark, Set, Bool, 14)                                                        \
  ROW(HorizontalLinesInDataTable, Props, bool, true, unbounded, getHorizontalLinesInDataTable,                    \
      setHorizontalLinesInDataTable, StoreMark, Set, Bool, 14)                                                    \
  ROW(AlignDataTable, Props, int32_t, 2, unbounded, getAlignDataTable, setAlignDataTable,                         \
      StoreMark, Set, Int, 14)                                                                                    \
  ROW(DataTableFormat, Props, core::LocalWString, {}, unbounded, getDataTableFormat,                              \
      setDataTableFormat, AssignMark, Set, Local, 16)                                                             \
  ROW(KeysInDataTable, Props, bool, true, unbounded, getKeysInDataTable, setKeysInDataTable, Set,                 \
      Set, Bool, 14)                                                                                              \
  /* Transposition flags: copied and read as flags, the data already arrives in its orientation. */               \
  ROW(AutoTransposed, Props, bool, false, unbounded, isAutoTransposed, setTransposedFlag, Store,                  \
      Call, Bool, 15)                                                                                             \
  ROW(AutoTransposition, Props, bool, false, unbounded, getAutoTransposition,                                     \
      setAutoTranspositionFlag, Store, Call, Bool, 15)                                                            \
  ROW(LegendAreaScrolling, Props, bool, false, unbounded, getLegendAreaScrolling,                                 \
      setLegendAreaScrolling, Store, Call, Bool, 21)                                                              \
  /* Surfaces, radars and gauges. */                                                                              \
  ROW(SurfaceColor, Props, core::Color, {}, unbounded, getSurfaceColor, setSurfaceColor, Set, Set,                \
      Color, 28)                                                                                                  \
  ROW(RadarChartScaleType, Props, int32_t, 0, unbounded, getRadarChartScaleType,                                  \
      setRadarChartScaleType, Set, Set, Int, 29)                                                                  \
  ROW(GaugeChartValueRepresentation, Props, int32_t, 0, unbounded,                                                \
      getGaugeChartValueRepresentation, setGaugeChartValueRepresentation, Set, Set, Int, 30)                      \
  ROW(BeginGaugeAngle, Props, int32_t, 0, unbounded, getBeginGaugeAngle, setBeginGaugeAngle, Set,                 \
      Set, Word, 32)                                                                                              \
  ROW(EndGaugeAngle, Props, int32_t, 180, unbounded, getEndGaugeAngle, setEndGaugeAngle, Set, Set,                \
      Word, 32)                                                                                                   \
  ROW(GaugeThickness, Props, int32_t, 5, unbounded, getGaugeThickness, setGaugeThickness, Set,                    \
      Set, Word, 32)                                                                                              \
  ROW(GaugeChartValuesScaleLabelsLocation, Props, int32_t, 1, unbounded,                                          \
      getGaugeChartValuesScaleLabelsLocation, setGaugeChartValuesScaleLabelsLocation, Set, Set,                   \
      Int, 33)                                                                                                    \
  ROW(GaugeChartValuesScaleLabelsArcDirection, Props, bool, false, unbounded,                                     \
      getGaugeChartValuesScaleLabelsArcDirection, setGaugeChartValuesScaleLabelsArcDirection, Set,                \
      Set, Bool, 38)                                                                                              \
  ROW(GaugeBushThickness, Props, int32_t, 4, unbounded, getGaugeBushThickness,                                    \
      setGaugeBushThickness, Set, Set, Word, 33)                                                                  \
  ROW(GaugeBushColor, Props, core::Color, {}, unbounded, getGaugeBushColor, setGaugeBushColor,                    \
      Set, Set, Color, 33)                                                                                        \
  /* The whole chart's frame and the data source. */                                                              \
  ROW(BorderColor, Props, core::Color, {}, unbounded, getBorderColor, setBorderColor, Set, Set,                   \
      Color, 39)                                                                                                  \
  ROW(Border, Props, core::KyBorder, {}, unbounded, getBorder, setBorder, Set, Set, Border, 39)                   \
  ROW(DataSourceName, Chart, tql::WString, {}, unbounded, getDataSourceName, setDataSourceNameRaw,                \
      Store, Call, Text, 17)                                                                                      \
  /* Whether the value cells come from a data host (then the stream carries none). */                             \
  ROW(ValuesNotStored, Chart, bool, false, unbounded, getValuesNotStored, setValuesNotStored,                     \
      Store, Call, Explicit, 10)                                                                                  \
  ROW(ValuesPristine, Chart, bool, true, unbounded, getValuesPristine, setValuesPristine, Store,                  \
      Call, Explicit, 24)                                                                                         \
  /* Value labels' look. */                                                                                       \
  ROW(LabelFont, Props, core::Font, {}, unbounded, getLabelFont, setLabelFont, Set, Set, Font, 45)                \
  ROW(TransparentLabel, Props, bool, true, unbounded, getTransparentLabel, setTransparentLabel,                   \
      Set, Set, Bool, 45)                                                                                         \
  ROW(LabelBackColor, Props, core::Color, {}, unbounded, getLabelBackColor, setLabelBackColor,                    \
      Set, Set, Color, 45)                                                                                        \
  ROW(LabelBorder, Props, core::KyBorder, {}, unbounded, getLabelBorder, setLabelBorder, Set, Set,                \
      Border, 45)                                                                                                 \
  ROW(LabelBorderColor, Props, core::Color, {}, unbounded, getLabelBorderColor,                                   \
      setLabelBorderColor, Set, Set, Color, 45)                                                                   \
  /* Smoothing, funnels (kept as fractions; the getters and setters speak percent), connections. */               \
  ROW(SplineMode, Props, int32_t, 0, unbounded, getSplineMode, setSplineMode, Store, Set, Int, 48)                \
  ROW(ValuesBySeriesConnection, Props, int32_t, 0, unbounded, getValuesBySeriesConnection,                        \
      setValuesBySeriesConnection, Store, Set, Int, 49)                                                           \
  ROW(SplineStrain, Props, int32_t, 95, unbounded, getSplineStrain, setSplineStrain, Store, Set,                  \
      Word, 50)                                                                                                   \
  ROW(FunnelNeckHeight, Props, double, 0.1, unbounded, getFunnelNeckHeight, setFunnelNeckHeight,                  \
      Store, Set, Double, 51)                                                                                     \
  ROW(FunnelNeckWidth, Props, double, 0.1, unbounded, getFunnelNeckWidth, setFunnelNeckWidth,                     \
      Store, Set, Double, 51)                                                                                     \
  ROW(FunnelSpace, Props, double, 0.03, unbounded, getFunnelSpace, setFunnelSpace, Store, Set,                    \
      Double, 51)                                                                                                 \
  ROW(ValuesBySeriesConnectionLines, Props, core::KyLine, {}, unbounded,                                          \
      getValuesBySeriesConnectionLines, setValuesBySeriesConnectionLines, Set, Set, Line, 52)                     \
  ROW(ValuesBySeriesConnectionColor, Props, core::Color, {}, unbounded,                                           \
      getValuesBySeriesConnectionColor, setValuesBySeriesConnectionColor, Set, Set, Color, 52)                    \
  /* Semitransparency: the alpha of the drawing target; the property "SemitransparencyPercent" reads 255 as 0. */ \
  ROW(SemitransparencyMode, Props, int32_t, 2, unbounded, getSemitransparencyMode,                                \
      setSemitransparencyMode, Store, Set, Int, 53)                                                               \
  ROW(SemitransparencyAlpha, Props, int32_t, 255, between(0, 255), getSemitransparencyPercent,                    \
      setSemitransparencyPercent, Store, Set, Word, 53)                                                           \
  ROW(Animation, Props, int32_t, 0, unbounded, getAnimation, setAnimation, Call, Set, Int, 54)                    \
  ROW(SeriesOrderInLegend, Props, int32_t, 0, unbounded, getSeriesOrderInLegend,                                  \
      setSeriesOrderInLegend, Set, Set, Int, 57)                                                                  \
  /* Scatter and bubble roles. */                                                                                 \
  ROW(PointsAxisValuesSource, Props, int32_t, 0, unbounded, getPointsAxisValuesSource,                            \
      setPointsAxisValuesSource, Store, Set, Int, 58)                                                             \
  ROW(PointsAxisSeries, Props, int32_t, 0, unbounded, getPointsAxisSeries, setPointsAxisSeries,                   \
      Store, Set, Int, 58)                                                                                        \
  ROW(BubbleSizeValueSource, Props, int32_t, 2, unbounded, getBubbleSizeValueSource,                              \
      setBubbleSizeValueSource, Store, Set, Int, 58)                                                              \
  ROW(BubbleSizeCommonSeries, Props, int32_t, -2, unbounded, getBubbleSizeCommonSeries,                           \
      setBubbleSizeCommonSeries, Store, Set, Int, 58)                                                             \
  ROW(BubbleSizing, Props, int32_t, 1, unbounded, getBubbleSizing, setBubbleSizing, Store, Set,                   \
      Int, 58)                                                                                                    \
  ROW(DefaultBubbleSize, Props, int32_t, 10, unbounded, getDefaultBubbleSize,                                     \
      setDefaultBubbleSize, Store, Set, Int, 58)                                                                  \
  ROW(MinBubbleSize, Props, int32_t, 1, unbounded, getMinBubbleSize, setMinBubbleSize, Store, Set,                \
      Int, 58)                                                                                                    \
  ROW(MaxBubbleSize, Props, int32_t, 20, unbounded, getMaxBubbleSize, setMaxBubbleSize, Store,                    \
      Set, Int, 58)                                                                                               \
  ROW(BubbleChartNegativeValuesShowMode, Props, int32_t, 0, unbounded,                                            \
      getBubbleChartNegativeValuesShowMode, setBubbleChartNegativeValuesShowMode, Store, Set, Int,                \
      58)                                                                                                         \
  ROW(PointsConnection, Props, int32_t, 0, unbounded, getPointsConnection, setPointsConnection,                   \
      Store, Set, Int, 58)                                                                                        \
  /* Later chart-type settings. */                                                                                \
  ROW(BarChartPointsOrder, Props, int32_t, 0, unbounded, getBarChartPointsOrder,                                  \
      setBarChartPointsOrder, Set, Set, Int, 60)                                                                  \
  ROW(NonnumericValueUse, Props, int32_t, 0, unbounded, getNonnumericValueUse,                                    \
      setNonnumericValueUse, Store, Set, Int, 68)                                                                 \
  ROW(PointsConnectionAcrossSkippedValues, Props, int32_t, 0, unbounded,                                          \
      getPointsConnectionAcrossSkippedValues, setPointsConnectionAcrossSkippedValues, Store, Set,                 \
      Int, 68)                                                                                                    \
  ROW(SelectionMode, Props, int32_t, 0, unbounded, getSelectionMode, setSelectionMode, Store,                     \
      Call, Int, 69)                                                                                              \
  ROW(ChartSourceKey, Chart, tql::String, {}, unbounded, getChartSourceKey, setChartSourceKey,                    \
      Store, Call, Narrow, 70)                                                                                    \
  ROW(DonutChartInnerRadius, Props, int32_t, 60, between(0, 100), getDonutChartInnerRadius,                       \
      setDonutChartInnerRadius, Store, Set, Int, 71)                                                              \
  ROW(ValuesEditMode, Props, int32_t, 0, unbounded, getValuesEditMode, setValuesEditMode, Store,                  \
      Call, Int, 73)                                                                                              \
  ROW(BeginAngle, Props, std::optional<int32_t>, {}, between(-360, 360), getBeginAngle,                           \
      setBeginAngle, Store, Set, OptionalInt, 74)                                                                 \
  ROW(EndAngle, Props, std::optional<int32_t>, {}, between(-360, 360), getEndAngle, setEndAngle,                  \
      Store, Set, OptionalInt, 74)                                                                                \
  ROW(Chart3DDepth, Props, std::optional<int32_t>, {}, between(0, 200), getChart3DDepth,                          \
      setChart3DDepth, Store, Set, OptionalInt, 74)

/// What final construction gives a new chart where it differs from the Default column: one row per
/// attribute, its value an expression of the compatibility version `version` the chart is made
/// for. CHART_CONSTRUCTION_DEFAULTS go in together; CHART_CONSTRUCTION_CHANGES go in afterwards
/// as changes the chart reports (a new chart type, then the look the version starts with).
#define CHART_CONSTRUCTION_DEFAULTS(DEFAULT)                                                    \
  DEFAULT(Border, (core::KyBorder(0, 0, core::kControlsBordersClass)))                          \
  DEFAULT(BorderColor, (core::Color(core::CompositeID::predefined(-22))))                       \
  DEFAULT(TitleAreaBorder, (core::KyBorder(0, 0, core::kControlsBordersClass)))                 \
  DEFAULT(LegendAreaBorder, (core::KyBorder(0, 0, core::kControlsBordersClass)))                \
  DEFAULT(PlotAreaBorder, (core::KyBorder(0, 0, core::kControlsBordersClass)))                  \
  DEFAULT(LabelBorder, (core::KyBorder(1, 1, core::kControlsBordersClass)))                     \
  DEFAULT(TitleAreaFont,                                                                        \
          (version < kVersion8_3_10 ? core::Font(core::FontKind::Style, -20) : core::Font()))   \
  DEFAULT(LegendAreaFont,                                                                       \
          (version < kVersion8_3_10 ? core::Font(core::FontKind::Style, -20) : core::Font()))   \
  DEFAULT(PlotAreaFont,                                                                         \
          (version < kVersion8_3_10 ? core::Font(core::FontKind::Style, -20) : core::Font()))   \
  DEFAULT(TitleAreaBorderColor, (core::Color(core::CompositeID::predefined(-22))))              \
  DEFAULT(LegendAreaBorderColor, (core::Color(core::CompositeID::predefined(-22))))             \
  DEFAULT(PlotAreaBorderColor, (core::Color(core::CompositeID::predefined(-22))))               \
  DEFAULT(BackColor, (core::Color(core::CompositeID::predefined(-1))))                          \
  DEFAULT(TitleAreaBackColor, (core::Color(core::CompositeID::predefined(-1))))                 \
  DEFAULT(LegendAreaBackColor, (core::Color(core::CompositeID::predefined(-1))))                \
  DEFAULT(PlotAreaBackColor, (core::Color(0xFFFFFFu)))                                          \
  DEFAULT(TitleAreaTextColor, (core::Color(core::CompositeID::predefined(-3))))                 \
  DEFAULT(LegendAreaTextColor, (core::Color(core::CompositeID::predefined(-3))))                \
  DEFAULT(PlotAreaTextColor, (core::Color(core::CompositeID::predefined(-3))))                  \
  DEFAULT(ScaleColor, (version < kVersion8_3_11 ? core::Color(0xA9A9A9u) : core::Color()))      \
  DEFAULT(LabelTextColor, (core::Color(core::CompositeID::predefined(-3))))                     \
  DEFAULT(SurfaceColor, (core::Color(0x0000A9u)))                                               \
  DEFAULT(GaugeBushColor, (core::Color(0xA9A9A9u)))                                             \
  DEFAULT(ScaleLines, (core::KyLine(1, 1, ids::kCLSID_ChartLineStyleClass)))                    \
  DEFAULT(ValuesBySeriesConnectionLines, (core::KyLine(1, 1, ids::kCLSID_ChartLineStyleClass))) \
  DEFAULT(ValuesBySeriesConnectionColor, (core::Color(0u)))
// The rows depend on the version in two steps. Below kVersion8_3_16 a chart starts as Column3D
// with outlines; from there on it starts as Column without them, and from kVersion8_3_24 the label
// location is 4 instead of 0. A chart made for a version between the two thus gets Column, no
// outline and location 0. SpaceMode 1 and Light true hold for every version and replace the 0 and
// false of the Default column. The chart type stands first, so the look is applied to a chart that
// already has its type; keep new rows after it. chartTypeNumber turns the enumerator into the
// int32_t that the attribute stores.
#define CHART_CONSTRUCTION_CHANGES(DEFAULT)                                                      \
  DEFAULT(ChartType,                                                                             \
          (chartTypeNumber(version < kVersion8_3_16 ? ChartType::Column3D : ChartType::Column))) \
  DEFAULT(Outline, (version < kVersion8_3_16))                                                   \
  DEFAULT(LabelLocation, (version < kVersion8_3_24 ? 0 : 4))                                     \
  DEFAULT(SpaceMode, (1))                                                                        \
  DEFAULT(Light, (true))

/// The place of a row's value in an object with the field props (a ChartProperties) and one field
/// per Chart row (ChartAttributeRefs, ChartAttributeValues).
#define CHART_ATTRIBUTE_IN_Props(object, Name) (object).props.Name
// A Chart row has no field in ChartProperties, so the value is found directly in the object,
// beside props: DataSourceName gives (object).DataSourceName, where the Props row BackColor gives
// (object).props.BackColor. An object passed in therefore needs a field for each Chart row,
// spelled exactly like the row's Name, or the expansion does not compile. The parentheses let the
// caller pass an expression such as *values, which becomes (*values).DataSourceName; without them
// the dot would bind before the star.
#define CHART_ATTRIBUTE_IN_Chart(object, Name) (object).Name
// Expands just as the Chart form does, but has to exist under its own name so that a Data word in
// the At column finds a helper too. It serves the rows ActivePoint and ActiveSeries: in an object
// that gathers attribute values these two are plain fields beside props, although the chart itself
// keeps them in its data set. A new place in the At column needs a helper of both kinds, IN and
// MEMBER.
#define CHART_ATTRIBUTE_IN_Data(object, Name) (object).Name
/// The row's member inside the chart's own code.
#define CHART_ATTRIBUTE_MEMBER_Props(Name) editProps().Name
// The ## joins the row's Name to the word stored, so NextSeriesId becomes the call
// storedNextSeriesId(). Each Chart row on which this is used thus needs an accessor of exactly
// that name; renaming a row without its accessor stops the build at the expansion. The accessor
// has to return a reference wherever the expansion is assigned to, as a returned copy would leave
// the member unchanged. Like its two companions it names no object, so it works only where the
// chart's own members can be called unqualified.
#define CHART_ATTRIBUTE_MEMBER_Chart(Name) stored##Name()
// Goes through the chart's data sets to its own one, so ActivePoint becomes
// editDataSets().editOwn().ActivePoint and not a field of ChartProperties. Both calls run again at
// each expansion: code that compares the value and then assigns it goes down the path twice unless
// it binds a reference first. The spelling of the row's Name must match the data set's field.
#define CHART_ATTRIBUTE_MEMBER_Data(Name) editDataSets().editOwn().Name
