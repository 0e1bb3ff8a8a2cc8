#include "gantt/router/EdgeGroupStubStrategy.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "gantt/router/LinkRecord.h"
#include "gantt/router/RouteContext.h"
#include "gantt/router/RouteSearch.h"

namespace chart {

namespace {

/// The directions of one edge kind: outward is left of Begin edges and right of End edges.
struct Side {
  bool endEdge;

  uint64_t outward(uint64_t x, uint64_t span) const { return endEdge ? x + span : x - span; }
  /// Whether a lies further outward than b.
  bool isFurther(uint64_t a, uint64_t b) const { return endEdge ? a > b : a < b; }
  /// A horizontal between an inner and an outer position, written outer first on the Begin side.
  RouteEntry span(uint64_t inner, uint64_t outer, int32_t y, uint64_t rowKey,
                  uint32_t flags) const {
    return endEdge ? horizontalPiece(inner, outer, y, rowKey, flags)
                   : horizontalPiece(outer, inner, y, rowKey, flags);
  }
  uint64_t outerEnd(const RouteEntry& e) const { return endEdge ? e.right() : e.left(); }
  uint64_t innerEnd(const RouteEntry& e) const { return endEdge ? e.left() : e.right(); }
  void setOuterEnd(RouteEntry& e, uint64_t x) const { (endEdge ? e.x2 : e.x1) = x; }
  uint32_t leadFlags(const EdgeGroupMember& p) const {
    if (p.isStart) return 0;
    return endEdge ? RouteFlags::kEndSideStub : RouteFlags::kBeginSideStub;
  }
  uint32_t busFlag() const { return endEdge ? RouteFlags::kEndBus : RouteFlags::kBeginBus; }
};

struct RowGroup {
  uint64_t rowKey = 0;
  uint32_t count = 0;
  uint64_t minX = 0;
  uint64_t maxX = 0;
  int32_t level = 0;
};

using RowPieces = std::map<uint64_t, RouteEntries>;

template <class Drop>
void eraseIf(RouteEntries& pieces, Drop drop) {
  pieces.erase(std::remove_if(pieces.begin(), pieces.end(), drop), pieces.end());
}

/// One route call: the groups survive restarts, the row maps do not.
class GroupRouting {
 public:
  GroupRouting(const Side& side, const RouteContext& context)
      : m_side(side),
        m_search(context),
        m_ports(side.endEdge ? context.endGroup : context.beginGroup),
        m_c(context.lineSpacingPx),
        m_lead(context.stubLength),
        m_step(context.lineSpacing) {}

  bool run(LinkRecord& record) {
    buildGroups();
    for (;;) {
      if (!m_search.inBudget()) return false;
      m_horizontals.clear();
      m_verticals.clear();
      for (RowGroup& group : m_groups) {
        if (!m_search.inBudget()) return false;
        m_horizontals[group.rowKey];
        m_verticals[group.rowKey];
        group.minX = std::numeric_limits<uint64_t>::max();
        group.maxX = 0;
        if (!joinRow(group)) return false;
      }
      if (!findStub()) return false;
      bool reached = true;
      if (!reachStub(reached)) return false;
      if (reached) break;
      if (m_search.resumesRestarts()) skipPlainRestarts();
    }
    for (auto& [row, pieces] : m_horizontals)
      if (!pieces.empty()) m_side.setOuterEnd(pieces.back(), m_x);
    if (m_groups.size() > 1) {
      if (!emitSeveralRows(record)) return false;
    } else {
      emitOneRow(record);
    }
    return true;
  }

 private:
  void buildGroups() {
    for (const EdgeGroupMember& port : m_ports) {
      auto found = std::find_if(m_groups.begin(), m_groups.end(),
                                [&](const RowGroup& g) { return g.rowKey == port.rowKey; });
      if (found != m_groups.end()) {
        ++found->count;
        continue;
      }
      m_groups.push_back({port.rowKey, 1, 0, 0, port.upperY});
    }
  }

