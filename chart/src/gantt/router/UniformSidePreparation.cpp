// Records whose two sides each lie on one edge kind, and the shape preparations that describe one
// connection in the context and dispatch it.
#include "gantt/router/LinkRouterEngine.h"
#include "gantt/router/RoutePreparations.h"
#include "gantt/router/RouteSideFields.h"

namespace chart {

namespace {

using Preparation = void (*)(LinkRouterEngine&, LinkRecord&, RouteContext&);

// One row of the table in prepareUniform: both size flags and the edge test must hold before
// prepare runs. A false flag asks for exactly one, so zero does not fit.
struct Shape {
  bool manyStarts;
  bool manyArrivals;
  bool (*matches)(const AnchorCounts&);
  Preparation prepare;
};

}  // namespace

// The context is filled by edge kind, but the dispatch key names the start side first; the other
// shape preparations keep to the same order.
void prepareManyToMany(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  setBeginBus(router, context, verticalWith(record.verticals, RouteFlags::kBeginBus, true),
              record.fromAnchors);
  setEndBus(router, context, verticalWith(record.verticals, RouteFlags::kEndBus, true),
            record.toAnchors);
  router.dispatchRoute(record, context, {DispatchKey::BeginBus, DispatchKey::EndBus});
}

// The starts lie on End edges here, so the Begin bus gets toAnchors, the End bus gets fromAnchors,
// and the key is turned round.
void prepareManyToManyMirrored(LinkRouterEngine& router, LinkRecord& record,
                               RouteContext& context) {
  setBeginBus(router, context, verticalWith(record.verticals, RouteFlags::kBeginBus, true),
              record.toAnchors);
  setEndBus(router, context, verticalWith(record.verticals, RouteFlags::kEndBus, true),
            record.fromAnchors);
  router.dispatchRoute(record, context, {DispatchKey::EndBus, DispatchKey::BeginBus});
}

void prepareManyToOne(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  setBeginBus(router, context, verticalWith(record.verticals, RouteFlags::kBeginBus, false),
              record.fromAnchors);
  // On false nothing is dispatched, and the flag exchange below is skipped too.
  if (!setEndPort(router, context, record.toAnchors, false)) return;
  router.dispatchRoute(record, context, {DispatchKey::BeginBus, DispatchKey::EndPort});
  // The port receives the links here, so its lead must be marked as an arrival and not as a stub.
  // This has to follow the dispatch, since the strategies add their horizontals to the record
  // there.
  replaceFlag(record.horizontals, RouteFlags::kEndSideStub, RouteFlags::kEndSideArrival);
}

void prepareManyToOneMirrored(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  if (!setBeginPort(router, context, record.toAnchors, false)) return;
  setEndBus(router, context, verticalWith(record.verticals, RouteFlags::kEndBus, false),
            record.fromAnchors);
  router.dispatchRoute(record, context, {DispatchKey::EndBus, DispatchKey::BeginPort});
  // The arriving port sits on a Begin edge, so the Begin-side flag is the one exchanged.
  replaceFlag(record.horizontals, RouteFlags::kBeginSideStub, RouteFlags::kBeginSideArrival);
}

// The single port is the start side, so its lead keeps the stub flag and no exchange follows.
void prepareOneToMany(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  if (!setBeginPort(router, context, record.fromAnchors, true)) return;
  setEndBus(router, context, verticalWith(record.verticals, RouteFlags::kEndBus, false),
            record.toAnchors);
  router.dispatchRoute(record, context, {DispatchKey::BeginPort, DispatchKey::EndBus});
}

void prepareOneToManyMirrored(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  setBeginBus(router, context, verticalWith(record.verticals, RouteFlags::kBeginBus, false),
              record.toAnchors);
  // The last argument is true where the port's anchors are fromAnchors and false where they are
  // toAnchors.
  if (!setEndPort(router, context, record.fromAnchors, true)) return;
  router.dispatchRoute(record, context, {DispatchKey::EndPort, DispatchKey::BeginBus});
}

// Both ports must be set before the dispatch. The Begin port starts the link and keeps its stub
// flag; only the End side is turned into an arrival.
void prepareOneToOne(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  if (!setBeginPort(router, context, record.fromAnchors, true)) return;
  if (!setEndPort(router, context, record.toAnchors, false)) return;
  router.dispatchRoute(record, context, {DispatchKey::BeginPort, DispatchKey::EndPort});
  replaceFlag(record.horizontals, RouteFlags::kEndSideStub, RouteFlags::kEndSideArrival);
}

// The End port is the start here, so it leads the key although the Begin port is set first.
void prepareOneToOneMirrored(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  if (!setBeginPort(router, context, record.toAnchors, false)) return;
  if (!setEndPort(router, context, record.fromAnchors, true)) return;
  router.dispatchRoute(record, context, {DispatchKey::EndPort, DispatchKey::BeginPort});
  replaceFlag(record.horizontals, RouteFlags::kBeginSideStub, RouteFlags::kBeginSideArrival);
}

void prepareUniform(LinkRouterEngine& router, LinkRecord& record, RouteContext& context,
                    const AnchorCounts& counts) {
  // The groups run before a shape is picked, because the shapes look up their buses in
  // record.verticals. For example, two starts on Begin edges and one arrival on an End edge give
  // nBB 2 and nEE 1: only the Begin group runs, and the third row then leads to prepareManyToOne.
  if (counts.nBB + counts.nEB > 1) prepareBeginGroup(router, record, context);
  if (counts.nBE + counts.nEE > 1) prepareEndGroup(router, record, context);
  // The first matching row names the shape; none matches when both sides lie on one edge kind,
  // which the edge groups above have routed.
  static const Shape kShapes[] = {
      {true, true, [](const AnchorCounts& c) { return c.nBE == 0 && c.nEB == 0; },
       &prepareManyToMany},
      {true, true, [](const AnchorCounts& c) { return c.nBB == 0 && c.nEE == 0; },
       &prepareManyToManyMirrored},
      {true, false, [](const AnchorCounts& c) { return c.nBE == 0 && c.nEE == 1; },
       &prepareManyToOne},
      {true, false, [](const AnchorCounts& c) { return c.nBB == 0 && c.nEB == 1; },
       &prepareManyToOneMirrored},
      {false, true, [](const AnchorCounts& c) { return c.nBB == 1 && c.nEB == 0; },
       &prepareOneToMany},
      {false, true, [](const AnchorCounts& c) { return c.nBE == 1 && c.nEE == 0; },
       &prepareOneToManyMirrored},
      {false, false, [](const AnchorCounts& c) { return c.nBB == 1 && c.nEE == 1; },
       &prepareOneToOne},
      {false, false, [](const AnchorCounts& c) { return c.nBE == 1 && c.nEB == 1; },
       &prepareOneToOneMirrored},
  };
  const int starts = counts.starts();
  const int arrivals = counts.arrivals();
  for (const Shape& shape : kShapes) {
    // A count of zero fits neither branch, so a record without starts or without arrivals passes
    // through the loop undispatched.
    const bool startsFit = shape.manyStarts ? starts > 1 : starts == 1;
    const bool arrivalsFit = shape.manyArrivals ? arrivals >= 2 : arrivals == 1;
    if (startsFit && arrivalsFit && shape.matches(counts)) {
      shape.prepare(router, record, context);
      return;
    }
  }
}

}  // namespace chart
