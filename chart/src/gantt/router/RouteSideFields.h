#pragma once
// What the preparations write into the context for one side of a problem.
#include "gantt/router/LinkRecord.h"
#include "gantt/router/RouteContext.h"

namespace chart {

class LinkRouterEngine;

/// The first anchor on a Begin edge (beginEdge) or on an End edge; null when there is none.
const LinkAnchor* firstOnEdge(const LinkAnchors& anchors, bool beginEdge);
/// The last such anchor; null when there is none.
const LinkAnchor* lastOnEdge(const LinkAnchors& anchors, bool beginEdge);
/// The anchors on one edge kind, in order.
LinkAnchors anchorsOnEdge(const LinkAnchors& anchors, bool beginEdge);

/// The first (or last) vertical holding flag, or an empty piece.
RouteEntry verticalWith(const RouteEntries& verticals, uint32_t flag, bool last);

/// A bus side: the bus and, among the anchors' bars, the first with the smallest top and the
/// first with the largest bottom, with their rows.
void setBeginBus(LinkRouterEngine& router, RouteContext& context, const RouteEntry& bus,
                 const LinkAnchors& anchors);
void setEndBus(LinkRouterEngine& router, RouteContext& context, const RouteEntry& bus,
               const LinkAnchors& anchors);

/// A port side: the port of the first anchor on the side's edge kind, where it leaves (isStart)
/// or arrives, and its bar; false, with nothing set, when there is no such anchor.
bool setBeginPort(LinkRouterEngine& router, RouteContext& context, const LinkAnchors& anchors,
                  bool isStart);
bool setEndPort(LinkRouterEngine& router, RouteContext& context, const LinkAnchors& anchors,
                bool isStart);

}  // namespace chart
