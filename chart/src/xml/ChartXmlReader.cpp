/*
 * Applies the numbered properties of a "Chart" element, one after another, to an existing chart.
 * readProperty takes each number to a table row, a case of its own, a scale or sub-object helper,
 * or at last the compact form. Series and point counts are treated with care: a large count waits
 * in m_pendingCount for its records, and a grid with too many cells is kept in m_held, outside the
 * chart, until a smaller count or the value cells settle it. Both states steer the later
 * properties, so complete must run after the last one; it refuses whatever is still waiting and
 * puts identifiers and item objects in order.
 */
#include "xml/ChartXmlReader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/ChartCollectionLimits.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/CompatibilityVersions.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/IChartAxis.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartScale.h"
#include "engine/IChartToolTipSettings.h"
#include "engine/PointData.h"
#include "engine/ReferenceInterfaces.h"
#include "engine/SeriesData.h"
#include "platform/core/PlatformArray.h"
#include "platform/core/RecordValues.h"
#include "script/items/ChartItemSite.h"
#include "xml/ChartXmlAccess.h"
#include "xml/CompactChartXml.h"
#include "xml/DoubleRectXml.h"
#include "xml/SelectionXml.h"
#include "xml/SeriesDataXml.h"
#include "xml/ValueCellXml.h"

namespace chart {

using namespace chart_xml;

namespace {

// Reading one value of a kind; a value of another kind raises the read type error.
int32_t readAs(XmlObjectReader& in, IntKind) { return in.readInteger(XmlFault::TypeError); }
// Out-of-range numbers are clamped, not refused: -5 gives 0 and 5000000000 gives 4294967295. Only
// a value that is no number raises the type error.
uint32_t readAs(XmlObjectReader& in, UnsignedKind) {
  const int64_t value = in.readNumber(XmlFault::TypeError).toInt64();
  return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<uint32_t>::max()));
}
bool readAs(XmlObjectReader& in, BoolKind) { return in.readBoolean(XmlFault::TypeError); }
tql::WString readAs(XmlObjectReader& in, TextKind) { return in.readString(XmlFault::TypeError); }
core::LocalWString readAs(XmlObjectReader& in, LocalKind) {
  return in.readLocalString(XmlFault::TypeError);
}
core::Color readAs(XmlObjectReader& in, ColorKind) { return in.readColor(XmlFault::TypeError); }
core::Font readAs(XmlObjectReader& in, FontKind) { return in.readFont(XmlFault::TypeError); }
core::KyBorder readAs(XmlObjectReader& in, BorderKind) {
  return in.readBorder(XmlFault::TypeError);
}
core::KyLine readAs(XmlObjectReader& in, LineKind) { return in.readLine(XmlFault::TypeError); }
// An undefined value is valid here and means that the setting has no value; anything else that is
// not numeric is a type error.
std::optional<int32_t> readAs(XmlObjectReader& in, OptionalIntKind) {
  core::Value value = in.readDeclaredValue();
  if (value.isUndefined()) return std::nullopt;
  if (!value.isNumeric()) in.fail(XmlFault::TypeError);
  return value.getNumeric().toInt32();
}
int32_t readAs(XmlObjectReader& in, EnumKind kind) { return in.readEnum(*kind.enumeration); }


}  // namespace

// With renewSubObjects, the series design property (number 2) recreates the chart's sub-objects
// and empties the selection, and a compact form with a stream empties the selection too. Without
// it, the properties are laid over what the chart already has.
ChartXmlReader::ChartXmlReader(XmlObjectReader& in, const ChartXmlParts& chart,
                               bool renewSubObjects)
    : m_in(in),
      m_parts(chart),
      m_chart(chart.chart),
      m_renewSubObjects(renewSubObjects),
      m_guard(static_cast<IChart*>(&chart.chart)) {}

ChartXmlReader::~ChartXmlReader() = default;

