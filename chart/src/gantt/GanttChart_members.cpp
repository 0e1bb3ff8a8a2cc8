// The Gantt chart's parts besides its stores: the events of the time scale and the background
// intervals, and the sample data columns.
#include "gantt/GanttChart.h"

#include "gantt/GanttChartDataColumnObject.h"
#include "gantt/GanttChartValueDataObject.h"
#include "gantt/GanttValueDataInterfaces.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

// Forwards changes of the time scale and the background intervals to the chart's own refresh and
// notification, and keeps its sample data in step with the current language. The sample columns
// and the sample cells share one numbering, 0 and 1, so the loop that appends columns and the one
// that fills cells must cover the same range. A change of language moves the sample texts, refills
// the cells of each sample value and renames the column titles, without appending columns again.
void GanttChart::onTimeScaleChanged() {
  refresh();
  if (!m_updatesSuspended) requestRedraw();
}

void GanttChart::onTimeScaleAppearanceChanged() { ChartObjectBase::notifyChanged(); }

void GanttChart::onBackgroundIntervalsChanged() { ChartObjectBase::notifyChanged(); }

namespace {

tql::WString languageOf(xmob::IXmobFactory* context) {
  return context ? context->languageCode() : tql::WString();
}

}  // namespace

void GanttChart::addSampleDataColumns() {
  IGanttChartDataColumns* columns = m_members.sampleDataColumns();
  if (!columns) return;
  const tql::WString language = languageOf(xmobFactory());
  const core::TypeDomainPattern text(ids::kTYPE_String);
  for (uint32_t column = 0; column < 2; ++column) {
    // Each column takes two consecutive default names, so no name is used twice: column 0 gets
    // numbers 0 and 1, column 1 gets 2 and 3. Titles count from 1.
    com::ComPtr<IGanttChartDataColumn> added = columns->append(
        makeDefaultColumnName(2 * column).view(), makeDefaultColumnName(2 * column + 1).view(),
        text, makeDefaultColumnTitle(language.view(), column + 1), column);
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

void GanttChart::relocaliseSampleData() {
  const tql::WString language = languageOf(xmobFactory());
  for (const auto& [key, value] : m_data.sampleValues()) {
    core::LocalWString text = value->textRef();
    for (const core::LocalWStringItem& item : text.content()) {
      if (item.text.empty()) continue;
      // Only the first non-empty string counts. If it is already in the current language nothing
      // moves; otherwise it is stored under the current language and its old entry is emptied.
      // Both strings are copied first and the loop ends right after, because the writes change the
      // text being walked.
      if (item.code != language) {
        const tql::WString moved = item.text;
        const tql::WString from = item.code;
        text.setString(language.view(), moved);
        text.setString(from.view(), tql::WString());
        value->setText(text);
      }
      break;
    }
    fillSampleValueData(*value);
  }
  if (IGanttChartDataColumns* columns = m_members.sampleDataColumns())
    for (uint32_t i = 0; i < columns->count(); ++i)
      columns->getAt(i)->setTitle(makeDefaultColumnTitle(language.view(), i + 1));
}

}  // namespace chart
