#pragma once
// The slots over the chart's areas and its interaction: the area layout (placements, coordinates,
// rectangles, the selected area and its editing by mouse), zoom, the scroll bars and what the host
// was told of them, and the hit tests and selection of the classic presenter over what the last
// paint recorded; what the presenters and the host read of hit items and the legend, and the
// emphasis of the hovered item; the chart's calculation, the layout pass and the host's custom
// model; drawing into a foreign target and into pictures. They read the paint records, the paint
// state and the painting entry points through the links below and the host extension through the
// protocol link's hook; the owner object is told through the painting link's PlotOwner.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "interactive/ChartHitSource.h"
#include "interactive/ChartItemTrackerHost.h"
#include "interactive/ChartItemTracking.h"
#include "interactive/ChartLayoutState.h"
#include "interactive/OwnedChart.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartCalculator.h"
#include "painters/ChartPainterSlots.h"

namespace chart {

struct ChartCustomModel;
struct ChartMarkupTagger;
class ShapeElement;

/// The fourth link of the chart's slot chain: it holds the area layout, the scroll bars and the
/// chart's calculation, is the chart's hit source for the presenters, and answers what a chart
/// object asks of the chart it aggregates besides the owner link itself.
class ChartInteractionSlots : public ChartPainterSlots, public ChartHitSource, public OwnedChart {
 public:
  // The presenter source's and the owning object's answers that the links below give.
  PaintContext paintContext(grphcs::IGraphics* target, bool monochrome) override {
    return painterContext(target, monochrome);
  }
  void drawAreaBorder(grphcs::IGraphics* target, const core::KyBorderDescription& border,
                      const core::Rect& rect, uint32_t background, uint32_t borderColor,
                      double angle) override {
    ChartPainterSlots::drawAreaBorder(target, border, rect, background, borderColor, angle);
  }
  /// The records for the hit test, which names the nearer point in curve regions it tests, and
  /// for the presenter's highlight markers.
  PaintRecords& paintRecords() override { return ownRecords(); }
  /// The series' label formats of the hit source, from the paint link.
  tql::WString getSeriesLabelValueFormat(int32_t series) override {
    return ChartPaintSlots::getSeriesLabelValueFormat(series);
  }
  tql::WString getSeriesLabelPercentFormat(int32_t series) override {
    return ChartPaintSlots::getSeriesLabelPercentFormat(series);
  }
  ChartSelectedObjects* selection() override { return ChartPaintSlots::selection(); }
  /// The data roles of Scatter and Bubble charts, for the presenters (the painting link's).
  ScatterDataModel* scatterDataModel() const override {
    return ChartPainterSlots::scatterDataModel();
  }
  com::ComPtr<host::ElementFactory> getHostElementFactory() override {
    return ChartPaintSlots::getHostElementFactory();
  }
  int32_t getHostDpi() const override { return ChartPaintSlots::getHostDpi(); }
  tql::WString formatScaleNumber(const core::LocalWString& format,
                                 const core::Numeric& value) const override {
    return ChartPaintSlots::formatScaleNumber(format, value);
  }
  bool setChartType(int32_t value, SetOptions options) override {
    return ChartDataSlots::setChartType(value, options);
  }
  void setHideBaseValue(bool value, SetOptions options) override {
    ChartProtocolSlots::setHideBaseValue(value, options);
  }
  void setOutline(bool value, SetOptions options) override {
    ChartProtocolSlots::setOutline(value, options);
  }
  void setPlotAreaBorder(const core::KyBorder& value, SetOptions options) override {
    ChartProtocolSlots::setPlotAreaBorder(value, options);
  }
  void setSeriesCount(int32_t count, CountOptions options) override {
    ChartDataSlots::setSeriesCount(count, options);
  }
  void setPointCount(int32_t count, CountOptions options) override {
    ChartDataSlots::setPointCount(count, options);
  }
  void setValue(int32_t point, int32_t series, const core::Value& value, const core::Value& details,
                const tql::WString& toolTip, bool toolTipFormatted, SetOptions options,
                bool skipRecalculation) override {
    ChartDataSlots::setValue(point, series, value, details, toolTip, toolTipFormatted, options,
                             skipRecalculation);
  }
  // The plot's rectangles and scales as the owning object reads them.
  /// The value scale, whose format the owner's plot area shows as ValueScaleFormat (borrowed).
  IUnknown* getValueScale() override { return getValuesScale(); }
  /// Whether the area rectangles are placed again on every layout; the chart has no such mode.
  bool recomputesAreaRects() const override { return false; }
  /// Whether the vertical scroll position is in force.
  bool hasVerticalScrollBar() override { return isVerticalScrollBarVisible(); }
  void getPlotAreaRect(core::Rect& out) override {
    out = m_layout.current().plotHolder().outerRect;
  }
  /// The rectangle in which the owner draws its plot content.
  void getPlotContentRect(core::Rect& out) override {
    out = m_layout.current().plotHolder().contentRect;
  }

