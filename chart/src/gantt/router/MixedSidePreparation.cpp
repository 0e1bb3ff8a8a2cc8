// Records whose starts or arrivals lie on both edge kinds: each side joined within itself, the
// overlaps merged, then the start side connected to the arrival side.
#include <cstdint>
#include <limits>
#include <optional>

#include "gantt/router/LinkRouterEngine.h"
#include "gantt/router/RoutePreparations.h"
#include "gantt/router/RouteSideFields.h"

namespace chart {

namespace {

// Stands for a missing anchor or bus. As the largest value it loses to every smaller real
// distance.
constexpr uint64_t kNoDistance = std::numeric_limits<uint64_t>::max();

using Preparation = void (*)(LinkRouterEngine&, LinkRecord&, RouteContext&);

// Copies of the pieces that join one side, starts or arrivals, within itself. The record holds
// these pieces too, and mergeOverlaps works on both. connectSides later reads from these lists how
// far each side is joined.
struct SideLists {
  RouteEntries horizontals;
  RouteEntries verticals;
};

bool isMarked(const RouteEntry& piece) { return (piece.flags & RouteFlags::kAnyBus) != 0; }

/// Adds the pieces of a temporary record to the record and to the side's lists.
void absorb(LinkRecord& record, SideLists& side, const LinkRecord& temporary) {
  record.horizontals = unionPieces(record.horizontals, temporary.horizontals);
  side.horizontals = unionPieces(side.horizontals, temporary.horizontals);
  record.verticals = unionPieces(record.verticals, temporary.verticals);
  side.verticals = unionPieces(side.verticals, temporary.verticals);
}

void absorb(LinkRecord& record, const LinkRecord& temporary) {
  record.horizontals = unionPieces(record.horizontals, temporary.horizontals);
  record.verticals = unionPieces(record.verticals, temporary.verticals);
}

// The side-joining preparations: shape preparations with other ports and other flag changes.

void prepareStartManyToOne(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  // The record here is the joint one built by joinSide: fromAnchors holds the Begin-edge anchors
  // and toAnchors the End-edge ones, and all of them are starts. That is why the End port is asked
  // for with true, as for a start.
  setBeginBus(router, context, verticalWith(record.verticals, RouteFlags::kBeginBus, false),
              record.fromAnchors);
  if (!setEndPort(router, context, record.toAnchors, true)) return;
  router.dispatchRoute(record, context, {DispatchKey::BeginBus, DispatchKey::EndPort});
  // Both ends of this connection are starts, so the stub marks are removed; the arrival versions
  // turn the same marks into arrival flags through markArrivalStubs.
  clearFlags(record.horizontals, RouteFlags::kEndSideStub | RouteFlags::kBeginSideStub);
}

void prepareSideOneToMany(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  if (!setBeginPort(router, context, record.fromAnchors, true)) return;
  setEndBus(router, context, verticalWith(record.verticals, RouteFlags::kEndBus, false),
            record.toAnchors);
  router.dispatchRoute(record, context, {DispatchKey::BeginPort, DispatchKey::EndBus});
  clearFlags(record.horizontals, RouteFlags::kEndSideStub | RouteFlags::kBeginSideStub);
}

void prepareStartOneToOne(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  if (!setBeginPort(router, context, record.fromAnchors, true)) return;
  if (!setEndPort(router, context, record.toAnchors, true)) return;
  router.dispatchRoute(record, context, {DispatchKey::BeginPort, DispatchKey::EndPort});
  clearFlags(record.horizontals, RouteFlags::kEndSideStub | RouteFlags::kBeginSideStub);
}

void markArrivalStubs(RouteEntries& horizontals) {
  replaceFlag(horizontals, RouteFlags::kEndSideStub, RouteFlags::kEndSideArrival);
  replaceFlag(horizontals, RouteFlags::kBeginSideStub, RouteFlags::kBeginSideArrival);
}

void prepareArrivalManyToOne(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  setBeginBus(router, context, verticalWith(record.verticals, RouteFlags::kBeginBus, false),
              record.fromAnchors);
  if (!setEndPort(router, context, record.toAnchors, false)) return;
  router.dispatchRoute(record, context, {DispatchKey::BeginBus, DispatchKey::EndPort});
  markArrivalStubs(record.horizontals);
}

void prepareArrivalOneToOne(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  if (!setBeginPort(router, context, record.fromAnchors, false)) return;
  if (!setEndPort(router, context, record.toAnchors, false)) return;
  router.dispatchRoute(record, context, {DispatchKey::BeginPort, DispatchKey::EndPort});
  markArrivalStubs(record.horizontals);
}

// The bus preparations: a port to a bus, or two buses, of the record they are given.

void prepareBuses(LinkRouterEngine& router, LinkRecord& record, RouteContext& context,
                  bool beginEdge) {
  const uint32_t flag = beginEdge ? RouteFlags::kBeginBus : RouteFlags::kEndBus;
  const RouteEntry* first = nullptr;
  const RouteEntry* second = nullptr;
  for (const RouteEntry& piece : record.verticals) {
    if ((piece.flags & flag) == 0) continue;
    if (!first) {
      first = &piece;
      continue;
    }
    second = &piece;
    break;
  }
  // With fewer than two verticals of this mark nothing is routed, and a third or later one is
  // ignored. connectBuses leaves marks on one vertical of each side before it comes here.
  if (!second) return;
  // Orders the pair by time whatever their order in the list: buses found at 90 and then 40 give
  // beginBus at 40 and beginBus2 at 90.
  if (second->left() < first->left()) std::swap(first, second);
  (beginEdge ? context.beginBus : context.endBus) = *first;
  (beginEdge ? context.beginBus2 : context.endBus2) = *second;
  const int32_t code = beginEdge ? DispatchKey::BeginBus : DispatchKey::EndBus;
  router.dispatchRoute(record, context, {code, code});
}

void prepareBeginBuses(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  prepareBuses(router, record, context, true);
}

void prepareEndBuses(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  prepareBuses(router, record, context, false);
}

void prepareBusToPort(LinkRouterEngine& router, LinkRecord& record, RouteContext& context,
                      bool beginEdge) {
  // The bus and the port lie on the same edge kind, and the anchor counts tell which side the port
  // is on: three starts and one arrival make it an arrival port, one start and three arrivals a
  // start port. With one anchor on each side, or several on both, nothing is routed, although the
  // context already has its bus set.
  const uint32_t bus = beginEdge ? RouteFlags::kBeginBus : RouteFlags::kEndBus;
  const uint32_t stub = beginEdge ? RouteFlags::kBeginSideStub : RouteFlags::kEndSideStub;
  const uint32_t arrival = beginEdge ? RouteFlags::kBeginSideArrival : RouteFlags::kEndSideArrival;
  (beginEdge ? context.beginBus : context.endBus) = verticalWith(record.verticals, bus, false);
  const DispatchKey key = beginEdge ? DispatchKey{DispatchKey::BeginBus, DispatchKey::BeginPort}
                                    : DispatchKey{DispatchKey::EndBus, DispatchKey::EndPort};
  auto setPort = beginEdge ? &setBeginPort : &setEndPort;
  const std::size_t starts = record.fromAnchors.size();
  const std::size_t arrivals = record.toAnchors.size();
  if (starts > 1 && arrivals == 1) {
    if (!setPort(router, context, record.toAnchors, false)) return;
    router.dispatchRoute(record, context, key);
    replaceFlag(record.horizontals, stub, arrival);
  } else if (starts == 1 && arrivals >= 2) {
    if (!setPort(router, context, record.fromAnchors, true)) return;
    router.dispatchRoute(record, context, key);
    clearFlags(record.horizontals, stub);
  }
}

void prepareBeginBusToPort(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  prepareBusToPort(router, record, context, true);
}

void prepareEndBusToPort(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  prepareBusToPort(router, record, context, false);
}

/// The marked vertical nearest to t (the first of equals) and its distance; none without marks.
std::optional<std::size_t> nearestBus(const RouteEntries& verticals, uint64_t t,
                                      uint64_t& distance) {
  std::optional<std::size_t> winner;
  distance = kNoDistance;
  for (std::size_t index = 0; index < verticals.size(); ++index) {
    if (!isMarked(verticals[index])) continue;
    const uint64_t d = timeDistance(verticals[index].left(), t);
    // The first marked vertical wins whatever its distance, so there is a winner whenever there is
    // a mark. With marks at 30 and 70 and t = 50 both are 20 away, and the one listed first stays.
    if (!winner || d < distance) {
      winner = index;
      distance = d;
    }
  }
  return winner;
}

/// Keeps one mark on a vertical with both: the End-edge bus's when it lies before t.
void keepOneMark(RouteEntry& piece, bool keepEndBus) {
  // A vertical has both marks when mergeOverlaps has joined a Begin bus with an End bus. One mark
  // has to go, since busConnection tests the Begin mark alone and would take such a vertical for a
  // Begin bus every time.
  if ((piece.flags & RouteFlags::kAnyBus) != RouteFlags::kAnyBus) return;
  piece.flags &= ~(keepEndBus ? RouteFlags::kBeginBus : RouteFlags::kEndBus);
}

/// Chooses the bus for a port at time t: the nearest marked vertical wins, every other vertical
/// loses its marks; none (nothing stripped) when no vertical is marked.
std::optional<std::size_t> chooseBus(RouteEntries& verticals, uint64_t t) {
  uint64_t distance = 0;
  const std::optional<std::size_t> winner = nearestBus(verticals, t, distance);
  if (!winner) return winner;
  // The preparations look up their bus by its mark, so a second marked vertical could be taken for
  // the winner. With marks at 30 and 70 and a port at 60, the one at 70 wins and the one at 30 is
  // stripped. If the winner had both marks it keeps Begin, as 70 is not before 60.
  for (std::size_t index = 0; index < verticals.size(); ++index)
    if (index != *winner) verticals[index].flags &= ~RouteFlags::kAnyBus;
  keepOneMark(verticals[*winner], verticals[*winner].left() < t);
  return winner;
}

/// The preparation that connects a port on one edge kind to a bus of the given mark.
Preparation busConnection(bool portOnBegin, uint32_t winnerFlags, bool portIsStart) {
  // Expects a winner with a single mark, as chooseBus leaves it; without the Begin mark it counts
  // as an End bus. Where port and bus share an edge kind, prepareBusToPort tells start from
  // arrival by the anchor counts; otherwise portIsStart decides here.
  const bool beginBus = (winnerFlags & RouteFlags::kBeginBus) != 0;
  if (portOnBegin) {
    if (beginBus) return &prepareBeginBusToPort;
    return portIsStart ? &prepareOneToMany : &prepareManyToOneMirrored;
  }
  if (!beginBus) return &prepareEndBusToPort;
  return portIsStart ? &prepareOneToManyMirrored : &prepareManyToOne;
}

/// The preparation of one link between a start and an arrival on the given edges.
Preparation singleConnection(bool startOnBegin, bool arrivalOnBegin) {
  if (startOnBegin) return arrivalOnBegin ? &prepareBeginGroup : &prepareOneToOne;
  return arrivalOnBegin ? &prepareOneToOneMirrored : &prepareEndGroup;
}

uint64_t portTimeDistance(uint64_t t, const LinkAnchor* anchor,
                          RoutePoint (LinkRouterEngine::*port)(const LinkAnchor&) const,
                          const LinkRouterEngine& router) {
  return anchor ? timeDistance(t, (router.*port)(*anchor).time) : kNoDistance;
}

// Works in two steps: each edge kind with more than one anchor is joined as a group, then the two
// kinds are joined to each other. onBegin and onEnd are the numbers of this side's anchors on each
// edge kind.
void joinSide(LinkRouterEngine& router, LinkRecord& record, RouteContext& context, SideLists& side,
              bool isStart, int onBegin, int onEnd) {
  const LinkAnchors& anchors = isStart ? record.fromAnchors : record.toAnchors;
  for (bool beginEdge : {true, false}) {
    if ((beginEdge ? onBegin : onEnd) <= 1) continue;
    LinkRecord group;
    (isStart ? group.fromAnchors : group.toAnchors) = anchors;
    (beginEdge ? prepareBeginGroup : prepareEndGroup)(router, group, context);
    absorb(record, side, group);
  }
  // The joint record begins with the groups' pieces, so the preparation can find the buses just
  // made. Its two anchor lists separate edge kinds, not directions: Begin-edge anchors go into
  // fromAnchors even when the side consists of arrivals.
  LinkRecord joint;
  joint.horizontals = side.horizontals;
  joint.verticals = side.verticals;
  joint.fromAnchors = anchorsOnEdge(anchors, true);
  joint.toAnchors = anchorsOnEdge(anchors, false);
  Preparation prepare = nullptr;
  if (onBegin > 1 && onEnd > 1)
    prepare = &prepareManyToMany;
  else if (onBegin > 1 && onEnd == 1)
    prepare = isStart ? &prepareStartManyToOne : &prepareArrivalManyToOne;
  else if (onBegin == 1 && onEnd > 1)
    prepare = &prepareSideOneToMany;
  else if (onBegin == 1 && onEnd == 1)
    prepare = isStart ? &prepareStartOneToOne : &prepareArrivalOneToOne;
  // With counts such as 3 and 0 no preparation is chosen: the group step has already joined the
  // side, and the joint record holds only pieces absorbed before.
  if (prepare) prepare(router, joint, context);
  absorb(record, side, joint);
}

/// Merges, in passes until none merges, the pieces of one kind that lie on one line and overlap
/// or touch; the copies in the two side lists follow.
template <class Line, class Start, class End, class Stretch>
void mergeOverlaps(RouteEntries& pieces, RouteEntries& startList, RouteEntries& arrivalList,
                   Line line, Start start, End end, Stretch stretch) {
  auto firstEqual = [](RouteEntries& list, const RouteEntry& piece) {
    for (std::size_t index = 0; index < list.size(); ++index)
      if (list[index] == piece) return std::optional<std::size_t>(index);
    return std::optional<std::size_t>();
  };
  auto update = [&](RouteEntries& list, const RouteEntry& oldI, const RouteEntry& oldJ,
                    const RouteEntry& merged) {
    const std::optional<std::size_t> i = firstEqual(list, oldI);
    const std::optional<std::size_t> j = firstEqual(list, oldJ);
    if (i) list[*i] = merged;
    // Two equal old pieces are found at the same index; without the second test the merged piece
    // just written there would be erased.
    if (j && j != i) list.erase(list.begin() + static_cast<std::ptrdiff_t>(*j));
  };
  // A widened piece may reach one that was passed earlier in the same round, so rounds repeat
  // until one changes nothing. This ends because every merge makes pieces one shorter.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < pieces.size(); ++i)
      for (std::size_t j = 0; j < pieces.size();) {
        const RouteEntry& a = pieces[i];
        const RouteEntry& b = pieces[j];
        // The strict comparisons let touching pieces merge: 10 to 20 and 20 to 30 on one line
        // become 10 to 30, while 10 to 19 and 20 to 30 stay apart.
        if (j == i || line(a) != line(b) || start(a) > end(b) || end(a) < start(b)) {
          ++j;
          continue;
        }
        RouteEntry joined = a;
        stretch(joined, a, b);
        // The joined piece takes the flags of both, so a vertical may become Begin bus and End bus
        // at once; keepOneMark settles that later.
        joined.flags = a.flags | b.flags;
        const RouteEntry oldI = a;
        const RouteEntry oldJ = b;
        update(startList, oldI, oldJ, joined);
        update(arrivalList, oldI, oldJ, joined);
        pieces[i] = joined;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        // Erasing an earlier piece moves piece i down by one: with i = 2 and j = 0 the joined
        // piece is now at 1. j is not advanced, because the next piece has moved into its place.
        if (j < i) --i;
        merged = true;
      }
  }
}

// Horizontals share a line when their y is equal and are stretched in time; verticals share one
// when their time is equal and are stretched in y. A start piece and an arrival piece can merge
// with each other here as well.
void mergeSides(LinkRecord& record, SideLists& start, SideLists& arrival) {
  mergeOverlaps(
      record.horizontals, start.horizontals, arrival.horizontals,
      [](const RouteEntry& e) { return e.upper(); }, [](const RouteEntry& e) { return e.left(); },
      [](const RouteEntry& e) { return e.right(); },
      [](RouteEntry& joined, const RouteEntry& a, const RouteEntry& b) {
        joined.x1 = std::min(a.left(), b.left());
        joined.x2 = std::max(a.right(), b.right());
      });
  mergeOverlaps(
      record.verticals, start.verticals, arrival.verticals,
      [](const RouteEntry& e) { return e.left(); }, [](const RouteEntry& e) { return e.upper(); },
      [](const RouteEntry& e) { return e.lower(); },
      [](RouteEntry& joined, const RouteEntry& a, const RouteEntry& b) {
        joined.y1 = std::min(a.upper(), b.upper());
        joined.y2 = std::max(a.lower(), b.lower());
      });
}

/// One start or one arrival (the single side) joined to the other side, which has several anchors.
void connectSingle(LinkRouterEngine& router, LinkRecord& record, RouteContext& context,
                   bool singleIsStart) {
  const LinkAnchor single = singleIsStart ? record.fromAnchors.front() : record.toAnchors.front();
  const LinkAnchors& others = singleIsStart ? record.toAnchors : record.fromAnchors;
  const RoutePoint port = singleIsStart ? router.startPort(single) : router.arrivalPort(single);
  if (record.horizontals.size() == 1 && record.verticals.empty()) {
    // The other side is one horizontal: link the single anchor to the nearer of its two edge kinds.
    auto otherPort = singleIsStart ? &LinkRouterEngine::arrivalPort : &LinkRouterEngine::startPort;
    const uint64_t dE = portTimeDistance(port.time, lastOnEdge(others, false), otherPort, router);
    const uint64_t dB = portTimeDistance(port.time, lastOnEdge(others, true), otherPort, router);
    // A tie goes to the End edge. The distances are measured at the last anchor of each kind,
    // while the link uses the first anchor of the chosen kind.
    const bool otherOnBegin = dB < dE;
    const LinkAnchor* other = firstOnEdge(others, otherOnBegin);
    if (!other) return;
    const RouteEntry aside = record.horizontals.front();
    // The router's clearance tests also scan the pieces of the record being routed, so the side's
    // own horizontal could block the new link. It is taken out while the link is routed and put
    // back behind the link's horizontals afterwards.
    record.horizontals.clear();
    LinkRecord link;
    link.fromAnchors = {singleIsStart ? single : *other};
    link.toAnchors = {singleIsStart ? *other : single};
    const bool startOnBegin = link.fromAnchors.front().isBegin();
    const bool arrivalOnBegin = link.toAnchors.front().isBegin();
    singleConnection(startOnBegin, arrivalOnBegin)(router, link, context);
    record.horizontals = std::move(link.horizontals);
    record.horizontals.push_back(aside);
    record.verticals = std::move(link.verticals);
    return;
  }
  const std::optional<std::size_t> winner = chooseBus(record.verticals, port.time);
  if (!winner) return;
  busConnection(single.isBegin(), record.verticals[*winner].flags, singleIsStart)(router, record,
                                                                                  context);
}

/// Case S: each side is one horizontal; the nearest pairing of a start and an arrival edge kind
/// is linked. Ties go to Begin-Begin, then End-Begin, then Begin-End, then End-End.
void connectNearestPairing(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  struct Pairing {
    bool startOnBegin;
    bool arrivalOnBegin;
  };
  static const Pairing kPairings[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  const Pairing* best = nullptr;
  uint64_t bestDistance = kNoDistance;
  for (const Pairing& pairing : kPairings) {
    const LinkAnchor* start = lastOnEdge(record.fromAnchors, pairing.startOnBegin);
    const LinkAnchor* arrival = lastOnEdge(record.toAnchors, pairing.arrivalOnBegin);
    const uint64_t d = start && arrival ? timeDistance(router.startPort(*start).time,
                                                       router.arrivalPort(*arrival).time)
                                        : kNoDistance;
    // The first pairing is taken whatever its distance, so best is set after the loop even if no
    // pairing has both anchors. Starts at 100 (Begin) and 180 (End) with arrivals at 200 (Begin)
    // and 190 (End) are 100, 20, 90 and 10 apart in table order, so End-End wins.
    if (!best || d < bestDistance) {
      best = &pairing;
      bestDistance = d;
    }
  }
  const LinkAnchor* start = firstOnEdge(record.fromAnchors, best->startOnBegin);
  const LinkAnchor* arrival = firstOnEdge(record.toAnchors, best->arrivalOnBegin);
  if (!start || !arrival) return;
  LinkRecord link;
  link.fromAnchors = {*start};
  link.toAnchors = {*arrival};
  singleConnection(best->startOnBegin, best->arrivalOnBegin)(router, link, context);
  absorb(record, link);
}

/// Cases A and B: one side is a single horizontal; its nearer edge kind is connected to the
/// other side's bus.
void connectJoinedSide(LinkRouterEngine& router, LinkRecord& record, RouteContext& context,
                       bool joinedIsStart) {
  const LinkAnchors& anchors = joinedIsStart ? record.fromAnchors : record.toAnchors;
  auto port = joinedIsStart ? &LinkRouterEngine::startPort : &LinkRouterEngine::arrivalPort;
  const LinkAnchor* lastBegin = lastOnEdge(anchors, true);
  const LinkAnchor* lastEnd = lastOnEdge(anchors, false);
  uint64_t dB = kNoDistance;
  uint64_t dE = kNoDistance;
  // Only the distances are wanted at this point. chooseBus would strip marks, so it has to wait
  // until the edge kind is chosen.
  if (lastBegin) nearestBus(record.verticals, (router.*port)(*lastBegin).time, dB);
  if (lastEnd) nearestBus(record.verticals, (router.*port)(*lastEnd).time, dE);
  const bool onBegin = dB < dE;
  const LinkAnchor* chosen = onBegin ? lastBegin : lastEnd;
  if (!chosen) return;
  const std::optional<std::size_t> winner =
      chooseBus(record.verticals, (router.*port)(*chosen).time);
  LinkRecord joint;
  const LinkAnchor first = *firstOnEdge(anchors, onBegin);
  // The joined side is cut to one anchor and so acts as a single port; prepareBusToPort would
  // route nothing with several anchors on both sides.
  joint.fromAnchors = joinedIsStart ? LinkAnchors{first} : record.fromAnchors;
  joint.toAnchors = joinedIsStart ? record.toAnchors : LinkAnchors{first};
  joint.horizontals = record.horizontals;
  joint.verticals = record.verticals;
  if (winner)
    busConnection(onBegin, record.verticals[*winner].flags, joinedIsStart)(router, joint, context);
  absorb(record, joint);
}

/// Case C: the first bus of the start side and the nearest bus of the arrival side are joined.
void connectBuses(LinkRouterEngine& router, LinkRecord& record, RouteContext& context,
                  SideLists& start, SideLists& arrival) {
  std::optional<std::size_t> v;
  for (std::size_t index = 0; index < start.verticals.size() && !v; ++index)
    if (isMarked(start.verticals[index])) v = index;
  if (!v) return;
  const uint64_t vLeft = start.verticals[*v].left();
  uint64_t distance = 0;
  const std::optional<std::size_t> w = nearestBus(arrival.verticals, vLeft, distance);
  // Without an arrival bus only the first piece of each list keeps its marks.
  const std::size_t keepStart = w ? *v : 0;
  const std::size_t keepArrival = w ? *w : 0;
  for (std::size_t index = 0; index < start.verticals.size(); ++index)
    if (index != keepStart) start.verticals[index].flags &= ~RouteFlags::kAnyBus;
  for (std::size_t index = 0; index < arrival.verticals.size(); ++index)
    if (index != keepArrival) arrival.verticals[index].flags &= ~RouteFlags::kAnyBus;
  if (w) {
    // With the start bus at 40 and the arrival bus at 90, each with both marks, the start bus
    // keeps End and the arrival bus keeps Begin, so the edges facing each other are connected. At
    // equal times the start bus keeps Begin and the arrival bus End.
    const bool startFirst = vLeft < arrival.verticals[*w].left();
    keepOneMark(start.verticals[*v], startFirst);
    keepOneMark(arrival.verticals[*w], !startFirst);
  }
  // The marks were changed in the side lists only, so the record's verticals are rebuilt from them
  // before a preparation looks for its buses there.
  record.verticals = start.verticals;
  record.verticals.insert(record.verticals.end(), arrival.verticals.begin(),
                          arrival.verticals.end());
  if (!w) return;
  const bool vBegin = (start.verticals[*v].flags & RouteFlags::kBeginBus) != 0;
  const bool wBegin = (arrival.verticals[*w].flags & RouteFlags::kBeginBus) != 0;
  // Two buses with the same mark go to prepareBuses, which orders them by time. Different marks go
  // to the many-to-many preparation, mirrored when the start bus has the End mark.
  Preparation prepare = vBegin ? (wBegin ? &prepareBeginBuses : &prepareManyToMany)
                               : (wBegin ? &prepareManyToManyMirrored : &prepareEndBuses);
  prepare(router, record, context);
}

void connectSides(LinkRouterEngine& router, LinkRecord& record, RouteContext& context,
                  SideLists& start, SideLists& arrival) {
  // Reads the merged lists, so mergeSides has to run first. Exactly one horizontal counts as
  // joined on one line; two sides with none or several each are connected through their buses.
  const bool startJoined = start.horizontals.size() == 1;
  const bool arrivalJoined = arrival.horizontals.size() == 1;
  if (startJoined && arrivalJoined)
    connectNearestPairing(router, record, context);
  else if (startJoined)
    connectJoinedSide(router, record, context, true);
  else if (arrivalJoined)
    connectJoinedSide(router, record, context, false);
  else
    connectBuses(router, record, context, start, arrival);
}

}  // namespace

// Keeps a as it is and appends the pieces of b not yet held. The growing result is searched, so a
// piece listed twice in b is added once, while duplicates within a stay.
RouteEntries unionPieces(const RouteEntries& a, const RouteEntries& b) {
  RouteEntries result = a;
  for (const RouteEntry& piece : b) {
    bool isPresent = false;
    for (const RouteEntry& held : result) isPresent = isPresent || held == piece;
    if (!isPresent) result.push_back(piece);
  }
  return result;
}

void prepareMixed(LinkRouterEngine& router, LinkRecord& record, RouteContext& context,
                  const AnchorCounts& counts) {
  SideLists start;
  SideLists arrival;
  if (counts.starts() > 1) joinSide(router, record, context, start, true, counts.nBB, counts.nBE);
  if (counts.arrivals() > 1)
    joinSide(router, record, context, arrival, false, counts.nEB, counts.nEE);
  mergeSides(record, start, arrival);
  // A side with one anchor was not joined above and its lists are empty, so connectSingle works
  // from that anchor itself. It takes front() of that side, so the last branch needs an arrival to
  // be present.
  if (counts.starts() > 1 && counts.arrivals() > 1)
    connectSides(router, record, context, start, arrival);
  else if (counts.starts() == 1)
    connectSingle(router, record, context, true);
  else
    connectSingle(router, record, context, false);
}

}  // namespace chart
