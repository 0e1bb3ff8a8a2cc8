/*
 * Builds the charts whose stored forms serve as starting material, each filled with fixed data so
 * that repeated calls give the same content. Plain charts are filled by the caller's reference,
 * while the Gantt, dendrogram and pivot builders make the object in the shared process and return
 * it. In the plain builders the series and point counts come first, because the texts and values
 * that follow are addressed by index.
 */
#include "ChartSeeds.h"

#include "ChartFuzzHost.h"
#include "chart/dendrogram/DendrogramTestSupport.h"
#include "chart/gantt/GanttFullChart.h"
#include "engine/IChart.h"
#include "gantt/GanttChart.h"
#include "pivot/PivotChart.h"
#include "platform/com/ids/DendrogramIds.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/core/Date.h"
#include "platform/core/Exception.h"
#include "platform/core/LocalWString.h"
#include "platform/host/ScriptDriver.h"

namespace chartfuzz {
namespace {

core::LocalWString twoLanguages(const char16_t* en, const char16_t* ru) {
  core::LocalWString text(u"en", tql::WString(en));
  text.setString(u"ru", tql::WString(ru));
  return text;
}

}  // namespace

// Cell values run from -2 to 8 and include zero: point 0, series 0 gives 0 % 11 - 2 = -2, and
// point 3, series 2 gives 23 % 11 - 2 = -1. Only series 0 and point 1 get a text.
void buildSampleChart(chart::IChart& chart, int32_t type) {
  chart.setSeriesCountNotify(3);
  chart.setPointCountNotify(4);
  chart.setTitleTextNotify(twoLanguages(u"Sales", u"Продажи"));
  chart.setShowTitleNotify(true);
  chart.setSeriesTextAt(0, twoLanguages(u"Plan", u"План"));
  chart.setPointTextAt(1, twoLanguages(u"Second", u"Второй"));
  for (int32_t point = 0; point < 4; ++point)
    for (int32_t series = 0; series < 3; ++series)
      chart.setValueNotify(point, series, core::Value((point * 3 + series * 7) % 11 - 2),
                           core::Value(point), tql::WString(u"tip"), false);
  chart.setChartTypeNotify(type);
}

void buildMixedValues(chart::IChart& chart) {
  chart.setSeriesCountNotify(2);
  chart.setPointCountNotify(5);
  chart.setTitleTextNotify(twoLanguages(u"Mixed values", u"Разные значения"));
  chart.setShowTitleNotify(true);
  const core::Value values[] = {
      core::Value(core::Numeric::fromString(std::string_view("-12.125"))), core::Value(u"text"),
      core::Value(true), core::Value(core::Date(2024, 2, 29, 13, 45, 10)), core::Value::null()};
  // The sum shifts the kinds by one between the series, so the two cells of a point always differ
  // in kind and each kind occurs twice. Point 4 takes null in series 0 and wraps to the number,
  // index 5 % 5 = 0, in series 1.
  for (int32_t point = 0; point < 5; ++point)
    for (int32_t series = 0; series < 2; ++series)
      chart.setValueNotify(point, series, values[(point + series) % 5], core::Value(point),
                           tql::WString(u"tip"), false);
}

// Any edit to the sample chart also changes the chart that deltas are applied to.
void buildDeltaBase(chart::IChart& chart) { buildSampleChart(chart, 0); }

com::ComPtr<IUnknown> fullGanttChart() {
  com::ComPtr<IUnknown> object = createObject(ids::kCLSID_GanttChart);
  com::ComPtr<chart::IGanttChart> gantt = com::queryInterface<chart::IGanttChart>(object.get());
  if (!gantt) core::throwPlatformError(u"A Gantt chart without its interface");
  // The cast is unchecked and relies on the class identifier above producing a chart::GanttChart.
  // Both pointers refer to one object, so what is filled here is in the object returned.
  chart::test::fillFullGanttChart(static_cast<chart::GanttChart&>(*gantt));
  return object;
}

com::ComPtr<IUnknown> fullDendrogram() {
  host::ScriptDriver driver(process());
  const core::Value dendrogram = chart::test::scriptBuiltDendrogram(driver);
  // The driver and the script value end with this function; the returned pointer keeps the
  // dendrogram alive.
  return dendrogram.queryObject<IUnknown>();
}

com::ComPtr<IUnknown> fullPivotChart() {
  com::ComPtr<IUnknown> object = createObject(ids::kCLSID_PivotChart);
  com::ComPtr<chart::IPivotChart> pivot = com::queryInterface<chart::IPivotChart>(object.get());
  if (!pivot) core::throwPlatformError(u"A pivot chart without its interface");
  pivot->setHorizontalScaleKeeping(1);
  pivot->setHorizontalScaleValueCount(9);
  pivot->setHorizontalScaleValueMinWidth(25.0);
  pivot->setHorizontalScaleLabelsOrientation(1);
  pivot->setHorizontalScaleTopLevelCount(3);
  pivot->setFieldAreasTransparent(true);
  // The two colours differ in every channel, so a form that swapped them would not read back
  // equal.
  pivot->setFieldAreasBackColor(core::Color::fromRgb({10, 20, 30}));
  pivot->setFieldAreasTextColor(core::Color::fromRgb({1, 2, 3}));
  pivot->setShowFields(false);
  pivot->setSeriesValuesShowMode(0);
  return object;
}

}  // namespace chartfuzz
