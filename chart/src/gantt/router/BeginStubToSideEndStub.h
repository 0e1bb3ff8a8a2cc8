#pragma once
// The third strategy of the key (1,4): an End-side bus left of the Begin-side bus, their heights
// overlapping.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins the Begin-side bus beginBus to the End-side bus endBus left of it when neither lies
/// clearly above the other: by one horizontal with a bus stretched to its level, else over or
/// under both sides' bars through columns beside the buses.
class BeginStubToSideEndStub final : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// One horizontal over both buses at the higher side's top, with both buses stretched to it.
  void fallback(LinkRecord& record, const RouteContext& context) const override;
};

}  // namespace chart