  /// Lays the row's leads and lanes; false when the budget ran out.
  bool rowPass(RowGroup& g) {
    if (!m_search.inBudget()) return false;
    RouteEntries& horizontals = m_horizontals[g.rowKey];
    RouteEntries& verticals = m_verticals[g.rowKey];
    horizontals.clear();
    verticals.clear();
    const int32_t y0 = g.level;
    m_lanes.resize(m_ports.size());
    for (std::size_t i = 0; i < m_ports.size(); ++i) {
      const EdgeGroupMember& p = m_ports[i];
      if (p.rowKey != g.rowKey) continue;
      const uint64_t px = p.port.time;
      const int32_t py = p.port.y;
      if (!p.blocked) {
        const uint64_t outer = m_side.outward(px, m_lead);
        g.minX = m_side.endEdge ? px : outer;
        g.maxX = m_side.endEdge ? outer : px;
        g.level = py;
        horizontals.push_back(m_side.span(px, outer, py, g.rowKey, m_side.leadFlags(p)));
        continue;
      }
      uint64_t x = m_side.outward(px, m_lead);
      const int32_t yv = y0 - m_c;
      // The row's level only rises during a call, so each pass tests a longer lane than the pass
      // before: a lane that was blocked is blocked again, and the search goes on from the lane the
      // last pass found, with the tests the lanes before it would fail left out.
      if (m_lanes[i]) x = *m_lanes[i];
      for (;;) {
        if (!m_search.inBudget()) return false;
        if (m_search.isVerticalFree(x, yv, py)) break;
        x = m_side.outward(x, m_step);
      }
      m_lanes[i] = x;
      g.minX = std::min(g.minX, x);
      g.maxX = std::max(g.maxX, x);
      g.level = std::min(g.level, yv);
      horizontals.push_back(m_side.span(px, x, py, g.rowKey, m_side.leadFlags(p)));
      if (g.count == 1)
        horizontals.push_back(m_side.span(x, m_side.outward(x, m_step), yv, g.rowKey, 0));
      verticals.push_back(verticalPiece(x, yv, py, 0));
    }
    return true;
  }

  /// Repeats the row pass, one level higher each time, until the row's lanes and collector are free.
  bool joinRow(RowGroup& g) {
    for (;;) {
      if (!rowPass(g)) return false;
      if (g.count == 1) return true;
      bool free = true;
      for (const RouteEntry& v : m_verticals[g.rowKey]) {
        if (!m_search.inBudget()) return false;
        if (!m_search.isVerticalFree(v.left(), g.level, v.lower())) {
          free = false;
          break;
        }
      }
      if (!free) continue;
      if (!m_search.inBudget()) return false;
      if (!m_search.isHorizontalFree(g.minX, g.maxX, g.level)) continue;
      for (RouteEntry& v : m_verticals[g.rowKey]) v.y1 = g.level;
      m_horizontals[g.rowKey].push_back(horizontalPiece(g.minX, g.maxX, g.level, g.rowKey, 0));
      return true;
    }
  }

  bool findStub() {
    m_x = m_side.endEdge ? 0 : std::numeric_limits<uint64_t>::max();
    m_top = std::numeric_limits<int32_t>::max();
    m_bottom = std::numeric_limits<int32_t>::min();
    for (const RowGroup& g : m_groups) {
      const uint64_t outer = m_side.endEdge ? g.maxX : g.minX;
      if (m_side.isFurther(outer, m_x)) m_x = outer;
      m_top = std::min(m_top, g.level);
      m_bottom = std::max(m_bottom, g.level);
    }
    const StubSearch search{m_x, m_x, m_top, m_bottom};
    // A stub blocked over a span is blocked over any span that holds it: when this span holds the
    // last search's and starts on its ladder before the stub it found, the places in between
    // would fail again, and the search goes on from that stub.
    if (m_lastStub && m_top <= m_lastStub->top && m_bottom >= m_lastStub->bottom &&
        m_lastStub->passes(m_side, m_x, m_step))
      m_x = m_lastStub->found;
    for (;;) {
      if (!m_search.inBudget()) return false;
      if (m_search.isVerticalFree(m_x, m_top, m_bottom)) break;
      m_x = m_side.outward(m_x, m_step);
    }
    m_lastStub = search;
    m_lastStub->found = m_x;
    return true;
  }

  /// Where a stub search started, the stub it found and the span it tested.
  struct StubSearch {
    uint64_t start;
    uint64_t found;
    int32_t top;
    int32_t bottom;

    /// Whether x is a place of this search's ladder from its start up to its stub (unwrapped).
    bool passes(const Side& side, uint64_t x, uint64_t step) const {
      const uint64_t near = side.endEdge ? start : found;
      const uint64_t far = side.endEdge ? found : start;
      if (x < near || x > far) return false;
      const uint64_t offset = side.endEdge ? x - start : start - x;
      return step != 0 && offset % step == 0;
    }
  };

