#pragma once
// What Gantt points and series share beyond the chart item: colour records larger than the item
// store's pair, kept in their store's Gantt colour table.
#include <cstdint>

#include "chartobject/ChartItem.h"
#include "gantt/GanttColorTable.h"
#include "module/ChartException.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

/// A chart item whose colours are a Record (Color and SecondColor first) in its store's
/// IGanttColorTable<Record>. Without a store (or in a store without such a table) every colour
/// reads as the default colour and colour writes are ignored. Self is the concrete class, whose
/// freshColorRecord gives the record of an item that enters a store without colours of its own.
template <class Self, class Record>
class GanttChartItem : public ChartItem {
 public:
  /// The item's record; the default record without a store.
  Record colorRecord() {
    com::ComPtr<IGanttColorTable<Record>> table = tableOf(getStore());
    return table ? table->colorsAt(getColorId()) : Record();
  }
  /// Interns record into the store's table and takes its index; nothing without a store.
  void setColorRecord(const Record& record) {
    if (com::ComPtr<IGanttColorTable<Record>> table = tableOf(getStore()))
      setColorId(table->internColors(record));
  }
  /// The record with the one colour member replaced, interned; nothing without a store.
  void setRecordColor(core::Color Record::*member, const core::Color& color) {
    if (!getStore()) return;
    Record record = colorRecord();
    record.*member = color;
    setColorRecord(record);
  }

 protected:
  GanttChartItem() = default;
  ~GanttChartItem() = default;

  /// Both Gantt item types publish all eight shared properties under their own indexes, and
  /// "Level".
  std::span<const int32_t> sharedPropertyMap() override {
    static constexpr int32_t kShared[] = {
        kParentProperty, kItemsProperty,         kValueProperty, kDetailsProperty,
        kTextProperty,   kColorPriorityProperty, kColorProperty, kSecondColorProperty};
    return kShared;
  }
  std::span<const int32_t> sharedMethodMap() override {
    static constexpr int32_t kShared[] = {kLevelMethod};
    return kShared;
  }

  ChartItemColorPair colorPair() override {
    const Record record = colorRecord();
    return ChartItemColorPair{record.color, record.secondColor};
  }
  void takeColorPair(const ChartItemColorPair& pair) override {
    if (!getStore()) return;
    Record record = colorRecord();
    record.color = pair.first;
    record.secondColor = pair.second;
    setColorRecord(record);
  }
  void moveColorsFrom(IChartItemStore* old) override {
    Record record = Self::freshColorRecord();
    if (com::ComPtr<IGanttColorTable<Record>> table = tableOf(old))
      record = table->colorsAt(getColorId());
    setColorRecord(record);
  }

  /// A read of property prop: the shared properties are the chart item's; for the others the item
  /// must be attached, and read (false for a property that is none of the item's) fills value.
  template <class Read>
  bool readOwnProperty(int32_t prop, core::GenericValue& value, Read&& read) {
    if (prop < kSharedPropertyCount) return ChartItem::getPropVal(prop, value);
    requireAttached();
    return read();
  }
  /// A write of property prop: the shared properties are the chart item's; for the others the
  /// item must be attached, write (false for a property that is none of the item's) changes it,
  /// and the store's owner is told.
  template <class Write>
  bool writeOwnProperty(int32_t prop, const core::GenericValue& value, Write&& write) {
    if (prop < kSharedPropertyCount) return ChartItem::setPropVal(prop, value);
    requireAttached();
    // Held across the owner's notifications, which may remove this item.
    IChartItemStore* store = getStore();
    if (!write()) return false;
    store->notifyOwner();
    store->markOwnerChartChanged();
    return true;
  }

  /// Writes the item's list {version, the chart item's list, what writeOwn(stream) puts}.
  template <class WriteOwn>
  void writeItemList(core::IOutPersistenceStorage* storage, int32_t mode, int32_t version,
                     WriteOwn&& writeOwn) {
    if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
    core::ListOutStream& stream = *storage->getListStream();
    stream.putBeginOfList();
    stream.put(version);
    ChartItem::toStream(storage, mode);
    writeOwn(stream);
    stream.putEndOfList();
  }
  /// Reads the item's list: readOwn(stream, version) reads what a list of that version carries
  /// after the chart item's list; newer items are skipped. A damaged list raises and leaves the
  /// item as it was.
  template <class ReadOwn>
  void readItemList(core::IInPersistenceStorage* storage, int32_t mode, ReadOwn&& readOwn) {
    if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
    core::ListInStream& stream = *storage->getListStream();
    readKeepingStateOnFailure([&] {
      stream.getBeginOfList();
      const int32_t version = stream.getInt();
      if (version < 0) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
      ChartItem::fromStream(storage, mode);
      readOwn(stream, version);
      stream.skipListContent();
      stream.getEndOfList();
    });
  }

  /// Runs read (a read of this item's list); when it raises, the item gets back every field it
  /// had, and the error goes on.
  template <class Read>
  void readKeepingStateOnFailure(Read&& read) {
    com::ComPtr<IChartItem> saved = com::makeObject<Self, IChartItem>();
    saved->assign(this);
    try {
      read();
    } catch (...) {
      assign(saved.get());
      throw;
    }
  }

 private:
  static com::ComPtr<IGanttColorTable<Record>> tableOf(IChartItemStore* store) {
    return store ? com::queryInterface<IGanttColorTable<Record>>(store)
                 : com::ComPtr<IGanttColorTable<Record>>();
  }
};

}  // namespace chart
