/*
 * Defines which strategies exist for a dispatch key and builds the table that holds them. One list
 * gives the number of slots per key, a second maps a key and index to a function that creates the
 * strategy, and buildRouteStrategyTable walks the first list and asks the second for each slot.
 * The two lists must agree, so adding a strategy means raising the key's count and adding a row
 * with the next index.
 */
#include "gantt/router/RouteStrategyTable.h"

#include "gantt/router/BeginStubToSideEndStub.h"
#include "gantt/router/BeginStubToSidePort.h"
#include "gantt/router/BeginStubToSideStub.h"
#include "gantt/router/BusToBeginPortStrategies.h"
#include "gantt/router/BusToEndPortStrategies.h"
#include "gantt/router/EdgeGroupStubStrategy.h"
#include "gantt/router/EndStubToSidePort.h"
#include "gantt/router/EndStubToSideStub.h"
#include "gantt/router/LeftEndStubStrategy.h"
#include "gantt/router/OneToOnePortStrategies.h"
#include "gantt/router/RightEndStubStrategy.h"
#include "gantt/router/StackedBeginStubStrategy.h"
#include "gantt/router/StackedEndPortStrategy.h"
#include "gantt/router/StackedEndStubStrategy.h"
#include "gantt/router/StackedStubToPortStrategy.h"

#include <memory>

