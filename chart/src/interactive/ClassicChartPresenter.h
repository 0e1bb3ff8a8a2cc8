#pragma once
// The presenter that lets a chart lay itself out and paint itself through its paint layers, and
// answers area, item and text questions from what the chart's painters recorded.
#include <memory>
#include <vector>

#include "interactive/ChartPresenterBase.h"
#include "interactive/ClassicPresenterSource.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Value.h"
#include "platform/host/ElementFactory.h"

namespace chart {

class ClassicPresenterChart;
class HoverEffect;
struct ChartPresenterSource;

/// Kind 0. The chart and the site are borrowed. Selection goes through the chart's selection
/// operations and its selected-objects set; hovered items are emphasised by the chart's item
/// tracker and by popup reference lines that glide on a host clock. No value dragging.
class ClassicChartPresenter final : public ChartPresenterBase, public host::TimelineListener {
 public:
  ClassicChartPresenter();
  ~ClassicChartPresenter() override;

  void setChart(IChart* chart) override;
  void setSite(ChartPresenterSite* site) override { m_site = site; }
  void invalidate() override { m_isCalculated = false; }
  void paint(const RenderTransform& context) override;
  int32_t kind() const override { return 0; }
  core::Rect plotAreaRect() override;
  core::Rect legendAreaRect() override;
  core::Rect titleAreaRect() override;
  tql::WString tooltipTextAt(const core::Point& point) override;
  HitTestResult hitTest(const core::Point& point, bool allPointValues, bool hoverOnly) override;
  CHART_PRESENTER_ITEM_OPERATIONS(CHART_PRESENTER_DECLARE_OVERRIDE)
  CHART_PRESENTER_SNAPSHOT_OPERATIONS(CHART_PRESENTER_DECLARE_OVERRIDE)

  /// The hover clock's callback: the next paint steps the glide.
  bool onTick(double progress, double elapsedSeconds) override;

  /// A rectangle whose width and height are both at most 0: the pointer went down and up at one
  /// place.
  static bool isClickRect(const core::Rect& rect) {
    return rect.width() <= 0 && rect.height() <= 0;
  }
  /// round(scale x 100), halves away from zero.
  static int32_t zoomPercent(double scale);

  /// The popup lines' glide values, for the tests of the glide.
  const core::Value& pointsLineCurrent() const { return m_pointsLineCurrent; }
  const core::Value& valuesLineCurrent() const { return m_valuesLineCurrent; }

 private:
  /// Whether the presenter shows a chart.
  bool hasChart() const { return m_presenterSource && m_source && m_sink; }
  core::Rect areaRect(int32_t area) const;
  void paintOnce(const RenderTransform& context);
  void paintInteractive(const RenderTransform& context);
  /// The glide of the popup lines by the hover clock, once per interactive paint.
  void stepPopupReferenceLines(IUnknown* pointsLine, IUnknown* valuesLine);
  void stepEffects(std::vector<std::shared_ptr<HoverEffect>>& effects,
                   const RenderTransform& context);
  /// Shows the popup lines at the last hovered value as the chart's tooltip settings ask.
  void updatePopupReferenceLines(const std::vector<ChartItemRef>& items);
  void removePopupReferenceLines();
  /// Tells the chart to show the popup item on the points axis and the line on the value axis
  /// (null: none), which the presenter keeps to glide them.
  void showPointsReference(IUnknown* item);
  void showValuesLine(IUnknown* line);
  /// A hover effect of the presenter's own for a value of the types that have one; false when
  /// the chart's item tracker is to emphasise the item instead.
  bool startHighlightEffect(const ChartItemRef& item);
  bool addPieHighlight(int32_t series, int32_t displaySeries, int32_t point);
  bool addColumnHighlight(int32_t displaySeries, int32_t point);
  bool addMarkerHighlight(int32_t series, int32_t displaySeries, int32_t point);
  uint32_t pointColor(int32_t displaySeries, int32_t point) const;
  /// The item tracker's emphasis of a series or a value.
  bool startHovering(const ChartItemRef& item);
  /// The selection operations' common tail: the set emptied first (a change when it held
  /// anything), then the step's own change.
  bool clearSelection();

  /// The chart's source for its presenters, borrowed as the chart is.
  ChartPresenterSource* m_presenterSource = nullptr;
  /// The chart's answers to what the presenter reads and tells beyond that source.
  std::unique_ptr<ClassicPresenterChart> m_chartAnswers;
  const ClassicPresenterSource* m_source = nullptr;
  ClassicPresenterSink* m_sink = nullptr;
  ChartPresenterSite* m_site = nullptr;
  bool m_isCalculated = false;
  /// The previous request without its drawing target.
  RenderTransform m_lastRequest;
  std::vector<ChartItemRef> m_highlightedItems;
  /// The popup reference item (line or band) on the points axis and the line on the value axis
  /// that the chart shows for the presenter.
  com::ComPtr<IUnknown> m_pointsReference;
  com::ComPtr<IUnknown> m_valuesLine;
  std::vector<std::shared_ptr<HoverEffect>> m_markerEffects;
  std::vector<std::shared_ptr<HoverEffect>> m_areaEffects;
  com::ComPtr<host::Timeline> m_hoverClock;
  core::Value m_pointsLineFrom;
  core::Value m_pointsLineCurrent;
  core::Value m_pointsLineTo;
  core::Value m_valuesLineFrom;
  core::Value m_valuesLineCurrent;
  core::Value m_valuesLineTo;
};

}  // namespace chart
