/*
 * Serialises a chart into a versioned list stream: a short header list, then one body list of
 * series and point records, settings, value cells and late records. write() drives the sequence,
 * and the other methods append to the same stream, so their call order is the format. Values from
 * the attribute table are interleaved with values written by hand; a cursor, m_nextRow, remembers
 * how far the table has been written. Early items hold resolved or narrowed values, and several of
 * them come again near the end in exact form.
 */
#include "engine/ChartStreamWriter.h"

#include <algorithm>

#include "engine/ChartStreamFormat.h"
#include "engine/ChartStreamParts.h"
#include "engine/IChartAxis.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartScale.h"
#include "module/ChartException.h"
#include "module/ChartRuntime.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "module/StreamHelpers.h"
#include "module/ValuePersistence.h"
#include "paint/ChartAreasLayout.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

// Handled like kMarkerAuto in the series record: the cycle's marker is written in its place, and
// the raw 5 follows only in the late record.
constexpr int32_t kMarkerAlternation = 5;
// The order in which areas appear wherever the stream holds one item or group per area.
// savedInsets() takes a position in this array, so reordering it would both change the format and
// mismatch the saved fractions.
constexpr int32_t kStreamAreas[3] = {kAreaPlot, kAreaLegend, kAreaTitle};

/// The marker of the chart service's cycle for index; the table stands in when the process has
/// no chart service.
int32_t cycleMarker(int32_t index) {
  if (ChartRuntime* service = getChartRuntime()) return service->cycleCode(index);
  static constexpr int32_t kCycle[8] = {3, 1, 2, 3, 1, 2, 3, 1};
  // The mask keeps any index inside the eight entries, negative ones included: 9 & 7 is 1, which
  // gives marker 1. The table does not continue its 3, 1, 2 pattern across the wrap, as entry 7 is
  // 1 and entry 0 is 3.
  return kCycle[index & 7];
}

void putColor(core::ListOutStream& stream, const core::Color& color) {
  core::to_stream(stream, color);
}

/// The value an attribute item carries: the row's own.
template <class Row>
decltype(auto) writtenValue(Row, const ChartAttributeConstRefs& attributes) {
  // Serves the rows without an overload of their own. The overloads below are not templates, so
  // they win for CurrentSeries and CurrentPoint.
  return Row::in(attributes);
}
/// The current series and point are 0 while the chart does not hold its own series (points).
int32_t writtenValue(attribute::CurrentSeries, const ChartAttributeConstRefs& attributes) {
  return attributes.SeriesDesign ? attributes.props.CurrentSeries : 0;
}
int32_t writtenValue(attribute::CurrentPoint, const ChartAttributeConstRefs& attributes) {
  return attributes.PointsDesign ? attributes.props.CurrentPoint : 0;
}

}  // namespace

// The storage must have a list stream, because its pointer is dereferenced here. m_stream is that
// storage's own stream, so direct puts and the helpers that are given m_storage work on the same
// target.
ChartStreamWriter::ChartStreamWriter(ChartAttributeConstRefs attributes,
                                     const ChartStreamParts& parts,
                                     core::IOutPersistenceStorage& storage, int32_t mode)
    : m_attributes(attributes),
      m_parts(parts),
      m_storage(storage),
      m_stream(*storage.getListStream()),
      m_mode(mode) {}

// Writes one table row in the form its stream kind asks for. The choice is made at compile time,
// so a branch need only compile for the value types of its own kind; a kind not named here falls
// to the plain put.
template <class Row>
void ChartStreamWriter::writeRow(Row row) {
  // The const reference avoids copying values returned by reference and extends the life of those
  // returned by value, such as the current series.
  const auto& value = writtenValue(row, m_attributes);
  core::ListOutStream& s = m_stream;
  using Item = AttributeStreamItem;
  if constexpr (Row::stream == Item::Word)
    s.put(static_cast<uint32_t>(value));
  else if constexpr (Row::stream == Item::Color || Row::stream == Item::Font ||
                     Row::stream == Item::Border || Row::stream == Item::Line)
    core::to_stream(s, value);
  else if constexpr (Row::stream == Item::Local)
    value.serialize(s);
  else if constexpr (Row::stream == Item::OptionalInt)
    writeOptionalInt(s, value);
  else
    s.put(value);
}

