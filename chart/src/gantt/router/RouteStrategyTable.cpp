#include "gantt/router/RouteStrategyTable.h"

#include "gantt/router/EdgeGroupStubStrategy.h"
#include "gantt/router/BeginStubToSidePort.h"
#include "gantt/router/BeginStubToSideStub.h"
#include "gantt/router/StackedBeginStubStrategy.h"
#include "gantt/router/StackedStubToPortStrategy.h"
#include "gantt/router/BusToBeginPortStrategies.h"
#include "gantt/router/BusToEndPortStrategies.h"
#include "gantt/router/OneToOnePortStrategies.h"

#include <memory>

namespace chart {

namespace {

/// Holds a slot whose strategy is not written yet. It applies, so that the dispatcher stops at it
/// and counts the problem as unbuilt instead of trying a later slot of the key.
class UnbuiltRouteStrategy final : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext&) const override { return true; }
  bool route(LinkRecord&, const RouteContext&) const override { return false; }
  void fallback(LinkRecord&, const RouteContext&) const override {}
  bool isBuilt() const override { return false; }
};

template <class Strategy>
LinkRouteStrategyRef strategyOf() {
  return std::make_shared<const Strategy>();
}

}  // namespace

const std::vector<RouteStrategySlots>& routeStrategySlots() {
  static const std::vector<RouteStrategySlots> slots = {
      {{0, 0}, 1}, {{1, 1}, 3}, {{1, 2}, 3}, {{3, 3}, 1}, {{4, 4}, 3},
      {{4, 5}, 3}, {{1, 4}, 6}, {{1, 5}, 6}, {{2, 4}, 6}, {{2, 5}, 4},
  };
  return slots;
}

LinkRouteStrategyRef makeRouteStrategy(DispatchKey key, int index) {
  using Make = LinkRouteStrategyRef (*)();
  struct Slot {
    DispatchKey key;
    int index;
    Make make;
  };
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
  };
  for (const Slot& slot : kWritten)
    if (slot.key == key && slot.index == index) return slot.make();
  // The other slots are not written yet.
  return nullptr;
}

RouteStrategyTable buildRouteStrategyTable() {
  RouteStrategyTable table;
  for (const RouteStrategySlots& slots : routeStrategySlots()) {
    std::vector<LinkRouteStrategyRef> strategies;
    for (int index = 0; index < slots.count; ++index) {
      LinkRouteStrategyRef strategy = makeRouteStrategy(slots.key, index);
      strategies.push_back(strategy ? std::move(strategy) : std::make_shared<const UnbuiltRouteStrategy>());
    }
    table.emplace(slots.key, std::move(strategies));
  }
  return table;
}

std::size_t strategyCount(const RouteStrategyTable& table) {
  std::size_t count = 0;
  for (const auto& [key, strategies] : table) count += strategies.size();
  return count;
}

}  // namespace chart
