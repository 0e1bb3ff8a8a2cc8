#pragma once
// The router's record of one bar of the chart and its ports.
#include <cstdint>
#include <optional>

#include "gantt/router/RouteEntry.h"

namespace chart {

/// One shown bar: its interval, its row, its time span, its pixel band and the ports that links
/// use on its two edges. The extents read absent values as RouteEntry's do.
struct BarRecord {
  uint64_t id = 0;
  uint64_t rowKey = 0;
  /// Where links arrive at and leave the Begin edge, and the same for the End edge.
  std::optional<RoutePoint> beginIn;
  std::optional<RoutePoint> beginOut;
  std::optional<RoutePoint> endIn;
  std::optional<RoutePoint> endOut;
  /// The interval's Begin and End as raw date values.
  std::optional<uint64_t> begin;
  std::optional<uint64_t> end;
  std::optional<int32_t> bottom;
  std::optional<int32_t> top;

  /// The smaller of begin and end; begin when end is absent; 0 when begin is absent.
  uint64_t left() const;
  /// The larger of begin and end; end when begin is absent; 0 when end is absent.
  uint64_t right() const;
  /// The smaller of top and bottom; top when bottom is absent; 0 when top is absent.
  int32_t upper() const;
  /// The larger of bottom and top; bottom when top is absent; 0 when bottom is absent.
  int32_t lower() const;

  /// 0 without ports, 1 with one or two equal ones, 2 with two different ones.
  int beginPortCount() const { return portCount(beginIn, beginOut); }
  int endPortCount() const { return portCount(endIn, endOut); }

  static int portCount(const std::optional<RoutePoint>& in, const std::optional<RoutePoint>& out);

  friend bool operator==(const BarRecord&, const BarRecord&) = default;
};

/// A port that may be absent, read as the point (0, 0).
inline RoutePoint portOrOrigin(const std::optional<RoutePoint>& port) {
  return port.value_or(RoutePoint{});
}

}  // namespace chart
