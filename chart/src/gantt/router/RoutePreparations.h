#pragma once
// The preparations that cut a link record into routing problems and dispatch them.
#include <cstdint>

#include "gantt/router/LinkRecord.h"
#include "gantt/router/RouteContext.h"

namespace chart {

class LinkRouterEngine;

/// The anchor counts of a record: starts on Begin and End edges, arrivals on Begin and End edges.
struct AnchorCounts {
  int nBB = 0;
  int nBE = 0;
  int nEB = 0;
  int nEE = 0;

  int starts() const { return nBB + nBE; }
  int arrivals() const { return nEB + nEE; }
  /// Whether the starts lie on one edge kind and the arrivals on one edge kind.
  bool isUniform() const { return (nBB == 0 || nBE == 0) && (nEB == 0 || nEE == 0); }
};

AnchorCounts countAnchors(const LinkRecord& record);

/// A record whose two sides each lie on one edge kind: its edge groups, then the one connection
/// of its shape.
void prepareUniform(LinkRouterEngine& router, LinkRecord& record, RouteContext& context,
                    const AnchorCounts& counts);

/// The shape preparations: they fill the context's fields of their key and dispatch. The mirrored
/// ones describe the arrival side as the Begin side.
void prepareManyToMany(LinkRouterEngine& router, LinkRecord& record, RouteContext& context);
void prepareManyToManyMirrored(LinkRouterEngine& router, LinkRecord& record, RouteContext& context);
void prepareManyToOne(LinkRouterEngine& router, LinkRecord& record, RouteContext& context);
void prepareManyToOneMirrored(LinkRouterEngine& router, LinkRecord& record, RouteContext& context);
void prepareOneToMany(LinkRouterEngine& router, LinkRecord& record, RouteContext& context);
void prepareOneToManyMirrored(LinkRouterEngine& router, LinkRecord& record, RouteContext& context);
void prepareOneToOne(LinkRouterEngine& router, LinkRecord& record, RouteContext& context);
void prepareOneToOneMirrored(LinkRouterEngine& router, LinkRecord& record, RouteContext& context);

/// The edge groups: the record's anchors on Begin edges (key (0,0)) or on End edges (key (3,3)),
/// joined among themselves when there are at least two.
void prepareBeginGroup(LinkRouterEngine& router, LinkRecord& record, RouteContext& context);
void prepareEndGroup(LinkRouterEngine& router, LinkRecord& record, RouteContext& context);

/// A record whose starts or arrivals lie on both edge kinds: each side joined within itself, the
/// overlapping pieces merged, then the two sides connected.
void prepareMixed(LinkRouterEngine& router, LinkRecord& record, RouteContext& context,
                  const AnchorCounts& counts);

/// A copy of a followed by each piece of b that equals no piece already in the result.
RouteEntries unionPieces(const RouteEntries& a, const RouteEntries& b);

}  // namespace chart
