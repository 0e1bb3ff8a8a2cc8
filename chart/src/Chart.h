#pragma once
// The chart engine object behind every chart: the façade that owns the engine's parts (data sets,
// attributes, change protocol and log, calculator, areas layout, paint layers, sub-objects) and
// answers IChart. IChart's slots that answer from one part alone are a chain of slot classes, each
// holding its part, and Chart derives from the last:
//   engine/ChartProtocolSlots    the attributes part (engine/ChartAttributeStore) and the slots of
//                                its rows: plain getters, notifying setters (generated rows); the
//                                change protocol: setters with SetOptions, the main interface's
//                                setters, change report, host signals, reset stamp, change-log
//                                marks, the chart-type predicates, title and legend shown, the
//                                areas' placement and borders, the refresh flag; the host
//                                extension the chart aggregated (engine/AggregatedHostExtension)
//   engine/ChartDataSlots        the data sets: counts, value cells, records, identifiers, the
//                                writers of records and cells, the series and point collections,
//                                transposition and the chart type's setter it follows, the sample
//                                data, the choice of the data set in use and its line series
//                                (engine/ChartData*.cpp)
//   engine/ChartSubObjectSlots   the sub-objects: axes and their bounds, scales, palettes,
//                                reference collections, trend lines, quality bands, common
//                                settings, selection and the bands over the selected points;
//                                default records (the data link's maker) and titles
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
//                                editing, the hit tests and selection of the classic presenter;
//                                what presenters and the host read of hit items and the legend;
//                                the item tracker; the calculation, the layout pass and the
//                                custom model; drawing into a foreign target and into pictures;
//                                OwnedChart's slots but the owner link itself
//   script/ChartScriptSlots      the script side: the bound wrapper, the own "Chart" script object
//                                and the script face, the item, area and collection objects,
//                                SetPoint and SetSeries, the language texts
//   xml/ChartXmlSlots            the XML form of the "Chart" element and the change transfer
//                                between two copies of a chart (the "ChartChanges" delta)
// Its other members are implemented in the façade's files at the top of src/, one concern each:
//   Chart.cpp                    construction, final construction and release, interfaces,
//                                creators (the own chart of a "Chart" script object too)
//   Chart_source.cpp             what the calculation reads of the chart above the painting link
//   Chart_animation.cpp          whether and how the chart may animate
//   Chart_data.cpp               what the data set choice asks of the owner, the chart-type family
//                                of automatic transposition
//   Chart_accessors.cpp          plain getters of attributes and settings
//   Chart_protocol.cpp           what the chart hands the protocol link: the areas of the own
//                                layout (engine/ChartAreaPlacements.h), the type renderer's
//                                answers (engine/TypeRendererAnswers.h)
//   Chart_copy.cpp               copyFrom: one chart becomes a copy of another
//   Chart_stream.cpp             the binary stream form (engine/ChartStream*: reader and writer)
//   Chart_trendlines.cpp, Chart_gaugequalitybands.cpp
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

