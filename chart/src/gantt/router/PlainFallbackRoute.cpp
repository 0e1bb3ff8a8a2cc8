/*
 * Joins a begin side and an end side by one horizontal at a shared level and a vertical from that
 * level to each side's join height, with a lead for each side that is a port. Both kinds of side
 * are first reduced to a SideEnd, so the level and the verticals are worked out alike for every
 * accepted pairing. The record is touched only after the key is accepted, so a refusal leaves it
 * unchanged.
 */
#include "gantt/router/PlainFallbackRoute.h"

#include <algorithm>
#include <climits>

#include "gantt/router/StrategySearch.h"

namespace chart {

namespace {

/// Where the route leaves one side: the time of its vertical, the height the vertical must reach
/// there and the highest top of the side's bars and bus.
struct SideEnd {
  uint64_t x = 0;
  int32_t joinY = 0;
  int32_t top = 0;
};

// Also appends lead to horizontals, so the order of the calls sets the order of the leads: begin
// before end.
SideEnd portSide(const RoutePoint& port, const BarRecord& bar, uint64_t x, RouteEntry lead, RouteEntries& horizontals) {
  horizontals.push_back(lead);
  return {x, port.y, std::min(port.y, bar.upper())};
}

SideEnd busSide(const RouteEntry& bus, const BarRecord& topBar) {
  return {bus.left(), bus.upper(), std::min(bus.upper(), topBar.upper())};
}

}  // namespace

bool layPlainFallback(LinkRecord& record, const RouteContext& context, DispatchKey key) {
  const bool beginIsPort = key.begin == DispatchKey::BeginPort;
  const bool endIsPort = key.end == DispatchKey::EndPort;
  if (!beginIsPort && key.begin != DispatchKey::BeginBus) return false;
  if (!endIsPort && key.end != DispatchKey::EndBus) return false;

  RouteEntries horizontals;
  // Time positions wrap as unsigned values, as every search's steps do.
  const SideEnd begin =
      beginIsPort ? portSide(context.beginPort, context.beginBar, context.beginPort.time - context.stubLength,
                             horizontalPiece(context.beginPort.time - context.stubLength, context.beginPort.time,
                                             context.beginPort.y, context.beginBarRow, RouteFlags::kBeginSideStub),
                             horizontals)
                  : busSide(context.beginBus, context.beginTopBar);
  const SideEnd end =
      endIsPort ? portSide(context.endPort, context.endBar, context.endPort.time + context.stubLength,
                           horizontalPiece(context.endPort.time, context.endPort.time + context.stubLength,
                                           context.endPort.y, context.endBarRow, RouteFlags::kEndSideStub),
                           horizontals)
                : busSide(context.endBus, context.endTopBar);
  int32_t level = 0;
  // Smaller y is higher: tops 40 and 60 with spacing 10 give level 30. Negative spacing counts as
  // 0, and a result below the int range is held at INT_MIN.
  if (__builtin_sub_overflow(std::min(begin.top, end.top), std::max(context.lineSpacingPx, 0), &level)) level = INT_MIN;

  horizontals.push_back(hPiece(begin.x, level, end.x));
  record.horizontals.insert(record.horizontals.end(), horizontals.begin(), horizontals.end());
  record.verticals.push_back(vPiece(begin.x, level, begin.joinY, RouteFlags::kBeginBus));
  record.verticals.push_back(vPiece(end.x, level, end.joinY, RouteFlags::kEndBus));
  return true;
}

}  // namespace chart
