/*
 * Forwards the host's calls to one presenter implementation and adds the little they share:
 * choosing that implementation, filling the background and reading the tooltip switches for hit
 * tests. The chart and site are stored here first, so a newly made implementation can be given
 * both, whichever the host set first. The choice is made again at each setChart, and in paint only
 * when there is no implementation yet. An aggregated extension, if one was found at construction,
 * is told of the site and answers interfaces this object lacks.
 */
#include "interactive/ChartPresenterObject.h"

#include <vector>

#include "engine/IChart.h"
#include "engine/IChartToolTipSettings.h"
#include "interactive/ChartPresenterSite.h"
#include "interactive/ClassicChartPresenter.h"
#include "interactive/ModelChartPresenter.h"
#include "module/ChartRuntime.h"
#include "module/ColorShading.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/core/CompositeID.h"
#include "platform/core/MODX_Process.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr int32_t kClassicKind = 0;
constexpr int32_t kModelKind = 1;
// The kind of "no implementation yet", which every wanted kind differs from.
constexpr int32_t kNoKind = 2;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
// ValuesToolTipFillType AllPointValues.
constexpr int32_t kFillAllPointValues = 2;

}  // namespace

ChartPresenterObject::ChartPresenterObject() = default;

ChartPresenterObject::~ChartPresenterObject() = default;

HRESULT ChartPresenterObject::finalConstruct() {
  core::MODX_Process* process = core::current_process();
  if (!process) return S_OK;
  std::vector<CLSID> classes;
  process->findClassesImplementing(classes, ids::kCATID_PresenterExtension);
  if (classes.empty()) return S_OK;
  // A missing or failing extension leaves the presenter without one; nothing is reported.
  IUnknown* inner = nullptr;
  // This object is passed as the outer unknown, and the inner one that comes back is adopted, so
  // m_extension owns that reference without a further AddRef.
  if (!process->createAggregated(classes.front(), asUnknown(), &inner) || !inner) return S_OK;
  m_extension = com::ComPtr<IUnknown>::adopt(inner);
  void* raw = nullptr;
  if (SUCCEEDED(m_extension->QueryInterface(PresenterExtension::iid, &raw)) && raw) {
    auto* extension = static_cast<PresenterExtension*>(raw);
    extension->attach(this);
    // The aggregated extension answers through our outer, whose count it raised.
    extension->Release();
  }
  return S_OK;
}

HRESULT ChartPresenterObject::internalQueryInterface(const IID& iid, void** out) {
  // Own interfaces win; the extension is asked only after E_NOINTERFACE, so any other result,
  // success or failure, is returned as it is.
  HRESULT hr = ObjectRoot::internalQueryInterface(iid, out);
  if (hr != E_NOINTERFACE || !m_extension) return hr;
  return m_extension->QueryInterface(iid, out);
}

void ChartPresenterObject::setChart(IChart* chart) {
  // Stored before the selection, which reads m_chart to choose the kind. When the kind stays the
  // same, selectImplementation returns early, so the setChart call below is what delivers the new
  // chart.
  m_chart = chart;
  selectImplementation();
  if (m_implementation) m_implementation->setChart(chart);
}

void ChartPresenterObject::setSite(ChartPresenterSite* site) {
  m_site = site;
  // Without an implementation the stored site is enough: selectImplementation hands it over later.
  if (m_implementation) m_implementation->setSite(site);
  if (!m_extension) return;
  void* raw = nullptr;
  if (SUCCEEDED(m_extension->QueryInterface(PresenterExtension::iid, &raw)) && raw) {
    auto* extension = static_cast<PresenterExtension*>(raw);
    extension->setSite(site);
    extension->Release();
  }
}

