#pragma once
// The first two strategies of the key (4,5): an End-side bus and one End port whose bar lies wholly
// above or below it.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins the bus endBus to the port endPort of endBar when the bar lies above the bus (upper) or
/// below it, more than the spacing away: straight, into the bus's side, around the bar's far side
/// or between bar and bus to the bus's near end, then by a lane right of the bus.
class StackedEndPortStrategy : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// The port's lead to a vertical right of the bus, and a horizontal to the bus's near end.
  void fallback(LinkRecord& record, const RouteContext& context) const override;

 protected:
  explicit StackedEndPortStrategy(bool upper) : m_upper(upper) {}

 private:
  bool m_upper;
};

/// The bar wholly above the bus.
class EndStubToUpperPort final : public StackedEndPortStrategy {
 public:
  EndStubToUpperPort() : StackedEndPortStrategy(true) {}
};

/// The bar wholly below the bus.
class EndStubToLowerPort final : public StackedEndPortStrategy {
 public:
  EndStubToLowerPort() : StackedEndPortStrategy(false) {}
};

}  // namespace chart