// Writes the rows from the cursor up to and including last, then moves the cursor past it. With
// the cursor at 10 and last at 14, rows 10 to 14 go out and the cursor becomes 15. Calls must name
// rows in ascending order: an earlier row would write nothing but set the cursor back, and later
// calls would repeat rows.
template <ChartAttributeId last>
void ChartStreamWriter::writeRowsThrough() {
  forEachChartAttribute([this](auto row) {
    using Row = decltype(row);
    constexpr std::size_t index = static_cast<std::size_t>(Row::id);
    // Explicit rows are skipped although the cursor still passes them, so a caller that wants such
    // a value in the stream has to put it itself. Testing this at compile time also keeps
    // writeRow() from being instantiated for them.
    if constexpr (Row::stream != AttributeStreamItem::Explicit &&
                  index <= static_cast<std::size_t>(last)) {
      // The cursor is known only at run time, hence a plain test inside the compile-time one.
      if (index >= m_nextRow) writeRow(row);
    }
  });
  m_nextRow = static_cast<std::size_t>(last) + 1;
}

// Meant to run once per writer: nothing here resets m_nextRow, so a second run would start with
// the cursor past the last row and leave out the rows through TitleText.
void ChartStreamWriter::write() {
  const ChartAttributeConstRefs& a = m_attributes;
  m_stream.putBeginOfList();
  m_stream.put(kChartStreamHeaderVersion);
  m_stream.putEndOfList();

  const int32_t seriesCount = m_parts.series.size();
  const int32_t pointCount = m_parts.points.size();
  m_stream.putBeginOfList();
  m_stream.put(kChartStreamVersion);
  m_stream.put(a.NextSeriesId);
  m_stream.put(a.NextPointId);
  m_stream.put(a.SeriesDesign);
  // Written even when SeriesDesign is false and no records follow, so a reader has to look at the
  // flag before it expects any. The point count below works the same way.
  m_stream.put(seriesCount);
  // The first record tells what the records take: room for all of them is made then, while the
  // stream is still short, rather than the stream being copied each time it outgrows its room.
  const auto records = static_cast<std::size_t>(seriesCount) + static_cast<std::size_t>(pointCount);
  if (a.SeriesDesign) {
    for (int32_t i = 0; i < seriesCount; ++i) {
      const std::size_t start = m_stream.bytes().size();
      writeSeriesRecord(m_parts.series[i], i);
      if (i == 0) reserveRecords(m_stream.bytes().size() - start, records);
    }
    // The summary record comes after the counted ones and is not part of seriesCount: with 3
    // series, 4 records stand here.
    writeSeriesRecord(m_parts.summary, kSummarySeriesIndex);
  }
  m_stream.put(a.PointsDesign);
  m_stream.put(pointCount);
  if (a.PointsDesign) {
    for (int32_t j = 0; j < pointCount; ++j) {
      const std::size_t start = m_stream.bytes().size();
      writePointRecord(m_parts.points[j], j);
      if (j == 0)
        reserveRecords(m_stream.bytes().size() - start, static_cast<std::size_t>(pointCount));
    }
  }
  writeSettings();
  m_stream.putEndOfList();
}

// Makes room from the size of the first record. A first record of 200 bytes and 30 records ask for
// 4 * 200 * 30 = 24000 bytes.
void ChartStreamWriter::reserveRecords(std::size_t recordBytes, std::size_t records) {
  // An item stands in the stream with its record, its late items and its value cells: four
  // times its record is ample for the usual items, and room not written to costs no memory. The
  // estimate is capped, so that an unusually long first record asks for no more than a large
  // stream takes; past the room the stream grows as before.
  constexpr std::size_t kMaxReservedBytes = std::size_t{256} << 20;
  // Capping before the multiplication also keeps the product in range: 2^28 bytes times fewer than
  // 2^32 records stays below 2^60, which a 64-bit size_t holds.
  const std::size_t perRecord = std::min(4 * recordBytes, kMaxReservedBytes);
  m_stream.reserve(std::min(perRecord * records, kMaxReservedBytes));
}