// Reads the count records that a pending or held count calls for, then hands them over in one call
// to apply. The reader must stand on the first record on entry, and readOne must leave it on the
// node after its record. A fault on the way leaves the chart untouched, as nothing is applied
// before the last record is read.
template <class Record, class ReadOne, class Apply>
void ChartXmlReader::readPendingRecords(int32_t number, int32_t count, ReadOne readOne,
                                        Apply apply) {
  // Each record is read whole before the list grows for the next, so the list costs what the
  // document's records cost.
  std::vector<Record> staged;
  for (int32_t i = 0; i < count; ++i) {
    xmob::IXmobReader* reader = m_in.reader();
    // The first record needs no test, since its number brought control here. With a count of 3 and
    // only two records, the third pass meets another node and fails.
    if (i > 0 && (reader->nodeKind() != xmob::kNodeElement || reader->propertyIndex() != number))
      m_in.failRead();
    readOne(staged.emplace_back());
  }
  // From here on readProperty accepts other numbers again; after a fault above, the count stays
  // pending.
  m_pendingCount.reset();
  apply(staged);
}

// Takes all series records of the document in one call, although it is entered for the first one
// only. They go through takeCount when the count is pending or the grid is held; otherwise the
// chart already has its series, and each is overwritten as soon as its record is read.
void ChartXmlReader::readSeriesRecords() {
  // A record where the chart keeps no series records is refused before anything is read.
  if (!m_chart.getSeriesDesign()) m_in.fail(XmlFault::TypeError);
  if (m_pendingCount || m_held) {
    // A pending count here is the series count, because readProperty lets a series record through
    // only for that one. Without a pending count, the held count is the valid one, as the chart's
    // own is out of date.
    const int32_t count = m_pendingCount ? *m_pendingCount : m_held->seriesCount;
    // A record where the count says there are none marks a damaged document.
    if (count == 0) m_in.failRead();
    readPendingRecords<SeriesData>(
        kSeries, count, [&](SeriesData& read) { readSeriesDataXml(m_in, read, m_chart); },
        [&](std::vector<SeriesData>& records) { takeCount(true, count, &records, nullptr); });
    return;
  }
  const int32_t count = m_chart.getStoredSeriesCount();
  if (count == 0) m_in.failRead();
  for (int32_t i = 0; i < count; ++i) {
    // The records of one count follow each other; fewer than the count is a damaged document.
    xmob::IXmobReader* reader = m_in.reader();
    if (i > 0 && (reader->nodeKind() != xmob::kNodeElement || reader->propertyIndex() != kSeries))
      m_in.failRead();
    SeriesData read;
    readSeriesDataXml(m_in, read, m_chart);
    m_chart.setSeriesData(i, read, false);
  }
}

// The counterpart of readSeriesRecords for points, with the same three cases: pending count, held
// grid, or points that the chart already has.
void ChartXmlReader::readPointRecords() {
  if (!m_chart.getPointsDesign()) m_in.fail(XmlFault::TypeError);
  if (m_pendingCount || m_held) {
    const int32_t count = m_pendingCount ? *m_pendingCount : m_held->pointCount;
    if (count == 0) m_in.failRead();
    readPendingRecords<PointData>(
        kPoint, count, [&](PointData& read) { readPointDataXml(m_in, read); },
        [&](std::vector<PointData>& records) { takeCount(false, count, nullptr, &records); });
    return;
  }
  const int32_t count = m_chart.getStoredPointCount();
  if (count == 0) m_in.failRead();
  for (int32_t j = 0; j < count; ++j) {
    xmob::IXmobReader* reader = m_in.reader();
    if (j > 0 && (reader->nodeKind() != xmob::kNodeElement || reader->propertyIndex() != kPoint))
      m_in.failRead();
    PointData read;
    readPointDataXml(m_in, read);
    m_chart.setPointData(j, read, false);
  }
}

// The count the document has reached so far. While a grid is held the chart still has its old
// size, so limits must be checked against the held counts.
int32_t ChartXmlReader::gridCount(bool series) const {
  if (m_held) return series ? m_held->seriesCount : m_held->pointCount;
  return series ? m_chart.getStoredSeriesCount() : m_chart.getStoredPointCount();
}

