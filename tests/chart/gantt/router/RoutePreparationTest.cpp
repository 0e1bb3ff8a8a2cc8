// How link records are cut into routing problems: the shapes of uniform sides, edge groups and
// records whose sides lie on both edge kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "chart/gantt/router/RouterTestSupport.h"
#include "gantt/router/RoutePreparations.h"

namespace chart::test {
namespace {

constexpr int32_t kBeginEnd = 0;
constexpr int32_t kBeginBegin = 1;
constexpr int32_t kEndBegin = 2;
constexpr int32_t kEndEnd = 3;

/// Lays one horizontal with both stub marks, so that the flag changes after a dispatch show; each
/// above the one before, so that none merge and the merge orders them last laid first.
bool layStubs(LinkRecord& record, const RouteContext&) {
  const int32_t y = -5 - static_cast<int32_t>(record.horizontals.size());
  record.horizontals.push_back(
      RouteEntry(0, y, 1, y, 0, 0, RouteFlags::kEndSideStub | RouteFlags::kBeginSideStub));
  return true;
}

class RoutePreparationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpEngine(engine, source, clock);
    engine.setStrategies(recordingTable(calls, &layStubs));
  }

  std::vector<DispatchKey> keysOfCalls() const {
    std::vector<DispatchKey> keys;
    for (const StrategyCall& call : calls) keys.push_back(call.key);
    return keys;
  }

  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
  std::vector<StrategyCall> calls;
};

TEST_F(RoutePreparationTest, UniformRecordsAreDispatchedByTheirShape) {
  struct Link {
    uint64_t begin, end;
    int32_t type;
  };
  struct Case {
    const char* name;
    std::vector<Link> links;
    std::vector<DispatchKey> keys;
    std::vector<uint32_t> stubFlags;  // of the pieces in the order they were laid
  };
  const Case cases[] = {
      {"BeginEnd: one port to one port", {{1, 2, kBeginEnd}}, {{2, 5}}, {0x6}},
      {"EndBegin: the mirror", {{1, 2, kEndBegin}}, {{2, 5}}, {0x9}},
      {"BeginBegin: the Begin-edge group alone", {{1, 2, kBeginBegin}}, {{0, 0}}, {0x9}},
      {"EndEnd: the End-edge group alone", {{1, 2, kEndEnd}}, {{3, 3}}, {0x6}},
      {"one Begin edge to three End edges: their group, then port to bus",
       {{1, 2, kBeginEnd}, {1, 3, kBeginEnd}, {1, 4, kBeginEnd}},
       {{3, 3}, {2, 4}},
       {0x6, 0x3}},
      {"three End edges to one Begin edge: their group, then bus to port",
       {{2, 1, kEndBegin}, {3, 1, kEndBegin}, {4, 1, kEndBegin}},
       {{3, 3}, {2, 4}},
       {0xC, 0x9}},
      {"two Begin edges to two End edges: two groups, then bus to bus",
       {{1, 3, kBeginEnd}, {1, 4, kBeginEnd}, {2, 3, kBeginEnd}, {2, 4, kBeginEnd}},
       {{0, 0}, {3, 3}, {1, 4}},
       {0xC, 0x6, 0x3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRouteSource fresh;
    fresh.addRow({{1, 0, 100}});
    fresh.addRow({{2, 200, 300}});
    fresh.addRow({{3, 400, 500}});
    fresh.addRow({{4, 600, 700}});
    for (const Link& link : c.links) fresh.addLink(link.begin, link.end, link.type);
    engine.setSource(&fresh);
    calls.clear();
    std::vector<LinkRecord> out;
    engine.computeRoutes(out);
    EXPECT_EQ(keysOfCalls(), c.keys);
    ASSERT_EQ(out.size(), 1u);
    std::vector<uint32_t> flags;
    for (auto piece = out[0].horizontals.rbegin(); piece != out[0].horizontals.rend(); ++piece)
      flags.push_back(piece->flags);
    EXPECT_EQ(flags, c.stubFlags);
  }
}

TEST_F(RoutePreparationTest, TheBeginSideAlwaysDescribesTheBeginEdge) {
  for (int32_t type : {kBeginEnd, kEndBegin}) {
    SCOPED_TRACE(type);
    FakeRouteSource fresh;
    fresh.addRow({{1, 0, 100}});
    fresh.addRow({{2, 200, 300}});
    fresh.addLink(1, 2, type);
    engine.setSource(&fresh);
    calls.clear();
    std::vector<LinkRecord> out;
    engine.computeRoutes(out);
    ASSERT_EQ(calls.size(), 1u);
    const RouteContext& context = calls[0].context;
    const uint64_t beginBar = type == kBeginEnd ? 1 : 2;
    const uint64_t endBar = type == kBeginEnd ? 2 : 1;
    EXPECT_EQ(context.beginBar.id, beginBar);
    EXPECT_EQ(context.endBar.id, endBar);
    const BarRecord& begin = engine.bar(beginBar);
    const BarRecord& end = engine.bar(endBar);
    EXPECT_EQ(context.beginPort, type == kBeginEnd ? *begin.beginOut : *begin.beginIn);
    EXPECT_EQ(context.endPort, type == kBeginEnd ? *end.endIn : *end.endOut);
  }
}

TEST_F(RoutePreparationTest, TheTopAndBottomBarsOfABusSideAreTheFirstOfEquals) {
  // Bars 1 and 2 share a row, so their tops and bottoms are equal; bar 5 lies lower.
  source.addRow({{1, 100, 200}, {2, 300, 400}});
  source.addRow({{3, 500, 600}});
  source.addRow({{4, 500, 600}});
  source.addRow({{5, 0, 50}});
  for (uint64_t from : {1, 2, 5})
    for (uint64_t to : {3, 4}) source.addLink(from, to, kBeginEnd);
  std::vector<LinkRecord> out;
  engine.computeRoutes(out);
  ASSERT_EQ(keysOfCalls().back(), (DispatchKey{1, 4}));
  const RouteContext& context = calls.back().context;
  EXPECT_EQ(context.beginTopBar.id, 1u);
  EXPECT_EQ(context.beginBottomBar.id, 5u);
  EXPECT_EQ(context.beginBottomRow, 4u);
  EXPECT_EQ(context.endTopBar.id, 3u);
  EXPECT_EQ(context.endBottomBar.id, 4u);
}

TEST_F(RoutePreparationTest, GroupMembersAreBlockedUnlessOutermostAndAloneInTheirRow) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::tuple<uint64_t, uint64_t, uint64_t>>> rows;
    std::vector<uint8_t> blocked;  // start member, then arrival member
  };
  const Case cases[] = {
      {"each alone and first in its row", {{{1, 100, 200}}, {{2, 300, 400}}}, {0, 0}},
      {"another bar of the row begins earlier",
       {{{1, 100, 200}}, {{2, 300, 400}, {3, 50, 60}}},
       {0, 1}},
      {"an equal begin counts as outermost",
       {{{1, 100, 200}}, {{2, 300, 400}, {3, 300, 310}}},
       {0, 0}},
      {"two members in one row", {{{1, 100, 200}, {2, 300, 400}}}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRouteSource fresh;
    for (const auto& row : c.rows) fresh.addRow(row);
    fresh.addLink(1, 2, kBeginBegin);
    engine.setSource(&fresh);
    calls.clear();
    std::vector<LinkRecord> out;
    engine.computeRoutes(out);
    ASSERT_EQ(calls.size(), 1u);
    const std::vector<EdgeGroupMember>& members = calls[0].context.beginGroup;
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].isStart, 1);
    EXPECT_EQ(members[0].port, *engine.bar(1).beginOut);
    EXPECT_EQ(members[1].isStart, 0);
    EXPECT_EQ(members[1].port, *engine.bar(2).beginIn);
    EXPECT_EQ((std::vector<uint8_t>{members[0].blocked, members[1].blocked}), c.blocked);
  }
}

