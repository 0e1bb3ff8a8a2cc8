#pragma once
// The plot area view as the series views and the plot content of axis charts see it.
#include <memory>
#include <vector>

#include "render_model/PlotContentHost.h"

namespace chart {

class ChartSource;
class PlotAreaView;
class PlotContentBase;

/// Borrows the plot area view and the chart it shows (read through the chart's paint-side
/// source); both outlive it. Installs the factories through which the plot area makes this
/// render model's series views (owned by the plot area, with this host as their owner) and, for
/// axis charts and pies, its plot content.
class PlotAreaHost final : public PlotContentHost {
 public:
  PlotAreaHost(PlotAreaView& plot, const ChartSource* chart);
  PlotAreaHost(const PlotAreaHost&) = delete;
  PlotAreaHost& operator=(const PlotAreaHost&) = delete;

  const ChartSource* chart() const override { return m_chart; }
  /// The presenter points the host at the chart it shows now (borrowed, may be null).
  void setChart(const ChartSource* chart) { m_chart = chart; }
  ViewContext* viewContext() const override;
  const std::vector<std::shared_ptr<PlotSeries>>& seriesViews() const override;
  PlotSeries* findSeriesView(int64_t key) const override;
  /// The plot content's labels, when the plot has a content of this render model.
  void resetLabels() override;
  /// The plot content's content rectangle; empty without one.
  core::Rect labelBounds() const override;
  const std::vector<std::shared_ptr<ScaleView>>& scaleViews() const override;
  ScaleView* findScaleView(const ScaleKey& key) const override;
  /// The chart's ShowScale; shown without a chart.
  bool showScale() const override;
  /// The chart's ShowDataTable; none without a chart.
  bool showDataTable() const override;

  /// The plot's content when it is a plot content of this render model; null otherwise.
  PlotContentBase* content() const;

 private:
  PlotAreaView& m_plot;
  const ChartSource* m_chart;
};

}  // namespace chart
