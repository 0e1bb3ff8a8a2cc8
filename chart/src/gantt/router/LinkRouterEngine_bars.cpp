// The bar records of the shown intervals and the ports on their edges.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "gantt/router/GanttRouteSource.h"
#include "gantt/router/LinkRouterEngine.h"

namespace chart {

namespace {

// Saturates where a plain cast could wrap: a 64-bit y of 3000000000 becomes 2147483647, so a bar
// far down stays at the limit and does not reappear with a negative y.
int32_t clampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

/// The edges of an interval that a record's anchors hold.
namespace RecordEdges {
constexpr uint8_t kStartOnBegin = 0x1;
constexpr uint8_t kStartOnEnd = 0x2;
constexpr uint8_t kArrivalOnBegin = 0x4;
constexpr uint8_t kArrivalOnEnd = 0x8;
// Each result is a single bit, so the edges of several anchors can be OR-ed into one entry: a
// start on the Begin edge and an arrival on the End edge give 0x1 | 0x8 = 0x9.
inline uint8_t edgeOf(const LinkAnchor& anchor, bool isStart) {
  return isStart ? (anchor.isBegin() ? kStartOnBegin : kStartOnEnd)
                 : (anchor.isBegin() ? kArrivalOnBegin : kArrivalOnEnd);
}
}  // namespace RecordEdges

}  // namespace

void LinkRouterEngine::collectBars() { collectBarsOf(std::nullopt); }

// First empties what was derived from the bars, so a null source leaves no bars and no row keys.
// Given kept rows, it replays them without asking the source for rows again; otherwise it reads
// the source row by row.
void LinkRouterEngine::collectBarsOf(std::optional<RowsRead> kept) {
  m_bars.clear();
  m_barsRight = 0;
  m_rowKeys.clear();
  m_outermostValid = false;
  if (!m_source) return;
  const int64_t pitch = m_settings.rowPitch;
  const int64_t barHeight = m_settings.barHeight;
  // With pitch 30, row gap 4 and bar height 15 the slack is 11, and its half of 5.5 is cut to 5.
  // Under a plot top of 100 the bars of row 2 then span 165 to 180.
  const int64_t halfGap = static_cast<int64_t>((pitch - m_settings.rowGap - barHeight) * 0.5);
  auto addRow = [&](std::size_t k, std::span<const RouteInterval> intervals) {
    const int64_t top = m_settings.plotRect.top + pitch * static_cast<int64_t>(k) + halfGap;
    for (const RouteInterval& interval : intervals) {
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
  };
  if (kept) {
    m_rowKeys = kept->keys;
    std::size_t begin = 0;
    for (std::size_t k = 0; k < m_rowKeys.size(); ++k) {
      // ends holds running totals: rows with 2, 0 and 3 intervals are stored as 2, 2, 5, so row 1
      // takes the empty stretch at 2 and row 2 the three intervals from 2 on.
      addRow(k,
             std::span<const RouteInterval>(kept->intervals).subspan(begin, kept->ends[k] - begin));
      begin = kept->ends[k];
    }
  } else {
    // Key 0 both asks for the first row and reports that no row follows, so no listed row can have
    // key 0.
    for (uint64_t key = m_source->nextRowKey(0); key != 0; key = m_source->nextRowKey(key))
      m_rowKeys.push_back(key);
    if (m_keepsSourceRead) {
      kept.emplace();
      kept->keys = m_rowKeys;
      kept->ends.reserve(m_rowKeys.size());
    }
    for (std::size_t k = 0; k < m_rowKeys.size(); ++k) {
      const std::vector<RouteInterval> intervals = m_source->rowIntervals(m_rowKeys[k]);
      addRow(k, intervals);
      if (!kept) continue;
      kept->intervals.insert(kept->intervals.end(), intervals.begin(), intervals.end());
      kept->ends.push_back(kept->intervals.size());
    }
  }
  if (m_keepsSourceRead) m_keptRows = std::move(kept);
  m_barsRight = 0;
  // Counting left + 1 as well gives a bar without width some extent: with left and right both at
  // 50 it reaches 51.
  for (const auto& [id, bar] : m_bars)
    m_barsRight = std::max({m_barsRight, bar.right(), bar.left() + 1});
}

// Both tables are filled on the first call after collectBarsOf has cleared m_outermostValid, then
// reused. A row with bars from 10 to 20 and from 15 to 40 gets 10 in one and 40 in the other. The
// result refers to the member map, so a later refill changes it.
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

// Builds both lookup tables from m_records and does nothing while m_recordIndexValid is set. The
// tables store positions in m_records, so that flag has to be cleared when records or their
// anchors change.
void LinkRouterEngine::indexRecordAnchors() {
  if (m_recordIndexValid) return;
  m_recordIndex.clear();
  m_edgeAnchors.clear();
  m_edgeAnchorStarts.clear();
  std::size_t anchors = 0;
  for (const LinkRecord& record : m_records)
    anchors += record.fromAnchors.size() + record.toAnchors.size();
  m_recordIndex.reserve(anchors);
  m_edgeAnchors.reserve(anchors);
  m_edgeAnchorStarts.reserve(2 * m_records.size() + 1);
  for (std::size_t index = 0; index < m_records.size(); ++index) {
    const LinkRecord& record = m_records[index];
    for (const bool onBegin : {true, false}) {
      m_edgeAnchorStarts.push_back(m_edgeAnchors.size());
      for (const bool isStart : {true, false})
        for (const LinkAnchor& anchor : isStart ? record.fromAnchors : record.toAnchors) {
          if (anchor.isBegin() == onBegin) m_edgeAnchors.emplace_back(anchor, isStart);
          // The loop over onBegin visits every anchor twice, so the index entry is added in the
          // first round only.
          if (onBegin)
            m_recordIndex.push_back(
                {anchor.intervalId, index, RecordEdges::edgeOf(anchor, isStart)});
        }
    }
  }
  m_edgeAnchorStarts.push_back(m_edgeAnchors.size());
  // An interval's entries in record order, one a record with the edges of all its anchors there.
  std::sort(m_recordIndex.begin(), m_recordIndex.end(),
            [](const RecordOfInterval& a, const RecordOfInterval& b) {
              return a.intervalId != b.intervalId ? a.intervalId < b.intervalId
                                                  : a.record < b.record;
            });
  // Compacts in place: the sort made entries of one interval and record neighbours, and kept never
  // passes the entry being read, so no unread entry is overwritten.
  std::size_t kept = 0;
  for (const RecordOfInterval& entry : m_recordIndex) {
    if (kept > 0 && m_recordIndex[kept - 1].intervalId == entry.intervalId &&
        m_recordIndex[kept - 1].record == entry.record) {
      m_recordIndex[kept - 1].edges |= entry.edges;
      continue;
    }
    m_recordIndex[kept++] = entry;
  }
  m_recordIndex.resize(kept);
  m_recordIndexValid = true;
}

std::span<const LinkRouterEngine::RecordOfInterval> LinkRouterEngine::recordsOfInterval(
    uint64_t intervalId) {
  indexRecordAnchors();
  // The binary search relies on the sort by interval id. An interval that no record names gives an
  // empty span. The span points into m_recordIndex and is valid only until the next rebuild.
  const auto first = std::lower_bound(
      m_recordIndex.begin(), m_recordIndex.end(), intervalId,
      [](const RecordOfInterval& entry, uint64_t id) { return entry.intervalId < id; });
  auto last = first;
  while (last != m_recordIndex.end() && last->intervalId == intervalId) ++last;
  return {first, last};
}

std::span<const LinkRouterEngine::EdgeAnchor> LinkRouterEngine::anchorsOnEdges(std::size_t record,
                                                                               bool beginEdge) {
  indexRecordAnchors();
  // Each record owns two consecutive parts, Begin first: record 3 has parts 6 and 7.
  const std::size_t part = 2 * record + (beginEdge ? 0 : 1);
  return std::span<const EdgeAnchor>(m_edgeAnchors)
      .subspan(m_edgeAnchorStarts[part], m_edgeAnchorStarts[part + 1] - m_edgeAnchorStarts[part]);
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
  // Only the records that name the bar can use its edges or decide its alignment.
  const std::span<const RecordOfInterval> related = recordsOfInterval(intervalId);
  const uint8_t arrival = beginEdge ? RecordEdges::kArrivalOnBegin : RecordEdges::kArrivalOnEnd;
  const uint8_t departure = beginEdge ? RecordEdges::kStartOnBegin : RecordEdges::kStartOnEnd;
  bool hasArrivals = false;
  bool hasDepartures = false;
  for (const RecordOfInterval& entry : related) {
    hasArrivals = hasArrivals || (entry.edges & arrival) != 0;
    hasDepartures = hasDepartures || (entry.edges & departure) != 0;
  }
  // An edge used in one direction gets one shared port. Between upper 100 and lower 120 with
  // margin 4 it lands at 100 + 8 = 108.
  if (!hasArrivals || !hasDepartures) {
    const int64_t y = upper + std::llround(static_cast<double>(lower - margin - upper) * 0.5);
    out = RoutePoint{time, clampToInt32(y)};
    in = out;
    return;
  }
  // With the same numbers d is 12 / 3 = 4, which puts the arrival port at 104 and the departure
  // port at 116.
  const int64_t d = std::llround(static_cast<double>(lower - 2 * margin - upper) / 3.0);
  in = RoutePoint{time, clampToInt32(upper + d)};
  out = RoutePoint{time, clampToInt32(lower - d)};
  // Swap the two ports where a two-port edge of a bar on the side the connector comes from lies
  // between them, so that its connector runs straight.
  auto align = [&](const LinkAnchor& other, bool otherIsStart, bool fromHas, bool toHas) {
    if (other.isBegin() != !beginEdge || other.intervalId == intervalId) return;
    const BarRecord& otherBar = this->bar(other.intervalId);
    // Only a neighbour edge that already has its two ports can steer the order here, so the result
    // depends on which edges were placed earlier.
    if ((beginEdge ? otherBar.endPortCount() : otherBar.beginPortCount()) != 2) return;
    const std::optional<RoutePoint>& port =
        beginEdge ? (otherIsStart ? otherBar.endOut : otherBar.endIn)
                  : (otherIsStart ? otherBar.beginOut : otherBar.beginIn);
    const RoutePoint p = portOrOrigin(port);
    const bool isBeside = beginEdge ? p.time < time : p.time > time;
    if (!isBeside || !(upper < p.y && p.y < lower)) return;
    // With in at 104 and out at 116, a neighbour port at y 104 and this bar as the record's start,
    // the swap moves out to 104.
    if (fromHas && p.y != out->y) std::swap(in, out);
    if (toHas && p.y != in->y) std::swap(in, out);
  };
  for (const RecordOfInterval& entry : related) {
    const bool fromHas =
        (entry.edges & (RecordEdges::kStartOnBegin | RecordEdges::kStartOnEnd)) != 0;
    const bool toHas =
        (entry.edges & (RecordEdges::kArrivalOnBegin | RecordEdges::kArrivalOnEnd)) != 0;
    // Only anchors on the other kind of edge can align the ports; they keep their order.
    for (const auto& [other, isStart] : anchorsOnEdges(entry.record, !beginEdge))
      align(other, isStart, fromHas, toHas);
  }
}

}  // namespace chart
