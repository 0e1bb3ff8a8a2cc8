// The router as a layout uses it: bars and ports of the shown intervals, link records, the
// context of the pass, row keys, polylines and the interface.
#include <gtest/gtest.h>

#include <functional>

#include "chart/gantt/router/RouterTestSupport.h"
#include "gantt/router/GanttLinkRouter.h"
#include "gantt/router/PolylineTracer.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/com/ids/GanttRouterIds.h"

namespace chart::test {
namespace {

constexpr int32_t kBeginEnd = 0;
constexpr int32_t kBeginBegin = 1;
constexpr int32_t kEndBegin = 2;
constexpr int32_t kEndEnd = 3;

LinkAnchor beginAnchor(uint64_t id) { return {id, 1, 0}; }
LinkAnchor endAnchor(uint64_t id) { return {id, 0, 1}; }

class LinkRouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpEngine(engine, source, clock);
    engine.setStrategies(recordingTable(calls));
  }

  /// Three rows, the second of two bars, and three links between them.
  void addThreeLinkedRows() {
    source.addRow({{1, 0, 100}});
    source.addRow({{2, 200, 300}, {4, 20, 60}});
    source.addRow({{3, 150, 250}});
    source.addLink(1, 2, kEndBegin);
    source.addLink(1, 3, kEndBegin);
    source.addLink(4, 3, kBeginEnd);
  }

  std::vector<LinkRecord> compute() {
    std::vector<LinkRecord> out;
    engine.computeRoutes(out);
    return out;
  }

  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
  std::vector<StrategyCall> calls;
};

TEST_F(LinkRouterTest, BarsLieInTheirRowsBandsAndKeepTheFirstRecordOfAnId) {
  LinkRouterSettings& settings = engine.settings();
  settings.plotRect = core::Rect(0, 10, 100, 200);
  settings.rowPitch = 30;
  settings.rowGap = 4;
  settings.barHeight = 15;
  source.addRow({{1, 0, 10}});
  source.addRow({{2, 0, 10}});
  const uint64_t third = source.addRow({{3, 40, 50}, {1, 70, 80}});
  source.addInvalid(third, 4);
  engine.collectBars();
  ASSERT_EQ(engine.bars().size(), 3u);
  const BarRecord& bar = engine.bar(3);
  EXPECT_EQ(bar.top, 75);  // 10 + 2 x 30 + halfGap 5
  EXPECT_EQ(bar.bottom, 90);
  EXPECT_EQ(bar.rowKey, third);
  EXPECT_EQ(engine.bar(1).begin, 0u);
  EXPECT_EQ(engine.bar(1).top, 15);
  EXPECT_THROW(engine.bar(4), std::out_of_range);

  settings.rowGap = 5;
  settings.barHeight = 20;
  engine.collectBars();
  EXPECT_EQ(engine.bar(1).top, 12);  // halfGap 2.5 truncated
}

TEST_F(LinkRouterTest, PortsOfABarEdgeDependOnTheKindsOfLinksThatUseIt) {
  struct Case {
    const char* name;
    bool arrives, departs;
    int32_t margin;
    int32_t inY, outY;
  };
  const Case cases[] = {
      {"both, no margin", true, true, 0, 10, 20},
      {"both, margin 3", true, true, 3, 8, 22},
      {"departures only", false, true, 0, 15, 15},
      {"departures only, margin 3 (13.5 rounds up)", false, true, 3, 14, 14},
      {"arrivals only", true, false, 0, 15, 15},
  };
  for (bool beginEdge : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (beginEdge ? ", Begin edge" : ", End edge"));
      engine.bars().clear();
      BarRecord bar;
      bar.id = 1;
      bar.begin = 100;
      bar.end = 200;
      bar.top = 0;
      bar.bottom = 30;
      engine.bars().emplace(1, bar);
      bar.id = 9;
      engine.bars().emplace(9, bar);
      engine.settings().portMargin = c.margin;
      const LinkAnchor own = beginEdge ? beginAnchor(1) : endAnchor(1);
      engine.records().clear();
      if (c.arrives) engine.records().push_back({{endAnchor(9)}, {own}, {}, {}, {}, {}});
      if (c.departs) engine.records().push_back({{own}, {endAnchor(9)}, {}, {}, {}, {}});
      beginEdge ? engine.placeBeginPorts(1) : engine.placeEndPorts(1);
      const BarRecord& placed = engine.bar(1);
      const auto& in = beginEdge ? placed.beginIn : placed.endIn;
      const auto& out = beginEdge ? placed.beginOut : placed.endOut;
      const uint64_t time = beginEdge ? 100 : 200;
      EXPECT_EQ(in, (RoutePoint{time, c.inY}));
      EXPECT_EQ(out, (RoutePoint{time, c.outY}));
      EXPECT_EQ(beginEdge ? placed.endPortCount() : placed.beginPortCount(), 0);

      // An edge is placed once per pass.
      engine.settings().portMargin = c.margin + 5;
      beginEdge ? engine.placeBeginPorts(1) : engine.placeEndPorts(1);
      EXPECT_EQ(beginEdge ? engine.bar(1).beginIn : engine.bar(1).endIn, (RoutePoint{time, c.inY}));
    }
}

