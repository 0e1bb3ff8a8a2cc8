#include "gantt/layout/GanttRouterLinkRouting.h"

#include "gantt/IGanttChart.h"
#include "gantt/layout/GanttLayoutEngine.h"
#include "gantt/router/IGanttLinkRouter.h"
#include "module/ProcessServices.h"
#include "paint/PixelRounding.h"
#include "platform/com/ComPtr.h"

namespace chart {

GanttRouterLinkRouting::GanttRouterLinkRouting(RouterMaker makeRouter)
    : m_makeRouter(std::move(makeRouter)) {
  if (!m_makeRouter) {
    m_makeRouter = [] {
      return createProcessObject<IGanttLinkRouter>(ids::kCLSID_GanttLinkRouter);
    };
  }
}

GanttRouterLinkRouting::~GanttRouterLinkRouting() = default;

void GanttRouterLinkRouting::clear() {
  m_records.clear();
  m_router = nullptr;
}

void GanttRouterLinkRouting::route(GanttLayoutEngine& engine) {
  const GanttLayoutFields& f = engine.fields();
  // The provisional run's router serves the final run only; any other run makes its own.
  com::ComPtr<IGanttLinkRouter> kept = std::move(m_router);
  m_router = nullptr;
  if (!f.rowHeightFinal) kept = nullptr;
  // The provisional run's records go back to its router, which may reuse them for the final run.
  if (kept) kept->takeBackRecords(&m_records);
  m_records.clear();
  if (rectHeight(f.bodyRect) <= 0 || rectWidth(f.bodyRect) <= 0 || f.rowHeight == 0 ||
      f.barHeight == 0)
    return;
  IUnknown* gantt = engine.ganttChart();
  if (!gantt || !engine.source()) return;
  const com::ComPtr<GanttChartInternal> internal = com::queryInterface<GanttChartInternal>(gantt);
  if (!internal) return;
  const GanttLinkMap* links = internal->getLinks();
  if (!links || links->empty()) return;
  const com::ComPtr<IGanttChart> chart = com::queryInterface<IGanttChart>(gantt);
  if (!chart) return;

  // The router's rows end at the last row, wherever the body ends.
  core::Rect plot = f.bodyRect;
  plot.bottom = addPixels(plot.top, int64_t{engine.rowCount()} * f.rowHeight);
  core::Date begin;
  core::Date end;
  chart->getDisplayedInterval(begin, end);

  const com::ComPtr<IGanttLinkRouter> router = kept ? kept : m_makeRouter();
  if (!router) return;
  router->setChart(chart.get());
  router->setPlotRect(&plot);
  router->setTimeScale(f.pixelsPerSecond);
  router->setRowPitch(f.rowHeight);
  router->setBarHeight(f.barHeight);
  router->setRowGap(f.gridLineWidth);
  router->setStubLength(addPixels(f.linkClearance, f.linkLineAfter));
  router->setLineSpacing(addPixels(f.linkLaneGap, f.linkLineAfter));
  router->setBuildPolylines(f.rowHeightFinal);
  router->setShownInterval(&begin, &end);
  router->setPortMargin(f.linkLineWidth);
  // The provisional run's router routes the final run over the same chart.
  router->setChartKeptUntilNextPass(!f.rowHeightFinal);
  // The final run's router is released after it: nothing routes again with its memo.
  router->setAnotherPassFollows(!f.rowHeightFinal);
  router->setRecordsComeBack(!f.rowHeightFinal);
  router->computeRoutes(&m_records);
  if (!f.rowHeightFinal) m_router = router;
}

std::vector<RoutedRowSegment> GanttRouterLinkRouting::horizontalSegments() const {
  std::vector<RoutedRowSegment> segments;
  // Counted first: a list grown by doubling writes its segments about twice, in fresh blocks.
  std::size_t count = 0;
  for (const LinkRecord& record : m_records) count += record.horizontals.size();
  segments.reserve(count);
  for (const LinkRecord& record : m_records) {
    for (const RouteEntry& piece : record.horizontals)
      segments.push_back(RoutedRowSegment{piece.rowKey, piece.upper()});
  }
  return segments;
}

std::vector<LinkRouteInput> GanttRouterLinkRouting::drawableRoutes(
    const std::optional<LinkRowWindow>& rows) const {
  std::vector<LinkRouteInput> routes;
  if (!rows) routes.reserve(m_records.size());
  for (const LinkRecord& record : m_records) {
    // Only the routes in view are copied: the others would be dropped unseen.
    if (rows && !routeMeetsRows(record.polylines, *rows)) continue;
    LinkRouteInput route;
    for (const RoutePolyline& polyline : record.polylines) {
      std::vector<LinkRoutePoint> points;
      points.reserve(polyline.size());
      for (const RoutePoint& p : polyline) points.push_back(LinkRoutePoint{p.time, p.y});
      route.polylines.push_back(std::move(points));
    }
    for (const com::ComPtr<IGanttChartLink>& link : record.links)
      route.links.push_back(link.as<IUnknown>());
    routes.push_back(std::move(route));
  }
  return routes;
}

}  // namespace chart
