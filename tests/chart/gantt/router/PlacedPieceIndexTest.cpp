// The index over bars and placed pieces answers every collision test as the plain scan does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "chart/gantt/router/RouterTestSupport.h"
#include "common/GoldenFile.h"
#include "gantt/router/PlacedPieceIndex.h"

namespace chart::test {
namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

/// Pieces and bars near a few rows and times, with the odd absent coordinate and values at the
/// ends of their ranges, so that reversed extents and wrapping margins occur.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : m_random(seed) {}

  uint64_t x() {
    switch (pick(12)) {
      case 0:
        return pick(4);
      case 1:
        return kMax - pick(4);
      default:
        return 1000 + pick(200);
    }
  }
  int32_t y() {
    switch (pick(12)) {
      case 0:
        return std::numeric_limits<int32_t>::min() + static_cast<int32_t>(pick(3));
      case 1:
        return std::numeric_limits<int32_t>::max() - static_cast<int32_t>(pick(3));
      default:
        return static_cast<int32_t>(pick(120)) - 20;
    }
  }
  uint64_t margin() { return pick(8) == 0 ? kMax - pick(2000) : pick(12); }
  RouteEntry piece(bool horizontal) {
    const uint64_t x1 = x();
    const int32_t y1 = y();
    RouteEntry piece = horizontal ? RouteEntry(x1, y1, x(), y1) : RouteEntry(x1, y1, x1, y());
    if (pick(10) == 0) piece.x2.reset();
    if (pick(10) == 0) piece.y1.reset();
    return piece;
  }
  BarRecord bar(uint64_t id) {
    BarRecord bar;
    bar.id = id;
    bar.begin = x();
    bar.end = *bar.begin + pick(40);
    bar.top = y();
    bar.bottom = pick(10) == 0
                     ? y()
                     : static_cast<int32_t>(std::min<int64_t>(int64_t{*bar.top} + 16, INT32_MAX));
    if (pick(15) == 0) bar.end.reset();
    return bar;
  }
  uint64_t pick(uint64_t n) { return std::uniform_int_distribution<uint64_t>(0, n - 1)(m_random); }

 private:
  std::mt19937_64 m_random;
};

/// Asks the index and the engine's scan (outside a pass, over the same bars and records) the same
/// random questions, which they answer alike; how many of the tests found a block.
int checkQueriesAgainstScan(const LinkRouterEngine& engine, const PlacedPieceIndex& index,
                            Scatter& scatter) {
  int blocked = 0;
  for (int q = 0; q < 500; ++q) {
    const uint64_t x1 = scatter.x(), x2 = scatter.x();
    const int32_t y1 = scatter.y(), y2 = scatter.y();
    const int32_t margin = static_cast<int32_t>(scatter.pick(8)) - 1;
    const uint64_t leftMargin = scatter.margin(), rightMargin = scatter.margin();
    const bool horizontalClear = engine.isHorizontalClear(x1, x2, y1, margin);
    EXPECT_EQ(!index.blocksHorizontal(std::min(x1, x2), std::max(x1, x2), y1, margin),
              horizontalClear)
        << x1 << ".." << x2 << " at " << y1 << " margin " << margin;
    const bool verticalClear = engine.isVerticalClear(x1, y1, y2, 0, leftMargin, rightMargin);
    EXPECT_EQ(
        !index.blocksVertical(x1, std::min(y1, y2), std::max(y1, y2), leftMargin, rightMargin),
        verticalClear)
        << x1 << " from " << y1 << " to " << y2 << " margins " << leftMargin << ", " << rightMargin;
    const RouteEntries horizontals = {scatter.piece(true), scatter.piece(true)};
    const RouteEntries verticals = {scatter.piece(false)};
    EXPECT_EQ(index.countCrossings(horizontals, verticals),
              engine.countCrossings(horizontals, verticals));
    blocked += (horizontalClear ? 0 : 1) + (verticalClear ? 0 : 1);

    // The queries that answer for many heights at once agree with the tests at each height.
    constexpr int64_t kFree = std::numeric_limits<int64_t>::min();
    const int32_t ymax = std::max(y1, y2);
    const int64_t reach = engine.bottomOfVerticalBlockers(x1, ymax, leftMargin, rightMargin, kFree);
    EXPECT_EQ(index.bottomOfVerticalBlockers(x1, ymax, leftMargin, rightMargin, kFree), reach);
    for (const int64_t ya : {int64_t{std::min(y1, y2)}, int64_t{ymax} - 1, int64_t{ymax} - 17,
                             int64_t{std::numeric_limits<int32_t>::min()}}) {
      if (ya < std::numeric_limits<int32_t>::min()) continue;
      EXPECT_EQ(
          engine.isVerticalClear(x1, static_cast<int32_t>(ya), ymax, 0, leftMargin, rightMargin),
          ya >= reach)
          << x1 << " from " << ya << " to " << ymax;
    }
    const uint64_t xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    const int32_t top = static_cast<int32_t>(
        std::max<int64_t>(int64_t{y1} - 12, std::numeric_limits<int32_t>::min()));
    std::vector<PieceBox> scanned, indexed;
    engine.addHorizontalBlockers(x1, x2, top, y1, margin, scanned);
    index.addHorizontalBlockers(xmin, xmax, top, y1, margin, indexed);
    auto blocks = [&](const std::vector<PieceBox>& boxes, int32_t y) {
      return std::any_of(boxes.begin(), boxes.end(), [&](const PieceBox& box) {
        return chart::blocksHorizontal(box, xmin, xmax, y, margin);
      });
    };
    for (int64_t height = top; height <= y1; ++height) {
      const int32_t y = static_cast<int32_t>(height);
      EXPECT_EQ(blocks(scanned, y), !engine.isHorizontalClear(x1, x2, y, margin)) << y;
      EXPECT_EQ(blocks(indexed, y), index.blocksHorizontal(xmin, xmax, y, margin)) << y;
    }
  }
  return blocked;
}