TEST_F(LinkRouterTest, TwoPortsSwapWhereAConnectorFromTheBarBeforeRunsStraight) {
  // Bar 1 ends before bar 2 begins; both edges carry two ports. The departure port of bar 1's End
  // edge lies at the height of bar 2's upper Begin port, so bar 2's arrival moves there.
  auto addBar = [&](uint64_t id, uint64_t begin, uint64_t end) {
    BarRecord bar;
    bar.id = id;
    bar.begin = begin;
    bar.end = end;
    bar.top = 0;
    bar.bottom = 30;
    engine.bars().emplace(id, bar);
  };
  addBar(1, 0, 50);
  addBar(2, 100, 150);
  engine.records() = {
      {{endAnchor(1)}, {beginAnchor(2)}, {}, {}, {}, {}},
      {{beginAnchor(2)}, {endAnchor(1)}, {}, {}, {}, {}},
  };
  engine.placeEndPorts(1);
  EXPECT_EQ(engine.bar(1).endIn, (RoutePoint{50, 10}));
  EXPECT_EQ(engine.bar(1).endOut, (RoutePoint{50, 20}));
  engine.placeBeginPorts(2);
  // Record 1 starts at bar 1's endOut (y 20) and arrives at bar 2: its arrival port takes y 20.
  EXPECT_EQ(engine.bar(2).beginIn, (RoutePoint{100, 20}));
  EXPECT_EQ(engine.bar(2).beginOut, (RoutePoint{100, 10}));
}

