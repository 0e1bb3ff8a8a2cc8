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
  HRESULT hr = ObjectRoot::internalQueryInterface(iid, out);
  if (hr != E_NOINTERFACE || !m_extension) return hr;
  return m_extension->QueryInterface(iid, out);
}

void ChartPresenterObject::setChart(IChart* chart) {
  m_chart = chart;
  selectImplementation();
  if (m_implementation) m_implementation->setChart(chart);
}

void ChartPresenterObject::setSite(ChartPresenterSite* site) {
  m_site = site;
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
  if (!m_implementation) selectImplementation();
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
  if (!m_implementation || !m_site) return tql::WString();
  return m_implementation->tooltipTextAt(point);
}

HitTestResult ChartPresenterObject::hitTest(const core::Point& point) {
  if (!m_implementation || !m_site || !m_chart) return HitTestResult();
  com::ComPtr<IChartToolTipSettings> settings =
      com::queryInterface<IChartToolTipSettings>(m_chart->getCommonSettings());
  const bool allPointValues =
      settings && settings->getValuesToolTipFillType() == kFillAllPointValues;
  const bool hoverOnly = settings && settings->isNearestValueTrackingOff();
  return m_implementation->hitTest(point, allPointValues, hoverOnly);
}

bool ChartPresenterObject::legendItemAt(const core::Point& point, ChartItemRef& out) {
  return m_implementation && m_implementation->legendItemAt(point, out);
}

bool ChartPresenterObject::plotItemAt(const core::Point& point, ChartItemRef& out) {
  return m_implementation && m_implementation->plotItemAt(point, out);
}

void ChartPresenterObject::selectionPreview(const core::Rect& rect,
                                            std::vector<std::shared_ptr<ShapeElement>>& out) {
  if (m_implementation) m_implementation->selectionPreview(rect, out);
}

bool ChartPresenterObject::addToSelection(const core::Rect& rect) {
  return m_implementation && m_implementation->addToSelection(rect);
}

bool ChartPresenterObject::toggleSelection(const core::Rect& rect) {
  return m_implementation && m_implementation->toggleSelection(rect);
}

bool ChartPresenterObject::replaceSelection(const core::Rect& rect) {
  return m_implementation && m_implementation->replaceSelection(rect);
}

bool ChartPresenterObject::selectItemAt(const core::Point& point) {
  return m_implementation && m_implementation->selectItemAt(point);
}

bool ChartPresenterObject::scaleArea(core::Rect& rect, bool& isVertical) {
  return m_implementation && m_implementation->scaleArea(rect, isVertical);
}

bool ChartPresenterObject::replacePointSelection(const core::Rect& rect) {
  return m_implementation && m_implementation->replacePointSelection(rect);
}

bool ChartPresenterObject::addPointsToSelection(const core::Rect& rect) {
  return m_implementation && m_implementation->addPointsToSelection(rect);
}

bool ChartPresenterObject::togglePointsInRect(const core::Rect& rect) {
  return m_implementation && m_implementation->togglePointsInRect(rect);
}

bool ChartPresenterObject::selectLabelAt(const core::Point& point) {
  return m_implementation && m_implementation->selectLabelAt(point);
}

void ChartPresenterObject::setHighlightedItems(const std::vector<ChartItemRef>& items,
                                               int32_t mode) {
  if (m_implementation) m_implementation->setHighlightedItems(items, mode);
}

void ChartPresenterObject::refreshSelection() {
  if (m_implementation) m_implementation->refreshSelection();
}

ValueDragInfo ChartPresenterObject::valueDragInfoAt(const core::Point& point) {
  return m_implementation ? m_implementation->valueDragInfoAt(point) : ValueDragInfo();
}

void ChartPresenterObject::beginValueDrag(const ValueDragInfo& drag) {
  if (m_implementation) m_implementation->beginValueDrag(drag);
}

bool ChartPresenterObject::dragValueTo(const ValueDragInfo& drag, const core::Point& point) {
  return m_implementation && m_implementation->dragValueTo(drag, point);
}

void ChartPresenterObject::endValueDrag(const ValueDragInfo& drag, bool cancel) {
  if (m_implementation) m_implementation->endValueDrag(drag, cancel);
}

std::vector<ChartHitRegion> ChartPresenterObject::plotHitRegions() {
  return m_implementation ? m_implementation->plotHitRegions() : std::vector<ChartHitRegion>();
}

std::vector<ChartHitRegion> ChartPresenterObject::legendHitRegions() {
  return m_implementation ? m_implementation->legendHitRegions() : std::vector<ChartHitRegion>();
}

std::vector<DrawnPoint> ChartPresenterObject::drawnPoints() {
  return m_implementation ? m_implementation->drawnPoints() : std::vector<DrawnPoint>();
}

void ChartPresenterObject::axisGeometry(double* pointStart, double* pointEnd,
                                        core::GenericValue* firstPoint,
                                        core::GenericValue* lastPoint, double* valueStart,
                                        double* valueEnd, double* valueMin, double* valueMax,
                                        double* columnWidth, double* originX, double* originY) {
  if (m_implementation)
    m_implementation->axisGeometry(pointStart, pointEnd, firstPoint, lastPoint, valueStart,
                                   valueEnd, valueMin, valueMax, columnWidth, originX, originY);
}

std::vector<SeriesInfo> ChartPresenterObject::seriesInfos() {
  return m_implementation ? m_implementation->seriesInfos() : std::vector<SeriesInfo>();
}

std::vector<PointInfo> ChartPresenterObject::pointInfos() {
  return m_implementation ? m_implementation->pointInfos() : std::vector<PointInfo>();
}

std::vector<ScaleInfo> ChartPresenterObject::scaleInfos() {
  return m_implementation ? m_implementation->scaleInfos() : std::vector<ScaleInfo>();
}

core::Rect ChartPresenterObject::scaleAreaRect() {
  return m_implementation ? m_implementation->scaleAreaRect() : core::kEmptyRect;
}

bool ChartPresenterObject::pieGeometry(double& left, double& top, double& right, double& bottom) {
  return m_implementation && m_implementation->pieGeometry(left, top, right, bottom);
}

bool ChartPresenterObject::scatterSeriesRoles(int32_t& axisSeries,
                                              std::vector<int32_t>& bubbleSizeSeries,
                                              std::vector<core::GenericValue>& pointsAxisValues) {
  return m_implementation &&
         m_implementation->scatterSeriesRoles(axisSeries, bubbleSizeSeries, pointsAxisValues);
}

HRESULT createChartPresenterInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartPresenterObject, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
