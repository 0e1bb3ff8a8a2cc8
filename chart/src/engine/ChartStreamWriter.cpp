#include "engine/ChartStreamWriter.h"

#include "Chart.h"
#include "ChartService.h"
#include "engine/ChartStreamFormat.h"
#include "module/ChartException.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "module/StreamHelpers.h"
#include "module/ValuePersistence.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/host/ChartHostExtension.h"
#include "script/IChartAxis.h"
#include "script/IChartColorPaletteDescription.h"
#include "script/IChartScale.h"

namespace chart {

namespace {

constexpr int32_t kMarkerAlternation = 5;

/// The marker of the chart service's cycle for index; the table stands in when the process has
/// no chart service.
int32_t cycleMarker(int32_t index) {
  if (ChartService* service = getRuntimeEnvironment()) return service->cycleCode(index);
  static constexpr int32_t kCycle[8] = {3, 1, 2, 3, 1, 2, 3, 1};
  return kCycle[index & 7];
}

void putColor(core::ListOutStream& stream, const core::Color& color) { core::to_stream(stream, color); }

}  // namespace

ChartStreamWriter::ChartStreamWriter(Chart& chart, core::IOutPersistenceStorage& storage, int32_t mode)
    : m_chart(chart), m_storage(storage), m_stream(*storage.getListStream()), m_mode(mode) {}

void ChartStreamWriter::write() {
  Chart& c = m_chart;
  m_stream.putBeginOfList();
  m_stream.put(kChartStreamHeaderVersion);
  m_stream.putEndOfList();

  const int32_t seriesCount = c.m_SeriesList.size();
  const int32_t pointCount = c.m_PointList.size();
  m_stream.putBeginOfList();
  m_stream.put(kChartStreamVersion);
  m_stream.put(c.m_NextSeriesId);
  m_stream.put(c.m_NextPointId);
  m_stream.put(c.m_SeriesDesign);
  m_stream.put(seriesCount);
  if (c.m_SeriesDesign) {
    for (int32_t i = 0; i < seriesCount; ++i) writeSeriesRecord(c.m_SeriesList[i], i);
    writeSeriesRecord(c.m_SummarySeries, Chart::kSummarySeries);
  }
  m_stream.put(c.m_PointsDesign);
  m_stream.put(pointCount);
  if (c.m_PointsDesign)
    for (int32_t j = 0; j < pointCount; ++j) writePointRecord(c.m_PointList[j], j);
  writeSettings();
  m_stream.putEndOfList();
}

void ChartStreamWriter::writeSeriesRecord(const SeriesData& record, int32_t index) {
  // Readers before the exact late lists see the palette colour and the cycle marker resolved.
  core::Color color = record.Color;
  if (color.kind() == core::ColorKind::Automatic)
    m_chart.paletteColor(index, m_chart.m_SeriesList.size(), m_chart.isLineSeries(index), color);
  putColor(m_stream, color);
  core::to_stream(m_stream, record.Line);
  const bool cycled = record.Marker == kMarkerAuto || record.Marker == kMarkerAlternation;
  m_stream.put(cycled ? cycleMarker(index) : record.Marker);
  record.Text.serialize(m_stream);
  m_stream.put(record.TextGiven);
  m_stream.put(record.Separate);
  m_stream.put(record.GraphicalRepresentationType == 1);
  m_stream.put(record.Id);
  writeStreamValue(m_storage, record.Details, m_mode);
  writeStreamValue(m_storage, record.Value, m_mode);
  m_stream.put(record.ColorPriority);
}

void ChartStreamWriter::writePointRecord(const PointData& record, int32_t index) {
  record.Text.serialize(m_stream);
  m_stream.put(record.TextGiven);
  m_stream.put(record.Id);
  core::Color color = record.Color;
  // The series count, not the point count, is the palette's count here.
  if (color.kind() == core::ColorKind::Automatic) m_chart.paletteColor(index, m_chart.m_SeriesList.size(), false, color);
  putColor(m_stream, color);
  core::to_stream(m_stream, record.Line);
  m_stream.put(record.Marker);
  m_stream.put(record.SeparateWhenSeries);
  m_stream.put(record.IndicatorWhenSeries);
  writeStreamValue(m_storage, record.Details, m_mode);
  writeStreamValue(m_storage, record.Value, m_mode);
  m_stream.put(record.ColorPriority);
}

void ChartStreamWriter::writeSettings() {
  Chart& c = m_chart;
  const ChartProperties& p = c.m_props;
  core::ListOutStream& s = m_stream;
  s.put(c.m_SeriesDesign ? p.CurrentSeries : int32_t{0});
  s.put(c.m_PointsDesign ? p.CurrentPoint : int32_t{0});
  s.put(p.ChartType);
  s.put(p.LabelType);
  s.put(p.LabelDelimiter);
  s.put(p.LabelLocation);
  p.LabelValueFormat.serialize(s);
  p.LabelPercentFormat.serialize(s);
  putColor(s, p.LabelTextColor);
  s.put(p.AutoSeriesSeparation);
  s.put(p.Orientation);
  p.TitleText.serialize(s);
  s.put(c.m_AreasLayout.getPlacementMode(kAreaTitle) != 8);
  s.put(c.m_AreasLayout.getPlacementMode(kAreaLegend) != 6);
  core::to_stream(s, p.TitleAreaBorder);
  putColor(s, p.TitleAreaBorderColor);
  core::to_stream(s, p.LegendAreaBorder);
  putColor(s, p.LegendAreaBorderColor);
  core::to_stream(s, p.PlotAreaBorder);
  putColor(s, p.PlotAreaBorderColor);
  s.put(p.Transparent);
  putColor(s, p.BackColor);
  s.put(p.TitleAreaTransparent);
  putColor(s, p.TitleAreaBackColor);
  s.put(p.LegendAreaTransparent);
  putColor(s, p.LegendAreaBackColor);
  s.put(p.PlotAreaTransparent);
  putColor(s, p.PlotAreaBackColor);
  putColor(s, p.TitleAreaTextColor);
  putColor(s, p.LegendAreaTextColor);
  putColor(s, p.PlotAreaTextColor);
  core::to_stream(s, p.TitleAreaFont);
  core::to_stream(s, p.LegendAreaFont);
  core::to_stream(s, p.PlotAreaFont);
  s.put(p.ShowScale);

  IChartScale* pointsScale = c.m_scales[0].get();
  IChartScale* valuesScale = c.m_scales[1].get();
  IChartScale* seriesScale = c.m_scales[2].get();
  auto labelsShown = [](IChartScale* scale) {
    bool shown = true;
    if (!scale || !scale->areLabelsShown(shown)) shown = true;
    return shown;
  };
  s.put(!valuesScale || valuesScale->getGridLinesShowMode() != 1);
  s.put(labelsShown(seriesScale));
  s.put(labelsShown(pointsScale));
  s.put(labelsShown(valuesScale));
  (valuesScale ? valuesScale->getLabelFormat() : core::LocalWString()).serialize(s);
  s.put(pointsScale && pointsScale->getLabelOrientation() == 1);
  core::to_stream(s, p.ScaleLines);
  putColor(s, p.ScaleColor);
  s.put(p.AutoSeriesText);
  s.put(p.AutoPointText);
  s.put(p.MaxSeries);
  s.put(p.MaxSeriesCount);
  s.put(p.MaxSeriesPercent);
  s.put(p.SpaceMode);
  s.put(c.getBaseValue());
  s.put(p.Outline);
  s.put(c.m_ActivePoint);
  s.put(c.m_ActiveSeries);
  s.put(p.Light);
  s.put(p.Gradient);
  s.put(c.m_SeriesInRowsRaw);
  s.put(p.HideBaseValue);
  s.put(p.ShowDataTable);
  s.put(p.VerticalLinesDataTable);
  s.put(p.HorizontalLinesInDataTable);
  s.put(p.AlignDataTable);
  p.DataTableFormat.serialize(s);
  s.put(p.KeysInDataTable);
  s.put(p.AutoTransposed);
  s.put(p.AutoTransposition);
  s.put(p.LegendAreaScrolling);
  putColor(s, p.SurfaceColor);
  s.put(p.RadarChartScaleType);
  s.put(p.GaugeChartValueRepresentation);
  saveStreamObject(m_storage, c.m_GaugeChartQualityBands.get());
  s.put(static_cast<uint32_t>(p.BeginGaugeAngle));
  s.put(static_cast<uint32_t>(p.EndGaugeAngle));
  s.put(static_cast<uint32_t>(p.GaugeThickness));
  s.put(p.GaugeChartValuesScaleLabelsLocation);
  s.put(p.GaugeChartValuesScaleLabelsArcDirection);
  s.put(static_cast<uint32_t>(p.GaugeBushThickness));
  putColor(s, p.GaugeBushColor);
  bool autoBound = false;
  c.getAutoMaxValue(&autoBound);
  s.put(autoBound);
  bool boundSet = false;
  core::Numeric bound = c.getMaxValue(&boundSet);
  s.put(boundSet ? bound.toDouble() : 0.0);
  autoBound = false;
  c.getAutoMinValue(&autoBound);
  s.put(autoBound);
  boundSet = false;
  bound = c.getMinValue(&boundSet);
  s.put(boundSet ? bound.toDouble() : 0.0);
  s.put(c.m_AreasLayout.areasPlaced());
  writeAreas();
  writeValueCells();
  writeLateRecords();
}

namespace {

constexpr int32_t kStreamAreas[3] = {kAreaPlot, kAreaLegend, kAreaTitle};

}  // namespace

std::array<core::Numeric, 4> ChartStreamWriter::streamCoordinates(int32_t area) {
  core::Numeric left, right, top, bottom;
  m_chart.getAreaCoordinatesStored(area, left, right, top, bottom);
  return {left, top, right, bottom};
}

void ChartStreamWriter::writeAreas() {
  // The stored coordinates stand for the computed insets: they are what a reader keeps last.
  for (int32_t area : kStreamAreas)
    for (const core::Numeric& value : streamCoordinates(area)) m_stream.put(value.toDouble());

  Chart& c = m_chart;
  com::ComPtr<host::ChartHostExtension> extension = c.hostExtension();
  if (extension && extension->hasStreamData()) {
    m_stream.put(true);
    extension->writeStreamData(m_storage);
  } else {
    m_stream.put(false);
  }
  putColor(m_stream, c.m_props.BorderColor);
  core::to_stream(m_stream, c.m_props.Border);
  m_stream.put(c.m_DataSourceName);
}

void ChartStreamWriter::writeValueCells() {
  Chart& c = m_chart;
  core::ListOutStream& s = m_stream;
  s.put(c.m_ValuesNotStored);
  if (!c.m_ValuesNotStored) {
    s.put(c.m_ValuesPristine);
    const ChartValueData empty;
    for (int32_t i = 0; i < c.m_SeriesList.size(); ++i) {
      const SeriesData& series = c.m_SeriesList[i];
      for (int32_t j = 0; j < c.m_PointList.size(); ++j) {
        const std::size_t at = static_cast<std::size_t>(j);
        const ChartValueData& cell = at < series.Values.size() ? series.Values[at] : empty;
        writeStreamValue(m_storage, cell.Value, m_mode);
        writeStreamValue(m_storage, cell.Details, m_mode);
        s.put(cell.getToolTipText());
      }
    }
  }

  IChartColorPaletteDescription* palette = c.m_ColorPaletteDescription.get();
  s.put(palette ? palette->getColorPalette() : int32_t{0});
  IChartScale* pointsScale = c.m_scales[0].get();
  s.put(pointsScale ? pointsScale->getLabelOrientation() : int32_t{0});
  const ChartProperties& p = c.m_props;
  core::to_stream(s, p.LabelFont);
  s.put(p.TransparentLabel);
  putColor(s, p.LabelBackColor);
  core::to_stream(s, p.LabelBorder);
  putColor(s, p.LabelBorderColor);
  for (int32_t area : kStreamAreas) s.put(c.getAreaCoordinatesSet(area));
  s.put(p.SplineMode);
  s.put(p.ValuesBySeriesConnection);
  s.put(static_cast<uint32_t>(p.SplineStrain));
  s.put(p.FunnelNeckHeight);
  s.put(p.FunnelNeckWidth);
  s.put(p.FunnelSpace);
  core::to_stream(s, p.ValuesBySeriesConnectionLines);
  putColor(s, p.ValuesBySeriesConnectionColor);
  s.put(p.SemitransparencyMode);
  s.put(static_cast<uint32_t>(p.SemitransparencyAlpha));
  s.put(p.Animation);
  s.put(c.m_ResetStamp);
  s.put(GUID{});
  s.put(static_cast<uint32_t>(c.m_trendlines.size()));
  for (const auto& entry : c.m_trendlines) saveStreamObject(m_storage, entry.second.get());
  if (c.m_SeriesDesign) {
    auto putShow = [&s](const SeriesData& record) {
      s.putBeginOfList();
      s.put(record.ShowGraphicalDataRepresentationInChartLegend);
      s.put(record.ShowGraphicalDataRepresentationInChart);
      s.putEndOfList();
    };
    for (int32_t i = 0; i < c.m_SeriesList.size(); ++i) putShow(c.m_SeriesList[i]);
    putShow(c.m_SummarySeries);
  }
  s.put(p.SeriesOrderInLegend);
  if (c.m_ValuesAxis) saveStreamObject(m_storage, c.m_ValuesAxis.get());
  if (c.m_PointsAxis) saveStreamObject(m_storage, c.m_PointsAxis.get());
  s.put(p.PointsAxisValuesSource);
  s.put(p.PointsAxisSeries);
  s.put(p.BubbleSizeValueSource);
  s.put(p.BubbleSizeCommonSeries);
  s.put(p.BubbleSizing);
  s.put(p.DefaultBubbleSize);
  s.put(p.MinBubbleSize);
  s.put(p.MaxBubbleSize);
  s.put(p.BubbleChartNegativeValuesShowMode);
  s.put(p.PointsConnection);
  for (std::size_t i = 0; i < 3; ++i) saveStreamObject(m_storage, c.m_scales[i].get());
  s.put(p.BarChartPointsOrder);
  s.put(palette ? palette->getGradientPaletteMaxColors() : int32_t{0});
  putColor(s, palette ? palette->getGradientPaletteStartColor() : core::Color());
  putColor(s, palette ? palette->getGradientPaletteEndColor() : core::Color());
  const std::vector<core::Color> noColors;
  const std::vector<core::Color>& colors = palette ? palette->getColors() : noColors;
  s.put(static_cast<uint32_t>(colors.size()));
  for (const core::Color& color : colors) putColor(s, color);
}

void ChartStreamWriter::writeLateRecords() {
  Chart& c = m_chart;
  core::ListOutStream& s = m_stream;
  const ChartProperties& p = c.m_props;
  if (c.m_PointsDesign) {
    for (int32_t j = 0; j < c.m_PointList.size(); ++j) {
      s.putBeginOfList();
      putColor(s, c.m_PointList[j].Color);
      s.putEndOfList();
    }
  }
  if (c.m_SeriesDesign) {
    auto putLate = [&s](const SeriesData& record) {
      s.putBeginOfList();
      putColor(s, record.Color);
      s.put(record.Marker);
      s.put(record.StackType);
      s.put(record.GraphicalRepresentationType);
      s.put(record.UsedValueAxis);
      s.put(record.StackGroup);
      record.LabelValueFormat.serialize(s);
      record.LabelPercentFormat.serialize(s);
      record.DataTableFormat.serialize(s);
      s.put(record.ValuesEditMode);
      s.putEndOfList();
    };
    for (int32_t i = 0; i < c.m_SeriesList.size(); ++i) putLate(c.m_SeriesList[i]);
    putLate(c.m_SummarySeries);
  }
  for (int32_t area : kStreamAreas)
    for (const core::Numeric& value : streamCoordinates(area)) s.put(value);
  for (int32_t area : kStreamAreas) s.put(c.m_AreasLayout.getPlacementMode(area));
  for (int32_t area : kStreamAreas)
    for (const core::Numeric& value : streamCoordinates(area)) s.put(value);
  saveStreamObject(m_storage, c.m_ValuesReferenceLines.get());
  saveStreamObject(m_storage, c.m_ValuesReferenceBands.get());
  saveStreamObject(m_storage, c.m_PointsReferenceLines.get());
  saveStreamObject(m_storage, c.m_PointsReferenceBands.get());
  saveStreamObject(m_storage, c.m_ColorPaletteDescription.get());
  saveStreamObject(m_storage, c.m_ReferenceBandsColorPaletteDescription.get());
  s.put(p.NonnumericValueUse);
  s.put(p.PointsConnectionAcrossSkippedValues);
  saveStreamObject(m_storage, c.m_CommonSettings.get());
  saveStreamObject(m_storage, c.m_SelectedObjects.get());
  s.put(p.SelectionMode);
  if (!c.m_ValuesNotStored) {
    const ChartValueData empty;
    for (int32_t i = 0; i < c.m_SeriesList.size(); ++i) {
      const SeriesData& series = c.m_SeriesList[i];
      for (int32_t j = 0; j < c.m_PointList.size(); ++j) {
        const std::size_t at = static_cast<std::size_t>(j);
        const ChartValueData& cell = at < series.Values.size() ? series.Values[at] : empty;
        s.putBeginOfList();
        cell.ToolTip.serialize(s);
        s.put(cell.EditMode);
        s.putEndOfList();
      }
    }
  }
  s.put(c.m_ChartSourceKey);
  s.put(p.DonutChartInnerRadius);
  saveStreamObject(m_storage, c.m_scales[3].get());
  saveStreamObject(m_storage, c.m_AdditionalValuesAxis.get());
  s.put(p.ValuesEditMode);
  writeOptionalInt(s, p.BeginAngle);
  writeOptionalInt(s, p.EndAngle);
  writeOptionalInt(s, p.Chart3DDepth);
}

}  // namespace chart