void ChartPresenterObject::selectImplementation() {
  const int32_t current = m_implementation ? m_implementation->kind() : kNoKind;
  // Without the chart service the chart paints itself, as it does for the charts that the render
  // model does not present.
  ChartRuntime* service = getChartRuntime();
  // The condition groups as (no service or classic rendering), so the model kind needs both a
  // service and its consent. Example: with a model presenter in use (1) and a chart that renders
  // classically, wanted is 0 and the presenter is swapped.
  const int32_t wanted =
      !service || service->isClassicRendering(m_chart) ? kClassicKind : kModelKind;
  if (current == wanted) return;
  // The old implementation goes before the new one is handed anything.
  m_implementation.reset();
  m_implementation = createImplementation(wanted);
  m_implementation->setChart(m_chart);
  m_implementation->setSite(m_site);
}

std::unique_ptr<ChartPresenterBase> ChartPresenterObject::createImplementation(int32_t kind) {
  if (kind == kModelKind) return std::make_unique<ModelChartPresenter>();
  return std::make_unique<ClassicChartPresenter>();
}

void ChartPresenterObject::invalidate() {
  if (m_implementation) m_implementation->invalidate();
}

void ChartPresenterObject::paint(const RenderTransform& context) {
  // After this line an implementation exists, since createImplementation returns an object for
  // either kind; the paint call below therefore needs no null check.
  if (!m_implementation) selectImplementation();
  // A target that already carries an attached object keeps it.
  if (context.target && !context.target->attachedObject() && m_site) {
    com::ComPtr<IUnknown> attachment = m_site->getGraphicsAttachment();
    if (attachment) context.target->attachObject(attachment.get());
  }
  fillBackground(context);
  m_implementation->paint(context);
}

void ChartPresenterObject::fillBackground(const RenderTransform& context) {
  if (!context.target || !m_chart || m_chart->getTransparent()) return;
  uint32_t color = kOpaqueWhite;
  // Monochrome output keeps the opaque white set above and ignores the chart's back colour.
  if (!context.monochrome) {
    resolveStyleColor(color, m_chart->getBackColor(), m_chart->getStyle(),
                      core::kInvalidKyStyleEntryId);
  }
  const grphcs::BrushSpec brush(color);
  context.target->fillRectangle(&brush, context.secondArea, nullptr);
}

void ChartPresenterObject::plotAreaRect(core::Rect& out) {
  out = m_implementation ? m_implementation->plotAreaRect() : core::kEmptyRect;
}

void ChartPresenterObject::legendAreaRect(core::Rect& out) {
  out = m_implementation ? m_implementation->legendAreaRect() : core::kEmptyRect;
}

void ChartPresenterObject::titleAreaRect(core::Rect& out) {
  out = m_implementation ? m_implementation->titleAreaRect() : core::kEmptyRect;
}

tql::WString ChartPresenterObject::tooltipTextAt(const core::Point& point) {
  // An implementation alone is not enough here: without a site the text is empty too.
  if (!m_implementation || !m_site) return tql::WString();
  return m_implementation->tooltipTextAt(point);
}

HitTestResult ChartPresenterObject::hitTest(const core::Point& point) {
  if (!m_implementation || !m_site || !m_chart) return HitTestResult();
  com::ComPtr<IChartToolTipSettings> settings =
      com::queryInterface<IChartToolTipSettings>(m_chart->getCommonSettings());
  // If the chart offers no tooltip settings, both switches are false and the hit test still runs.
  const bool allPointValues =
      settings && settings->getValuesToolTipFillType() == kFillAllPointValues;
  const bool hoverOnly = settings && settings->isNearestValueTrackingOff();
  return m_implementation->hitTest(point, allPointValues, hoverOnly);
}

// Without an implementation each of these answers its empty result.
#define CHART_PRESENTER_FORWARD(Result, Name, Parameters, Arguments)       \
  Result ChartPresenterObject::Name Parameters {                           \
    return m_implementation ? m_implementation->Name Arguments : Result(); \
  }
// Result() is also valid for void operations, where it does nothing; axisGeometry then leaves its
// output pointers unwritten.
CHART_PRESENTER_ITEM_OPERATIONS(CHART_PRESENTER_FORWARD)
CHART_PRESENTER_SNAPSHOT_OPERATIONS(CHART_PRESENTER_FORWARD)
#undef CHART_PRESENTER_FORWARD

HRESULT createChartPresenterInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartPresenterObject, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
