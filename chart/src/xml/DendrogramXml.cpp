/*
 * Turns a dendrogram into numbered XML properties and back. Writing goes from the dendrogram to
 * its two stores, one of items and one of links, and from each store to its entries and colour
 * pairs; a StoreKind handed along lets both stores share one writer and one reader. Reading builds
 * new objects, checks the tree of each store before passing it on, and installs the stores only
 * when the whole element was read. The result is assigned last, so a failed read leaves it
 * unchanged.
 */
#include "xml/DendrogramXml.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "dendrogram/ChartItemStore.h"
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

// These numbers are the format itself: writer and reader share them, so changing one makes
// documents already written unreadable or misread. Each enumeration numbers the parts of a
// different element, which is why zero recurs.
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

enum StoreProperty : int32_t {
  kSampleData = 0,
  kEntry = 1,
  kColorPair = 2,
  kAutoText = 3,
  kCollapsedSubstituteMode = 4,
};

// The order matters to readEntry, which takes every number above kFlags for a link property. A new
// property common to both kinds of entry therefore cannot just be appended at the end.
enum EntryProperty : int32_t {
  kKey = 0,
  kId = 1,
  kParentId = 2,
  kFirstChildId = 3,
  kNextSiblingId = 4,
  kLastChildId = 5,
  kValue = 6,
  kText = 7,
  kDetails = 8,
  kColorId = 9,
  kFlags = 10,
  kFirstItem = 11,
  kSecondItem = 12,
  kDistance = 13,
};

enum ContentProperty : int32_t { kColor = 0, kSecondColor = 1 };

// The largest id or key an entry can carry, and the ceiling at which the next free id stops.
constexpr uint32_t kLastId = std::numeric_limits<uint32_t>::max();

/// What tells the two stores apart: their part and entry types and the classes of store and entry.
struct StoreKind {
  const char16_t* partType;
  const char16_t* entryType;
  CLSID storeClsid;
  CLSID entryClsid;
  // Whether entries of this store may carry the link properties, those numbered above kFlags.
  bool links;
};

constexpr StoreKind kItemKind{kElementsType, kDimensionValueType, ids::kCLSID_DendrogramItemStore,
                              ids::kCLSID_DendrogramItem, false};
constexpr StoreKind kLinkKind{kLinksType, kLinkValueType, ids::kCLSID_DendrogramLinkStore, ids::kCLSID_DendrogramLink,
                              true};

// Brings a number from the document into the unsigned 32-bit range instead of refusing it: -5
// becomes 0 and 5000000000 becomes 4294967295. The clamp works on the 64-bit value before the
// cast, since the cast alone would turn 5000000000 into 705032704.
uint32_t unsignedOf(const core::Numeric& number) {
  return static_cast<uint32_t>(std::clamp<int64_t>(number.toInt64(), 0, kLastId));
}

// Writing.

void writeEntry(XmlObjectWriter& out, uint32_t key, IChartItem& item) {
  // The key is the entry's place in the store's map and is written apart from the item's own id;
  // the reader likewise files the entry by key and sets the id separately.
  out.writeInteger(kKey, key);
  out.writeInteger(kId, item.getId());
  out.writeInteger(kParentId, item.getParentId());
  out.writeInteger(kFirstChildId, item.getFirstChildId());
  out.writeInteger(kNextSiblingId, item.getNextSiblingId());
  out.writeInteger(kLastChildId, item.getLastChildId());
  core::GenericValue value;
  item.getValue(value);
  // An empty value is left out, so on reading no setter is called for it and the new item keeps
  // its initial value. The details below follow the same rule.
  if (!value.isEmpty()) out.writeValue(kValue, value, xmob::kWriteAnyType);
  out.writeLocalString(kText, item.getText());
  core::GenericValue details;
  item.getDetails(details);
  if (!details.isEmpty()) out.writeValue(kDetails, details, xmob::kWriteAnyType);
  com::ComPtr<ChartItemColorRef> color = com::queryInterface<ChartItemColorRef>(&item);
  // An item without the colour interface still gets the property, with index 0.
  out.writeInteger(kColorId, color ? color->getColorId() : 0);
  out.writeInteger(kFlags, item.getFlags());
  // The object decides here, not the store kind: whatever offers the link interface gets the three
  // extra properties.
  if (com::ComPtr<IDendrogramLink> link = com::queryInterface<IDendrogramLink>(&item)) {
    out.writeInteger(kFirstItem, link->getFirstItem());
    out.writeInteger(kSecondItem, link->getSecondItem());
    out.writeNumber(kDistance, core::Numeric(link->getDistance()));
  }
}

