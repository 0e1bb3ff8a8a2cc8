#pragma once
// The strategies of the key (2,4): an End-side bus joined to one Begin port.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins the End side's bus to the Begin port, which is entered from earlier times. Before the
/// bus: a level beside the Begin bar (above or below it) or over or under the whole End side (the
/// bar level with the bus), the bus extended to it; else a level reached from a bus level on the
/// bus's right. At or after the bus: the bus extended to the port's level, one step from a bus
/// level, a level next to the Begin bar or the End side, or a climb around the whole End side. Of
/// two found routes the one with fewer crossings wins, then the one nearer its edge.
class BusToBeginPortStrategy : public LinkRouteStrategy {
 public:
  enum class Time { Before, After };
  enum class Height { Above, Below, Overlap };

  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// A fixed route from the bus to the stub's end, next to the Begin bar or the End side.
  void fallback(LinkRecord& record, const RouteContext& context) const override;

 protected:
  BusToBeginPortStrategy(Time time, Height height) : m_time(time), m_height(height) {}

 private:
  Time m_time;
  Height m_height;
};

/// The Begin port earlier than the bus, its bar clearly above the bus.
class BeginBeforeBusAboveStrategy final : public BusToBeginPortStrategy {
 public:
  BeginBeforeBusAboveStrategy() : BusToBeginPortStrategy(Time::Before, Height::Above) {}
};

/// The Begin port earlier than the bus, its bar clearly below the bus.
class BeginBeforeBusBelowStrategy final : public BusToBeginPortStrategy {
 public:
  BeginBeforeBusBelowStrategy() : BusToBeginPortStrategy(Time::Before, Height::Below) {}
};

/// The Begin port earlier than the bus, its bar at any other height.
class BeginBeforeBusOverlapStrategy final : public BusToBeginPortStrategy {
 public:
  BeginBeforeBusOverlapStrategy() : BusToBeginPortStrategy(Time::Before, Height::Overlap) {}
};

/// The Begin port at or after the bus (or a bus without a time), its bar clearly above the bus.
class BeginAfterBusAboveStrategy final : public BusToBeginPortStrategy {
 public:
  BeginAfterBusAboveStrategy() : BusToBeginPortStrategy(Time::After, Height::Above) {}
};

/// The same, the bar clearly below the bus.
class BeginAfterBusBelowStrategy final : public BusToBeginPortStrategy {
 public:
  BeginAfterBusBelowStrategy() : BusToBeginPortStrategy(Time::After, Height::Below) {}
};

/// The same, the bar at any other height.
class BeginAfterBusOverlapStrategy final : public BusToBeginPortStrategy {
 public:
  BeginAfterBusOverlapStrategy() : BusToBeginPortStrategy(Time::After, Height::Overlap) {}
};

}  // namespace chart
