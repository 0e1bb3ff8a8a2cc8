#pragma once
// The third strategy of the key (1,1): two Begin-side buses beside each other.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins the buses beginBus (S0, further left) and beginBus2 (S1) whose extents, widened by the
/// spacing, overlap: straight across, over or under both, then through a lane left of either
/// bus, then through two lanes. Takes every pair that the stacked strategies refuse.
class BeginStubToSideStub final : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// Buses on one time position become one bus (the record's two are replaced); otherwise the
  /// first of the straight joins that keeps the line spacing, or one over both.
  void fallback(LinkRecord& record, const RouteContext& context) const override;
};

}  // namespace chart
