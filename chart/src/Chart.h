#pragma once
// The chart engine object behind every chart: the façade that owns the engine's parts (data sets,
// attributes, change protocol and log, calculator, areas layout, paint layers, sub-objects) and
// answers IChart. IChart's slots that answer from one part alone are a chain of slot classes, each
// holding its part, and Chart derives from the last:
//   engine/ChartAttributeSlots   the attributes: plain getters, notifying setters (generated rows)
//   engine/ChartProtocolSlots    the change protocol: setters with SetOptions, the main interface's
//                                setters, change report, host signals, reset stamp, change-log
//                                marks, the axes' bounds, the chart-type predicates
//   engine/ChartDataSlots        the data sets: counts, value cells, records, identifiers, the
//                                writers of records and cells, the series and point collections,
//                                transposition and the sample data (engine/ChartData*.cpp)
//   engine/ChartSubObjectSlots   the sub-objects: axes, scales, palettes, reference collections,
//                                trend lines, quality bands, common settings, selection
//   paint/ChartPaintSlots        the paint state and the animation driver; the ChartSource readers
//                                of data, attributes, fonts, colours, pens, scales and label texts;
//                                the renderer registry; the calculation's sink below the chart
//   interactive/ChartInteractionSlots  the area layout, zoom, scroll bars, area selection and
//                                editing, the hit tests and selection of the classic presenter;
//                                what presenters and the host read of hit items, the legend and
//                                the points axis; the item tracker; the calculation, the layout
//                                pass and the custom model; drawing into a foreign target and
//                                into pictures; OwnedChart's slots but the owner link itself
// Its other members are implemented beside the part that owns the concern:
//   Chart.cpp                    construction, final construction and release, interfaces, creators
//   Chart_paint.cpp              the layered paint and the painting entry points that forward to painters/
//   Chart_paintsource.cpp        what painters read of the parts above the paint link, and their
//                                paint context
//   Chart_source.cpp             what the calculation reads of the chart above the paint link,
//                                and what it writes back to the scatter plot
//   Chart_calculation.cpp        the operations of IChart that answer from the scatter data roles
//   Chart_layoutpass.cpp         refreshing and detaching data hosts
//   Chart_typedispatch.cpp       the funnel renderers every chart registers
//   Chart_animation.cpp          whether and how the chart may animate
//   engine/Chart_data.cpp        the choice of the data set, line series, trend-line map, value
//                                objects, the chart-type family of automatic transposition
//   engine/Chart_notify.cpp      the change report and suspended updates
//   engine/Chart_labels.cpp      default records and titles
//   engine/Chart_context.cpp     context attachment, connection points, services, sub-object rebuild
//   engine/Chart_accessors.cpp   plain getters of attributes and settings
//   engine/Chart_protocol.cpp    what the protocol asks of the chart: area rectangles and borders,
//                                the type renderer's answers; title and legend shown, refresh
//   engine/Chart_setters_interface.cpp  setters of records' texts, the series orientation, the data
//                                source and the areas' placement
//   engine/Chart_series_design.cpp  the design switches, Clear, the host's undo and repaint after
//                                a collection operation
//   engine/Chart_databinding.cpp binding to a host data object and loading from it
//   engine/Chart_copy.cpp        copyFrom: one chart becomes a copy of another
//   engine/Chart_stream.cpp      the binary stream form (engine/ChartStream*: reader and writer)
//   engine/Chart_changetransfer.cpp  the change-transfer interface over the change log
//   annotations/Chart_references.cpp, Chart_trendlines.cpp, Chart_gaugequalitybands.cpp
//                                the bands over the selected points, the points of trend lines,
//                                the subscription to the gauge quality bands
//   script/Chart_binding.cpp     script binding, point and series script objects, language texts
//   script/Chart_scriptobject.cpp  the "Chart" script object the chart forwards to
//   script/Chart_itemobjects.cpp the script objects of a hit item, for the host
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/BinarySerializable.h"
#include "engine/ChartAttributes.h"
#include "engine/ChartBindingInterfaces.h"
#include "engine/ChartChangeLog.h"
#include "engine/ChartChangeTransfer.h"
#include "engine/ChartConnectionPoint.h"
#include "engine/ChartContextInterfaces.h"
#include "engine/ChartData.h"
#include "engine/ChartLink.h"
#include "engine/ChartProperties.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ContextAttachment.h"
#include "engine/DataHostBinding.h"
#include "engine/IChart.h"
#include "engine/PointData.h"
#include "engine/RecordList.h"
#include "engine/SeriesData.h"
#include "engine/SeriesTitleProvider.h"
#include "engine/SetOptions.h"
#include "interactive/ChartInteractionSlots.h"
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
#include "painters/CornerLabelFlow.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/EventRecipientImplBase.h"
#include "platform/core/PersistentObject.h"
#include "platform/grphcs/Pen.h"
#include "script/ItemObjectCache.h"
#include "script/ValueTypeInterfaces.h"
#include "script/chart/ChartScriptFace.h"
#include "script/items/ChartItemSite.h"
#include "xml/ChartXmlForm.h"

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
class ScatterAxisContext;
class ScatterDataModel;
class ScatterPlot;

