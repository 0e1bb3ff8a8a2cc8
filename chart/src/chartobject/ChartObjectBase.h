#pragma once
// The shared base of the chart-like objects that are not general charts (the dendrogram, the
// Gantt chart, the pivot chart): each aggregates one Chart for its areas, palettes, chart-wide
// script rows, undo and change notices, and drives it as its owner.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "chartobject/ChartObjectInterfaces.h"
#include "engine/BinarySerializable.h"
#include "engine/ChartContextInterfaces.h"
#include "module/ScriptContextDefExt.h"
#include "platform/com/InterfaceMap.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"
#include "script/ValueTypeInterfaces.h"

namespace xmob {
struct IXmobFactory;
}

namespace chart {

struct OwnedChart;

/// The object's own interfaces: IChartObject (the defaults below), its script value (IValue,
/// IContext, IContextDefExt), ServiceInjection, PersistentObject, BinarySerializable and
/// LanguageStrings. A kind derives from com::ObjectRoot<Self>, ChartObjectBase and its main
/// interface; its interface map is chartObjectInterfaceMap (the main interface first), and its
/// internalQueryInterface ends with queryAggregated, so the
/// aggregated chart's interfaces (but the four the base refuses) are reachable through it. Its
/// final construction begins with init; its final release calls releaseParts.
///
/// Script access: a property (method) index below the number of rows the type takes over from
/// the chart goes to the chart's IContext with the chart's index; higher indexes are the kind's
/// own rows (getOwnProperty, setOwnProperty, callOwnMethod), counted from 0.
///
/// Base list form: version 0, then the chart's own form; any version is read and what a newer
/// writer appends is skipped.
class ChartObjectBase : public IChartObject,
                        public core::ValueImplBase,
                        public core::IContextExtImplBase,
                        public ScriptContextDefExt,
                        public ServiceInjection,
                        public core::PersistentObject,
                        public BinarySerializable,
                        public LanguageStrings {
 public:
  /// Area indexes of the chart's areas.
  static constexpr int32_t kPlotArea = 1;
  static constexpr int32_t kLegendArea = 2;
  static constexpr int32_t kTitleArea = 3;

  // IChartObject: the base answers; each kind overrides what it does itself.
  IChart* getChart() override { return m_chart; }
  IUnknown* getChartUnknown() override { return m_chartUnknown.get(); }
  HRESULT refresh() override;
  HRESULT notifyChanged() override;
  bool queryOption(int32_t) override { return false; }
  void getContentExtent(ContentExtent&, ContentExtent&, LayoutEngine*) override {}
  LayoutEngine* getLayoutEngine() override { return m_layoutEngine.get(); }
  com::ComPtr<LayoutEngine> createLayoutEngine() override;
  bool drawsPlot() override { return false; }
  /// Draws the plot-area frame.
  void draw(grphcs::IGraphics* target, int32_t monochrome, int32_t record, const core::Rect& rect,
            LayoutEngine* engine) override;
  bool hitTest(const core::Point&, int32_t, int32_t) override { return false; }
  bool hitDetail(const core::Point&) override { return false; }
  bool interact(int32_t, int32_t, int32_t, int32_t) override { return false; }
  bool getPointText(int32_t, int32_t, core::GenericValue&, tql::WString&,
                    com::ComPtr<core::IContext>&, int32_t, core::GenericValue&) override {
    return false;
  }
  void clearDrawnRegions() override {}
  bool drawnRegionsEmpty() override { return true; }
  bool queryChartProperty(int32_t property, core::GenericValue& value) override;
  bool suppressesSampleData() override { return false; }
  void afterChartRecalculated(int32_t) override {}
  bool getAreaOffsets(double&, double&, double&, double&) override { return false; }
  bool measureHorizontalScale(bool, double, int32_t&, int32_t&, int32_t&) override { return false; }
  void drawHorizontalScale(bool, grphcs::IGraphics*, int32_t, int32_t,
                           const std::vector<std::pair<int32_t, int32_t>>&, bool, bool) override {}
  int32_t* measureSeriesFieldArea(bool, int32_t* height) override;
  void drawSeriesFieldArea(bool, grphcs::IGraphics*, int32_t, int32_t, int32_t, int32_t, bool,
                           bool) override {}
  bool usesAreaMargins() override { return true; }
  void getHitDetails(std::vector<ChartHitDetailsEntry>&, int32_t) override {}
  bool siteQuery() override;
  void siteCallA(int32_t argument) override;
  void siteCallB(int32_t argument) override;
  void propagateXmobFactory() override {}
  void onService7565FDF9() override {}
  void onService12BFDDD2() override {}
  GUID getLayoutEngineClsid() override { return GUID{}; }
  GUID getAreaClsid(int32_t) override { return GUID{}; }

  // core::IValue and core::IContext
  CLSID getTypeCLSID() override { return scriptTypeClsid(); }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override;

  // ServiceInjection: passed to the chart first, then kept by identifier.
  void setService(IUnknown* provider, const IID& iid) override;

  // core::PersistentObject: the binary form with mode 0.
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // BinarySerializable: the base list; a kind nests it in its own.
  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

  // LanguageStrings: passed to the chart.
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;

  /// The cached area script object of index (made, bound and cached on first request), with a
  /// reference; null for an index the kind has no area for.
  com::ComPtr<core::IContext> getAreaContext(int32_t area);
  /// Gives the aggregated chart the state of chart (a new Chart read from XML); the aggregated
  /// chart stays, so the object keeps its identity. A chart without a binary form raises
  /// core::Exception and changes nothing.
  void setChart(IUnknown* chart);
  /// IChartObjectSite::changed of the extension; nothing without one.
  void notifySiteChanged();
  /// IChartObjectSite::redraw of the extension; without one Chart::markChanged of the chart.
  void requestRedraw();
  /// True without a host chart extension on the chart, else the extension's answer.
  bool isHostRuntimeMode();

  xmob::IXmobFactory* xmobFactory() const { return m_xmobFactory.get(); }
  IUnknown* style() const { return m_style.get(); }
  IUnknown* extension() const { return m_extension.get(); }
  const std::vector<int32_t>& chartPropertyIndexes() const { return m_chartPropertyIndexes; }
  const std::vector<int32_t>& chartMethodIndexes() const { return m_chartMethodIndexes; }
  /// What the object asks of its chart beyond the main interface; null without a chart.
  OwnedChart* chartEngine() const { return m_ownedChart; }
  /// The aggregated chart's main interface (getChart for const members); null without a chart.
  IChart* chartInterface() const { return m_chart; }

 protected:
  ChartObjectBase();
  ~ChartObjectBase();

  /// The first part of the kind's final construction: language context, the aggregated chart,
  /// the chart row indexes of the script type, the layout engine, the site extension, and the
  /// owner link. A failure to make the chart is the result; the other pieces may be missing.
  HRESULT init();
  /// The first part of the kind's final release: the areas are detached and dropped, the
  /// extension released.
  void releaseParts();
  /// After the kind's own map: refuses the chart's host binding, its second binding interface,
  /// its change transfer and its context attachment; asks the extension, then the chart.
  HRESULT queryAggregated(const IID& iid, void** out);

  /// The object's controlling IUnknown (the outer object's when aggregated).
  virtual IUnknown* controllingUnknown() = 0;
  /// The kind's main interface, which the site and the layout engine receive.
  virtual IUnknown* mainInterface() = 0;
  virtual CLSID objectClsid() = 0;
  virtual CLSID scriptTypeClsid() = 0;
  /// The interface under which the host registers its extension class for the kind.
  virtual IID extensionInterface() = 0;
  /// The kind's own rows, by own index; false when there is no such row.
  virtual bool getOwnProperty(int32_t, core::GenericValue&) { return false; }
  virtual bool setOwnProperty(int32_t, const core::GenericValue&) { return false; }
  virtual bool callOwnMethod(int32_t, core::GenericValue*,
                             const std::vector<core::GenericValue*>&) {
    return false;
  }

  core::IContext* definitionContext() override {
    return static_cast<core::IContextExtImplBase*>(this);
  }

 private:
  /// The chart's IContext, with a reference; null without a chart.
  com::ComPtr<core::IContext> chartContext();
  com::ComPtr<IChartObjectSite> site();
  /// Binds layout engine, owner link and site to the current chart.
  void bindChart();

  com::ComPtr<IUnknown> m_chartUnknown;
  IChart* m_chart = nullptr;
  OwnedChart* m_ownedChart = nullptr;
  com::ComPtr<IUnknown> m_extension;
  std::vector<int32_t> m_chartPropertyIndexes;
  std::vector<int32_t> m_chartMethodIndexes;
  com::ComPtr<xmob::IXmobFactory> m_xmobFactory;
  com::ComPtr<IUnknown> m_style;
  com::ComPtr<LayoutEngine> m_layoutEngine;
  std::map<int32_t, com::ComPtr<core::IContext>> m_areaCache;
  com::ComPtr<IUnknown> m_service7565FDF9;
  com::ComPtr<IUnknown> m_service12BFDDD2;
};

/// The interface-map rows of the base for a kind Self, after the kind's main interface:
/// IChartObject, IValue, IContext, IContextDefExt, ServiceInjection, PersistentObject,
/// BinarySerializable, LanguageStrings.
template <class Self, class Main>
constexpr std::array<com::InterfaceEntry<Self>, 9> chartObjectInterfaceMap() {
  return {com::entry<Self, Main>(),
          com::entry<Self, IChartObject>(),
          com::entry<Self, core::IValue>(),
          com::entry<Self, core::IContext>(),
          com::entry<Self, core::IContextDefExt>(),
          com::entry<Self, ServiceInjection>(),
          com::entry<Self, core::PersistentObject>(),
          com::entry<Self, BinarySerializable>(),
          com::entry<Self, LanguageStrings>()};
}

}  // namespace chart
