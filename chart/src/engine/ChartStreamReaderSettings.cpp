// The settings, value cells, sub-objects and late record items of the chart's main list.
#include <type_traits>

#include "Chart.h"
#include "annotations/ChartReferenceCollections.h"
#include "annotations/ChartTrendlineInterfaces.h"
#include "annotations/GaugeQualityBandInterfaces.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/ChartNumberRange.h"
#include "engine/ChartStreamFormat.h"
#include "engine/ChartStreamReader.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "interactive/ChartSelectedObjects.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "module/StreamHelpers.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/host/ChartHostExtension.h"
#include "script/CommonSettingsObject.h"
#include "script/IChartAxis.h"
#include "script/IChartColorPaletteDescription.h"
#include "script/IChartScale.h"

namespace chart {

namespace {

constexpr int32_t kStreamAreas[3] = {kAreaPlot, kAreaLegend, kAreaTitle};
constexpr std::size_t kCellBytes = 3;
constexpr std::size_t kListBytes = 2;
constexpr uint32_t kScaleColorOfOldStreams = 0xA9A9A9u;
constexpr int32_t kPaletteAuto = 14;

/// A step that calls a setter of the change protocol: no report, no undo, invalid rectangle
/// ignored.
template <class Arg>
std::function<void(Chart&)> viaSetter(void (Chart::*setter)(Arg, SetOptions), std::decay_t<Arg> value) {
  return [setter, value = std::move(value)](Chart& chart) {
    core::Rect ignored;
    (chart.*setter)(value, SetOptions::silent().reportingInto(&ignored));
  };
}

/// The writer puts these settings as unsigned words of the signed value; the inverse conversion
/// gives the writer's value back exactly, negative ones included.
int32_t signedWord(uint32_t value) { return static_cast<int32_t>(value); }

core::Color readColor(core::ListInStream& stream) {
  core::Color color;
  core::from_stream(stream, color);
  return color;
}
core::Font readFont(core::ListInStream& stream) {
  core::Font font;
  core::from_stream(stream, font);
  return font;
}
core::KyBorder readBorder(core::ListInStream& stream) {
  core::KyBorder border;
  core::from_stream(stream, border);
  return border;
}
core::KyLine readLine(core::ListInStream& stream) {
  core::KyLine line;
  core::from_stream(stream, line);
  return line;
}
core::LocalWString readLocal(core::ListInStream& stream) {
  core::LocalWString text;
  text.deserialize(stream);
  return text;
}
/// A Numeric item of a setting that the setters hold to the double range: beyond it the stream
/// is damaged.
core::Numeric readNumericInRange(core::ListInStream& stream) {
  const core::Numeric value = stream.getNumeric();
  if (!fitsInDouble(value)) throwDamagedChartStream();
  return value;
}

}  // namespace

void ChartStreamReader::readSettings() {
  const int32_t v = m_version;
  core::ListInStream& s = m_stream;
  later(viaSetter(&Chart::setCurrentSeries, s.getInt()));
  later(viaSetter(&Chart::setCurrentPoint, s.getInt()));
  // The script setter takes the items of the ChartType enumeration only, and painters dispatch on them.
  const int32_t chartType = s.getInt();
  if (!isNamedChartType(chartType)) throwDamagedChartStream();
  later(viaSetter(&Chart::setChartType, chartType));
  later(viaSetter(&Chart::setLabelType, s.getInt()));
  if (v >= 27 && v <= 34) {
    s.getInt();
    s.getInt();
  }
  if (v >= 37) later(viaSetter(&Chart::setLabelDelimiter, s.getWString()));
  if (v >= 26) later(viaSetter(&Chart::setLabelLocation, s.getInt()));
  if (v >= 26 && v <= 34) s.getInt();
  if (v >= 26) later(viaSetter(&Chart::setLabelValueFormat, readLocal(s)));
  if (v >= 36) later(viaSetter(&Chart::setLabelPercentFormat, readLocal(s)));
  if (v >= 26) later(viaSetter(&Chart::setLabelTextColor, readColor(s)));
  if (v >= 7) later(viaSetter(&Chart::setAutoSeriesSeparation, s.getInt()));
  later(viaSetter(&Chart::setOrientation, s.getInt()));
  later(viaSetter(&Chart::setTitleText, readLocal(s)));
  later(viaSetter(&Chart::setShowTitle, s.getBool()));
  later(viaSetter(&Chart::setShowLegend, s.getBool()));
  later(viaSetter(&Chart::setTitleAreaBorder, readBorder(s)));
  later(viaSetter(&Chart::setTitleAreaBorderColor, readColor(s)));
  later(viaSetter(&Chart::setLegendAreaBorder, readBorder(s)));
  later(viaSetter(&Chart::setLegendAreaBorderColor, readColor(s)));
  later(viaSetter(&Chart::setPlotAreaBorder, readBorder(s)));
  later(viaSetter(&Chart::setPlotAreaBorderColor, readColor(s)));
  later(viaSetter(&Chart::setTransparent, s.getBool()));
  later(viaSetter(&Chart::setBackColor, readColor(s)));
  later(viaSetter(&Chart::setTitleAreaTransparent, s.getBool()));
  later(viaSetter(&Chart::setTitleAreaBackColor, readColor(s)));
  later(viaSetter(&Chart::setLegendAreaTransparent, s.getBool()));
  later(viaSetter(&Chart::setLegendAreaBackColor, readColor(s)));
  later(viaSetter(&Chart::setPlotAreaTransparent, s.getBool()));
  later(viaSetter(&Chart::setPlotAreaBackColor, readColor(s)));
  later(viaSetter(&Chart::setTitleAreaTextColor, readColor(s)));
  later(viaSetter(&Chart::setLegendAreaTextColor, readColor(s)));
  later(viaSetter(&Chart::setPlotAreaTextColor, readColor(s)));
  later(viaSetter(&Chart::setTitleAreaFont, readFont(s)));
  later(viaSetter(&Chart::setLegendAreaFont, readFont(s)));
  later(viaSetter(&Chart::setPlotAreaFont, readFont(s)));
  later(viaSetter(&Chart::setShowScale, s.getBool()));

  if (v >= 25) {
    const bool gridLines = s.getBool();
    if (IChartScale* values = scratchScale(1)) values->setGridLinesShowMode(gridLines ? 2 : 1);
    const bool seriesLabels = s.getBool();
    if (IChartScale* series = scratchScale(2)) series->setLabelsShown(seriesLabels);
    const bool pointsLabels = s.getBool();
    if (IChartScale* points = scratchScale(0)) points->setLabelsShown(pointsLabels);
    const bool valuesLabels = s.getBool();
    if (IChartScale* values = scratchScale(1)) values->setLabelsShown(valuesLabels);
    const core::LocalWString format = readLocal(s);
    if (IChartScale* values = scratchScale(1)) values->setLabelFormat(format);
  }
  if (v >= 12) {
    const bool vertical = s.getBool();
    if (IChartScale* points = scratchScale(0)) points->setLabelOrientation(vertical ? 1 : 0);
  }
  later(viaSetter(&Chart::setScaleLines, readLine(s)));
  core::Color scaleColor = readColor(s);
  // Older streams stored the automatic scale colour as its explicit value.
  if (v < 61 && compatibilityVersion() >= kVersion8_3_11 && scaleColor.kind() == core::ColorKind::Absolute &&
      scaleColor == core::Color(kScaleColorOfOldStreams))
    scaleColor = core::Color();
  later(viaSetter(&Chart::setScaleColor, scaleColor));
  later([value = s.getBool()](Chart& chart) { chart.m_props.AutoSeriesText = value; });
  later([value = s.getBool()](Chart& chart) { chart.m_props.AutoPointText = value; });
  later(viaSetter(&Chart::setMaxSeries, s.getInt()));
  auto storeRecalcMark = [this](int32_t ChartProperties::*field, int32_t value) {
    later([field, value](Chart& chart) {
      if (chart.m_props.*field == value) return;
      chart.m_props.*field = value;
      chart.recalculate();
      chart.markChanged();
    });
  };
  auto storeMark = [this](auto ChartProperties::*field, auto value) {
    later([field, value](Chart& chart) {
      if (chart.m_props.*field == value) return;
      chart.m_props.*field = value;
      chart.markChanged();
    });
  };
  storeRecalcMark(&ChartProperties::MaxSeriesCount, s.getInt());
  storeRecalcMark(&ChartProperties::MaxSeriesPercent, s.getInt());
  storeRecalcMark(&ChartProperties::SpaceMode, s.getInt());
  later(viaSetter(&Chart::setBaseValue, readNumericInRange(s)));
  storeMark(&ChartProperties::Outline, s.getBool());
  const int32_t activePoint = s.getInt();
  int32_t activeSeries = s.getInt();
  if (activeSeries == -1) activeSeries = 0;
  later([activePoint, activeSeries](Chart& chart) {
    if (chart.m_ActivePoint != activePoint) {
      chart.m_ActivePoint = activePoint;
      chart.recalculate();
      chart.markChanged();
    }
    if (chart.m_ActiveSeries != activeSeries) {
      chart.m_ActiveSeries = activeSeries;
      chart.recalculate();
      chart.markChanged();
    }
  });
  storeMark(&ChartProperties::Light, s.getBool());
  if (v >= 4) storeMark(&ChartProperties::Gradient, s.getBool());
  if (v >= 3) later(viaSetter(&Chart::setSeriesInRows, s.getBool()));
  if (v >= 11) later(viaSetter(&Chart::setHideBaseValue, s.getBool()));
  if (v >= 14) {
    later(viaSetter(&Chart::setShowDataTable, s.getBool()));
    storeMark(&ChartProperties::VerticalLinesDataTable, s.getBool());
    storeMark(&ChartProperties::HorizontalLinesInDataTable, s.getBool());
    storeMark(&ChartProperties::AlignDataTable, s.getInt());
  }
  if (v >= 16) {
    later([format = readLocal(s)](Chart& chart) {
      chart.m_props.DataTableFormat = format;
      chart.markChanged();
    });
  }
  if (v >= 14) later(viaSetter(&Chart::setKeysInDataTable, s.getBool()));
  if (v >= 15) {
    later([value = s.getBool()](Chart& chart) { chart.m_props.AutoTransposed = value; });
    later([value = s.getBool()](Chart& chart) { chart.m_props.AutoTransposition = value; });
  }
  if (v >= 21) later([value = s.getBool()](Chart& chart) { chart.m_props.LegendAreaScrolling = value; });
  if (v >= 28) later(viaSetter(&Chart::setSurfaceColor, readColor(s)));
  if (v >= 29) later(viaSetter(&Chart::setRadarChartScaleType, s.getInt()));
  if (v >= 30) later(viaSetter(&Chart::setGaugeChartValueRepresentation, s.getInt()));
  if (v >= 31) {
    // The bands load into a copy of the chart's collection, which takes them at the commit.
    com::ComPtr<IGaugeQualityBandCollection> own =
        com::queryInterface<IGaugeQualityBandCollection>(m_chart.m_GaugeChartQualityBands.get());
    com::ComPtr<IGaugeQualityBandCollection> staged;
    if (own) {
      staged = createProcessObject<IGaugeQualityBandCollection>(ids::kCLSID_GaugeQualityBandCollection);
      if (!staged) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
      staged->copyFrom(own.get());
      m_subObjectSteps.push_back([own, staged](Chart&) { own->copyFrom(staged.get()); });
    }
    loadObject(staged.get());
  }
  if (v >= 32) {
    later(viaSetter(&Chart::setBeginGaugeAngle, signedWord(s.getUInt())));
    later(viaSetter(&Chart::setEndGaugeAngle, signedWord(s.getUInt())));
    later(viaSetter(&Chart::setGaugeThickness, signedWord(s.getUInt())));
  }
  if (v >= 33) later(viaSetter(&Chart::setGaugeChartValuesScaleLabelsLocation, s.getInt()));
  if (v >= 38) later(viaSetter(&Chart::setGaugeChartValuesScaleLabelsArcDirection, s.getBool()));
  if (v >= 33) {
    later(viaSetter(&Chart::setGaugeBushThickness, signedWord(s.getUInt())));
    later(viaSetter(&Chart::setGaugeBushColor, readColor(s)));
  }
  if (v >= 34) {
    later([value = s.getBool()](Chart& chart) { chart.setAutoMaxValue(value); });
    later(viaSetter(&Chart::setMaxValue, readFiniteNumeric()));
    later([value = s.getBool()](Chart& chart) { chart.setAutoMinValue(value); });
    later(viaSetter(&Chart::setMinValue, readFiniteNumeric()));
  }
  const bool areasPlaced = v >= 40 ? s.getBool() : true;
  later([areasPlaced](Chart& chart) { chart.m_AreasLayout.setAreasPlaced(areasPlaced); });
}

void ChartStreamReader::readAreaCoordinates(bool asNumeric) {
  for (int32_t area : kStreamAreas) {
    std::array<core::Numeric, 4> c;  // left, top, right, bottom
    for (core::Numeric& value : c) value = asNumeric ? readNumericInRange(m_stream) : readFiniteNumeric();
    later([area, c](Chart& chart) {
      chart.setAreaCoordinates(area, c[0], c[2], c[1], c[3], chart.getAreaCoordinatesSet(area));
    });
  }
}

void ChartStreamReader::readAreasAndHost() {
  const int32_t v = m_version;
  core::ListInStream& s = m_stream;
  readAreaCoordinates(false);

  bool hostData = v >= 6;
  if (v >= 39) hostData = s.getBool();
  if (hostData) {
    com::ComPtr<host::ChartHostExtension> extension = m_chart.hostExtension();
    if (extension) {
      // The extension reads its list at commit time, before anything of the chart changes, from a
      // copy of the stream at this place: it is the one step of the commit that may still fail.
      core::ListInStream at = s;
      skipOneList();
      com::ComPtr<core::MemoryInStorage> staged = core::MemoryInStorage::create(std::move(at));
      m_hostSteps.push_back([extension, staged](Chart&) { extension->readStreamData(*staged); });
    } else {
      skipOneList();
    }
  }
  if (v >= 39) {
    later(viaSetter(&Chart::setBorderColor, readColor(s)));
    later(viaSetter(&Chart::setBorder, readBorder(s)));
  }
  if (v >= 17) later([name = s.getWString()](Chart& chart) { chart.m_DataSourceName = name; });
}

void ChartStreamReader::readValueCells() {
  const int32_t v = m_version;
  core::ListInStream& s = m_stream;
  if (v >= 10) {
    m_valuesNotStored = s.getBool();
    later([value = m_valuesNotStored](Chart& chart) { chart.m_ValuesNotStored = value; });
    if (!m_valuesNotStored) {
      if (v >= 24) later([value = s.getBool()](Chart& chart) { chart.m_ValuesPristine = value; });
      if (v >= 18 || (m_seriesDesign && m_pointsDesign)) {
        const uint64_t cells = static_cast<uint64_t>(m_seriesCount) * static_cast<uint64_t>(m_pointCount);
        requireRemaining(cells, kCellBytes);
        m_cellsRead = true;
        m_cells.assign(static_cast<std::size_t>(cells), ChartValueData());
        for (int32_t i = 0; i < m_seriesCount; ++i) {
          for (int32_t j = 0; j < m_pointCount; ++j) {
            ChartValueData& cell = m_cells[static_cast<std::size_t>(i) * m_pointCount + j];
            if (ChartValueData* own = m_chart.ownValueCell(i, j)) cell = *own;
            cell.setValue(readStreamValue());
            cell.Details = readStreamValue();
            if (v >= 23) cell.setToolTipText(s.getWString());
          }
        }
      }
    }
  }

  if (!m_cellsRead &&
      static_cast<int64_t>(m_seriesCount) * static_cast<int64_t>(m_pointCount) > kMaxCellsWithoutData)
    throwDamagedChartStream();

  if (v >= 46) {
    const int32_t kind = s.getInt();
    if (IChartColorPaletteDescription* palette = scratchPalette(false)) palette->setColorPalette(kind);
  } else if (v >= 43) {
    const bool kind = s.getBool();
    if (IChartColorPaletteDescription* palette = scratchPalette(false)) palette->setColorPalette(kind ? 1 : 0);
  } else if (IChartColorPaletteDescription* palette = scratchPalette(false)) {
    palette->setColorPalette(0);
  }
  if (v >= 44) {
    const int32_t orientation = s.getInt();
    if (IChartScale* points = scratchScale(0)) points->setLabelOrientation(orientation);
  }
  if (v >= 45) {
    later(viaSetter(&Chart::setLabelFont, readFont(s)));
    later(viaSetter(&Chart::setTransparentLabel, s.getBool()));
    later(viaSetter(&Chart::setLabelBackColor, readColor(s)));
    later(viaSetter(&Chart::setLabelBorder, readBorder(s)));
    later(viaSetter(&Chart::setLabelBorderColor, readColor(s)));
  }
  if (v >= 47) {
    for (int32_t area : kStreamAreas)
      later([area, given = s.getBool()](Chart& chart) { chart.setAreaCoordinatesSet(area, given); });
  }
  if (v >= 48) later([value = s.getInt()](Chart& chart) { chart.m_props.SplineMode = value; });
  if (v >= 49) later([value = s.getInt()](Chart& chart) { chart.m_props.ValuesBySeriesConnection = value; });
  if (v >= 50) later([value = signedWord(s.getUInt())](Chart& chart) { chart.m_props.SplineStrain = value; });
  if (v >= 51) {
    const double height = readFiniteDouble();
    const double width = readFiniteDouble();
    const double space = readFiniteDouble();
    later([height, width, space](Chart& chart) {
      chart.m_props.FunnelNeckHeight = height;
      chart.m_props.FunnelNeckWidth = width;
      chart.m_props.FunnelSpace = space;
    });
  }
  if (v >= 52) {
    later(viaSetter(&Chart::setValuesBySeriesConnectionLines, readLine(s)));
    later(viaSetter(&Chart::setValuesBySeriesConnectionColor, readColor(s)));
  }
  if (v >= 53) {
    later([value = s.getInt()](Chart& chart) { chart.m_props.SemitransparencyMode = value; });
    // The alpha is a byte; a larger number from a damaged stream is held to it.
    const uint32_t alpha = s.getUInt();
    later([alpha](Chart& chart) { chart.m_props.SemitransparencyAlpha = static_cast<int32_t>(alpha > 255u ? 255u : alpha); });
  }
  if (v >= 54) {
    later([value = s.getInt()](Chart& chart) { chart.setAnimation(value); });
    later([stamp = s.getUInt()](Chart& chart) { chart.setResetStamp(stamp % 10000000u); });
    s.getGUID();
  }
}

void ChartStreamReader::readLateItems() {
  const int32_t v = m_version;
  core::ListInStream& s = m_stream;
  if (v >= 55) {
    // Each collection loads into a new object; the map is replaced only at commit.
    const uint32_t count = readListCount(kListBytes);
    std::vector<com::ComPtr<ITrendlines>> trendlines;
    for (uint32_t k = 0; k < count; ++k) {
      com::ComPtr<ITrendlines> collection = createProcessObject<ITrendlines>(ids::kCLSID_ChartTrendlines);
      if (!collection) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
      loadObject(collection.get());
      trendlines.push_back(std::move(collection));
    }
    later([trendlines = std::move(trendlines)](Chart& chart) {
      chart.m_trendlines.clear();
      for (const com::ComPtr<ITrendlines>& collection : trendlines) {
        collection->setChart(&chart);
        chart.m_trendlines[collection->seriesId()] = com::ComPtr<IUnknown>(collection.get());
      }
    });
    if (m_seriesDesign) {
      for (int32_t k = 0; k <= m_seriesCount; ++k) {
        const int32_t index = k == m_seriesCount ? Chart::kSummarySeries : k;
        s.getBeginOfList();
        const int32_t legend = s.getInt();
        const int32_t inChart = s.getInt();
        s.getEndOfList();
        later([index, legend, inChart](Chart& chart) {
          SeriesData& own = index == Chart::kSummarySeries ? chart.m_SummarySeries : chart.m_SeriesList.edit(index);
          own.ShowGraphicalDataRepresentationInChartLegend = legend;
          own.ShowGraphicalDataRepresentationInChart = inChart;
        });
      }
    }
  }
  if (v >= 57) later(viaSetter(&Chart::setSeriesOrderInLegend, s.getInt()));
  if (v >= 58) {
    if (m_chart.m_ValuesAxis) loadObject(scratchAxis(0));
    if (m_chart.m_PointsAxis) loadObject(scratchAxis(1));
    int32_t ChartProperties::*fields[] = {
        &ChartProperties::PointsAxisValuesSource,   &ChartProperties::PointsAxisSeries,
        &ChartProperties::BubbleSizeValueSource,    &ChartProperties::BubbleSizeCommonSeries,
        &ChartProperties::BubbleSizing,             &ChartProperties::DefaultBubbleSize,
        &ChartProperties::MinBubbleSize,            &ChartProperties::MaxBubbleSize,
        &ChartProperties::BubbleChartNegativeValuesShowMode, &ChartProperties::PointsConnection};
    for (int32_t ChartProperties::*field : fields)
      later([field, value = s.getInt()](Chart& chart) { chart.m_props.*field = value; });
  }
  if (v >= 59)
    for (std::size_t i = 0; i < 3; ++i) loadObject(scratchScale(i));
  if (v >= 60) later(viaSetter(&Chart::setBarChartPointsOrder, s.getInt()));
  if (v >= 61) {
    IChartColorPaletteDescription* palette = scratchPalette(false);
    const int32_t maxColors = s.getInt();
    const core::Color start = readColor(s);
    const core::Color end = readColor(s);
    const uint32_t count = readListCount(kListBytes);
    std::vector<core::Color> colors(count);
    for (core::Color& color : colors) core::from_stream(s, color);
    if (palette) {
      palette->setGradientPaletteMaxColors(maxColors);
      palette->setGradientPaletteStartColor(start);
      palette->setGradientPaletteEndColor(end);
      palette->setColors(colors);
    }
  }
  if (v >= 64) {
    if (m_pointsDesign) {
      requireRemaining(static_cast<uint64_t>(m_pointCount), kListBytes);
      for (int32_t j = 0; j < m_pointCount; ++j) {
        s.getBeginOfList();
        const core::Color color = readColor(s);
        s.skipListContent();
        s.getEndOfList();
        later([j, color](Chart& chart) { chart.m_PointList.edit(j).Color = color; });
      }
    }
    if (m_seriesDesign) {
      for (int32_t k = 0; k <= m_seriesCount; ++k) {
        const int32_t index = k == m_seriesCount ? Chart::kSummarySeries : k;
        SeriesData late;
        s.getBeginOfList();
        core::from_stream(s, late.Color);
        late.Marker = s.getInt();
        if (v >= 72) {
          late.StackType = s.getInt();
          late.GraphicalRepresentationType = s.getInt();
          late.UsedValueAxis = s.getInt();
          late.StackGroup = s.getWString();
          late.LabelValueFormat = readLocal(s);
          late.LabelPercentFormat = readLocal(s);
          late.DataTableFormat = readLocal(s);
        }
        if (v >= 73) late.ValuesEditMode = s.getInt();
        s.skipListContent();
        s.getEndOfList();
        later([index, v, late = std::move(late)](Chart& chart) {
          SeriesData& own = index == Chart::kSummarySeries ? chart.m_SummarySeries : chart.m_SeriesList.edit(index);
          own.Color = late.Color;
          own.Marker = late.Marker;
          if (v >= 72) {
            own.StackType = late.StackType;
            own.GraphicalRepresentationType = late.GraphicalRepresentationType;
            own.UsedValueAxis = late.UsedValueAxis;
            own.StackGroup = late.StackGroup;
            own.LabelValueFormat = late.LabelValueFormat;
            own.LabelPercentFormat = late.LabelPercentFormat;
            own.DataTableFormat = late.DataTableFormat;
          }
          if (v >= 73) own.ValuesEditMode = late.ValuesEditMode;
        });
      }
    }
  }
  if (v >= 62 && v != 64) readAreaCoordinates(true);
  if (v >= 63 && v != 64 && v != 65) {
    for (int32_t area : kStreamAreas)
      later([area, mode = s.getInt()](Chart& chart) { chart.m_AreasLayout.setPlacementMode(area, mode); });
    readAreaCoordinates(true);
  } else {
    later([](Chart& chart) {
      ChartAreasLayout& layout = chart.m_AreasLayout;
      layout.setPlacementMode(kAreaPlot, 1);
      if (layout.getPlacementMode(kAreaLegend) != 6) layout.setPlacementMode(kAreaLegend, 5);
      if (layout.getPlacementMode(kAreaTitle) != 8) layout.setPlacementMode(kAreaTitle, 1);
    });
  }
}

void ChartStreamReader::readFinalItems() {
  const int32_t v = m_version;
  core::ListInStream& s = m_stream;
  if (v >= 67) {
    // Each collection loads into a new one of its class, which the chart's own copies at the commit.
    for (IUnknown* own : {m_chart.m_ValuesReferenceLines.get(), m_chart.m_ValuesReferenceBands.get(),
                          m_chart.m_PointsReferenceLines.get(), m_chart.m_PointsReferenceBands.get()}) {
      com::ComPtr<IUnknown> staged = makeStagedReferenceCollection(own);
      if (own && !staged) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
      if (staged)
        m_subObjectSteps.push_back([own = com::ComPtr<IUnknown>(own), staged](Chart&) {
          copyChartReferenceCollection(own.get(), staged.get());
        });
      loadObject(staged.get());
    }
    loadObject(scratchPalette(false));
    loadObject(scratchPalette(true));
  }
  if (v >= 68) {
    later([value = s.getInt()](Chart& chart) { chart.m_props.NonnumericValueUse = value; });
    later([value = s.getInt()](Chart& chart) { chart.m_props.PointsConnectionAcrossSkippedValues = value; });
  }
  if (v >= 69) {
    com::ComPtr<IChartToolTipSettings> ownSettings =
        com::queryInterface<IChartToolTipSettings>(m_chart.m_CommonSettings.get());
    com::ComPtr<IChartToolTipSettings> stagedSettings;
    if (ownSettings) {
      stagedSettings = createProcessObject<IChartToolTipSettings>(ids::kCLSID_ChartToolTipSettings);
      if (!stagedSettings) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
      m_subObjectSteps.push_back(
          [ownSettings, stagedSettings](Chart&) { copyCommonSettings(*ownSettings, *stagedSettings); });
    }
    loadObject(stagedSettings.get());
    // Reading a selection adds to it: the copy starts as the chart's own.
    com::ComPtr<ChartSelectedObjects> ownSelection =
        com::queryInterface<ChartSelectedObjects>(m_chart.m_SelectedObjects.get());
    com::ComPtr<ChartSelectedObjects> stagedSelection;
    if (ownSelection) {
      stagedSelection = ownSelection->clone();
      if (!stagedSelection) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
      m_subObjectSteps.push_back(
          [ownSelection, stagedSelection](Chart&) { ownSelection->assign(stagedSelection.get()); });
    }
    loadObject(stagedSelection.get());
    later([value = s.getInt()](Chart& chart) { chart.m_props.SelectionMode = value; });
    if (!m_valuesNotStored) {
      const uint64_t cells = static_cast<uint64_t>(m_seriesCount) * static_cast<uint64_t>(m_pointCount);
      requireRemaining(cells, kListBytes);
      if (!m_cellsRead) {
        // No cells earlier in this stream: the lists apply to the chart's own cells.
        m_cellsRead = true;
        m_cells.assign(static_cast<std::size_t>(cells), ChartValueData());
        for (int32_t i = 0; i < m_seriesCount; ++i)
          for (int32_t j = 0; j < m_pointCount; ++j)
            if (ChartValueData* own = m_chart.ownValueCell(i, j))
              m_cells[static_cast<std::size_t>(i) * m_pointCount + j] = *own;
      }
      for (ChartValueData& cell : m_cells) {
        s.getBeginOfList();
        core::FormattedString toolTip;
        toolTip.deserialize(s);
        cell.setToolTip(toolTip);
        if (v >= 73) cell.setEditMode(s.getInt());
        s.skipListContent();
        s.getEndOfList();
      }
    }
  }
  if (m_cellsRead) {
    later([this](Chart& chart) {
      for (int32_t i = 0; i < m_seriesCount; ++i) {
        std::vector<ChartValueData>& values = chart.m_SeriesList.edit(i).Values;
        if (values.size() < static_cast<std::size_t>(m_pointCount)) values.resize(static_cast<std::size_t>(m_pointCount));
        for (int32_t j = 0; j < m_pointCount; ++j)
          values[static_cast<std::size_t>(j)] = m_cells[static_cast<std::size_t>(i) * m_pointCount + j];
      }
    });
  }
  if (v >= 70) later([key = s.getString()](Chart& chart) { chart.m_ChartSourceKey = key; });
  if (v >= 71) later([value = s.getInt()](Chart& chart) { chart.m_props.DonutChartInnerRadius = value; });
  if (v >= 72) {
    loadObject(scratchScale(3));
    loadObject(scratchAxis(2));
  }
  if (v >= 73) later([value = s.getInt()](Chart& chart) { chart.m_props.ValuesEditMode = value; });
  if (v >= 74) {
    for (std::optional<int32_t> ChartProperties::*field :
         {&ChartProperties::BeginAngle, &ChartProperties::EndAngle, &ChartProperties::Chart3DDepth}) {
      std::optional<int32_t> value;
      readOptionalInt(s, value);
      later([field, value](Chart& chart) { chart.m_props.*field = value; });
    }
  }
}

void ChartStreamReader::addFixUps() {
  const int32_t compatibility = compatibilityVersion();
  if (m_version < 58 && compatibility >= kVersion8_3_10) {
    IChartColorPaletteDescription* palette = scratchPalette(false);
    if (palette && palette->getColorPalette() == 1) palette->setColorPalette(kPaletteAuto);
  }
  m_fixUps.push_back([compatibility](Chart& chart) {
    if (compatibility >= kVersion8_3_10) {
      if (!chart.m_SeriesDesign) chart.applyPaletteColorsToSeries();
      if (!chart.m_PointsDesign) chart.applyPaletteColorsToPoints();
    }
    if (!chart.m_SeriesDesign) chart.ensureUniqueSeriesIds();
    if (!chart.m_PointsDesign) chart.ensureUniquePointIds();
    chart.rebuildSampleSeries();
    chart.rebuildSamplePoints();
  });
}

}  // namespace chart