TEST_F(LinkRouterTest, LinksBecomeDeduplicatedAndMergedRecords) {
  struct Link {
    uint64_t begin, end;
    int32_t type;
  };
  struct Case {
    const char* name;
    std::vector<Link> links;
    std::vector<LinkAnchors> from;
    std::vector<LinkAnchors> to;
    std::vector<std::size_t> linkCounts;
  };
  const Case cases[] = {
      {"duplicates give one record with one link",
       {{1, 2, kEndBegin}, {1, 2, kEndBegin}},
       {{endAnchor(1)}},
       {{beginAnchor(2)}},
       {1}},
      {"fan-out from one edge",
       {{1, 2, kEndBegin}, {1, 3, kEndBegin}},
       {{endAnchor(1)}},
       {{beginAnchor(2), beginAnchor(3)}},
       {2}},
      {"fan-in to one edge",
       {{2, 1, kEndBegin}, {3, 1, kEndBegin}},
       {{endAnchor(2), endAnchor(3)}},
       {{beginAnchor(1)}},
       {2}},
      {"link types name the edges",
       {{1, 2, kBeginBegin}, {3, 4, kEndEnd}, {2, 3, kBeginEnd}, {4, 1, 7}},
       {{beginAnchor(1)}, {endAnchor(3)}, {beginAnchor(2)}, {endAnchor(4)}},
       {{beginAnchor(2)}, {endAnchor(4)}, {endAnchor(3)}, {endAnchor(1)}},
       {1, 1, 1, 1}},
      {"a link to an interval not shown is skipped", {{1, 99, kEndBegin}}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRouteSource fresh;
    fresh.addRow({{1, 0, 10}, {2, 20, 30}, {3, 40, 50}, {4, 60, 70}});
    for (const Link& link : c.links) fresh.addLink(link.begin, link.end, link.type);
    engine.setSource(&fresh);
    engine.collectBars();
    engine.collectRecords();
    ASSERT_EQ(engine.records().size(), c.from.size());
    for (std::size_t i = 0; i < c.from.size(); ++i) {
      EXPECT_EQ(engine.records()[i].fromAnchors, c.from[i]);
      EXPECT_EQ(engine.records()[i].toAnchors, c.to[i]);
      EXPECT_EQ(engine.records()[i].links.size(), c.linkCounts[i]);
    }
  }
}

TEST_F(LinkRouterTest, ContextSpacingIsASixthOfTheBarHeightRoundedHalfAway) {
  const std::pair<int32_t, int32_t> cases[] = {{20, 3}, {21, 4}, {0, 0}, {-21, -4}};
  for (auto [barHeight, spacing] : cases) {
    SCOPED_TRACE(barHeight);
    engine.settings().barHeight = barHeight;
    engine.settings().timeScale = 0.5;
    const RouteContext context = engine.makeContext(77);
    EXPECT_EQ(context.spacing, spacing);
    EXPECT_EQ(context.startTime, 77u);
    EXPECT_EQ(context.stubLength, 100000u);  // 5 px at 0.5 px per unit of 10000
    EXPECT_EQ(context.lineSpacing, 80000u);
  }
}

TEST_F(LinkRouterTest, HorizontalsGetTheKeyOfTheFirstRowWhoseBandHoldsThem) {
  engine.settings().plotRect = core::Rect(0, 10, 100, 200);
  engine.settings().rowPitch = 30;
  engine.settings().rowGap = 0;
  source.addRow({{1, 0, 10}});
  source.addRow({{2, 0, 10}});
  engine.collectBars();
  LinkRecord record;
  record.horizontals = {RouteEntry(0, 40, 5, 40), RouteEntry(0, 41, 5, 41), RouteEntry(0, 9, 5, 9),
                        RouteEntry(0, 71, 5, 71), RouteEntry(0, 20, 5, 20, 0, 55)};
  record.verticals = {RouteEntry(0, 20, 0, 30)};
  engine.assignRows(record);
  EXPECT_EQ(record.horizontals[0].rowKey, 1u);  // the boundary between rows 0 and 1
  EXPECT_EQ(record.horizontals[1].rowKey, 2u);
  EXPECT_EQ(record.horizontals[2].rowKey, 0u);
  EXPECT_EQ(record.horizontals[3].rowKey, 0u);
  EXPECT_EQ(record.horizontals[4].rowKey, 55u);
  EXPECT_EQ(record.verticals[0].rowKey, 0u);
}

TEST_F(LinkRouterTest, PassRoutesEachRecordAndTracesItsPolylines) {
  source.addRow({{1, 0, 100}});
  source.addRow({{2, 200, 300}});
  source.addLink(1, 2, kEndBegin);
  // The strategy of (2,5) lays a Z from the End port of bar 1 to the Begin port of bar 2.
  engine.setStrategies(recordingTable(calls, [](LinkRecord& record, const RouteContext& c) {
    const uint64_t middle = 150;
    record.horizontals.push_back(
        RouteEntry(c.endPort.time, c.endPort.y, middle, c.endPort.y, 0, 0, 0x1));
    record.verticals.push_back(RouteEntry(middle, c.endPort.y, middle, c.beginPort.y));
    record.horizontals.push_back(
        RouteEntry(middle, c.beginPort.y, c.beginPort.time, c.beginPort.y, 0, 0, 0x2));
    return true;
  }));
  const std::vector<LinkRecord> out = compute();
  ASSERT_EQ(out.size(), 1u);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].key, (DispatchKey{2, 5}));
  EXPECT_EQ(calls[0].context.endPort, (RoutePoint{100, 13}));  // bar 1 from 3 to 23
  EXPECT_EQ(calls[0].context.beginPort, (RoutePoint{200, 43}));
  EXPECT_EQ(calls[0].context.endBar.id, 1u);
  EXPECT_EQ(calls[0].context.beginBarRow, 2u);
  const LinkRecord& record = out[0];
  ASSERT_EQ(record.horizontals.size(), 2u);
  EXPECT_EQ(record.horizontals[0].rowKey, 1u);
  EXPECT_EQ(record.horizontals[1].rowKey, 2u);
  EXPECT_EQ(record.horizontals[1].flags, 0x8u);  // the arrival's stub
  EXPECT_EQ(record.polylines,
            (std::vector<RoutePolyline>{{{200, 43}, {150, 43}, {150, 13}, {100, 13}}}));

  engine.settings().buildPolylines = false;
  EXPECT_TRUE(compute()[0].polylines.empty());
}

