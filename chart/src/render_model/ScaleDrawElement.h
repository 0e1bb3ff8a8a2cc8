#pragma once
// The root of the elements that draw a scale view: what the plot content, the point views and
// the label layers ask of any scale drawing element.
#include <cstdint>
#include <vector>

#include "paint/HitRecord.h"
#include "paint/PointF.h"
#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"
#include "render_model/RenderTransform.h"

namespace chart {

class ScaleView;
class ShapeElement;
class ViewContext;

/// Made by its scale view (drawElement), which owns it and outlives it. The plot rectangle is
/// the rectangle the scale spans; the area rectangle is the band beside the plot where labels and
/// title lie. Mapping and margins are the concrete elements'.
class ScaleDrawElement {
 public:
  explicit ScaleDrawElement(ScaleView& owner) : m_owner(owner) {}
  ScaleDrawElement(const ScaleDrawElement&) = delete;
  ScaleDrawElement& operator=(const ScaleDrawElement&) = delete;
  virtual ~ScaleDrawElement() = default;

  virtual bool isCircular() const { return false; }
  ScaleView& owner() const { return m_owner; }
  /// The room (left, top, right, bottom) that the scale needs around the plot.
  virtual core::Rect requiredMargins(const RenderTransform& context) = 0;
  /// Prepares the element when needed and appends its shape elements.
  virtual void collectShapes(const RenderTransform& context, std::vector<ShapeElement*>& out) = 0;
  /// Brings ticks, labels and title in line with the scale view.
  virtual void rebuild() {}
  /// Stores the rectangle; the element prepares itself anew.
  void setAreaRect(const core::Rect& rect);
  const core::Rect& areaRect() const { return m_areaRect; }
  /// When changed: stores it, has the point views of the scale's series lay out anew, and the
  /// element prepares itself anew.
  void setPlotRect(const core::Rect& rect);
  const core::Rect& plotRect() const { return m_plotRect; }
  /// While held, a change of the plot rectangle leaves the point views as they are; the release
  /// has them lay out anew, once, when the rectangle changed meanwhile. The plot's margins settle
  /// over a few rectangles, and each pass over a chart's many series costs as much as the last.
  void holdSeriesLayout() { m_seriesHeld = true; }
  void releaseSeriesLayout();

  /// Scale value to pixels along the scale; a scale without a range, with an empty range or an
  /// empty plot maps every value to the plot's middle.
  virtual float valueToCoordinate(double value) const = 0;
  /// The inverse; 0 where the mapping is degenerate.
  virtual double coordinateToValue(float coordinate) const = 0;
  virtual double coordinateToValueAt(const PointF& point) const = 0;
  /// On a points scale, the items of the category under the point.
  virtual void hitTestScale(const PointF& point, HitTestResult& out) const = 0;

  double tickLength() const { return m_tickLength; }
  void setTickLength(double length) { m_tickLength = length; }
  /// The value marker: a band over a category or a line at a value, with a label.
  virtual void showMarker(double, const tql::WString&) {}
  virtual void hideMarker(bool) {}
  bool isMarkerShown() const { return m_markerShown; }
  /// The scale view's highlighted bands changed.
  virtual void bandsChanged() {}
  /// Categories moved: newToOld holds one old category index or -1 per new category.
  virtual void remapPoints(const std::vector<int32_t>&) {}
  bool labelsVisible() const;
  /// The presenter of the scale's plot area; null without one.
  ViewContext* presenter() const;

 protected:
  bool isPrepared() const { return m_prepared; }
  void setPrepared(bool prepared) { m_prepared = prepared; }

  bool m_markerShown = false;
  double m_markerValue = 0.0;

 private:
  ScaleView& m_owner;
  core::Rect m_areaRect;
  core::Rect m_plotRect;
  bool m_prepared = false;
  bool m_seriesHeld = false;
  bool m_seriesStale = false;
  double m_tickLength = 4.0;
};

}  // namespace chart