  /// The layout that painting places (ChartSource's and the presenter source's): the own one, or
  /// a draw's temporary one while it runs.
  ChartAreasLayout& areasLayout() override { return m_layout.current(); }
  const ChartAreasLayout& areasLayout() const override { return m_layout.current(); }

  // Zoom and the chart rectangle.
  void setZoom(int32_t percent, bool resetBounds) override;
  const core::Rect* getBounds() override { return &m_layout.own().bounds(); }
  /// A new rectangle places the areas in it.
  void setBounds(const core::Rect& rect) override;

  // Placements, coordinates and rectangles of the title, legend and plot areas. Coordinates go
  // out as (left, top, right, bottom) while the holders keep left, right, top, bottom.
  bool getShowTitle() override;
  int32_t getTitleAreaPlacement() override;
  bool getShowLegend() override;
  int32_t getLegendAreaPlacement() override;
  int32_t getPlotAreaPlacement() override;
  void getAreaCoordinates(int32_t area, core::Numeric& a, core::Numeric& b, core::Numeric& c,
                          core::Numeric& d) override;
  void setAreaCoordinates(int32_t area, const core::Numeric& a, const core::Numeric& b,
                          const core::Numeric& c, const core::Numeric& d) override;
  void setAreaCoordinatesGiven(int32_t area, bool given) override;
  void getTitleAreaCoordinates(core::Numeric& left, core::Numeric& right, core::Numeric& top,
                               core::Numeric& bottom) override;
  void getLegendAreaCoordinates(core::Numeric& left, core::Numeric& right, core::Numeric& top,
                                core::Numeric& bottom) override;
  void getPlotAreaCoordinates(core::Numeric& left, core::Numeric& right, core::Numeric& top,
                              core::Numeric& bottom) override;
  /// Places layout on rect with target as the chart's own placement does
  /// (ChartInteractionSlots_placement.cpp), for a picture on target: what it measures of the
  /// legend stays in the current calculation's result for the legend's paint.
  void placeLayout(ChartAreasLayout& layout, const core::Rect& rect, grphcs::IGraphics* target);
  /// Recalculates on target without placing the areas again (their rectangles stand); the
  /// calculator's keepAreaRects comes back however the recalculation ends.
  void recalculateInPlacedAreas(grphcs::IGraphics* target);
  /// Given coordinates take effect at once: the areas are arranged anew.
  void setTitleAreaCoordinates(const core::Numeric& left, const core::Numeric& right,
                               const core::Numeric& top, const core::Numeric& bottom, bool given);
  void setLegendAreaCoordinates(const core::Numeric& left, const core::Numeric& right,
                                const core::Numeric& top, const core::Numeric& bottom, bool given);
  void setPlotAreaCoordinates(const core::Numeric& left, const core::Numeric& right,
                              const core::Numeric& top, const core::Numeric& bottom, bool given);
  bool getTitleAreaCoordinatesSet() override;
  void setTitleAreaCoordinatesSet(bool value) override;
  bool getLegendAreaCoordinatesSet() override;
  void setLegendAreaCoordinatesSet(bool value) override;
  bool getPlotAreaCoordinatesSet() override;
  void setPlotAreaCoordinatesSet(bool value) override;
  bool getAreasPlaced() override { return m_layout.own().areasPlaced(); }
  void setAreasPlaced(bool value) override { m_layout.own().setAreasPlaced(value); }
  void getAreaContentRect(int32_t area, int32_t& left, int32_t& top, int32_t& right,
                          int32_t& bottom) override;
  void getAreaFrameRect(int32_t area, int32_t& left, int32_t& top, int32_t& right,
                        int32_t& bottom) override;
  void setAreaFrameRect(int32_t area, int32_t left, int32_t top, int32_t right,
                        int32_t bottom) override;
  void getCurrentPlotFrameRect(core::Rect& out) override;
  void getCurrentPlotContentRect(core::Rect& out) override;
  void getPlotViewRect(core::Rect& out) override { plotViewRect(out); }
  /// ChartSource: the plot's content rectangle of the current layout less the shown scroll bars.
  void plotViewRect(core::Rect& out) const override;
  void setLayoutRect0(ChartAreasLayout& layout, const core::Rect& rect) override;
  void setLayoutRect1(ChartAreasLayout& layout, const core::Rect& rect) override;
  void setLayoutRect2(ChartAreasLayout& layout, const core::Rect& rect) override;
  void setLayoutRect3(ChartAreasLayout& layout, const core::Rect& rect) override;
  void setLayoutRect4(ChartAreasLayout& layout, const core::Rect& rect) override;
  void setLayoutRect5(ChartAreasLayout& layout, const core::Rect& rect) override;
  void setLayoutRect6(ChartAreasLayout& layout, const core::Rect& rect) override;
  void setLayoutRect7(ChartAreasLayout& layout, const core::Rect& rect) override;

