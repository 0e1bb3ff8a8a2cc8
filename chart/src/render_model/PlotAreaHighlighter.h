#pragma once
// The looks that the current items and the chart's selection give the views of a plot area:
// the series states, the point sets, the selected points on the points scale and the scales'
// popup markers.
#include <cstdint>
#include <vector>

#include "paint/ChartItemRef.h"
#include "platform/tql/BasicString.h"

namespace chart {

class ChartSelectedObjects;
class PlotAreaView;
class ScaleView;
class SeriesView;

/// Lives inside its plot area view (borrowed owner) and draws nothing: it sets state on the
/// owner's series, point and scale views and asks the host view to repaint. Series, points and
/// values that have no view, or that the chart does not know, are skipped.
class PlotAreaHighlighter {
 public:
  explicit PlotAreaHighlighter(PlotAreaView& owner);
  PlotAreaHighlighter(const PlotAreaHighlighter&) = delete;
  PlotAreaHighlighter& operator=(const PlotAreaHighlighter&) = delete;
  virtual ~PlotAreaHighlighter();

  /// Nothing happens when the list equals the held one; otherwise the series states, the first
  /// point sets and the popup markers follow it, and the host view repaints.
  virtual void setCurrentItems(const std::vector<ChartItemRef>& items);
  /// Takes the chart's selection anew; series states, second point sets and the points scale's
  /// highlighted ranges follow it; the host view repaints.
  virtual void refreshSelection();
  /// With "ShowValuesPopupReferenceLine" set to Show, the series' value scale marks the value.
  virtual void showDragValue(double value, SeriesView& series, int32_t index);
  virtual void hideDragValue(SeriesView& series);

  const std::vector<ChartItemRef>& currentItems() const { return m_currentItems; }
  /// The text of a value marker on the scale: empty without a valid visible range; by the
  /// series' value (percent) format, else rounded to the scale's precision ("0" for zero); "%"
  /// appended on a percentage scale.
  tql::WString popupValueText(ScaleView& scale, SeriesView& series, int32_t index,
                              double value) const;

 private:
  /// The chart's selection, asked anew each time so that it is never one the chart dropped.
  const ChartSelectedObjects* selectedObjects() const;
  void applySeriesStates();
  void applySelectedValues();
  void applySelectedPoints();
  void updatePopupReferenceLines();
  /// Series view of the current items' series id, when it has a point view.
  SeriesView* seriesWithPoints(int64_t seriesId) const;
  void repaintHost() const;

  PlotAreaView& m_owner;
  std::vector<ChartItemRef> m_currentItems;
};

}  // namespace chart
