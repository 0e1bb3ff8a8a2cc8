#include "engine/ChartStreamReader.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/ChartStreamFormat.h"
#include "engine/ChartStreamParts.h"
#include "engine/IChartAxis.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartScale.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "module/StreamHelpers.h"
#include "module/ValuePersistence.h"
#include "platform/core/ListTextBound.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"

namespace chart {

namespace {

// The least number of bytes a record takes in the oldest form: a tag byte for each of its items
// (six for a series, two for a point).
constexpr std::size_t kSeriesRecordBytes = 6;
constexpr std::size_t kPointRecordBytes = 2;

}  // namespace

ChartStreamReader::ChartStreamReader(ChartAttributeConstRefs current, const ChartStreamParts& parts,
                                     core::IInPersistenceStorage& storage, int32_t mode)
    : m_attributes(current),
      m_parts(parts),
      m_storage(storage),
      m_stream(*storage.getListStream()),
      m_mode(mode) {}

ChartStreamReader::~ChartStreamReader() = default;

ChartStreamContent ChartStreamReader::read() {
  // Every string of the stream, sub-objects' included, is held to the text limit before it is
  // allocated.
  const core::ListTextBound textBound(kMaxTextLength);
  readHeader();
  m_stream.getBeginOfList();
  m_version = m_stream.getInt();
  if (m_version < 0) throwDamagedChartStream();
  m_content.version = m_version;
  readRecords();
  readSettings();
  readAreasAndHost();
  readValueCells();
  readLateItems();
  readFinalItems();
  addFixUps();
  m_stream.skipListContent();
  m_stream.getEndOfList();
  return std::move(m_content);
}

void ChartStreamReader::stageAttribute(ChartAttributeId id) { stage(stream_item::Attribute{id}); }

// Items.

core::Value ChartStreamReader::readStreamValue() {
  core::GenericValue value;
  if (m_mode != 0 || m_version == 41)
    readValue(m_storage, value);
  else
    core::GenericValue::deserialize(m_storage, m_stream, value);
  return core::Value(std::move(value));
}

double ChartStreamReader::readFiniteDouble() { return readFiniteStreamDouble(m_stream); }

int32_t ChartStreamReader::readEnumerationItem(const CLSID& valueType, bool zeroAllowed) {
  const int32_t value = m_stream.getInt();
  if (!(zeroAllowed && value == 0) && !isEnumerationItem(valueType, value))
    throwDamagedChartStream();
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

const ChartValueData* ChartStreamReader::currentCell(int32_t series, int32_t point) const {
  if (series < 0 || series >= m_parts.storedSeriesCount || !m_parts.series.contains(series))
    return nullptr;
  if (point < 0 || point >= m_parts.storedPointCount) return nullptr;
  const SeriesValueCells& values = m_parts.series[series].Values;
  return static_cast<std::size_t>(point) < values.size() ? &values[static_cast<std::size_t>(point)]
                                                         : nullptr;
}

IChartScale* ChartStreamReader::scratchScale(std::size_t index) {
  com::ComPtr<IChartScale>& scratch = m_scales[index];
  if (!scratch) {
    com::ComPtr<IChartScale> own(m_parts.scales[index]);
    if (!own) return nullptr;
    scratch = createProcessObject<IChartScale>(ids::kCLSID_ChartScale);
    if (!scratch) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
    scratch->setKind(own->getKind());
    scratch->assign(own.get());
    m_content.subObjectSteps.push_back([own, staged = scratch] { own->assign(staged.get()); });
  }
  return scratch.get();
}

IChartColorPaletteDescription* ChartStreamReader::scratchPalette(bool referenceBands) {
  com::ComPtr<IChartColorPaletteDescription>& scratch = m_palettes[referenceBands ? 1 : 0];
  if (!scratch) {
    com::ComPtr<IChartColorPaletteDescription> own(referenceBands ? m_parts.referenceBandsPalette
                                                                  : m_parts.palette);
    if (!own) return nullptr;
    scratch = createProcessObject<IChartColorPaletteDescription>(
        ids::kCLSID_ChartColorPaletteDescription);
    if (!scratch) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
    scratch->assign(own.get());
    m_content.subObjectSteps.push_back([own, staged = scratch] { own->assign(staged.get()); });
  }
  return scratch.get();
}

IChartAxis* ChartStreamReader::scratchAxis(int32_t which) {
  com::ComPtr<IChartAxis>& scratch = m_axes[static_cast<std::size_t>(which)];
  if (!scratch) {
    com::ComPtr<IChartAxis> own(
        which == 0 ? m_parts.valuesAxis
                   : (which == 1 ? m_parts.pointsAxis : m_parts.additionalValuesAxis));
    if (!own) return nullptr;
    scratch = createProcessObject<IChartAxis>(ids::kCLSID_ChartAxis);
    if (!scratch) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
    scratch->assignFrom(own.get());
    m_content.subObjectSteps.push_back([own, staged = scratch] { own->assignFrom(staged.get()); });
  }
  return scratch.get();
}

// Header and records.

void ChartStreamReader::readHeader() {
  m_stream.getBeginOfList();
  const int32_t header = m_stream.getInt();
  if (header < kChartStreamHeaderVersion) {
    stream_item::LegacyFrame frame;
    frame.hostFlag = m_stream.getBool();
    core::Color ignoredColor;
    core::from_stream(m_stream, ignoredColor);
    core::from_stream(m_stream, ignoredColor);
    core::Font ignoredFont;
    core::from_stream(m_stream, ignoredFont);
    frame.transparent = m_stream.getBool();
    core::from_stream(m_stream, frame.borderColor);
    for (int k = 0; k < 4; ++k) core::from_stream(m_stream, ignoredColor);
    core::from_stream(m_stream, frame.border);
    core::LocalWString ignoredText;
    ignoredText.deserialize(m_stream);
    stage(std::move(frame));
  }
  m_stream.skipListContent();
  m_stream.getEndOfList();
}

void ChartStreamReader::readRecords() {
  const int32_t v = m_version;
  ChartAttributeValues& staged = m_content.attributes;
  staged.SeriesDesign = m_attributes.SeriesDesign;
  staged.PointsDesign = m_attributes.PointsDesign;
  m_seriesCount = m_parts.series.size();
  m_pointCount = m_parts.points.size();
  if (v >= attribute::NextSeriesId::since) {
    m_nextSeriesId = m_stream.getInt64();
    m_nextPointId = m_stream.getInt64();
    // The counters only grow from 0: a negative one is no chart's, and the provisional
    // identifiers the count operations derive from it would leave the int64 range.
    if (m_nextSeriesId < 0 || m_nextPointId < 0) throwDamagedChartStream();
  } else {
    m_nextSeriesId = 1;
    m_nextPointId = 0;
  }
  stage(stream_item::NextIds{m_nextSeriesId, m_nextPointId});
  if (v >= attribute::SeriesDesign::since) staged.SeriesDesign = m_stream.getBool();
  stageAttribute(ChartAttributeId::SeriesDesign);

  // Streams before the design flags carry the records always.
  const bool seriesRecords = staged.SeriesDesign || v < attribute::SeriesDesign::since;
  auto readSeriesCount = [&] {
    // The point count is not known yet: the value-cell bound is checked again with it.
    m_seriesCount = readCollectionCount(0, seriesRecords ? kSeriesRecordBytes : 0);
    stage(stream_item::Count{true, m_seriesCount});
  };
  if (v >= 18) readSeriesCount();
  if (seriesRecords) {
    if (v < 18) readSeriesCount();
    // A series stands in up to three items (its record, its show flags and its late record).
    // A series record stages one item here; its show flags and late items join one item each.
    reserveItems(static_cast<std::size_t>(m_seriesCount) + 1, 1);
    for (int32_t i = 0; i < m_seriesCount; ++i) readSeriesRecord(i);
    readSeriesRecord(kSummarySeriesIndex);
  }

  if (v >= attribute::PointsDesign::since) staged.PointsDesign = m_stream.getBool();
  stageAttribute(ChartAttributeId::PointsDesign);
  const bool pointRecords = staged.PointsDesign || v < attribute::PointsDesign::since;
  auto readPointCount = [&] {
    m_pointCount = readCollectionCount(m_seriesCount, pointRecords ? kPointRecordBytes : 0);
    stage(stream_item::Count{false, m_pointCount});
  };
  if (v >= 18) readPointCount();
  if (pointRecords) {
    if (v < 18) readPointCount();
    reserveItems(static_cast<std::size_t>(m_pointCount), 1);
    for (int32_t j = 0; j < m_pointCount; ++j) readPointRecord(j);
  }
  // A stream that carries a series count but no records still needs cells within bounds.
  checkCollectionCount(m_seriesCount, m_pointCount);
  stage(stream_item::NextIds{m_nextSeriesId, m_nextPointId});
}

std::size_t ChartStreamReader::seriesRecordRoom(std::size_t recordBytes) const {
  // As for the items: a count is trusted only as far as the stream can hold such records.
  const std::size_t records = static_cast<std::size_t>(std::max(m_seriesCount, 0)) + 1;
  return std::min(records, m_stream.remaining() / std::max<std::size_t>(recordBytes, 1));
}

void ChartStreamReader::reserveItems(std::size_t records, std::size_t itemsPerRecord) {
  // The list is made once at its size rather than moved as it grows. A count is trusted only as
  // far as the stream can hold records of a usual size, so a damaged count reserves no more than
  // the stream's own size would.
  constexpr std::size_t kUsualRecordBytes = 32;
  // Past the records every stream stages an item for each attribute and a few for the areas.
  constexpr std::size_t kLaterItems = kChartAttributeCount + 64;
  const std::size_t held = std::min(records, m_stream.remaining() / kUsualRecordBytes);
  m_content.items.reserve(m_content.items.size() + held * itemsPerRecord + kLaterItems);
}

void ChartStreamReader::readSeriesRecord(int32_t index) {
  const int32_t v = m_version;
  stream_item::SeriesRecord item;
  item.index = index;
  item.version = v;
  core::from_stream(m_stream, item.color);
  core::from_stream(m_stream, item.line);
  item.marker = readEnumerationItem(ids::kTYPE_ChartMarkerType);
  item.text.deserialize(m_stream);
  if (v < 2) {
    core::Rect ignored;
    core::from_stream(m_stream, ignored);
  }
  item.textGiven = m_stream.getBool();
  if (v >= 8) item.separate = m_stream.getBool();
  if (v >= 13) item.graphicalRepresentationType = m_stream.getBool() ? 1 : 0;

  if (v >= 1)
    item.id = m_stream.getInt64();
  else if (index == kSummarySeriesIndex)
    item.id = kSummarySeriesIdentifier;
  else
    item.id = ++m_nextSeriesId;
  if (v >= 20) item.details = readStreamValue();
  if (v >= 22) {
    item.value = readStreamValue();
    item.colorPriority = m_stream.getBool();
  }
  stage(std::move(item));
}

void ChartStreamReader::readPointRecord(int32_t index) {
  const int32_t v = m_version;
  stream_item::PointRecord item;
  item.index = index;
  item.version = v;
  PointData& record = item.record;
  record.Text.deserialize(m_stream);
  if (v >= 9) record.setTextGiven(m_stream.getBool());
  if (v < 2) {
    core::Rect ignored;
    core::from_stream(m_stream, ignored);
  }
  item.id = v >= 1 ? m_stream.getInt64() : ++m_nextPointId;
  PointData& late = item.late;
  if (v >= 19) {
    core::Color color;
    core::from_stream(m_stream, color);
    late.setColor(color);
    core::KyLine line;
    core::from_stream(m_stream, line);
    late.setLine(line);
    late.setMarker(readEnumerationItem(ids::kTYPE_ChartMarkerType));
    late.setSeparateWhenSeries(m_stream.getBool());
    late.setIndicatorWhenSeries(m_stream.getBool());
  }
  if (v >= 20) late.setDetails(readStreamValue());
  if (v >= 22) {
    late.setValue(readStreamValue());
    late.setColorPriority(m_stream.getBool());
  }
  stage(std::move(item));
}

}  // namespace chart