/// Every field of every record of a equal to b's.
void expectSameRecords(const std::vector<LinkRecord>& a, const std::vector<LinkRecord>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].fromAnchors, b[i].fromAnchors);
    EXPECT_EQ(a[i].toAnchors, b[i].toAnchors);
    EXPECT_EQ(a[i].horizontals, b[i].horizontals);
    EXPECT_EQ(a[i].verticals, b[i].verticals);
    EXPECT_EQ(a[i].polylines, b[i].polylines);
    EXPECT_EQ(a[i].links, b[i].links);
  }
}

TEST_F(LinkRouterTest, APassGivenWhatThePassBeforeWasGivenTakesItsPiecesWithoutSearching) {
  source.addRow({{1, 0, 100}});
  source.addRow({{2, 200, 300}, {4, 20, 60}});
  source.addRow({{3, 150, 250}});
  source.addLink(1, 2, kEndBegin);
  source.addLink(1, 3, kEndBegin);
  const com::ComPtr<IGanttChartLink> third = source.addLink(4, 3, kBeginEnd);
  engine.setStrategies(buildRouteStrategyTable());
  LinkRouterEngine fresh;
  setUpEngine(fresh, source, clock);
  std::vector<LinkRecord> want;
  fresh.computeRoutes(want);
  ASSERT_EQ(want.size(), 2u);

  // A provisional pass without polylines, then the final one with them: the final one searches
  // nothing (reads no clock) and gives what one pass with polylines gives.
  engine.settings().buildPolylines = false;
  const std::vector<LinkRecord> provisional = compute();
  engine.settings().buildPolylines = true;
  const uint64_t reads = clock.reads;
  const std::vector<LinkRecord> final = compute();
  EXPECT_EQ(clock.reads, reads);
  ASSERT_EQ(final.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(provisional[i].horizontals, want[i].horizontals);
    EXPECT_EQ(provisional[i].verticals, want[i].verticals);
    EXPECT_TRUE(provisional[i].polylines.empty());
    EXPECT_EQ(final[i].horizontals, want[i].horizontals);
    EXPECT_EQ(final[i].verticals, want[i].verticals);
    EXPECT_EQ(final[i].polylines, want[i].polylines);
    EXPECT_EQ(final[i].links, want[i].links);
  }
  EXPECT_EQ(engine.statistics().routed, fresh.statistics().routed);

  // A link that repeats one is no record: the input is the same, the pieces are taken.
  source.addLink(1, 2, kEndBegin);
  const uint64_t repeated = clock.reads;
  compute();
  EXPECT_EQ(clock.reads, repeated);

  // Another row pitch, another link or a moved bar is another input: the pass searches again.
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"row pitch", [&] { engine.settings().rowPitch = 32; }},
      {"a link more", [&] { source.addLink(2, 3, kEndEnd); }},
      // As many records, anchors and links as before; one anchor differs.
      {"a link of another type", [&] { third->setLinkType(kEndEnd); }},
      // As many bars, under the same ids and rows.
      {"a bar moved", [&] { source.moveBar(2, 1, 30, 70); }},
      {"a later bar",
       [&] {
         source.addRow({{5, 400, 450}});
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.apply();
    const uint64_t before = clock.reads;
    compute();
    EXPECT_GT(clock.reads, before);
    const uint64_t again = clock.reads;
    compute();
    EXPECT_EQ(clock.reads, again);
  }

  // A pass cut short by the budget is not taken again: the next one searches anew.
  engine.settings().rowPitch = 30;
  clock.step = 3000001;
  compute();
  ASSERT_GT(engine.statistics().budgetFallbacks, 0u);
  clock.step = 0;
  const uint64_t before = clock.reads;
  compute();
  EXPECT_GT(clock.reads, before);
  EXPECT_EQ(engine.statistics().budgetFallbacks, 0u);
}