TEST(PlacedPieceIndexTest, AnswersAsTheScanOverTheSameBarsAndPieces) {
  struct Case {
    uint32_t seed;
    int records;
    bool sealedBars;
    uint64_t bars = 60;
  };
  // Bars alone as well, so that their answers are not hidden behind blocking pieces; and many
  // records, so that the queries meet a long sorted part beside a pending part of many pieces;
  // and many bars, so that many share an edge time and the walks over them step far.
  const Case cases[] = {{1, 100, true}, {2, 100, false}, {3, 0, true},
                        {4, 0, false},  {5, 1500, true}, {6, 0, true, 3000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed);
    Scatter scatter(c.seed);
    LinkRouterEngine engine;  // outside a pass: every test scans
    PlacedPieceIndex index;
    for (uint64_t id = 1; id <= c.bars; ++id) {
      const BarRecord bar = scatter.bar(id);
      engine.bars().emplace(id, bar);
      index.addBar(bar);
    }
    if (c.sealedBars) index.sealBars();
    // Enough records that the index merges its pending pieces several times.
    for (int r = 0; r < c.records; ++r) {
      LinkRecord record;
      for (int i = 0; i < 3; ++i) record.horizontals.push_back(scatter.piece(true));
      for (int i = 0; i < 3; ++i) record.verticals.push_back(scatter.piece(false));
      index.addRecord(record);
      engine.records().push_back(std::move(record));
    }
    const int blocked = checkQueriesAgainstScan(engine, index, scatter);
    // Both answers occur, so the agreement says something.
    EXPECT_GT(blocked, 50);
    EXPECT_LT(blocked, 950);
  }
}

