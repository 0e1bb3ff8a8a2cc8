/*
 * Joins the presenter's read-only source and its sink in one object, so one instance can be passed
 * under either interface. The PresenterChart base holds m_chart and gives the answers both
 * presenters share; this class adds the others and a second reference, m_source. Single calls on
 * m_chart are mostly inline, the remaining bodies are in the .cpp file.
 */
#pragma once
// The chart's answers to the render-model presenter.
#include "interactive/ModelPresenterSource.h"
#include "interactive/PresenterChart.h"

namespace chart {

struct ChartPresenterSource;

/// Over the chart's main interface and its source for presenters, both borrowed; the chart
/// outlives it.
class ModelPresenterChart final : public PresenterChart<ModelPresenterSource, ModelPresenterSink> {
 public:
  ModelPresenterChart(IChart& chart, ChartPresenterSource& source)
      : PresenterChart(chart), m_source(source) {}

  const ChartSource& paintSource() const override;
  int32_t hostDpi() const override;
  bool isValueEditLocked() const override;
  com::ComPtr<IUnknown> style() const override;
  int32_t animation() const override { return m_chart.getAnimation(); }
  bool isLegendOrderReversed() const override { return m_chart.isLegendOrderReversed(); }
  int32_t selectedArea() const override { return m_chart.getSelectedArea(); }
  // Looks up the cell just as setValue does, but returns it as const, so readers cannot edit
  // through it.
  const ChartValueData* valueData(int32_t series, int32_t point) const override {
    return m_chart.getValueData(series, point);
  }
  std::unique_ptr<AreaViewSource> makeAreaViewSource() const override;
  void convertToRenderModel(PlotAreaView& plot, const AreaViewHolder& owner) const override;

  void setAreaFrame(int32_t kind, const core::Rect& rect) override {
    // Passes edges, not a size: left 10, top 20, right 110, bottom 70 go out as 10, 20, 110, 70.
    m_chart.setAreaFrameRect(kind, rect.left, rect.top, rect.right, rect.bottom);
  }
  void syncSelectionFrame() override { m_chart.syncSelectionFrame(); }
  void placeAreas(const core::Rect& chart, const PlacedArea& plot, const PlacedArea& legend,
                  const PlacedArea& title) override;
  void drawAreaSelection(grphcs::IGraphics* target) override { m_chart.drawAreaSelection(target); }
  ChartSelectedObjects* selection() override;
  bool setValue(int32_t series, int32_t point, const core::Value& value) override;
  void valuesEdited() override { m_chart.notifyHostExtension(); }

 private:
  ChartPresenterSource& m_source;
};

}  // namespace chart
