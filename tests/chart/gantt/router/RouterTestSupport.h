#pragma once
// A chart in miniature for the router's tests (rows of intervals and links), a clock the test
// sets, and strategies that record what they were asked.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "gantt/GanttChartLinkObject.h"
#include "gantt/router/GanttRouteSource.h"
#include "gantt/router/LinkRecord.h"
#include "gantt/router/LinkRouterEngine.h"
#include "gantt/router/RouteStrategyTable.h"
#include "platform/com/Creator.h"
#include "platform/core/MicrosecondClock.h"

namespace chart::test {

/// Rows in display order, each with its intervals, and links made on demand.
class FakeRouteSource : public GanttRouteSource {
 public:
  /// A row whose key is its index + 1; bars as (id, begin, end) with valid dates.
  uint64_t addRow(std::vector<std::tuple<uint64_t, uint64_t, uint64_t>> bars) {
    const uint64_t key = m_rows.size() + 1;
    std::vector<RouteInterval> intervals;
    for (auto [id, begin, end] : bars) intervals.push_back({id, key, begin, end, true});
    m_rows.push_back({key, std::move(intervals)});
    return key;
  }
  /// Moves the index-th bar of a row to other dates.
  void moveBar(uint64_t rowKey, std::size_t index, uint64_t begin, uint64_t end) {
    RouteInterval& interval = m_rows[rowKey - 1].second.at(index);
    interval.begin = begin;
    interval.end = end;
  }
  void addInvalid(uint64_t rowKey, uint64_t id) {
    m_rows[rowKey - 1].second.push_back({id, rowKey, 5, 1, false});
  }
  com::ComPtr<IGanttChartLink> addLink(uint64_t begin, uint64_t end, int32_t type) {
    com::ComPtr<IGanttChartLink> link = com::makeObject<GanttChartLinkObject, IGanttChartLink>();
    link->setBegin(begin);
    link->setEnd(end);
    link->setLinkType(type);
    m_links.push_back(link);
    return link;
  }

  uint64_t nextRowKey(uint64_t key) override {
    ++rowReads;
    return key < m_rows.size() ? key + 1 : 0;
  }
  std::vector<RouteInterval> rowIntervals(uint64_t rowKey) override {
    ++rowReads;
    return m_rows[rowKey - 1].second;
  }
  std::vector<com::ComPtr<IGanttChartLink>> links() override {
    ++linkReads;
    return m_links;
  }

  /// The calls that read the rows, and those that read the links.
  int rowReads = 0;
  int linkReads = 0;

 private:
  std::vector<std::pair<uint64_t, std::vector<RouteInterval>>> m_rows;
  std::vector<com::ComPtr<IGanttChartLink>> m_links;
};

/// Reads what the test sets; each reading then moves on by step. reads counts the readings.
struct FakeClock : core::MicrosecondClock {
  mutable uint64_t value = 1000;
  uint64_t step = 0;
  mutable uint64_t reads = 0;
  uint64_t now() const override {
    ++reads;
    const uint64_t reading = value;
    value += step;
    return reading;
  }
};

/// What a recording strategy saw: the table key it sits under and the context of the call.
struct StrategyCall {
  DispatchKey key;
  RouteContext context;
  bool routed;
};

/// A strategy that records its calls; route runs the test's search (none: found nothing) and
/// fallback appends one horizontal marked 0x80 at y = -1.
class RecordingStrategy : public LinkRouteStrategy {
 public:
  using Search = std::function<bool(DispatchKey, LinkRecord&, const RouteContext&)>;
  RecordingStrategy(DispatchKey key, std::vector<StrategyCall>& calls, Search search)
      : m_key(key), m_calls(&calls), m_search(std::move(search)) {}

  bool applies(const RouteContext&) const override { return true; }
  bool route(LinkRecord& record, const RouteContext& context) const override {
    const bool found = m_search && m_search(m_key, record, context);
    m_calls->push_back({m_key, context, found});
    return found;
  }
  void fallback(LinkRecord& record, const RouteContext& context) const override {
    m_calls->push_back({m_key, context, false});
    record.horizontals.push_back(RouteEntry(0, -1, 1, -1, 0, 0, kFallbackFlag));
  }

  static constexpr uint32_t kFallbackFlag = 0x80;

