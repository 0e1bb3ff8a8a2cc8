// The settings, value cells, sub-objects and late record items of the chart's main list.
#include "engine/ChartStreamReader.h"

#include <utility>

#include "engine/ChartAreaNumbers.h"
#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/ChartNumberRange.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartStreamFormat.h"
#include "engine/ChartStreamParts.h"
#include "engine/ChartStreamReader.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/IChartAxis.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartScale.h"
#include "engine/IChartToolTipSettings.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "module/StreamHelpers.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

namespace {

constexpr int32_t kStreamAreas[3] = {kAreaPlot, kAreaLegend, kAreaTitle};
constexpr std::size_t kCellBytes = 3;
constexpr std::size_t kListBytes = 2;
constexpr uint32_t kScaleColorOfOldStreams = 0xA9A9A9u;
constexpr int32_t kPaletteAuto = 14;
/// ChartGridLinesShowMode items.
constexpr int32_t kGridLinesShow = 0;
constexpr int32_t kGridLinesDontShow = 1;

/// The writer puts these settings as unsigned words of the signed value; the inverse conversion
/// gives the writer's value back exactly, negative ones included.
int32_t signedWord(uint32_t value) { return static_cast<int32_t>(value); }

core::Color readColor(core::ListInStream& stream) {
  core::Color color;
  core::from_stream(stream, color);
  return color;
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

/// An attribute item's value as the chart takes it: the value read, held to the range its setter
/// holds it to (the XML form and the copy set it through the setter, so what a damaged stream
/// brings beyond the range would not read back the same).
template <class Row, class T>
T takenValue(Row, T value, int32_t) {
  return heldToRange<Row>(std::move(value));
}
/// Older streams stored the automatic scale colour as its explicit value.
core::Color takenValue(attribute::ScaleColor, core::Color color, int32_t version) {
  if (version < 61 && compatibilityVersion() >= kVersion8_3_11 &&
      color.kind() == core::ColorKind::Absolute && color == core::Color(kScaleColorOfOldStreams))
    return core::Color();
  return color;
}
/// No active series reads as the first one.
int32_t takenValue(attribute::ActiveSeries, int32_t series, int32_t) {
  return series == -1 ? 0 : series;
}
/// The alpha is a byte written as an unsigned word: a larger word from a damaged stream is held to
/// the byte's top.
int32_t takenValue(attribute::SemitransparencyAlpha, int32_t alpha, int32_t) {
  constexpr AttributeRange range = attribute::SemitransparencyAlpha::range;
  return alpha < range.low || alpha > range.high ? range.high : alpha;
}

}  // namespace

template <class Row>
void ChartStreamReader::readRow(Row row) {
  using Item = AttributeStreamItem;
  core::ListInStream& s = m_stream;
  typename Row::Type value{};
  if constexpr (Row::stream == Item::Int)
    value = s.getInt();
  else if constexpr (Row::stream == Item::Word)
    value = signedWord(s.getUInt());
  else if constexpr (Row::stream == Item::Bool)
    value = s.getBool();
  else if constexpr (Row::stream == Item::Color || Row::stream == Item::Font ||
                     Row::stream == Item::Border || Row::stream == Item::Line)
    core::from_stream(s, value);
  else if constexpr (Row::stream == Item::Local)
    value.deserialize(s);
  else if constexpr (Row::stream == Item::Text)
    value = s.getWString();
  else if constexpr (Row::stream == Item::Narrow)
    value = s.getString();
  else if constexpr (Row::stream == Item::Double)
    value = readFiniteDouble();
  else if constexpr (Row::stream == Item::OptionalInt)
    readOptionalInt(s, value);
  else
    static_assert(Row::stream != Item::Explicit, "explicit items are read beside the list");
  // The script setters take the items of these enumerations only, and painters dispatch on them.
  if constexpr (holdsEnumerationItem(Row::id))
    if (!isEnumerationItem(*attributeEnumeration(Row::id), value)) throwDamagedChartStream();
  Row::in(m_content.attributes) = takenValue(row, std::move(value), m_version);
  stageAttribute(Row::id);
}

template <ChartAttributeId last>
void ChartStreamReader::readRowsThrough() {
  forEachChartAttribute([this](auto row) {
    using Row = decltype(row);
    constexpr std::size_t index = static_cast<std::size_t>(Row::id);
    if constexpr (Row::stream != AttributeStreamItem::Explicit &&
                  index <= static_cast<std::size_t>(last)) {
      if (index >= m_nextRow && m_version >= Row::since) readRow(row);
    }
  });
  m_nextRow = static_cast<std::size_t>(last) + 1;
}

void ChartStreamReader::readSettings() {
  const int32_t v = m_version;
  core::ListInStream& s = m_stream;
  readRowsThrough<ChartAttributeId::LabelType>();
  // Retired settings of versions 27 to 34, and of 26 to 34.
  if (v >= 27 && v <= 34) {
    s.getInt();
    s.getInt();
  }
  readRowsThrough<ChartAttributeId::LabelLocation>();
  if (v >= 26 && v <= 34) s.getInt();
  readRowsThrough<ChartAttributeId::TitleText>();
  stage(stream_item::ShowArea{kAreaTitle, s.getBool()});
  stage(stream_item::ShowArea{kAreaLegend, s.getBool()});
  readRowsThrough<ChartAttributeId::ShowScale>();
  readScaleSettings();
  readRowsThrough<ChartAttributeId::SpaceMode>();
  stage(stream_item::BaseValue{readNumericInRange(s)});
  readRowsThrough<ChartAttributeId::GaugeChartValueRepresentation>();
  if (v >= 31) {
    // The bands load into a copy of the chart's collection, which takes them at the commit.
    com::ComPtr<IGaugeQualityBandCollection> own =
        com::queryInterface<IGaugeQualityBandCollection>(m_parts.gaugeQualityBands);
    com::ComPtr<IGaugeQualityBandCollection> staged;
    if (own) {
      staged =
          createProcessObject<IGaugeQualityBandCollection>(ids::kCLSID_GaugeQualityBandCollection);
      if (!staged) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
      staged->copyFrom(own.get());
      m_content.subObjectSteps.push_back([own, staged] { own->copyFrom(staged.get()); });
    }
    loadObject(staged.get());
  }
  readRowsThrough<ChartAttributeId::GaugeBushColor>();
  if (v >= 34) readValueBounds();
  stage(stream_item::AreasPlaced{v >= 40 ? s.getBool() : true});
}

void ChartStreamReader::readScaleSettings() {
  const int32_t v = m_version;
  core::ListInStream& s = m_stream;
  if (v >= 25) {
    const bool gridLines = s.getBool();
    // The older writers knew only shown and hidden grid lines: shown is Show, not Auto.
    if (IChartScale* values = scratchScale(1))
      values->setGridLinesShowMode(gridLines ? kGridLinesShow : kGridLinesDontShow);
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
}

void ChartStreamReader::readValueBounds() {
  stream_item::ValueBounds bounds;
  bounds.autoMax = m_stream.getBool();
  bounds.max = readFiniteNumeric();
  bounds.autoMin = m_stream.getBool();
  bounds.min = readFiniteNumeric();
  stage(std::move(bounds));
}

void ChartStreamReader::readAreaCoordinates(bool asNumeric) {
  for (int32_t area : kStreamAreas) {
    stream_item::AreaCoordinates item{area, {}};
    for (core::Numeric& value : item.coordinates)
      value = asNumeric ? readNumericInRange(m_stream) : readFiniteNumeric();
    stage(std::move(item));
  }
}

void ChartStreamReader::readAreasAndHost() {
  const int32_t v = m_version;
  core::ListInStream& s = m_stream;
  readAreaCoordinates(false);

  bool hostData = v >= 6;
  if (v >= 39) hostData = s.getBool();
  if (hostData) {
    if (m_parts.hostExtension) {
      // The extension reads its list at commit time, before anything of the chart changes, from a
      // copy of the stream at this place: it is the one step of the commit that may still fail.
      core::ListInStream at = s;
      skipOneList();
      m_content.hostData = core::MemoryInStorage::create(std::move(at));
    } else {
      skipOneList();
    }
  }
  readRowsThrough<ChartAttributeId::DataSourceName>();
}

void ChartStreamReader::readValueCells() {
  const int32_t v = m_version;
  core::ListInStream& s = m_stream;
  ChartAttributeValues& staged = m_content.attributes;
  if (v >= attribute::ValuesNotStored::since) {
    staged.ValuesNotStored = s.getBool();
    stageAttribute(ChartAttributeId::ValuesNotStored);
    if (!staged.ValuesNotStored) {
      if (v >= attribute::ValuesPristine::since) {
        staged.ValuesPristine = s.getBool();
        stageAttribute(ChartAttributeId::ValuesPristine);
      }
      if (v >= 18 || (staged.SeriesDesign && staged.PointsDesign)) {
        const uint64_t cells =
            static_cast<uint64_t>(m_seriesCount) * static_cast<uint64_t>(m_pointCount);
        requireRemaining(cells, kCellBytes);
        m_cellsRead = true;
        static const std::vector<uint8_t> emptyText = [] {
          core::ListOutStream out;
          out.put(std::u16string_view());
          return out.takeBytes();
        }();
        // Each cell is made once, in place, from the chart's own or a fresh one.
        m_content.cells.clear();
        m_content.cells.resize(static_cast<std::size_t>(m_seriesCount));
        for (int32_t i = 0; i < m_seriesCount; ++i) {
          SeriesValueCells& series = m_content.cells[static_cast<std::size_t>(i)];
          series.reserve(static_cast<std::size_t>(m_pointCount));
          for (int32_t j = 0; j < m_pointCount; ++j) {
            const ChartValueData* own = currentCell(i, j);
            ChartValueData& cell = own ? series.emplace_back(*own) : series.emplace_back();
            cell.setValue(readStreamValue());
            cell.setDetails(readStreamValue());
            // From version 69 on, the cell lists further on set the whole tool tip; a text set
            // here would only cost a record in every cell until then. Nearly every one is empty,
            // taken whole.
            if (v >= 23 && !(v >= 69 && s.takeIfNext(emptyText, 0))) {
              const tql::WString text = s.getWString();
              if (v < 69) cell.setToolTipText(text);
            }
          }
        }
      }
    }
  }

  if (!m_cellsRead && static_cast<int64_t>(m_seriesCount) * static_cast<int64_t>(m_pointCount) >
                          kMaxCellsWithoutData)
    throwDamagedChartStream();

  if (v >= 46) {
    const int32_t kind = readEnumerationItem(ids::kTYPE_ChartColorPalette);
    if (IChartColorPaletteDescription* palette = scratchPalette(false))
      palette->setColorPalette(kind);
  } else if (v >= 43) {
    const bool kind = s.getBool();
    if (IChartColorPaletteDescription* palette = scratchPalette(false))
      palette->setColorPalette(kind ? 1 : 0);
  } else if (IChartColorPaletteDescription* palette = scratchPalette(false)) {
    palette->setColorPalette(0);
  }
  if (v >= 44) {
    // Kept only as an item of its enumeration: the scale writes it back, and its reader takes no
    // other number.
    const int32_t orientation = readEnumerationItem(ids::kTYPE_ChartLabelsOrientation);
    if (IChartScale* points = scratchScale(0)) points->setLabelOrientation(orientation);
  }
  readRowsThrough<ChartAttributeId::LabelBorderColor>();
  if (v >= 47)
    for (int32_t area : kStreamAreas) stage(stream_item::AreaCoordinatesGiven{area, s.getBool()});
  readRowsThrough<ChartAttributeId::Animation>();
  if (v >= 54) {
    stage(stream_item::ResetStamp{s.getUInt()});
    s.getGUID();
  }
}

void ChartStreamReader::readLateItems() {
  const int32_t v = m_version;
  core::ListInStream& s = m_stream;
  if (v >= 55) {
    // Each collection loads into a new object; the map is replaced only at commit.
    const uint32_t count = readListCount(kListBytes);
    stream_item::Trendlines trendlines;
    for (uint32_t k = 0; k < count; ++k) {
      com::ComPtr<ITrendlines> collection =
          createProcessObject<ITrendlines>(ids::kCLSID_ChartTrendlines);
      if (!collection) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
      loadObject(collection.get());
      trendlines.collections.push_back(std::move(collection));
    }
    stage(std::move(trendlines));
    if (m_content.attributes.SeriesDesign) {
      stream_item::SeriesShowFlags flags;
      flags.records.reserve(seriesRecordRoom(kListBytes));
      for (int32_t k = 0; k <= m_seriesCount; ++k) {
        const int32_t index = k == m_seriesCount ? kSummarySeriesIndex : k;
        s.getBeginOfList();
        const int32_t inLegend = readEnumerationItem(ids::kTYPE_ShowInChartLegend, true);
        const int32_t inChart = readEnumerationItem(ids::kTYPE_ShowInChart, true);
        s.getEndOfList();
        flags.records.push_back({index, inLegend, inChart});
      }
      stage(std::move(flags));
    }
  }
  readRowsThrough<ChartAttributeId::SeriesOrderInLegend>();
  if (v >= 58) {
    if (m_parts.valuesAxis) loadObject(scratchAxis(0));
    if (m_parts.pointsAxis) loadObject(scratchAxis(1));
  }
  readRowsThrough<ChartAttributeId::PointsConnection>();
  if (v >= 59)
    for (std::size_t i = 0; i < 3; ++i) loadObject(scratchScale(i));
  readRowsThrough<ChartAttributeId::BarChartPointsOrder>();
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
  if (v >= 64) readLateRecords();
  if (v >= 62 && v != 64) readAreaCoordinates(true);
  if (v >= 63 && v != 64 && v != 65) {
    for (int32_t area : kStreamAreas) {
      const CLSID& type = area == kAreaPlot     ? ids::kTYPE_ChartPlotAreaPlacement
                          : area == kAreaLegend ? ids::kTYPE_ChartLegendPlacement
                                                : ids::kTYPE_ChartTitleAreaPlacement;
      stage(stream_item::AreaPlacement{area, readEnumerationItem(type)});
    }
    readAreaCoordinates(true);
  } else {
    stage(stream_item::DefaultAreaPlacements{});
  }
}

void ChartStreamReader::readLateRecords() {
  const int32_t v = m_version;
  core::ListInStream& s = m_stream;
  if (m_content.attributes.PointsDesign) {
    requireRemaining(static_cast<uint64_t>(m_pointCount), kListBytes);
    stream_item::LatePointColors item;
    item.colors.reserve(static_cast<std::size_t>(m_pointCount));
    for (int32_t j = 0; j < m_pointCount; ++j) {
      s.getBeginOfList();
      item.colors.push_back(readColor(s));
      s.skipListContent();
      s.getEndOfList();
    }
    stage(std::move(item));
  }
  if (m_content.attributes.SeriesDesign) {
    stream_item::LateSeries item;
    item.version = v;
    item.records.reserve(seriesRecordRoom(kListBytes));
    for (int32_t k = 0; k <= m_seriesCount; ++k) {
      stream_item::LateSeries::Record& record = item.records.emplace_back();
      record.index = k == m_seriesCount ? kSummarySeriesIndex : k;
      s.getBeginOfList();
      core::from_stream(s, record.color);
      record.marker = readEnumerationItem(ids::kTYPE_ChartMarkerType);
      if (v >= 72) {
        record.stackType = readEnumerationItem(ids::kTYPE_ChartSeriesStackType, true);
        record.graphicalRepresentationType =
            readEnumerationItem(ids::kTYPE_ChartSeriesGraphicalRepresentationType, true);
        record.usedValueAxis = readEnumerationItem(ids::kTYPE_UsedChartValuesAxis, true);
        record.stackGroup = s.getWString();
        record.labelValueFormat = readLocal(s);
        record.labelPercentFormat = readLocal(s);
        record.dataTableFormat = readLocal(s);
      }
      if (v >= 73)
        record.valuesEditMode = readEnumerationItem(ids::kTYPE_ChartValuesEditMode, true);
      s.skipListContent();
      s.getEndOfList();
    }
    stage(std::move(item));
  }
}

void ChartStreamReader::readFinalItems() {
  const int32_t v = m_version;
  core::ListInStream& s = m_stream;
  if (v >= 67) {
    // Each collection loads into a new one of its class, which the chart's own copies at the commit.
    for (IUnknown* own : m_parts.references) {
      com::ComPtr<IUnknown> staged;
      if (own && m_parts.stageReferences && m_parts.commitReferences)
        staged = m_parts.stageReferences(own);
      if (own && !staged) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
      if (staged)
        m_content.subObjectSteps.push_back([commit = m_parts.commitReferences,
                                            own = com::ComPtr<IUnknown>(own),
                                            staged] { commit(own.get(), staged.get()); });
      loadObject(staged.get());
    }
    loadObject(scratchPalette(false));
    loadObject(scratchPalette(true));
  }
  readRowsThrough<ChartAttributeId::PointsConnectionAcrossSkippedValues>();
  if (v >= 69) {
    com::ComPtr<IChartToolTipSettings> ownSettings =
        com::queryInterface<IChartToolTipSettings>(m_parts.commonSettings);
    com::ComPtr<IChartToolTipSettings> stagedSettings;
    if (ownSettings) {
      stagedSettings = createProcessObject<IChartToolTipSettings>(ids::kCLSID_ChartToolTipSettings);
      if (!stagedSettings || !m_parts.commitCommonSettings)
        throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
      m_content.subObjectSteps.push_back(
          [commit = m_parts.commitCommonSettings, ownSettings, stagedSettings] {
            commit(*ownSettings, *stagedSettings);
          });
    }
    loadObject(stagedSettings.get());
    // Reading a selection adds to it: the copy starts as the chart's own.
    com::ComPtr<ChartSelectedObjects> ownSelection =
        com::queryInterface<ChartSelectedObjects>(m_parts.selectedObjects);
    com::ComPtr<ChartSelectedObjects> stagedSelection;
    if (ownSelection) {
      stagedSelection = ownSelection->clone();
      if (!stagedSelection) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
      m_content.subObjectSteps.push_back(
          [ownSelection, stagedSelection] { ownSelection->assign(stagedSelection.get()); });
    }
    loadObject(stagedSelection.get());
  }
  readRowsThrough<ChartAttributeId::SelectionMode>();
  if (v >= 69 && !m_content.attributes.ValuesNotStored) {
    const uint64_t cells =
        static_cast<uint64_t>(m_seriesCount) * static_cast<uint64_t>(m_pointCount);
    requireRemaining(cells, kListBytes);
    if (!m_cellsRead) {
      // No cells earlier in this stream: the lists apply to the chart's own cells.
      m_cellsRead = true;
      m_content.cells.assign(static_cast<std::size_t>(m_seriesCount),
                             SeriesValueCells(static_cast<std::size_t>(m_pointCount)));
      for (int32_t i = 0; i < m_seriesCount; ++i)
        for (int32_t j = 0; j < m_pointCount; ++j)
          if (const ChartValueData* own = currentCell(i, j))
            m_content.cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = *own;
    }
    // One tool tip read into again and again: a cell takes a copy only where it needs a record.
    core::FormattedString toolTip;
    for (SeriesValueCells& series : m_content.cells) {
      for (ChartValueData& cell : series) {
        s.getBeginOfList();
        cell.readToolTip(s, toolTip);
        // Scripts and the XML form take the items of the enumeration only.
        if (v >= 73) cell.setEditMode(readEnumerationItem(ids::kTYPE_ChartValuesEditMode, true));
        s.skipListContent();
        s.getEndOfList();
      }
    }
  }
  if (m_cellsRead) {
    m_content.cellSeriesCount = m_seriesCount;
    m_content.cellPointCount = m_pointCount;
    stage(stream_item::ValueCells{});
  }
  readRowsThrough<ChartAttributeId::DonutChartInnerRadius>();
  if (v >= 72) {
    loadObject(scratchScale(3));
    loadObject(scratchAxis(2));
  }
  readRowsThrough<kLastChartAttribute>();
}

void ChartStreamReader::addFixUps() {
  m_content.compatibility = compatibilityVersion();
  if (m_version < 58 && m_content.compatibility >= kVersion8_3_10) {
    IChartColorPaletteDescription* palette = scratchPalette(false);
    if (palette && palette->getColorPalette() == 1) palette->setColorPalette(kPaletteAuto);
  }
}

}  // namespace chart
