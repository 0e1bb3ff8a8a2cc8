/*
 * Lets the presenter read and drive a chart through a source and a sink interface, both
 * implemented by one adapter that forwards to the chart. The adapter adds no state, so an answer
 * reflects the chart at the moment of the call. Calls whose arguments fit the chart's own are
 * forwarded inline; those that turn out-parameters into return values are defined out of line.
 */
#pragma once
// The chart's answers to the classic presenter.
#include "interactive/ClassicPresenterSource.h"
#include "interactive/PresenterChart.h"

namespace chart {

/// Over the chart's main interface, borrowed; the chart outlives it.
class ClassicPresenterChart final
    : public PresenterChart<ClassicPresenterSource, ClassicPresenterSink> {
 public:
  // Takes a reference, so there must be a chart from the start; the methods use m_chart without a
  // null test.
  explicit ClassicPresenterChart(IChart& chart) : PresenterChart(chart) {}

  core::Rect areaFrame(int32_t area) const override;
  bool isAnimationRunning() const override { return m_chart.getAnimationRunningState(); }
  void hitTest(const core::Point& point, HitTestResult& result, bool allPointValues,
               bool hoverOnly) const override {
    // The result object belongs to the caller and is handed on as it is; nothing is reset here
    // before the chart sees it.
    m_chart.hitTest(point, result, allPointValues, hoverOnly);
  }
  bool findValueAtPoint(const core::Point& point, int32_t& series, int32_t& pointIndex,
                        int32_t& kind) const override {
    return m_chart.findValueAtPoint(point, series, pointIndex, kind);
  }
  bool findSectorAtPoint(const core::Point& point, int32_t& band,
                         uint8_t& coversBand) const override {
    // The chart takes the coordinates one by one here, unlike the other point queries, which pass
    // the point whole.
    return m_chart.findSectorAtPoint(point.x, point.y, band, coversBand);
  }
  bool isPointsAxisCategorical() const override { return m_chart.isPointsAxisCategorical(); }
  core::Rect presenterPlotRect() const override;
  std::vector<ChartHitRegion> plotHitRegions() const override;
  std::vector<ChartHitRegion> legendHitRegions() const override;
  std::vector<DrawnPoint> drawnPoints() const override;
  void pointInfo(int32_t point, PointInfo& out) const override { m_chart.getPointInfo(point, out); }
  bool pieEllipse(double& left, double& top, double& right, double& bottom) const override {
    return m_chart.getPieEllipse(left, top, right, bottom);
  }
  bool scatterRoles(int32_t& axisSeries, std::vector<int32_t>& bubbleSizeSeries,
                    std::vector<core::GenericValue>& pointsAxisValues) const override {
    return m_chart.getScatterRoles(axisSeries, bubbleSizeSeries, pointsAxisValues);
  }
  tql::WString trendlineLegendText(int64_t seriesKey, int32_t number) const override;
  tql::WString pointTitle(int32_t point) const override;
  tql::WString seriesTitle(int32_t series) const override;
  int64_t seriesIdAt(int32_t series) const override { return m_chart.getSeriesIdAt(series); }
  com::ComPtr<IGaugeQualityBandCollection> gaugeQualityBands() const override;
  com::ComPtr<IChartToolTipSettings> toolTipSettings() const override;
  // Hands on the chart's own pointer without a copy, so test it for null and don't keep it across
  // calls that may change the bounds.
  const core::Rect* bounds() const override { return m_chart.getBounds(); }
  int32_t zoom() const override { return m_chart.getZoom(); }
  double scaleFactor() const override { return m_chart.getScaleFactor(); }
  int32_t bubbleNegativeValuesShowMode() const override {
    return m_chart.getBubbleChartNegativeValuesShowMode();
  }

  void setZoom(int32_t percent, bool resetBounds) override {
    m_chart.setZoom(percent, resetBounds);
  }
  void setBounds(const core::Rect& rect) override { m_chart.setBounds(rect); }
  void setMarkupTagger(IUnknown* tagger) override { m_chart.setMarkupTagger(tagger); }
  void setPaintPassFlag(bool monochrome) override { m_chart.setPaintPassFlag(monochrome); }
  void recalculateAndRefresh(bool refresh, grphcs::IGraphics* target) override {
    m_chart.recalculateAndRefresh(refresh, target);
  }
  // The chart takes a pointer to the rectangle. It points at the caller's object, which is sure to
  // exist only until this call returns.
  void animationTick(const core::Rect& plotRect) override { m_chart.animationTick(0, &plotRect); }
  void dropPaintLayers() override { m_chart.dropPaintLayers(); }
  const PaintLayerTable* paintFrame(grphcs::IGraphics* target, const core::Rect& rect) override {
    // The rectangle goes by address and the third argument is left null. The table comes back as
    // the chart's pointer, not as a copy, and is null when there are no layers, so callers test it
    // before reading.
    return m_chart.paintFrame(target, &rect, nullptr);
  }
  // Goes through the call that both invalidates the layers and notifies, as the selection is part
  // of what the layers show.
  void refreshSelection() override { m_chart.invalidateLayersAndNotifyOp(); }
  void setOverlayReferenceItem(IUnknown* item) override { m_chart.setOverlayReferenceItem(item); }
  void setOverlayReferenceLine(IUnknown* line) override { m_chart.setOverlayReferenceLine(line); }
};

}  // namespace chart