// Takes a new series or point count, with its records if there are any. The chart is resized at
// once if no grid is held and the cells stay within kMaxCellsWithoutData; otherwise the count goes
// into the held grid. That grid is built as soon as a later count brings the product within the
// limit, or else when the value cells arrive. At most one of the two record lists is given, and it
// must hold count entries; held records are moved out of it.
void ChartXmlReader::takeCount(bool series, int32_t count, std::vector<SeriesData>* seriesRecords,
                               std::vector<PointData>* pointRecords) {
  // The product is formed in 64 bits: 100000 series by 100000 points are 10000000000 cells, more
  // than an int32_t holds.
  const int64_t cells = int64_t{count} * gridCount(!series);
  if (!m_held && cells <= kMaxCellsWithoutData) {
    const CountOptions options = CountOptions(SetOptions::silent()).deferring().restoringIds();
    if (series) {
      m_chart.setSeriesCount(count, options);
      if (seriesRecords)
        for (int32_t i = 0; i < count; ++i)
          m_chart.setSeriesData(i, (*seriesRecords)[static_cast<std::size_t>(i)], false);
    } else {
      m_chart.setPointCount(count, options);
      if (pointRecords)
        for (int32_t j = 0; j < count; ++j)
          m_chart.setPointData(j, (*pointRecords)[static_cast<std::size_t>(j)], false);
    }
    return;
  }
  // A new hold starts from the chart's present counts, so the dimension the document has not
  // changed keeps its size.
  if (!m_held)
    m_held =
        HeldGrid{m_chart.getStoredSeriesCount(), m_chart.getStoredPointCount(), {}, {}, {}, {}};
  HeldGrid& held = *m_held;
  if (series) {
    // New records replace the held ones. A count without records only trims them: going from 5 to
    // 3 drops the records 3 and 4, which would otherwise be set on series that do not exist.
    held.seriesCount = count;
    if (seriesRecords)
      held.series = std::move(*seriesRecords);
    else if (held.series && held.series->size() > static_cast<std::size_t>(count))
      held.series->resize(count);
  } else {
    held.pointCount = count;
    if (pointRecords)
      held.points = std::move(*pointRecords);
    else if (held.points && held.points->size() > static_cast<std::size_t>(count))
      held.points->resize(count);
  }
  // Also reached for a grid held earlier: once one count has come down far enough, there is no
  // reason to wait for the cells.
  if (cells <= kMaxCellsWithoutData) applyHeldGrid();
}

// Builds the held grid in the chart: both counts, then their records, then the current items.
void ChartXmlReader::applyHeldGrid() {
  // The hold is moved out and ended first, so gridCount and the properties that follow look at the
  // chart again.
  HeldGrid held = std::move(*m_held);
  m_held.reset();
  const CountOptions options = CountOptions(SetOptions::silent()).deferring().restoringIds();
  auto applySeries = [&] {
    m_chart.setSeriesCount(held.seriesCount, options);
    if (held.series)
      for (std::size_t i = 0; i < held.series->size(); ++i)
        m_chart.setSeriesData(static_cast<int32_t>(i), (*held.series)[i], false);
  };
  auto applyPoints = [&] {
    m_chart.setPointCount(held.pointCount, options);
    if (held.points)
      for (std::size_t j = 0; j < held.points->size(); ++j)
        m_chart.setPointData(static_cast<int32_t>(j), (*held.points)[j], false);
  };
  // The shrinking count first, so that the grid never passes through more cells than it ends with.
  if (held.pointCount < m_chart.getStoredPointCount()) {
    // From 10 series by 1000 points to 1000 by 10, points first passes through 10 by 10; series
    // first would pass through 1000 by 1000, a million cells, to end with 10000.
    applyPoints();
    applySeries();
  } else {
    applySeries();
    applyPoints();
  }
  const SetOptions silent = SetOptions::silent();
  // Set last, when the series and points they refer to exist. A current item the document did not
  // name is left as it is.
  if (held.currentSeries) m_chart.setCurrentSeries(*held.currentSeries, silent);
  if (held.currentPoint) m_chart.setCurrentPoint(*held.currentPoint, silent);
}

