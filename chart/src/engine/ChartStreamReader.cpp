#include "engine/ChartStreamReader.h"

#include <cmath>
#include <limits>

#include "Chart.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/ChartStreamFormat.h"
#include "module/ChartException.h"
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

// The least number of bytes a record takes in the oldest form: a tag byte for each of its items
// (six for a series, two for a point).
constexpr std::size_t kSeriesRecordBytes = 6;
constexpr std::size_t kPointRecordBytes = 2;
}  // namespace

ChartStreamReader::ChartStreamReader(Chart& chart, core::IInPersistenceStorage& storage, int32_t mode)
    : m_chart(chart), m_storage(storage), m_stream(*storage.getListStream()), m_mode(mode) {}

ChartStreamReader::~ChartStreamReader() = default;

void ChartStreamReader::read() {
  readHeader();
  m_stream.getBeginOfList();
  m_version = m_stream.getInt();
  if (m_version < 0) throwDamagedChartStream();
  readRecords();
  readSettings();
  readAreasAndHost();
  readValueCells();
  readLateItems();
  readFinalItems();
  addFixUps();
  m_stream.skipListContent();
  m_stream.getEndOfList();
}

void ChartStreamReader::commit() {
  // Sub-objects take their staged state after the chart's own items, as their loads come late in
  // the stream and win; the fix-ups then see the committed palette.
  for (Step& step : m_hostSteps) step(m_chart);
  for (Step& step : m_steps) step(m_chart);
  for (Step& step : m_subObjectSteps) step(m_chart);
  for (Step& step : m_fixUps) step(m_chart);
  m_hostSteps.clear();
  m_steps.clear();
  m_subObjectSteps.clear();
  m_fixUps.clear();
}

// Items.

core::Value ChartStreamReader::readStreamValue() {
  core::GenericValue value;
  if (m_mode != 0 || m_version == 41)
    readValue(m_storage, value);
  else
    core::GenericValue::deserialize(m_storage, value);
  return core::Value(std::move(value));
}

double ChartStreamReader::readFiniteDouble() {
  const double value = m_stream.getDouble();
  if (!std::isfinite(value)) throwDamagedChartStream();
  return value;
}

core::Numeric ChartStreamReader::readFiniteNumeric() { return core::Numeric(readFiniteDouble()); }

void ChartStreamReader::requireRemaining(uint64_t count, std::size_t itemBytes) {
  if (itemBytes != 0 && count > m_stream.remaining() / itemBytes) throwDamagedChartStream();
}

int32_t ChartStreamReader::readCollectionCount(int64_t otherCount, std::size_t itemBytes) {
  const int32_t count = m_stream.getInt();
  checkCollectionCount(count, otherCount);
  requireRemaining(static_cast<uint64_t>(count), itemBytes);
  if (itemBytes == 0 && count > kMaxCountWithoutRecords) throwDamagedChartStream();
  return count;
}

uint32_t ChartStreamReader::readListCount(std::size_t itemBytes) {
  const uint32_t count = m_stream.getUInt();
  if (count > kMaxStreamListCount) throwDamagedChartStream();
  requireRemaining(count, itemBytes);
  return count;
}

void ChartStreamReader::skipOneList() {
  m_stream.getBeginOfList();
  m_stream.skipListContent();
  m_stream.getEndOfList();
}

void ChartStreamReader::loadObject(IUnknown* target) {
  com::ComPtr<core::PersistentObject> persistent;
  if (target) target->QueryInterface(core::PersistentObject::iid, persistent.putVoid());
  if (!persistent) {
    skipOneList();
    return;
  }
  if (FAILED(persistent->load(&m_storage))) throwDamagedChartStream();
}

IChartScale* ChartStreamReader::scratchScale(std::size_t index) {
  com::ComPtr<IChartScale>& scratch = m_scales[index];
  if (!scratch) {
    com::ComPtr<IChartScale> own = m_chart.m_scales[index];
    if (!own) return nullptr;
    scratch = createProcessObject<IChartScale>(ids::kCLSID_ChartScale);
    if (!scratch) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
    scratch->setKind(own->getKind());
    scratch->assign(own.get());
    m_subObjectSteps.push_back([own, staged = scratch](Chart&) { own->assign(staged.get()); });
  }
  return scratch.get();
}

