#pragma once
// The slots over the chart's paint state (flags, zoom, scale factor, deadline, markup tagger,
// layers and records, the entrance animation driver), and what painters, the scale elements and
// the calculation read of the chart (ChartSource): the data set in use and the attributes, the
// sub-objects (scales, axes, palettes, reference collections, trend lines, quality bands,
// selection), the fonts, colours and pens of chart items and scales, the series in display order
// and the points axis. They answer from the parts themselves; what needs the layout, the calculation, the custom
// model or the host extension is reached through the hooks below, which the chart defines.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ChartHostSlots.h"
#include "paint/ChartAxisView.h"
#include "paint/ChartCalculationSink.h"
#include "paint/ChartPaintCalculation.h"
#include "paint/ChartPaintState.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/ChartStyleView.h"
#include "paint/GaugeQualityBandsView.h"
#include "paint/ReferenceItemViews.h"
#include "paint/SeriesTitleProviderView.h"
#include "platform/com/ComPtr.h"

namespace host {
struct ChartHostExtension;
struct ElementFactory;
}  // namespace host

namespace chart {

class ChartAnimationState;
class ChartCalculator;
class ChartDrawnItem;
struct ChartCustomModel;

/// The link of the chart's slot chain above the host: it holds the paint state and the entrance animation
/// driver, is the chart's ChartSource (paint/ChartPaintSlots*.cpp), and takes the writes of a
/// recalculation that need nothing above it (the chart's ChartCalculationSink).
class ChartPaintSlots : public ChartHostSlots, public ChartSource, protected ChartCalculationSink {
 public:
  // The main interface: paint flags and settings.
  double getScaleFactor() override { return paintState().scaleFactor; }
  int32_t getZoom() override { return paintState().zoom; }
  bool getLayoutScrolling() override { return paintState().layoutScrolling; }
  bool getPaintPassFlag() override { return paintState().monochrome; }
  void setPaintPassFlag(bool value) override { paintState().monochrome = value; }
  bool getLayoutPassPending() override { return paintState().layoutPassPending; }
  void setLayoutPassPending(bool value) override { paintState().layoutPassPending = value; }
  bool getLegendLayoutPending() override { return paintState().legendLayoutPending; }
  void setLegendLayoutPending(bool value) override { paintState().legendLayoutPending = value; }
  bool getPaintOptionA() override { return paintState().paintOptionA; }
  void setPaintOptionA(bool value) override { paintState().paintOptionA = value; }
  bool getHostFlag() override { return paintState().hostFlag; }
  void setHostFlag(bool value) override { paintState().hostFlag = value; }
  /// A new deadline drops the kept scene, which was painted under the old one.
  void setPaintDeadline(IUnknown* deadline) override;
  void setMarkupTagger(IUnknown* tagger) override { paintState().setMarkupTagger(tagger); }
  IUnknown* getMarkupTagger() override { return paintState().markupTagger(); }
  /// The scale factor follows the host extension's DPI.
  void refreshScaleFactor() override;

  /// Black-and-white output: backgrounds white, frames and texts black, fills hatched. The flag
  /// is the one the single-pass paints and the draws into a foreign target read.
  bool isMonochrome() const { return paintState().monochrome; }
  void setMonochrome(bool value) { paintState().monochrome = value; }
  /// The painters of the chart's parts (borrowed; they outlive the chart); null restores the
  /// built-in ones. Tests put spies here.
  void setPainters(const ChartPainters* painters) { paintState().setPainters(painters); }
  /// What the paints recorded since the last recalculation.
  const PaintRecords& paintRecords() const { return m_paint.records(); }
  void getDrawnPoints(std::vector<DrawnPoint>& out) override;
  /// The brush of black-and-white output for a fill colour, from the cache of this paint pass.
  void monochromeBrushFor(uint32_t color, std::unique_ptr<grphcs::BrushBase>& brush);
  void getMonochromeBrush(uint32_t color, std::unique_ptr<grphcs::BrushBase>& brush) override;
  /// The paint-time state that every paint starts from: interactive flag and monochrome brushes.
  void refreshPaintState();
  /// Each drop also drops the kept scene; an index outside the table drops nothing else.
  void dropPaintLayer(int32_t index) override;
  void dropPaintLayers() override;

