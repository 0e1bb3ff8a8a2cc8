/*
 * Supplies the series-specific parts of the shared item store: the item class it creates, the
 * string key for automatic texts, and the root item made during construction.
 */
#include "gantt/GanttChartSeriesStore.h"

#include "dendrogram/DendrogramItemStore.h"
#include "gantt/GanttChartSeries.h"
#include "platform/com/Creator.h"

namespace chart {

HRESULT GanttChartSeriesStore::finalConstruct() {
  createRootItem();
  return S_OK;
}

com::ComPtr<IChartItem> GanttChartSeriesStore::createItem() {
  return com::makeObject<GanttChartSeries, IChartItem>();
}

core::LocalWString GanttChartSeriesStore::makeAutoText(uint32_t id) {
  return dendrogramAutoText(*this, "IDS_CHARTSERIES", id);
}

}  // namespace chart
