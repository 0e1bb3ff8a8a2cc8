/*
 * Turns a chart's point or series store into one XML element and builds a new store from such an
 * element. Both directions are templates over the colour record type, and a StoreForm supplies
 * what differs between the two kinds: type names, class ids and the colour members. Entries refer
 * to colour records by index, so writing compacts the colour table first and then emits entries
 * and records from that state. Reading hands callbacks to readChartItemStorePart, keeps the
 * records aside, and puts them into the new store's table once the element has been read and its
 * colour indexes checked.
 */
#include "gantt/xml/GanttItemStoreXml.h"

#include <vector>

#include "chartobject/ChartItemEntryXml.h"
#include "chartobject/ChartItemStore.h"
#include "chartobject/ChartItemStorePartXml.h"
#include "gantt/GanttChartPoint.h"
#include "gantt/GanttChartSeries.h"
#include "gantt/GanttColorRecords.h"
#include "module/ProcessServices.h"
#include "module/XmlNamespaces.h"
#include "platform/com/ids/GanttItemIds.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {


// A point's entry carries its font and picture after the shared properties.
enum PointEntryProperty : int32_t { kFont = 11, kPicture = 12 };

/// The types, classes and record colours of one kind of store.
template <class Record>
struct StoreForm {
  const char16_t* partType;
  const char16_t* entryType;
  const char16_t* recordType;
  CLSID storeClsid;
  CLSID itemClsid;
  // The position in this list is the property number of the colour inside a record element, for
  // writing and reading alike: with the point form, textColor stands at index 3 and is property 3.
  // Reordering the members changes the XML format.
  std::vector<core::Color Record::*> colors;
  // Supplies the record that reading starts from, so a colour its element leaves out keeps the
  // value given here.
  Record (*freshRecord)();
};

const StoreForm<GanttItemColors>& pointForm() {
  static const StoreForm<GanttItemColors> form{
      u"ChartPoints",
      u"PointDimensionValue",
      u"GanttChartPointValueContent",
      ids::kCLSID_GanttChartPointStore,
      ids::kCLSID_GanttChartPoint,
      {&GanttItemColors::color, &GanttItemColors::secondColor, &GanttItemColors::backColor,
       &GanttItemColors::textColor},
      &GanttChartPoint::freshColorRecord};
  return form;
}

const StoreForm<GanttSeriesColors>& seriesForm() {
  static const StoreForm<GanttSeriesColors> form{
      u"ChartSeries",
      u"SeriesDimensionValue",
      u"GanttChartSeriesValueContent",
      ids::kCLSID_GanttChartSeriesStore,
      ids::kCLSID_GanttChartSeries,
      {&GanttSeriesColors::color, &GanttSeriesColors::secondColor,
       &GanttSeriesColors::betweenIntervalsHatchColor},
      &GanttChartSeries::freshColorRecord};
  return form;
}

// Gives null when the store's table holds records of another type, for example a series store met
// with the point form. Both callers turn null into an error before they write or read anything of
// the store.
template <class Record>
ColorRecordTable<Record>* recordTableOf(ChartItemStoreAccess& access) {
  return dynamic_cast<ColorRecordTable<Record>*>(&access.colorRecordTable());
}

[[noreturn]] void failShape(XmlObjectReader& in, const char16_t* detail) {
  throw makeXmobReadError(in.reader(), {}, tql::WString(detail));
}

template <class Record>
void writeStore(XmlObjectWriter& out, int32_t number, const StoreForm<Record>& form,
                IChartItemStore* store) {
  com::ComPtr<ChartItemStoreAccess> access = com::queryInterface<ChartItemStoreAccess>(store);
  ColorRecordTable<Record>* records = access ? recordTableOf<Record>(*access) : nullptr;
  if (!records)
    throw makeXmobWriteTypeError(out.binding(), core::Value(),
                                 u"the Gantt chart has no store to write");
  // Has to come before the entries, because compaction may renumber the colour ids they carry. The
  // records pointer was taken earlier and is used afterwards, so compaction must keep the same
  // table object.
  store->compactColors();
  out.writeRecord(number, kChartNamespace, form.partType, [&](XmlObjectWriter& part) {
    part.writeBoolean(kStorePartSampleData, access->isSampleData());
    xmob::IXmobObjectType* entryType =
        lookupXmlObjectType(out.serializer(), kChartNamespace, form.entryType);
    for (const auto& [key, item] : access->itemMap())
      part.writeRecord(kStorePartEntry, entryType, [&](XmlObjectWriter& entry) {
        writeChartItemEntryXml(entry, key, *item);
        // Only an item that offers the point attributes gets a font and a picture; other entries
        // end after the shared properties.
        if (com::ComPtr<IGanttChartPointAttributes> point =
                com::queryInterface<IGanttChartPointAttributes>(item.get())) {
          entry.writeFont(kFont, point->getFont());
          entry.writePicture(kPicture, point->getPicture());
        }
      });
    xmob::IXmobObjectType* recordType =
        lookupXmlObjectType(out.serializer(), kChartNamespace, form.recordType);
    // A record element carries no index of its own. Its place in this sequence is the index the
    // entries use, so the third record written is colour 2 and none may be skipped.
    for (uint32_t i = 0; i < records->count(); ++i) {
      const Record& record = records->recordAt(i);
      part.writeRecord(kStorePartColorRecord, recordType, [&](XmlObjectWriter& content) {
        for (std::size_t c = 0; c < form.colors.size(); ++c)
          content.writeColor(static_cast<int32_t>(c), record.*form.colors[c]);
      });
    }
    part.writeBoolean(kStorePartAutoText, store->isAutoText());
    part.writeBoolean(kStorePartCollapsedSubstituteMode, store->isCollapsedSubstituteMode());
  });
}

