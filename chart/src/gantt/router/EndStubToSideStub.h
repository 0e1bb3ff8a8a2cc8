#pragma once
// The third strategy of the key (4,4): two End-side buses that overlap in height.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins endBus2 (the right bus) and endBus (the left one) when neither lies wholly above the
/// other: by one horizontal with a bus stretched to its level, around both buses' ends, through a
/// lane right of either bus, then through two lanes.
class EndStubToSideStub final : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// Buses at one time position become one bus: both leave the record's verticals and their
  /// union joins them. Otherwise one horizontal at the first level the buses allow.
  void fallback(LinkRecord& record, const RouteContext& context) const override;
};

}  // namespace chart
