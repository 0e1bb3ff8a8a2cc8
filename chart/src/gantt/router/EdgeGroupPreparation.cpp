// The edge groups: a record's anchors on one edge kind, joined among themselves.
#include <unordered_map>

#include "gantt/router/LinkRouterEngine.h"
#include "gantt/router/RoutePreparations.h"

namespace chart {

namespace {

// Works in two passes: the first counts the members per row, because the second needs the finished
// counts to decide which members are blocked.
void prepareGroup(LinkRouterEngine& router, LinkRecord& record, RouteContext& context,
                  bool beginEdge) {
  const std::unordered_map<uint64_t, uint64_t>& outermost = router.outermost(beginEdge);
  std::unordered_map<uint64_t, int> membersPerRow;
  int total = 0;
  for (const LinkAnchors* anchors : {&record.fromAnchors, &record.toAnchors})
    for (const LinkAnchor& anchor : *anchors) {
      if (anchor.isBegin() != beginEdge) continue;
      ++membersPerRow[router.bar(anchor.intervalId).rowKey];
      ++total;
    }
  // A single anchor has nothing to join, so the record and the context stay as they were.
  if (total < 2) return;
  std::vector<EdgeGroupMember> members;
  // From anchors come before To anchors, and the order matters: GroupRouting takes a row's
  // starting level from the first member it meets in that row.
  for (const LinkAnchors* anchors : {&record.fromAnchors, &record.toAnchors}) {
    const bool isStart = anchors == &record.fromAnchors;
    for (const LinkAnchor& anchor : *anchors) {
      if (anchor.isBegin() != beginEdge) continue;
      const BarRecord& bar = router.bar(anchor.intervalId);
      EdgeGroupMember member;
      member.intervalId = bar.id;
      member.rowKey = bar.rowKey;
      member.port = isStart ? router.startPort(anchor) : router.arrivalPort(anchor);
      member.lowerY = bar.lower();
      member.upperY = bar.upper();
      member.isStart = isStart ? 1 : 0;
      const auto outer = outermost.find(bar.rowKey);
      const bool isOutermost =
          outer != outermost.end() && outer->second == (beginEdge ? bar.left() : bar.right());
      // An unblocked member gets a straight lead outwards; a blocked one must first climb a lane
      // to a level above its bar. Two anchors on this edge kind in one row are therefore both
      // blocked, even if one bar is the row's outermost.
      member.blocked = isOutermost && membersPerRow[bar.rowKey] == 1 ? 0 : 1;
      members.push_back(member);
    }
  }
  if (beginEdge) {
    // The group must be in the context before the dispatch, since the stub strategy reads its
    // ports from there.
    context.beginGroup = std::move(members);
    router.dispatchRoute(record, context, {DispatchKey::BeginGroup, DispatchKey::BeginGroup});
    // The strategy puts the stub flag on the leads of arriving members only, leaving start members
    // with none. This runs over the record's whole list of horizontals, not just the pieces added
    // by the dispatch.
    replaceFlag(record.horizontals, RouteFlags::kBeginSideStub, RouteFlags::kBeginSideArrival);
  } else {
    context.endGroup = std::move(members);
    router.dispatchRoute(record, context, {DispatchKey::EndGroup, DispatchKey::EndGroup});
    replaceFlag(record.horizontals, RouteFlags::kEndSideStub, RouteFlags::kEndSideArrival);
  }
}

}  // namespace

void prepareBeginGroup(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  prepareGroup(router, record, context, true);
}

// Here the outermost test compares right edges, and only the context's endGroup is replaced.
void prepareEndGroup(LinkRouterEngine& router, LinkRecord& record, RouteContext& context) {
  prepareGroup(router, record, context, false);
}

}  // namespace chart
