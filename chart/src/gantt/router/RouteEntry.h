#pragma once
// The router's pieces and points. Horizontal positions are raw date values compared as unsigned
// 64-bit numbers; vertical positions are signed pixels growing downward ("upper" is the smaller y).
#include <cstdint>
#include <optional>
#include <vector>

namespace chart {

/// A point of a route: a time position and a pixel row.
struct RoutePoint {
  uint64_t time = 0;
  int32_t y = 0;

  friend bool operator==(const RoutePoint&, const RoutePoint&) = default;
};

/// One horizontal (y1 = y2) or vertical (x1 = x2) piece of a route. Each coordinate is optional;
/// the extents read an absent one as described at each. Equal when all seven fields are equal.
struct RouteEntry {
  uint64_t key1 = 0;
  /// The key of the chart row the piece belongs to; 0 when none.
  uint64_t rowKey = 0;
  /// Marks of the strategy that laid the piece (RouteFlags), changed by the preparations.
  uint32_t flags = 0;
  std::optional<uint64_t> x1;
  std::optional<uint64_t> x2;
  std::optional<int32_t> y1;
  std::optional<int32_t> y2;

  RouteEntry() = default;
  /// A piece with all four coordinates present.
  RouteEntry(uint64_t x1, int32_t y1, uint64_t x2, int32_t y2, uint64_t key1 = 0,
             uint64_t rowKey = 0, uint32_t flags = 0)
      : key1(key1), rowKey(rowKey), flags(flags), x1(x1), x2(x2), y1(y1), y2(y2) {}

  /// The smaller of x1 and x2; x1 when x2 is absent; 0 when x1 is absent.
  uint64_t left() const;
  /// The larger of x1 and x2; x2 when x1 is absent; 0 when x2 is absent.
  uint64_t right() const;
  /// The smaller of y1 and y2; y1 when y2 is absent; 0 when y1 is absent.
  int32_t upper() const;
  /// The larger of y1 and y2; y2 when y1 is absent; 0 when y2 is absent.
  int32_t lower() const;
  /// The points (left, upper) and (right, lower).
  RoutePoint minCorner() const { return {left(), upper()}; }
  RoutePoint maxCorner() const { return {right(), lower()}; }

  friend bool operator==(const RouteEntry&, const RouteEntry&) = default;
};

using RouteEntries = std::vector<RouteEntry>;

/// The marks a strategy sets on its pieces, which the preparations read and change.
namespace RouteFlags {
inline constexpr uint32_t kEndSideStub = 0x1;
inline constexpr uint32_t kBeginSideStub = 0x2;
/// What the two stub marks become where the link arrives.
inline constexpr uint32_t kEndSideArrival = 0x4;
inline constexpr uint32_t kBeginSideArrival = 0x8;
inline constexpr uint32_t kBeginBus = 0x100;
inline constexpr uint32_t kEndBus = 0x200;
inline constexpr uint32_t kAnyBus = kBeginBus | kEndBus;
}  // namespace RouteFlags

/// One candidate route of a strategy.
struct RouteCandidate {
  RouteEntries horizontals;
  RouteEntries verticals;

  bool isEmpty() const { return horizontals.empty() && verticals.empty(); }
};

/// Appends the pieces of the first of the three candidates that holds any, in order, at the ends
/// of horizontals and verticals; nothing when all three are empty.
void appendFirstNonEmptyPair(const RouteCandidate& first, const RouteCandidate& second,
                             const RouteCandidate& third, RouteEntries& horizontals,
                             RouteEntries& verticals);

/// Every piece whose flags hold from loses it and gains to.
void replaceFlag(RouteEntries& pieces, uint32_t from, uint32_t to);
/// Every piece loses the bits of mask.
void clearFlags(RouteEntries& pieces, uint32_t mask);

/// The absolute difference of two time positions.
inline uint64_t timeDistance(uint64_t a, uint64_t b) { return a < b ? b - a : a - b; }

}  // namespace chart
