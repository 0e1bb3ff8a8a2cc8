/*
 * Supplies what the item store needs for points: the root item, new GanttChartPoint objects, their
 * automatic texts and the reading of older colour tables.
 */
#include "gantt/GanttChartPointStore.h"

#include "dendrogram/DendrogramItemStore.h"
#include "gantt/GanttChartPoint.h"
#include "platform/com/Creator.h"

namespace chart {

HRESULT GanttChartPointStore::finalConstruct() {
  createRootItem();
  return S_OK;
}

com::ComPtr<IChartItem> GanttChartPointStore::createItem() {
  return com::makeObject<GanttChartPoint, IChartItem>();
}

namespace {
constexpr std::string_view kAutoTextKey = "IDS_CHARTPOINT";
}  // namespace

core::LocalWString GanttChartPointStore::makeAutoText(uint32_t id) {
  return dendrogramAutoText(*this, kAutoTextKey, id);
}

void GanttChartPointStore::giveAutoText(IChartItem& item, uint32_t id) {
  // With a form at hand the point gets just the form and its id, which spares building a text for
  // rows nobody looks at. Without a form, or for an item of another class, the text is made at
  // once.
  const AutoItemTextFormRef& form = m_autoTexts.current(*this, kAutoTextKey);
  auto* point = dynamic_cast<GanttChartPoint*>(&item);
  if (form && point) {
    point->deferText(form, id);
    return;
  }
  item.setText(makeAutoText(id));
}

void GanttChartPointStore::readColorRecords(core::ListInStream& stream,
                                            ColorRecordTableBase& table) {
  if (readOuterVersion() >= 1) {
    table.fromStream(stream);
    return;
  }
  // Version 0 holds two colours per item, so they are read into a separate table and then carried
  // over into the point records.
  ChartItemColors pairs;
  pairs.fromStream(stream);
  // The table is a copy of this store's own, so it holds point records.
  assignPointColorsFromPairs(static_cast<ColorRecordTable<GanttItemColors>&>(table), pairs);
}

}  // namespace chart
