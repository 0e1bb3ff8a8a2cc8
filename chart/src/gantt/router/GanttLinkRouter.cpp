#include "gantt/router/GanttLinkRouter.h"

#include <exception>

#include "platform/com/Creator.h"

namespace chart {

void GanttLinkRouter::computeRoutes(std::vector<LinkRecord>* out) {
  m_lastError.clear();
  std::vector<LinkRecord> routed;
  try {
    // The engine's records are not asked for again: the next pass collects its own.
    m_engine.computeRoutes(routed, false);
  } catch (const std::exception& error) {
    // The caller's vector stays as it was; the router's own records are dropped with the pass.
    m_lastError = error.what();
    m_engine.records().clear();
    return;
  }
  if (!out) return;
  if (out->empty())
    *out = std::move(routed);
  else
    out->insert(out->end(), std::make_move_iterator(routed.begin()),
                std::make_move_iterator(routed.end()));
}

void GanttLinkRouter::takeBackRecords(std::vector<LinkRecord>* records) {
  if (!records) return;
  m_engine.takeBackRecords(std::move(*records));
  records->clear();
}

void GanttLinkRouter::setChart(IGanttChart* chart) {
  // The same chart keeps its source, and with it what the last pass kept of the chart.
  if (!chart || !m_chartSource || m_chartSource->chart() != chart)
    m_chartSource = chart ? std::make_unique<GanttChartRouteSource>(chart) : nullptr;
  m_engine.setSource(m_chartSource.get());
}

void GanttLinkRouter::setPlotRect(const core::Rect* rect) {
  if (rect) m_engine.settings().plotRect = *rect;
}

void GanttLinkRouter::setShownInterval(const core::Date* begin, const core::Date* end) {
  if (begin) m_engine.settings().shownBegin = *begin;
  if (end) m_engine.settings().shownEnd = *end;
}

void GanttLinkRouter::setClock(const core::MicrosecondClock* clock) {
  if (clock) m_engine.setClock(*clock);
}

HRESULT createGanttLinkRouterInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttLinkRouter, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