TEST_F(RoutePreparationTest, AMixedArrivalSideIsJoinedThenReachedFromTheStart) {
  // One start on bar 1's Begin edge; arrivals on bar 2's Begin edge and on bar 3's End edge.
  source.addRow({{1, 100, 200}});
  source.addRow({{2, 120, 300}});
  source.addRow({{3, 0, 50}});
  source.addLink(1, 2, kBeginBegin);
  source.addLink(1, 3, kBeginEnd);
  engine.setStrategies(recordingTable(calls));  // every search fails: the fallbacks are laid
  std::vector<LinkRecord> out;
  engine.computeRoutes(out);
  ASSERT_EQ(out.size(), 1u);
  // The arrivals are joined port to port; the start then links to the nearer edge kind of that one
  // horizontal: bar 2's Begin edge (20 units) rather than bar 3's End edge (50), by its group.
  EXPECT_EQ(keysOfCalls(), (std::vector<DispatchKey>{{2, 5}, {2, 5}, {0, 0}, {0, 0}}));
  EXPECT_EQ(calls[0].context.beginPort, *engine.bar(2).beginIn);
  EXPECT_EQ(calls[0].context.endPort, *engine.bar(3).endIn);
  ASSERT_EQ(calls[2].context.beginGroup.size(), 2u);
  EXPECT_EQ(calls[2].context.beginGroup[0].intervalId, 1u);
  EXPECT_EQ(calls[2].context.beginGroup[1].intervalId, 2u);
}