#include "engine/AggregatedHostExtension.h"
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
  void copyFrom(IUnknown* source) override;
  void setGaugeChartQualityBands(IUnknown* bands) override;
  bool isAnimationAllowed() override;
  uint32_t allowedAnimationEffects() override;
  HRESULT deletingDestructor() override;
  bool isLegendOrderReversed() override;
  bool isBarPointsTopToBottom() override;
  bool isPointsConnectionOn() override;

  // BinarySerializable (Chart_stream.cpp): header list version 11, main list version 74. A
  // damaged or hostile stream raises a platform exception and leaves the chart as it was.
  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;
  /// Every row of the attribute list (engine/ChartAttributeList.h), read-only.
  ChartAttributeConstRefs storedAttributes() const;
  /// Read-only views of the stored parts besides the attributes that the stream writer writes
  /// (forWriting: with the writer's derived items) and the reader reads against (Chart_stream.cpp).
  ChartStreamParts streamParts(bool forWriting);

  // core::PersistentObject: the binary form with mode 0; failures come back as HRESULTs.
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // ChartScriptBinding's one slot the script link leaves to the chart: the chart itself for the
  // tests' support.
  void giveChartTo(Chart*& out) override { out = this; }
  /// Tells the subscribers of the chart's connection point that it has changed.
  void notifySubscribers() override { notifyConnectionSubscribers(); }
  /// While the chart's data comes from a data host, scripts may not change its values or counts.
  bool isValueEditLocked() const override { return valuesNotStored(); }

  // core::EventRecipient
  void onEvent(const GUID& event) override;

  /// Whether series i of the data in use (-1: the summary) is drawn as a line.
  bool isLineSeries(int32_t series) const override { return seriesIsLine(series); }

  // TrendPointSource (Chart_trendlines.cpp).
  bool pointValuesAreDates() override;
  bool pointValuesAreNumbers() override;
  bool trendPoint(double index, double value, bool xIsPointValue, double& x, double& y) override;
  IUnknown* getSeriesTrendlines(int64_t seriesId) override {
    return ChartSubObjectSlots::getSeriesTrendlines(seriesId);
  }

  // Label texts.

  /// The language code of the language context (the process's UI language without one).
  tql::WString currentLanguage() const override { return languageCode(); }

  // The attribute setters of the change protocol are the protocol's link's
  // (engine/ChartProtocolSlots.h), which the interaction link answers OwnedChart's four with.

  // ChartSource: what the calculation reads of the parts above the painting link (Chart_source.cpp;
  // the layout, plotViewRect and isRefreshSuspended in the interaction link). currentLanguage and
  // isLineSeries, declared with their concerns, implement it as well.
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
  // ChartCalculationSink (the paint link's base): what a recalculation changes in the owning
  // object (Chart_owner.cpp).
  bool layoutOwnerPlot(grphcs::IGraphics* target) override;
  void arrangeOwnerPlot(grphcs::IGraphics* target) override;

  // What the change protocol's link asks of the chart (engine/ChartProtocolSlots.h).
  /// Applies a read content in stream order; only the host extension's list may still fail, and
  /// it is read first.
  void commitStreamContent(ChartStreamContent& content);
  /// The chart's own IUnknown, which an aggregating object controls.
  IUnknown* controllingUnknown() override { return asUnknown(); }
  /// Renders the chart type default of the version and the settings that follow it.
  void applyConstructionDefaults(int32_t version);
  /// The reference collections of this chart, made and unbound by the annotations; handed to
  /// the sub-object link when the sub-objects are made.
  class ReferenceMaker final : public ReferenceCollectionMaker {
   public:
    explicit ReferenceMaker(IChart& chart) : m_chart(chart) {}
    com::ComPtr<IUnknown> make(const CLSID& clsid, int32_t axisKind) override;
    void unbind(IUnknown* collection) override;

   private:
    IChart& m_chart;
  };

  /// The title, legend and plot areas of the own layout, as the protocol link asks them
  /// (Chart_protocol.cpp).
  class AreaPlacements final : public ChartAreaPlacements {
   public:
    explicit AreaPlacements(Chart& chart) : m_chart(chart) {}
    const core::Rect& areaRect(int32_t area) const override;
    void setAreaContentRect(int32_t area, const core::Rect& content) override;
    void storeAreaPlacementMode(int32_t area, int32_t mode) override;

   private:
    Chart& m_chart;
  };
  /// The renderer registered for the chart type, as the chart-type predicates ask it
  /// (Chart_protocol.cpp).
  class RendererAnswers final : public TypeRendererAnswers {
   public:
    explicit RendererAnswers(const Chart& chart) : m_chart(chart) {}
    bool rendererAnswers(TypeRendererQuestion question, int32_t otherType) const override;

   private:
    const Chart& m_chart;
  };

  /// The presenter that shows the chart, as the sub-objects ask it through their link.
  class RenderingRoute final : public ChartRenderingRoute {
   public:
    explicit RenderingRoute(const Chart& chart) : m_chart(chart) {}
    bool rendersClassically() const override { return m_chart.rendersClassically(); }

   private:
    const Chart& m_chart;
  };
  /// What a change asks of the chart: the recalculation and the kept scene dropped.
  class ChangeSink final : public ChartChangeSink {
   public:
    explicit ChangeSink(Chart& chart) : m_chart(chart) {}
    void recalculationRequested() override { m_chart.recalculate(); }
    void keptSceneStale() override { m_chart.paintState().keptScene.drop(); }
    void itemsRenumbered() override { m_chart.settleItemObjects(); }

   private:
    Chart& m_chart;
  };
  /// The owning chart object as the data link asks it (Chart_data.cpp); nested, so that it reads
  /// the chart's owner and the hold of its recalculation.
  class DataOwner final : public ChartDataOwner {
   public:
    explicit DataOwner(Chart& chart) : m_chart(chart) {}
    bool keepsOwnSampleData() const override;
    void recalculateOwner() override;

   private:
    Chart& m_chart;
  };

  // Object machinery.
  /// Declared first of the chart's own members, so that it goes after them and before the links.
  AggregatedHostExtension m_HostExtension;
  ReferenceMaker m_referenceMaker{*this};
  DataOwner m_dataOwner{*this};
  ChangeSink m_changeSink{*this};
  AreaPlacements m_areaPlacements{*this};
  RendererAnswers m_rendererAnswers{*this};
  RenderingRoute m_renderingRoute{*this};

  // Attributes (the rows at the chart's properties and data live in the slot chain's links).
  /// Every row of the attribute list, writable: for the setters and the construction defaults.
  ChartAttributeRefs storedAttributeRefs();

  // Annotations and areas (the sub-objects live in engine/ChartSubObjectSlots).
  /// The subscription to the gauge quality band collection.
  uint32_t m_qualityBandsCookie = 0;
  com::ComPtr<QualityBandsListener> m_qualityBandsListener;
  // The owning chart object.
  /// The owner as the painting and interaction links tell it (Chart_owner.cpp); nested, so that
  /// it reads the chart's owner and the plot content rectangle.
  class OwnerPlot final : public PlotOwner {
   public:
    explicit OwnerPlot(Chart& chart) : m_chart(chart) {}
    bool paintPlot(grphcs::IGraphics* target, bool monochrome, bool record) override;
    void drawnRegionsStale() override;
    void chartRecalculated() override;

   private:
    Chart& m_chart;
  };
  OwnerPlot m_ownerPlot{*this};
  IChartObject* m_ownerObject = nullptr;
  LayoutEngine* m_ownerLayoutEngine = nullptr;
  /// While a read stream content is committed the owner is not asked to recalculate: an owner
  /// that fills the chart (the pivot chart) would edit records the following items replace or
  /// remove. The request waits for the end of the commit.
  bool m_ownerRecalculationHeld = false;
  bool m_ownerRecalculationPending = false;
};

}  // namespace chart
