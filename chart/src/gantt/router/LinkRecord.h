#pragma once
// The unit of routing handed between the layout engine and the router.
#include <cstdint>
#include <vector>

#include "gantt/GanttDataInterfaces.h"
#include "gantt/router/RouteEntry.h"
#include "platform/com/ComPtr.h"

namespace chart {

/// One end of a link: the interval whose bar it touches and the edge (exactly one flag is 1).
struct LinkAnchor {
  uint64_t intervalId = 0;
  uint8_t onBeginEdge = 0;
  uint8_t onEndEdge = 0;

  bool isBegin() const { return onBeginEdge == 1; }
  friend auto operator<=>(const LinkAnchor&, const LinkAnchor&) = default;
};

using LinkAnchors = std::vector<LinkAnchor>;
using RoutePolyline = std::vector<RoutePoint>;

/// One connector drawing that serves one or more links: where they start and arrive, the route's
/// pieces, the polylines from start ports to arrival ports (the arrival port first) and a counted
/// reference on every link drawn. Copies copy all six lists; the links gain a reference each.
struct LinkRecord {
  LinkAnchors fromAnchors;
  LinkAnchors toAnchors;
  RouteEntries horizontals;
  RouteEntries verticals;
  std::vector<RoutePolyline> polylines;
  std::vector<com::ComPtr<IGanttChartLink>> links;
};

/// The anchors of a link's start and arrival by its type: 0 BeginEnd, 1 BeginBegin, 2 EndBegin,
/// 3 EndEnd; any other value is read as 3.
LinkAnchor startAnchorOf(uint64_t intervalId, int32_t linkType);
LinkAnchor arrivalAnchorOf(uint64_t intervalId, int32_t linkType);

}  // namespace chart