// A caller that takes the records (the router a layout makes) gets what copies give, pass for
// pass; its final pass moves the provisional pieces and keeps no memo, so a pass after it
// searches again and still finds the same.
TEST_F(LinkRouterTest, TakenRecordsAreTheCopiesAPassWouldGive) {
  addThreeLinkedRows();
  engine.setStrategies(buildRouteStrategyTable());
  LinkRouterEngine taker;
  setUpEngine(taker, source, clock);
  struct Pass {
    const char* name;
    bool polylines;
    bool searches;
  };
  const Pass passes[] = {{"provisional", false, true},
                         {"final: the provisional pieces", true, false},
                         {"after the final one: no memo kept", true, true}};
  for (const Pass& pass : passes) {
    SCOPED_TRACE(pass.name);
    engine.settings().buildPolylines = pass.polylines;
    taker.settings().buildPolylines = pass.polylines;
    const std::vector<LinkRecord> copies = compute();
    std::vector<LinkRecord> taken;
    const uint64_t reads = clock.reads;
    taker.computeRoutes(taken, false);
    EXPECT_EQ(clock.reads > reads, pass.searches);
    expectSameRecords(taken, copies);
    EXPECT_TRUE(taker.records().empty());
    EXPECT_EQ(taker.statistics().routed, engine.statistics().routed);
  }
}

// A pass told that no pass follows keeps no memo: the pass after it, of the same input, searches
// again and finds what the memo would have given. Told again that passes follow, it keeps one.
TEST_F(LinkRouterTest, APassThatNoPassFollowsKeepsNoMemo) {
  source.addRow({{1, 0, 100}});
  source.addRow({{2, 200, 300}, {4, 20, 60}});
  source.addRow({{3, 150, 250}});
  source.addLink(1, 2, kEndBegin);
  source.addLink(4, 3, kBeginEnd);
  engine.setStrategies(buildRouteStrategyTable());
  struct Pass {
    const char* name;
    bool keepsMemo;
    bool searches;
  };
  const Pass passes[] = {{"the last: no memo", false, true},
                         {"after it: searches, keeps a memo", true, true},
                         {"after that one: the memo's pieces", true, false}};
  const std::vector<LinkRecord> want = compute();
  ASSERT_FALSE(want.empty());
  // A pass of another input in between: the table's first pass finds no memo of its own input.
  engine.settings().rowPitch = 32;
  compute();
  engine.settings().rowPitch = 30;
  for (const Pass& pass : passes) {
    SCOPED_TRACE(pass.name);
    engine.setKeepsPassMemo(pass.keepsMemo);
    const uint64_t reads = clock.reads;
    const std::vector<LinkRecord> routed = compute();
    EXPECT_EQ(clock.reads > reads, pass.searches);
    expectSameRecords(routed, want);
  }
}

