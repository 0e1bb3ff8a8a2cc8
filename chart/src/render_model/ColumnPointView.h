#pragma once
// The point view of column and bar series: one bar per point between its start and end value,
// a label per point and the lines that join neighbouring columns' ends.
#include <memory>
#include <vector>

#include "render_model/ColumnShape.h"
#include "render_model/PointLabelView.h"
#include "render_model/PointViewBase.h"
#include "render_model/PolylineShape.h"

namespace chart {

struct ScaleMapping;

/// The label of a column: placed by the label area's location relative to its column's
/// rectangle, whose first corner is the column's end and whose second its start.
class ColumnLabelView final : public PointLabelView {
 public:
  using PointLabelView::PointLabelView;

  core::Point position(const RenderTransform& context, const core::Size& size) override;
  void setBarLayout(bool bars) { m_barLayout = bars; }
  void setAnchorRect(const core::Rect& rect) { m_anchorRect = rect; }
  const core::Rect& anchorRect() const { return m_anchorRect; }

 private:
  /// Outside or inside the column's end by the location (EdgeAuto: inside when the label fits
  /// along the column).
  core::Point edgePosition(const core::Rect& normalized, const core::Size& size,
                           int32_t location) const;

  bool m_barLayout = false;
  core::Rect m_anchorRect;
};

/// Columns take the point z order on 8000, connectors the series' on 8500, labels 16000 (19000
/// while their point is edited). Without a value range or either scale nothing is placed and the
/// view stays not laid out. A point that leaves the range keeps its column, invisible.
class ColumnPointView : public PointViewBase {
 public:
  explicit ColumnPointView(SeriesView* owner) : PointViewBase(owner) {}

  void collectElements(const RenderTransform& context, std::vector<ShapeElement*>& elements,
                       bool withChildren) override;
  void layout(const RenderTransform& context) override;
  /// At the column: placement 0 or 1 for columns (1 when the end lies below the start), 2 or 3 for
  /// bars (3 when the end lies left of the start or at it).
  void anchor(const core::Point& point, HitTestResult& result, int32_t index) override;
  /// The base test, then the column's end within 10 pixels or a tenth of its length along a
  /// straight value scale.
  bool valueEditTarget(int32_t index, const PointF& position, ValueEditTarget& out) override;
  int32_t baseZOrder() const override { return kColumnZ; }

  ColumnShape* column(int32_t index) const;
  const std::vector<std::shared_ptr<PolylineShape>>& connectors() const { return m_connectors; }

  static constexpr int32_t kColumnZ = 8000;
  static constexpr int32_t kConnectorZ = 8500;

 protected:
  std::shared_ptr<PointLabelView> makeLabel(int32_t index) override;
  /// Places point i's column between across1 and across2 (category axis) and start and end
  /// (value axis): a new column grows from its start. Stores its rounded rectangle.
  virtual void layoutColumn(const RenderTransform& context, int32_t index, float across1,
                            float across2, float start, float end, bool endCut, bool startCut,
                            bool bars, std::vector<core::Rect>& rectangles);
  /// The steps of layoutColumn for the front: the column at least one pixel thick, a new one set
  /// collapsed at its start, the cut edges, the animation to its rectangle and the rounded
  /// rectangle stored. Gives the collapsed and the target rectangle and whether it was new.
  bool placeFront(int32_t index, float across1, float across2, float start, float end, bool endCut,
                  bool startCut, bool bars, std::vector<core::Rect>& rectangles,
                  ParamGeometry& collapsed, ParamGeometry& target);
  /// The point's column, made when missing, bound, styled, visible and z-ordered.
  virtual ColumnShape& columnElement(int32_t index, bool& created);
  /// A point out of the range: its column turns invisible, transparent and stands for nothing.
  virtual void hidePoint(int32_t index);
  /// Takes a shape out of sight without freeing it (as hidePoint does the column).
  static void resetShape(ShapeElement& shape);

 private:
  bool layoutColumns(const RenderTransform& context, const ScaleMapping& points,
                     const ScaleMapping& values);
  void layoutLabels(const std::vector<core::Rect>& rectangles, bool bars);
  PolylineShape& connectorLine(int32_t index);
  void layoutConnectors(const RenderTransform& context, const std::vector<core::Rect>& rectangles,
                        bool bars);

  std::vector<std::shared_ptr<PolylineShape>> m_connectors;
};

}  // namespace chart