  // Scroll bars: their state as the last calculation left it, and what the host was told.
  int32_t getHorizontalScrollPosition() override { return m_scrollBars[0].first; }
  int32_t getVerticalScrollPosition() override { return m_scrollBars[1].first; }
  bool isHorizontalScrollBarVisible() override { return m_scrollBars[0].visible; }
  bool isVerticalScrollBarVisible() override { return m_scrollBars[1].visible; }
  bool isLegendScrollBarVisible() override { return m_scrollBars[2].visible; }
  void getScrollState(int32_t kind, int32_t& last, int32_t& page, int32_t& first) override;
  bool getPublishedHorizontalScrollBar() override { return m_scrollBars[0].published; }
  void setPublishedHorizontalScrollBar(bool visible) override {
    m_scrollBars[0].published = visible;
  }
  bool getPublishedVerticalScrollBar() override { return m_scrollBars[1].published; }
  void setPublishedVerticalScrollBar(bool visible) override { m_scrollBars[1].published = visible; }
  bool getPublishedLegendScrollBar() override { return m_scrollBars[2].published; }
  void setPublishedLegendScrollBar(bool visible) override { m_scrollBars[2].published = visible; }
  int32_t getHorizontalScrollBarHeight() override;
  int32_t getVerticalScrollBarWidth() override;
  void updateScrollBars(grphcs::IGraphics* target) override;
  void publishScrollBars() override;
  void scrollBy(int32_t delta, int32_t kind) override;

  // The selected area and its editing: a click selects, a press on the selected area starts a
  // move or resize that the host's tracking loop carries, and its end stores the new rectangle as
  // the area's coordinates. Selection by the chart itself reaches the host only as a repaint.
  int32_t getSelectedArea() override;
  void setSelectedArea(int32_t area) override;
  void selectArea(int32_t area) override;
  void syncSelectionFrame() override;
  void beginAreaTracking() override;
  void endAreaTracking() override;
  void armAreaSelection() override;
  void selectAreaAtPointIfArmed(const core::Point& point) override;
  void onAreaMouseDown(const core::Point& point) override;
  void dragAreaTo(const core::Point& point) override;
  int32_t hitTestArea(const core::Point& point) override;
  int32_t getAreaHandleAt(const core::Point& point) override;
  /// The host draws the selected area's frame (and the outline of a drag) into target, and hands
  /// the handle rectangles it drew back to the current layout.
  void drawAreaSelection(grphcs::IGraphics* target) override;
  void ignoredCallA(int32_t) override {}
  void ignoredCallB(int32_t, int32_t) override {}