TEST(PlacedPieceIndexTest, AnswersAsTheScanWhateverOrderThePiecesComeIn) {
  // Pieces that come row after row at a few times (as a pass lays them), against the order, all at
  // one time, or all at one place: the lists take them at their ends, at their fronts, or among
  // many equal keys.
  struct Case {
    const char* order;
    uint64_t (*x)(int i, Scatter& scatter);
    int32_t (*y)(int i, Scatter& scatter);
  };
  constexpr int kPieces = 1200;
  const Case cases[] = {
      {"rows in order at a few times", [](int i, Scatter&) { return uint64_t{1000} + i % 7 * 30; },
       [](int i, Scatter&) { return -20 + i * 120 / kPieces; }},
      {"rows against the order", [](int i, Scatter&) { return uint64_t{1000} + i % 7 * 30; },
       [](int i, Scatter&) { return 100 - i * 120 / kPieces; }},
      {"times against the order",
       [](int i, Scatter&) { return uint64_t{1200} - static_cast<uint64_t>(i) * 200 / kPieces; },
       [](int, Scatter& scatter) { return scatter.y(); }},
      {"one time, rows shuffled", [](int, Scatter&) { return uint64_t{1100}; },
       [](int, Scatter& scatter) { return static_cast<int32_t>(scatter.pick(120)) - 20; }},
      {"one place", [](int, Scatter&) { return uint64_t{1100}; }, [](int, Scatter&) { return 40; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    Scatter scatter(7);
    LinkRouterEngine engine;  // outside a pass: every test scans
    PlacedPieceIndex index;
    for (uint64_t id = 1; id <= 20; ++id) {
      const BarRecord bar = scatter.bar(id);
      engine.bars().emplace(id, bar);
      index.addBar(bar);
    }
    index.sealBars();
    for (int i = 0; i < kPieces; ++i) {
      const uint64_t x = c.x(i, scatter);
      const int32_t y = c.y(i, scatter);
      const int32_t length = static_cast<int32_t>(scatter.pick(30));
      LinkRecord record;
      record.horizontals.push_back(RouteEntry(x, y, x + static_cast<uint64_t>(length), y));
      // Rows near the int range end there, as the scatter's bars do.
      const auto end = static_cast<int32_t>(std::min<int64_t>(int64_t{y} + length, INT32_MAX));
      record.verticals.push_back(RouteEntry(x, y, x, end));
      index.addRecord(record);
      engine.records().push_back(std::move(record));
    }
    const int blocked = checkQueriesAgainstScan(engine, index, scatter);
    EXPECT_GT(blocked, 50);
  }
}

constexpr uint64_t kDay = 864000000;

/// Rows of four day-long bars a day apart, shifted a few hours from row to row, and links from
/// the End edge of a bar to the Begin edge of a bar one or two rows down.
void fillDenseRows(FakeRouteSource& source, int links, int32_t linkType = 2) {
  const uint64_t rows = static_cast<uint64_t>(links) / 2 + 2;
  for (uint64_t row = 1; row <= rows; ++row) {
    std::vector<std::tuple<uint64_t, uint64_t, uint64_t>> bars;
    const uint64_t shift = (row % 6) * kDay / 8;
    for (uint64_t i = 0; i < 4; ++i) {
      const uint64_t begin = kDay * 1000 + shift + i * 2 * kDay;
      bars.emplace_back((row - 1) * 4 + i + 1, begin, begin + kDay);
    }
    source.addRow(std::move(bars));
  }
  for (uint64_t i = 0; i < static_cast<uint64_t>(links); ++i) {
    const uint64_t from = i % (rows * 4);
    const uint64_t to = (from + 4 * (1 + i % 2) + i % 3) % (rows * 4);
    source.addLink(from + 1, to + 1, linkType);
  }
}

/// Rows of 24 pixels with bars of 16, 40 pixels a day, for the links of fillDenseRows.
void setUpDenseEngine(LinkRouterEngine& engine, FakeRouteSource& source, const FakeClock& clock,
                      int links) {
  LinkRouterSettings& settings = engine.settings();
  settings.rowPitch = 24;
  settings.barHeight = 16;
  settings.rowGap = 4;
  settings.plotRect = core::Rect(0, 0, 2000, settings.rowPitch * (links / 2 + 2));
  settings.timeScale = 40.0 / 86400.0;
  settings.stubLengthPx = 8;
  settings.lineSpacingPx = 4;
  settings.portMargin = 2;
  engine.setSource(&source);
  engine.setClock(clock);
}

/// Routes the dense rows of that many links with the index and with the scan, which agree.
void checkIndexedRoutesOfDenseRows(int links) {
  FakeRouteSource source;
  fillDenseRows(source, links);
  FakeClock clock;  // stands still: the budget never passes
  auto route = [&](std::size_t threshold, RoutingStatistics& statistics) {
    LinkRouterEngine engine;
    setUpDenseEngine(engine, source, clock, links);
    engine.setPieceIndexThreshold(threshold);
    std::vector<LinkRecord> out;
    engine.computeRoutes(out);
    statistics = engine.statistics();
    return out;
  };
  RoutingStatistics scanned, indexed;
  const std::vector<LinkRecord> expected = route(std::numeric_limits<std::size_t>::max(), scanned);
  const std::vector<LinkRecord> actual = route(0, indexed);
  ASSERT_EQ(actual.size(), expected.size());
  std::size_t pieces = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "record " << i);
    EXPECT_EQ(actual[i].horizontals, expected[i].horizontals);
    EXPECT_EQ(actual[i].verticals, expected[i].verticals);
    EXPECT_EQ(actual[i].polylines, expected[i].polylines);
    pieces += expected[i].horizontals.size() + expected[i].verticals.size();
  }
  EXPECT_EQ(indexed.routed, scanned.routed);
  EXPECT_EQ(indexed.searchFallbacks, scanned.searchFallbacks);
  // The fixture is dense enough that strategies route most problems among many placed pieces.
  EXPECT_GT(scanned.routed, scanned.dispatches / 2);
  EXPECT_GT(pieces, 4 * expected.size());
}

