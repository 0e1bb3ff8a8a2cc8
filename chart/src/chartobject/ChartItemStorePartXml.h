#pragma once
// The XML part of a chart item store as the dendrogram and the Gantt chart write it: the sample
// flag, the item entries, the colour records, the auto-text and collapsed-substitute flags.
#include <cstdint>
#include <exception>

#include "chartobject/ChartItemEntryXml.h"
#include "chartobject/ChartItemStore.h"
#include "module/ProcessServices.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"

namespace chart {

enum ChartItemStorePartProperty : int32_t {
  kStorePartSampleData = 0,
  kStorePartEntry = 1,
  kStorePartColorRecord = 2,
  kStorePartAutoText = 3,
  kStorePartCollapsedSubstituteMode = 4,
};

/// Reads the store part at the reader's element into store. Each entry is a new item of class
/// itemClsid, attached to store and filled by readEntry(item, key), then entered under its key
/// (an item there before is detached); readColorRecord() reads one colour record element.
/// Entries that do not form one tree under the root raise the read error (code 11), and so may
/// check(items) once all is read; on any error every item read is detached again, so none
/// outlives the refused store pointing at it. Answers the next-id counter the entries leave
/// (never wrapped past 0xFFFFFFFF).
template <class ReadEntry, class ReadColorRecord, class Check>
uint32_t readChartItemStorePart(XmlObjectReader& in, IChartItemStore& store, const CLSID& itemClsid,
                                ReadEntry&& readEntry, ReadColorRecord&& readColorRecord,
                                Check&& check) {
  com::ComPtr<ChartItemStoreAccess> access = com::queryInterface<ChartItemStoreAccess>(&store);
  if (!access) in.failRead();
  ChartItemIdMap& items = access->itemMap();
  uint32_t nextId = 1;
  try {
    in.readRecord([&](int32_t number) {
      switch (number) {
        case kStorePartSampleData:
          store.setSampleData(in.readBoolean(XmlFault::TypeError));
          return true;
        case kStorePartEntry: {
          com::ComPtr<IChartItem> item = createProcessObject<IChartItem>(itemClsid);
          if (!item) in.failRead();
          item->setStore(&store);
          uint32_t key = 0;
          try {
            readEntry(*item, key);
          } catch (...) {
            item->setStore(nullptr);
            throw;
          }
          com::ComPtr<IChartItem>& slot = items[key];
          if (slot) slot->setStore(nullptr);
          slot = std::move(item);
          nextId = itemCounterAfter(nextId, key);
          return true;
        }
        case kStorePartColorRecord:
          readColorRecord();
          return true;
        case kStorePartAutoText:
          store.setAutoText(in.readBoolean(XmlFault::TypeError));
          return true;
        case kStorePartCollapsedSubstituteMode:
          store.setCollapsedSubstituteMode(in.readBoolean(XmlFault::TypeError));
          return true;
      }
      return false;
    });
    if (!isSoundItemTree(items))
      throw makeXmobReadError(
          in.reader(), {},
          tql::WString(u"the entries do not form one tree: an id is dangling, repeated or cyclic"));
    check(const_cast<const ChartItemIdMap&>(items));
  } catch (...) {
    for (auto& [id, item] : items)
      if (item) item->setStore(nullptr);
    throw;
  }
  return nextId;
}

}  // namespace chart