// Ends a hold with the cells the document brings. The whole list is read before the chart grows,
// so a damaged list does not cost a large grid.
void ChartXmlReader::readHeldValueCells() {
  // Copied because applyHeldGrid ends the hold, and the loop below still needs the point count.
  const int32_t seriesCount = m_held->seriesCount;
  const int32_t pointCount = m_held->pointCount;
  // Cells the chart has keep what the document leaves out of an item, as they do without a hold.
  std::vector<ChartValueData> cells =
      readValueCellListXml(m_in, seriesCount, pointCount, [&](int32_t s, int32_t p) {
        // Must look at the chart before applyHeldGrid resizes it: cells outside the old grid start
        // from an empty value.
        const ChartValueData* own =
            s < m_chart.getStoredSeriesCount() && p < m_chart.getStoredPointCount()
                ? m_chart.getValueData(s, p)
                : nullptr;
        return own ? *own : ChartValueData();
      });
  applyHeldGrid();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The list runs through all points of one series before the next: with 4 points, entry 6 is
    // series 1, point 2.
    const int32_t s = static_cast<int32_t>(i / static_cast<std::size_t>(pointCount));
    const int32_t p = static_cast<int32_t>(i % static_cast<std::size_t>(pointCount));
    if (ChartValueData* cell = m_chart.getValueData(s, p)) *cell = std::move(cells[i]);
  }
}

// Handles the settings that belong to a scale object, and returns false without reading anything
// if the number is not one of them. The value is read before the scale is looked up, so a chart
// without that scale still moves past the property and ignores it.
bool ChartXmlReader::readScaleSetting(int32_t number) {
  ChartInteractionSlots& c = m_chart;
  auto scale = [](IUnknown* object) {
    com::ComPtr<IChartScale> s = subObject<IChartScale>(object);
    return s;
  };
  switch (number) {
    case kShowGridLines: {
      const bool shown = m_in.readBoolean(XmlFault::TypeError);
      // The property is a boolean but the scale keeps a mode: true sets 2, false sets 1, and no
      // other mode can come from here.
      if (com::ComPtr<IChartScale> s = scale(c.getValuesScale()))
        s->setGridLinesShowMode(shown ? 2 : 1);
      return true;
    }
    case kShowSeriesScaleLabels:
    case kShowPointsScaleLabels:
    case kShowValuesScaleLabels: {
      const bool shown = m_in.readBoolean(XmlFault::TypeError);
      IUnknown* target = number == kShowSeriesScaleLabels   ? c.getSeriesScale()
                         : number == kShowPointsScaleLabels ? c.getPointsScale()
                                                            : c.getValuesScale();
      if (com::ComPtr<IChartScale> s = scale(target)) s->setLabelsShown(shown);
      return true;
    }
    case kValuesScaleLabelFormat: {
      core::LocalWString format = m_in.readLocalString(XmlFault::TypeError);
      if (com::ComPtr<IChartScale> s = scale(c.getValuesScale())) s->setLabelFormat(format);
      return true;
    }
    case kPointsScaleLabelOrientation: {
      const int32_t orientation = m_in.readEnum(xmlenum::kChartLabelsOrientation);
      if (com::ComPtr<IChartScale> s = scale(c.getPointsScale()))
        s->setLabelOrientation(orientation);
      return true;
    }
    case kPointsScale:
    case kValuesScale:
    case kSeriesScale:
    case kAdditionalValuesScale: {
      com::ComPtr<IChartScale> read = m_in.readObject<IChartScale>(XmlFault::ReadError);
      IUnknown* target = number == kPointsScale   ? c.getPointsScale()
                         : number == kValuesScale ? c.getValuesScale()
                         : number == kSeriesScale ? c.getSeriesScale()
                                                  : c.getAdditionalValuesScale();
      // The contents go into the scale the chart already has; the object read is only a source and
      // is not attached.
      if (com::ComPtr<IChartScale> s = scale(target)) s->assign(read.get());
      return true;
    }
  }
  return false;
}