  // Hit tests over the paint records (ChartInteractionSlots_hittest.cpp).
  void hitTest(const core::Point& point, HitTestResult& result, bool allPointValues,
               bool hoverOnly) override;
  bool findValueAtPoint(const core::Point& point, int32_t& series, int32_t& pointIndex,
                        int32_t& kind) override;
  bool findSecondaryRegionAtPoint(int32_t x, int32_t y, int32_t& kind, int32_t& series,
                                  int32_t& point, uint8_t* flag) override;
  bool hitTestQuadRegions(int32_t x, int32_t y, int32_t& provider, int32_t& itemIndex) override;
  /// The gauge quality band sector under (x, y).
  bool findSectorAtPoint(int32_t x, int32_t y, int32_t& band, uint8_t& flag) override;
  void getHitRegions(std::vector<ChartHitRegion>& out) override;
  /// The chart item a recorded region stands for (kind None for an unknown role).
  ChartItemRef itemRefForRegion(const ChartHitRegion& region) override;
  /// The radius within which the drawn point of model series at point is hit (its marker size is
  /// its line width); 0 for a series without a record.
  double markerHitRadius(int32_t series, int32_t point) override;
  /// The region under point among all recorded ones (interactive/HitRegionSearch.h), or null.
  ChartHitRegion* findRegionAtPoint(const core::Point& point);
  /// The region of a series drawn as a line inside a column or bar chart under point, or null.
  ChartHitRegion* findLineSeriesRegionAt(const core::Point& point) override;
  /// The centre coordinate of point j, at display series k's bar in a clustered chart.
  double categoryCoordinate(int32_t j, int32_t k) override;
  /// The category under point (interactive/ChartHitTest.h).
  int32_t categoryAtPoint(const core::Point& point, double& centre) override;
  /// The chart's own calculation state (the presenter source's, and any link's below that asks
  /// for it: one slot answers both).
  /// The chart itself as the presenters' read-only source.
  const ChartSource& paintSource() const override { return *this; }
  IChart& chartInterface() override { return *this; }
  ChartValueHits valueHits() override;
  /// The highlight marker under point (the last drawn wins); false, outputs untouched, for none.
  bool findMarkerAt(const core::Point& point, int32_t& series, int32_t& point2);
  /// The tool tip of a trend line, reference band or line region in the current language; for
  /// trend lines their generated text when they have none.
  tql::WString overlayItemToolTip(const ChartHitRegion& region) override;
  /// The caption of trend line number of the series with the whole key seriesKey, else its
  /// generated text (with the equation prefix for secondText); empty without such a line.
  tql::WString trendlineToolTip(int64_t seriesKey, int32_t number, bool secondText) override;

  // What the classic presenter asks of the chart (ChartInteractionSlots_selection.cpp): selection
  // by point and by rectangle over what the last paint recorded, and the axes' geometry.
  // Searches that find nothing answer false and leave the selection as it was.
  /// The series or point label under point: exclusive makes it the only selected object unless
  /// it is selected already; otherwise it is toggled (true).
  bool selectLabelAt(const core::Point& point, bool exclusive) override;
  /// Adds the points whose categories the rectangle spans (a click: the label at its centre).
  bool addPointsInRect(const core::Rect& rect) override;
  /// The value (or series label) under point, as selectLabelAt does with labels.
  bool selectValueAt(const core::Point& point, bool exclusive) override;
  /// The values inside rect: added, or toggled; with collect (and outlines given) their outlines
  /// are appended instead and the set is left alone.
  bool selectValuesInRect(const core::Rect& rect, bool collect, bool toggle,
                          std::vector<std::shared_ptr<ShapeElement>>* outlines) override;
  /// The value ranges and pixel spans of the points axis and the value axis as the calculation
  /// left them; a null pointer is not written.
  void getAxisGeometry(double* pointStart, double* pointEnd, core::GenericValue* firstPoint,
                       core::GenericValue* lastPoint, double* valueStart, double* valueEnd,
                       double* valueMin, double* valueMax, double* columnWidth, double* originX,
                       double* originY) override;
  /// The first label region (legend entry, label) in drawing order that holds point; null when none.
  std::optional<LegendRegion> findLabelRegionAt(const core::Point& point) const override;
  /// The recorded label regions as hit regions.
  void getSecondaryHitRegions(std::vector<ChartHitRegion>& out) override;
  /// The plot rectangle the presenters frame: the radar's circle, the scatter plot, else the
  /// rectangle the points and values scale lines span.
  void getPresenterPlotRect(core::Rect& out) override;
  bool getPieEllipse(double& left, double& top, double& right, double& bottom) override;
  /// The points-axis and values-axis values under a position of the plot, for a chart drawn on
  /// a points axis and a values axis (ChartInteractionSlots_positionvalues.cpp).
  bool positionToValues(const core::Point& position, core::GenericValue& pointsValue,
                        core::GenericValue& valuesValue) override;

