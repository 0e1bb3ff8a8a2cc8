#pragma once
// The strategy of the keys (0,0) and (3,3): a record's anchors on one edge kind gathered on one stub.
#include "gantt/router/LinkRouteStrategy.h"

namespace chart {

/// Gathers the context's edge group (beginGroup or endGroup, at least two members) on one vertical
/// stub outside the bars: left of the Begin edges, or right of the End edges. Each port gets a lead
/// outward; blocked ports climb to a level above their row; each row is joined to the stub, which
/// is tagged as the side's bus (kBeginBus or kEndBus) for the keys that start from it.
class EdgeGroupStubStrategy : public LinkRouteStrategy {
 public:
  bool applies(const RouteContext&) const override { return true; }
  /// False, with nothing appended, only when the budget ran out.
  bool route(LinkRecord& record, const RouteContext& context) const override;
  void fallback(LinkRecord& record, const RouteContext& context) const override;

 protected:
  explicit EdgeGroupStubStrategy(bool endEdge) : m_endEdge(endEdge) {}

 private:
  bool m_endEdge;
};

/// The Begin-edge group of the key (0,0), gathered left of its bars.
class BeginGroupStub final : public EdgeGroupStubStrategy {
 public:
  BeginGroupStub() : EdgeGroupStubStrategy(false) {}
};

/// The End-edge group of the key (3,3), gathered right of its bars.
class EndGroupStub final : public EdgeGroupStubStrategy {
 public:
  EndGroupStub() : EdgeGroupStubStrategy(true) {}
};

}  // namespace chart
