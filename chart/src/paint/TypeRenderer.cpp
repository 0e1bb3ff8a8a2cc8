/*
 * Supplies what renderer objects share: an atomic reference count, the funnel spacing, and access
 * to the chart's data that tolerates a null chart. After a recalculation the spacing is copied
 * from the chart first and the layout runs second, so a derived layout sees the current value. The
 * chart is passed to each call and not stored here.
 */
#include "paint/TypeRenderer.h"

#include <algorithm>
#include <cassert>

#include "engine/ChartProperties.h"
#include "engine/SeriesData.h"
#include "paint/ChartSource.h"

namespace chart {

int32_t TypeRenderer::getRefCount() const { return m_refCount.load(); }
int32_t TypeRenderer::addRef() { return ++m_refCount; }
// Only counts; the caller that receives 0 has to delete the object, as TypeRendererRef::reset
// does.
int32_t TypeRenderer::release() { return --m_refCount; }

TypeRenderer::~TypeRenderer() {
  assert(m_refCount.load() == 0 && "a type renderer destroyed while referenced");
}

bool TypeRenderer::supportsChartType(int32_t type) const { return type == getChartType(); }

void TypeRenderer::setParameters(const ChartSource& chart) {
  m_space = chart.properties().FunnelSpace;
}

void TypeRenderer::getParameters(FunnelSettings& out) const { out.space = m_space; }

void TypeRenderer::afterRecalculate(const ChartSource& chart) {
  setParameters(chart);
  layout(chart.chartRect());
}

int32_t TypeRenderer::getSeriesCount(const ChartSource* chart) const {
  return chart ? chart->displayedSeriesCount() : 0;
}

const SeriesData* TypeRenderer::getSeriesAt(const ChartSource* chart, int32_t index) const {
  return chart ? chart->displayedSeries(index) : nullptr;
}

int32_t TypeRenderer::getPointCount(const ChartSource* chart) const {
  return chart ? chart->pointCountInUse() : 0;
}

int32_t TypeRenderer::collectPointValues(const ChartSource* chart, int32_t point,
                                         std::vector<double>& values) const {
  if (!chart || point < 0 || point >= getPointCount(chart)) return 0;
  const int32_t series = getSeriesCount(chart);
  // New values go behind what the vector already holds, and the returned count covers only those.
  values.reserve(values.size() + static_cast<std::size_t>(std::max(series, 0)));
  const double base = chart->baseValue().toDouble();
  int32_t count = 0;
  // Display order, as the funnel sections are stacked.
  for (int32_t s = 0; s < series; ++s) {
    const SeriesData* record = getSeriesAt(chart, s);
    // Short series and cells without a number are skipped, so positions in the result do not
    // identify series. Cells 5, empty and 8 with base 2 append 3 and 6 and return 2.
    if (!record || static_cast<std::size_t>(point) >= record->Values.size()) continue;
    const ChartValueData& cell = record->Values[static_cast<std::size_t>(point)];
    if (!cell.hasNumber()) continue;
    values.push_back(cell.NumberCache - base);
    ++count;
  }
  return count;
}

const PointData* TypeRenderer::getPointAt(const ChartSource* chart, int32_t index) const {
  return chart ? chart->pointInUse(index) : nullptr;
}

int32_t TypeRenderer::getActivePoint(const ChartSource* chart) const {
  return chart ? chart->activePointInUse() : -1;
}

}  // namespace chart
