/*
 * Connects the plot area view to the series and content views made for it: the constructor
 * installs the factories, and the remaining calls are answered from the plot area or the chart's
 * properties. Nothing is cached, so a chart set later takes effect at the next call.
 */
#include "render_model/PlotAreaHost.h"

#include "engine/ChartProperties.h"
#include "paint/ChartSource.h"
#include "render_model/PiePlotContentView.h"
#include "render_model/PlotAreaView.h"
#include "render_model/PlotContentView.h"
#include "render_model/SeriesView.h"

namespace chart {

PlotAreaHost::PlotAreaHost(PlotAreaView& plot, const ChartSource* chart)
    : m_plot(plot), m_chart(chart) {
  m_plot.setSeriesViewFactory([this](PlotAreaView&, int64_t key) -> std::shared_ptr<PlotSeries> {
    return std::make_shared<SeriesView>(this, key);
  });
  // Installing this factory makes the plot area call it at once, still inside this constructor;
  // m_plot and m_chart are already set by then. For a type other than the two handled here it
  // returns null, and the plot area stays without content.
  m_plot.setContentFactory([this](PlotAreaView& owner, int32_t type) -> std::shared_ptr<ChartView> {
    if (type == PlotAreaView::kPieContent)
      return std::make_shared<PiePlotContentView>(this, &owner);
    if (type != PlotAreaView::kPlotContent) return nullptr;
    return std::make_shared<PlotContentView>(this, &owner);
  });
}

ViewContext* PlotAreaHost::viewContext() const { return m_plot.presenter(); }

const std::vector<std::shared_ptr<PlotSeries>>& PlotAreaHost::seriesViews() const {
  return m_plot.seriesViews();
}

PlotSeries* PlotAreaHost::findSeriesView(int64_t key) const { return m_plot.findSeriesView(key); }

PlotContentBase* PlotAreaHost::content() const {
  // The cast also yields null when the plot has no content, so callers need a single check.
  return dynamic_cast<PlotContentBase*>(m_plot.content());
}

void PlotAreaHost::resetLabels() {
  if (PlotContentBase* plotContent = content()) plotContent->resetLabels();
}

core::Rect PlotAreaHost::labelBounds() const {
  const PlotContentBase* plotContent = content();
  return plotContent ? plotContent->contentBounds() : core::Rect();
}

const std::vector<std::shared_ptr<ScaleView>>& PlotAreaHost::scaleViews() const {
  return m_plot.scaleViews();
}

ScaleView* PlotAreaHost::findScaleView(const ScaleKey& key) const {
  return m_plot.findScaleView(key);
}

bool PlotAreaHost::showScale() const { return !m_chart || m_chart->properties().ShowScale; }

bool PlotAreaHost::showDataTable() const { return m_chart && m_chart->properties().ShowDataTable; }

}  // namespace chart
