// The bar records of the shown intervals and the ports on their edges.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "gantt/router/GanttRouteSource.h"
#include "gantt/router/LinkRouterEngine.h"

namespace chart {

namespace {

int32_t clampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

bool holdsEdge(const LinkAnchors& anchors, uint64_t intervalId, bool beginEdge) {
  for (const LinkAnchor& anchor : anchors)
    if (anchor.intervalId == intervalId && anchor.isBegin() == beginEdge) return true;
  return false;
}

bool holdsInterval(const LinkAnchors& anchors, uint64_t intervalId) {
  for (const LinkAnchor& anchor : anchors)
    if (anchor.intervalId == intervalId) return true;
  return false;
}

}  // namespace

void LinkRouterEngine::collectBars() {
  m_bars.clear();
  m_rowKeys.clear();
  m_outermostValid = false;
  if (!m_source) return;
  const int64_t pitch = m_settings.rowPitch;
  const int64_t barHeight = m_settings.barHeight;
  const int64_t halfGap = static_cast<int64_t>((pitch - m_settings.rowGap - barHeight) * 0.5);
  for (uint64_t key = m_source->nextRowKey(0); key != 0; key = m_source->nextRowKey(key)) m_rowKeys.push_back(key);
  for (std::size_t k = 0; k < m_rowKeys.size(); ++k) {
    const int64_t top = m_settings.plotRect.top + pitch * static_cast<int64_t>(k) + halfGap;
    for (const RouteInterval& interval : m_source->rowIntervals(m_rowKeys[k])) {
      if (!interval.isValid) continue;
      BarRecord bar;
      bar.id = interval.id;
      bar.rowKey = interval.rowKey;
      bar.begin = interval.begin;
      bar.end = interval.end;
      bar.top = clampToInt32(top);
      bar.bottom = clampToInt32(top + barHeight);
      m_bars.emplace(interval.id, std::move(bar));  // the first record of an id wins
    }
  }
}

const std::unordered_map<uint64_t, uint64_t>& LinkRouterEngine::outermost(bool beginEdge) {
  if (!m_outermostValid) {
    // Both tables at once: the bars do not change during a pass.
    m_outermostBegin.clear();
    m_outermostEnd.clear();
    for (const auto& [id, bar] : m_bars) {
      auto [first, isNewFirst] = m_outermostBegin.try_emplace(bar.rowKey, bar.left());
      if (!isNewFirst && first->second > bar.left()) first->second = bar.left();
      auto [last, isNewLast] = m_outermostEnd.try_emplace(bar.rowKey, bar.right());
      if (!isNewLast && last->second < bar.right()) last->second = bar.right();
    }
    m_outermostValid = true;
  }
  return beginEdge ? m_outermostBegin : m_outermostEnd;
}

void LinkRouterEngine::placeBeginPorts(uint64_t intervalId) { placePorts(intervalId, true); }

void LinkRouterEngine::placeEndPorts(uint64_t intervalId) { placePorts(intervalId, false); }

void LinkRouterEngine::placePorts(uint64_t intervalId, bool beginEdge) {
  BarRecord& bar = m_bars.at(intervalId);
  std::optional<RoutePoint>& in = beginEdge ? bar.beginIn : bar.endIn;
  std::optional<RoutePoint>& out = beginEdge ? bar.beginOut : bar.endOut;
  if (BarRecord::portCount(in, out) != 0) return;  // an edge is placed once per pass
  const uint64_t time = beginEdge ? bar.left() : bar.right();
  const int64_t lower = bar.lower();
  const int64_t upper = bar.upper();
  const int64_t margin = m_settings.portMargin;
  bool hasArrivals = false;
  bool hasDepartures = false;
  for (const LinkRecord& record : m_records) {
    hasArrivals = hasArrivals || holdsEdge(record.toAnchors, intervalId, beginEdge);
    hasDepartures = hasDepartures || holdsEdge(record.fromAnchors, intervalId, beginEdge);
  }
  if (!hasArrivals || !hasDepartures) {
    const int64_t y = upper + std::llround(static_cast<double>(lower - margin - upper) * 0.5);
    out = RoutePoint{time, clampToInt32(y)};
    in = out;
    return;
  }
  const int64_t d = std::llround(static_cast<double>(lower - 2 * margin - upper) / 3.0);
  in = RoutePoint{time, clampToInt32(upper + d)};
  out = RoutePoint{time, clampToInt32(lower - d)};
  // Swap the two ports where a two-port edge of a bar on the side the connector comes from lies
  // between them, so that its connector runs straight.
  auto align = [&](const LinkAnchor& other, bool otherIsStart, bool fromHas, bool toHas) {
    if (other.isBegin() != !beginEdge || other.intervalId == intervalId) return;
    const BarRecord& otherBar = this->bar(other.intervalId);
    if ((beginEdge ? otherBar.endPortCount() : otherBar.beginPortCount()) != 2) return;
    const std::optional<RoutePoint>& port = beginEdge ? (otherIsStart ? otherBar.endOut : otherBar.endIn)
                                                      : (otherIsStart ? otherBar.beginOut : otherBar.beginIn);
    const RoutePoint p = portOrOrigin(port);
    const bool isBeside = beginEdge ? p.time < time : p.time > time;
    if (!isBeside || !(upper < p.y && p.y < lower)) return;
    if (fromHas && p.y != out->y) std::swap(in, out);
    if (toHas && p.y != in->y) std::swap(in, out);
  };
  for (const LinkRecord& record : m_records) {
    const bool fromHas = holdsInterval(record.fromAnchors, intervalId);
    const bool toHas = holdsInterval(record.toAnchors, intervalId);
    if (!fromHas && !toHas) continue;
    for (const LinkAnchor& other : record.fromAnchors) align(other, true, fromHas, toHas);
    for (const LinkAnchor& other : record.toAnchors) align(other, false, fromHas, toHas);
  }
}

}  // namespace chart
