#pragma once
// The chart engine object behind every chart: the façade that owns the engine's parts (data sets,
// attributes, change protocol and log, calculator, areas layout, paint layers, sub-objects) and
// answers IChart. IChart's slots that answer from one part alone are a chain of slot classes, each
// holding its part, and Chart derives from the last:
//   engine/ChartAttributeSlots   the attributes: plain getters, notifying setters (generated rows)
//   engine/ChartProtocolSlots    the change protocol: setters with SetOptions, the main interface's
//                                setters, change report, host signals, reset stamp, change-log
//                                marks, the axes' bounds, the chart-type predicates, title and
//                                legend shown, the areas' placement and borders, the refresh flag
//   engine/ChartDataSlots        the data sets: counts, value cells, records, identifiers, the
//                                writers of records and cells, the series and point collections,
//                                transposition, the sample data, the choice of the data set in
//                                use and its line series (engine/ChartData*.cpp)
//   engine/ChartSubObjectSlots   the sub-objects: axes, scales, palettes, reference collections,
//                                trend lines, quality bands, common settings, selection and the
//                                bands over the selected points; default records and titles
//   engine/ChartHostSlots        the host: data host binding and load, context attachment,
//                                connection points, services, language context and style, the
//                                change report, suspended updates, the design switches and Clear,
//                                the records' texts, series orientation and data source
//                                (engine/ChartHost*.cpp)
//   paint/ChartPaintSlots        the paint state and the animation driver; the ChartSource readers
//                                of data, attributes, sub-objects, the style and title provider,
//                                fonts, colours, pens, scales and label texts; the renderer
//                                registry; the calculation's sink below the chart
//   painters/ChartPainterSlots   the layered paint and the painting entry points that forward to
//                                painters/, the funnel renderers, the scatter plot and its data
//                                model, what painters and presenters read of the points axis
//   interactive/ChartInteractionSlots  the area layout, zoom, scroll bars, area selection and
//                                editing, the hit tests and selection of the classic presenter
//   script/ChartScriptSlots      the script side: the bound wrapper, the own "Chart" script object
//                                and the script face, the item, area and collection objects,
//                                SetPoint and SetSeries, the language texts
//   xml/ChartXmlSlots            the XML form of the "Chart" element and the change transfer
//                                between two copies of a chart (the "ChartChanges" delta)
// Its other members are implemented beside the part that owns the concern:
//   Chart.cpp                    construction, final construction and release, interfaces,
//                                creators (the own chart of a "Chart" script object too), the
//                                script link's hooks
//   Chart_legendscrolling.cpp    the legend's scroll bar: the first item painters draw, and the
//                                scrolling the legend painter measures
//   Chart_source.cpp             what the calculation reads of the chart above the painting link
//   Chart_calculation.cpp        the operations of IChart that answer from the calculation
//   Chart_layoutpass.cpp         the layout pass and the custom model
//   Chart_picture.cpp            drawing into a foreign target and into a picture
//   Chart_animation.cpp          whether and how the chart may animate
//   engine/Chart_data.cpp        what the data set choice asks of the owner, the chart-type family
//                                of automatic transposition
//   engine/Chart_accessors.cpp   plain getters of attributes and settings
//   engine/Chart_protocol.cpp    what the protocol asks of the chart: the areas' rectangles, the
//                                type renderer's answers; recalculation with a refresh
//   engine/Chart_copy.cpp        copyFrom: one chart becomes a copy of another
//   engine/Chart_stream.cpp      the binary stream form (engine/ChartStream*: reader and writer)
//   annotations/Chart_trendlines.cpp, Chart_gaugequalitybands.cpp
//                                the points of trend lines, the subscription to the gauge quality
//                                bands
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "chartobject/OwnedChart.h"
#include "engine/BinarySerializable.h"
#include "engine/ChartAttributes.h"
#include "engine/ChartBindingInterfaces.h"
#include "engine/ChartChangeLog.h"
#include "engine/ChartContextInterfaces.h"
#include "engine/ChartData.h"
#include "engine/ChartLink.h"
#include "engine/ChartProperties.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/IChart.h"
#include "engine/PointData.h"
#include "engine/RecordList.h"
#include "engine/SeriesData.h"
#include "engine/SetOptions.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartCalculationSink.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartMarkupTagger.h"
#include "paint/ChartPaintState.h"
#include "paint/ChartPainters.h"
#include "paint/ChartSource.h"
#include "paint/MonochromeBrushCache.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/TypeRenderer.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/EventRecipientImplBase.h"
#include "platform/core/PersistentObject.h"
#include "platform/grphcs/Pen.h"
#include "render_model/ItemTracker.h"
#include "xml/ChartXmlSlots.h"