IChartColorPaletteDescription* ChartStreamReader::scratchPalette(bool referenceBands) {
  com::ComPtr<IChartColorPaletteDescription>& scratch = m_palettes[referenceBands ? 1 : 0];
  if (!scratch) {
    com::ComPtr<IChartColorPaletteDescription> own =
        referenceBands ? m_chart.m_ReferenceBandsColorPaletteDescription : m_chart.m_ColorPaletteDescription;
    if (!own) return nullptr;
    scratch = createProcessObject<IChartColorPaletteDescription>(ids::kCLSID_ChartColorPaletteDescription);
    if (!scratch) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
    scratch->assign(own.get());
    m_subObjectSteps.push_back([own, staged = scratch](Chart&) { own->assign(staged.get()); });
  }
  return scratch.get();
}

IChartAxis* ChartStreamReader::scratchAxis(int32_t which) {
  com::ComPtr<IChartAxis>& scratch = m_axes[static_cast<std::size_t>(which)];
  if (!scratch) {
    com::ComPtr<IChartAxis> own =
        which == 0 ? m_chart.m_ValuesAxis : (which == 1 ? m_chart.m_PointsAxis : m_chart.m_AdditionalValuesAxis);
    if (!own) return nullptr;
    scratch = createProcessObject<IChartAxis>(ids::kCLSID_ChartAxis);
    if (!scratch) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
    scratch->assignFrom(own.get());
    m_subObjectSteps.push_back([own, staged = scratch](Chart&) { own->assignFrom(staged.get()); });
  }
  return scratch.get();
}

// Header and records.

void ChartStreamReader::readHeader() {
  m_stream.getBeginOfList();
  const int32_t header = m_stream.getInt();
  if (header < kChartStreamHeaderVersion) {
    const bool hostFlag = m_stream.getBool();
    core::Color ignoredColor;
    core::from_stream(m_stream, ignoredColor);
    core::from_stream(m_stream, ignoredColor);
    core::Font ignoredFont;
    core::from_stream(m_stream, ignoredFont);
    const bool transparent = m_stream.getBool();
    core::Color borderColor;
    core::from_stream(m_stream, borderColor);
    for (int k = 0; k < 4; ++k) core::from_stream(m_stream, ignoredColor);
    core::KyBorder border;
    core::from_stream(m_stream, border);
    core::LocalWString ignoredText;
    ignoredText.deserialize(m_stream);
    later([=](Chart& chart) {
      // Stored directly: the old header predates the setters' bookkeeping.
      chart.m_props.Transparent = transparent;
      chart.m_props.BorderColor = borderColor;
      chart.m_props.Border = border;
      if (com::ComPtr<host::ChartHostExtension> extension = chart.hostExtension()) {
        extension->setLegacyHeaderFlag(hostFlag);
        extension->setTransparent(transparent);
        extension->setBorderColor(borderColor);
        extension->setBorder(border);
      }
    });
  }
  m_stream.skipListContent();
  m_stream.getEndOfList();
}

void ChartStreamReader::readRecords() {
  const int32_t v = m_version;
  Chart& c = m_chart;
  m_seriesDesign = c.m_SeriesDesign;
  m_pointsDesign = c.m_PointsDesign;
  m_seriesCount = c.m_SeriesList.size();
  m_pointCount = c.m_PointList.size();
  if (v >= 1) {
    m_nextSeriesId = m_stream.getInt64();
    m_nextPointId = m_stream.getInt64();
    // The counters only grow from 0: a negative one is no chart's, and the provisional
    // identifiers the count operations derive from it would leave the int64 range.
    if (m_nextSeriesId < 0 || m_nextPointId < 0) throwDamagedChartStream();
  } else {
    m_nextSeriesId = 1;
    m_nextPointId = 0;
  }
  later([series = m_nextSeriesId, points = m_nextPointId](Chart& chart) {
    chart.m_NextSeriesId = series;
    chart.m_NextPointId = points;
  });
  if (v >= 5) m_seriesDesign = m_stream.getBool();
  later([design = m_seriesDesign](Chart& chart) { chart.m_SeriesDesign = design; });

  auto applySeriesCount = [this] {
    // The point count is not known yet: the value-cell bound is checked again with it.
    m_seriesCount = readCollectionCount(0, m_seriesDesign || m_version < 5 ? kSeriesRecordBytes : 0);
    later([n = m_seriesCount](Chart& chart) { chart.setSeriesCount(n, CountOptions().deferring().restoringIds()); });
  };
  const bool seriesRecords = m_seriesDesign || v < 5;
  if (v >= 18) applySeriesCount();
  if (seriesRecords) {
    if (v < 18) applySeriesCount();
    for (int32_t i = 0; i < m_seriesCount; ++i) readSeriesRecord(i);
    readSeriesRecord(Chart::kSummarySeries);
  }

  if (v >= 5) m_pointsDesign = m_stream.getBool();
  later([design = m_pointsDesign](Chart& chart) { chart.m_PointsDesign = design; });
  auto applyPointCount = [this] {
    m_pointCount = readCollectionCount(m_seriesCount, m_pointsDesign || m_version < 5 ? kPointRecordBytes : 0);
    later([m = m_pointCount](Chart& chart) { chart.setPointCount(m, CountOptions().deferring().restoringIds()); });
  };
  if (v >= 18) applyPointCount();
  if (m_pointsDesign || v < 5) {
    if (v < 18) applyPointCount();
    for (int32_t j = 0; j < m_pointCount; ++j) readPointRecord(j);
  }
  // A stream that carries a series count but no records still needs cells within bounds.
  checkCollectionCount(m_seriesCount, m_pointCount);
  later([series = m_nextSeriesId, points = m_nextPointId](Chart& chart) {
    chart.m_NextSeriesId = series;
    chart.m_NextPointId = points;
  });
}