// The records of a pass that kept its source read, handed back, serve the next pass as its
// collected records when they hold what that pass collected; changed ones are dropped. Either way
// the next pass routes what a pass that read the source routes.
TEST_F(LinkRouterTest, RecordsHandedBackServeTheNextPassWhenTheyHoldItsInput) {
  addThreeLinkedRows();
  struct Case {
    const char* name;
    bool handBack;
    bool change;
    bool reused;
  };
  const Case cases[] = {{"handed back as given", true, false, true},
                        {"handed back changed", true, true, false},
                        {"none handed back", false, false, false}};
  LinkRouterEngine fresh;
  setUpEngine(fresh, source, clock);
  fresh.settings().rowPitch = 34;
  std::vector<LinkRecord> want;
  fresh.computeRoutes(want, false);
  ASSERT_EQ(want.size(), 2u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkRouterEngine router;
    setUpEngine(router, source, clock);
    router.settings().buildPolylines = false;
    router.setKeepsSourceRead(true);
    std::vector<LinkRecord> provisional;
    router.computeRoutes(provisional, false);
    ASSERT_EQ(provisional.size(), 2u);
    if (c.change) provisional[1].toAnchors.back().intervalId = 2;
    const LinkAnchor* anchors = provisional[0].fromAnchors.data();
    if (c.handBack) router.takeBackRecords(std::move(provisional));
    router.setKeepsSourceRead(false);
    router.settings().rowPitch = 34;
    router.settings().buildPolylines = true;
    std::vector<LinkRecord> final;
    router.computeRoutes(final, false);
    expectSameRecords(final, want);
    EXPECT_EQ(final[0].fromAnchors.data() == anchors, c.reused);
  }
}

