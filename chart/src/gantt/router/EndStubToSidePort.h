#pragma once
// The third strategy of the key (4,5): an End-side bus and one End port whose bar stands beside it.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins the bus endBus to the port endPort of endBar when the bar's height meets the bus's
/// widened by the line spacing: at a level between the bar and a bus end, around the bus's upper
/// or lower end, or over or under the bus by a second vertical right of it.
class EndStubToSidePort final : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// A level just above the bar, else just below it, when the bus reaches it; else over the
  /// bus's upper end.
  void fallback(LinkRecord& record, const RouteContext& context) const override;
};

}  // namespace chart
