#include "render_model/LegendAreaView.h"

#include <memory>
#include <utility>

#include "render_model/AreaViewSource.h"
#include "render_model/PlotAreaView.h"

namespace chart {

namespace {

constexpr int32_t kLegendZ = 17000;
constexpr int32_t kLegendPlacementNone = 6;

}  // namespace

LegendAreaView::LegendAreaView(const AreaViewSource* chart, ViewContext* presenter)
    : ChartAreaView(chart, presenter, kLegend),
      m_content(std::make_shared<LegendContentView>(this, presenter)) {
  m_content->setZValue(kLegendZ);
}

bool LegendAreaView::update() {
  m_entries.clear();
  // A hidden legend holds no entry: a chart of a million series would keep a block for each.
  // Shown again, the presenter builds its views anew and the entries are made then.
  if (m_plot && placement() != kLegendPlacementNone) {
    const auto& series = m_plot->seriesViews();
    // The blocks lie in one list that each entry shares: a legend of many series makes no block
    // of its own an entry. One entry a series as a rule; trend lines grow the list.
    const auto blocks = std::make_shared<std::vector<AreaStyleBlock>>();
    blocks->reserve(series.size());
    AreaStyleBlock prefilled;
    prefilled.setTextLook(fillStyle(textColor()), font());
    auto visit = [&](const std::shared_ptr<PlotSeries>& view) {
      if (view) view->appendLegendEntries(prefilled, *blocks);
    };
    if (m_reverseOrder)
      for (auto it = series.rbegin(); it != series.rend(); ++it) visit(*it);
    else
      for (const auto& view : series) visit(view);
    m_entries.reserve(blocks->size());
    for (const AreaStyleBlock& block : *blocks) m_entries.emplace_back(blocks, &block);
  }
  m_content->forgetMeasuredMetrics();
  m_content->invalidate();
  return true;
}

int32_t LegendAreaView::placement() const {
  return chart() ? chart()->areaPlacement(kLegend) : kLegendPlacementNone;
}

core::Size LegendAreaView::measure(const RenderTransform& context, bool vertical,
                                   const core::Size& maxSize) {
  return m_content->preferredSize(context, vertical, maxSize);
}

}  // namespace chart