  /// Whether every row's last piece reaches the stub; false only when the budget ran out.
  bool reachStub(bool& reached) {
    reached = true;
    for (const auto& [row, pieces] : m_horizontals) {
      if (!m_search.inBudget()) return false;
      if (pieces.size() <= 1) continue;
      const RouteEntry& e = pieces.back();
      if (!m_search.isHorizontalFree(m_x, m_side.innerEnd(e), e.upper())) {
        reached = false;
        return true;
      }
    }
    return true;
  }

  /// A blocked row of one port as the restarts raise it: its level, lane, port height and the
  /// inner end of its way to the stub.
  struct Climber {
    RowGroup* group;
    int64_t level;
    uint64_t lane;
    int32_t portY;
    uint64_t inner;
  };

  /// The first step j >= from (1 being the next restart) at which the climber's way to the stub is
  /// free, or past when there is none before past.
  int64_t firstReach(const Climber& climber, int64_t from, int64_t past) const {
    const int64_t highestStep =
        (climber.level - int64_t{std::numeric_limits<int32_t>::min()}) / m_c;
    const int64_t end = std::min(past, highestStep + 1);
    if (from >= end) return past;
    const int64_t found = m_search.firstFreeHeightUpwards(
        m_x, climber.inner, climber.level - m_c * from, m_c, end - from);
    return found == end - from ? past : from + found;
  }

  /// After a restart that failed to reach the stub: when only rows of one port each take part, the
  /// restarts after it that would raise each blocked row one step on the lane it has, find the
  /// same stub and fail again are taken at once. Nothing placed changes during a call, so what
  /// blocks a lane, the stub or a row's way to it at all those heights is read from the bars and
  /// pieces directly; the restart after them runs as ever, with the levels they reached.
  void skipPlainRestarts() {
    // Bounded, so that the budget is still read now and then on a long climb.
    constexpr int64_t kMostSkipped = 1 << 16;
    if (!m_lastStub || m_lastStub->found != m_x || m_c <= 0) return;
    std::vector<Climber> climbers;
    int64_t bottomOfStill = std::numeric_limits<int64_t>::min();
    int64_t topOfStill = std::numeric_limits<int64_t>::max();
    for (RowGroup& g : m_groups) {
      if (g.count != 1) return;  // such a row repeats its own pass within a restart
      for (std::size_t i = 0; i < m_ports.size(); ++i) {
        const EdgeGroupMember& p = m_ports[i];
        if (p.rowKey != g.rowKey) continue;
        if (!p.blocked) {
          bottomOfStill = std::max<int64_t>(bottomOfStill, g.level);
          topOfStill = std::min<int64_t>(topOfStill, g.level);
          continue;
        }
        if (!m_lanes[i] || g.level - m_c > p.port.y) return;
        const uint64_t lane = *m_lanes[i];
        const RouteEntry way = m_side.span(lane, m_side.outward(lane, m_step), 0, g.rowKey, 0);
        climbers.push_back({&g, g.level, lane, p.port.y, m_side.innerEnd(way)});
      }
    }
    if (climbers.empty()) return;
    int64_t highestClimber = std::numeric_limits<int64_t>::max();
    int64_t lowestClimber = std::numeric_limits<int64_t>::min();
    for (const Climber& climber : climbers) {
      highestClimber = std::min(highestClimber, climber.level);
      lowestClimber = std::max(lowestClimber, climber.level);
    }
    // No climber may pass the top of the pixel range.
    const int64_t lowestLevel = int64_t{std::numeric_limits<int32_t>::min()} + m_c;
    if (highestClimber < lowestLevel) return;
    // The stub search of a restart starts at the outermost lane, or goes on from the last stub
    // while the stub's lower end stays; either way it must start on this stub.
    uint64_t outermost = m_side.endEdge ? 0 : std::numeric_limits<uint64_t>::max();
    for (const RowGroup& g : m_groups) {
      const uint64_t outer = m_side.endEdge ? g.maxX : g.minX;
      if (m_side.isFurther(outer, outermost)) outermost = outer;
    }
    const int64_t firstBottom = std::max(bottomOfStill, lowestClimber - m_c);
    if (outermost != m_x && firstBottom != m_bottom) return;
    // Steps at which every lane and the stub stay free. The stub's span over the skipped steps
    // lies within the one from the last step's top to the first step's bottom.
    int64_t most = kMostSkipped;
    constexpr int64_t kFree = std::numeric_limits<int64_t>::min();
    for (const Climber& climber : climbers) {
      const int64_t limit = m_search.bottomOfVerticalBlockers(climber.lane, climber.portY, kFree);
      if (limit != kFree) most = std::min(most, (climber.level - limit) / m_c);
    }
    const int64_t stubLimit =
        m_search.bottomOfVerticalBlockers(m_x, static_cast<int32_t>(firstBottom), kFree);
    if (stubLimit != kFree) {
      if (topOfStill < stubLimit) return;
      most = std::min(most, (highestClimber - stubLimit) / m_c);
    }
    most = std::min(most, (highestClimber - lowestLevel) / m_c);
    if (most < 1) return;
    // The first step at which every climber reaches the stub ends the skipped restarts.
    int64_t reach = 1;
    for (bool moved = true; moved && reach <= most;) {
      moved = false;
      for (const Climber& climber : climbers) {
        const int64_t next = firstReach(climber, reach, most + 1);
        if (next != reach) moved = true;
        reach = next;
      }
    }
    const int64_t skipped = std::min(most, reach - 1);
    if (skipped < 1) return;
    for (const Climber& climber : climbers)
      climber.group->level = static_cast<int32_t>(climber.level - m_c * skipped);
    m_lastStub->top = static_cast<int32_t>(std::min(topOfStill, highestClimber - m_c * skipped));
    m_lastStub->bottom =
        static_cast<int32_t>(std::max(bottomOfStill, lowestClimber - m_c * skipped));
  }

