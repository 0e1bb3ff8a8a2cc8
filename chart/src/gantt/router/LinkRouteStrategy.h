#pragma once
// A routing strategy: one way of routing the problems of one dispatch key.
#include <memory>

namespace chart {

struct LinkRecord;
struct RouteContext;

/// Routes the problem the context describes by appending pieces to the record. Keeps no state
/// between calls; the strategy table holds each one, and the dispatcher holds it while in use.
class LinkRouteStrategy {
 public:
  virtual ~LinkRouteStrategy() = default;
  /// Whether the strategy can handle the problem as described.
  virtual bool applies(const RouteContext& context) const = 0;
  /// Searches a route within the budget; true only when it appended one.
  virtual bool route(LinkRecord& record, const RouteContext& context) const = 0;
  /// Appends the strategy's fixed route without search or clearance test.
  virtual void fallback(LinkRecord& record, const RouteContext& context) const = 0;
};

using LinkRouteStrategyRef = std::shared_ptr<const LinkRouteStrategy>;

}  // namespace chart
