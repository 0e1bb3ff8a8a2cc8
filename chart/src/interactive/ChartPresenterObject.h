#pragma once
// The registered presenter class: a facade over one implementation, the render-model presenter or
// the classic presenter, chosen per chart and swapped when the choice changes.
#include <memory>

#include "interactive/ChartPresenter.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

/// Holds no presentation logic. The chart and the site are borrowed; the implementation is
/// owned; an extension object that the platform lists under the presenter-extension category is
/// aggregated and answers the interfaces that the presenter does not.
class ChartPresenterObject : public com::ObjectRoot<ChartPresenterObject>,
                             public ChartPresenter,
                             public ChartPresenterSnapshots {
 public:
  static constexpr com::InterfaceEntry<ChartPresenterObject> kInterfaceMap[] = {
      com::entry<ChartPresenterObject, ChartPresenter>(),
      com::entry<ChartPresenterObject, ChartPresenterSnapshots>()};

  ChartPresenterObject();
  ~ChartPresenterObject();

  /// Aggregates the first listed extension class, when there is one, and attaches it.
  HRESULT finalConstruct();
  /// Unknown interfaces go to the extension.
  HRESULT internalQueryInterface(const IID& iid, void** out);

  // ChartPresenter
  void setChart(IChart* chart) override;
  IChart* getChart() override { return m_chart; }
  void setSite(ChartPresenterSite* site) override;
  ChartPresenterSite* getSite() override { return m_site; }
  void invalidate() override;
  void paint(const RenderTransform& context) override;
  void plotAreaRect(core::Rect& out) override;
  void legendAreaRect(core::Rect& out) override;
  void titleAreaRect(core::Rect& out) override;
  tql::WString tooltipTextAt(const core::Point& point) override;
  HitTestResult hitTest(const core::Point& point) override;
  CHART_PRESENTER_ITEM_OPERATIONS(CHART_PRESENTER_DECLARE_OVERRIDE)

  // ChartPresenterSnapshots
  CHART_PRESENTER_SNAPSHOT_OPERATIONS(CHART_PRESENTER_DECLARE_OVERRIDE)

  /// The implementation in use, or null before the first setChart or paint.
  ChartPresenterBase* implementation() { return m_implementation.get(); }

 private:
  /// Keeps the implementation whose kind the chart service asks for, or makes it and hands it the
  /// chart and the site.
  void selectImplementation();
  /// The render-model presenter (kind 1) is built with the render model; asking for it says so.
  std::unique_ptr<ChartPresenterBase> createImplementation(int32_t kind);
  void fillBackground(const RenderTransform& context);

  com::ComPtr<IUnknown> m_extension;
  IChart* m_chart = nullptr;
  ChartPresenterSite* m_site = nullptr;
  std::unique_ptr<ChartPresenterBase> m_implementation;
};

HRESULT createChartPresenterInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