void ChartStreamReader::readSeriesRecord(int32_t index) {
  const int32_t v = m_version;
  SeriesData record;
  core::from_stream(m_stream, record.Color);
  core::from_stream(m_stream, record.Line);
  record.Marker = m_stream.getInt();
  record.Text.deserialize(m_stream);
  if (v < 2) {
    core::Rect ignored;
    core::from_stream(m_stream, ignored);
  }
  record.TextGiven = m_stream.getBool();
  if (v >= 8) record.Separate = m_stream.getBool();
  if (v >= 13) record.GraphicalRepresentationType = m_stream.getBool() ? 1 : 0;

  int64_t id = 0;
  if (v >= 1)
    id = m_stream.getInt64();
  else if (index == Chart::kSummarySeries)
    id = Chart::kSummarySeriesId;
  else
    id = ++m_nextSeriesId;
  core::Value details, value;
  bool colorPriority = false;
  if (v >= 20) details = readStreamValue();
  if (v >= 22) {
    value = readStreamValue();
    colorPriority = m_stream.getBool();
  }
  later([=, record = std::move(record)](Chart& chart) {
    chart.setSeriesData(index, record, false);
    SeriesData& own = index == Chart::kSummarySeries ? chart.m_SummarySeries : chart.m_SeriesList.edit(index);
    own.Id = id;
    if (v >= 20) own.Details = details;
    if (v >= 22) {
      own.Value = value;
      own.ColorPriority = colorPriority;
    }
  });
}

void ChartStreamReader::readPointRecord(int32_t index) {
  const int32_t v = m_version;
  PointData record;
  record.Text.deserialize(m_stream);
  if (v >= 9) record.TextGiven = m_stream.getBool();
  if (v < 2) {
    core::Rect ignored;
    core::from_stream(m_stream, ignored);
  }
  const int64_t id = v >= 1 ? m_stream.getInt64() : ++m_nextPointId;
  PointData late;
  if (v >= 19) {
    core::from_stream(m_stream, late.Color);
    core::from_stream(m_stream, late.Line);
    late.Marker = m_stream.getInt();
    late.SeparateWhenSeries = m_stream.getBool();
    late.IndicatorWhenSeries = m_stream.getBool();
  }
  if (v >= 20) late.Details = readStreamValue();
  if (v >= 22) {
    late.Value = readStreamValue();
    late.ColorPriority = m_stream.getBool();
  }
  later([=, record = std::move(record), late = std::move(late)](Chart& chart) {
    chart.setPointData(index, record, false);
    PointData& own = chart.m_PointList.edit(index);
    own.Id = id;
    if (v >= 19) {
      own.Color = late.Color;
      own.Line = late.Line;
      own.Marker = late.Marker;
      own.SeparateWhenSeries = late.SeparateWhenSeries;
      own.IndicatorWhenSeries = late.IndicatorWhenSeries;
    }
    if (v >= 20) own.Details = late.Details;
    if (v >= 22) {
      own.Value = late.Value;
      own.ColorPriority = late.ColorPriority;
    }
  });
}

}  // namespace chart
