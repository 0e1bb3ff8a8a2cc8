/*
 * Writes a dendrogram to XML and reads one back, with the same property numbers on both sides.
 * Writing goes through the chart, the item store, the link store and then the plain settings.
 * Reading applies the chart and settings to a new dendrogram as they are met, but holds the two
 * stores back until the element is finished. Both stores pass through one pair of functions,
 * writeStore and readStore, steered by a StoreKind. Inside a store, entries refer to colour pairs
 * by index, so the order of the colour records must survive the round trip.
 */
#include "dendrogram/DendrogramXml.h"

#include <vector>

#include "chartobject/ChartItemEntryXml.h"
#include "chartobject/ChartItemStore.h"
#include "chartobject/ChartItemStorePartXml.h"
#include "dendrogram/Dendrogram.h"
#include "dendrogram/DendrogramLinkInterfaces.h"
#include "engine/IChart.h"
#include "module/ProcessServices.h"
#include "module/XmlNamespaces.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {

constexpr const char16_t* kElementsType = u"DendrogramElements";
constexpr const char16_t* kLinksType = u"DendrogramLinks";
constexpr const char16_t* kDimensionValueType = u"DendrogramDimensionValue";
constexpr const char16_t* kLinkValueType = u"DendrogramLinkValue";
constexpr const char16_t* kContentType = u"DendrogramContent";

// Numbers of the dendrogram's own XML properties. The writer emits them in rising order from 0 to
// 9 and the reader switches on them, so a changed number affects both sides.
enum DendrogramProperty : int32_t {
  kChart = 0,
  kElements = 1,
  kLinks = 2,
  kOrientation = 3,
  kScaleKeeping = 4,
  kScaleItemCount = 5,
  kItemMinWidth = 6,
  kLineColor = 7,
  kLinkLines = 8,
  kVerticalLabels = 9,
};


// Beyond the properties every item entry has, a link's entry carries its two items and their
// distance.
enum LinkEntryProperty : int32_t {
  kFirstItem = 11,
  kSecondItem = 12,
  kDistance = 13,
};

enum ContentProperty : int32_t { kColor = 0, kSecondColor = 1 };

/// What tells the two stores apart: their part and entry types and the classes of store and entry.
struct StoreKind {
  const char16_t* partType;
  const char16_t* entryType;
  CLSID storeClsid;
  CLSID entryClsid;
  // Lets readEntry turn down the link properties in an item store; the writer goes by the entry's
  // interface instead.
  bool links;
};

constexpr StoreKind kItemKind{kElementsType, kDimensionValueType, ids::kCLSID_DendrogramItemStore,
                              ids::kCLSID_DendrogramItem, false};
constexpr StoreKind kLinkKind{kLinksType, kLinkValueType, ids::kCLSID_DendrogramLinkStore,
                              ids::kCLSID_DendrogramLink, true};


// Writing.

void writeEntry(XmlObjectWriter& out, uint32_t key, IChartItem& item) {
  writeChartItemEntryXml(out, key, item);
  // An entry that does not offer IDendrogramLink gets the shared properties alone.
  if (com::ComPtr<IDendrogramLink> link = com::queryInterface<IDendrogramLink>(&item)) {
    out.writeInteger(kFirstItem, link->getFirstItem());
    out.writeInteger(kSecondItem, link->getSecondItem());
    out.writeNumber(kDistance, core::Numeric(link->getDistance()));
  }
}

