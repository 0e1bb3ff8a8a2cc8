#pragma once
// A fixture over the router's real strategy table for the tests of one dispatch key.
#include <gtest/gtest.h>

#include "chart/gantt/router/RouterTestSupport.h"

namespace chart::test {

/// Short forms of horizontalAt and verticalAt for tables of expected pieces.
inline RouteEntry h(uint64_t xa, int32_t y, uint64_t xb, uint64_t row = 0, uint32_t flags = 0) {
  return horizontalAt(xa, y, xb, row, flags);
}
inline RouteEntry v(uint64_t x, int32_t ya, int32_t yb, uint32_t flags = 0) {
  return verticalAt(x, ya, yb, flags);
}

/// An engine without bars, the search context of searchContext and the table of every strategy.
class StrategyTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpEngine(engine, source, clock);
    context = searchContext(engine, clock);
  }

  /// A bar of 20 px from top.
  static BarRecord barFrom(int32_t top) {
    BarRecord bar;
    bar.top = top;
    bar.bottom = top + 20;
    return bar;
  }

  /// The first strategy of key that takes the context's problem routes it to these pieces.
  void expectRouted(DispatchKey key, const RouteEntries& horizontals,
                    const RouteEntries& verticals) {
    const int index = firstApplying(table, key, context);
    ASSERT_GE(index, 0);
    LinkRecord record;
    ASSERT_TRUE(table.at(key)[static_cast<std::size_t>(index)]->route(record, context));
    EXPECT_EQ(record.horizontals, horizontals);
    EXPECT_EQ(record.verticals, verticals);
  }

  /// The dispatcher, over the table, lays these pieces for the context's problem.
  void expectDispatched(DispatchKey key, const RouteEntries& horizontals,
                        const RouteEntries& verticals) {
    LinkRecord record;
    engine.dispatchRoute(record, context, key);
    EXPECT_EQ(record.horizontals, horizontals);
    EXPECT_EQ(record.verticals, verticals);
  }

  FakeRouteSource source;
  FakeClock clock;
  LinkRouterEngine engine;
  RouteContext context;
  RouteStrategyTable table = buildRouteStrategyTable();
};

}  // namespace chart::test
