#pragma once
// The first two strategies of the key (1,2): a Begin-side bus to one Begin port whose bar lies
// wholly above or below the bus.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins the bus beginBus to the port beginPort of the bar beginBar, arriving from the left: a
/// straight lead, a lead from the bus's side, a detour over or under the bar from the bus's end
/// or from a lane left of the bus. Of two detours the one with fewer crossings wins, then the one
/// nearer its bar edge, the one between bar and bus on a tie.
class StackedStubToPortStrategy : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// A lane left of both the bus and the port, joined to the bus's nearer end.
  void fallback(LinkRecord& record, const RouteContext& context) const override;

 protected:
  explicit StackedStubToPortStrategy(bool barBelow) : m_barBelow(barBelow) {}

 private:
  bool m_barBelow;
};

/// The bar wholly above the bus.
class BeginStubToUpperPort final : public StackedStubToPortStrategy {
 public:
  BeginStubToUpperPort() : StackedStubToPortStrategy(false) {}
};

/// The bar wholly below the bus.
class BeginStubToLowerPort final : public StackedStubToPortStrategy {
 public:
  BeginStubToLowerPort() : StackedStubToPortStrategy(true) {}
};

}  // namespace chart
