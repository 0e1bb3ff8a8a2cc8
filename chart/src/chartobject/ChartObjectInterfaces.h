#pragma once
// The interfaces through which the host's chart control and the object's own aggregated Chart
// drive a chart object (dendrogram, Gantt chart, pivot chart), the layout engine a chart object
// owns, and the site interface of the extension the host aggregates into it.
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartObjectIds.h"
#include "platform/com/ids/HostIds.h"
#include "platform/core/Geometry.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace core {
struct IContext;
}
namespace grphcs {
struct IGraphics;
}

namespace chart {

struct IChart;
struct IChartObject;

/// A chart object's layout engine; the base only binds it.
struct LayoutEngine : IUnknown {
  static constexpr IID iid = ids::kIID_LayoutEngine;
  /// Binds the engine to object (whose main interface is mainInterface) and its chart; extra is
  /// 0 for the object's own engine, 1 for one made by IChartObject::createLayoutEngine.
  virtual void setContext(IChartObject* object, IUnknown* mainInterface, IChart* chart,
                          int32_t extra) = 0;

 protected:
  ~LayoutEngine() = default;
};

/// The site of the extension a host aggregates into a chart object; implemented by the host.
struct IChartObjectSite : IUnknown {
  static constexpr IID iid = ids::kIID_IChartObjectSite;
  virtual void attach(IChartObject* object, IUnknown* mainInterface) = 0;
  virtual void changed() = 0;
  virtual HRESULT redraw() = 0;
  virtual bool query() = 0;
  virtual void callA(int32_t argument) = 0;
  virtual void callB(int32_t argument) = 0;

 protected:
  ~IChartObjectSite() = default;
};

/// The type object of a chart object's script type names the class of the objects it makes.
struct ObjectClassInfo : IUnknown {
  static constexpr IID iid = ids::kIID_ObjectClassInfo;
  virtual const CLSID* getObjectClsid() = 0;

 protected:
  ~ObjectClassInfo() = default;
};

/// The host extension of a dendrogram; implemented by the host. What run does is the host's.
struct DendrogramExtension : IUnknown {
  static constexpr IID iid = ids::kIID_DendrogramExtension;
  virtual void run() = 0;

 protected:
  ~DendrogramExtension() = default;
};

/// A derived script type's answers about the rows it takes over from its base type.
struct ScriptTypeInfo : IUnknown {
  static constexpr IID iid = ids::kIID_ScriptTypeInfo;
  /// The base property indexes the type hides.
  virtual void getExcludedPropertyIndexes(std::set<int32_t>& out) = 0;
  virtual void getExcludedMethodIndexes(std::set<int32_t>& out) = 0;
  /// The base property indexes the type shows, ascending.
  virtual void fillChartPropertyIndexes(std::vector<int32_t>& out) = 0;
  virtual void fillChartMethodIndexes(std::vector<int32_t>& out) = 0;

 protected:
  ~ScriptTypeInfo() = default;
};

/// How a chart object binds the script object of one of its areas.
struct AreaObject : IUnknown {
  static constexpr IID iid = ids::kIID_AreaObject;
  virtual void attach(IChartObject* object) = 0;
  virtual void detach() = 0;

 protected:
  ~AreaObject() = default;
};

/// One direction of a chart object's scrollable content.
struct ContentExtent {
  bool scrollable = false;
  int32_t highest = 0;
  int32_t page = 0;
  /// In: the caller's position; out: the position to use.
  int32_t position = 0;
};

/// One drawn element of a hit record: its closed outline, its details and its text (each may be
/// empty when the element's object is gone).
struct ChartHitDetailsEntry {
  std::vector<core::Point> outline;
  core::GenericValue details;
  tql::WString text;
};

/// The primary interface of a chart object. Pointers handed out by the getters are borrowed (no
/// reference added) unless the operation says otherwise.
struct IChartObject : IUnknown {
  static constexpr IID iid = ids::kIID_IChartObject;

