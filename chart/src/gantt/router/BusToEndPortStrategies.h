#pragma once
// The strategies of the key (1,5): a Begin-side bus joined to one End port.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Joins the Begin side's bus to the End port, whose stub leaves towards later times. The port lies
/// before or after the bus's time, its bar wholly above, wholly below or beside the bus's height;
/// each shape has its searches of levels and lanes and its fixed fallback. A port at the bus's
/// time is taken by none of them.
class BusToEndPortStrategy : public LinkRouteStrategy {
 public:
  enum class Time { Before, After };
  enum class Height { Above, Below, Beside };

  bool applies(const RouteContext& context) const override;
  bool route(LinkRecord& record, const RouteContext& context) const override;
  /// From the stub's end to the bus's near end (before), or back to the bus's time along a level
  /// just outside the Begin side's bars (after).
  void fallback(LinkRecord& record, const RouteContext& context) const override;

 protected:
  BusToEndPortStrategy(Time time, Height height) : m_time(time), m_height(height) {}

 private:
  Time m_time;
  Height m_height;
};

/// The port before the bus, its bar wholly above the bus.
class EndPortBeforeAboveStrategy final : public BusToEndPortStrategy {
 public:
  EndPortBeforeAboveStrategy() : BusToEndPortStrategy(Time::Before, Height::Above) {}
};

/// The port before the bus, its bar wholly below the bus.
class EndPortBeforeBelowStrategy final : public BusToEndPortStrategy {
 public:
  EndPortBeforeBelowStrategy() : BusToEndPortStrategy(Time::Before, Height::Below) {}
};

/// The port before the bus, its bar within the spacing of the bus's height.
class EndPortBeforeBesideStrategy final : public BusToEndPortStrategy {
 public:
  EndPortBeforeBesideStrategy() : BusToEndPortStrategy(Time::Before, Height::Beside) {}
};

/// The port after the bus, its bar wholly above the bus.
class EndPortAfterAboveStrategy final : public BusToEndPortStrategy {
 public:
  EndPortAfterAboveStrategy() : BusToEndPortStrategy(Time::After, Height::Above) {}
};

/// The port after the bus, its bar wholly below the bus.
class EndPortAfterBelowStrategy final : public BusToEndPortStrategy {
 public:
  EndPortAfterBelowStrategy() : BusToEndPortStrategy(Time::After, Height::Below) {}
};

/// The port after the bus, its bar within the spacing of the bus's height.
class EndPortAfterBesideStrategy final : public BusToEndPortStrategy {
 public:
  EndPortAfterBesideStrategy() : BusToEndPortStrategy(Time::After, Height::Beside) {}
};

}  // namespace chart