struct IChartAxis;
struct IChartScale;

/// The chart engine object (class ids::kCLSID_Chart), plain or aggregated. The host's chart
/// extension is aggregated into it at final construction when the process lists one; without
/// it the chart uses its own data and listeners, DPI 96 and no scroll bars. Identifiers of the
/// data are 64-bit; sample records carry negative ones.
class Chart : public com::ObjectRoot<Chart>,
              public ChartInteractionSlots,
              public ChartHostBinding,
              public ChartScriptBinding,
              public ServiceInjection,
              public ChartContextAttach,
              public ChartChangeTransfer,
              public ChartXmlForm,
              public ChartItemSite,
              public IConnectionPointContainer,
              public core::EventRecipientImplBase,
              public BinarySerializable,
              public core::PersistentObject,
              public LanguageStrings,
              public TrendPointSource,
              private ChartScriptFaceOwner {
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
  void copyFrom(IUnknown* source) override;
  void setSeriesTextAt(int32_t series, const core::LocalWString& text) override;
  void setPointTextAt(int32_t point, const core::LocalWString& text) override;
  void setShowTitleNotify(bool value) override;
  void setTitleAreaPlacementNotify(int32_t value) override;
  tql::WString getTitleText() override;
  void setShowLegendNotify(bool value) override;
  void setLegendAreaPlacementNotify(int32_t value) override;
  void setPlotAreaPlacementNotify(int32_t value) override;
  void setRefreshEnabled(bool enabled) override;
  void refreshDataBinding() override;
  void detachDataHost(bool notifyFirst) override;
  void getLanguageContext(com::ComPtr<xmob::IXmobFactory>& out) override;
  void setSeriesTitleProvider(IUnknown* provider) override;
  IUnknown* getSeriesTitleProvider() override;
  void drawShadedFrame(grphcs::IGraphics* target, const core::Rect* rects, int32_t count,
                       uint32_t color, int32_t percent) override;
  bool queryHostBooleanOption() override;
  void markChanged() override;
  void rebindDataSource() override;
  bool getSeriesDesign() override;
  bool getPointsDesign() override;
  void setGaugeChartQualityBands(IUnknown* bands) override;
  bool getSeriesInRowsRaw() override;
  tql::WString getDataSourceName() override;
  com::ComPtr<IUnknown> getDataHost() override;
  void setSeriesTextWithUndo(int32_t series, const core::LocalWString& text) override;
  void setPointTextWithUndo(int32_t point, const core::LocalWString& text) override;
  void setSeriesInRowsWithUndo(bool value) override;
  void setDataSourceNameDetaching(const tql::WString& name) override;
  void setSeriesDesignOp(bool value) override;
  void setPointsDesignOp(bool value) override;
  void getValueObjectByDisplayIndex(com::ComPtr<IUnknown>& out, int32_t point,
                                    int32_t series) override;
  void getPointObject(com::ComPtr<IUnknown>& out, int32_t point) override;
  void getSeriesObject(com::ComPtr<IUnknown>& out, int32_t series) override;
  void getItemObject(com::ComPtr<IUnknown>& out, const ChartItemRef& item) override;
  void paintPlotAreaOnce(grphcs::IGraphics* target) override;
  void paintLegendOnce(grphcs::IGraphics* target) override;
  void paintTitleOnce(grphcs::IGraphics* target) override;
  const PaintLayerTable* paintFrame(grphcs::IGraphics* target, const core::Rect* rect,
                                    void* unused) override;
  bool selectActiveDataSetOp() override;
  void reselectDataSetIfHostAsks() override;
  bool hasSeriesDisplayOrder() override;
  bool isAnimationAllowed() override;
  uint32_t allowedAnimationEffects() override;
  void setRegisteredWithService() override;
  void suspendUpdates(bool suspend) override;
  bool areUpdatesSuspended() override;
  bool isScatterValueSeries(int32_t series) override;
  tql::WString& getPointsScaleAutoTitle(tql::WString& out) override;
  IUnknown* getStyle() override;
  int32_t getPointsAxisValueKind() override;
  bool isPointsAxisCategorical() override;
  const tql::String& getChartSourceKey() override;
  void setChartSourceKey(const tql::String& key) override;
  void setScatterOption(bool value) override;
  HRESULT deletingDestructor() override;
  void regenerateDefaultTitles() override;
  bool isLegendOrderReversed() override;
  bool isBarPointsTopToBottom() override;
  bool isPointsConnectionOn() override;
  bool getScatterRoles(int32_t& axisSeries, std::vector<int32_t>& bubbleSizeSeries,
                       std::vector<core::GenericValue>& pointsAxisValues) override;
  int32_t zeroQuery() override;

  // BinarySerializable (Chart_stream.cpp): header list version 11, main list version 74. A
  // damaged or hostile stream raises a platform exception and leaves the chart as it was.
  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;
  /// Every row of the attribute list (engine/ChartAttributeList.h), read-only.
  ChartAttributeConstRefs storedAttributes() const;
  /// Read-only views of the stored parts besides the attributes that the stream writer writes
  /// (forWriting: with the writer's derived items) and the reader reads against (Chart_stream.cpp).
  ChartStreamParts streamParts(bool forWriting);
  /// The data source's name, stored without binding (the stream, the copy and the XML reader).
  void setDataSourceNameRaw(const tql::WString& name);

  // core::PersistentObject: the binary form with mode 0; failures come back as HRESULTs.
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // ServiceInjection
  void setService(IUnknown* provider, const IID& iid) override;

  // ChartScriptBinding and the script objects of points and series (Chart_binding.cpp).
  /// The wrapper (not counted; null unbinds) becomes the chart's script object.
  void setScriptObject(IUnknown* object) override;
  void giveChartTo(Chart*& out) override;
  // ChartItemSite: the item objects reach the data link, and the area objects the chart.
  ChartDataSlots& itemData() override { return *this; }
  Chart& areaOwner() override { return *this; }
  ChartChangeLog& changeLog() override { return ChartProtocolSlots::changeLog(); }
  /// The ChartPoint object of own point index (0 .. StoredPointCount - 1), null outside; one
  /// object per point identifier for as long as the point exists.
  com::ComPtr<core::IContext> makePointObject(int32_t index) override;
  /// The ChartSeries object of own series index (-1: the summary series), null outside.
  com::ComPtr<core::IContext> makeSeriesObject(int32_t index) override;
  /// Null for an identifier that names no point (series) of the chart.
  com::ComPtr<core::IContext> pointObjectForId(int64_t pointId);
  com::ComPtr<core::IContext> seriesObjectForId(int64_t seriesId);
  /// At the chart's end: every cached ChartPoint, ChartSeries and ChartValue object, and every
  /// cached area and collection object, is told that the chart is gone and released.
  void releaseItemScriptObjects();
  /// After a binary or XML read: a cached ChartSeries, ChartPoint or ChartValue object whose item
  /// the read removed, or whose item was gone before the read, is told to detach and leaves the
  /// cache; the others stay the same objects.
  void dropStaleItemObjects();
  void settleItemObjects() override;
  /// The walk of both: detachGone after a read.
  void settleItemObjectCaches(bool detachGone);

  // The chart's own "Chart" script object, its script face and the area and collection objects
  // it hands to scripts (Chart_scriptobject.cpp).
  /// The script object the forwarding interfaces use (borrowed): the bound wrapper, else the
  /// chart's own "Chart" object, made on first need.
  IUnknown* ensureScriptObject() override;
  /// At the chart's end: the own "Chart" object loses its chart and is released.
  void releaseOwnScriptObject();
  /// The script method SetPoint (SetSeries): the own point (series) whose key value equals value,
  /// else a new one appended with that value and recorded as added in the change log.
  com::ComPtr<core::IContext> setPoint(const core::GenericValue& value);
  com::ComPtr<core::IContext> setSeries(const core::GenericValue& value);
  /// The title, legend or plot area object, or the ChartPoints or ChartSeriesCollection object,
  /// made and bound on first need and kept; raises the component's error when its class is missing.
  com::ComPtr<IUnknown> partScriptObject(int32_t part);
  /// The identifier of own point (series) index; -1 outside the own data.
  int64_t ownItemId(int32_t index, bool point) override;
  /// Tells the subscribers of the chart's connection point that it has changed.
  void notifySubscribers() override { m_connectionPoints.notifyChanged(); }
  /// While the chart's data comes from a data host, scripts may not change its values or counts.
  bool isValueEditLocked() const { return m_ValuesNotStored; }

  // LanguageStrings (Chart_binding.cpp).
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;
  /// Every multi-language text of the chart, its own series and points, scales, quality bands and
  /// trend lines takes under target the text it has under source.
  void processLanguageStrings(std::u16string_view target, std::u16string_view source);

  // ChartHostBinding and the load from the host's data object (Chart_databinding.cpp).
  /// Unbinds the previous data object and binds host's (null: none); a bound object is loaded at
  /// once and again on each of its events.
  void setHost(IUnknown* host) override;
  /// Fills series, points, cells and titles from the bound data object by SeriesInRows; nothing
  /// without a bound object that answers its rows and columns.
  void reloadFromHost(bool loadSeries, bool loadPoints, bool renumberIds);
  /// An event of the bound data object: reload everything and repaint.
  void onDataHostEvent();
  const DataHostBinding& hostBinding() const { return m_hostBinding; }

  // ChartContextAttach
  HRESULT attachContext(IUnknown* context) override;
  HRESULT ignoredCall(IUnknown* unused) override;
  HRESULT notifyChangeListener() override;
  HRESULT requestFullXml() override;
  HRESULT clearFullXmlRequest() override;

  // ChartChangeTransfer
  HRESULT markAllChanged() override;
  HRESULT resetChanges() override;
  HRESULT writeChartChanges(xmob::IXmobFactory* factory, xmob::IXmobWriter* writer,
                            IUnknown* context, xmob::IXmobProperty* property) override;
  HRESULT readChartChanges(xmob::IXmobFactory* factory, xmob::IXmobReader* reader,
                           IUnknown* context) override;
  bool peerSupportsChanges(IUnknown* context) override;

  // ChartXmlForm (xml/Chart_xmlform.cpp)
  void writeXmlForm(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                    xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                    const core::Value& value) override;
  void readXmlForm(XmlObjectReader& in) override;
  void readChangesFor(XmlObjectReader& in, Chart& target) override;

  // IConnectionPointContainer
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  // core::EventRecipient
  void onEvent(const GUID& event) override;

  // ChartSubObjectSite: the one question the sub-object link leaves to the chart's source.
  bool isClassicRendering() override { return rendersClassically(); }

  // Data sets and records.

  bool selectActiveDataSet() override;
  /// Whether series i of the data in use (-1: the summary) is drawn as a line.
  bool isLineSeries(int32_t series) const override;

  // The collections (Chart_series_design.cpp); the counts and the value writes of OwnedChart are
  // the data link's, which the interaction link answers OwnedChart's with.
  /// The script method Clear: no series, no points, no trend lines, a new reset stamp.
  void clear();
  /// Whether the chart holds and saves its own series (points). Switching it off gives every own
  /// series (point) its default record, identifiers kept; hosts before 8.3.10 only
  /// store the flag and record undo.
  void setSeriesDesign(bool value);
  void setPointsDesign(bool value);
  /// The ChartValue script object of a cell, made once per cell and kept in the cache.
  void getValueObject(com::ComPtr<IUnknown>& out, int32_t point, int32_t series);
  void getOrCreateValueObject(com::ComPtr<IUnknown>& out, int64_t pointId, int64_t seriesId);
  // TrendPointSource (Chart_trendlines.cpp).
  bool pointValuesAreDates() override;
  bool pointValuesAreNumbers() override;
  bool trendPoint(double index, double value, bool xIsPointValue, double& x, double& y) override;
  IUnknown* getSeriesTrendlines(int64_t seriesId) override {
    return ChartSubObjectSlots::getSeriesTrendlines(seriesId);
  }

  // Default records and label texts.

  void makeDefaultSeriesRecord(int32_t series, SeriesData& record, bool sample,
                               bool byPoint) override;
  void makeDefaultPointRecord(int32_t point, PointData& record, bool sample) override;
  /// The series' label formats of the hit source, from the paint link.
  tql::WString getSeriesLabelValueFormat(int32_t series) override {
    return ChartPaintSlots::getSeriesLabelValueFormat(series);
  }
  tql::WString getSeriesLabelPercentFormat(int32_t series) override {
    return ChartPaintSlots::getSeriesLabelPercentFormat(series);
  }
  /// The language code of the language context (the process's UI language without one).
  tql::WString currentLanguage() const override;

  // Setters that need the chart's other parts (Chart_protocol.cpp, Chart_setters_interface.cpp);
  // the attribute setters of the change protocol are the protocol's link's
  // (engine/ChartProtocolSlots.h), which the interaction link answers OwnedChart's four with.
  /// No comparison: writes the title placement of the compatibility version (8 hides).
  void setShowTitle(bool value, SetOptions options);
  /// No comparison: writes the legend placement of the compatibility version (6 hides).
  void setShowLegend(bool value, SetOptions options);
  /// SeriesInRowsRaw; no recalculation of its own.
  void setSeriesInRows(bool value, SetOptions options);
  /// The text of own series i (-1: the summary), marked as given; no comparison. quiet skips the
  /// recalculation, the undo record and the redraw. An index outside the own data changes no record.
  void setSeriesText(int32_t series, const core::LocalWString& text, SetOptions options,
                     bool quiet);
  void setPointText(int32_t point, const core::LocalWString& text, SetOptions options, bool quiet);
  /// An empty name detaches the data host; otherwise the data host or the host's binder must
  /// accept the name. True when the name was stored.
  bool setDataSourceName(const tql::WString& name, bool detachFlag);

  // Sub-objects.

  /// Replaces axes, quality bands, reference collections, palettes, scales and the common
  /// settings by new objects, restores the constructor's settings and places the areas
  /// automatically.
  void recreateSubObjects();
  /// The area placements in the protocol form (no comparison, no undo whatever the options say):
  /// store, recalculate, report; the options' invalid rectangle gets the chart rectangle.
  void setTitleAreaPlacement(int32_t value, SetOptions options);
  void setLegendAreaPlacement(int32_t value, SetOptions options);
  void setPlotAreaPlacement(int32_t value, SetOptions options);
  bool isFullXmlRequested() const { return m_context.isFullXmlRequested(); }
  bool isXmlFormOnly() const { return m_context.isXmlFormOnly(); }
  ChartAreasLayout& areasLayout() { return m_AreasLayout; }
  /// The data roles of Scatter and Bubble charts (the chart's own model).
  ScatterDataModel* scatterDataModel() const { return m_ScatterDataModel.get(); }
  /// The plot of Scatter and Bubble charts; null before the final construction.
  ScatterPlot* scatterPlot() const override { return m_ScatterPlot.get(); }

  // Painting. Painters (painters/) read the chart through a PaintContext that the chart builds
  // for each call; the members below are the entry points that other parts and tests call, and
  // forward to the painter that does the work.

  /// What one painter call reads: target, flag, this chart as its source, the own calculation
  /// and the monochrome brushes of the pass (Chart_paintsource.cpp).
  PaintContext paintContext(grphcs::IGraphics* target, bool monochrome) override;
  /// Builds every empty slot of the layer table for a paint of rect (Chart_paint.cpp).
  void paint(grphcs::IGraphics* target, const core::Rect& rect, IUnknown* attached);
  /// Refreshes the cached numbers of the value cells in use before the body is painted.
  void prepareDataForPaint() override;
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
                      double angle) override;
  /// The plot area in one pass (painters/PlotAreaPainter.h); nothing for a chart without data.
  /// An interactive paint that got through ends the pending layout pass.
  void paintPlotArea(grphcs::IGraphics* target, bool monochrome) override;
  /// The background layer: fill, frame and what lies under the data.
  void paintPlotBackground(grphcs::IGraphics* target, bool monochrome);
  /// The title and the legend in their areas (painters/TitlePainter.h, painters/LegendPainter.h);
  /// a legend paint with a target leaves no legend layout pending.
  void paintTitle(grphcs::IGraphics* target, bool monochrome) override;
  void paintLegend(grphcs::IGraphics* target, bool monochrome) override;
  /// Whether the legend needs its scroll bar: its items' rows do not fit the legend's content
  /// height. Sets the legend's last index, page and first index (the first clamped).
  bool computeLegendScrolling() override;
  /// round(2 x scale factor), half away from zero, saturating.
  int32_t twoPixelsScaled();

  /// ChartPresenterSource: the records for the hit test, which names the nearer point in curve
  /// regions it tests, and for the presenter's highlight markers.
  PaintRecords& paintRecords() { return m_paintState.records(); }

  // ChartSource: what painters read of the parts above the paint link (Chart_paintsource.cpp;
  // the one-line readers here).
  const TrendlineMap& trendlines() const override { return m_trendlines; }
  int32_t legendFirstVisibleItem() const override;
  const ScatterDataModel* scatterData() const override { return m_ScatterDataModel.get(); }
  SeriesTitleProvider* seriesTitleProvider() const override { return m_titleProvider.get(); }
  ChartSelectedObjects* selectedObjects() const override;
  IUnknown* referenceCollection(ReferenceCollectionRole role) const override;
  bool scatterModelHasData() const override;
  IUnknown* gaugeQualityBands() const override;

  // ChartSource: what the calculation reads of the parts above the paint link (Chart_source.cpp;
  // plotViewRect and isRefreshSuspended in the interaction link, paletteColor in
  // Chart_accessors.cpp). currentLanguage and isLineSeries, declared with their concerns,
  // implement it as well.
  IUnknown* styleObject() const override;
  /// The palette colour of item k among n (explicit kind 0 colour); false without a description.
  bool paletteColor(int32_t k, int32_t n, bool isLine, core::Color& out) const override;
  IChartScale* scale(ChartScaleRole role) const override;
  IChartAxis* valuesAxis() const override;
  IChartAxis* pointsAxis() const override;
  core::Numeric baseValue() const override;
  core::Numeric pointsAxisBaseValue() const override;
  const ChartAreasLayout& areasLayout() const override;
  bool rendersClassically() const override;

  // The owning chart object (Chart_owner.cpp): a dendrogram, Gantt chart or pivot chart that
  // aggregates this chart, draws its plot content and hears of its recalculations. Its
  // interface is declared above the links, so the chart holds it; OwnedChart's other slots are
  // the interaction link's.
  /// Keeps owner (not counted; null: none) and the owner's layout engine, and tells the host
  /// extension.
  void setOwnerObject(IChartObject* owner) override;
  IChartObject* getOwnerObject() const { return m_ownerObject; }
  /// True when the owner draws the plot itself or lays it out with an engine of two passes.
  bool ownerTakesPlot() const;
  /// When a layout pass is pending: recalculates, lays the areas out and lets an owner that
  /// draws its plot draw it (recording its regions) into the plot content rectangle.
  void ensureLaidOut() override;

 private:
  // ChartCalculationSink (the paint link's base): what a recalculation changes in the scatter
  // plot and the owning object (Chart_source.cpp, Chart_owner.cpp); placeAreas below is its
  // placement of the areas.
  void rebuildScatterRoles() override;
  void computeScatterRanges() override;
  void layoutScatterPlot(grphcs::IGraphics* target, const core::Rect& area) override;
  bool layoutOwnerPlot(grphcs::IGraphics* target) override;
  void arrangeOwnerPlot(grphcs::IGraphics* target) override;

  // What the change protocol's link asks of the chart (engine/ChartProtocolSlots.h).
  com::ComPtr<host::ChartHostExtension> hostExtension() const override;
  void dropKeptScene() override { m_paintState.keptScene.drop(); }
  bool typeRendererAnswers(TypeRendererQuestion question, int32_t otherType) const override;
  /// Applies a read content in stream order; only the host extension's list may still fail, and
  /// it is read first.
  void commitStreamContent(ChartStreamContent& content);
  /// The chart's own IUnknown, which an aggregating object controls.
  IUnknown* controllingUnknown() override { return asUnknown(); }
  /// Funnel, Funnel3D, NormalizedFunnel and NormalizedFunnel3D get their renderers (construction).
  void registerFunnelRenderers();
  /// The calculation's step that places the areas (interactive/ChartInteractionSlots).
  void placeAreas(grphcs::IGraphics* target) override { placeCurrentAreas(target); }
  /// Renders the chart type default of the version and the settings that follow it.
  void applyConstructionDefaults(int32_t version);
  /// A new collection of point bands attached to the chart, one band over each selected point
  /// (Begin = End = its index, automatic colour, 90 percent semitransparency); empty without a
  /// selection or when the process makes no collection.
  com::ComPtr<IUnknown> makeSelectedPointBands();
  // The sub-object link's hooks (engine/ChartSubObjectSlots.h).
  bool pointsAxisTakesValues() override;
  bool seriesIsLine(int32_t series) const override { return isLineSeries(series); }
  tql::WString languageOfTexts() const override { return currentLanguage(); }
  com::ComPtr<IUnknown> makeReferenceCollection(const CLSID& clsid, int32_t axisKind) override;
  void unbindReferenceCollection(IUnknown* collection) override;
  void applyAreaPlacement(int32_t area, int32_t mode, SetOptions options);

  /// The rectangle of the title, legend or plot area; the border an area takes up (Chart_protocol.cpp).
  const core::Rect& areaRect(int32_t area) override;
  void applyAreaBorder(int32_t area) override;

  // What the data link asks of the chart (Chart_series_design.cpp, Chart_data.cpp).
  void recordHostUndo() override;
  void repaintAfterChange() override;
  int32_t chartTypeGroup(int32_t chartType) const override;

  // Object machinery.
  ChartConnectionPoints m_connectionPoints;
  com::ComPtr<IUnknown> m_HostExtension;

  // Attributes (the rows at the chart's properties and data live in the slot chain's links).
  /// Every row of the attribute list, writable: for the setters and the construction defaults.
  ChartAttributeRefs storedAttributeRefs() override;

  // Script objects (each cache holds one reference per entry).
  com::ComPtr<IUnknown> m_OwnScriptObject;
  /// Not counted: the wrapper holds the chart and clears this when it goes, so a count here
  /// would keep both alive.
  IUnknown* m_BoundScriptObject = nullptr;
  /// The bound object or the own one, which hold it already.
  IUnknown* m_ScriptObjectInUse = nullptr;
  ItemObjectCache m_itemObjects;
  std::array<com::ComPtr<IUnknown>, 5> m_partScriptObjects;
  ChartScriptFace m_scriptFace{*this};

  // Painting state.
  /// The stacking of labels placed in the plot corners; the trend-line pass resets it.
  CornerLabelFlow m_cornerLabelFlow;

  // Data host binding.
  bool m_SeriesInRowsRaw = false;
  DataHostBinding m_hostBinding;
  tql::WString m_DataSourceName;
  int32_t m_titleColumnMode = 1;
  bool m_SeriesDesign = true;
  bool m_PointsDesign = true;

  // Annotations and areas (the sub-objects live in engine/ChartSubObjectSlots).
  /// The subscription to the gauge quality band collection.
  uint32_t m_qualityBandsCookie = 0;
  com::ComPtr<QualityBandsListener> m_qualityBandsListener;
  /// Held while installed: the provider does not count its way back to the chart.
  com::ComPtr<IUnknown> m_seriesTitleProvider;
  /// The provider's item-store interface, which the tree legend walks; empty when it has none.
  com::ComPtr<SeriesTitleProvider> m_titleProvider;
  com::ComPtr<xmob::IXmobFactory> m_LanguageContext;
  com::ComPtr<IUnknown> m_Style;
  bool m_UpdatesSuspended = false;
  bool m_scatterOption = false;
  /// The data roles and the axis context of Scatter and Bubble charts, made by the constructor.
  com::ComPtr<ScatterDataModel> m_ScatterDataModel;
  com::ComPtr<ScatterAxisContext> m_ScatterAxisContext;
  /// The plot of Scatter and Bubble charts over the two above, made by the final construction.
  com::ComPtr<ScatterPlot> m_ScatterPlot;
  bool m_RegisteredWithService = false;
  tql::String m_ChartSourceKey;

  ContextAttachment m_context;
  // The owning chart object.
  /// Lets an owner that draws its plot draw it; false when there is none or it does not.
  bool paintOwnerPlot(grphcs::IGraphics* target, bool monochrome, bool record);
  /// Tells the owner that a recalculation has made its drawn regions stale.
  void notifyOwnerRecalculated() override;
  void clearOwnerDrawnRegions() override;
  IChartObject* m_ownerObject = nullptr;
  LayoutEngine* m_ownerLayoutEngine = nullptr;
};

}  // namespace chart
