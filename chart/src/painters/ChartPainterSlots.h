#pragma once
// The slots over the chart's painting: the layered paint that the host's control composes, the
// single-pass paints, and the entry points that hand a paint context to the painter of each part
// (ChartPainterSlots.cpp); the funnel renderers every chart registers; the scatter plot of Scatter
// and Bubble charts with its data model and axis context, and what is read of them
// (ChartPainterSlotsScatter.cpp, ChartPainterSlotsPointsAxis.cpp). An owner that draws the plot
// and what settles before a body paint are told through the interfaces handed in when the chart
// is made.
#include <cstdint>
#include <vector>

#include "paint/ChartPaintSlots.h"
#include "paint/PaintContext.h"
#include "painters/BodyPaintListener.h"
#include "painters/CornerLabelFlow.h"
#include "painters/PlotOwner.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"

namespace chart {

class ChartCalculator;
class ScatterAxisContext;
class ScatterDataModel;
class ScatterPlot;

/// The link of the chart's slot chain above the paint state: it paints the chart's layers and
/// parts through painters/, and holds the scatter plot and the stacking of corner labels.
class ChartPainterSlots : public ChartPaintSlots {
 public:
  // The main interface's paints.
  /// Paints every empty slot of the layer table for rect (see paint below) and hands the table
  /// back; without target or rect only the paint state is refreshed.
  const PaintLayerTable* paintFrame(grphcs::IGraphics* target, const core::Rect* rect,
                                    void* unused) override;
  void paintPlotAreaOnce(grphcs::IGraphics* target) override;
  void paintLegendOnce(grphcs::IGraphics* target) override;
  void paintTitleOnce(grphcs::IGraphics* target) override;
  void drawShadedFrame(grphcs::IGraphics* target, const core::Rect* rects, int32_t count,
                       uint32_t color, int32_t percent) override;
  /// The marks of point references as the sub-object link applies them; on a numeric or dated
  /// points axis every mark is dropped instead.
  void applyPointReferenceMarks() override;

  // Painting. Painters (painters/) read the chart through a PaintContext that the link builds
  // for each call; the members below are the entry points that other parts and tests call, and
  // forward to the painter that does the work.

  /// What one painter call reads: target, flag, this chart as its source, the current
  /// calculation, the monochrome brushes of the pass and the corner label flow (the presenter
  /// source's paintContext, which the chart answers with it).
  PaintContext painterContext(grphcs::IGraphics* target, bool monochrome);
  /// Builds every empty slot of the layer table for a paint of rect.
  void paint(grphcs::IGraphics* target, const core::Rect& rect, IUnknown* attached);
  /// Refreshes the cached numbers of the value cells in use before the body is painted.
  void prepareDataForPaint();
  /// The body layer: data prepared, drawn points restarted, the series by their type (the
  /// scatter plot for Scatter and Bubble), then the reference lines over them.
  void paintBody(grphcs::IGraphics* surface, bool monochrome);
  void paintLayerUnderData(grphcs::IGraphics* target, bool monochrome);
  void paintLayerScales(grphcs::IGraphics* target, bool monochrome);
  void paintLayerTitleAndLegend(grphcs::IGraphics* target, bool monochrome);
  void paintLayerOverData(grphcs::IGraphics* target, bool monochrome);
  void paintLayerCustom(grphcs::IGraphics* target, bool monochrome);
  /// The series of the current chart type through its painter or its registered renderer
  /// (paint/TypeDispatch.h); a type with neither draws nothing.
  void drawByChartType(grphcs::IGraphics* target, bool monochrome);
  /// Frames rect by the border's kind (paint/AreaBorderPainter.h).
  void drawAreaBorder(grphcs::IGraphics* target, const core::KyBorderDescription& border,
                      const core::Rect& rect, uint32_t background, uint32_t borderColor,
                      double angle);
  /// The plot area in one pass (painters/PlotAreaPainter.h); nothing for a chart without data.
  /// An interactive paint that got through ends the pending layout pass.
  void paintPlotArea(grphcs::IGraphics* target, bool monochrome);
  /// The background layer: fill, frame and what lies under the data.
  void paintPlotBackground(grphcs::IGraphics* target, bool monochrome);
  /// The title and the legend in their areas (painters/TitlePainter.h, painters/LegendPainter.h);
  /// a legend paint with a target leaves no legend layout pending.
  void paintTitle(grphcs::IGraphics* target, bool monochrome);
  void paintLegend(grphcs::IGraphics* target, bool monochrome);
  /// round(2 x scale factor), half away from zero, saturating.
  int32_t twoPixelsScaled();

