#include "interactive/ChartRenderModelSource.h"

#include <algorithm>
#include <cstddef>

#include "engine/ChartValueData.h"
#include "engine/IChart.h"
#include "engine/IChartAxis.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartScale.h"
#include "engine/SeriesData.h"
#include "engine/SeriesValueCells.h"
#include "platform/core/Value.h"

namespace chart {

namespace {

/// ShowInChart of a scale: 1 Show.
constexpr int32_t kScaleShow = 1;

}  // namespace

int32_t ChartRenderModelSource::storedPointCount() const { return m_chart.getStoredPointCount(); }

int32_t ChartRenderModelSource::storedActivePoint() const { return m_chart.getActivePoint(); }

bool ChartRenderModelSource::findSeriesIndex(int64_t seriesId, int32_t& index) const {
  return m_chart.findSeriesIndexById(seriesId, index);
}

const SeriesData* ChartRenderModelSource::renderSeriesById(int64_t seriesId) const {
  return m_chart.getRenderSeriesById(seriesId);
}

core::Numeric ChartRenderModelSource::additionalAxisBaseValue() const {
  com::ComPtr<IChartAxis> axis = com::queryInterface<IChartAxis>(m_chart.getAdditionalValuesAxis());
  return axis ? axis->getBaseValue() : core::Numeric();
}

bool ChartRenderModelSource::additionalScaleShown() const {
  com::ComPtr<IChartScale> scale =
      com::queryInterface<IChartScale>(m_chart.getAdditionalValuesScale());
  return scale && scale->getShowInChart() == kScaleShow;
}

bool ChartRenderModelSource::paletteColor(int32_t index, int32_t count, uint32_t& argb) const {
  com::ComPtr<IChartColorPaletteDescription> palette =
      com::queryInterface<IChartColorPaletteDescription>(m_chart.getColorPaletteDescription());
  if (!palette) return false;
  argb = core::colorRefToArgb(palette->colorAt(static_cast<uint32_t>(index),
                                               static_cast<uint32_t>(std::max(count, 0)), false));
  return true;
}

void ChartRenderModelSource::clearSummaryCells() {
  ChartValueData* first = nullptr;
  std::size_t count = 0;
  bool inOneRun = true;
  for (int32_t k = 0;; ++k) {
    ChartValueData* cell = m_chart.getValueData(kSummarySeriesIndex, k);
    if (!cell) break;
    if (!first) first = cell;
    inOneRun = inOneRun && cell == first + k;
    ++count;
    // A cell that holds nothing already is left unwritten, so that its page, once given back,
    // takes no memory at the next picture.
    cell->clearValue();
  }
  // Most summaries hold nothing now: their pages go back to the system while the picture is
  // drawn, until a recalculation writes them again.
  if (first && inOneRun) releaseZeroCellPages(first, count);
}

void ChartRenderModelSource::setSummaryCell(int32_t point, double value) {
  if (ChartValueData* cell = m_chart.getValueData(kSummarySeriesIndex, point))
    cell->setValue(core::Value(core::Numeric(value)));
}

}  // namespace chart