TEST(PlacedPieceIndexTest, ADenseChartRoutesToTheSamePiecesWithAndWithoutTheIndex) {
  // Many links, too, so that many bars and pieces share a time and the walks meet long runs of
  // one time, whose bands they find from either end.
  for (const int links : {80, 600}) {
    SCOPED_TRACE(testing::Message() << links << " links");
    checkIndexedRoutesOfDenseRows(links);
  }
}

/// The records as text: anchors, then each piece and polyline on a line of its own.
std::string describeRecords(const std::vector<LinkRecord>& records) {
  std::ostringstream text;
  auto coordinates = [&](const RouteEntry& e) {
    text << e.x1.value_or(0) << "," << e.y1.value_or(0) << " " << e.x2.value_or(0) << ","
         << e.y2.value_or(0) << " row " << e.rowKey << " flags " << e.flags << "\n";
  };
  for (std::size_t i = 0; i < records.size(); ++i) {
    const LinkRecord& record = records[i];
    text << "record " << i << " from";
    for (const LinkAnchor& a : record.fromAnchors)
      text << " " << a.intervalId << (a.isBegin() ? "B" : "E");
    text << " to";
    for (const LinkAnchor& a : record.toAnchors)
      text << " " << a.intervalId << (a.isBegin() ? "B" : "E");
    text << "\n";
    for (const RouteEntry& e : record.horizontals) text << "  h ", coordinates(e);
    for (const RouteEntry& e : record.verticals) text << "  v ", coordinates(e);
    for (const RoutePolyline& line : record.polylines) {
      text << "  line";
      for (const RoutePoint& p : line) text << " " << p.time << "," << p.y;
      text << "\n";
    }
  }
  return text.str();
}

TEST(PlacedPieceIndexTest, ADenseChartRoutesAsItsGoldenFileHolds) {
  constexpr int kLinks = 200;
  FakeRouteSource source;
  fillDenseRows(source, kLinks);
  FakeClock clock;  // stands still: the budget never passes
  LinkRouterEngine engine;
  setUpDenseEngine(engine, source, clock, kLinks);
  std::vector<LinkRecord> out;
  engine.computeRoutes(out);
  EXPECT_EQ(engine.statistics().budgetFallbacks, 0u);
  EXPECT_TRUE(golden::matchesGolden("gantt_router", "dense_rows_200.txt", describeRecords(out)));
}

TEST(PlacedPieceIndexTest, GroupsThatClimbRouteAlikeWhetherTheirRestartsAreTakenAtOnceOrOneByOne) {
  // Dense rows make many edge groups climb row after row before they reach their stub, on both
  // kinds of pass: scanned (under 64 records) and indexed. Links from End edges gather their
  // starts right of the bars, links between Begin edges left of them.
  struct Case {
    int links;
    int32_t linkType;
  };
  for (const Case c : {Case{60, 2}, Case{400, 2}, Case{60, 1}, Case{400, 1}}) {
    const int links = c.links;
    SCOPED_TRACE(testing::Message() << links << " links of type " << c.linkType);
    FakeRouteSource source;
    fillDenseRows(source, links, c.linkType);
    auto route = [&](bool resumes, FakeClock& clock, RoutingStatistics& statistics) {
      LinkRouterEngine engine;
      setUpDenseEngine(engine, source, clock, links);
      engine.setResumesRestarts(resumes);
      std::vector<LinkRecord> out;
      engine.computeRoutes(out);
      statistics = engine.statistics();
      return describeRecords(out);
    };
    FakeClock oneByOneClock, atOnceClock;
    RoutingStatistics oneByOne, atOnce;
    const std::string restarted = route(false, oneByOneClock, oneByOne);
    const std::string resumed = route(true, atOnceClock, atOnce);
    EXPECT_EQ(resumed, restarted);
    EXPECT_EQ(atOnce.routed, oneByOne.routed);
    EXPECT_EQ(atOnce.budgetFallbacks, 0u);
    // The restarts taken at once read no clock.
    EXPECT_LT(atOnceClock.reads * 2, oneByOneClock.reads);
  }
}

}  // namespace
}  // namespace chart::test