  // Fonts, colours and pens of chart items (ChartPaintSlotsDrawing.cpp); fonts come from target
  // in device pixels.
  HRESULT createFont(grphcs::IGraphics* target, bool vertical, const core::Font* font,
                     core::KyLogFont& out) const override;
  HRESULT createPlotAreaFont(grphcs::IGraphics* target, bool vertical,
                             core::KyLogFont& out) override;
  HRESULT createFontOp(grphcs::IGraphics* target, bool vertical, const core::Font* font,
                       core::KyLogFont& out) override;
  HRESULT createItemFont(grphcs::IGraphics* target, ChartDrawnItem* item, core::KyLogFont& out,
                         const bool* vertical);
  HRESULT createLabelFont(grphcs::IGraphics* target, core::KyLogFont& out) const override;
  HRESULT createTitleFont(grphcs::IGraphics* target, core::KyLogFont& out);
  HRESULT createLegendFont(grphcs::IGraphics* target, core::KyLogFont& out);
  uint32_t resolveItemLineColor(uint32_t& out, ChartDrawnItem* item, bool black);
  uint32_t resolveItemTextColor(uint32_t& out, ChartDrawnItem* item, bool black);
  uint32_t resolveItemBorderColor(uint32_t& out, ChartDrawnItem* item, bool black);
  /// False (pen untouched) for a null item or an item without a line (border).
  bool makeItemLinePen(ChartDrawnItem* item, bool black, grphcs::PenSpec& pen);
  bool makeItemBorderPen(ChartDrawnItem* item, bool black, grphcs::PenSpec& pen);
  /// The host extension's DPI, 96 without one.
  int32_t getHostDpi() const;

  // Value label texts (ChartPaintSlotsLabels.cpp).
  /// The number format of labels in the current language (formatLabelNumber).
  void formatLabelValue(const core::LocalWString& format, const core::Numeric& value,
                        tql::WString& out) override;
  /// The formats of a series of the data in use: its own in the current language, else the
  /// chart's.
  tql::WString getSeriesLabelValueFormat(int32_t series);
  tql::WString getSeriesLabelPercentFormat(int32_t series);
  tql::WString getValueLabelText(int32_t series, int32_t labelType, const tql::WString& seriesText,
                                 const tql::WString& pointText, const core::Numeric& value,
                                 const core::Numeric& percent);
  tql::WString valueLabelText(int32_t series, int32_t labelType, const tql::WString& seriesText,
                              const tql::WString& pointText, const core::Numeric& value,
                              const core::Numeric& percent) const override;
  tql::WString formatValueLabel(int32_t labelType, const tql::WString& seriesText,
                                const tql::WString& pointText, const core::Numeric& value,
                                const core::LocalWString& valueFormat, const core::Numeric& percent,
                                const core::LocalWString& percentFormat,
                                const tql::WString& delimiter);

  // Renderers by chart type (ChartPaintSlotsRenderers.cpp).
  /// False (nothing registered) for a null renderer or one that does not accept the type.
  bool registerTypeRenderer(int32_t type, TypeRendererRef renderer);
  /// The funnel settings a renderer gives at its registration, without notice; a value that is
  /// not finite is refused.
  void storeFunnelSettings(const FunnelSettings& settings);
  /// Whether the series of the type are drawn by a painter of this chart's painters (for the
  /// funnels, with their renderer registered).
  bool drawsSeriesOf(int32_t chartType);

  // ChartSource: what the calculation reads of the host (ChartPaintSlotsCalculation.cpp).
  int32_t hostCompatibilityVersion() const override;
  com::ComPtr<IUnknown> hostDrawingResource() const override;

