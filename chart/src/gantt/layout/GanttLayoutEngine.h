#pragma once
// The Gantt chart's layout engine: the layout pass measures the chart, the arrange pass places
// it, and the plot view and the chart read the results.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "gantt/GanttDateRange.h"
#include "gantt/layout/GanttArrangeSource.h"
#include "gantt/layout/GanttLayoutFields.h"
#include "gantt/layout/GanttLayoutInterfaces.h"
#include "gantt/layout/GanttLayoutSource.h"
#include "gantt/layout/GanttLinkRouting.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

/// Keeps the three objects it is bound to without references. It reads the chart through a
/// GanttLayoutSource: setContext makes one over the bound objects, setSource replaces it. The
/// results change only in layout, arrange and the three explicit-height setters.
class GanttLayoutEngine : public com::ObjectRoot<GanttLayoutEngine>,
                          public ChartLayoutEngine,
                          public GanttLayoutResults {
 public:
  static constexpr com::InterfaceEntry<GanttLayoutEngine> kInterfaceMap[] = {
      com::entry<GanttLayoutEngine, ChartLayoutEngine>(),
      com::entry<GanttLayoutEngine, GanttLayoutResults>()};

  GanttLayoutEngine();
  ~GanttLayoutEngine();

  // ChartLayoutEngine
  /// The fourth argument is ignored.
  void setContext(IChartObject* object, IUnknown* mainInterface, IChart* chart,
                  int32_t extra) override;
  /// Measures the chart on target and sizes everything; without a source or a target it resets
  /// the results it computes and stops.
  void layout(grphcs::IGraphics* target) override;
  void arrange(grphcs::IGraphics* target) override;

  // GanttLayoutResults
  void getBodyRect(core::Rect& out) override { out = m_fields.bodyRect; }
  void getTimeScaleRect(core::Rect& out) override { out = m_fields.timeScaleRect; }
  void getTimeAxisRect(core::Rect& out) override { out = m_fields.timeAxisRect; }
  void getVisibleCaptionRect(core::Rect& out) override { out = m_fields.visibleCaptionRect; }
  void getVisibleDataColumnsRect(core::Rect& out) override {
    out = m_fields.visibleDataColumnsRect;
  }
  void getBackgroundIntervalRects(std::vector<BackgroundIntervalRect>& out) override {
    out = m_fields.backgroundIntervalRects;
  }
  void getOutboundRects(std::optional<core::Rect>& before,
                        std::optional<core::Rect>& after) override;
  void getLegendSeparator(std::optional<core::Point>& start,
                          std::optional<core::Point>& end) override;
  void getTimeScaleLevels(std::optional<std::vector<TimeScaleLevelLayout>>& out) override {
    out = m_fields.timeScaleLevels;
  }
  int32_t getMeasuredTopBandHeight() override { return m_fields.measuredTopBandHeight; }
  int32_t getTopBandHeight() override { return m_fields.topBandHeight; }
  std::optional<int32_t> getExplicitTopBandHeight() override {
    return m_fields.explicitTopBandHeight;
  }
  void setExplicitTopBandHeight(std::optional<int32_t> height) override;
  int32_t getMeasuredBottomBandHeight() override { return m_fields.measuredBottomBandHeight; }
  int32_t getBottomBandHeight() override { return m_fields.bottomBandHeight; }
  std::optional<int32_t> getExplicitBottomBandHeight() override {
    return m_fields.explicitBottomBandHeight;
  }
  void setExplicitBottomBandHeight(std::optional<int32_t> height) override;
  int32_t getComputedRowHeight() override { return m_fields.computedRowHeight; }
  int32_t getRowHeight() override { return m_fields.rowHeight; }
  uint32_t getRowCount() override { return m_fields.rowCount; }
  std::optional<int32_t> getExplicitRowHeight() override { return m_fields.explicitRowHeight; }
  void setExplicitRowHeight(std::optional<int32_t> height) override;
  void getCaptionColumn(std::optional<CaptionColumn>& out) override {
    out = m_fields.captionColumn;
  }
  void getDataColumns(std::optional<DataColumnsBlock>& out) override { out = m_fields.dataColumns; }
  int32_t getCaptionColumnWidth() override;
  int32_t getDataColumnsWidth() override;
  int32_t getLeftColumnsWidth() override;
  int32_t getDigitHeight() override { return m_fields.digitHeight; }
  int32_t getDigitWidth() override { return m_fields.digitWidth; }
  int32_t getGridLineWidth() override { return m_fields.gridLineWidth; }
  int32_t getLinkLineWidth() override { return m_fields.linkLineWidth; }
  void getCornerCell(std::optional<CornerCell>& out) override { out = m_fields.cornerCell; }
  int32_t getMinScaleCellWidth() override { return m_fields.minScaleCellWidth; }
  int32_t getBarHeight() override { return m_fields.barHeight; }
  core::Size getIconSize() override { return core::Size(m_fields.iconSize, m_fields.iconSize); }
  core::Size getExpanderSize() override {
    return core::Size(m_fields.expanderSize, m_fields.expanderSize);
  }
  void getRows(std::vector<RowLayout>& out) override { out = m_fields.rows; }
  int32_t getSelectionFrameWidth() override { return m_fields.selectionFrameWidth; }
  int32_t getBarCornerRadius() override { return m_fields.barCornerRadius; }
  int32_t getFocusFrameWidth() override { return m_fields.focusFrameWidth; }
  void getLinkPaths(std::vector<LinkPath>& out) override { out = m_fields.linkPaths; }
  void getTrackingRects(std::optional<std::pair<core::Rect, core::Rect>>& out) override {
    out = m_fields.trackingRects;
  }
  void getEmptyScaleBands(std::vector<EmptyScaleBand>& out) override {
    out = m_fields.emptyScaleBands;
  }
  void getAreaSeparators(std::vector<AreaSeparator>& out) override {
    out = m_fields.areaSeparators;
  }

  /// The chart as the passes read it from now on; null leaves the engine without one.
  void setSource(std::unique_ptr<GanttLayoutSource> source);
  GanttLayoutSource* source() const { return m_source.get(); }
  /// The routing of the links between the row-height steps; null: links are not routed.
  void setLinkRouting(std::unique_ptr<GanttLinkRouting> routing);
  GanttLinkRouting* linkRouting() const { return m_routing.get(); }
  /// What the arrange pass reads beyond the layout source; null: arrange only clears its results.
  void setArrangeSource(std::unique_ptr<GanttArrangeSource> source) {
    m_arrangeSource = std::move(source);
  }
  GanttArrangeSource* arrangeSource() const { return m_arrangeSource.get(); }
  IChartObject* chartObject() const { return m_object; }
  IUnknown* ganttChart() const { return m_gantt; }
  IChart* chart() const { return m_chart; }

  const GanttLayoutFields& fields() const { return m_fields; }
  GanttLayoutFields& fields() { return m_fields; }

  // The steps of the layout pass, in the order layout runs them; each reads and writes the
  // fields and needs a source.
  void resetLayout();
  void computeMetrics(grphcs::IGraphics& target);
  void computeCaptionTitleMargin();
  void computeDataColumnMargins();
  void computeCaptionMargin();
  void computeScaleLabelMargin();
  void computeBarTextMargin();
  void layoutCaptionColumn(grphcs::IGraphics& target);
  void layoutDataColumns(grphcs::IGraphics& target);
  void countRowLinks();
  /// bodyRect from chartRect less the side columns and the two bands.
  void computeBodyRect();
  void fitWholeInterval(grphcs::IGraphics& target);
  void reapplyWholeInterval();
  void computePixelsPerSecond();
  void measureScaleBand();
  void updateDisplayedLevels();
  void computeTopBandHeight();
  void computeBottomBandHeight();
  void computeBarHeight(grphcs::IGraphics& target);
  void finishRowHeight();
  void stretchRows(grphcs::IGraphics& target);
  void routeLinks();

  /// The positions of the row walk, in row order, and their count. Within layout the source walks
  /// its rows once for the whole pass (nothing the pass does changes them); each step run on its
  /// own asks the source.
  std::vector<GanttValuePosition> valuePositions();
  uint32_t rowCount();
  /// The earliest Begin and latest End of the valid intervals of the rows. Within layout the
  /// row-link count has seen every interval and took them; a step run on its own asks the rows.
  DataIntervalSpan dataInterval();

 private:
  /// The text margin of the five column and scale margins for the current host mode and scale.
  core::Rect textMargin() const;

  GanttLayoutFields m_fields;
  IChartObject* m_object = nullptr;
  IUnknown* m_gantt = nullptr;
  IChart* m_chart = nullptr;
  std::unique_ptr<GanttLayoutSource> m_source;
  std::unique_ptr<GanttLinkRouting> m_routing;
  std::unique_ptr<GanttArrangeSource> m_arrangeSource;
  /// The rows of the layout pass under way, walked at its first question; none outside a pass.
  bool m_inLayoutPass = false;
  std::optional<std::vector<GanttValuePosition>> m_passPositions;
  std::optional<DataIntervalSpan> m_passDataInterval;
  /// The point and height of every caption row, as the caption column of the pass under way made
  /// them: the row height reads these rather than every row of a large column once more.
  std::optional<std::vector<std::pair<uint32_t, int32_t>>> m_passCaptionHeights;
  /// The rows the last layout walked, until the arrange pass that follows takes them.
  std::optional<std::vector<GanttValuePosition>> m_laidOutPositions;
};

HRESULT createGanttLayoutEngineInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