 private:
  DispatchKey m_key;
  std::vector<StrategyCall>* m_calls;
  Search m_search;
};

/// A table of the router's keys with one recording strategy each, whose search knows its key.
inline RouteStrategyTable recordingTableByKey(std::vector<StrategyCall>& calls,
                                              RecordingStrategy::Search search) {
  RouteStrategyTable table;
  for (const RouteStrategySlots& slots : routeStrategySlots())
    table[slots.key].push_back(std::make_shared<RecordingStrategy>(slots.key, calls, search));
  return table;
}

/// The same with one search for every key (none: every search finds nothing).
inline RouteStrategyTable recordingTable(
    std::vector<StrategyCall>& calls,
    std::function<bool(LinkRecord&, const RouteContext&)> search = {}) {
  if (!search) return recordingTableByKey(calls, {});
  return recordingTableByKey(
      calls, [search](DispatchKey, LinkRecord& record, const RouteContext& context) {
        return search(record, context);
      });
}

/// An engine over a source, with the sizes of a small chart: rows of 30 px from y = 0, bars of
/// 20 px (halfGap 3), pixels per unit 1.
inline void setUpEngine(LinkRouterEngine& engine, FakeRouteSource& source, const FakeClock& clock) {
  LinkRouterSettings& settings = engine.settings();
  settings.plotRect = core::Rect(0, 0, 500, 300);
  settings.timeScale = 1.0;
  settings.rowPitch = 30;
  settings.barHeight = 20;
  settings.rowGap = 4;
  settings.stubLengthPx = 5;
  settings.lineSpacingPx = 4;
  engine.setSource(&source);
  engine.setClock(clock);
}

/// A context of the engine whose search steps are small numbers: a line spacing of 4 pixels and
/// 4 time units, a stub of 5 time units.
inline RouteContext searchContext(LinkRouterEngine& engine, const FakeClock& clock) {
  RouteContext context = engine.makeContext(clock.value);
  context.stubLengthPx = 5;
  context.stubLength = 5;
  context.lineSpacingPx = 4;
  context.lineSpacing = 4;
  return context;
}

/// A horizontal piece from (xa, y) to (xb, y) and a vertical one from (x, ya) to (x, yb).
inline RouteEntry horizontalAt(uint64_t xa, int32_t y, uint64_t xb, uint64_t row = 0,
                               uint32_t flags = 0) {
  return RouteEntry(xa, y, xb, y, 0, row, flags);
}
inline RouteEntry verticalAt(uint64_t x, int32_t ya, int32_t yb, uint32_t flags = 0) {
  return RouteEntry(x, ya, x, yb, 0, 0, flags);
}

/// The index of the first strategy of the key that takes the problem, or -1.
inline int firstApplying(const RouteStrategyTable& table, DispatchKey key,
                         const RouteContext& context) {
  const std::vector<LinkRouteStrategyRef>& slots = table.at(key);
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i]->applies(context)) return static_cast<int>(i);
  return -1;
}

/// A vertical from ya to yb of another record, which the free tests must keep clear of.
inline void placeVertical(LinkRouterEngine& engine, uint64_t x, int32_t ya, int32_t yb) {
  LinkRecord other;
  other.verticals.push_back(RouteEntry(x, ya, x, yb));
  engine.records().push_back(other);
}

/// Replaces the engine's records by one of the given pieces, which the free tests keep clear of.
inline void placeRecord(LinkRouterEngine& engine, const RouteEntries& horizontals,
                        const RouteEntries& verticals) {
  engine.records().clear();
  LinkRecord placed;
  placed.horizontals = horizontals;
  placed.verticals = verticals;
  engine.records().push_back(placed);
}

/// A key (1,4) problem: the Begin-side bus u and the End-side bus t, each beside one row of bars
/// as high as the bus; the rows of the sides' top and bottom bars are 2, 3 and 4, 5.
inline void describeBusToBus(RouteContext& context, const RouteEntry& u, const RouteEntry& t) {
  context.beginBus = u;
  context.endBus = t;
  context.beginTopBar = {};
  context.beginTopBar.top = u.upper();
  context.beginTopBar.bottom = u.lower();
  context.beginBottomBar = context.beginTopBar;
  context.endTopBar = {};
  context.endTopBar.top = t.upper();
  context.endTopBar.bottom = t.lower();
  context.endBottomBar = context.endTopBar;
  context.beginTopRow = 2;
  context.beginBottomRow = 3;
  context.endTopRow = 4;
  context.endBottomRow = 5;
}

}  // namespace chart::test
