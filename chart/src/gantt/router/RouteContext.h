#pragma once
// The one description of a routing problem that the preparations fill before each dispatch.
#include <cstdint>
#include <vector>

#include "gantt/router/BarRecord.h"
#include "gantt/router/RouteEntry.h"
#include "platform/core/Date.h"

namespace chart {

class LinkRouterEngine;

/// One member of an edge group: the anchors of a record on one edge kind, joined among themselves.
struct EdgeGroupMember {
  uint64_t intervalId = 0;
  uint64_t rowKey = 0;
  RoutePoint port;
  /// The bar's bottom and top edges.
  int32_t lowerY = 0;
  int32_t upperY = 0;
  /// 1 for a start anchor of the record, 0 for an arrival anchor.
  uint8_t isStart = 0;
  /// 0 only when the bar is the outermost of its row on the group's side and no other member of the
  /// group lies in that row.
  uint8_t blocked = 1;

  friend bool operator==(const EdgeGroupMember&, const EdgeGroupMember&) = default;
};

/// A problem's shape: the codes of its Begin-edge side and of its End-edge side (Side values).
struct DispatchKey {
  int32_t begin = 0;
  int32_t end = 0;

  /// 0 an all-Begin-edge group, 1 a Begin-edge bus, 2 one Begin-edge anchor, 3 an all-End-edge
  /// group, 4 an End-edge bus, 5 one End-edge anchor.
  enum Side : int32_t {
    BeginGroup = 0,
    BeginBus = 1,
    BeginPort = 2,
    EndGroup = 3,
    EndBus = 4,
    EndPort = 5
  };

  DispatchKey swapped() const { return {end, begin}; }
  friend auto operator<=>(const DispatchKey&, const DispatchKey&) = default;
};

/// Fields that a dispatch does not set keep the value of an earlier dispatch of the same pass;
/// the Begin-side fields always describe the Begin-edge side, whichever side the link starts on.
struct RouteContext {
  LinkRouterEngine* router = nullptr;
  int32_t plotBottom = 0;
  int32_t plotTop = 0;
  core::Date shownBegin;
  core::Date shownEnd;
  RoutePoint beginPort;
  RoutePoint endPort;
  RouteEntry beginBus;
  RouteEntry beginBus2;
  RouteEntry endBus;
  RouteEntry endBus2;
  BarRecord beginBar;
  uint64_t beginBarRow = 0;
  BarRecord endBar;
  uint64_t endBarRow = 0;
  BarRecord beginTopBar;
  BarRecord beginBottomBar;
  uint64_t beginTopRow = 0;
  uint64_t beginBottomRow = 0;
  BarRecord endTopBar;
  BarRecord endBottomBar;
  uint64_t endTopRow = 0;
  uint64_t endBottomRow = 0;
  /// Microseconds of the router's clock when the pass's budget started.
  uint64_t startTime = 0;
  int32_t stubLengthPx = 0;
  int32_t lineSpacingPx = 0;
  /// The bar height / 6, rounded half away from zero.
  int32_t spacing = 0;
  /// The two pixel sizes as time distances.
  uint64_t stubLength = 0;
  uint64_t lineSpacing = 0;
  std::vector<EdgeGroupMember> beginGroup;
  std::vector<EdgeGroupMember> endGroup;
};

}  // namespace chart