  virtual IChart* getChart() = 0;
  virtual IUnknown* getChartUnknown() = 0;
  /// Recalculates the aggregated chart, drops its cached layers and tells the host.
  virtual HRESULT refresh() = 0;
  /// The kind's own recalculation.
  virtual HRESULT recalculate() = 0;
  virtual HRESULT notifyChanged() = 0;
  virtual bool queryOption(int32_t option) = 0;
  virtual void getContentExtent(ContentExtent& horizontal, ContentExtent& vertical,
                                LayoutEngine* engine) = 0;
  virtual LayoutEngine* getLayoutEngine() = 0;
  /// A new engine, bound with the extra flag, owned by the caller; null for a kind without one.
  virtual com::ComPtr<LayoutEngine> createLayoutEngine() = 0;
  /// Whether the object draws the plot content itself (then the chart calls draw).
  virtual bool drawsPlot() = 0;
  /// Draws into target; record 1 records the drawn regions for hit tests and tooltips.
  virtual void draw(grphcs::IGraphics* target, int32_t monochrome, int32_t record,
                    const core::Rect& rect, LayoutEngine* engine) = 0;
  /// A press at point (the Gantt chart's mouseDown: a and b are its toggle and range keys).
  virtual bool hitTest(const core::Point& point, int32_t a, int32_t b) = 0;
  /// A move of the pointer to point (the Gantt chart's mouseMove).
  virtual bool hitDetail(const core::Point& point) = 0;
  /// A key press (the Gantt chart's keyDown: the key code and three flag bytes).
  virtual bool interact(int32_t a, int32_t b, int32_t c, int32_t d) = 0;
  /// The item or link under (x, y): its details, text and script object.
  virtual bool getPointText(int32_t x, int32_t y, core::GenericValue& details, tql::WString& text,
                            com::ComPtr<core::IContext>& object, int32_t flag,
                            core::GenericValue& extra) = 0;
  virtual void clearDrawnRegions() = 0;
  virtual bool drawnRegionsEmpty() = 0;
  /// The aggregated chart's script property (its IContext index).
  virtual bool queryChartProperty(int32_t property, core::GenericValue& value) = 0;
  /// Whether the chart must not show its sample data in place of the object's.
  virtual bool suppressesSampleData() = 0;
  virtual void afterChartRecalculated(int32_t flag) = 0;
  virtual bool getAreaOffsets(double& left, double& top, double& right, double& bottom) = 0;
  /// The three candidate heights of the band under the plot (scale and points field area): all
  /// labels horizontal, vertical labels at two thirds of their length, and at full length.
  virtual bool measureHorizontalScale(bool hideEmptyAreas, double columnWidth,
                                      int32_t& allHorizontal, int32_t& compact, int32_t& full) = 0;
  /// Draws the scale band between top and bottom over columns (the x bounds of each shown point).
  virtual void drawHorizontalScale(bool hideEmptyAreas, grphcs::IGraphics* target, int32_t top,
                                   int32_t bottom,
                                   const std::vector<std::pair<int32_t, int32_t>>& columns,
                                   bool recordRegions, bool monochrome) = 0;
  /// Writes the height of the series field area (0: not shown) into *height and answers height.
  virtual int32_t* measureSeriesFieldArea(bool hideEmptyAreas, int32_t* height) = 0;
  virtual void drawSeriesFieldArea(bool hideEmptyAreas, grphcs::IGraphics* target, int32_t x1,
                                   int32_t y1, int32_t x2, int32_t y2, bool recordRegions,
                                   bool monochrome) = 0;
  /// Whether the chart keeps its default margins when it places its areas.
  virtual bool usesAreaMargins() = 0;
  virtual void getHitDetails(std::vector<ChartHitDetailsEntry>& details, int32_t argument) = 0;
  virtual bool siteQuery() = 0;
  virtual void siteCallA(int32_t argument) = 0;
  virtual void siteCallB(int32_t argument) = 0;
  /// Hands the object's language context to its parts.
  virtual void propagateXmobFactory() = 0;
  virtual void onService7565FDF9() = 0;
  virtual void onService12BFDDD2() = 0;
  /// The null GUID for a kind without a layout engine.
  virtual GUID getLayoutEngineClsid() = 0;
  /// The class of the area script object of index (1 plot, 2 legend, 3 title); null GUID: none.
  virtual GUID getAreaClsid(int32_t area) = 0;

 protected:
  ~IChartObject() = default;
};

}  // namespace chart
