#pragma once
// The fourth and fifth strategies of the key (1,4): an End-side bus at or right of the
// Begin-side bus, wholly above or below it.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins the Begin-side bus beginBus to the End-side bus endBus when endBus does not stand left
/// of it and its side lies above (upper) or below, more than twice the spacing apart. The buses
/// face away from each other, so each stage tries a level beyond the End side's bars and one in
/// the gap between the two sides: straight from the buses' ends, then through a column right of
/// the End bus, left of the Begin bus, and beside both. A column at or beyond the shown time span
/// is not used.
class RightEndStubStrategy : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// One horizontal in the gap just beyond the Begin side's bars, both buses stretched to it.
  void fallback(LinkRecord& record, const RouteContext& context) const override;

 protected:
  explicit RightEndStubStrategy(bool upper) : m_upper(upper) {}

 private:
  bool m_upper;
};

/// The End side above.
class BeginStubToUpperRightEndStub final : public RightEndStubStrategy {
 public:
  BeginStubToUpperRightEndStub() : RightEndStubStrategy(true) {}
};

/// The End side below.
class BeginStubToLowerRightEndStub final : public RightEndStubStrategy {
 public:
  BeginStubToLowerRightEndStub() : RightEndStubStrategy(false) {}
};

}  // namespace chart
