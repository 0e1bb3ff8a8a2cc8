#pragma once
// The Gantt plot painters' view of a real Gantt chart: every answer read from the chart, its
// colour set, its members, its shown items and the aggregated chart engine, colours resolved for
// the chart's style reference.
#include "gantt/paint/GanttPaintSource.h"

namespace chart {

class GanttChart;

/// Borrows the chart for one paint; the chart outlives it.
class GanttChartPaintSource : public GanttPaintSource {
 public:
  /// style: the style reference colours are resolved for (null: the application's).
  explicit GanttChartPaintSource(GanttChart& chart, IUnknown* style = nullptr);

  uint32_t roleColor(GanttColorRole role) override;
  void monochromeBrush(uint32_t color, std::unique_ptr<grphcs::BrushBase>& brush) override;
  uint32_t contrastingTextColor(uint32_t background) override;
  core::KyLine scaleLines() override;
  std::optional<uint32_t> scaleColor() override;
  core::KyLine linkLines() override;
  double scaleFactor() override;
  bool hasOutline() override;
  int32_t intervalRepresentation() override;
  bool wrapsTexts() override;
  std::optional<double> revealProgress() override;

  bool isTimeScaleTransparent() override;
  std::optional<uint32_t> timeScaleBackColor() override;
  std::optional<uint32_t> timeScaleTextColor() override;
  std::optional<GanttLevelColors> levelColors(int32_t levelIndex) override;
  std::optional<GanttLabelColors> labelColors(IUnknown* label) override;
  bool isDesignSelectionShown() override;
  bool isCurrentLevelShaded(int32_t levelIndex) override;

  std::optional<GanttValueColors> valueColors(uint64_t valueId) override;
  std::optional<GanttIntervalColors> intervalColors(uint64_t valueId, uint64_t intervalId) override;
  std::optional<GanttPointColors> pointColors(uint32_t pointId, grphcs::IGraphics& target) override;
  std::optional<GanttPointPicture> pointPicture(uint32_t pointId) override;
  std::optional<uint32_t> backgroundIntervalColor(IUnknown* interval) override;
  std::optional<uint32_t> linkColor(IUnknown* link) override;

  bool isValueSelected(uint64_t valueId) override;
  int32_t selectionHighlightMode() override;
  uint64_t currentValueId() override;
  bool showsCurrentCells() override;
  uint64_t hoveredIntervalId() override;
  const std::set<uint64_t>& selectedIntervalIds() override;
  bool showsSelection() override;
  void paintTracking(grphcs::IGraphics& target, const GanttDragOverlay& overlay) override;

 private:
  uint32_t resolved(const core::Color& color);
  /// Absent for an automatic colour.
  std::optional<uint32_t> ownColor(const core::Color& color);

  GanttChart& m_chart;
  IUnknown* m_style;
  std::set<uint64_t> m_selectedIntervals;
};

}  // namespace chart