void writeStore(XmlObjectWriter& out, int32_t number, const StoreKind& kind, IChartItemStore* store) {
  com::ComPtr<ChartItemStoreAccess> access = com::queryInterface<ChartItemStoreAccess>(store);
  // Tested before the record is opened, so a refused store leaves no half-written part behind.
  if (!access) throw makeXmobWriteTypeError(out.binding(), core::Value(), u"the dendrogram has no store to write");
  // The entries carry indexes into the pairs written, so the table holds exactly the pairs in use
  // before anything is written; a write that fails later leaves a consistent, compacted store.
  store->compactColors();
  out.writeRecord(number, kChartNamespace, kind.partType, [&](XmlObjectWriter& part) {
    part.writeBoolean(kSampleData, access->isSampleData());
    // Looked up once ahead of the loop and used for every entry; the content type below is treated
    // the same way.
    xmob::IXmobObjectType* entryType = lookupXmlObjectType(out.serializer(), kChartNamespace, kind.entryType);
    for (const auto& [key, item] : access->itemMap())
      part.writeRecord(kEntry, entryType, [&](XmlObjectWriter& entry) { writeEntry(entry, key, *item); });
    const ChartItemColors& colors = access->colorTable();
    xmob::IXmobObjectType* contentType = lookupXmlObjectType(out.serializer(), kChartNamespace, kContentType);
    // A pair has no number of its own in the document: its position is its index. The reader
    // appends pairs in document order, so the third pair written comes back at index 2, where the
    // entries' colour indexes expect it.
    for (uint32_t i = 0; i < colors.count(); ++i) {
      const ChartItemColorPair& pair = colors.pairAt(i);
      part.writeRecord(kColorPair, contentType, [&](XmlObjectWriter& content) {
        content.writeColor(kColor, pair.first);
        content.writeColor(kSecondColor, pair.second);
      });
    }
    part.writeBoolean(kAutoText, store->isAutoText());
    part.writeBoolean(kCollapsedSubstituteMode, store->isCollapsedSubstituteMode());
  });
}

// Reading.

[[noreturn]] void failShape(XmlObjectReader& in, const char16_t* detail) {
  throw makeXmobReadError(in.reader(), {}, tql::WString(detail));
}

/// Reads one entry's properties into item; answers whether the entry carried its key.
bool readEntry(XmlObjectReader& in, const StoreKind& kind, IChartItem& item, uint32_t& key) {
  bool keyed = false;
  com::ComPtr<IDendrogramLink> link = com::queryInterface<IDendrogramLink>(&item);
  com::ComPtr<ChartItemColorRef> color = com::queryInterface<ChartItemColorRef>(&item);
  in.readRecord([&](int32_t number) {
    // With kFlags at 10, numbers 11 to 13 get past this line only in a link store and for an entry
    // that has the link interface. The last three cases rely on that when they use link without
    // testing it.
    if (number > kFlags && (!kind.links || !link)) return false;
    switch (number) {
      case kKey:
        key = unsignedOf(in.readNumber(XmlFault::TypeError));
        keyed = true;
        return true;
      case kId:
        item.setId(unsignedOf(in.readNumber(XmlFault::TypeError)));
        return true;
      case kParentId:
        item.setParentId(unsignedOf(in.readNumber(XmlFault::TypeError)));
        return true;
      case kFirstChildId:
        item.setFirstChildId(unsignedOf(in.readNumber(XmlFault::TypeError)));
        return true;
      case kNextSiblingId:
        item.setNextSiblingId(unsignedOf(in.readNumber(XmlFault::TypeError)));
        return true;
      case kLastChildId:
        item.setLastChildId(unsignedOf(in.readNumber(XmlFault::TypeError)));
        return true;
      case kValue:
        item.setValue(core::GenericValue(in.readValue()));
        return true;
      case kText:
        item.setText(in.readLocalString(XmlFault::TypeError));
        return true;
      case kDetails:
        item.setDetails(core::GenericValue(in.readValue()));
        return true;
      case kColorId: {
        // The number is read even when the item cannot take a colour, so the element is consumed
        // either way.
        const uint32_t id = unsignedOf(in.readNumber(XmlFault::TypeError));
        if (color) color->setColorId(id);
        return true;
      }
      case kFlags:
        item.setFlags(unsignedOf(in.readNumber(XmlFault::TypeError)));
        return true;
      case kFirstItem:
        link->setFirstItem(unsignedOf(in.readNumber(XmlFault::TypeError)));
        return true;
      case kSecondItem:
        link->setSecondItem(unsignedOf(in.readNumber(XmlFault::TypeError)));
        return true;
      case kDistance:
        link->setDistance(in.readNumber(XmlFault::TypeError).toDouble());
        return true;
    }
    return false;
  });
  // The caller may use key only when this is true; otherwise it still holds what the caller put
  // there.
  return keyed;
}