  // The scatter plot and its data model (ChartPainterSlotsScatter.cpp).
  const ScatterDataModel* scatterData() const override;
  bool scatterModelHasData() const override;
  /// The data roles of Scatter and Bubble charts (the chart's own model).
  ScatterDataModel* scatterDataModel() const { return m_ScatterDataModel.get(); }
  /// The plot of Scatter and Bubble charts; null before the final construction.
  const ScatterPlot* scatterPlot() const override { return m_ScatterPlot.get(); }
  /// The same plot for the chart to lay out.
  ScatterPlot* scatterPlot() { return m_ScatterPlot.get(); }
  bool isScatterValueSeries(int32_t series) override;
  bool getScatterRoles(int32_t& axisSeries, std::vector<int32_t>& bubbleSizeSeries,
                       std::vector<core::GenericValue>& pointsAxisValues) override;
  void setScatterOption(bool value) override { m_scatterOption = value; }
  bool isPointsAxisCategorical() override;
  tql::WString& getPointsScaleAutoTitle(tql::WString& out) override;
  int32_t getPointsAxisValueKind() override;

  // What painters and presenters read of the points axis (ChartPainterSlotsPointsAxis.cpp).
  // Stock charts draw every fourth point record.
  bool getPlotCoordinatesOfValue(int32_t point, const core::Numeric& value, bool useAxisValues,
                                 double& x, double& y) override;
  /// The points-axis value at a drawn position, interpolated between the neighbouring points
  /// (extrapolated past the ends); position + 1 without axis values.
  double pointsAxisValueAt(bool useAxisValues, double position);

 protected:
  ChartPainterSlots();
  ~ChartPainterSlots();

  /// The object that aggregates the chart as painting and interaction tell it (borrowed for
  /// the chart's life; null: none).
  void setPlotOwner(PlotOwner* owner) { m_plotOwner = owner; }
  /// What settles before each body paint (borrowed for the chart's life; null: nothing).
  void setBodyPaintListener(BodyPaintListener* listener) { m_bodyPaintListener = listener; }
  /// Tells an owner object that the positions it recorded of its drawn items are stale.
  void clearOwnerDrawnRegions() {
    if (m_plotOwner) m_plotOwner->drawnRegionsStale();
  }
  /// Tells the owner that a recalculation has made its drawn regions stale.
  void notifyOwnerRecalculated() {
    if (m_plotOwner) m_plotOwner->chartRecalculated();
  }

  /// Funnel, Funnel3D, NormalizedFunnel and NormalizedFunnel3D get their renderers (construction).
  void registerFunnelRenderers();
  /// The scatter data roles and axis context (construction), and the plot over them (final
  /// construction).
  void makeScatterModel();
  void makeScatterPlot();

  // ChartCalculationSink: what a recalculation changes in the scatter plot.
  void rebuildScatterRoles() override;
  void computeScatterRanges() override;
  void layoutScatterPlot(grphcs::IGraphics* target, const core::Rect& area) override;
  /// Whether the points axis of a scatter or bubble chart is placed by numbers or dates, the
  /// point values classified and the data roles rebuilt first: marks of point positions then mean
  /// nothing.
  bool pointsAxisTakesValues();

 private:
  /// Lets an owner that draws its plot draw it; false when there is none or it does not.
  bool paintOwnerPlot(grphcs::IGraphics* target, bool monochrome, bool record) {
    return m_plotOwner && m_plotOwner->paintPlot(target, monochrome, record);
  }

  PlotOwner* m_plotOwner = nullptr;
  BodyPaintListener* m_bodyPaintListener = nullptr;
  /// The data roles and the axis context of Scatter and Bubble charts, made by the constructor.
  com::ComPtr<ScatterDataModel> m_ScatterDataModel;
  com::ComPtr<ScatterAxisContext> m_ScatterAxisContext;
  /// The plot of Scatter and Bubble charts over the two above, made by the final construction.
  com::ComPtr<ScatterPlot> m_ScatterPlot;
  bool m_scatterOption = false;
  /// The stacking of labels placed in the plot corners; the trend-line pass resets it.
  CornerLabelFlow m_cornerLabelFlow;
};

}  // namespace chart
