#pragma once
// The interface of the Gantt link router, through which a layout hands it a chart and its
// geometry and reads back the routed link records.
#include <cstdint>
#include <vector>

#include "gantt/router/LinkRecord.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/GanttRouterIds.h"
#include "platform/core/Date.h"
#include "platform/core/Geometry.h"

namespace chart {

struct IGanttChart;

/// The setters only store their argument; nothing is validated. computeRoutes appends the routed
/// records at the end of the caller's vector and never throws: when routing fails the vector is
/// left as it was.
struct IGanttLinkRouter : IUnknown {
  static constexpr IID iid = ids::kIID_IGanttLinkRouter;
  virtual void computeRoutes(std::vector<LinkRecord>* out) = 0;
  /// The chart, borrowed: the router neither counts nor releases it.
  virtual void setChart(IGanttChart* chart) = 0;
  virtual void setPlotRect(const core::Rect* rect) = 0;
  /// Pixels per 10000 raw date units.
  virtual void setTimeScale(double pixelsPerUnit) = 0;
  virtual void setRowPitch(int32_t pitch) = 0;
  virtual void setBarHeight(int32_t height) = 0;
  virtual void setRowGap(int32_t gap) = 0;
  virtual void setStubLength(int32_t pixels) = 0;
  virtual void setLineSpacing(int32_t pixels) = 0;
  virtual void setBuildPolylines(bool build) = 0;
  virtual void setShownInterval(const core::Date* begin, const core::Date* end) = 0;
  virtual void setPortMargin(int32_t pixels) = 0;
  /// Whether the chart's rows, intervals and links stay as they are until the next computeRoutes
  /// (as within one layout): the next pass then takes what this one read of them.
  virtual void setChartKeptUntilNextPass(bool kept) = 0;
  /// Whether another computeRoutes may follow this one; without one (a layout's final run, whose
  /// router is then released) the pass keeps no memo of what it routed.
  virtual void setAnotherPassFollows(bool follows) = 0;
  /// The records the last computeRoutes appended, handed back by a caller done with them; records
  /// is left empty. The next pass may reuse them rather than free them and make its own.
  virtual void takeBackRecords(std::vector<LinkRecord>* records) = 0;
  /// Whether the caller hands the records of this pass back, unchanged, before the next
  /// computeRoutes: a next pass of the same input then takes its routes from them, and this pass
  /// keeps no copy of them.
  virtual void setRecordsComeBack(bool back) = 0;

 protected:
  ~IGanttLinkRouter() = default;
};

}  // namespace chart