// Writes one series, or the summary, in the early form. The order of the puts is the format; the
// raw colour, marker and representation type are written again by writeLateRecords().
void ChartStreamWriter::writeSeriesRecord(const SeriesData& record, int32_t index) {
  // Readers before the exact late lists see the palette colour and the cycle marker resolved.
  core::Color color = record.Color;
  // Works on a copy, so the record keeps its Automatic colour and the late record can still write
  // it as such.
  if (color.kind() == core::ColorKind::Automatic) m_parts.paletteColor(index, true, color);
  putColor(m_stream, color);
  core::to_stream(m_stream, record.Line);
  // Without a chart service, an automatic marker of series 4 is written as 1, the table's entry 4.
  // Any other marker goes out unchanged.
  const bool cycled = record.Marker == kMarkerAuto || record.Marker == kMarkerAlternation;
  m_stream.put(cycled ? cycleMarker(index) : record.Marker);
  record.Text.serialize(m_stream);
  m_stream.put(record.TextGiven);
  m_stream.put(record.Separate);
  // Only tells type 1 from the rest: type 3 is written as false here, and as 3 in the late record.
  m_stream.put(record.GraphicalRepresentationType == 1);
  m_stream.put(record.Id);
  writeStreamValue(m_storage, record.Details, m_mode);
  writeStreamValue(m_storage, record.Value, m_mode);
  m_stream.put(record.ColorPriority);
}

// The item order differs from that of a series record: text and id come before the colour. The
// marker is written as stored, without the cycle, so the colour is the only item resolved here and
// repeated late.
void ChartStreamWriter::writePointRecord(const PointData& record, int32_t index) {
  record.Text.serialize(m_stream);
  m_stream.put(record.getTextGiven());
  m_stream.put(record.Id);
  core::Color color = record.getColor();
  if (color.kind() == core::ColorKind::Automatic) m_parts.paletteColor(index, false, color);
  putColor(m_stream, color);
  core::to_stream(m_stream, record.getLine());
  m_stream.put(record.getMarker());
  m_stream.put(record.getSeparateWhenSeries());
  m_stream.put(record.getIndicatorWhenSeries());
  writeStreamValue(m_storage, record.getDetails(), m_mode);
  writeStreamValue(m_storage, record.getValue(), m_mode);
  m_stream.put(record.getColorPriority());
}

// Lays out everything after the records. Each writeRowsThrough() names the last table row that
// stands before the next handwritten item, so moving a call, or adding a row inside the table,
// shifts the position of all items behind it.
void ChartStreamWriter::writeSettings() {
  core::ListOutStream& s = m_stream;
  writeRowsThrough<ChartAttributeId::TitleText>();
  // Placement modes are reduced to a flag here, false for title mode 8 and legend mode 6;
  // writeLateRecords() writes the modes in full.
  s.put(m_parts.layout.getPlacementMode(kAreaTitle) != 8);
  s.put(m_parts.layout.getPlacementMode(kAreaLegend) != 6);
  writeRowsThrough<ChartAttributeId::ShowScale>();
  writeScaleSettings();
  writeRowsThrough<ChartAttributeId::SpaceMode>();
  s.put(m_parts.baseValue);
  writeRowsThrough<ChartAttributeId::GaugeChartValueRepresentation>();
  saveStreamObject(m_storage, m_parts.gaugeQualityBands);
  writeRowsThrough<ChartAttributeId::GaugeBushColor>();
  writeValueBounds();
  s.put(m_parts.layout.areasPlaced());
  writeAreas();
  writeValueCells();
  writeLateRecords();
}

// Writes flags taken from the first three scales: points, values and series, in that index order.
// A missing scale still yields its item, so the positions after it hold: true for grid lines and
// labels, an empty format, and false for the orientation.
void ChartStreamWriter::writeScaleSettings() {
  core::ListOutStream& s = m_stream;
  IChartScale* pointsScale = m_parts.scales[0];
  IChartScale* valuesScale = m_parts.scales[1];
  IChartScale* seriesScale = m_parts.scales[2];
  auto labelsShown = [](IChartScale* scale) {
    bool shown = true;
    // Sets the default again after a failed call, since the call may have changed shown before it
    // failed.
    if (!scale || !scale->areLabelsShown(shown)) shown = true;
    return shown;
  };
  s.put(!valuesScale || valuesScale->getGridLinesShowMode() != 1);
  s.put(labelsShown(seriesScale));
  s.put(labelsShown(pointsScale));
  s.put(labelsShown(valuesScale));
  (valuesScale ? valuesScale->getLabelFormat() : core::LocalWString()).serialize(s);
  s.put(pointsScale && pointsScale->getLabelOrientation() == 1);
}

// Each bound takes two items whether or not it exists. An absent bound is written as 0.0, which
// cannot be told here from a real bound of 0.
void ChartStreamWriter::writeValueBounds() {
  core::ListOutStream& s = m_stream;
  s.put(m_parts.autoMaxValue);
  s.put(m_parts.hasMaxValue ? m_parts.maxValue.toDouble() : 0.0);
  s.put(m_parts.autoMinValue);
  s.put(m_parts.hasMinValue ? m_parts.minValue.toDouble() : 0.0);
}

