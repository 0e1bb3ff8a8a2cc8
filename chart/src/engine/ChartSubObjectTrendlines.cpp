/*
 * Keeps the trend-line collections of the series in the map held by m_subObjects, one entry per
 * series id. Lookups lend out what the map holds and leave it unchanged, while getSeriesTrendlines
 * makes a missing collection on demand. A collection carries its own chart pointer and series id,
 * so the methods that make, attach or copy one set these before storing it under the matching key.
 * Releasing works the other way round: the chart pointer is cut first, then the map is emptied.
 */
#include "engine/ChartSubObjectSlots.h"

#include "engine/ChartTrendlineInterfaces.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "platform/xmob/XmobInterfaces.h"

// The trend-line collections of the series: the map from series id to collection.

namespace chart {

namespace {

com::ComPtr<ITrendlines> trendlinesOf(IUnknown* object) {
  return com::queryInterface<ITrendlines>(object);
}

}  // namespace

// The pointer is borrowed from the map entry, so it must not be used once that entry is erased or
// replaced. Null means that the series has no collection.
IUnknown* ChartSubObjectSlots::findSeriesTrendlines(int64_t seriesId) {
  auto found = m_subObjects.trendlines().find(seriesId);
  return found == m_subObjects.trendlines().end() ? nullptr : found->second.get();
}

bool ChartSubObjectSlots::removeSeriesTrendlines(int64_t seriesId) {
  return m_subObjects.editTrendlines().erase(seriesId) > 0;
}

IUnknown* ChartSubObjectSlots::getSeriesTrendlines(int64_t seriesId) {
  if (IUnknown* found = findSeriesTrendlines(seriesId)) return found;
  com::ComPtr<ITrendlines> made = createProcessObject<ITrendlines>(ids::kCLSID_ChartTrendlines);
  if (!made) return nullptr;
  // Binding comes before storing, so the map key and the collection's own seriesId agree from the
  // start.
  made->setSeries(this, seriesId);
  com::ComPtr<IUnknown>& entry = m_subObjects.editTrendlines()[seriesId];
  entry = com::ComPtr<IUnknown>(made.get());
  return entry.get();
}

// A collection can outlive its map entry when another holder keeps a reference. Its chart pointer
// is only borrowed, so it is reset before the map lets go.
void ChartSubObjectSlots::releaseTrendlines() {
  for (const auto& [seriesId, collection] : m_subObjects.trendlines()) {
    com::ComPtr<ITrendlines> trendlines = trendlinesOf(collection.get());
    // A collection registered here may be bound to another chart; that binding stays.
    if (trendlines && trendlines->chart() == static_cast<IChart*>(this))
      trendlines->setChart(nullptr);
  }
  m_subObjects.editTrendlines().clear();
}

com::ComPtr<IUnknown> ChartSubObjectSlots::getSeriesTrendline(int64_t seriesId, int32_t number) {
  com::ComPtr<ITrendlines> trendlines = trendlinesOf(findSeriesTrendlines(seriesId));
  if (!trendlines) return nullptr;
  // A negative number turns into a huge index, for example -1 into 4294967295, which is not below
  // count, so item answers null.
  return com::ComPtr<IUnknown>(trendlines->item(static_cast<uint32_t>(number)));
}

void ChartSubObjectSlots::copyTrendlineMap(const TrendlineMap& source) {
  // Copies first: the source may be this chart's own map.
  TrendlineMap copied;
  for (const auto& [seriesId, collection] : source) {
    com::ComPtr<ITrendlines> original = trendlinesOf(collection.get());
    // Empty collections are not copied; such a series simply has no entry in the new map.
    if (!original || original->count() == 0) continue;
    com::ComPtr<ITrendlines> copy = createProcessObject<ITrendlines>(ids::kCLSID_ChartTrendlines);
    if (!copy) throwChartError("IDS_CHART_ERR_STREAM_SUBOBJECT");
    copy->copyFrom(original.get());
    // This has to follow copyFrom, which also takes over the original's chart.
    copy->setChart(this);
    copied[copy->seriesId()] = com::ComPtr<IUnknown>(copy.get());
  }
  // The swap comes last, so an exception thrown in the loop leaves the present map as it was.
  m_subObjects.editTrendlines().swap(copied);
}

// Operations of IChart.

void ChartSubObjectSlots::setSeriesTrendlines(IUnknown* object) {
  com::ComPtr<ITrendlines> trendlines = trendlinesOf(object);
  if (!trendlines) return;
  com::ComPtr<xmob::IXmobFactory> language;
  getLanguageContext(language);
  trendlines->setLanguageContext(language.get());
  // The key is the collection's own series id, and an entry already stored under it is replaced.
  // The chart binding is not touched here.
  m_subObjects.editTrendlines()[trendlines->seriesId()] = com::ComPtr<IUnknown>(trendlines.get());
}

com::ComPtr<IUnknown> ChartSubObjectSlots::getTrendline(int64_t seriesId, int32_t number) {
  return getSeriesTrendline(seriesId, number);
}

void ChartSubObjectSlots::getTrendlineDetails(int64_t seriesId, int32_t number,
                                              core::GenericValue& out) {
  com::ComPtr<ITrendline> line =
      com::queryInterface<ITrendline>(getSeriesTrendline(seriesId, number).get());
  // When there is no such line, out keeps the value the caller gave it.
  if (line) out.assign(line->details());
}

// Without create this is a pure lookup, so asking about the current series adds no empty
// collection to the map.
IUnknown* ChartSubObjectSlots::getCurrentSeriesTrendlines(bool create) {
  SeriesData record;
  getSeriesDataAt(props().CurrentSeries, record);
  if (IUnknown* found = findSeriesTrendlines(record.Id)) return found;
  return create ? getSeriesTrendlines(record.Id) : nullptr;
}

void ChartSubObjectSlots::attachSeriesTrendlines(int32_t series, IUnknown* object,
                                                 bool rebindLines) {
  com::ComPtr<ITrendlines> trendlines = trendlinesOf(object);
  if (!trendlines) return;
  SeriesData record;
  getSeriesDataAt(series, record);
  // Rebinding gives the collection the id of the target series, the same id that serves as the key
  // below.
  trendlines->setSeries(this, record.Id);
  if (rebindLines) {
    const core::GenericValue details(record.Details);
    for (uint32_t i = 0; i < trendlines->count(); ++i)
      if (ITrendline* line = trendlines->item(i)) line->setDetails(details);
  }
  m_subObjects.editTrendlines()[record.Id] = com::ComPtr<IUnknown>(trendlines.get());
}

// Sums the lines of the series that stand before the given one. With 2 lines on the first series,
// no collection on the second and the third asked for, index is 2 and the result is 2. An unknown
// or first series gives 0.
int32_t ChartSubObjectSlots::countTrendlinesBeforeSeries(int64_t seriesId) {
  int32_t index = 0;
  if (!findSeriesIndexById(seriesId, index) || index <= 0) return 0;
  int32_t total = 0;
  for (int32_t i = 0; i < index && i < dataSets().inUse().Series.size(); ++i) {
    auto found = m_subObjects.trendlines().find(dataSets().inUse().Series[i].Id);
    if (found == m_subObjects.trendlines().end()) continue;
    if (com::ComPtr<ITrendlines> trendlines = trendlinesOf(found->second.get()))
      total += static_cast<int32_t>(trendlines->count());
  }
  return total;
}

}  // namespace chart