// A pass whose records come back keeps no copy of their pieces: the next pass of the same input
// takes them from the records handed back without searching, and searches when none come back.
// Either way it routes what a pass that read the source routes.
TEST_F(LinkRouterTest, APassWhoseRecordsComeBackTakesTheirPieces) {
  addThreeLinkedRows();
  LinkRouterEngine fresh;
  setUpEngine(fresh, source, clock);
  std::vector<LinkRecord> want;
  fresh.computeRoutes(want, false);
  ASSERT_EQ(want.size(), 2u);
  struct Case {
    const char* name;
    bool handBack;
    bool searches;
  };
  const Case cases[] = {{"handed back", true, false}, {"none handed back", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkRouterEngine router;
    setUpEngine(router, source, clock);
    router.settings().buildPolylines = false;
    router.setKeepsSourceRead(true);
    router.setRecordsComeBack(true);
    std::vector<LinkRecord> provisional;
    router.computeRoutes(provisional, false);
    if (c.handBack) router.takeBackRecords(std::move(provisional));
    router.setKeepsSourceRead(false);
    router.setRecordsComeBack(false);
    router.settings().buildPolylines = true;
    const uint64_t reads = clock.reads;
    std::vector<LinkRecord> final;
    router.computeRoutes(final, false);
    EXPECT_EQ(clock.reads > reads, c.searches);
    expectSameRecords(final, want);
    EXPECT_EQ(router.statistics().routed, fresh.statistics().routed);
  }
}

// A pass told that its source stays as it is keeps what it read of it: the next pass, with another
// row pitch and polylines, reads no row of the source, and its links only when the pass before
// kept no memo (its budget ran out), and routes what a pass that read the source routes. Only that
// next pass takes it.
TEST_F(LinkRouterTest, APassAfterOneThatKeptItsSourceReadRoutesWithoutReadingTheSource) {
  source.addRow({{1, 0, 100}});
  source.addRow({{2, 200, 300}, {4, 20, 60}});
  const uint64_t third = source.addRow({{3, 150, 250}});
  source.addInvalid(third, 5);
  source.addLink(1, 2, kEndBegin);
  source.addLink(1, 3, kEndBegin);
  source.addLink(4, 3, kBeginEnd);
  source.addLink(1, 2, kEndBegin);  // a repeat: no record of its own
  struct Case {
    const char* name;
    uint64_t provisionalClockStep;
    bool readsLinks;
  };
  const Case cases[] = {{"the pass before kept its memo", 0, false},
                        {"the pass before ran out of budget", 3000001, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkRouterEngine router;
    setUpEngine(router, source, clock);
    router.settings().buildPolylines = false;
    router.setKeepsSourceRead(true);
    clock.step = c.provisionalClockStep;
    std::vector<LinkRecord> provisional;
    router.computeRoutes(provisional, false);
    clock.step = 0;
    router.setKeepsSourceRead(false);
    router.settings().rowPitch = 34;
    router.settings().buildPolylines = true;
    const int rowReads = source.rowReads;
    const int linkReads = source.linkReads;
    std::vector<LinkRecord> final;
    router.computeRoutes(final, false);
    EXPECT_EQ(source.rowReads, rowReads);
    EXPECT_EQ(source.linkReads > linkReads, c.readsLinks);

    LinkRouterEngine fresh;
    setUpEngine(fresh, source, clock);
    fresh.settings().rowPitch = 34;
    std::vector<LinkRecord> want;
    fresh.computeRoutes(want, false);
    ASSERT_FALSE(want.empty());
    expectSameRecords(final, want);

    // The final pass kept nothing: the one after it reads the source again.
    std::vector<LinkRecord> after;
    router.computeRoutes(after, false);
    EXPECT_GT(source.rowReads, rowReads);
    expectSameRecords(after, want);
  }
}

// What a pass kept of its source is not taken over another one.
TEST_F(LinkRouterTest, ASourceReadKeptServesThatSourceAlone) {
  source.addRow({{1, 0, 100}});
  source.addRow({{2, 200, 300}});
  source.addLink(1, 2, kEndBegin);
  FakeRouteSource other;
  other.addRow({{1, 0, 50}});
  other.addRow({{2, 100, 300}});
  other.addLink(1, 2, kEndBegin);
  engine.setStrategies(buildRouteStrategyTable());
  engine.setKeepsSourceRead(true);
  compute();
  engine.setSource(&other);
  const std::vector<LinkRecord> routed = compute();
  EXPECT_GT(other.rowReads, 0);
  EXPECT_GT(other.linkReads, 0);
  LinkRouterEngine fresh;
  setUpEngine(fresh, other, clock);
  std::vector<LinkRecord> want;
  fresh.computeRoutes(want);
  expectSameRecords(routed, want);
}

// A pass of the same input gives what the pass before it gave, also where routing changed more of
// a record than its pieces, whether the records are copied out or taken.
TEST_F(LinkRouterTest, APassOfTheSameInputGivesTheRecordsThePassBeforeRouted) {
  addThreeLinkedRows();
  struct Case {
    const char* name;
    std::function<void(LinkRecord&)> change;
  };
  const Case cases[] = {
      {"pieces alone", [](LinkRecord&) {}},
      {"an anchor more",
       [](LinkRecord& record) { record.toAnchors.push_back(record.fromAnchors.front()); }},
      {"a link dropped", [](LinkRecord& record) { record.links.clear(); }},
      {"a polyline",
       [](LinkRecord& record) {
         record.polylines.push_back({{5, 6}});
       }},
  };
  for (const Case& c : cases) {
    for (const bool keepRecords : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (keepRecords ? ", copied" : ", taken"));
      LinkRouterEngine router;
      setUpEngine(router, source, clock);
      // Without polylines, so that what routing left is what comes out.
      router.settings().buildPolylines = false;
      router.setStrategies(recordingTable(calls, [&](LinkRecord& record, const RouteContext&) {
        record.horizontals.push_back(RouteEntry(7, 8, 9, 8, 11, 12, 0x13));
        record.verticals.push_back(RouteEntry(9, 8, 9, 20));
        // Pieces with absent coordinates come back with the same ones absent.
        RouteEntry open(4, -3, 6, -3);
        open.x2.reset();
        record.horizontals.push_back(open);
        open = RouteEntry(5, 40, 5, 60);
        open.x1.reset();
        open.y2.reset();
        record.verticals.push_back(open);
        c.change(record);
        return true;
      }));
      std::vector<LinkRecord> first;
      router.computeRoutes(first, keepRecords);
      std::vector<LinkRecord> second;
      const uint64_t reads = clock.reads;
      router.computeRoutes(second, keepRecords);
      EXPECT_EQ(clock.reads, reads);  // no search: the memo's pieces
      expectSameRecords(second, first);
    }
  }
}

TEST_F(LinkRouterTest, PolylinesRunThroughSplitPiecesAndEndOnAHorizontal) {
  source.addRow({{1, 0, 100}});
  source.addRow({{2, 150, 300}});
  engine.collectBars();
  engine.records() = {{{endAnchor(1)}, {beginAnchor(2)}, {}, {}, {}, {}}};
  engine.placeEndPorts(1);    // (100, 13)
  engine.placeBeginPorts(2);  // (150, 43)
  LinkRecord& record = engine.records()[0];
  struct Case {
    const char* name;
    RouteEntries horizontals;
    RouteEntries verticals;
    std::vector<RoutePolyline> expected;
  };
  const Case cases[] = {
      {"a path ending on a vertical is dropped",
       {RouteEntry(100, 13, 150, 13)},
       {RouteEntry(150, 13, 150, 43)},
       {}},
      {"pieces that cross are split where one ends on the other",
       {RouteEntry(100, 13, 300, 13), RouteEntry(150, 43, 200, 43)},
       {RouteEntry(200, 13, 200, 60)},
       {{{150, 43}, {200, 43}, {200, 13}, {100, 13}}}},
      {"no chain of pieces", {RouteEntry(100, 13, 120, 13)}, {RouteEntry(150, 13, 150, 43)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record.horizontals = c.horizontals;
    record.verticals = c.verticals;
    record.polylines.clear();
    tracePolylines(engine);
    EXPECT_EQ(record.polylines, c.expected);
    EXPECT_EQ(record.horizontals, c.horizontals);
  }
}

TEST_F(LinkRouterTest, NothingIsAppendedWithoutShownBarsOrLinksBetweenThem) {
  std::vector<LinkRecord> out(1);
  engine.computeRoutes(out);
  EXPECT_EQ(out.size(), 1u);
  source.addLink(1, 2, kEndBegin);
  engine.computeRoutes(out);
  EXPECT_EQ(out.size(), 1u);
  source.addRow({{1, 0, 10}});
  engine.computeRoutes(out);
  EXPECT_EQ(out.size(), 1u);
  EXPECT_TRUE(calls.empty());
}

TEST_F(LinkRouterTest, RouterIsMadeByItsClassAndCatchesAFailedBarLookup) {
  com::ComPtr<IGanttLinkRouter> router;
  ASSERT_EQ(createGanttLinkRouterInstance(nullptr, IGanttLinkRouter::iid,
                                          reinterpret_cast<void**>(&router)),
            S_OK);
  // The object answers IUnknown and its own interface, nothing else: not the chart's internal one,
  // nor any other the component knows.
  for (const IID& other : {ids::kIID_GanttChartInternal, ids::kIID_IGanttChart}) {
    void* answered = reinterpret_cast<void*>(1);
    EXPECT_EQ(router->QueryInterface(other, &answered), E_NOINTERFACE);
    EXPECT_EQ(answered, nullptr);
  }
  EXPECT_TRUE(com::queryInterface<IUnknown>(router.get()));
  auto* object = static_cast<GanttLinkRouter*>(router.get());
  source.addRow({{1, 0, 100}, {2, 200, 300}});
  source.addLink(1, 2, kEndBegin);
  object->setSource(&source);
  object->setClock(&clock);
  const core::Rect plot(0, 0, 500, 300);
  router->setPlotRect(&plot);
  router->setTimeScale(1.0);
  router->setRowPitch(30);
  router->setBarHeight(20);
  router->setLineSpacing(4);
  // A strategy that looks up a bar the chart does not show.
  object->engine().setStrategies(recordingTable(calls, [](LinkRecord&, const RouteContext& c) {
    c.router->bar(999);
    return true;
  }));
  std::vector<LinkRecord> out(2);
  router->computeRoutes(&out);
  EXPECT_EQ(out.size(), 2u);
  EXPECT_EQ(object->lastError(), "map::at key not found");

  object->engine().setStrategies(recordingTable(calls));
  router->computeRoutes(&out);
  EXPECT_EQ(out.size(), 3u);
  EXPECT_EQ(object->lastError(), "");
}

}  // namespace
}  // namespace chart::test