  uint32_t countOf(uint64_t rowKey) const {
    for (const RowGroup& g : m_groups)
      if (g.rowKey == rowKey) return g.count;
    return 0;
  }

  bool emitSeveralRows(LinkRecord& record) {
    for (auto& [row, pieces] : m_horizontals)
      eraseIf(pieces, [](const RouteEntry& e) { return e.left() == e.right(); });
    for (auto& [row, pieces] : m_verticals)
      eraseIf(pieces, [](const RouteEntry& e) { return e.upper() == e.lower(); });
    // Lanes on the stub line become part of the stub.
    for (auto& [row, pieces] : m_verticals) {
      const uint32_t n = countOf(row);
      eraseIf(pieces, [&](const RouteEntry& v) {
        if (v.left() != m_x || v.right() != m_x) return false;
        if (v.upper() == m_top) m_top = n > 1 ? v.upper() : v.lower();
        if (v.upper() == m_bottom) m_bottom = v.lower();
        return true;
      });
    }
    // A row of one blocked port runs straight to the stub at its port's height where that is free.
    for (const RowGroup& g : m_groups) {
      RouteEntries& horizontals = m_horizontals[g.rowKey];
      RouteEntries& verticals = m_verticals[g.rowKey];
      if (horizontals.size() != 2 || verticals.size() != 1) continue;
      std::sort(horizontals.begin(), horizontals.end(), byVerticalSpan);
      RouteEntry lead = horizontals.back();
      const RouteEntry lane = verticals.front();
      if (!m_search.inBudget()) return false;
      if (!m_search.isHorizontalFree(m_x, m_side.outerEnd(lead), lead.upper())) continue;
      if (lane.upper() == m_top) {
        if (!m_search.inBudget()) return false;
        if (!m_search.isVerticalFree(m_x, lane.lower(), m_bottom)) continue;
      }
      if (lane.upper() == m_bottom) {
        if (!m_search.inBudget()) return false;
        if (!m_search.isVerticalFree(m_x, m_top, lane.lower())) continue;
      }
      if (lane.upper() == m_top) m_top = lane.lower();
      if (lane.upper() == m_bottom) m_bottom = lane.lower();
      horizontals.clear();
      verticals.clear();
      m_side.setOuterEnd(lead, m_x);
      horizontals.push_back(lead);
    }
    record.verticals.push_back(verticalPiece(m_x, m_top, m_bottom, m_side.busFlag()));
    for (const auto& [row, pieces] : m_horizontals)
      record.horizontals.insert(record.horizontals.end(), pieces.begin(), pieces.end());
    for (const auto& [row, pieces] : m_verticals)
      record.verticals.insert(record.verticals.end(), pieces.begin(), pieces.end());
    return true;
  }

  /// One row: its outermost lane is the stub.
  void emitOneRow(LinkRecord& record) {
    RouteEntries lanes;
    for (const auto& [row, pieces] : m_horizontals)
      record.horizontals.insert(record.horizontals.end(), pieces.begin(), pieces.end());
    for (const auto& [row, pieces] : m_verticals)
      lanes.insert(lanes.end(), pieces.begin(), pieces.end());
    std::sort(lanes.begin(), lanes.end(), byStartX);
    if (!lanes.empty()) (m_side.endEdge ? lanes.back() : lanes.front()).flags = m_side.busFlag();
    record.verticals.insert(record.verticals.end(), lanes.begin(), lanes.end());
  }

