#pragma once
// What Gantt points and series share beyond the chart item: colour records larger than the item
// store's pair, kept in their store's Gantt colour table.
#include "chartobject/ChartItem.h"
#include "gantt/GanttColorTable.h"
#include "platform/com/Creator.h"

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
