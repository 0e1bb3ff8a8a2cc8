#pragma once
// What the render-model presenter reads of the chart it shows, and what it tells the chart: the
// areas it placed, the selection it changes and the values a drag edits.
#include <cstdint>
#include <memory>

#include "interactive/PresenterSource.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/core/Geometry.h"

namespace core {
class Value;
}
namespace grphcs {
struct IGraphics;
}

namespace chart {

class AreaViewHolder;
class AreaViewSource;
class ChartSelectedObjects;
class ChartSource;
class ChartValueData;
class PlotAreaView;

/// The outer and the content rectangle of one area as the presenter's views placed it.
struct PlacedArea {
  core::Rect outer;
  core::Rect content;
};

/// Read-only, borrowed by the presenter for as long as it shows the chart.
struct ModelPresenterSource : PresenterSource {
  /// What painters read of the chart (counts of the data in use).
  virtual const ChartSource& paintSource() const = 0;
  virtual int32_t hostDpi() const = 0;
  /// Whether dragging may not edit the values (the chart does not store them).
  virtual bool isValueEditLocked() const = 0;
  /// The chart's style object, which the views resolve style colours against; may be null.
  virtual com::ComPtr<IUnknown> style() const = 0;
  virtual int32_t animation() const = 0;
  virtual bool isLegendOrderReversed() const = 0;
  /// The selected area (0: none).
  virtual int32_t selectedArea() const = 0;
  /// The cell of series s at point p of the data in use; null when there is none.
  virtual const ChartValueData* valueData(int32_t series, int32_t point) const = 0;
  /// A new reader of the chart for one area view; the view borrows it for its lifetime.
  virtual std::unique_ptr<AreaViewSource> makeAreaViewSource() const = 0;
  /// Fills the plot view with the chart's scales, series and points; owner hands the views the
  /// other areas.
  virtual void convertToRenderModel(PlotAreaView& plot, const AreaViewHolder& owner) const = 0;

 protected:
  ~ModelPresenterSource() = default;
};

/// What the render-model presenter tells the chart it shows.
struct ModelPresenterSink : PresenterSink {
  /// The frame of area kind (title, legend, plot) as the presenter placed it.
  virtual void setAreaFrame(int32_t kind, const core::Rect& rect) = 0;
  /// Moves the selection frame of the selected area to its area's frame.
  virtual void syncSelectionFrame() = 0;
  /// The rectangles that the chart's own hit tests and selection frames read: the chart's and
  /// those of the plot, legend and title as the presenter's views placed them.
  virtual void placeAreas(const core::Rect& chart, const PlacedArea& plot, const PlacedArea& legend,
                          const PlacedArea& title) = 0;
  /// Draws the selection frame of the selected area, if any, into target.
  virtual void drawAreaSelection(grphcs::IGraphics* target) = 0;
  /// The chart's selected-objects set; null without one.
  virtual ChartSelectedObjects* selection() = 0;
  /// Stores value in the cell of series s at point p; false when the chart has no such cell.
  virtual bool setValue(int32_t series, int32_t point, const core::Value& value) = 0;
  /// Tells the host extension that values changed.
  virtual void valuesEdited() = 0;

 protected:
  ~ModelPresenterSink() = default;
};

}  // namespace chart
