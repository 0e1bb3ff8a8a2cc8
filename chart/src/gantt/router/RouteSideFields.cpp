/*
 * Picks anchors and vertical pieces out of lists, and fills the begin or end half of the route
 * context from them. The bus setters scan the bars of the anchors they are given for the outermost
 * top and bottom; the port setters take the first anchor on their own edge kind and look up its
 * port and bar. Bars and ports come from the router, and the results end up in the context.
 */
#include "gantt/router/RouteSideFields.h"

#include <climits>
#include <utility>

#include "gantt/router/LinkRouterEngine.h"

namespace chart {

// The pointer returned aims into the caller's list, so it must not outlive that list or a change
// to it.
const LinkAnchor* firstOnEdge(const LinkAnchors& anchors, bool beginEdge) {
  for (const LinkAnchor& anchor : anchors)
    if (anchor.isBegin() == beginEdge) return &anchor;
  return nullptr;
}

const LinkAnchor* lastOnEdge(const LinkAnchors& anchors, bool beginEdge) {
  const LinkAnchor* found = nullptr;
  // No early exit: each match replaces the one before, so the last one stays.
  for (const LinkAnchor& anchor : anchors)
    if (anchor.isBegin() == beginEdge) found = &anchor;
  return found;
}

LinkAnchors anchorsOnEdge(const LinkAnchors& anchors, bool beginEdge) {
  LinkAnchors result;
  for (const LinkAnchor& anchor : anchors)
    if (anchor.isBegin() == beginEdge) result.push_back(anchor);
  return result;
}

RouteEntry verticalWith(const RouteEntries& verticals, uint32_t flag, bool last) {
  const RouteEntry* found = nullptr;
  for (const RouteEntry& piece : verticals) {
    // A mask of several bits matches when at least one is set: flag 6 accepts a piece whose flags
    // are 2.
    if ((piece.flags & flag) == 0) continue;
    found = &piece;
    if (!last) break;
  }
  // Returned by value, so the result does not depend on the list afterwards.
  return found ? *found : RouteEntry{};
}

namespace {

struct BusSide {
  BarRecord topBar;
  BarRecord bottomBar;
};

BusSide busSideOf(LinkRouterEngine& router, const LinkAnchors& anchors) {
  BusSide side;
  // These limits let the first bar win both comparisons. The strict tests then keep the earlier
  // bar on a tie: for bars 10-20, 10-40 and 30-40 the top bar is the first and the bottom bar the
  // second. Without anchors both bars stay default-constructed.
  int32_t top = INT_MAX;
  int32_t bottom = INT_MIN;
  for (const LinkAnchor& anchor : anchors) {
    const BarRecord& bar = router.bar(anchor.intervalId);
    if (bar.upper() < top) {
      top = bar.upper();
      side.topBar = bar;
    }
    if (bar.lower() > bottom) {
      bottom = bar.lower();
      side.bottomBar = bar;
    }
  }
  return side;
}

}  // namespace

void setBeginBus(LinkRouterEngine& router, RouteContext& context, const RouteEntry& bus,
                 const LinkAnchors& anchors) {
  BusSide side = busSideOf(router, anchors);
  context.beginBus = bus;
  // The row keys are read before the bars are moved out of side; the other way round they would
  // come from moved-from records.
  context.beginTopRow = side.topBar.rowKey;
  context.beginBottomRow = side.bottomBar.rowKey;
  context.beginTopBar = std::move(side.topBar);
  context.beginBottomBar = std::move(side.bottomBar);
}

void setEndBus(LinkRouterEngine& router, RouteContext& context, const RouteEntry& bus,
               const LinkAnchors& anchors) {
  BusSide side = busSideOf(router, anchors);
  context.endBus = bus;
  context.endTopRow = side.topBar.rowKey;
  context.endBottomRow = side.bottomBar.rowKey;
  context.endTopBar = std::move(side.topBar);
  context.endBottomBar = std::move(side.bottomBar);
}

bool setBeginPort(LinkRouterEngine& router, RouteContext& context, const LinkAnchors& anchors,
                  bool isStart) {
  const LinkAnchor* anchor = firstOnEdge(anchors, true);
  if (!anchor) return false;
  context.beginPort = isStart ? router.startPort(*anchor) : router.arrivalPort(*anchor);
  context.beginBar = router.bar(anchor->intervalId);
  context.beginBarRow = context.beginBar.rowKey;
  return true;
}

bool setEndPort(LinkRouterEngine& router, RouteContext& context, const LinkAnchors& anchors,
                bool isStart) {
  const LinkAnchor* anchor = firstOnEdge(anchors, false);
  if (!anchor) return false;
  context.endPort = isStart ? router.startPort(*anchor) : router.arrivalPort(*anchor);
  context.endBar = router.bar(anchor->intervalId);
  context.endBarRow = context.endBar.rowKey;
  return true;
}

}  // namespace chart