// Takes an area id, unlike savedInsets(), which takes a position. An area without a holder gives
// four default values, so the number of items stays the same.
std::array<core::Numeric, 4> ChartStreamWriter::streamCoordinates(int32_t area) const {
  const AreaPlacementHolder* holder = m_parts.layout.holder(area);
  if (!holder) return {};
  return {holder->Left, holder->Top, holder->Right, holder->Bottom};
}

// Four fractions are stored per area, and the middle two change places on the way out: for
// areaIndex 1, elements 4, 6, 5, 7 are returned. The array must therefore hold 12 values for the
// three areas.
std::array<core::Numeric, 4> ChartStreamWriter::savedInsets(std::size_t areaIndex) const {
  const core::Numeric* c = &m_parts.savedAreaFractions[4 * areaIndex];
  return {c[0], c[2], c[1], c[3]};
}

void ChartStreamWriter::writeAreas() {
  // The insets of the areas as placed now; the stored coordinates, which a reader keeps last,
  // follow among the late items.
  for (std::size_t k = 0; k < std::size(kStreamAreas); ++k)
    for (const core::Numeric& value : savedInsets(k)) m_stream.put(value.toDouble());

  host::ChartHostExtension* extension = m_parts.hostExtension.get();
  // The flag precedes the extension's data and tells whether there is any; an extension with
  // nothing to store counts as none.
  if (extension && extension->hasStreamData()) {
    m_stream.put(true);
    extension->writeStreamData(m_storage);
  } else {
    m_stream.put(false);
  }
  writeRowsThrough<ChartAttributeId::DataSourceName>();
}

// Writes the value grid, then palette, trendline, axis and scale items mixed with table rows.
void ChartStreamWriter::writeValueCells() {
  const ChartAttributeConstRefs& a = m_attributes;
  core::ListOutStream& s = m_stream;
  s.put(a.ValuesNotStored);
  // The same test guards the late tooltips in writeLateRecords(); both must agree, or tooltips
  // would follow without cells or the reverse.
  if (!a.ValuesNotStored) {
    s.put(a.ValuesPristine);
    const ChartValueData empty{};
    // Series by series, with the points inside: 2 series and 3 points give 6 cells of three items
    // each.
    for (int32_t i = 0; i < m_parts.series.size(); ++i) {
      const SeriesData& series = m_parts.series[i];
      for (int32_t j = 0; j < m_parts.points.size(); ++j) {
        const std::size_t at = static_cast<std::size_t>(j);
        // Values may be shorter than the point list. With 2 values and 3 points, the cell for j =
        // 2 is written from empty, which keeps the grid rectangular. Both choices are const
        // objects, so no cell is copied.
        const ChartValueData& cell = at < series.Values.size() ? series.Values[at] : empty;
        writeStreamValue(m_storage, cell.getValue(), m_mode);
        writeStreamValue(m_storage, cell.getDetails(), m_mode);
        s.put(cell.getToolTipText());
      }
    }
  }

  IChartColorPaletteDescription* palette = m_parts.palette;
  s.put(palette ? palette->getColorPalette() : int32_t{0});
  IChartScale* pointsScale = m_parts.scales[0];
  // The orientation itself; writeScaleSettings() wrote only whether it equals 1.
  s.put(pointsScale ? pointsScale->getLabelOrientation() : int32_t{0});
  writeRowsThrough<ChartAttributeId::LabelBorderColor>();
  for (int32_t area : kStreamAreas) {
    const AreaPlacementHolder* holder = m_parts.layout.holder(area);
    s.put(holder && holder->coordinatesSet);
  }
  writeRowsThrough<ChartAttributeId::Animation>();
  s.put(m_parts.resetStamp);
  s.put(GUID{});
  s.put(static_cast<uint32_t>(m_parts.trendlines.size()));
  for (const auto& entry : m_parts.trendlines) saveStreamObject(m_storage, entry.second.get());
  // One small list per series, in record order, with the summary last as before. It depends on the
  // same flag as the records, so the lists pair up with them.
  if (a.SeriesDesign) {
    auto putShow = [&s](const SeriesData& record) {
      s.putBeginOfList();
      s.put(record.ShowGraphicalDataRepresentationInChartLegend);
      s.put(record.ShowGraphicalDataRepresentationInChart);
      s.putEndOfList();
    };
    for (int32_t i = 0; i < m_parts.series.size(); ++i) putShow(m_parts.series[i]);
    putShow(m_parts.summary);
  }
  writeRowsThrough<ChartAttributeId::SeriesOrderInLegend>();
  // An absent axis leaves no item at all, whereas the scales below are passed on even when null.
  if (m_parts.valuesAxis) saveStreamObject(m_storage, m_parts.valuesAxis);
  if (m_parts.pointsAxis) saveStreamObject(m_storage, m_parts.pointsAxis);
  writeRowsThrough<ChartAttributeId::PointsConnection>();
  for (std::size_t i = 0; i < 3; ++i) saveStreamObject(m_storage, m_parts.scales[i]);
  writeRowsThrough<ChartAttributeId::BarChartPointsOrder>();
  s.put(palette ? palette->getGradientPaletteMaxColors() : int32_t{0});
  putColor(s, palette ? palette->getGradientPaletteStartColor() : core::Color());
  putColor(s, palette ? palette->getGradientPaletteEndColor() : core::Color());
  // A named empty vector lets the reference below bind without copying the palette's colours;
  // without a palette the count is 0 and no colour follows.
  const std::vector<core::Color> noColors;
  const std::vector<core::Color>& colors = palette ? palette->getColors() : noColors;
  s.put(static_cast<uint32_t>(colors.size()));
  for (const core::Color& color : colors) putColor(s, color);
}