  // Outlines of what the last paint recorded, for hosts that show the chart as a picture with
  // clickable areas (ChartInteractionSlots_imagemap.cpp).
  /// A fresh measuring paint at rect, then the outlines of its data items, label entries and
  /// gauge quality bands.
  void buildHitOutlines(std::vector<HitOutline>& regionOutlines,
                        std::vector<HitOutline>& bandOutlines, const core::Rect& rect,
                        bool mapSeriesOrder) override;
  void buildImageMap(std::vector<ImageMapArea>& areas, const core::Rect& rect) override;
  void getLegendItemOutlines(std::vector<HitOutline>& outlines) override;
  /// Forgets the markers of hovered values, which the next hover places again.
  void clearHighlightMarkers() override { ownRecords().clearHighlightMarkers(); }

  // What the host shows for a hit item (ChartInteractionSlots_iteminfo.cpp): by the item kinds
  // that hit regions and image-map outlines carry.
  void getItemDetails(int64_t seriesKey, int32_t point, int32_t kind,
                      core::GenericValue& out) override;
  void getItemValue(int32_t series, int32_t point, int32_t kind, core::GenericValue& out) override;
  void getItemToolTip(core::LocalWString& out, int64_t seriesKey, int32_t point,
                      int32_t kind) override;
  void getItemToolTipText(tql::WString& out, int64_t seriesKey, int32_t point,
                          int32_t kind) override;
  void getSeriesTitle(tql::WString& out, int32_t series) override;
  void getPointTitle(tql::WString& out, int32_t point) override;
  void getSeriesDetails(int32_t series, core::GenericValue& out) override;
  void getPointDetails(int32_t point, core::GenericValue& out) override;
  /// The model index of display series displayIndex as the last calculation ordered them.
  int32_t toModelSeriesIndex(int32_t displayIndex) override;
  /// The selection's points, series and values as an array of their script objects
  /// (ChartInteractionSlots_selectedobjects.cpp).
  void selectedObjectsToArray(com::ComPtr<core::IPlatformArray>& out, IUnknown* selection) override;

  // What the classic presenter reads besides the paint (ChartInteractionSlots_presenterdata.cpp):
  // the legend entries with their samples, and the points whose own colour takes precedence.
  void getLegendEntries(std::vector<LegendEntry>& out) override;
  void getPriorityPointColors(std::vector<std::pair<int32_t, core::Color>>& out) override;

  // Emphasis of the hovered item (ChartInteractionSlots_itemtracker.cpp).
  /// The tracker the constructor made; the chart keeps it until it is destroyed.
  ItemTracker& itemTracker() override { return m_itemTracking->tracker(); }
  /// Makes the tracker and has it settle before every body paint.
  void makeItemTracker();
  /// ChartSource: the tracker of the hovered item that the classic presenter sets.
  const ItemEmphasis* itemEmphasis() const override {
    return m_itemTracking ? &m_itemTracking->emphasis() : nullptr;
  }

  /// ChartSource: the first legend item painters draw, as the legend's scroll bar stands.
  int32_t legendFirstVisibleItem() const override;