  const Side m_side;
  const RouteSearch m_search;
  const std::vector<EdgeGroupMember>& m_ports;
  const int32_t m_c;
  const uint64_t m_lead;
  const uint64_t m_step;
  std::vector<RowGroup> m_groups;
  /// Per port, the lane its last row pass found.
  std::vector<std::optional<uint64_t>> m_lanes;
  std::optional<StubSearch> m_lastStub;
  RowPieces m_horizontals;
  RowPieces m_verticals;
  uint64_t m_x = 0;
  int32_t m_top = 0;
  int32_t m_bottom = 0;
};

}  // namespace

bool EdgeGroupStubStrategy::route(LinkRecord& record, const RouteContext& context) const {
  // Built aside, so that a budget exit leaves the record untouched.
  LinkRecord found;
  if (!GroupRouting(Side{m_endEdge}, context).run(found)) return false;
  record.horizontals.insert(record.horizontals.end(), found.horizontals.begin(),
                            found.horizontals.end());
  record.verticals.insert(record.verticals.end(), found.verticals.begin(), found.verticals.end());
  return true;
}

void EdgeGroupStubStrategy::fallback(LinkRecord& record, const RouteContext& context) const {
  const Side side{m_endEdge};
  const std::vector<EdgeGroupMember>& ports = m_endEdge ? context.endGroup : context.beginGroup;
  const int32_t c = context.lineSpacingPx;
  const uint64_t lead = context.stubLength;
  struct BlockedRow {
    uint64_t rowKey;
    uint64_t x;
    int32_t level;
  };
  std::map<uint64_t, int> portsPerRow;
  std::vector<BlockedRow> blockedRows;
  for (const EdgeGroupMember& p : ports) {
    ++portsPerRow[p.rowKey];
    if (!p.blocked) continue;
    const uint64_t lane = side.outward(p.port.time, lead);
    auto row = std::find_if(blockedRows.begin(), blockedRows.end(),
                            [&](const BlockedRow& r) { return r.rowKey == p.rowKey; });
    if (row == blockedRows.end())
      blockedRows.push_back({p.rowKey, lane, p.upperY - c});
    else if (side.isFurther(row->x, lane))
      row->x = lane;  // the innermost lane of the row
  }
  const std::size_t rowCount = portsPerRow.size();
  int32_t top = std::numeric_limits<int32_t>::max();
  int32_t bottom = std::numeric_limits<int32_t>::min();
  uint64_t x = m_endEdge ? 0 : std::numeric_limits<uint64_t>::max();
  for (const EdgeGroupMember& p : ports) {
    if (p.blocked) {
      top = std::min(top, p.upperY - c);
      bottom = std::max(bottom, rowCount > 1 ? p.upperY - c : p.port.y);
    } else {
      top = std::min(top, p.port.y);
      bottom = std::max(bottom, p.port.y);
    }
    const uint64_t lane = side.outward(p.port.time, lead);
    if (side.isFurther(lane, x)) x = lane;
  }
  blockedRows.erase(std::remove_if(blockedRows.begin(), blockedRows.end(),
                                   [&](const BlockedRow& r) { return r.x == x; }),
                    blockedRows.end());
  for (const EdgeGroupMember& p : ports) {
    const uint64_t px = p.port.time;
    const int32_t py = p.port.y;
    if (!p.blocked) {
      record.horizontals.push_back(side.span(px, x, py, p.rowKey, side.leadFlags(p)));
      continue;
    }
    const uint64_t lane = side.outward(px, lead);
    const int32_t level = p.upperY - c;
    record.horizontals.push_back(side.span(px, lane, py, p.rowKey, side.leadFlags(p)));
    if (lane == x && rowCount > 1) {
      if (portsPerRow[p.rowKey] == 1 && top == level) top = py;
      if (bottom == level) bottom = py;
    } else if (lane != x) {
      record.verticals.push_back(verticalPiece(lane, level, py, 0));
    }
  }
  for (const BlockedRow& row : blockedRows)
    record.horizontals.push_back(side.span(row.x, x, row.level, row.rowKey, 0));
  record.verticals.push_back(verticalPiece(x, top, bottom, side.busFlag()));
}

}  // namespace chart