void writeStore(XmlObjectWriter& out, int32_t number, const StoreKind& kind,
                IChartItemStore* store) {
  com::ComPtr<ChartItemStoreAccess> access = com::queryInterface<ChartItemStoreAccess>(store);
  if (!access)
    throw makeXmobWriteTypeError(out.binding(), core::Value(),
                                 u"the dendrogram has no store to write");
  // The entries carry indexes into the pairs written, so the table holds exactly the pairs in use
  // before anything is written; a write that fails later leaves a consistent, compacted store.
  store->compactColors();
  out.writeRecord(number, kChartNamespace, kind.partType, [&](XmlObjectWriter& part) {
    part.writeBoolean(kStorePartSampleData, access->isSampleData());
    // Looked up once, ahead of the loop, and reused for each entry of the store.
    xmob::IXmobObjectType* entryType =
        lookupXmlObjectType(out.serializer(), kChartNamespace, kind.entryType);
    for (const auto& [key, item] : access->itemMap())
      part.writeRecord(kStorePartEntry, entryType,
                       [&](XmlObjectWriter& entry) { writeEntry(entry, key, *item); });
    const ChartItemColors& colors = access->colorTable();
    xmob::IXmobObjectType* contentType =
        lookupXmlObjectType(out.serializer(), kChartNamespace, kContentType);
    // The position is the index: pairs must be written in table order, because nothing in a record
    // says which pair it is. For example, the third record is read back as index 2.
    for (uint32_t i = 0; i < colors.count(); ++i) {
      const ChartItemColorPair& pair = colors.pairAt(i);
      part.writeRecord(kStorePartColorRecord, contentType, [&](XmlObjectWriter& content) {
        content.writeColor(kColor, pair.first);
        content.writeColor(kSecondColor, pair.second);
      });
    }
    part.writeBoolean(kStorePartAutoText, store->isAutoText());
    part.writeBoolean(kStorePartCollapsedSubstituteMode, store->isCollapsedSubstituteMode());
  });
}

// Reading.

/// Reads one entry's properties into item and its key (left as it is when the entry has none).
void readEntry(XmlObjectReader& in, const StoreKind& kind, IChartItem& item, uint32_t& key) {
  bool keyed = false;
  com::ComPtr<IDendrogramLink> link = com::queryInterface<IDendrogramLink>(&item);
  in.readRecord([&](int32_t number) {
    // The shared reader goes first. A number it does not claim, say 12, sets the second item in a
    // link store and is reported as unhandled in an item store.
    if (readChartItemEntryProperty(in, number, item, key, keyed)) return true;
    if (!kind.links || !link) return false;
    switch (number) {
      case kFirstItem:
        link->setFirstItem(unsigned32Of(in.readNumber(XmlFault::TypeError)));
        return true;
      case kSecondItem:
        link->setSecondItem(unsigned32Of(in.readNumber(XmlFault::TypeError)));
        return true;
      case kDistance:
        link->setDistance(in.readFiniteDouble(XmlFault::TypeError));
        return true;
    }
    return false;
  });
}

/// A new store of kind read from the current element; an entry without its key is filed under
/// key 0, in place of the root, and a store that is not one tree under its root is refused.
com::ComPtr<IChartItemStore> readStore(XmlObjectReader& in, const StoreKind& kind) {
  // Starts from a new store, so a read that fails partway leaves no half-filled store in a
  // dendrogram.
  com::ComPtr<IChartItemStore> store = createProcessObject<IChartItemStore>(kind.storeClsid);
  com::ComPtr<ChartItemStoreAccess> access = com::queryInterface<ChartItemStoreAccess>(store.get());
  if (!access) in.failRead();
  std::vector<ChartItemColorPair> pairs;
  // Set by the first colour record. Without one, the new store keeps the colour table it was
  // created with instead of getting an empty one.
  bool pairsRead = false;
  const uint32_t nextId = readChartItemStorePart(
      in, *store, kind.entryClsid,
      [&](IChartItem& item, uint32_t& key) { readEntry(in, kind, item, key); },
      [&] {
        ChartItemColorPair pair;
        in.readRecord([&](int32_t part) {
          if (part == kColor)
            pair.first = in.readColor(XmlFault::TypeError);
          else if (part == kSecondColor)
            pair.second = in.readColor(XmlFault::TypeError);
          else
            return false;
          return true;
        });
        // Appending keeps the order of the records, which the entries' indexes depend on.
        pairs.push_back(pair);
        pairsRead = true;
      },
      [](const ChartItemIdMap&) {});
  // Both assignments wait until the part is read: the next id is the part reader's result, and the
  // pairs are complete once it returns.
  access->setNextId(nextId);
  if (pairsRead) access->colorTable().assign(std::move(pairs));
  return store;
}

}  // namespace

void writeDendrogramXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                        xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                        const core::Value& value) {
  com::ComPtr<IDendrogram> dendrogram = value.queryObject<IDendrogram>();
  com::ComPtr<IChartObject> object = com::queryInterface<IChartObject>(dendrogram.get());
  // Both interfaces are required: the settings come from IDendrogram and the chart from
  // IChartObject. Anything else is rejected before any output.
  if (!dendrogram || !object) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  out.writeObject(kChart, object->getChartUnknown());
  // Writing can change the dendrogram's stores, since writeStore compacts each one's colours
  // first.
  writeStore(out, kElements, kItemKind, dendrogram->getItemStore());
  writeStore(out, kLinks, kLinkKind, dendrogram->getLinkStore());
  out.writeEnum(kOrientation, xmlenum::kDendrogramOrientation, dendrogram->getOrientation());
  out.writeEnum(kScaleKeeping, xmlenum::kDendrogramScaleKeeping, dendrogram->getScaleKeeping());
  out.writeInteger(kScaleItemCount, dendrogram->getScaleItemCount());
  out.writeNumber(kItemMinWidth, core::Numeric(dendrogram->getItemMinWidth()));
  core::Color lineColor;
  dendrogram->getLineColor(lineColor);
  out.writeColor(kLineColor, lineColor);
  out.writeLine(kLinkLines, dendrogram->getLinkLines());
  out.writeBoolean(kVerticalLabels, dendrogram->getVerticalLabels());
}

void readDendrogramXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                       core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IDendrogram> made = Dendrogram::create();
  if (!made) in.failRead();
  // The pointer made keeps the object alive; if a later read throws, its release discards the
  // unfinished dendrogram and result stays unassigned.
  Dendrogram& dendrogram = static_cast<Dendrogram&>(*made);
  // The stores are installed after the whole element was read, item store first, so the link
  // store is bound to the items that were read.
  com::ComPtr<IChartItemStore> itemStore;
  com::ComPtr<IChartItemStore> linkStore;
  in.readProperties([&](int32_t number) {
    switch (number) {
      case kChart: {
        com::ComPtr<IChart> chart = in.readObject<IChart>(XmlFault::TypeError);
        dendrogram.setChart(chart.get());
        return true;
      }
      case kElements:
        // Kept aside, so the order of the two store elements does not matter: links read before
        // items still wait for them.
        itemStore = readStore(in, kItemKind);
        return true;
      case kLinks:
        linkStore = readStore(in, kLinkKind);
        return true;
      case kOrientation:
        dendrogram.setOrientation(in.readEnum(xmlenum::kDendrogramOrientation));
        return true;
      case kScaleKeeping:
        dendrogram.setScaleKeeping(in.readEnum(xmlenum::kDendrogramScaleKeeping));
        return true;
      case kScaleItemCount:
        dendrogram.setScaleItemCount(unsigned32Of(in.readNumber(XmlFault::TypeError)));
        return true;
      case kItemMinWidth:
        dendrogram.setItemMinWidth(in.readFiniteDouble(XmlFault::TypeError));
        return true;
      case kLineColor:
        dendrogram.setLineColor(in.readColor(XmlFault::TypeError));
        return true;
      case kLinkLines:
        dendrogram.setLinkLines(in.readLine(XmlFault::TypeError));
        return true;
      case kVerticalLabels:
        dendrogram.setVerticalLabels(in.readBoolean(XmlFault::TypeError));
        return true;
    }
    // Tells the property reader that the number is unknown here.
    return false;
  });
  // When a store element was absent, its setter is skipped and the new dendrogram stays with what
  // it was created with.
  if (itemStore) dendrogram.setItemStore(itemStore.get());
  if (linkStore) dendrogram.setLinkStore(linkStore.get());
  // Recalculation works on the chart, stores and settings just read, so it follows them; the
  // loaded flag and the result come after it.
  dendrogram.recalculate();
  dendrogram.setLoaded(true);
  result.assign(made.get());
}

}  // namespace chart
