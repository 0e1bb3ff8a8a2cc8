// The Gantt chart's parts besides its stores: the events of the time scale and the background
// intervals, and the sample data columns.
#include "gantt/GanttChart.h"

#include "gantt/GanttChartDataColumnObject.h"
#include "gantt/GanttChartValueDataObject.h"
#include "gantt/GanttValueDataInterfaces.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

void GanttChart::onTimeScaleChanged() {
  refresh();
  if (!m_updatesSuspended) requestRedraw();
}

void GanttChart::onTimeScaleAppearanceChanged() { ChartObjectBase::notifyChanged(); }

void GanttChart::onBackgroundIntervalsChanged() { ChartObjectBase::notifyChanged(); }

void GanttChart::addSampleDataColumns() {
  IGanttChartDataColumns* columns = m_members.sampleDataColumns();
  if (!columns) return;
  xmob::IXmobFactory* context = xmobFactory();
  const tql::WString language = context ? context->languageCode() : tql::WString();
  const core::TypeDomainPattern text(ids::kTYPE_String);
  for (uint32_t column = 0; column < 2; ++column) {
    com::ComPtr<IGanttChartDataColumn> added =
        columns->append(makeDefaultColumnName(2 * column).view(), makeDefaultColumnName(2 * column + 1).view(), text,
                        makeDefaultColumnTitle(language.view(), column + 1), column);
    if (added) added->setSampleData(true);
  }
}

void GanttChart::fillSampleValueData(IGanttChartValue& value) {
  com::ComPtr<IGanttChartValueData> data = value.getData();
  if (!data) return;
  data->setUsesSampleColumns(true);
  const core::TypedValue cell = makeDefaultStringCellValue();
  for (uint64_t column = 0; column < 2; ++column) data->setCellById(column, cell);
}

}  // namespace chart