  // ChartSource: what painters read (ChartPaintSlotsSource.cpp).
  HRESULT titleFont(grphcs::IGraphics* target, core::KyLogFont& out) const override;
  HRESULT legendFont(grphcs::IGraphics* target, core::KyLogFont& out) const override;
  tql::WString titleText() const override;
  const AreaPlacementHolder& titleArea() const override;
  const AreaPlacementHolder& legendArea() const override;
  const AreaPlacementHolder& plotArea() const override;
  const core::Rect& chartRect() const override;
  int32_t displayedSeriesCount() const override;
  const SeriesData* displayedSeries(int32_t displayIndex) const override;
  bool pointsConnected() const override;
  bool legendOrderReversed() const override;
  std::optional<int32_t> hostScrollBarWidth() const override;
  std::optional<int32_t> customLegendHeadingHeight() const override;
  std::optional<std::array<int32_t, 3>> customPointLabelHeights(
      bool temporary, double categoryWidth) const override;
  /// The renderer of the current chart type when it still accepts the type; empty otherwise.
  TypeRendererRef findTypeRenderer() const override;
  int32_t customLegendExtraHeight(bool temporary) const override;
  void paintCustomLegendExtra(bool temporary, grphcs::IGraphics* target, const core::Rect& rect,
                              bool recordRegions, bool monochrome) const override;
  /// The calculation's series count while a display order is in force, else the series in use.
  int32_t getSeriesCount();
  /// The series at a display index (negative: the summary series); null outside.
  const SeriesData* getSeries(int32_t displayIndex);
  /// Series (-1: the summary) of the data set in use, by index and by identifier.
  const SeriesData* getRenderSeries(int32_t series) override;
  const SeriesData* getRenderSeriesById(int64_t seriesId) override;
  /// The pen of the line from the previous series' value to this series' value at a point (display
  /// indexes; the point is not used); false, pen untouched, when none is drawn
  /// (paint/SeriesConnectionPen.h).
  bool getValuesBySeriesConnectionPen(int32_t series, int32_t previousSeries, int32_t point,
                                      bool black, grphcs::PenSpec& pen);

  // ChartSource: what the scale elements read (ChartPaintSlotsScales.cpp).
  HRESULT scaleLabelFont(grphcs::IGraphics* target, ChartScaleView scale, double angle,
                         core::KyLogFont& out) const override;
  uint32_t scaleLabelColor(ChartScaleView scale, bool monochrome) const override;
  bool makeScaleLinePen(ChartScaleView scale, bool monochrome, grphcs::PenSpec& pen) const override;
  bool makeScaleGridPen(ChartScaleView scale, bool monochrome, grphcs::PenSpec& pen) const override;
  tql::WString formatScaleNumber(const core::LocalWString& format,
                                 const core::Numeric& value) const override;
  bool isBarPointsOrderTopDown() const override;

  // What painters read of the points axis (ChartPaintSlotsSource.cpp).
  /// The points-axis number of drawn point: its title as a number, or as a date the days since
  /// the earliest point date plus 1. False (out untouched) for a date without an earliest date;
  /// false and 0 for a title that is neither (or a point outside the data in use).
  bool getPointAxisNumeric(int32_t point, core::Numeric& out);
  core::Numeric getPointValueAsNumber(int32_t point) override;

  // Entrance animation (ChartPaintSlotsAnimation.cpp).
  void startAnimation() override;
  void stopAnimation() override;
  void animationTick(int32_t word, const core::Rect* plotRect) override;
  bool getAnimationRunningState() override;
  ChartAnimationState* getAnimationDriver() override { return m_paint.animation(); }
  bool isAnimationAtStart() const override;
  void animationTransform(int32_t series, int32_t point, AnimationTransform& out) const override;
  bool mayAnimateItems() const override { return m_paint.animation() != nullptr; }
  /// Brings the animation flags up to date at the start of a paint: the driver learns the
  /// calculated plot, and an animation that has just ended drops the background layer so the
  /// final picture is painted. Answers whether an animation is running now.
  bool refreshAnimationState();
  /// The host extension's timeline factory; null without a host extension or when it has none.
  com::ComPtr<host::ElementFactory> getHostElementFactory();