// Handles the properties kept in the palettes, quality bands, axes, reference collections, tooltip
// settings and selection. Like readScaleSetting, it consumes the value before looking for its
// target, and returns false for a foreign number with the reader unmoved.
bool ChartXmlReader::readSubObject(int32_t number) {
  ChartInteractionSlots& c = m_chart;
  auto palette = [](IUnknown* object) { return subObject<IChartColorPaletteDescription>(object); };
  switch (number) {
    case kColorPalette: {
      const int32_t item = m_in.readEnum(xmlenum::kChartColorPalette);
      if (auto p = palette(c.getColorPaletteDescription())) p->setColorPalette(item);
      return true;
    }
    case kGradientPaletteMaxColors: {
      // A negative count is raised to 0 instead of being refused.
      const int32_t count = m_in.readInteger(XmlFault::TypeError);
      if (auto p = palette(c.getColorPaletteDescription()))
        p->setGradientPaletteMaxColors(std::max(count, 0));
      return true;
    }
    case kGradientPaletteStartColor:
    case kGradientPaletteEndColor: {
      const core::Color color = m_in.readColor(XmlFault::TypeError);
      if (auto p = palette(c.getColorPaletteDescription())) {
        if (number == kGradientPaletteStartColor)
          p->setGradientPaletteStartColor(color);
        else
          p->setGradientPaletteEndColor(color);
      }
      return true;
    }
    case kPaletteColors: {
      com::ComPtr<core::IPlatformArray> array =
          m_in.readObject<core::IPlatformArray>(XmlFault::TypeError);
      // Collected first and set in one call, so an element that is no colour fails the read before
      // the palette is changed.
      std::vector<core::Color> colors;
      const int32_t count = array->getCount();
      for (int32_t i = 0; i < count; ++i) {
        com::ComPtr<core::IColorValue> color = array->getAt(i).queryObject<core::IColorValue>();
        if (!color) m_in.fail(XmlFault::TypeError);
        color->get(colors.emplace_back());
      }
      if (auto p = palette(c.getColorPaletteDescription())) p->setColors(colors);
      return true;
    }
    case kColorPaletteDescription:
    case kReferenceBandsPalette: {
      com::ComPtr<IChartColorPaletteDescription> read =
          m_in.readObject<IChartColorPaletteDescription>(XmlFault::TypeError);
      if (auto p = palette(number == kColorPaletteDescription
                               ? c.getColorPaletteDescription()
                               : c.getReferenceBandsColorPaletteDescription()))
        p->assign(read.get());
      return true;
    }
    case kGaugeQualityBands: {
      com::ComPtr<IGaugeQualityBandCollection> bands =
          m_in.readObject<IGaugeQualityBandCollection>(XmlFault::TypeError);
      c.setGaugeChartQualityBands(bands.get());
      return true;
    }
    case kValuesAxis:
    case kPointsAxis:
    case kAdditionalValuesAxis: {
      com::ComPtr<IChartAxis> axis = m_in.readObject<IChartAxis>(XmlFault::ReadError);
      // Unlike a scale, an axis is handed to the chart itself, which may refuse it; a refusal is a
      // read error.
      const bool taken = number == kValuesAxis   ? c.setValuesAxis(axis.get())
                         : number == kPointsAxis ? c.setPointsAxis(axis.get())
                                                 : c.setAdditionalValuesAxis(axis.get());
      if (!taken) m_in.failRead();
      return true;
    }
    case kValuesReferenceLines:
    case kPointsReferenceLines:
    case kValuesReferenceBands:
    case kPointsReferenceBands: {
      com::ComPtr<IReferenceItemCollection> read =
          m_in.readObject<IReferenceItemCollection>(XmlFault::TypeError);
      IUnknown* own = number == kValuesReferenceLines   ? c.getValuesReferenceLines()
                      : number == kPointsReferenceLines ? c.getPointsReferenceLines()
                      : number == kValuesReferenceBands ? c.getValuesReferenceBands()
                                                        : c.getPointsReferenceBands();
      // Copies are appended, so items already in the collection stay: two existing lines and three
      // read make five.
      if (com::ComPtr<IReferenceItemCollection> collection =
              subObject<IReferenceItemCollection>(own))
        collection->appendCopiesOf(read.get());
      return true;
    }
    case kValuesToolTipShowMode:
    case kValuesToolTipFillType:
    case kShowPointsPopupReferenceLine:
    case kShowValuesPopupReferenceLine: {
      // Both popup line properties share one enumeration, so the number is needed again below to
      // pick the setter.
      const int32_t item =
          m_in.readEnum(number == kValuesToolTipShowMode   ? xmlenum::kChartValuesToolTipShowMode
                        : number == kValuesToolTipFillType ? xmlenum::kChartValuesToolTipFillType
                                                           : xmlenum::kShowChartPopupReferenceLine);
      com::ComPtr<IChartToolTipSettings> settings =
          subObject<IChartToolTipSettings>(c.getCommonSettings());
      if (!settings) return true;
      if (number == kValuesToolTipShowMode)
        settings->setValuesToolTipShowMode(item);
      else if (number == kValuesToolTipFillType)
        settings->setValuesToolTipFillType(item);
      else if (number == kShowPointsPopupReferenceLine)
        settings->setShowPointsPopupReferenceLine(item);
      else
        settings->setShowValuesPopupReferenceLine(item);
      return true;
    }
    case kSelectedObjects: {
      com::ComPtr<ChartSelectedObjects> read =
          readChartSelectedObjectsXml(m_in.serializer(), m_in.reader(), m_in.context());
      // The selection read is assigned to the chart's own selection object, which stays in place.
      if (com::ComPtr<ChartSelectedObjects> own =
              subObject<ChartSelectedObjects>(c.getSelectedObjects()))
        own->assign(read.get());
      return true;
    }
  }
  return false;
}

