#pragma once
// What the series views and their point views need of the plot area that keeps them.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "render_model/PlotSeries.h"

namespace chart {

class ChartSource;
class ViewContext;

/// The plot area as its series views see it: the chart they read (null: texts come out empty),
/// the context that animates their elements, the series views in order (those of this render
/// model are SeriesView objects; others take no part) and the point labels' layer.
class PlotSeriesHost {
 public:
  virtual const ChartSource* chart() const = 0;
  virtual ViewContext* viewContext() const = 0;
  virtual const std::vector<std::shared_ptr<PlotSeries>>& seriesViews() const = 0;
  /// The series view of a series id; null when there is none.
  virtual PlotSeries* findSeriesView(int64_t key) const = 0;
  /// The point labels must be collected and placed again.
  virtual void resetLabels() = 0;
  /// The rectangle the point labels are placed in without overlapping.
  virtual core::Rect labelBounds() const = 0;

 protected:
  ~PlotSeriesHost() = default;
};

}  // namespace chart