  // ChartSource: the data set in use and the attributes.
  const ChartProperties& properties() const override { return props(); }
  int32_t seriesCountInUse() const override { return dataSets().inUse().Series.size(); }
  int32_t pointCountInUse() const override { return dataSets().inUse().Points.size(); }
  int32_t dataSetPointCount() const override { return dataSets().inUse().PointCount; }
  int32_t activeSeriesInUse() const override { return dataSets().inUse().ActiveSeries; }
  int32_t activePointInUse() const override { return dataSets().inUse().ActivePoint; }
  const RecordList<SeriesData>& seriesInUse() const override { return dataSets().inUse().Series; }
  const RecordList<PointData>& pointsInUse() const override { return dataSets().inUse().Points; }
  const SeriesData& summaryInUse() const override { return dataSets().inUse().Summary; }
  const SeriesData* summaryRenderSeries() const override { return &dataSets().inUse().Summary; }
  /// Series (-1: the summary) of the data set in use; null outside it.
  const SeriesData* renderSeries(int32_t series) const override;
  const PointData* pointInUse(int32_t index) const override;

  // ChartSource: what the host binding holds.
  ChartStyleView styleObject() const override { return ChartStyleView(injectedStyle()); }
  SeriesTitleProviderView seriesTitleProvider() const override { return titleProviderItems(); }

  // ChartSource: the sub-objects (ChartPaintSlotsSource.cpp).
  const TrendlineMap& trendlines() const override { return subObjects().trendlines(); }
  const ChartSelectedObjects* selectedObjects() const override {
    return subObjects().selectedObjectsSet();
  }
  /// The same set, for the chart and its presenters to change.
  ChartSelectedObjects* selection() { return subObjects().selectedObjectsSet(); }
  ReferenceCollectionView referenceCollection(ReferenceCollectionRole role) const override;
  GaugeQualityBandsView gaugeQualityBands() const override;
  ChartScaleView scale(ChartScaleRole role) const override {
    return ChartScaleView(subObjects().scale(static_cast<std::size_t>(role)));
  }
  ChartAxisView valuesAxis() const override { return ChartAxisView(subObjects().valuesAxis()); }
  ChartAxisView pointsAxis() const override { return ChartAxisView(subObjects().pointsAxis()); }
  /// The same scales and axes for the chart itself to change; readers get the views above.
  IChartScale* scale(ChartScaleRole role) {
    return subObjects().scale(static_cast<std::size_t>(role));
  }
  IChartAxis* valuesAxis() { return subObjects().valuesAxis(); }
  IChartAxis* pointsAxis() { return subObjects().pointsAxis(); }
  core::Numeric baseValue() const override;
  core::Numeric pointsAxisBaseValue() const override;
  /// The palette colour of item k among n (explicit kind 0 colour); false without a description.
  bool paletteColor(int32_t k, int32_t n, bool isLine, core::Color& out) const override {
    return paletteColorAt(k, n, isLine, out);
  }

  // ChartSource: the paint state.
  double scaleFactor() const override { return paintState().scaleFactor; }
  bool isInteractive() const override { return paintState().interactive; }
  bool isCollectingSecondaryRegions() const override {
    return paintState().collectSecondaryRegions;
  }
  bool isDrawingToForeignTarget() const override { return paintState().foreignTarget; }
  bool isDrawingOnTemporaryLayout() const override { return paintState().temporaryLayout; }
  bool isReportingPictureScrollBars() const override { return paintState().pictureScrollBars; }
  int32_t paintMode() const override { return paintState().paintMode; }
  bool isAnimationRunning() const override { return paintState().animationRunning; }
  bool isPaintDeadlineExpired() const override { return paintState().isPaintDeadlineExpired(); }
  bool hasPaintDeadline() const override { return paintState().hasPaintDeadline(); }
  bool areLegendRegionsPending() const override { return paintState().legendLayoutPending; }
  ReferenceCollectionView selectedPointBands() const override {
    return paintState().selectedPointBands.get();
  }
  const ChartPainters& chartPainters() const override { return m_paint.state().painters(); }

