#pragma once
// The first two strategies of the key (1,4): an End-side bus left of the Begin-side bus and wholly
// above or below it.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins the Begin-side bus beginBus (U) to the End-side bus endBus (T) when T lies left of U and
/// above it (upper) or below it, more than twice the spacing apart: by merging them into one
/// vertical when they stand close, by a horizontal at a level one of them is stretched to, by a
/// lane between them, then by lanes right of U or left of T.
class LeftEndStubStrategy : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  /// The merge replaces the two buses among the record's verticals by the merged one and moves
  /// the ends of the horizontals that met them; when no merge is found the record keeps its
  /// verticals as they were.
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// U stretched to T's near end, and a horizontal there when they stand apart.
  void fallback(LinkRecord& record, const RouteContext& context) const override;

 protected:
  explicit LeftEndStubStrategy(bool upper) : m_upper(upper) {}

 private:
  bool m_upper;
};

/// T above U.
class BeginStubToUpperEndStub final : public LeftEndStubStrategy {
 public:
  BeginStubToUpperEndStub() : LeftEndStubStrategy(true) {}
};

/// T below U.
class BeginStubToLowerEndStub final : public LeftEndStubStrategy {
 public:
  BeginStubToLowerEndStub() : LeftEndStubStrategy(false) {}
};

}  // namespace chart
