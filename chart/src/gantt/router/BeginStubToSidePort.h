#pragma once
// The third strategy of the key (1,2): a Begin-side bus to one Begin port whose bar stands beside it.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins the bus beginBus to the port beginPort of the bar beginBar when the bar overlaps the
/// bus's extent widened by the spacing: at a level between the bar and a bus end, around the
/// bus's upper or lower end, or around it through a second lane.
class BeginStubToSidePort final : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// A lane left of the port, joined to the bus at the first free level above or below the bar,
  /// else around the bus's upper end.
  void fallback(LinkRecord& record, const RouteContext& context) const override;
};

}  // namespace chart
