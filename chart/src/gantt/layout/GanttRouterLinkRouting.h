#pragma once
// The link routing step of the Gantt layout pass: hands the chart and the measured geometry to a
// link router made through the process and keeps the link records it routes.
#include <functional>
#include <memory>
#include <vector>

#include "gantt/layout/GanttLinkRouting.h"
#include "gantt/router/LinkRecord.h"
#include "platform/com/ComPtr.h"
#include "platform/core/MicrosecondClock.h"

namespace chart {

class RoutingBudget;
struct IGanttLinkRouter;

/// A router lives for one run. The runs of one layout (a provisional and a final row height)
/// share one time budget; a run with a provisional row height starts a new one. Without a body,
/// a row or bar height, links, the chart's internal interface or a router the run keeps no routes.
class GanttRouterLinkRouting : public GanttLinkRouting {
 public:
  /// Makes the router of a run; empty when it cannot.
  using RouterMaker = std::function<com::ComPtr<IGanttLinkRouter>()>;

  /// clock (borrowed, it must outlive the step) times the routing budget; without makeRouter the
  /// router is made through the process by its class.
  explicit GanttRouterLinkRouting(const core::MicrosecondClock& clock = core::systemMicrosecondClock(),
                                  RouterMaker makeRouter = RouterMaker());
  ~GanttRouterLinkRouting() override;

  void clear() override { m_records.clear(); }
  void route(GanttLayoutEngine& engine) override;
  std::vector<RoutedRowSegment> horizontalSegments() const override;
  std::vector<LinkRouteInput> drawableRoutes() const override;

  const std::vector<LinkRecord>& records() const { return m_records; }

 private:
  /// The budget of this run: the one of the provisional run before it, else a new one.
  std::shared_ptr<RoutingBudget> budgetFor(bool rowHeightFinal);

  const core::MicrosecondClock& m_clock;
  RouterMaker m_makeRouter;
  std::vector<LinkRecord> m_records;
  std::shared_ptr<RoutingBudget> m_budget;
  bool m_afterProvisionalRun = false;
};

}  // namespace chart