  // The calculation, the layout pass and the custom model (ChartInteractionSlots_calculation.cpp).
  /// The calculation state painters read: the own one, or a draw's temporary one.
  ChartCalculator& currentCalculator() override { return currentCalculation(); }
  /// The presenter source's calculation: the chart's own (the paint link's).
  ChartCalculator& calculator() override { return ChartPaintSlots::calculator(); }
  const ChartCalculator& calculator() const { return ChartPaintSlots::calculator(); }
  grphcs::IGraphics* getCalculationTarget() override;
  bool getDisplayOrderFlagA() override;
  bool getDisplayOrderFlagB() override;
  const std::vector<int32_t>* getDisplayOrder() override;
  using ChartPainterSlots::recalculateAndRefresh;
  void recalculateAndRefresh(bool refresh, grphcs::IGraphics* target) override;
  bool isRefreshSuspended() const override { return ChartProtocolSlots::isRefreshSuspended(); }
  /// Recalculations the calculator was asked for while refresh was on (counted for tests and
  /// benchmarks).
  uint64_t recalculationRequests() const { return m_recalculationRequests; }
  /// The layout pass the host asks for before it paints: a measuring paint of the plot area and
  /// the legend while one is pending.
  void prepareLayout() override;
  /// The host keeps the model alive while it is set: the chart holds no reference.
  void setCustomModel(ChartCustomModel* model) override;
  ChartCustomModel* getCustomModel() override { return customModel(); }

  // Drawing into a foreign target and into pictures (ChartInteractionSlots_picture.cpp).
  void draw(grphcs::IGraphics* target, const core::Rect& rect, bool inPlace) override;
  /// The chart drawn into rect of a foreign target at zoom: in place with its own layout, else
  /// with a temporary layout and calculation.
  void draw(grphcs::IGraphics* target, const core::Rect& rect, int32_t zoom, bool inPlace) override;
  void drawToSize(grphcs::IGraphics* target, const core::Rect& rect, bool monochrome,
                  int32_t zoom) override;
  void drawInPlace(grphcs::IGraphics* target, const core::Rect& rect, bool monochrome,
                   int32_t zoom) override;
  /// Draws the chart into a foreign target with a temporary area layout and calculation state,
  /// which are swapped back afterwards, also when an exception passes.
  void drawWithTemporaryLayout(grphcs::IGraphics* target, const core::Rect& rect, bool monochrome,
                               int32_t zoom);
  /// The same with the chart's own layout placed on rect, which it keeps.
  void drawWithOwnLayout(grphcs::IGraphics* target, const core::Rect& rect, bool monochrome,
                         int32_t zoom);
  /// The one-pass paint of a foreign draw: layout placed on rect, then background, plot,
  /// legend, title and selection (the plot's content alone in place).
  void paintForeign(ChartAreasLayout& layout, grphcs::IGraphics* target, const core::Rect& rect,
                    bool monochrome);
  /// The chart's background colour over rect (white when monochrome); nothing when transparent.
  void fillForeignBackground(grphcs::IGraphics* target, const core::Rect& rect, bool monochrome);
  /// paintForeign of a chart that the render model presents: the whole chart, or the plot's
  /// content alone.
  void paintForeignThroughModel(grphcs::IGraphics* target, const core::Rect& rect, bool monochrome,
                                bool whole);
  /// A render-once request for a chart that paints itself: zoom 100, recalculation, in-place draw.
  void renderPictureOnce(grphcs::IGraphics* target, const core::Rect& rect);
  /// A render-once request of a chart that the render model presents: through the presenter of
  /// the last picture while nothing changed since and the key is the same, a new one otherwise.
  /// The markup picture names its items through tagger (null for the PNG). Answers the presenter,
  /// whose snapshots read the scene it painted.
  com::ComPtr<IUnknown> renderPictureThroughPresenter(grphcs::IGraphics* target,
                                                      const core::Rect& rect, int32_t format,
                                                      ChartMarkupTagger* tagger);
  /// The regions of a scene in the forms the chart's own paint records them.
  struct SceneRegions {
    /// The data items', topmost first.
    std::vector<ChartHitRegion> items;
    /// The legend's entries in their order.
    std::vector<LegendRegion> legend;
    /// The texts of the scales and the data table that stand for a series or a point, in the
    /// order drawn.
    std::vector<LegendRegion> texts;
  };
  /// The regions of the scene that the render model lays out in rect (empty without a measuring
  /// target or a presenter).
  void measureScene(const core::Rect& rect, SceneRegions& out);
  /// What a picture of rect in format was painted for beside the chart's state.
  PictureSceneKey pictureSceneKey(const core::Rect& rect, int32_t format, bool monochrome);
  void getPicture(core::KyPicture& out, int32_t width, int32_t height, int32_t format,
                  bool reportScrollBars, ScrollBarReport* horizontal, ScrollBarReport* vertical,
                  ScrollBarReport* legend) override;
  /// The three scroll bars as the last calculation left them (each pointer may be null).
  void reportScrollBars(ScrollBarReport* horizontal, ScrollBarReport* vertical,
                        ScrollBarReport* legend);
  /// getPicture in marked-up text: an SVG document drawn through the process's markup target.
  void getMarkupPicture(core::KyPicture& out, const core::Rect& picture);

