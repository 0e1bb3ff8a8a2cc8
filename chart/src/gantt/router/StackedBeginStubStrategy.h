#pragma once
// The first two strategies of the key (1,1): two Begin-side buses, one wholly below or above the other.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins the buses beginBus (S0, the one further left) and beginBus2 (S1) when S1 lies below S0
/// (lower) or above it, more than twice the spacing apart: straight, over the top or through the
/// gap between them, then through one lane left of either bus, then through two lanes.
class StackedBeginStubStrategy : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// An L from S0's facing end to S1's facing end.
  void fallback(LinkRecord& record, const RouteContext& context) const override;

 protected:
  explicit StackedBeginStubStrategy(bool lower) : m_lower(lower) {}

 private:
  bool m_lower;
};

/// S1 wholly below S0.
class BeginStubToLowerStub final : public StackedBeginStubStrategy {
 public:
  BeginStubToLowerStub() : StackedBeginStubStrategy(true) {}
};

/// S1 wholly above S0.
class BeginStubToUpperStub final : public StackedBeginStubStrategy {
 public:
  BeginStubToUpperStub() : StackedBeginStubStrategy(false) {}
};

}  // namespace chart