namespace core {
class KyLogFont;
struct IContext;
}
namespace host {
struct ChartHostExtension;
struct ElementFactory;
}

namespace chart {

class ChartDrawnItem;
class ChartValueHits;
struct IChartObject;
struct LayoutEngine;
class ShapeElement;
struct ChartStreamContent;
struct ChartStreamParts;
class QualityBandsListener;

class ChartItemTrackerHost;
struct IChartAxis;
struct IChartScale;

/// The chart engine object (class ids::kCLSID_Chart), plain or aggregated. The host's chart
/// extension is aggregated into it at final construction when the process lists one; without
/// it the chart uses its own data and listeners, DPI 96 and no scroll bars. Identifiers of the
/// data are 64-bit; sample records carry negative ones.
class Chart : public com::ObjectRoot<Chart>,
              public ChartXmlSlots,
              public core::EventRecipientImplBase,
              public BinarySerializable,
              public core::PersistentObject,
              public OwnedChart,
              public TrendPointSource {
 public:
  static constexpr com::InterfaceEntry<Chart> kInterfaceMap[] = {
      com::entry<Chart, IChart>(),
      com::entryAs<Chart, IChart>(ids::kIID_IChartSecondary),
      com::entry<Chart, ChartHostBinding>(),
      com::entry<Chart, ChartScriptBinding>(),
      com::entry<Chart, ServiceInjection>(),
      com::entry<Chart, ChartContextAttach>(),
      com::entry<Chart, IConnectionPointContainer>(),
      com::entry<Chart, BinarySerializable>(),
      com::entry<Chart, core::PersistentObject>(),
      com::entry<Chart, LanguageStrings>(),
      com::entry<Chart, ChartChangeTransfer>(),
      com::entry<Chart, ChartXmlForm>(),
      com::entry<Chart, ChartItemSite>(),
      com::entry<Chart, ChartPresenterSource>(),
      com::entry<Chart, OwnedChart>(),
      com::entry<Chart, TrendPointSource>(),
  };

  /// Series index and identifier of the summary series (engine/SeriesData.h).
  static constexpr int32_t kSummarySeries = kSummarySeriesIndex;
  static constexpr int64_t kSummarySeriesId = kSummarySeriesIdentifier;

  Chart();
  ~Chart();
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;

  /// Second construction step (creators): host extension, services, sub-objects, defaults of the
  /// compatibility version, sample data, subscription to the process-death event.
  HRESULT finalConstruct();
  /// Runs when the last reference goes: unsubscribes and detaches what refers back to the chart.
  void finalRelease();
  /// The interface map walked in its order, then the host extension, then the event recipient.
  HRESULT internalQueryInterface(const IID& iid, void** out);

  /// The creator of the class record: plain without an outer object, aggregated with one.
  static HRESULT create(IUnknown* outer, const IID& iid, void** out);

  // IChart
  void draw(grphcs::IGraphics* target, const core::Rect& rect, bool inPlace) override;
  void prepareLayout() override;
  void copyFrom(IUnknown* source) override;
  void setCustomModel(ChartCustomModel* model) override;
  ChartCustomModel* getCustomModel() override;
  void recalculateAndRefresh(bool refresh, grphcs::IGraphics* target) override;
  void getPicture(core::KyPicture& out, int32_t width, int32_t height, int32_t format,
                  bool reportScrollBars, ScrollBarReport* horizontal, ScrollBarReport* vertical,
                  ScrollBarReport* legend) override;
  void setGaugeChartQualityBands(IUnknown* bands) override;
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
  int32_t toModelSeriesIndex(int32_t displayIndex) override;
  grphcs::IGraphics* getCalculationTarget() override;
  void drawToSize(grphcs::IGraphics* target, const core::Rect& rect, bool monochrome,
                  int32_t zoom) override;
  void drawInPlace(grphcs::IGraphics* target, const core::Rect& rect, bool monochrome,
                   int32_t zoom) override;
  bool isAnimationAllowed() override;
  uint32_t allowedAnimationEffects() override;
  bool getDisplayOrderFlagA() override;
  bool getDisplayOrderFlagB() override;
  const std::vector<int32_t>* getDisplayOrder() override;
  void selectedObjectsToArray(com::ComPtr<core::IPlatformArray>& out, IUnknown* selection) override;
  HRESULT deletingDestructor() override;
  bool isLegendOrderReversed() override;
  bool isBarPointsTopToBottom() override;
  bool isPointsConnectionOn() override;
  void getLegendEntries(std::vector<LegendEntry>& out) override;
  void getPriorityPointColors(std::vector<std::pair<int32_t, core::Color>>& out) override;

  // BinarySerializable (Chart_stream.cpp): header list version 11, main list version 74. A
  // damaged or hostile stream raises a platform exception and leaves the chart as it was.
  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;
  BinarySerializable& binaryForm() override { return *this; }
  /// Every row of the attribute list (engine/ChartAttributeList.h), read-only.
  ChartAttributeConstRefs storedAttributes() const;
  /// Read-only views of the stored parts besides the attributes that the stream writer writes
  /// (forWriting: with the writer's derived items) and the reader reads against (Chart_stream.cpp).
  ChartStreamParts streamParts(bool forWriting);

  // core::PersistentObject: the binary form with mode 0; failures come back as HRESULTs.
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;


  // What the script link leaves to the chart (script/ChartScriptSlots.h; Chart.cpp): the chart
  // itself for the tests' support, its persistence and the setters above the link for the
  // "Chart" script object and the area objects.
  void giveChartTo(Chart*& out) override { out = this; }
  core::PersistentObject& persistentChart() override { return *this; }
  void scriptSetShowTitle(bool value, SetOptions options) override;
  void scriptSetShowLegend(bool value, SetOptions options) override;
  void scriptSetTitleAreaPlacement(int32_t value, SetOptions options) override;
  void scriptSetLegendAreaPlacement(int32_t value, SetOptions options) override;
  void scriptSetPlotAreaPlacement(int32_t value, SetOptions options) override;
  void scriptMarkAllChanged() override;
  /// Tells the subscribers of the chart's connection point that it has changed.
  void notifySubscribers() override { m_connectionPoints.notifyChanged(); }
  bool isRefreshSuspended() const override { return ChartProtocolSlots::isRefreshSuspended(); }
  /// While the chart's data comes from a data host, scripts may not change its values or counts.
  bool isValueEditLocked() const { return m_ValuesNotStored; }

  // core::EventRecipient
  void onEvent(const GUID& event) override;

  // ChartSubObjectSite: the one question the sub-object link leaves to the chart's source.
  bool isClassicRendering() override { return rendersClassically(); }

  /// Whether series i of the data in use (-1: the summary) is drawn as a line.
  bool isLineSeries(int32_t series) const override { return seriesIsLine(series); }

  // The collections (Chart_series_design.cpp); the counts and the value writes of OwnedChart are
  // the data link's.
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
  // TrendPointSource (Chart_trendlines.cpp).
  bool pointValuesAreDates() override;
  bool pointValuesAreNumbers() override;
  bool trendPoint(double index, double value, bool xIsPointValue, double& x, double& y) override;
  IUnknown* getSeriesTrendlines(int64_t seriesId) override {
    return ChartSubObjectSlots::getSeriesTrendlines(seriesId);
  }

  // Label texts.

  /// The series' label formats of the hit source, from the paint link.
  tql::WString getSeriesLabelValueFormat(int32_t series) override {
    return ChartPaintSlots::getSeriesLabelValueFormat(series);
  }
  tql::WString getSeriesLabelPercentFormat(int32_t series) override {
    return ChartPaintSlots::getSeriesLabelPercentFormat(series);
  }
  /// The language code of the language context (the process's UI language without one).
  tql::WString currentLanguage() const override { return languageCode(); }

  // The attribute setters of the change protocol are the protocol's link's
  // (engine/ChartProtocolSlots.h), which the chart answers OwnedChart's four with.
  bool setChartType(int32_t value, SetOptions options) override {
    return ChartProtocolSlots::setChartType(value, options);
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

  /// Recalculations the calculator was asked for while refresh was on (counted for tests and
  /// benchmarks).
  uint64_t recalculationRequests() const { return m_recalculationRequests; }

  ChartAreasLayout& areasLayout() { return m_AreasLayout; }
  /// The chart's own calculation state.
  ChartCalculator& calculator() override { return m_calculator; }
  /// The calculation state painters read: the own one, or a draw's temporary one.
  ChartCalculator& currentCalculator() override { return *m_currentCalculator; }
  ChartCalculator& currentCalculation() override { return *m_currentCalculator; }
  const ChartCalculator& paintCalculation() const override { return *m_currentCalculator; }
  /// The host's model that draws the chart's content itself, borrowed; null without one.
  ChartCustomModel* customModel() const override { return m_CustomModel; }
  /// The data roles of Scatter and Bubble charts, for the presenters (the painting link's).
  ScatterDataModel* scatterDataModel() const override {
    return ChartPainterSlots::scatterDataModel();
  }

  // Painting (painters/ChartPainterSlots.h); the presenter source and the owning object declare
  // these as well.
  PaintContext paintContext(grphcs::IGraphics* target, bool monochrome) override {
    return painterContext(target, monochrome);
  }
  void drawAreaBorder(grphcs::IGraphics* target, const core::KyBorderDescription& border,
                      const core::Rect& rect, uint32_t background, uint32_t borderColor,
                      double angle) override {
    ChartPainterSlots::drawAreaBorder(target, border, rect, background, borderColor, angle);
  }
  /// Whether the legend needs its scroll bar: its items' rows do not fit the legend's content
  /// height. Sets the legend's last index, page and first index (the first clamped;
  /// Chart_legendscrolling.cpp).
  bool computeLegendScrolling() override;

  /// ChartPresenterSource: the records for the hit test, which names the nearer point in curve
  /// regions it tests, and for the presenter's highlight markers.
  PaintRecords& paintRecords() { return m_paintState.records(); }

  // The presenter source's and the owning object's answers that the paint link gives.
  com::ComPtr<host::ElementFactory> getHostElementFactory() override {
    return ChartPaintSlots::getHostElementFactory();
  }
  int32_t getHostDpi() const override { return ChartPaintSlots::getHostDpi(); }
  tql::WString formatScaleNumber(const core::LocalWString& format,
                                 const core::Numeric& value) const override {
    return ChartPaintSlots::formatScaleNumber(format, value);
  }

  // ChartSource: what painters read of the parts above the painting link
  // (Chart_legendscrolling.cpp; the one-line readers here).
  int32_t legendFirstVisibleItem() const override;
  /// The tracker of the hovered item that the classic presenter sets.
  const ItemEmphasis* itemEmphasis() const override { return m_itemTracker.get(); }

  /// The chart drawn into rect of a foreign target at zoom: in place with its own layout, else
  /// with a temporary layout and calculation.
  void draw(grphcs::IGraphics* target, const core::Rect& rect, int32_t zoom, bool inPlace);
  /// Draws the chart into a foreign target with a temporary area layout and calculation state,
  /// which are swapped back afterwards, also when an exception passes (Chart_picture.cpp).
  void drawWithTemporaryLayout(grphcs::IGraphics* target, const core::Rect& rect, bool monochrome,
                               int32_t zoom);
  /// The same with the chart's own layout placed on rect, which it keeps.
  void drawWithOwnLayout(grphcs::IGraphics* target, const core::Rect& rect, bool monochrome,
                         int32_t zoom);
  /// The one-pass paint of a foreign draw once the layout is placed on rect.
  void paintForeign(grphcs::IGraphics* target, const core::Rect& rect, bool monochrome);
  /// A render-once request for a chart that paints itself: zoom 100, recalculation, in-place draw.
  void renderPictureOnce(grphcs::IGraphics* target, const core::Rect& rect);
  /// A render-once request of a chart that the render model presents: through the presenter of
  /// the last picture while nothing changed since and the key is the same, a new one otherwise.
  /// The markup picture names its items through tagger (null for the PNG).
  void renderPictureThroughPresenter(grphcs::IGraphics* target, const core::Rect& rect,
                                     int32_t format, ChartMarkupTagger* tagger);
  /// What a picture of rect in format was painted for beside the chart's state.
  PictureSceneKey pictureSceneKey(const core::Rect& rect, int32_t format, bool monochrome);
  /// The three scroll bars as the last calculation left them (each pointer may be null).
  void reportScrollBars(ScrollBarReport* horizontal, ScrollBarReport* vertical,
                        ScrollBarReport* legend);
  /// getPicture in marked-up text: an SVG document drawn through the process's markup target.
  void getMarkupPicture(core::KyPicture& out, const core::Rect& picture);

  // Emphasis of the selected item (Chart_itemtracker.cpp).
  /// The tracker the constructor made; the chart keeps it until it is destroyed.
  ItemTracker& itemTracker() { return *m_itemTracker; }
  void makeItemTracker();
  /// Before a paint: when the tracker holds entries, settles those of the series in use, their
  /// values and the summary series for this frame (moving their fades on, dropping the finished).
  void syncItemTracker() override;

  // What presenters read of the points axis (the painting link's).
  double pointsAxisValueAt(bool useAxisValues, double position) override {
    return ChartPainterSlots::pointsAxisValueAt(useAxisValues, position);
  }

  // ChartSource: what the calculation reads of the parts above the painting link (Chart_source.cpp;
  // plotViewRect in the interaction link). currentLanguage, isLineSeries and isRefreshSuspended,
  // declared with their concerns, implement it as well.
  const ChartAreasLayout& areasLayout() const override;
  bool rendersClassically() const override;

  // The owning chart object (Chart_owner.cpp): a dendrogram, Gantt chart or pivot chart that
  // aggregates this chart, draws its plot content and hears of its recalculations.
  /// Keeps owner (not counted; null: none) and the owner's layout engine, and tells the host
  /// extension.
  void setOwnerObject(IChartObject* owner) override;
  IChartObject* getOwnerObject() const { return m_ownerObject; }
  /// True when the owner draws the plot itself or lays it out with an engine of two passes.
  bool ownerTakesPlot() const;
  /// When a layout pass is pending: recalculates, lays the areas out and lets an owner that
  /// draws its plot draw it (recording its regions) into the plot content rectangle.
  void ensureLaidOut() override;
  /// The value scale, whose format the owner's plot area shows as ValueScaleFormat (borrowed).
  IUnknown* getValueScale() override;
  /// Whether the area rectangles are placed again on every layout; false after construction.
  bool recomputesAreaRects() const override { return m_recomputesAreaRects; }
  /// Whether the vertical scroll position is in force.
  bool hasVerticalScrollBar() override;
  void getPlotAreaRect(core::Rect& out) override;
  /// The rectangle in which the owner draws its plot content.
  void getPlotContentRect(core::Rect& out) override;

 private:
  // ChartCalculationSink (the paint link's base): what a recalculation changes in the owning
  // object (Chart_owner.cpp); placeAreas below is its placement of the areas.
  bool layoutOwnerPlot(grphcs::IGraphics* target) override;
  void arrangeOwnerPlot(grphcs::IGraphics* target) override;

  // What the change protocol's link asks of the chart (engine/ChartProtocolSlots.h).
  com::ComPtr<host::ChartHostExtension> hostExtension() const override;
  IUnknown* hostExtensionObject() const override { return m_HostExtension.get(); }
  void dropKeptScene() override { m_paintState.keptScene.drop(); }
  bool typeRendererAnswers(TypeRendererQuestion question, int32_t otherType) const override;
  /// Applies a read content in stream order; only the host extension's list may still fail, and
  /// it is read first.
  void commitStreamContent(ChartStreamContent& content);
  /// The chart's own IUnknown, which an aggregating object controls.
  IUnknown* controllingUnknown() override { return asUnknown(); }
  /// Runs the own calculator on target (null: a measuring target of its own).
  void recalculate(grphcs::IGraphics* target = nullptr);
  void recalculateChart() override { recalculate(); }
  /// The calculation's step that places the areas (interactive/ChartInteractionSlots).
  void placeAreas(grphcs::IGraphics* target) override { placeCurrentAreas(target); }
  ChartAreasLayout& currentAreasLayout() override { return *m_currentLayout; }
  /// Renders the chart type default of the version and the settings that follow it.
  void applyConstructionDefaults(int32_t version);
  // The sub-object link's hooks (engine/ChartSubObjectSlots.h).
  com::ComPtr<IUnknown> makeReferenceCollection(const CLSID& clsid, int32_t axisKind) override;
  void unbindReferenceCollection(IUnknown* collection) override;

  /// The rectangle of the title, legend or plot area, its content and its placement mode
  /// (Chart_protocol.cpp).
  const core::Rect& areaRect(int32_t area) override;
  void setAreaContentRect(int32_t area, const core::Rect& content) override;
  void storeAreaPlacementMode(int32_t area, int32_t mode) override;

  // What the data link asks of the chart (Chart_data.cpp).
  bool ownerKeepsOwnSampleData() const override;
  void recalculateOwner() override;
  int32_t chartTypeGroup(int32_t chartType) const override;

  // Object machinery.
  com::ComPtr<IUnknown> m_HostExtension;
  ChartCalculator m_calculator{*this, *this};
  /// The layout and calculation that painters, the placement and the calculation read: the own
  /// ones, or the temporary pair of a draw at another size.
  ChartAreasLayout* m_currentLayout = &m_AreasLayout;
  ChartCalculator* m_currentCalculator = &m_calculator;
  uint64_t m_recalculationRequests = 0;

  // Attributes (the rows at the chart's properties and data live in the slot chain's links).
  /// Every row of the attribute list, writable: for the setters and the construction defaults.
  ChartAttributeRefs storedAttributeRefs() override;

  // Annotations and areas (the sub-objects live in engine/ChartSubObjectSlots).
  /// The subscription to the gauge quality band collection.
  uint32_t m_qualityBandsCookie = 0;
  com::ComPtr<QualityBandsListener> m_qualityBandsListener;
  /// Not counted: the host's model holds the chart it draws for and resets this before it goes.
  ChartCustomModel* m_CustomModel = nullptr;
  /// What the item tracker asks of the chart; declared before the tracker, so it outlives it.
  std::unique_ptr<ChartItemTrackerHost> m_itemTrackerHost;
  std::shared_ptr<ItemTracker> m_itemTracker;
  // The owning chart object.
  /// Lets an owner that draws its plot draw it; false when there is none or it does not.
  bool paintOwnerPlot(grphcs::IGraphics* target, bool monochrome, bool record) override;
  /// Tells the owner that a recalculation has made its drawn regions stale.
  void notifyOwnerRecalculated();
  void clearOwnerDrawnRegions() override;
  IChartObject* m_ownerObject = nullptr;
  LayoutEngine* m_ownerLayoutEngine = nullptr;
  bool m_recomputesAreaRects = false;
};

}  // namespace chart
