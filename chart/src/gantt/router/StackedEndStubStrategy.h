#pragma once
// The first two strategies of the key (4,4): two End-side buses, one wholly above or below the other.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins the buses endBus2 (A, the one further right) and endBus (B) when A lies above B (lower)
/// or below it, more than twice the spacing apart: straight, into B's side, over the pair or
/// through the gap between them, then through one lane right of either bus, then through two.
class StackedEndStubStrategy : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// A's facing end stretched to B's facing end, and a horizontal there when they stand apart.
  void fallback(LinkRecord& record, const RouteContext& context) const override;

 protected:
  explicit StackedEndStubStrategy(bool lower) : m_lower(lower) {}

 private:
  bool m_lower;
};

/// B wholly below A.
class EndStubToLowerStub final : public StackedEndStubStrategy {
 public:
  EndStubToLowerStub() : StackedEndStubStrategy(true) {}
};

/// B wholly above A.
class EndStubToUpperStub final : public StackedEndStubStrategy {
 public:
  EndStubToUpperStub() : StackedEndStubStrategy(false) {}
};

}  // namespace chart