// Applies one property and returns true once it has been consumed, or returns false for a number
// that is no property. Order matters: counts come before their records and cells, and the designs
// before the records that depend on them.
bool ChartXmlReader::readProperty(int32_t number) {
  // Only the records of a count waiting for them may follow it.
  if (m_pendingCount && number != (m_pendingCountNumber == kSeriesCount ? kSeries : kPoint))
    m_in.failRead();
  ChartInteractionSlots& c = m_chart;
  core::Rect scratch;
  const SetOptions silent = SetOptions::silent().reportingInto(&scratch);
  switch (number) {
// Omitted and Since are not used: a value the writer would leave out is accepted if it is present.
#define CHART_XML_READ_ROW(Number, Attribute, Kind, Omitted, Since)                   \
  case Number:                                                                        \
    Access<ChartAttributeId::Attribute>::set(c, readAs(m_in, CHART_XML_KIND_##Kind)); \
    return true;
    CHART_XML_PROPERTIES(CHART_XML_READ_ROW)
#undef CHART_XML_READ_ROW
    case kNextSeriesId:
      c.setNextSeriesId(m_in.readNumber(XmlFault::TypeError).toInt64());
      return true;
    case kNextPointId:
      c.setNextPointId(m_in.readNumber(XmlFault::TypeError).toInt64());
      return true;
    case kSeriesDesign:
      if (m_renewSubObjects) {
        // Must come before the rest of the element is applied, because the sub-objects it replaces
        // would take settings already read with them. An element without the series design
        // property renews nothing.
        c.recreateSubObjects();
        // The whole chart names its selected objects only when there are any: a renewal starts
        // from none, so a selection cleared on the other side is cleared here too.
        clearSelection();
      }
      c.setSeriesDesign(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kSeriesCount:
    case kPointCount: {
      // Kept in 64 bits until it has been checked, so a count beyond the int32_t range is not cut
      // to a harmless one; the casts below rely on that check.
      const int64_t count = m_in.readNumber(XmlFault::TypeError).toInt64();
      const bool series = number == kSeriesCount;
      // Bounded before anything grows: a hostile count must not exhaust memory.
      checkCollectionCount(count, gridCount(!series));
      // Such a count takes effect only when its records prove it. Until then the chart and any
      // held grid are unchanged, and the test at the top of readProperty rejects every other
      // property.
      if (count > kMaxCountWithoutRecords) {
        m_pendingCount = static_cast<int32_t>(count);
        m_pendingCountNumber = number;
        return true;
      }
      takeCount(series, static_cast<int32_t>(count), nullptr, nullptr);
      return true;
    }
    case kSeries:
      readSeriesRecords();
      return true;
    case kSummarySeries: {
      // The summary series is a series record too, so it needs the series design like the others,
      // but it depends on no count.
      if (!c.getSeriesDesign()) m_in.fail(XmlFault::TypeError);
      SeriesData read;
      readSeriesDataXml(m_in, read, c);
      c.setSeriesData(kSummarySeriesIndex, read, false);
      return true;
    }
    case kPointsDesign:
      c.setPointsDesign(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kPoint:
      readPointRecords();
      return true;
    case kSeriesIndex:
    case kPointIndex: {
      // The index goes into the hold if there is one, since the chart may not have that series or
      // point yet.
      const int32_t index = m_in.readInteger(XmlFault::TypeError);
      // The current items of a held grid are set once it is built.
      if (m_held)
        (number == kSeriesIndex ? m_held->currentSeries : m_held->currentPoint) = index;
      else if (number == kSeriesIndex)
        c.setCurrentSeries(index, silent);
      else
        c.setCurrentPoint(index, silent);
      return true;
    }
    case kShowTitle:
      c.setShowTitle(m_in.readBoolean(XmlFault::TypeError), silent);
      return true;
    case kShowLegend:
      c.setShowLegend(m_in.readBoolean(XmlFault::TypeError), silent);
      return true;
    case kBaseValue:
      c.setBaseValue(m_in.readNumberInDoubleRange(XmlFault::TypeError), silent);
      return true;
    case kAutoMaxValue:
      c.setAutoMaxValue(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kMaxValue:
      c.setMaxValue(m_in.readNumberInDoubleRange(XmlFault::TypeError), silent);
      return true;
    case kAutoMinValue:
      c.setAutoMinValue(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kMinValue:
      c.setMinValue(m_in.readNumberInDoubleRange(XmlFault::TypeError), silent);
      return true;
    case kAreasPlaced:
      c.setAreasPlaced(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kTitleAreaCoordinatesSet:
      c.setTitleAreaCoordinatesSet(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kLegendAreaCoordinatesSet:
      c.setLegendAreaCoordinatesSet(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kPlotAreaCoordinatesSet:
      c.setPlotAreaCoordinatesSet(m_in.readBoolean(XmlFault::TypeError));
      return true;
    case kPlotAreaCoordinates:
    case kLegendAreaCoordinates:
    case kTitleAreaCoordinates: {
      auto get = number == kPlotAreaCoordinates     ? &IChart::getPlotAreaCoordinates
                 : number == kLegendAreaCoordinates ? &IChart::getLegendAreaCoordinates
                                                    : &IChart::getTitleAreaCoordinates;
      // Starts from the stored coordinates, which the element is then read over.
      XmlDoubleRect rect = areaRect(c, get);
      readDoubleRectXml(m_in, rect);
      if (number == kPlotAreaCoordinates)
        c.setPlotAreaCoordinates(rect.left, rect.right, rect.top, rect.bottom, false);
      else if (number == kLegendAreaCoordinates)
        c.setLegendAreaCoordinates(rect.left, rect.right, rect.top, rect.bottom, false);
      else
        c.setTitleAreaCoordinates(rect.left, rect.right, rect.top, rect.bottom, false);
      return true;
    }
    case kValueCellsFlag:
    case kValueCells:
      // Cells of a chart whose values come from elsewhere are not the document's to set.
      if (c.getValuesNotStored()) {
        // The element must still be passed over, because returning true tells the caller that it
        // has been consumed.
        m_in.skip();
        return true;
      }
      if (number == kValueCellsFlag)
        c.setValuesPristine(m_in.readBoolean(XmlFault::TypeError));
      else if (m_held)
        readHeldValueCells();
      else
        readRealDataItemsXml(m_in, c);
      return true;
    case kResetStamp:
      // Uses the table's unsigned reading, so a value out of range is clamped here as well.
      c.setResetStamp(readAs(m_in, UnsignedKind{}));
      return true;
    case kReserved:
      // The value is read only to move past it; nothing in the chart changes.
      m_in.readDeclaredValue();
      return true;
    case kLegendAreaPlacement:
      c.setLegendAreaPlacement(m_in.readEnum(xmlenum::kChartLegendPlacement), silent);
      return true;
    case kPlotAreaPlacement:
      c.setPlotAreaPlacement(m_in.readEnum(xmlenum::kChartPlotAreaPlacement), silent);
      return true;
    case kTitleAreaPlacement:
      c.setTitleAreaPlacement(m_in.readEnum(xmlenum::kChartTitleAreaPlacement), silent);
      return true;
  }
  // Both helpers leave the reader alone for a foreign number, so trying them in turn is harmless.
  if (readScaleSetting(number) || readSubObject(number)) return true;
  if (number > kLastProperty || number < 0) return false;
  // The compact form: the binary form takes effect at once, later properties apply on top.
  CompactChartForm form;
  // Of the numbers 0 to 168, only 160 and 161 get this far; all others have been handled above.
  if (!readCompactChartProperty(m_in, number, form)) return false;
  // The binary form brings its own counts and cells: a grid held so far is replaced by them.
  m_held.reset();
  // Its selection is added to the chart's: where the chart is renewed, the form's is the whole.
  if (m_renewSubObjects && form.hasStream) clearSelection();
  // Comes after the hold and the selection have been cleared, so that neither can affect what the
  // binary form brings.
  applyCompactChartForm(m_parts.binary, c, form);
  return true;
}

// Empties the selection object in place and does nothing when the chart has none.
void ChartXmlReader::clearSelection() {
  if (com::ComPtr<ChartSelectedObjects> selection =
          subObject<ChartSelectedObjects>(m_chart.getSelectedObjects()))
    selection->clear();
}

// Must be called once, after the last property. It first refuses an unfinished document, then does
// the work that needs the final set of series and points.
void ChartXmlReader::complete() {
  // A count still waiting means its records never came; a grid still held means that neither cells
  // nor a smaller count followed.
  if (m_pendingCount || m_held) m_in.failRead();
  if (m_chart.hostCompatibilityVersion() >= kVersion8_3_10) {
    // Without a design there are no records to bring colours, so from host compatibility 8.3.10 on
    // they are taken from the palette. Series and points are decided separately.
    if (!m_chart.getSeriesDesign()) m_chart.applyPaletteColorsToSeries();
    if (!m_chart.getPointsDesign()) m_chart.applyPaletteColorsToPoints();
  }
  // Whatever the design: a count whose records the document leaves out keeps the provisional
  // identifiers it derived from the counter, which a counter the document leaves out or gives too
  // low takes down to the summary's and below; and records may bring identifiers past the counter.
  // The identifiers of a whole document are unique already and left as they are.
  m_chart.ensureUniqueSeriesIds();
  m_chart.ensureUniquePointIds();
  // The records read carry their own identifiers.
  m_parts.items.dropStaleItemObjects();
}

// Reads a whole element onto a chart without renewing its sub-objects. If a property fails,
// complete is not reached, and the chart is left partly filled for the caller to discard.
void readChartXmlElement(XmlObjectReader& in, const ChartXmlParts& chart) {
  ChartXmlReader apply(in, chart, false);
  in.readProperties([&](int32_t number) { return apply.readProperty(number); });
  apply.complete();
}

}  // namespace chart
