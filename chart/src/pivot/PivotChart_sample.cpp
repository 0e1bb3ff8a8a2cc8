// The pivot chart's design-time sample: two groups of two points, two groups of two series and
// a value for every pair, each group value the sum of its two children in both directions.
#include "chartobject/ChartItemStore.h"
#include "engine/IChart.h"
#include "module/ProcessServices.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotValueKeys.h"

namespace chart {

namespace {

// Rows P1, P1a, P1b, P2, P2a, P2b; columns S1, S1a, S1b, S2, S2a, S2b.
constexpr int32_t kSampleValues[6][6] = {
    {11, 5, 6, 11, 6, 5}, {4, 2, 2, 5, 2, 3}, {7, 3, 4, 6, 4, 2},
    {9, 4, 5, 16, 7, 9},  {5, 3, 2, 9, 4, 5}, {4, 1, 3, 7, 3, 4},
};

/// Adds two groups of two children in creation order (group, child, child, group, child, child)
/// and answers their ids in that order; fewer when the store refuses an item.
std::vector<uint32_t> addTwoGroups(IChartItemStore& store) {
  std::vector<uint32_t> ids;
  for (int group = 0; group < 2; ++group) {
    com::ComPtr<IChartItem> parent = store.addItem(0);
    if (!parent) return ids;
    ids.push_back(parent->getId());
    for (int child = 0; child < 2; ++child) {
      com::ComPtr<IChartItem> item = store.addItem(parent->getId());
      if (!item) return ids;
      ids.push_back(item->getId());
    }
  }
  return ids;
}

void copyLook(IChartItemStore& store, uint32_t from, uint32_t to) {
  com::ComPtr<IChartItem> source = store.getItem(from);
  com::ComPtr<IChartItem> target = store.getItem(to);
  if (!source || !target) return;
  target->setColor(source->getColor());
  target->setText(source->getText());
}

}  // namespace

com::ComPtr<IChartItemStore> PivotChart::makeSampleStore() {
  com::ComPtr<IChartItemStore> store =
      createProcessObject<IChartItemStore>(ids::kCLSID_PivotChartDimensionItemStore);
  if (!store) return nullptr;
  store->setSampleData(true);
  store->setOwner(this);
  store->setLanguageContext(xmobFactory());
  return store;
}

bool PivotChart::buildSampleData() {
  com::ComPtr<IChartItemStore> points = makeSampleStore();
  com::ComPtr<IChartItemStore> series = makeSampleStore();
  com::ComPtr<IChartIdValueMap> values =
      createProcessObject<IChartIdValueMap>(ids::kCLSID_ChartIdValueMap);
  if (!points || !series || !values) return false;
  m_samplePoints = std::move(points);
  m_sampleSeries = std::move(series);
  m_sampleValues = std::move(values);
  m_sampleData = {m_samplePoints.get(), m_sampleSeries.get(), m_sampleValues.get()};
  m_sampleShown = true;
  if (IChart* chart = getChart()) chart->setSeriesTitleProvider(m_sampleSeries.get());

  const std::vector<uint32_t> pointIds = addTwoGroups(*m_samplePoints);
  const std::vector<uint32_t> seriesIds = addTwoGroups(*m_sampleSeries);
  if (pointIds.size() != 6 || seriesIds.size() != 6) return false;
  // S2a and S2b look like S1a and S1b, so both groups show the same two sub-series.
  copyLook(*m_sampleSeries, seriesIds[1], seriesIds[4]);
  copyLook(*m_sampleSeries, seriesIds[2], seriesIds[5]);
  for (std::size_t row = 0; row < 6; ++row)
    for (std::size_t column = 0; column < 6; ++column)
      setPivotValue(*m_sampleValues, pointIds[row], seriesIds[column],
                    core::Value(core::Numeric(kSampleValues[row][column])));
  m_samplePoints->showLevel(0);
  m_sampleSeries->showLevel(0);
  m_samplePoints->setHiddenWhenExpandedAll(getPointsValuesShowMode() == 1);
  m_sampleSeries->setHiddenWhenExpandedAll(getSeriesValuesShowMode() == 1);
  return true;
}

}  // namespace chart
