#include "Chart.h"

// What painters read of the chart (its ChartSource side), and the paint context it builds for
// one painter call.

#include "engine/ChartCustomModel.h"
#include "module/ProcessServices.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

constexpr std::size_t kLegendScrollBar = static_cast<std::size_t>(host::kScrollBarLegend);

/// The chart's own operations that these readers reuse are not const-qualified, as no operation
/// of the main interface is; the ones called here only read.
Chart& reading(const Chart& chart) { return const_cast<Chart&>(chart); }

}  // namespace

PaintContext Chart::paintContext(grphcs::IGraphics* target, bool monochrome) {
  PaintContext context;
  context.target = target;
  context.monochrome = monochrome;
  context.chart = this;
  context.calculation = &m_calculator;
  context.monochromeBrushes = &m_monochromeBrushes;
  return context;
}

HRESULT Chart::titleFont(grphcs::IGraphics* target, core::KyLogFont& out) const {
  return reading(*this).createTitleFont(target, out);
}

HRESULT Chart::legendFont(grphcs::IGraphics* target, core::KyLogFont& out) const {
  return reading(*this).createLegendFont(target, out);
}

tql::WString Chart::titleText() const { return reading(*this).getTitleText(); }

const AreaPlacementHolder& Chart::titleArea() const { return reading(*this).m_AreasLayout.titleHolder(); }
const AreaPlacementHolder& Chart::legendArea() const { return reading(*this).m_AreasLayout.legendHolder(); }
const AreaPlacementHolder& Chart::plotArea() const { return reading(*this).m_AreasLayout.plotHolder(); }

const PointData* Chart::pointInUse(int32_t index) const {
  if (index < 0 || index >= m_pointsInUse->size()) return nullptr;
  return &(*m_pointsInUse)[index];
}

int32_t Chart::displayedSeriesCount() const {
  if (m_calculator.summarySeriesShown || m_calculator.seriesHidden) return m_calculator.displaySeriesCount;
  return seriesCountInUse();
}

const SeriesData* Chart::displayedSeries(int32_t displayIndex) const {
  int32_t index = displayIndex;
  if (index != -1 && (m_calculator.summarySeriesShown || m_calculator.seriesHidden)) {
    const std::vector<int32_t>& order = m_calculator.displayOrder;
    if (index < 0 || static_cast<std::size_t>(index) >= order.size()) return nullptr;
    index = order[static_cast<std::size_t>(index)];
  }
  if (index < 0) return m_summaryInUse;
  if (index >= seriesCountInUse()) return nullptr;
  return &(*m_seriesInUse)[index];
}

bool Chart::pointsConnected() const { return reading(*this).isPointsConnectionOn(); }

bool Chart::legendOrderReversed() const { return reading(*this).isLegendOrderReversed(); }

int32_t Chart::legendFirstVisibleItem() const { return m_scrollBars[kLegendScrollBar].first; }

std::optional<int32_t> Chart::hostScrollBarWidth() const {
  com::ComPtr<host::ChartHostExtension> extension = reading(*this).hostExtension();
  if (!extension) return std::nullopt;
  return extension->getVerticalScrollBarWidth();
}

std::optional<int32_t> Chart::customLegendHeadingHeight() const {
  if (!m_CustomModel) return std::nullopt;
  int32_t heading = 0;
  m_CustomModel->getHeadingHeight(0, &heading);
  return heading;
}

TypeRendererRef Chart::findTypeRenderer() const {
  const int32_t type = m_props.ChartType;
  const auto found = m_typeRenderers.find(type);
  if (found == m_typeRenderers.end() || !found->second || !found->second->supportsChartType(type))
    return TypeRendererRef();
  return found->second;
}

}  // namespace chart