namespace chart {

namespace {

// Makes a new object on each call, so Strategy needs an accessible default constructor. The
// pointer is to const: callers can use only the const methods, and per-call state has to live
// elsewhere.
template <class Strategy>
LinkRouteStrategyRef strategyOf() {
  return std::make_shared<const Strategy>();
}

}  // namespace

const std::vector<RouteStrategySlots>& routeStrategySlots() {
  // Built on the first call and shared from then on. The row order does not decide the order in
  // the finished table, which is a map sorted by key. A count below the number of written
  // strategies would leave the last ones out of the table.
  static const std::vector<RouteStrategySlots> slots = {
      {{0, 0}, 1}, {{1, 1}, 3}, {{1, 2}, 3}, {{3, 3}, 1}, {{4, 4}, 3},
      {{4, 5}, 3}, {{1, 4}, 6}, {{1, 5}, 6}, {{2, 4}, 6}, {{2, 5}, 4},
  };
  return slots;
}

LinkRouteStrategyRef makeRouteStrategy(DispatchKey key, int index) {
  using Make = LinkRouteStrategyRef (*)();
  // Holds a plain function pointer, which works because the lambdas below capture nothing. No
  // strategy object exists until make is called.
  struct Slot {
    DispatchKey key;
    int index;
    Make make;
  };
  // The index, not the position in this list, sets the trial order within a key. Indexes run from
  // 0 to the key's count minus 1, without gaps.
  static const Slot kWritten[] = {
      {{0, 0}, 0, [] { return strategyOf<BeginGroupStub>(); }},
      {{1, 1}, 0, [] { return strategyOf<BeginStubToLowerStub>(); }},
      {{1, 1}, 1, [] { return strategyOf<BeginStubToUpperStub>(); }},
      {{1, 1}, 2, [] { return strategyOf<BeginStubToSideStub>(); }},
      {{1, 2}, 0, [] { return strategyOf<BeginStubToUpperPort>(); }},
      {{1, 2}, 1, [] { return strategyOf<BeginStubToLowerPort>(); }},
      {{1, 2}, 2, [] { return strategyOf<BeginStubToSidePort>(); }},
      {{3, 3}, 0, [] { return strategyOf<EndGroupStub>(); }},
      // A Begin-side bus to one End port, one Begin port to an End-side bus, and to one End port.
      {{1, 5}, 0, [] { return strategyOf<EndPortBeforeAboveStrategy>(); }},
      {{1, 5}, 1, [] { return strategyOf<EndPortBeforeBelowStrategy>(); }},
      {{1, 5}, 2, [] { return strategyOf<EndPortBeforeBesideStrategy>(); }},
      {{1, 5}, 3, [] { return strategyOf<EndPortAfterAboveStrategy>(); }},
      {{1, 5}, 4, [] { return strategyOf<EndPortAfterBelowStrategy>(); }},
      {{1, 5}, 5, [] { return strategyOf<EndPortAfterBesideStrategy>(); }},
      {{2, 4}, 0, [] { return strategyOf<BeginBeforeBusAboveStrategy>(); }},
      {{2, 4}, 1, [] { return strategyOf<BeginBeforeBusBelowStrategy>(); }},
      {{2, 4}, 2, [] { return strategyOf<BeginBeforeBusOverlapStrategy>(); }},
      {{2, 4}, 3, [] { return strategyOf<BeginAfterBusAboveStrategy>(); }},
      {{2, 4}, 4, [] { return strategyOf<BeginAfterBusBelowStrategy>(); }},
      {{2, 4}, 5, [] { return strategyOf<BeginAfterBusOverlapStrategy>(); }},
      {{2, 5}, 0, [] { return strategyOf<SameRowBeginFirstStrategy>(); }},
      {{2, 5}, 1, [] { return strategyOf<SameRowEndFirstStrategy>(); }},
      {{2, 5}, 2, [] { return strategyOf<BeginBarAboveEndBarStrategy>(); }},
      {{2, 5}, 3, [] { return strategyOf<BeginBarBelowEndBarStrategy>(); }},
      // The End-side buses and ports.
      {{4, 4}, 0, [] { return strategyOf<EndStubToLowerStub>(); }},
      {{4, 4}, 1, [] { return strategyOf<EndStubToUpperStub>(); }},
      {{4, 4}, 2, [] { return strategyOf<EndStubToSideStub>(); }},
      {{4, 5}, 0, [] { return strategyOf<EndStubToUpperPort>(); }},
      {{4, 5}, 1, [] { return strategyOf<EndStubToLowerPort>(); }},
      {{4, 5}, 2, [] { return strategyOf<EndStubToSidePort>(); }},
      {{1, 4}, 0, [] { return strategyOf<BeginStubToUpperEndStub>(); }},
      {{1, 4}, 1, [] { return strategyOf<BeginStubToLowerEndStub>(); }},
      {{1, 4}, 2, [] { return strategyOf<BeginStubToSideEndStub>(); }},
      {{1, 4}, 3, [] { return strategyOf<BeginStubToUpperRightEndStub>(); }},
      {{1, 4}, 4, [] { return strategyOf<BeginStubToLowerRightEndStub>(); }},
      {{1, 4}, 5, [] { return strategyOf<BeginStubToSideRightEndStub>(); }},
  };
  // Key and index must both match: (1,1) with index 1 gives BeginStubToUpperStub, while (1,1) with
  // index 3 runs through the list and gives null.
  for (const Slot& slot : kWritten)
    if (slot.key == key && slot.index == index) return slot.make();
  // Not a slot of the list.
  return nullptr;
}

RouteStrategyTable buildRouteStrategyTable() {
  RouteStrategyTable table;
  for (const RouteStrategySlots& slots : routeStrategySlots()) {
    std::vector<LinkRouteStrategyRef> strategies;
    // Ascending indexes make the position in the vector the trial order.
    for (int index = 0; index < slots.count; ++index) {
      // A null is not stored, so the strategies after it would move up one position.
      LinkRouteStrategyRef strategy = makeRouteStrategy(slots.key, index);
      // Every slot of the list has its strategy (a test checks this).
      if (strategy) strategies.push_back(std::move(strategy));
    }
    // emplace keeps an existing entry, so a key listed twice in the slot list would lose its
    // second row.
    table.emplace(slots.key, std::move(strategies));
  }
  return table;
}

std::size_t strategyCount(const RouteStrategyTable& table) {
  std::size_t count = 0;
  // Counts the strategies actually stored rather than the counts in the slot list, so a slot that
  // gave null shows up as a smaller total.
  for (const auto& [key, strategies] : table) count += strategies.size();
  return count;
}

}  // namespace chart