 protected:
  ChartInteractionSlots();
  ~ChartInteractionSlots() = default;

  /// The layout painters and the placement read: the own one, or a draw's temporary one.
  ChartAreasLayout& currentAreasLayout() { return m_layout.current(); }
  /// What the chart above reads and tells of its own layout (not a draw's temporary one).
  const ChartAreasLayout& ownAreasLayout() const { return m_layout.own(); }
  const core::Rect& ownAreaRect(int32_t area) const { return m_layout.areaRect(area); }
  void setOwnAreaContentRect(int32_t area, const core::Rect& content) {
    m_layout.setAreaContentRect(area, content);
  }
  int32_t ownAreaPlacementMode(int32_t area) const { return m_layout.own().getPlacementMode(area); }
  void setOwnAreaPlacementMode(int32_t area, int32_t mode) {
    m_layout.own().setPlacementMode(area, mode);
  }
  void setOwnAreasPlaced(bool placed) { m_layout.own().setAreasPlaced(placed); }
  /// The plot, legend and title areas back at their defaults.
  void resetAreaDefaults() { m_layout.resetAreaDefaults(); }
  /// Runs the own calculator on target (null: a measuring target of its own).
  void recalculate(grphcs::IGraphics* target = nullptr);

  /// Places the title, legend and plot areas in the current layout's chart rectangle with target
  /// (the calculation's step).
  void placeCurrentAreas(grphcs::IGraphics* target);
  void placeAreas(grphcs::IGraphics* target) override { placeCurrentAreas(target); }
  /// The areas' inset fractions as a copy of the layout places them in the chart rectangle (an
  /// empty one counts as 480 x 360) without starting a calculation: per area plot, legend,
  /// title the left, right, top and bottom insets (coordinates 1 to 4) as fractions of the
  /// chart's width and height. The chart's own layout is not changed.
  std::array<core::Numeric, 12> computeSavedAreaFractions();
  /// The stored coordinates (left, right, top, bottom) of an area; given marks them as set.
  void setAreaCoordinates(int32_t area, const core::Numeric& left, const core::Numeric& right,
                          const core::Numeric& top, const core::Numeric& bottom, bool given);
  void getAreaCoordinatesStored(int32_t area, core::Numeric& left, core::Numeric& right,
                                core::Numeric& top, core::Numeric& bottom);
  bool getAreaCoordinatesSet(int32_t area);
  void setAreaCoordinatesSet(int32_t area, bool given);

 private:
  /// The chart's own area layout and the one in force (constructed first, destroyed last).
  ChartLayoutState m_layout;

 private:
  struct ScrollBarState {
    bool visible = false;
    int32_t last = 0;
    int32_t page = 0;
    int32_t first = 0;
    int32_t reserved = 0;
    bool published = false;
  };

  /// Horizontal, vertical and legend (host::kScrollBar...).
  std::array<ScrollBarState, 3> m_scrollBars{};
  uint64_t m_recalculationRequests = 0;
  /// What the item tracker asks of the chart; declared before the tracker, so it outlives it.
  ChartItemTrackerHost m_itemTrackerHost{*this};
  std::unique_ptr<ChartItemTracking> m_itemTracking;

  /// Whether the legend needs its scroll bar: its items' rows do not fit the legend's content
  /// height. Sets the legend's last index, page and first index (the first clamped).
  bool computeLegendScrolling();
  /// Runs place with what the area layout asks of the chart, for one placement.
  void withAreaPlacementSource(const std::function<void(AreaPlacementSource&)>& place);
  /// Given coordinates take effect at once: the areas are arranged anew.
  void arrangeWithGivenCoordinates();
};

}  // namespace chart
