#pragma once
// The last three strategies of the key (1,4): an End-side bus at or right of the Begin-side bus,
// wholly above it, wholly below it, or beside it.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins the Begin-side bus beginBus to the End-side bus endBus when endBus does not stand left
/// of it. The buses face away from each other, so each stage tries two levels: beyond the End
/// side's bars and in the gap between the sides when the End side lies above or below (more than
/// twice the spacing apart), over and under both sides when they overlap. The stages go straight
/// from the buses' ends, then through a column right of the End bus, left of the Begin bus, and
/// beside both. A column at or beyond the shown time span is not used.
class RightEndStubStrategy : public LinkRouteStrategy {
 public:
  enum class Placement { Above, Below, Beside };

  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// One horizontal, both buses stretched to it: in the gap just beyond the Begin side's bars, or
  /// over both sides when they overlap.
  void fallback(LinkRecord& record, const RouteContext& context) const override;

 protected:
  explicit RightEndStubStrategy(Placement placement) : m_placement(placement) {}

 private:
  Placement m_placement;
};

/// The End side above.
class BeginStubToUpperRightEndStub final : public RightEndStubStrategy {
 public:
  BeginStubToUpperRightEndStub() : RightEndStubStrategy(Placement::Above) {}
};

/// The End side below.
class BeginStubToLowerRightEndStub final : public RightEndStubStrategy {
 public:
  BeginStubToLowerRightEndStub() : RightEndStubStrategy(Placement::Below) {}
};

/// The End side beside the Begin side.
class BeginStubToSideRightEndStub final : public RightEndStubStrategy {
 public:
  BeginStubToSideRightEndStub() : RightEndStubStrategy(Placement::Beside) {}
};

}  // namespace chart
