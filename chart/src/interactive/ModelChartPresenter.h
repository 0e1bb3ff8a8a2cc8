#pragma once
// The presenter that shows a chart through the render model: it builds the plot, legend and title
// area views from the chart, lays them out in the target rectangle and paints, hit-tests and
// queries them, and lends the views their context (chart, timings, animation, timeline).
#include <memory>
#include <unordered_set>
#include <vector>

#include "interactive/AreaViewHolder.h"
#include "interactive/ChartPresenterBase.h"
#include "interactive/ModelPresenterSource.h"
#include "platform/core/Value.h"
#include "render_model/AreaViewSource.h"
#include "render_model/FreeSpaceLabelSet.h"
#include "render_model/ViewContext.h"

namespace chart {

class ChartSelectedObjects;
class ChartView;
class LegendAreaView;
class ModelPresenterChart;
class PlotAreaHost;
class PlotAreaView;
class TitleAreaView;

/// Kind 1. The chart (or the source and sink that stand for it) and the site are borrowed; the three area views are owned and live as long as
/// the presenter (a rebuild refreshes them, never replaces them). Before the first successful
/// build every query answers empty.
class ModelChartPresenter final : public ChartPresenterBase, public AreaViewHolder {
 public:
  /// More series x points than this and elements take their final state without animating.
  static constexpr int64_t kMaxAnimatedPairs = 2000;

  ModelChartPresenter();
  ~ModelChartPresenter() override;

  /// Shows chart through the answers its object gives the presenters.
  void setChart(IChart* chart) override;
  /// Shows what source reads and sink is told (both borrowed, both null: nothing); selects the
  /// active data set and takes the style, as setChart does.
  void setSource(const ModelPresenterSource* source, ModelPresenterSink* sink);
  /// Also gives the views' timings the presenter's ease-out and takes the site's timeline.
  void setSite(ChartPresenterSite* site) override;
  void invalidate() override { m_built = false; }
  void paint(const RenderTransform& context) override;
  /// Lays the areas out as paint does and paints the plot's content alone: no area fill or
  /// frame, legend, title, overlay or selection (the chart drawn in place into a host's target).
  void paintPlotContent(const RenderTransform& context);
  int32_t kind() const override { return 1; }
  core::Rect plotAreaRect() override;
  core::Rect legendAreaRect() override;
  core::Rect titleAreaRect() override;
  tql::WString tooltipTextAt(const core::Point& point) override;
  HitTestResult hitTest(const core::Point& point, bool allPointValues, bool hoverOnly) override;
  CHART_PRESENTER_ITEM_OPERATIONS(CHART_PRESENTER_DECLARE_OVERRIDE)
  CHART_PRESENTER_SNAPSHOT_OPERATIONS(CHART_PRESENTER_DECLARE_OVERRIDE)

  /// Views that paint over every area element; the set is copied before it is walked, so a view
  /// may register or leave while it adds its elements.
  void addToOverlays(ChartView* view) { m_overlays.insert(view); }
  void removeFromOverlays(ChartView* view) { m_overlays.erase(view); }

  /// What the views see of the presenter.
  ViewContext& viewContext() { return m_context; }
  bool isAnimationSuppressed() const { return m_context.animationsOff(); }
  PlotAreaView* plotArea() const { return m_plotArea.get(); }
  PlotAreaView* plotAreaView() const override { return m_plotArea.get(); }
  LegendAreaView* legendArea() const { return m_legendArea.get(); }
  TitleAreaView* titleArea() const { return m_titleArea.get(); }
  /// The number of re-arrangements so far (a paint with unchanged bounds and scale makes none).
  int32_t arrangementCount() const { return m_arrangements; }

 private:
  /// Whether the presenter shows a chart.
  bool hasChart() const { return m_source && m_sink; }
  /// The shown chart's selected-objects set; null without a chart or set.
  ChartSelectedObjects* selectedObjects() const { return m_sink ? m_sink->selection() : nullptr; }
  /// All three, plot first; false when one fails.
  bool buildAreaViews();
  bool buildPlotAreaView();
  bool buildLegendAreaView();
  bool buildTitleAreaView();
  /// Builds when stale, then re-arranges when the bounds or the horizontal scale changed; false
  /// when nothing can be drawn.
  bool ensureLayout(const RenderTransform& context);
  /// ensureLayout while the paint flag is set.
  bool layOutForPaint(const RenderTransform& context);
  /// Lets the labels that look for empty space place themselves among the sorted elements.
  void placeFreeSpaceLabels(const RenderTransform& context,
                            const std::vector<ShapeElement*>& sorted);
  void arrange(const RenderTransform& context);
  /// Paints each element inside a markup group named by its item.
  void paintTagged(const RenderTransform& context, const std::vector<ShapeElement*>& elements);
  /// The content views that exist, plot, legend, title.
  std::vector<ChartView*> contentViews() const;
  /// The elements of view collected with the last layout's context, sorted by z.
  std::vector<ShapeElement*> sortedElementsOf(ChartView& view) const;
  /// The views of the last paint still stand for the chart: no rebuild is due and the chart has
  /// the series and points they were built from.
  bool snapshotIsCurrent() const;
  /// The regions of the view's elements, topmost first.
  std::vector<ChartHitRegion> regionsOf(ChartView* view) const;
  /// The legend's items at the point, else the plot's.
  std::vector<ChartItemRef> itemsAt(const core::Point& point);
  /// The items inside the rectangle of every visible series.
  std::vector<ChartItemRef> itemsInRect(const core::Rect& rect);
  /// The series and point index of the dragged cell; false when the chart no longer has it.
  bool findDragCell(const ValueDragInfo& drag, int32_t& series, int32_t& point) const;
  /// The value scales keep (or stop keeping) the range they show while a value is dragged.
  void freezeValueScales(bool frozen);
  /// Items of a click rectangle (under 3 x 3 pixels: those under its centre), else in it.
  std::vector<ChartItemRef> itemsOfSelection(const core::Rect& rect);

  /// The chart's answers when the presenter was given a chart.
  std::unique_ptr<ModelPresenterChart> m_chartAnswers;
  const ModelPresenterSource* m_source = nullptr;
  ModelPresenterSink* m_sink = nullptr;
  ChartPresenterSite* m_site = nullptr;
  /// The labels of the views that look for room among the painted elements; it outlives the
  /// context that the labels reach it through.
  FreeSpaceLabelSet m_freeSpaceLabels;
  ViewContext m_context;
  /// What the area views read of the chart shown now (they borrow it); made anew with each source,
  /// and the views are pointed at it, so that none reads a chart the presenter no longer shows.
  std::unique_ptr<AreaViewSource> m_viewSource;
  std::shared_ptr<PlotAreaView> m_plotArea;
  std::unique_ptr<PlotAreaHost> m_plotHost;
  std::shared_ptr<LegendAreaView> m_legendArea;
  std::shared_ptr<TitleAreaView> m_titleArea;
  bool m_built = false;
  bool m_painting = false;
  RenderTransform m_lastContext;
  std::unordered_set<ChartView*> m_overlays;
  core::Value m_dragStartValue;
  int32_t m_arrangements = 0;
  int32_t m_builtSeriesCount = 0;
  int32_t m_builtPointCount = 0;
};

}  // namespace chart