/// The shared entry properties, and a point's font and picture. An entry without its key goes
/// under key 0, in the place of the root.
void readEntry(XmlObjectReader& in, IChartItem& item, uint32_t& key) {
  bool keyed = false;
  com::ComPtr<IGanttChartPointAttributes> point =
      com::queryInterface<IGanttChartPointAttributes>(&item);
  // The shared reader gets each number first, and the font and picture are tried only for what it
  // declines. Returning false reports a number nobody here knows, which for an item without point
  // attributes includes 11 and 12.
  in.readRecord([&](int32_t number) {
    if (readChartItemEntryProperty(in, number, item, key, keyed)) return true;
    if (!point) return false;
    if (number == kFont)
      point->setFont(in.readFont(XmlFault::TypeError));
    else if (number == kPicture)
      point->setPicture(in.readPicture(XmlFault::TypeError));
    else
      return false;
    return true;
  });
}

template <class Record>
com::ComPtr<IChartItemStore> readStore(XmlObjectReader& in, const StoreForm<Record>& form) {
  com::ComPtr<IChartItemStore> store = createProcessObject<IChartItemStore>(form.storeClsid);
  com::ComPtr<ChartItemStoreAccess> access = com::queryInterface<ChartItemStoreAccess>(store.get());
  ColorRecordTable<Record>* table = access ? recordTableOf<Record>(*access) : nullptr;
  if (!table) in.failRead();
  std::vector<Record> records;
  // Tells an element without colour records from one that has them. Without any, the new store
  // keeps the table it was created with, and the indexes are checked against that table.
  bool recordsRead = false;
  const uint32_t nextId = readChartItemStorePart(
      in, *store, form.itemClsid,
      [&](IChartItem& item, uint32_t& key) { readEntry(in, item, key); },
      [&] {
        Record record = form.freshRecord();
        in.readRecord([&](int32_t part) {
          // Properties 0 to 3 are colours of a point record and 0 to 2 of a series record; any
          // other number is declined.
          if (part < 0 || static_cast<std::size_t>(part) >= form.colors.size()) return false;
          record.*form.colors[part] = in.readColor(XmlFault::TypeError);
          return true;
        });
        records.push_back(record);
        recordsRead = true;
      },
      // The binary form refuses an item that names a colour record the table does not hold; so
      // does this one.
      [&](const ChartItemIdMap& items) {
        // With three records read, colour ids 0 to 2 pass and 3 is refused. The check needs the
        // records still in the local vector, so it has to run before they are moved into the
        // table.
        const std::size_t recordCount = recordsRead ? records.size() : table->count();
        for (const auto& [id, item] : items) {
          com::ComPtr<ChartItemColorRef> color = com::queryInterface<ChartItemColorRef>(item.get());
          if (color && color->getColorId() >= recordCount)
            failShape(in, u"an item of the Gantt chart names a colour record that is not there");
        }
      });
  // Reached only when the whole element was read without an exception, so a store that failed half
  // way is released instead of returned.
  access->setNextId(nextId);
  if (recordsRead) table->assign(std::move(records));
  return store;
}

}  // namespace

void writeGanttStoreXml(XmlObjectWriter& out, int32_t number, GanttStoreKind kind,
                        IChartItemStore* store) {
  if (kind == GanttStoreKind::Points)
    writeStore(out, number, pointForm(), store);
  else
    writeStore(out, number, seriesForm(), store);
}

com::ComPtr<IChartItemStore> readGanttStoreXml(XmlObjectReader& in, GanttStoreKind kind) {
  return kind == GanttStoreKind::Points ? readStore(in, pointForm()) : readStore(in, seriesForm());
}

}  // namespace chart
