#pragma once
// The strategies of the key (2,5): one Begin port joined to one End port.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Both bars in one row, the Begin port not later than the End port: a level over the row or
/// under it, stepped outward until both stubs' verticals and the level are free.
class SameRowBeginFirstStrategy final : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// The level one line spacing over the row, from stub to stub.
  void fallback(LinkRecord& record, const RouteContext& context) const override;
};

/// Both bars in one row, the End port earlier: one straight horizontal when the ports share a
/// level, else an S over or under the row between the two stubs' ends. Reports a route only when
/// its tests passed; stubs that overlap in time leave the problem to the fallback.
class SameRowEndFirstStrategy final : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// The S over the row at the stubs' ends.
  void fallback(LinkRecord& record, const RouteContext& context) const override;
};

/// The two bars one above the other: one vertical between the stubs when the Begin port lies more
/// than two stubs after the End port, else a level in the gap next to either bar; the level next
/// to the Begin bar wins a tie.
class BarPairStrategy : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// The level next to the Begin bar at the stubs' ends.
  void fallback(LinkRecord& record, const RouteContext& context) const override;

 protected:
  explicit BarPairStrategy(bool beginBelow) : m_beginBelow(beginBelow) {}

 private:
  bool m_beginBelow;
};

/// The Begin bar wholly above the End bar.
class BeginBarAboveEndBarStrategy final : public BarPairStrategy {
 public:
  BeginBarAboveEndBarStrategy() : BarPairStrategy(false) {}
};

/// The Begin bar wholly below the End bar.
class BeginBarBelowEndBarStrategy final : public BarPairStrategy {
 public:
  BeginBarBelowEndBarStrategy() : BarPairStrategy(true) {}
};

}  // namespace chart
