#pragma once
// Helpers of the binary stream tests: writing and reading charts through memory storages, a chart
// with every attribute away from its default, an attribute-by-attribute comparison, and a writer
// of older main-list versions that puts exactly the items a writer of that version put.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ChartEngineTestSupport.h"
#include "module/StreamHelpers.h"
#include "platform/core/Date.h"
#include "platform/core/PersistenceStorage.h"
#include "script/IChartAxis.h"
#include "script/IChartColorPaletteDescription.h"
#include "script/IChartScale.h"

namespace chart::test {

inline std::vector<uint8_t> writeChartBytes(Chart& chart, int32_t mode = 0) {
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  chart.toStream(storage.get(), mode);
  return storage->takeBytes();
}

inline void readChartBytes(Chart& chart, const std::vector<uint8_t>& bytes, int32_t mode = 0) {
  com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(bytes);
  chart.fromStream(storage.get(), mode);
}

template <class I>
com::ComPtr<I> subObject(IUnknown* object) {
  com::ComPtr<I> typed;
  if (object) object->QueryInterface(I::iid, typed.putVoid());
  return typed;
}

inline core::LocalWString localText(const char16_t* en, const char16_t* ru) {
  core::LocalWString text(u"en", tql::WString(en));
  text.setString(u"ru", tql::WString(ru));
  return text;
}

/// Values of every kind a cell, a record or details hold.
inline std::vector<core::Value> valuesOfEveryKind() {
  return {core::Value(core::Numeric::fromString("12.75")), core::Value(u"text"), core::Value(true),
          core::Value(core::Date(2024, 2, 29, 13, 45, 10)), core::Value::null(), core::Value(),
          core::Value(-3), core::Value(core::Numeric::fromString("-0.001"))};
}

/// Three series and four points, every cell, record and chart attribute away from its default.
inline void fillRichChart(Chart& chart) {
  ChartTestAccess::fillOwnData(chart, 3, 4);
  const std::vector<core::Value> values = valuesOfEveryKind();
  RecordList<SeriesData>& series = ChartTestAccess::ownSeries(chart);
  for (int32_t i = 0; i < series.size(); ++i) {
    SeriesData& s = series.edit(i);
    s.Color = i == 0 ? core::Color() : core::Color(0x102030u + static_cast<uint32_t>(i));
    s.Line = core::KyLine(2, 3 + i);
    s.Marker = i == 1 ? kMarkerAuto : 1 + i;
    s.Text = localText(u"Series", u"Ряд");
    s.TextGiven = true;
    s.Separate = i == 2;
    s.Details = values[static_cast<std::size_t>(i)];
    s.Value = values[static_cast<std::size_t>(i + 3)];
    s.ColorPriority = true;
    s.ShowGraphicalDataRepresentationInChartLegend = 1 + i;
    s.ShowGraphicalDataRepresentationInChart = 2;
    s.StackType = 1;
    s.GraphicalRepresentationType = i == 0 ? 1 : 0;
    s.UsedValueAxis = 1;
    s.StackGroup = tql::WString(u"group");
    s.LabelValueFormat = localText(u"ND=2", u"ЧДЦ=2");
    s.LabelPercentFormat = localText(u"ND=1", u"ЧДЦ=1");
    s.DataTableFormat = localText(u"NG=", u"ЧГ=");
    s.ValuesEditMode = 2;
    for (int32_t j = 0; j < 4; ++j) {
      ChartValueData& cell = s.Values[static_cast<std::size_t>(j)];
      cell.setValue(values[static_cast<std::size_t>((i + j) % values.size())]);
      cell.Details = values[static_cast<std::size_t>((i * 4 + j + 1) % values.size())];
      if (j % 2 == 0)
        cell.setToolTipFormattedText(tql::WString(u"<b>tip</b>"));
      else
        cell.setToolTipText(tql::WString(u"plain tip"));
      cell.setEditMode(j);
    }
  }
  RecordList<PointData>& points = ChartTestAccess::ownPoints(chart);
  for (int32_t j = 0; j < points.size(); ++j) {
    PointData& p = points.edit(j);
    p.Text = localText(u"Point", u"Точка");
    p.TextGiven = true;
    p.Color = j == 0 ? core::Color() : core::Color(0x405060u + static_cast<uint32_t>(j));
    p.Line = core::KyLine(3, 2);
    p.Marker = 2;
    p.SeparateWhenSeries = true;
    p.IndicatorWhenSeries = j == 1;
    p.Details = values[static_cast<std::size_t>(j)];
    p.Value = values[static_cast<std::size_t>(j + 2)];
    p.ColorPriority = true;
  }
  chart.setNextSeriesId(50);
  chart.setNextPointId(500);

  ChartProperties& p = ChartTestAccess::properties(chart);
  p.CurrentSeries = 2;
  p.CurrentPoint = 3;
  p.ChartType = 3;
  p.LabelType = 2;
  p.LabelFont = core::Font(core::FontKind::Style, -12);
  p.TransparentLabel = false;
  p.LabelBackColor = core::Color(0x010203u);
  p.LabelBorder = core::KyBorder(2, 2, core::kControlsBordersClass);
  p.LabelBorderColor = core::Color(0x040506u);
  p.LabelDelimiter = tql::WString(u" / ");
  p.LabelLocation = 2;
  p.LabelValueFormat = localText(u"ND=3", u"ЧДЦ=3");
  p.LabelPercentFormat = localText(u"ND=0", u"ЧДЦ=0");
  p.LabelTextColor = core::Color(0x070809u);
  p.Orientation = 1;
  p.TitleText = localText(u"Title", u"Заголовок");
  p.TitleAreaBorder = core::KyBorder(1, 3, core::kControlsBordersClass);
  p.TitleAreaBorderColor = core::Color(0x111111u);
  p.LegendAreaBorder = core::KyBorder(1, 4, core::kControlsBordersClass);
  p.LegendAreaBorderColor = core::Color(0x222222u);
  p.PlotAreaBorder = core::KyBorder(1, 5, core::kControlsBordersClass);
  p.PlotAreaBorderColor = core::Color(0x333333u);
  p.BackColor = core::Color(0x444444u);
  p.TitleAreaTransparent = false;
  p.TitleAreaBackColor = core::Color(0x555555u);
  p.LegendAreaTransparent = false;
  p.LegendAreaBackColor = core::Color(0x666666u);
  p.PlotAreaTransparent = true;
  p.PlotAreaBackColor = core::Color(0x777777u);
  p.TitleAreaTextColor = core::Color(0x888888u);
  p.LegendAreaTextColor = core::Color(0x999999u);
  p.PlotAreaTextColor = core::Color(0xAAAAAAu);
  p.TitleAreaFont = core::Font(core::FontKind::Style, -14);
  p.LegendAreaFont = core::Font(core::FontKind::Style, -15);
  p.PlotAreaFont = core::Font(core::FontKind::Style, -16);
  p.ShowScale = false;
  p.SplineMode = 1;
  p.SplineStrain = 70;
  p.SemitransparencyMode = 1;
  p.SemitransparencyAlpha = 128;
  p.FunnelNeckHeight = 0.25;
  p.FunnelNeckWidth = 0.35;
  p.FunnelSpace = 0.05;
  p.ValuesBySeriesConnection = 2;
  p.ValuesBySeriesConnectionLines = core::KyLine(4, 2);
  p.ValuesBySeriesConnectionColor = core::Color(0xBBBBBBu);
  p.ScaleLines = core::KyLine(5, 2);
  p.ScaleColor = core::Color(0xCCCCCCu);
  p.AutoSeriesText = false;
  p.AutoPointText = false;
  p.MaxSeries = 1;
  p.MaxSeriesCount = 7;
  p.MaxSeriesPercent = 40;
  p.SpaceMode = 1;
  p.Outline = false;
  p.Light = true;
  p.Gradient = true;
  p.AutoSeriesSeparation = 1;
  p.HideBaseValue = true;
  p.ShowDataTable = true;
  p.VerticalLinesDataTable = false;
  p.HorizontalLinesInDataTable = false;
  p.AlignDataTable = 1;
  p.DataTableFormat = localText(u"NFD=1", u"ЧДЦ=1");
  p.KeysInDataTable = false;
  p.AutoTransposition = true;
  p.AutoTransposed = true;
  p.SurfaceColor = core::Color(0xDDDDDDu);
  p.RadarChartScaleType = 1;
  p.GaugeChartValueRepresentation = 1;
  p.BeginGaugeAngle = 10;
  p.EndGaugeAngle = 170;
  p.GaugeThickness = 9;
  p.GaugeChartValuesScaleLabelsLocation = 2;
  p.GaugeChartValuesScaleLabelsArcDirection = true;
  p.GaugeBushThickness = 6;
  p.GaugeBushColor = core::Color(0xEEEEEEu);
  p.Transparent = true;
  p.Border = core::KyBorder(3, 2, core::kControlsBordersClass);
  p.BorderColor = core::Color(0x0A0B0Cu);
  p.Animation = 1;
  p.SeriesOrderInLegend = 1;
  p.BarChartPointsOrder = 1;
  p.NonnumericValueUse = 1;
  p.PointsConnectionAcrossSkippedValues = 1;
  p.SelectionMode = 2;
  p.ValuesEditMode = 1;
  p.PointsAxisValuesSource = 1;
  p.PointsAxisSeries = 2;
  p.BubbleSizeValueSource = 1;
  p.BubbleSizeCommonSeries = 1;
  p.BubbleSizing = 2;
  p.DefaultBubbleSize = 12;
  p.MinBubbleSize = 3;
  p.MaxBubbleSize = 30;
  p.DonutChartInnerRadius = 45;
  p.BeginAngle = 30;
  p.EndAngle = -90;
  p.Chart3DDepth = 150;
  p.BubbleChartNegativeValuesShowMode = 1;
  p.PointsConnection = 1;
  p.LegendAreaScrolling = true;

  chart.setChartSourceKey(tql::String("source-key"));
  chart.setResetStamp(1234567);
  chart.setPlotAreaCoordinates(core::Numeric::fromString("0.1"), core::Numeric::fromString("0.9"),
                               core::Numeric::fromString("0.2"), core::Numeric::fromString("0.8"), true);
  chart.setLegendAreaCoordinates(core::Numeric::fromString("0.7"), core::Numeric::fromString("0.95"),
                                 core::Numeric::fromString("0.25"), core::Numeric::fromString("0.5"), true);
  chart.setTitleAreaCoordinates(core::Numeric::fromString("0.3"), core::Numeric::fromString("0.6"),
                                core::Numeric::fromString("0.01"), core::Numeric::fromString("0.1"), false);
  chart.areasLayout().setPlacementMode(kAreaPlot, 2);
  chart.areasLayout().setPlacementMode(kAreaLegend, 3);
  chart.areasLayout().setPlacementMode(kAreaTitle, 4);
  chart.areasLayout().setAreasPlaced(false);

  if (auto scale = subObject<IChartScale>(chart.getPointsScale())) {
    scale->setLabelOrientation(3);
    scale->setLabelFormat(localText(u"DF=yyyy", u"ДФ=гггг"));
    scale->setGridLinesShowMode(2);
  }
  if (auto scale = subObject<IChartScale>(chart.getValuesScale())) {
    scale->setGridLinesShowMode(1);
    scale->setScaleLabelLocation(1);
    scale->setLabelFormat(localText(u"ND=4", u"ЧДЦ=4"));
  }
  if (auto scale = subObject<IChartScale>(chart.getSeriesScale())) scale->setScaleLabelLocation(1);
  if (auto scale = subObject<IChartScale>(chart.getAdditionalValuesScale())) scale->setMaxLabelRows(3);
  if (auto palette = subObject<IChartColorPaletteDescription>(chart.getColorPaletteDescription())) {
    palette->setColorPalette(5);
    palette->setGradientPaletteMaxColors(9);
    palette->setGradientPaletteStartColor(core::Color(0x123456u));
    palette->setGradientPaletteEndColor(core::Color(0x654321u));
    palette->setColors({core::Color(0x0000FFu), core::Color(0x00FF00u), core::Color()});
  }
  if (auto palette = subObject<IChartColorPaletteDescription>(chart.getReferenceBandsColorPaletteDescription()))
    palette->setColorPalette(3);
  if (auto axis = subObject<IChartAxis>(chart.getValuesAxis())) {
    axis->setMaxValue(core::GenericValue(core::Value(100)));
    axis->setMinValue(core::GenericValue(core::Value(-5)));
  }
  if (auto axis = subObject<IChartAxis>(chart.getAdditionalValuesAxis()))
    axis->setMaxValue(core::GenericValue(core::Value(7)));
}

}  // namespace chart::test