TEST_F(RoutePreparationTest, ASingleStartReachesTheJoinedArrivalsByWhatTheirJoinLaid) {
  // One start on bar 1's Begin edge; arrivals on bar 2's Begin edge and bar 3's End edge, which
  // are joined first with the pieces of each case.
  struct Case {
    const char* name;
    RouteEntries horizontals;
    RouteEntries verticals;
    std::vector<DispatchKey> keys;
  };
  const Case cases[] = {
      {"one horizontal: the nearer edge kind, by its group",
       {RouteEntry(50, 40, 120, 40)},
       {},
       {{2, 5}, {0, 0}}},
      {"a marked End-edge bus: port to bus",
       {RouteEntry(50, 40, 120, 40)},
       {RouteEntry(60, 40, 60, 70, 0, 0, 0x200)},
       {{2, 5}, {2, 4}}},
      {"a bus with both marks at the port's time keeps the Begin-edge one",
       {RouteEntry(50, 40, 120, 40)},
       {RouteEntry(100, 40, 100, 70, 0, 0, 0x300)},
       {{2, 5}, {1, 2}}},
      {"no marked vertical and two horizontals: the start stays unconnected",
       {RouteEntry(50, 40, 120, 40), RouteEntry(50, 70, 120, 70)},
       {},
       {{2, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRouteSource fresh;
    fresh.addRow({{1, 100, 200}});
    fresh.addRow({{2, 120, 300}});
    fresh.addRow({{3, 0, 50}});
    fresh.addLink(1, 2, kBeginBegin);
    fresh.addLink(1, 3, kBeginEnd);
    engine.setSource(&fresh);
    engine.setStrategies(
        recordingTableByKey(calls, [&c](DispatchKey key, LinkRecord& record, const RouteContext&) {
          if (key != DispatchKey{2, 5} || !record.horizontals.empty()) return true;
          record.horizontals = c.horizontals;
          record.verticals = c.verticals;
          return true;
        }));
    calls.clear();
    std::vector<LinkRecord> out;
    engine.computeRoutes(out);
    EXPECT_EQ(keysOfCalls(), c.keys);
  }
}

TEST_F(RoutePreparationTest, TwoJoinedSidesAreLinkedByTheirNearestPairingOfEdges) {
  // Starts on bar 1's Begin edge and bar 2's End edge, arrivals on bar 3's Begin edge and bar 4's
  // End edge; each side is joined into one horizontal first (two dispatches each).
  struct Case {
    const char* name;
    std::vector<std::pair<uint64_t, uint64_t>> spans;  // bars 1 to 4, one row each
    DispatchKey key;
    std::pair<uint64_t, uint64_t> joined;  // group members, or the Begin and End side's bars
  };
  const Case cases[] = {
      {"Begin-Begin", {{300, 400}, {0, 50}, {310, 350}, {0, 20}}, {0, 0}, {1, 3}},
      {"End-End", {{0, 10}, {500, 600}, {900, 1000}, {0, 605}}, {3, 3}, {2, 4}},
      {"End-Begin", {{0, 100}, {0, 300}, {310, 400}, {500, 900}}, {2, 5}, {3, 2}},
      {"Begin-End", {{500, 600}, {0, 100}, {900, 950}, {0, 505}}, {2, 5}, {1, 4}},
      {"a tie goes to Begin-Begin", {{100, 200}, {0, 300}, {110, 150}, {0, 310}}, {0, 0}, {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRouteSource fresh;
    uint64_t id = 0;
    for (auto [begin, end] : c.spans) fresh.addRow({{++id, begin, end}});
    fresh.addLink(1, 3, kBeginBegin);
    fresh.addLink(1, 4, kBeginEnd);
    fresh.addLink(2, 3, kEndBegin);
    fresh.addLink(2, 4, kEndEnd);
    engine.setSource(&fresh);
    engine.setStrategies(recordingTable(calls));
    calls.clear();
    std::vector<LinkRecord> out;
    engine.computeRoutes(out);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(calls.size(), 6u);
    const StrategyCall& last = calls[4];
    EXPECT_EQ(last.key, c.key);
    if (c.key == DispatchKey{2, 5}) {
      EXPECT_EQ(last.context.beginBar.id, c.joined.first);
      EXPECT_EQ(last.context.endBar.id, c.joined.second);
      continue;
    }
    const std::vector<EdgeGroupMember>& members =
        c.key.begin == 0 ? last.context.beginGroup : last.context.endGroup;
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].intervalId, c.joined.first);
    EXPECT_EQ(members[1].intervalId, c.joined.second);
  }
}

TEST_F(RoutePreparationTest, SidesJoinedByBusesAreConnectedBusToBus) {
  // Starts on the Begin edges of bars 1 and 2; arrivals on the Begin edges of bars 3 and 4 and on
  // the End edge of bar 5. Group routes lay a stub per member and a marked bus 20 units outside.
  source.addRow({{1, 100, 200}});
  source.addRow({{2, 150, 250}});
  source.addRow({{3, 400, 500}});
  source.addRow({{4, 450, 550}});
  source.addRow({{5, 300, 350}});
  for (uint64_t from : {1, 2}) {
    source.addLink(from, 3, kBeginBegin);
    source.addLink(from, 4, kBeginBegin);
    source.addLink(from, 5, kBeginEnd);
  }
  engine.setStrategies(
      recordingTableByKey(calls, [](DispatchKey key, LinkRecord& record, const RouteContext& c) {
        if (key == DispatchKey{0, 0}) {
          uint64_t x = UINT64_MAX;
          for (const EdgeGroupMember& member : c.beginGroup) x = std::min(x, member.port.time - 20);
          for (const EdgeGroupMember& member : c.beginGroup)
            record.horizontals.push_back(
                RouteEntry(x, member.port.y, member.port.time, member.port.y, 0, 0, 0x2));
          record.verticals.push_back(RouteEntry(x, c.beginGroup.front().port.y, x,
                                                c.beginGroup.back().port.y, 0, 0, 0x100));
        } else if (key == DispatchKey{1, 5}) {
          record.horizontals.push_back(
              RouteEntry(c.endPort.time, c.endPort.y, c.endPort.time + 20, c.endPort.y, 0, 0, 0x1));
        }
        return true;
      }));
  std::vector<LinkRecord> out;
  engine.computeRoutes(out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(keysOfCalls(), (std::vector<DispatchKey>{{0, 0}, {0, 0}, {1, 5}, {1, 1}}));
  EXPECT_EQ(calls[2].context.beginBus.left(), 380u);  // the arrivals' Begin-edge bus
  EXPECT_EQ(calls[2].context.endPort, *engine.bar(5).endIn);
  EXPECT_EQ(calls[3].context.beginBus.left(), 80u);
  EXPECT_EQ(calls[3].context.beginBus2.left(), 380u);
  ASSERT_EQ(out[0].verticals.size(), 2u);
  EXPECT_EQ(out[0].verticals[0].flags, 0x100u);
  EXPECT_EQ(out[0].horizontals.size(), 5u);
}

TEST_F(RoutePreparationTest, AStartSideJoinedIntoOneHorizontalUsesTheEdgeNearerTheArrivalsBus) {
  // Starts on bar 1's Begin edge (time 100) and bar 2's End edge; arrivals on the End edges of
  // bars 3 and 4, whose group lays a bus at time 420.
  struct Case {
    const char* name;
    uint64_t bar2End;
    DispatchKey key;
  };
  const Case cases[] = {
      {"the Begin edge is nearer: port to bus", 50, {2, 4}},
      {"equal distances choose the End edge", 740, {4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRouteSource fresh;
    fresh.addRow({{1, 100, 200}});
    fresh.addRow({{2, 0, c.bar2End}});
    fresh.addRow({{3, 300, 400}});
    fresh.addRow({{4, 300, 380}});
    for (uint64_t to : {3, 4}) {
      fresh.addLink(1, to, kBeginEnd);
      fresh.addLink(2, to, kEndEnd);
    }
    engine.setSource(&fresh);
    engine.setStrategies(recordingTableByKey(
        calls, [](DispatchKey key, LinkRecord& record, const RouteContext& ctx) {
          if (key == DispatchKey{2, 5}) record.horizontals.push_back(RouteEntry(0, -50, 10, -50));
          if (key == DispatchKey{3, 3}) {
            const uint64_t x = 420;
            for (const EdgeGroupMember& member : ctx.endGroup)
              record.horizontals.push_back(
                  RouteEntry(member.port.time, member.port.y, x, member.port.y, 0, 0, 0x1));
            record.verticals.push_back(RouteEntry(x, ctx.endGroup.front().port.y, x,
                                                  ctx.endGroup.back().port.y, 0, 0, 0x200));
          }
          return true;
        }));
    calls.clear();
    std::vector<LinkRecord> out;
    engine.computeRoutes(out);
    EXPECT_EQ(keysOfCalls(), (std::vector<DispatchKey>{{2, 5}, {3, 3}, c.key}));
  }
}

TEST_F(RoutePreparationTest, UnionAddsOnlyPiecesNotYetPresent) {
  const RouteEntry a(0, 1, 2, 1);
  const RouteEntry b(5, 1, 9, 1);
  const RouteEntry marked(5, 1, 9, 1, 0, 0, 0x1);
  EXPECT_EQ(unionPieces({a}, {b, a, b, marked}), (RouteEntries{a, b, marked}));
  EXPECT_EQ(unionPieces({a, a}, {}), (RouteEntries{a, a}));
}

}  // namespace
}  // namespace chart::test
