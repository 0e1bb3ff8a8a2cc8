/*
 * Wraps the store list in an outer list headed by a version number, and takes automatic colours
 * from the owner's Gantt colour set. The outer version is kept before the store list is read, so
 * that reading colour records can depend on it. The two instantiations at the end supply the
 * template bodies to other source files.
 */
#include "gantt/GanttChartItemStore.h"

#include "chartobject/ChartObjectInterfaces.h"
#include "gantt/GanttColorSet.h"
#include "gantt/IGanttChart.h"
#include "module/ChartException.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

template <class Record>
void GanttChartItemStore<Record>::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(outerVersion());
  writeStoreList(storage, mode);
  stream.putEndOfList();
}

template <class Record>
void GanttChartItemStore<Record>::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  stream.getBeginOfList();
  m_readOuterVersion = stream.getInt();
  readStoreList(storage, mode, [&stream] {
    stream.skipListContent();
    stream.getEndOfList();
  });
}

template <class Record>
void GanttChartItemStore<Record>::applyAutoColors(IChartItem& item, uint32_t index) {
  com::ComPtr<IGanttChart> gantt = com::queryInterface<IGanttChart>(owner());
  com::ComPtr<IGanttColorSet> colors = gantt ? gantt->getColorSet() : nullptr;
  // Also taken by a Gantt chart that has no colour set.
  if (!colors) {
    ChartItemStore::applyAutoColors(item, index);
    return;
  }
  // Both colours come from the same index, so a pair stays matched.
  item.setColor(colors->getAutoColor(index));
  item.setSecondColor(colors->getAutoSecondColor(index));
}

template class GanttChartItemStore<GanttItemColors>;
template class GanttChartItemStore<GanttSeriesColors>;

}  // namespace chart
