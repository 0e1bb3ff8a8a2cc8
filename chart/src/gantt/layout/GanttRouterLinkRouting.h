#pragma once
// The link routing step of the Gantt layout pass: hands the chart and the measured geometry to a
// link router made through the process and keeps the link records it routes.
#include <functional>
#include <vector>

#include "gantt/layout/GanttLinkRouting.h"
#include "gantt/router/LinkRecord.h"
#include "platform/com/ComPtr.h"

namespace chart {

struct IGanttLinkRouter;

/// A router lives for one layout: the run with the provisional row height makes it and the final
/// run uses it again and then lets it go, so that the final run takes the provisional run's routes
/// where its input is the same (the router compares). Each run that routes times its own budget.
/// Without a body, a row or bar height, links, the chart's internal interface or a router the run
/// keeps no routes.
class GanttRouterLinkRouting : public GanttLinkRouting {
 public:
  /// Makes the router of a run; empty when it cannot.
  using RouterMaker = std::function<com::ComPtr<IGanttLinkRouter>()>;

  /// Without makeRouter the router is made through the process by its class.
  explicit GanttRouterLinkRouting(RouterMaker makeRouter = RouterMaker());
  ~GanttRouterLinkRouting() override;

  void clear() override;
  void route(GanttLayoutEngine& engine) override;
  std::vector<RoutedRowSegment> horizontalSegments() const override;
  std::vector<LinkRouteInput> drawableRoutes(
      const std::optional<LinkRowWindow>& rows) const override;

  const std::vector<LinkRecord>& records() const { return m_records; }

 private:
  RouterMaker m_makeRouter;
  std::vector<LinkRecord> m_records;
  /// The router of the provisional run, until the final run.
  com::ComPtr<IGanttLinkRouter> m_router;
};

}  // namespace chart
