#pragma once
// What the chart's presenters ask of the chart beyond its main interface: its read-only paint
// source, the calculation and layout they drive, the paint records and the tracker of the hovered
// item, selection by point and by rectangle, and the hit tests over what the last paint recorded.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "paint/ChartHitRegion.h"
#include "paint/ChartItemRef.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Identifiers.h"
#include "platform/com/Unknown.h"
#include "platform/core/Geometry.h"

namespace core {
class GenericValue;
}
namespace grphcs {
struct IGraphics;
}
namespace host {
struct ElementFactory;
}

namespace chart {

class ChartAreasLayout;
class ChartCalculator;
class ChartSelectedObjects;
class ChartSource;
class ChartValueHits;
class ItemTracker;
class PaintRecords;
class ScatterDataModel;
class ShapeElement;
struct PaintContext;

/// The chart engine answers it; a presenter asks for it once when it is given a chart and
/// borrows it for as long as it borrows the chart. Searches that find nothing answer false and
/// leave the selection as it was.
struct ChartPresenterSource : IUnknown {
  static constexpr IID iid = ids::kIID_ChartPresenterSource;

  /// What painters read of the chart.
  virtual const ChartSource& paintSource() const = 0;
  /// The chart's own calculation.
  virtual ChartCalculator& calculator() = 0;
  /// The area layout that painting places: the chart's own, or the temporary one of a draw at
  /// another size while that draw runs.
  virtual ChartAreasLayout& areasLayout() = 0;
  /// What one painter call reads (the chart's records, brushes and painters).
  virtual PaintContext paintContext(grphcs::IGraphics* target, bool monochrome) = 0;
  /// What the paints recorded since the last recalculation.
  virtual PaintRecords& paintRecords() = 0;
  /// Forgets the markers of hovered values, which the next hover places again.
  virtual void clearHighlightMarkers() = 0;
  /// The emphasis of the hovered item; the chart keeps it until it is destroyed.
  virtual ItemTracker& itemTracker() = 0;
  /// The host extension's timeline factory; null without one.
  virtual com::ComPtr<host::ElementFactory> getHostElementFactory() = 0;
  virtual int32_t getHostDpi() const = 0;
  /// Whether dragging may not edit the values (the chart does not store them).
  virtual bool isValueEditLocked() const = 0;
  /// The chart's set of selected objects, which the presenters change (the paint source only
  /// reads it); null without one.
  virtual ChartSelectedObjects* selection() = 0;
  /// The data roles of Scatter and Bubble charts.
  virtual ScatterDataModel* scatterDataModel() const = 0;
  /// The chart drawn into rect of target at zoom, in place with its own layout or else with a
  /// temporary one.
  virtual void draw(grphcs::IGraphics* target, const core::Rect& rect, int32_t zoom,
                    bool inPlace) = 0;

  /// The value hit tests over the chart and its current calculation.
  virtual ChartValueHits valueHits() = 0;
  /// The chart item a recorded region stands for (kind None for an unknown role).
  virtual ChartItemRef itemRefForRegion(const ChartHitRegion& region) = 0;
  /// The category (point index) under point and the coordinate of its centre.
  virtual int32_t categoryAtPoint(const core::Point& point, double& centre) = 0;
  /// The centre coordinate of point j, at display series k's bar in a clustered chart.
  virtual double categoryCoordinate(int32_t j, int32_t k) = 0;
  /// The first label region (legend entry, label) in drawing order that holds point.
  virtual std::optional<LegendRegion> findLabelRegionAt(const core::Point& point) const = 0;
  /// The series or point label under point: exclusive makes it the only selected object unless
  /// it is selected already; otherwise it is toggled.
  virtual bool selectLabelAt(const core::Point& point, bool exclusive) = 0;
  /// Adds the points whose categories the rectangle spans.
  virtual bool addPointsInRect(const core::Rect& rect) = 0;
  /// The value (or series label) under point, as selectLabelAt does with labels.
  virtual bool selectValueAt(const core::Point& point, bool exclusive) = 0;
  /// The values inside rect: added, or toggled; with collect their outlines are appended to
  /// outlines instead and the selection is left alone.
  virtual bool selectValuesInRect(const core::Rect& rect, bool collect, bool toggle,
                                  std::vector<std::shared_ptr<ShapeElement>>* outlines) = 0;
  /// The value ranges and pixel spans of the points axis and the value axis as the calculation
  /// left them; a null pointer is not written.
  virtual void getAxisGeometry(double* pointStart, double* pointEnd, core::GenericValue* firstPoint,
                               core::GenericValue* lastPoint, double* valueStart, double* valueEnd,
                               double* valueMin, double* valueMax, double* columnWidth,
                               double* originX, double* originY) = 0;

 protected:
  ~ChartPresenterSource() = default;
};

}  // namespace chart
