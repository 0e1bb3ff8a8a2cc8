#include "xml/ChartChangesXml.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/ChartChangeLog.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/CompatibilityVersions.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "interactive/ChartInteractionSlots.h"
#include "module/ChartUpdateGuard.h"
#include "module/ProcessServices.h"
#include "module/XmlNamespaces.h"
#include "platform/xmob/XMLException.h"
#include "xml/ChartXmlForm.h"
#include "xml/ChartXmlParts.h"
#include "xml/ChartXmlReader.h"
#include "xml/ChartXmlWriter.h"
#include "xml/CompactChartXml.h"
#include "xml/SeriesDataXml.h"
#include "xml/ValueCellXml.h"
#include "xml/XmlErrors.h"
#include "xml/XmlTypeNames.h"

namespace chart {

namespace {

enum ChangesProperty : int32_t {
  kWholeChart = 0,
  kPointChange = 1,
  kSeriesChange = 2,
  kPoint = 3,
  kSeries = 4,
  kValue = 5,
  kNextPointId = 6,
  kNextSeriesId = 7,
};

enum CollectionChangeProperty : int32_t { kAdded = 0, kMoved = 1, kDeleted = 2 };
enum ItemProperty : int32_t { kItemId = 0, kFirstRef = 1, kSecondRef = 2 };
enum DataChangesProperty : int32_t { kCellSeries = 0, kCellPoint = 1, kCell = 2 };

constexpr int64_t kNoItem = -1;

template <class T>
std::vector<T> sorted(const auto& set) {
  std::vector<T> items(set.begin(), set.end());
  std::sort(items.begin(), items.end());
  return items;
}

/// Own series (points) by identifier, for the ids the log names. Only the identifiers are read:
/// a copy of each record would touch every text it holds. An index without a record repeats the
/// identifier before it, as a record read into the same variable would.
template <class GetId>
std::unordered_map<int64_t, int32_t> indicesById(int32_t count, GetId getId) {
  std::unordered_map<int64_t, int32_t> indices;
  int64_t id = 0;
  for (int32_t i = 0; i < count; ++i) {
    getId(i, id);
    indices.emplace(id, i);
  }
  return indices;
}

std::unordered_map<int64_t, int32_t> ownSeriesIndices(ChartInteractionSlots& chart) {
  return indicesById(chart.getStoredSeriesCount(),
                     [&](int32_t i, int64_t& id) { chart.getOwnSeriesIdAt(i, id); });
}

std::unordered_map<int64_t, int32_t> ownPointIndices(ChartInteractionSlots& chart) {
  return indicesById(chart.getStoredPointCount(),
                     [&](int32_t i, int64_t& id) { chart.getOwnPointIdAt(i, id); });
}

void writeCollectionChange(XmlObjectWriter& out, int32_t number,
                           const CollectionChangeRecord& change) {
  out.writeRecord(number, kChartNamespace, kCollectionChangeType, [&](XmlObjectWriter& record) {
    switch (change.kind) {
      case CollectionChangeRecord::kAdded:
        record.writeRecord(kAdded, kChartNamespace, kAddedItemType, [&](XmlObjectWriter& item) {
          item.writeInteger(kItemId, change.itemId);
          item.writeInteger(kFirstRef, change.firstRefId);
        });
        break;
      case CollectionChangeRecord::kMoved:
        record.writeRecord(kMoved, kChartNamespace, kMovedItemType, [&](XmlObjectWriter& item) {
          item.writeInteger(kItemId, change.itemId);
          item.writeInteger(kFirstRef, change.firstRefId);
          item.writeInteger(kSecondRef, change.secondRefId);
        });
        break;
      case CollectionChangeRecord::kDeleted:
        record.writeInteger(kDeleted, change.itemId);
        break;
    }
  });
}

/// The value cells the delta carries: those the log names and, while the chart still shows its
/// sample values, every cell of the series and points it records as added. Each side gives new
/// cells sample values of its own drawing, so only the sender's reach both copies alike.
std::unordered_set<ValueCellId, ValueCellIdHash> cellsToSend(
    ChartInteractionSlots& chart, const ChartChangeLog& log,
    const std::unordered_map<int64_t, int32_t>& series,
    const std::unordered_map<int64_t, int32_t>& points) {
  std::unordered_set<ValueCellId, ValueCellIdHash> cells = log.changedValueCells();
  if (!chart.getValuesPristine()) return cells;
  for (const CollectionChangeRecord& change : log.seriesCollectionChanges())
    if (change.kind == CollectionChangeRecord::kAdded && series.contains(change.itemId))
      for (const auto& [pointId, index] : points) cells.insert(ValueCellId(change.itemId, pointId));
  for (const CollectionChangeRecord& change : log.pointCollectionChanges())
    if (change.kind == CollectionChangeRecord::kAdded && points.contains(change.itemId))
      for (const auto& [seriesId, index] : series)
        cells.insert(ValueCellId(seriesId, change.itemId));
  return cells;
}

void writeIncrementalPart(XmlObjectWriter& out, ChartInteractionSlots& chart,
                          const ChartChangeLog& log) {
  for (const CollectionChangeRecord& change : log.pointCollectionChanges())
    writeCollectionChange(out, kPointChange, change);
  for (const CollectionChangeRecord& change : log.seriesCollectionChanges())
    writeCollectionChange(out, kSeriesChange, change);

  // Sets have no order of their own: ids go in ascending order so that two writes agree.
  const std::unordered_map<int64_t, int32_t> points = ownPointIndices(chart);
  if (!log.changedPointIds().empty()) {
    xmob::IXmobObjectType* type =
        lookupXmlObjectType(out.serializer(), kChartNamespace, kPointDataType);
    PointData record;
    for (int64_t id : sorted<int64_t>(log.changedPointIds())) {
      auto found = points.find(id);
      if (found == points.end()) continue;
      chart.getPointDataAt(found->second, record);
      writePointDataXml(out, kPoint, record, type);
    }
  }
  const std::unordered_map<int64_t, int32_t> series = ownSeriesIndices(chart);
  if (!log.changedSeriesIds().empty()) {
    xmob::IXmobObjectType* type =
        lookupXmlObjectType(out.serializer(), kChartNamespace, kSeriesDataType);
    SeriesData record;
    for (int64_t id : sorted<int64_t>(log.changedSeriesIds())) {
      auto found = series.find(id);
      if (found == series.end() && id != kSummarySeriesIdentifier) continue;
      chart.getSeriesDataAt(found == series.end() ? kSummarySeriesIndex : found->second, record);
      writeSeriesDataXml(out, kSeries, record, chart, type);
    }
  }
  for (const ValueCellId& cell : sorted<ValueCellId>(cellsToSend(chart, log, series, points))) {
    auto s = series.find(cell.first);
    auto p = points.find(cell.second);
    if (s == series.end() || p == points.end()) continue;
    const ChartValueData* data = chart.getValueData(s->second, p->second);
    if (!data) continue;
    out.writeRecord(kValue, kChartNamespace, kDataChangesType, [&](XmlObjectWriter& record) {
      record.writeInteger(kCellSeries, cell.first);
      record.writeInteger(kCellPoint, cell.second);
      writeRealDataItemXml(record, kCell, *data);
    });
  }
  out.writeInteger(kNextSeriesId, chart.getNextSeriesId());
  out.writeInteger(kNextPointId, chart.getNextPointId());
}

/// One value cell of the delta.
struct ValueChangeRecord {
  int64_t seriesId = kNoItem;
  int64_t pointId = kNoItem;
  ChartValueData cell;
};

/// Everything a delta held, read before any of it is applied.
struct ChartChanges {
  std::vector<CollectionChangeRecord> pointChanges;
  std::vector<CollectionChangeRecord> seriesChanges;
  std::vector<PointData> points;
  std::vector<SeriesData> series;
  std::vector<ValueChangeRecord> values;
  std::optional<int64_t> nextSeriesId;
  std::optional<int64_t> nextPointId;
};

int64_t readId(XmlObjectReader& in) { return in.readNumber(XmlFault::TypeError).toInt64(); }

CollectionChangeRecord readCollectionChange(XmlObjectReader& in) {
  CollectionChangeRecord change;
  bool hasChange = false;
  in.readRecord([&](int32_t number) {
    // One change per record: a second one would be applied as if it were the only one.
    if (hasChange || number < kAdded || number > kDeleted) return false;
    hasChange = true;
    change.kind = number;
    if (number == kDeleted) {
      change.itemId = readId(in);
      return true;
    }
    in.readRecord([&](int32_t item) {
      switch (item) {
        case kItemId:
          change.itemId = readId(in);
          return true;
        case kFirstRef:
          change.firstRefId = readId(in);
          return true;
        case kSecondRef:
          if (number != kMoved) return false;
          change.secondRefId = readId(in);
          return true;
      }
      return false;
    });
    return true;
  });
  if (!hasChange) in.failRead();
  return change;
}

ValueChangeRecord readValueChange(XmlObjectReader& in) {
  ValueChangeRecord change;
  in.readRecord([&](int32_t number) {
    switch (number) {
      case kCellSeries:
        change.seriesId = readId(in);
        return true;
      case kCellPoint:
        change.pointId = readId(in);
        return true;
      case kCell:
        readRealDataItemXml(in, change.cell);
        return true;
    }
    return false;
  });
  return change;
}

/// The ways in which a delta does not fit the chart it is applied to.
[[noreturn]] void refuse(XmlObjectReader& in, const char16_t* detail) {
  throw makeXmobReadError(in.reader(), {}, tql::WString(detail));
}

/// Applies one collection change through the chart's own operations, for series or points.
struct CollectionOps {
  bool (ChartInteractionSlots::*find)(int64_t, int32_t&);
  void (ChartInteractionSlots::*insert)(int32_t, SetOptions, const int64_t*);
  void (ChartInteractionSlots::*move)(int32_t, int32_t, SetOptions);
  void (ChartInteractionSlots::*remove)(int32_t, SetOptions);
  int32_t (ChartInteractionSlots::*count)();
  int32_t (ChartInteractionSlots::*otherCount)();
  void (*remakeDefault)(ChartInteractionSlots&, int32_t madeAt, int32_t index, int64_t id);
};

void remakeDefaultSeries(ChartInteractionSlots& chart, int32_t madeAt, int32_t index, int64_t id) {
  SeriesData fresh;
  chart.makeDefaultSeriesRecord(madeAt, fresh, false, false);
  fresh.Id = id;
  // The series keeps its cells: a series record's assignment takes its attributes only.
  chart.setSeriesData(index, fresh, false);
}

void remakeDefaultPoint(ChartInteractionSlots& chart, int32_t madeAt, int32_t index, int64_t id) {
  PointData fresh;
  chart.makeDefaultPointRecord(madeAt, fresh, false);
  fresh.Id = id;
  chart.setPointData(index, fresh, false);
}

constexpr CollectionOps kSeriesOps{&ChartInteractionSlots::findSeriesIndexById,
                                   &ChartInteractionSlots::insertSeries,
                                   &ChartInteractionSlots::moveSeries,
                                   &ChartInteractionSlots::deleteSeries,
                                   &ChartInteractionSlots::getStoredSeriesCount,
                                   &ChartInteractionSlots::getStoredPointCount,
                                   &remakeDefaultSeries};
constexpr CollectionOps kPointOps{&ChartInteractionSlots::findPointIndexById,
                                  &ChartInteractionSlots::insertPoint,
                                  &ChartInteractionSlots::movePoint,
                                  &ChartInteractionSlots::deletePoint,
                                  &ChartInteractionSlots::getStoredPointCount,
                                  &ChartInteractionSlots::getStoredSeriesCount,
                                  &remakeDefaultPoint};

void applyCollectionChange(XmlObjectReader& in, ChartInteractionSlots& chart,
                           const CollectionOps& ops, const CollectionChangeRecord& change) {
  auto indexOf = [&](int64_t id, int32_t& index) { return (chart.*ops.find)(id, index); };
  auto referenced = [&](int64_t id, int32_t& index) {
    index = -1;
    if (id == kNoItem) return true;
    return indexOf(id, index);
  };
  int32_t index = 0;
  int32_t first = -1;
  switch (change.kind) {
    case CollectionChangeRecord::kAdded:
      // A reference to an item of the identifier of no item would name none.
      if (change.itemId == kNoItem) refuse(in, u"an added item without an identifier");
      if (indexOf(change.itemId, index)) refuse(in, u"an added item that the chart has already");
      if (!referenced(change.firstRefId, first)) refuse(in, u"an added item after an unknown item");
      (chart.*ops.insert)(first + 1, SetOptions::silent(), &change.itemId);
      return;
    case CollectionChangeRecord::kMoved: {
      int32_t second = -1;
      if (!indexOf(change.itemId, index) || !referenced(change.firstRefId, first) ||
          !referenced(change.secondRefId, second))
        refuse(in, u"a move that names an unknown item");
      // An item that no longer stands where the record says has been moved here already.
      if (first != index - 1) return;
      (chart.*ops.move)(index, second + 1, SetOptions::silent());
      return;
    }
    case CollectionChangeRecord::kDeleted:
      if (!indexOf(change.itemId, index)) refuse(in, u"a deletion of an unknown item");
      (chart.*ops.remove)(index, SetOptions::silent());
      return;
  }
}

/// How many changes from first on add an item after the same item: a run that lands in one
/// place, each item before those added ahead of it.
std::size_t runAtOnePlace(const std::vector<CollectionChangeRecord>& changes, std::size_t first) {
  std::size_t end = first;
  while (end < changes.size() && changes[end].kind == CollectionChangeRecord::kAdded &&
         changes[end].firstRefId == changes[first].firstRefId)
    ++end;
  return end - first;
}

/// Applies a run of additions after one item as one by one would, in the order they stand in
/// at the end, so that each insertion moves only the items after the run, not those added ahead
/// of it. Refuses what one by one refuses, in the same order. Each item then gets the default
/// record it would have been made with at the run's place. False, with nothing changed, when the
/// run is to be taken one by one: at the end of the list there is nothing to move, and before
/// 8.3.10 a new item's default colour comes from the count at its making.
bool applyRunAtOnePlace(XmlObjectReader& in, ChartInteractionSlots& chart, const CollectionOps& ops,
                        const CollectionChangeRecord* run, std::size_t length) {
  int32_t anchor = -1;
  if (run[0].firstRefId != kNoItem && !(chart.*ops.find)(run[0].firstRefId, anchor)) return false;
  const int32_t at = anchor + 1;
  const int32_t count = (chart.*ops.count)();
  if (at >= count || compatibilityVersion() < kVersion8_3_10) return false;
  const int32_t otherCount = (chart.*ops.otherCount)();
  std::unordered_set<int64_t> added;
  added.reserve(length);
  for (std::size_t r = 0; r < length; ++r) {
    int32_t index = 0;
    if (run[r].itemId == kNoItem) refuse(in, u"an added item without an identifier");
    if (added.contains(run[r].itemId) || (chart.*ops.find)(run[r].itemId, index))
      refuse(in, u"an added item that the chart has already");
    added.insert(run[r].itemId);
    // The room that the r-th insertion one by one asks for.
    checkCollectionCount(int64_t{count} + static_cast<int64_t>(r) + 1, otherCount);
  }
  for (std::size_t j = 0; j < length; ++j) {
    const int64_t id = run[length - 1 - j].itemId;
    const auto index = static_cast<int32_t>(at + static_cast<int64_t>(j));
    (chart.*ops.insert)(index, SetOptions::silent(), &id);
    if (index != at) ops.remakeDefault(chart, at, index, id);
  }
  return true;
}

void applyCollectionChanges(XmlObjectReader& in, ChartInteractionSlots& chart,
                            const CollectionOps& ops,
                            const std::vector<CollectionChangeRecord>& changes) {
  for (std::size_t i = 0; i < changes.size();) {
    const std::size_t length = runAtOnePlace(changes, i);
    if (length > 1 && applyRunAtOnePlace(in, chart, ops, &changes[i], length)) {
      i += length;
      continue;
    }
    applyCollectionChange(in, chart, ops, changes[i]);
    ++i;
  }
}

/// The larger of the counter, the delta's counter and the identifiers the delta added.
int64_t counterAfter(const std::vector<CollectionChangeRecord>& changes,
                     const std::optional<int64_t>& given, int64_t counter) {
  if (given) counter = std::max(counter, *given);
  for (const CollectionChangeRecord& change : changes)
    if (change.kind == CollectionChangeRecord::kAdded) counter = std::max(counter, change.itemId);
  return counter;
}

void applyChanges(XmlObjectReader& in, ChartInteractionSlots& chart, const ChartChanges& changes) {
  // Counters that go backwards would hand out identifiers that items have already.
  if (changes.nextSeriesId && *changes.nextSeriesId < chart.getNextSeriesId())
    refuse(in, u"a series identifier counter that goes backwards");
  if (changes.nextPointId && *changes.nextPointId < chart.getNextPointId())
    refuse(in, u"a point identifier counter that goes backwards");
  applyCollectionChanges(in, chart, kPointOps, changes.pointChanges);
  applyCollectionChanges(in, chart, kSeriesOps, changes.seriesChanges);
  // The counters end past every identifier an addition brought, so that none is handed out twice.
  chart.setNextSeriesId(
      counterAfter(changes.seriesChanges, changes.nextSeriesId, chart.getNextSeriesId()));
  chart.setNextPointId(
      counterAfter(changes.pointChanges, changes.nextPointId, chart.getNextPointId()));

  // The maps are made only for what names items by identifier: a whole chart names none.
  const bool byPoint = !changes.points.empty() || !changes.values.empty();
  const bool bySeries = !changes.series.empty() || !changes.values.empty();
  const std::unordered_map<int64_t, int32_t> points =
      byPoint ? ownPointIndices(chart) : std::unordered_map<int64_t, int32_t>();
  for (const PointData& point : changes.points) {
    auto found = points.find(point.Id);
    if (found == points.end()) refuse(in, u"a change of an unknown point");
    chart.setPointData(found->second, point, false);
  }
  const std::unordered_map<int64_t, int32_t> series =
      bySeries ? ownSeriesIndices(chart) : std::unordered_map<int64_t, int32_t>();
  for (const SeriesData& record : changes.series) {
    auto found = series.find(record.Id);
    if (found == series.end() && record.Id != kSummarySeriesIdentifier)
      refuse(in, u"a change of an unknown series");
    chart.setSeriesData(found == series.end() ? kSummarySeriesIndex : found->second, record, false);
  }
  for (const ValueChangeRecord& value : changes.values) {
    auto s = series.find(value.seriesId);
    auto p = points.find(value.pointId);
    ChartValueData* cell =
        s != series.end() && p != points.end() ? chart.getValueData(s->second, p->second) : nullptr;
    if (!cell) refuse(in, u"a change of an unknown value cell");
    *cell = value.cell;
  }
}

/// Past its stream and its selection the copy is not read again. Its records go before the chart
/// makes its own from the stream, so that the chart's take their memory rather than fresh pages
/// (a large chart's stream and staged items keep the allocator from reusing it otherwise). A
/// selection is a set of identifiers, which count changes leave as it is. The copy's updates stay
/// suspended until it is let go: nothing is reported for what it gives back.
void giveBackRecords(ChartInteractionSlots& copy) {
  copy.suspendUpdates(true);
  copy.setSeriesCount(0, CountOptions().deferring());
  copy.setPointCount(0, CountOptions().deferring());
}

}  // namespace

void writeChartChangesXml(const ChartXmlParts& parts, xmob::IXmobSerializer* serializer,
                          xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                          xmob::IXmobProperty* property) {
  ChartInteractionSlots& chart = parts.chart;
  const ChartChangeLog& log = chart.changeLog();
  const bool propertiesChanged = log.havePropertiesChanged();
  const bool allDataChanged = log.hasAllDataChanged();

  xmob::IXmobObjectType* type = lookupXmlObjectType(serializer, kChartNamespace, kChartChangesType);
  if (chart.getDataHost()) chart.setHost(nullptr);
  if (property)
    writer->startProperty(property, nullptr, 0);
  else
    writer->startRootElement(kChartNamespace, kChartChangesType, type->type());
  XmlObjectWriter out(nullptr, serializer, writer, context, type);
  if (propertiesChanged || allDataChanged) {
    // Settings alone travel in the full form; with all data the binary form may stand for both.
    const ChartXmlSwitches switches{.settings = propertiesChanged,
                                    .data = allDataChanged,
                                    .compactAllowed = allDataChanged && !chart.isXmlFormOnly()};
    const core::Value value(com::queryInterface<core::IValue>(static_cast<IChart*>(&chart)));
    out.writeRecord(kWholeChart, kChartNamespace, kChartType, [&](XmlObjectWriter& whole) {
      writeChartXmlContent(whole, parts, value, switches);
    });
  }
  if (!allDataChanged && log.hasIncrementalChanges()) writeIncrementalPart(out, chart, log);
  writer->endProperty();
}

void readChartChangesXml(const ChartXmlParts& chart, xmob::IXmobSerializer* serializer,
                         xmob::IXmobReader* reader, xmob::IXmobReadContext* context) {
  XmlObjectReader in(nullptr, serializer, reader, context);
  com::ComPtr<IChart> made = createProcessObject<IChart>(ids::kCLSID_Chart);
  // The new chart reads the delta into itself, as the copy of chart.
  com::ComPtr<ChartXmlForm> copy = com::queryInterface<ChartXmlForm>(made.get());
  if (!copy) in.failRead();
  copy->readChangesFor(in, chart);
}

void readChartChangesOnto(XmlObjectReader& in, const ChartXmlParts& chartParts,
                          const ChartXmlParts& copyParts) {
  ChartInteractionSlots& chart = chartParts.chart;
  ChartInteractionSlots& copy = copyParts.chart;
  try {
    readChartStreamBytes(copyParts.binary, chartStreamBytes(chartParts.binary));
    ChartChanges changes;
    in.readRecord([&](int32_t number) {
      switch (number) {
        case kWholeChart: {
          // The whole chart takes effect at once: what follows applies on top of it.
          ChartXmlReader whole(in, copyParts, true);
          in.readRecord([&](int32_t property) { return whole.readProperty(property); });
          whole.complete();
          return true;
        }
        case kPointChange:
          changes.pointChanges.push_back(readCollectionChange(in));
          return true;
        case kSeriesChange:
          changes.seriesChanges.push_back(readCollectionChange(in));
          return true;
        case kPoint:
          readPointDataXml(in, changes.points.emplace_back());
          return true;
        case kSeries:
          readSeriesDataXml(in, changes.series.emplace_back(), copy);
          return true;
        case kValue:
          changes.values.push_back(readValueChange(in));
          return true;
        case kNextPointId:
          changes.nextPointId = readId(in);
          return true;
        case kNextSeriesId:
          changes.nextSeriesId = readId(in);
          return true;
      }
      return false;
    });
    {
      // The copy is recalculated once below, not once for each item the delta adds or moves.
      ChartUpdateGuard<IChart> batch(static_cast<IChart*>(&copy));
      applyChanges(in, copy, changes);
    }
    copy.recalculateAndRefresh(false, nullptr);
    std::vector<uint8_t> bytes = chartStreamBytes(copyParts.binary);
    giveBackRecords(copy);
    readChartStreamBytes(chartParts.binary, std::move(bytes));
    // The binary form adds its selection to the one the chart holds; the copy's is the whole one.
    if (com::ComPtr<ChartSelectedObjects> own =
            com::queryInterface<ChartSelectedObjects>(chart.getSelectedObjects()))
      own->assign(com::queryInterface<ChartSelectedObjects>(copy.getSelectedObjects()).get());
  } catch (const xml2::XMLException& caught) {
    // A parser error becomes the code-11 error that carries it; what the chart refuses passes as
    // raised, and the chart keeps its state since only the copy was touched.
    throw wrapExceptionAsXmobError(caught);
  }
}

}  // namespace chart