/// A new store of kind read from the current element. Its tree is checked before it is handed
/// on: a store that is not one tree under its root is refused.
com::ComPtr<IChartItemStore> readStore(XmlObjectReader& in, const StoreKind& kind) {
  com::ComPtr<IChartItemStore> store = createProcessObject<IChartItemStore>(kind.storeClsid);
  com::ComPtr<ChartItemStoreAccess> access = com::queryInterface<ChartItemStoreAccess>(store.get());
  if (!access) in.failRead();
  ChartItemIdMap& items = access->itemMap();
  std::vector<ChartItemColorPair> pairs;
  // Tells a document without colour pairs from one that has them; without any, the table of the
  // new store is left alone.
  bool pairsRead = false;
  uint32_t nextId = 1;
  // Entries read attach to the store; they are detached again when the part is refused, so none
  // outlives it pointing at a store that is gone.
  auto detachAll = [&] {
    for (auto& [id, item] : items)
      if (item) item->setStore(nullptr);
  };
  try {
    in.readRecord([&](int32_t number) {
      switch (number) {
        case kSampleData:
          store->setSampleData(in.readBoolean(XmlFault::TypeError));
          return true;
        case kEntry: {
          com::ComPtr<IChartItem> item = createProcessObject<IChartItem>(kind.entryClsid);
          if (!item) in.failRead();
          item->setStore(store.get());
          uint32_t key = 0;
          const bool keyed = readEntry(in, kind, *item, key);
          if (!keyed) {
            // The entry is not in the map yet, so detachAll would not reach it; it has to be
            // detached by hand before the failure is raised.
            item->setStore(nullptr);
            failShape(in, u"an entry of the dendrogram has no key");
          }
          // The last entry with a given key wins. The one it replaces is detached first, because
          // it leaves the map here and detachAll could no longer find it.
          com::ComPtr<IChartItem>& slot = items[key];
          if (slot) slot->setStore(nullptr);
          slot = std::move(item);
          // Keeps the next id above every key read: keys 1, 7 and 3 take it to 2, 8 and 8. The
          // largest key is handled apart, since adding 1 to it would wrap to 0.
          nextId = key == kLastId ? kLastId : std::max(nextId, key + 1);
          return true;
        }
        case kColorPair: {
          ChartItemColorPair pair;
          in.readRecord([&](int32_t part) {
            if (part == kColor) pair.first = in.readColor(XmlFault::TypeError);
            else if (part == kSecondColor) pair.second = in.readColor(XmlFault::TypeError);
            else return false;
            return true;
          });
          pairs.push_back(pair);
          pairsRead = true;
          return true;
        }
        case kAutoText:
          store->setAutoText(in.readBoolean(XmlFault::TypeError));
          return true;
        case kCollapsedSubstituteMode:
          store->setCollapsedSubstituteMode(in.readBoolean(XmlFault::TypeError));
          return true;
      }
      return false;
    });
    // The check waits until all entries are in the map, because an entry may name a parent, child
    // or sibling that comes later in the document.
    if (!isSoundItemTree(items))
      failShape(in, u"the entries of the dendrogram do not form one tree: an id is dangling, repeated or cyclic");
  } catch (...) {
    // Covers both a failed read and a refused tree; the error then goes on to the caller
    // unchanged.
    detachAll();
    throw;
  }
  // Set only for a store that passed the check, so ids given out later start above the keys read.
  access->setNextId(nextId);
  if (pairsRead) access->colorTable().assign(std::move(pairs));
  return store;
}

}  // namespace

void writeDendrogramXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                        xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context, const core::Value& value) {
  com::ComPtr<IDendrogram> dendrogram = value.queryObject<IDendrogram>();
  com::ComPtr<IChartObject> object = com::queryInterface<IChartObject>(dendrogram.get());
  // Both interfaces are needed: one supplies the settings and stores, the other the chart written
  // as the first property.
  if (!dendrogram || !object) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  out.writeObject(kChart, object->getChartUnknown());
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
                       xmob::IXmobReader* reader, xmob::IXmobReadContext* context, core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IDendrogram> made = Dendrogram::create();
  if (!made) in.failRead();
  // The cast holds because create() has just made this object; the setters below are called on the
  // class itself.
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
        // The store is only kept here. If a later property fails, the exception leaves before any
        // store has reached the dendrogram.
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
        dendrogram.setScaleItemCount(unsignedOf(in.readNumber(XmlFault::TypeError)));
        return true;
      case kItemMinWidth:
        dendrogram.setItemMinWidth(in.readNumber(XmlFault::TypeError).toDouble());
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
    return false;
  });
  // A part the document did not have leaves its pointer null, and the dendrogram then keeps the
  // store it already has.
  if (itemStore) dendrogram.setItemStore(itemStore.get());
  if (linkStore) dendrogram.setLinkStore(linkStore.get());
  // Runs once the stores and all settings are in place, as the elements may arrive in any order;
  // the object is marked as loaded only after that.
  dendrogram.recalculate();
  dendrogram.setLoaded(true);
  result.assign(made.get());
}

}  // namespace chart