  /// The host's model that draws the chart's content itself, borrowed; null without one.
  ChartCustomModel* customModel() const { return m_CustomModel; }
  /// The chart's own calculation state.
  ChartCalculator& calculator() { return m_paint.own(); }
  const ChartCalculator& calculator() const { return m_paint.own(); }
  /// The calculation state painters read: the own one, or a draw's temporary one.
  const ChartCalculator& paintCalculation() const { return m_paint.current(); }
  ChartCalculator& currentCalculation() { return m_paint.current(); }

 protected:
  ChartPaintSlots();
  ~ChartPaintSlots();

  /// The paint state of the chart (ChartPaintCalculation::state).
  ChartPaintState& paintState() { return m_paint.state(); }
  const ChartPaintState& paintState() const { return m_paint.state(); }
  /// What the paints recorded, for the hit tests and the presenters to read and mark.
  PaintRecords& ownRecords() { return m_paint.records(); }
  const PaintRecords& ownRecords() const { return m_paint.records(); }
  /// Puts a draw's temporary calculation in force (null: the own one again); answers the one
  /// that was.
  ChartCalculator* useCalculation(ChartCalculator* calculation) {
    return m_paint.useCalculation(calculation);
  }
  /// What one painter call reads on the current calculation (ChartPaintCalculation::context).
  PaintContext paintStateContext(grphcs::IGraphics* target, bool monochrome) {
    return m_paint.context(target, monochrome, this);
  }
  /// Keeps the host's model (borrowed: the host keeps it alive while it is set).
  void storeCustomModel(ChartCustomModel* model) { m_CustomModel = model; }

  // ChartCalculationSink: what a recalculation changes in the parts below and in the paint state
  // (ChartPaintSlotsCalculation.cpp).
  void beginRecalculationPass(bool ownCalculation) override;
  void setSummaryValue(std::size_t point, const core::Value& value) override;
  void setScaleLineDirection(ChartScaleRole role, int32_t direction) override;
  void finishTypeRenderer() override;
  void requestLayoutPass() override;

  const core::Font& replaceAutomaticFont(const core::Font& font) const;
  HRESULT makeFont(grphcs::IGraphics* target, const core::Font& font, double angle,
                   core::KyLogFont& out) const;
  uint32_t resolveItemColor(uint32_t& out, const core::Color& color, const core::Color& automatic,
                            bool black) const;
  /// The pen of a border or scale line of that style in color, with the ends lines are drawn with.
  void makeBorderLinePen(const core::KyLine& line, uint32_t color, grphcs::PenSpec& pen) const;
  /// A scale line's or grid's colour: given, or automatic when given is; black when monochrome.
  uint32_t scaleLineColor(const core::Color& given, const core::Color& automatic,
                          bool monochrome) const;
  /// formatValueLabel and formatLabelValue of the main interface, which only read.
  tql::WString composeValueLabel(int32_t labelType, const tql::WString& seriesText,
                                 const tql::WString& pointText, const core::Numeric& value,
                                 const core::LocalWString& valueFormat,
                                 const core::Numeric& percent,
                                 const core::LocalWString& percentFormat,
                                 const tql::WString& delimiter) const;
  /// The number of a label in format, in the current language.
  void formatLabelNumber(const core::LocalWString& format, const core::Numeric& value,
                         tql::WString& out) const;

 private:
  ChartPaintCalculation m_paint{*this, *this};
  /// Not counted: the host's model holds the chart it draws for and resets this before it goes.
  ChartCustomModel* m_CustomModel = nullptr;
};

}  // namespace chart
