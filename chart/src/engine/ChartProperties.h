#pragma once
// The attributes and settings of a chart, with the values a new chart engine object starts with
// (final construction then applies the defaults of the compatibility version).
#include <cstdint>
#include <optional>

#include "engine/ChartTypes.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// Field names are the attributes' own. Enumeration values are stored as their numbers.
struct ChartProperties {
  int32_t CurrentSeries = -1;
  int32_t CurrentPoint = 0;
  int32_t ChartType = chartTypeNumber(chart::ChartType::Line);
  int32_t LabelType = 0;
  core::Font LabelFont;
  bool TransparentLabel = true;
  core::Color LabelBackColor;
  core::KyBorder LabelBorder;
  core::Color LabelBorderColor;
  tql::WString LabelDelimiter{u", "};
  int32_t LabelLocation = 0;
  core::LocalWString LabelValueFormat;
  core::LocalWString LabelPercentFormat;
  core::Color LabelTextColor;
  int32_t Orientation = 0;
  core::LocalWString TitleText;
  core::KyBorder TitleAreaBorder;
  core::Color TitleAreaBorderColor;
  core::KyBorder LegendAreaBorder;
  core::Color LegendAreaBorderColor;
  core::KyBorder PlotAreaBorder;
  core::Color PlotAreaBorderColor;
  core::Color BackColor;
  bool TitleAreaTransparent = true;
  core::Color TitleAreaBackColor;
  bool LegendAreaTransparent = true;
  core::Color LegendAreaBackColor;
  bool PlotAreaTransparent = false;
  core::Color PlotAreaBackColor;
  core::Color TitleAreaTextColor;
  core::Color LegendAreaTextColor;
  core::Color PlotAreaTextColor;
  core::Font TitleAreaFont;
  core::Font LegendAreaFont;
  core::Font PlotAreaFont;
  bool ShowScale = true;
  int32_t SplineMode = 0;
  int32_t SplineStrain = 95;
  int32_t SemitransparencyMode = 2;
  /// 0 to 255; the property "SemitransparencyPercent" reads 255 as 0 percent.
  int32_t SemitransparencyAlpha = 255;
  /// Funnel proportions as fractions: the funnel renderers' defaults, and two without a property.
  double FunnelNeckHeight = 0.1;
  double FunnelNeckWidth = 0.1;
  double FunnelSpace = 0.03;
  double FunnelDepthLimit = 0.2;
  double FunnelDepthRatio = 0.5;
  int32_t ValuesBySeriesConnection = 0;
  core::KyLine ValuesBySeriesConnectionLines;
  core::Color ValuesBySeriesConnectionColor;
  core::KyLine ScaleLines;
  core::Color ScaleColor;
  bool AutoSeriesText = true;
  bool AutoPointText = true;
  int32_t MaxSeries = 0;
  int32_t MaxSeriesCount = 4;
  int32_t MaxSeriesPercent = 30;
  int32_t SpaceMode = 0;
  bool Outline = true;
  bool Light = false;
  bool Gradient = false;
  int32_t AutoSeriesSeparation = 0;
  bool HideBaseValue = false;
  bool ShowDataTable = false;
  bool VerticalLinesDataTable = true;
  bool HorizontalLinesInDataTable = true;
  int32_t AlignDataTable = 2;
  core::LocalWString DataTableFormat;
  bool KeysInDataTable = true;
  bool AutoTransposition = false;
  bool AutoTransposed = false;
  core::Color SurfaceColor;
  int32_t RadarChartScaleType = 0;
  int32_t GaugeChartValueRepresentation = 0;
  int32_t BeginGaugeAngle = 0;
  int32_t EndGaugeAngle = 180;
  int32_t GaugeThickness = 5;
  int32_t GaugeChartValuesScaleLabelsLocation = 1;
  bool GaugeChartValuesScaleLabelsArcDirection = false;
  int32_t GaugeBushThickness = 4;
  core::Color GaugeBushColor;

  // The whole chart's frame.
  bool Transparent = false;
  core::KyBorder Border;
  core::Color BorderColor;

  // Chart-type settings.
  int32_t Animation = 0;
  int32_t SeriesOrderInLegend = 0;
  int32_t BarChartPointsOrder = 0;
  int32_t NonnumericValueUse = 0;
  int32_t PointsConnectionAcrossSkippedValues = 0;
  int32_t SelectionMode = 0;
  int32_t ValuesEditMode = 0;
  int32_t PointsAxisValuesSource = 0;
  int32_t PointsAxisSeries = 0;
  int32_t BubbleSizeValueSource = 2;
  int32_t BubbleSizeCommonSeries = -2;
  int32_t BubbleSizing = 1;
  int32_t DefaultBubbleSize = 10;
  int32_t MinBubbleSize = 1;
  int32_t MaxBubbleSize = 20;
  int32_t DonutChartInnerRadius = 60;
  std::optional<int32_t> BeginAngle;
  std::optional<int32_t> EndAngle;
  std::optional<int32_t> Chart3DDepth;
  int32_t BubbleChartNegativeValuesShowMode = 0;
  int32_t PointsConnection = 0;
  bool LegendAreaScrolling = false;
};

}  // namespace chart
