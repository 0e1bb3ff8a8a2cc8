/*
 * Forwards the presenter's questions and orders to two borrowed objects: m_source for paint data,
 * dpi, the edit lock and the area layout, m_chart for style, selection and cells. Where a wider
 * reader of the chart is needed, an adapter is built over it on the spot. This class keeps no
 * copies, so each call asks the chart anew.
 */
#include "interactive/ModelPresenterChart.h"

#include <utility>

#include "engine/ChartSelectedObjects.h"
#include "engine/ChartValueData.h"
#include "interactive/ChartAreaViewSource.h"
#include "interactive/ChartPresenterSource.h"
#include "interactive/ChartRenderModelSource.h"
#include "interactive/RenderModelConverter.h"
#include "paint/ChartAreasLayout.h"

namespace chart {

const ChartSource& ModelPresenterChart::paintSource() const { return m_source.paintSource(); }

int32_t ModelPresenterChart::hostDpi() const { return m_source.getHostDpi(); }

bool ModelPresenterChart::isValueEditLocked() const { return m_source.isValueEditLocked(); }

com::ComPtr<IUnknown> ModelPresenterChart::style() const {
  return com::ComPtr<IUnknown>(m_chart.getStyle());
}

std::unique_ptr<AreaViewSource> ModelPresenterChart::makeAreaViewSource() const {
  return std::make_unique<ChartAreaViewSource>(m_chart);
}

void ModelPresenterChart::convertToRenderModel(PlotAreaView& plot,
                                               const AreaViewHolder& owner) const {
  // One adapter fills both converter roles, the source read and the summary cells written. It is
  // declared first because the converter keeps references to it.
  ChartRenderModelSource chart(m_chart, m_source.paintSource());
  RenderModelConverter(chart, chart).convertChartToRenderModel(plot, owner);
}

void ModelPresenterChart::placeAreas(const core::Rect& chart, const PlacedArea& plot,
                                     const PlacedArea& legend, const PlacedArea& title) {
  ChartAreasLayout& layout = m_source.areasLayout();
  layout.chartRectHolder().outerRect = chart;
  layout.chartRectHolder().contentRect = chart;
  const std::pair<AreaPlacementHolder*, const PlacedArea*> areas[] = {
      {&layout.plotHolder(), &plot},
      {&layout.legendHolder(), &legend},
      {&layout.titleHolder(), &title}};
  // The pairs hold pointers, so these assignments reach the layout's own holders.
  for (const auto& [holder, placed] : areas) {
    holder->outerRect = placed->outer;
    holder->contentRect = placed->content;
  }
}

ChartSelectedObjects* ModelPresenterChart::selection() {
  return static_cast<ChartSelectedObjects*>(m_chart.getSelectedObjects());
}

bool ModelPresenterChart::setValue(int32_t series, int32_t point, const core::Value& value) {
  // A missing cell leaves the chart unchanged. This path makes no notifyHostExtension call;
  // valuesEdited does that.
  ChartValueData* cell = m_chart.getValueData(series, point);
  if (!cell) return false;
  cell->setValue(value);
  return true;
}

}  // namespace chart