// Writes the exact forms of values given early in reduced form, then the remaining objects and
// table rows.
void ChartStreamWriter::writeLateRecords() {
  const ChartAttributeConstRefs& a = m_attributes;
  core::ListOutStream& s = m_stream;
  if (a.PointsDesign) {
    for (int32_t j = 0; j < m_parts.points.size(); ++j) {
      s.putBeginOfList();
      // The stored colour, so Automatic stays Automatic here, while the point record carried the
      // palette's colour.
      putColor(s, m_parts.points[j].getColor());
      s.putEndOfList();
    }
  }
  if (a.SeriesDesign) {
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
    for (int32_t i = 0; i < m_parts.series.size(); ++i) putLate(m_parts.series[i]);
    putLate(m_parts.summary);
  }
  // The same insets that writeAreas() wrote as doubles, now as Numeric and so without the
  // conversion.
  for (std::size_t k = 0; k < std::size(kStreamAreas); ++k)
    for (const core::Numeric& value : savedInsets(k)) s.put(value);
  for (int32_t area : kStreamAreas) s.put(m_parts.layout.getPlacementMode(area));
  for (int32_t area : kStreamAreas)
    for (const core::Numeric& value : streamCoordinates(area)) s.put(value);
  for (IUnknown* collection : m_parts.references) saveStreamObject(m_storage, collection);
  saveStreamObject(m_storage, m_parts.palette);
  saveStreamObject(m_storage, m_parts.referenceBandsPalette);
  writeRowsThrough<ChartAttributeId::PointsConnectionAcrossSkippedValues>();
  saveStreamObject(m_storage, m_parts.commonSettings);
  saveStreamObject(m_storage, m_parts.selectedObjects);
  writeRowsThrough<ChartAttributeId::SelectionMode>();
  if (!a.ValuesNotStored) {
    const ChartValueData empty{};
    // Must walk series and points exactly as writeValueCells() does, since a list carries no index
    // and is matched to its cell by position alone.
    for (int32_t i = 0; i < m_parts.series.size(); ++i) {
      const SeriesData& series = m_parts.series[i];
      for (int32_t j = 0; j < m_parts.points.size(); ++j) {
        const std::size_t at = static_cast<std::size_t>(j);
        const ChartValueData& cell = at < series.Values.size() ? series.Values[at] : empty;
        s.putBeginOfList();
        cell.getToolTip().serialize(s);
        s.put(cell.getEditMode());
        s.putEndOfList();
      }
    }
  }
  writeRowsThrough<ChartAttributeId::DonutChartInnerRadius>();
  // The fourth scale is written apart from the first three, which stand in writeValueCells().
  saveStreamObject(m_storage, m_parts.scales[3]);
  saveStreamObject(m_storage, m_parts.additionalValuesAxis);
  // Writes whatever rows are left, so a row added at the end of the table is included without a
  // change here, provided kLastChartAttribute names it and its kind is not Explicit.
  writeRowsThrough<kLastChartAttribute>();
}

}  // namespace chart
