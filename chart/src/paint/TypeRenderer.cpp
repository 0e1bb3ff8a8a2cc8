#include "paint/TypeRenderer.h"

#include <cassert>

#include "Chart.h"

namespace chart {

int32_t TypeRenderer::getRefCount() const { return m_refCount.load(); }
int32_t TypeRenderer::addRef() { return ++m_refCount; }
int32_t TypeRenderer::release() { return --m_refCount; }

TypeRenderer::~TypeRenderer() { assert(m_refCount.load() == 0 && "a type renderer destroyed while referenced"); }

bool TypeRenderer::supportsChartType(int32_t type) const { return type == getChartType(); }

void TypeRenderer::setParameters(Chart& chart) { m_parameter = chart.rendererParameter(); }

void TypeRenderer::getParameters(Chart& chart) { chart.storeRendererParameter(m_parameter); }

void TypeRenderer::afterRecalculate(Chart& chart) {
  setParameters(chart);
  layout(chart.areasLayout().bounds());
}

int32_t TypeRenderer::getSeriesCount(Chart* chart) const { return chart ? chart->getSeriesCount() : 0; }

const SeriesData* TypeRenderer::getSeriesAt(Chart* chart, int32_t index) const {
  return chart ? chart->getSeries(index) : nullptr;
}

int32_t TypeRenderer::getPointCount(Chart* chart) const { return chart ? chart->pointCountInUse() : 0; }

int32_t TypeRenderer::collectPointValues(Chart* chart, int32_t point, std::vector<double>& values) const {
  if (!chart) return 0;
  const double base = chart->getBaseValue().toDouble();
  int32_t count = 0;
  const int32_t series = chart->seriesCountInUse();
  for (int32_t i = 0; i < series; ++i) {
    const SeriesData* record = chart->getRenderSeries(i);
    if (!record || point < 0 || static_cast<std::size_t>(point) >= record->Values.size()) continue;
    const ChartValueData& cell = record->Values[static_cast<std::size_t>(point)];
    if (!cell.HasNumber) continue;
    values.push_back(cell.NumberCache - base);
    ++count;
  }
  return count;
}

const PointData* TypeRenderer::getPointAt(Chart* chart, int32_t index) const {
  return chart ? chart->pointInUse(index) : nullptr;
}

int32_t TypeRenderer::getActivePoint(Chart* chart) const { return chart ? chart->activePointInUse() : -1; }

}  // namespace chart
