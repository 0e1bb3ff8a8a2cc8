#pragma once
// The point view of line, step and area series: the line, the area under it, a marker and a
// label per point.
#include <memory>
#include <vector>

#include "render_model/MarkerRunShape.h"
#include "render_model/PointLabelView.h"
#include "render_model/PointViewBase.h"
#include "render_model/QuadShape.h"
#include "render_model/SeriesPathShape.h"

namespace chart {

struct ScaleMapping;

/// A line point's label: always placed at its stored anchor point.
class LinePointLabel final : public PointLabelView {
 public:
  using PointLabelView::PointLabelView;
  core::Point position(const RenderTransform& context, const core::Size& size) override;
};

/// The line takes z 9000 (the series' order), the area 7000, markers the point order on 9000. A
/// point outside the value range is invisible: its marker is hidden and it splits the line by the
/// connection mode. Without a value range or either scale nothing is placed.
class LinePointView final : public PointViewBase {
 public:
  explicit LinePointView(SeriesView* owner) : PointViewBase(owner) {}

  void collectElements(const RenderTransform& context, std::vector<ShapeElement*>& elements,
                       bool withChildren) override;
  void layout(const RenderTransform& context) override;
  /// A square of twice the marker size about the point.
  void anchor(const core::Point& point, HitTestResult& result, int32_t index) override;
  bool valueEditTarget(int32_t index, const PointF& position, ValueEditTarget& out) override;
  /// The visible point nearest the cursor along the point axis (the first of equals).
  bool nearestPoint(const PointF& cursor, PointF& position, ChartItemRef& item) const override;
  int32_t baseZOrder() const override { return kLineZ; }
  /// The base entry with the default point style as the marker and the series' line.
  void fillLegendEntry(AreaStyleBlock& block) const override;
  /// Elements and labels follow the map; the line takes the old points, a new point between two
  /// kept ones their midpoint, at once.
  void remapPoints(const std::vector<int32_t>& order) override;
  /// The base description with the series' marker kind; a line view always has a marker.
  void describeSeries(SeriesDescription& out) const override;
  /// Each visible point where the line passes it (rounded half away from zero), with the
  /// series index and the point index.
  void appendDrawnPoints(std::vector<DrawnPoint>& out) const override;

  SeriesPathShape* lineShape() const { return m_line.get(); }
  SeriesPathShape* areaShape() const { return m_area.get(); }
  /// The marker element of its own of point index; null for none (a point of the run has none).
  QuadShape* marker(int32_t index) const;
  /// The plain markers of a series that does not animate, held as one run; null otherwise.
  const MarkerRunShape* markerRun() const { return m_run.get(); }

  static constexpr int32_t kLineZ = 9000;
  static constexpr int32_t kAreaZ = 7000;

 protected:
  std::shared_ptr<PointLabelView> makeLabel(int32_t index) override;
  std::shared_ptr<ShapeElement> seriesElement() const override { return m_line; }
  ShapeElement* pointRun() const override { return m_run.get(); }
  std::shared_ptr<ShapeElement> pointElement(std::size_t i) const override;
  void refreshPoint(int32_t index) override;

 private:
  bool layoutPoints(const RenderTransform& context, const ScaleMapping& points,
                    const ScaleMapping& values);
  void configurePathShape(const RenderTransform& context, bool swapped, int32_t baseZ,
                          SeriesPathShape& shape, const DrawStyle& style);
  QuadShape& markerElement(const RenderTransform& context, int32_t index);
  double placeMarker(QuadShape& marker, int32_t index, const core::Point& position,
                     const RenderTransform& context);
  void layoutMarkers(const RenderTransform& context, const std::vector<core::Point>& points,
                     const std::vector<bool>& mask, std::vector<double>& sizes);
  /// Lays the markers out as a run when nothing animates them and every plain one (visible, in
  /// neither set) takes one kind and style; false, and nothing changed, otherwise.
  bool layoutMarkerRun(const RenderTransform& context, const std::vector<core::Point>& points,
                       const std::vector<bool>& mask, std::vector<double>& sizes);
  /// The kind and the style a plain marker of point index takes.
  std::pair<int32_t, DrawStyle> plainMarker(const RenderTransform& context, int32_t index) const;
  void hideMarker(int32_t index);
  /// Marks the markers of a dense series that would change no pixel as not to be painted.
  void skipCoveredMarkers(const std::vector<core::Point>& points, const std::vector<bool>& mask);
  void paintEveryMarker();
  /// A new marker: from the block made for this layout while it lasts, else on its own.
  std::shared_ptr<ShapeElement> newMarker();
  void layoutLabels(const RenderTransform& context, const std::vector<core::Point>& points,
                    const std::vector<bool>& mask, const std::vector<double>& sizes, bool swapped);

  std::shared_ptr<SeriesPathShape> m_line;
  std::shared_ptr<SeriesPathShape> m_area;
  std::shared_ptr<MarkerRunShape> m_run;
  /// The markers a layout makes come from one block that the points' slots share: a dense series
  /// would otherwise scatter a million small allocations over the heap, and every pass over its
  /// markers (layout, coverage, sorting, painting) would wait on the cache.
  struct MarkerBlock {
    std::shared_ptr<QuadShape[]> shapes;
    std::size_t used = 0;
    std::size_t size = 0;
  };
  /// Held only while a layout makes markers.
  std::unique_ptr<MarkerBlock> m_markerBlock;
};

}  // namespace chart
