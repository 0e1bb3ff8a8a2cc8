#pragma once
// The point view of column and bar series: one bar per point between its start and end value,
// a label per point and the lines that join neighbouring columns' ends.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "render_model/ColumnRunShape.h"
#include "render_model/ColumnShape.h"
#include "render_model/PaintedRuns.h"
#include "render_model/PointLabelView.h"
#include "render_model/PointViewBase.h"
#include "render_model/PolylineShape.h"
#include "render_model/ScaleElement.h"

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
/// view stays not laid out. A point that leaves the range keeps its column, invisible and plain.
///
/// A view that animates nothing and has at least paintedColumnsFrom points, or whose plot would
/// hold that many columns at as many points a series (many short series), holds no columns: it
/// keeps a record per column (ColumnRecord, a seventh of a column element) and draws the columns
/// from them when painted, by runs of one z value (ColumnRunShape), in the order held columns
/// would take. Such columns paint, hit, publish their hit shapes and stand in the markup as held
/// ones do.
class ColumnPointView : public PointViewBase {
 public:
  explicit ColumnPointView(SeriesView* owner);
  ~ColumnPointView() override;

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

  /// The column of point i; null for none. While the view draws its columns from records it is
  /// the view's one column made from the record, valid until the next call.
  ColumnShape* column(int32_t index) const;
  /// Appends the items of the columns that meet the rectangle, point by point.
  void hitTest(const core::Rect& rect, std::vector<ChartItemRef>& out) const override;
  void remapPoints(const std::vector<int32_t>& order) override;
  /// Whether the last layout kept records rather than columns.
  bool paintsColumns() const { return m_columns.isPainting(); }
  void setPaintedColumnsFrom(int32_t points) { m_columns.setFrom(points); }
  /// Gives out point i's column as a held one would stand, from its record.
  void placeColumn(int32_t index, PlacedColumn& out) const;
  /// What painting the column of point i left as its bounds, kept in its record.
  void keepPaintedBounds(int32_t index, const grphcs::RectF& bounds);
  /// The bounds kept for point i's record (empty until its column is painted).
  grphcs::RectF paintedBounds(std::size_t index) const;
  /// The corners of record index, as its layout gave them.
  std::array<float, 4> cornersOf(std::size_t index) const;
  const std::vector<std::shared_ptr<PolylineShape>>& connectors() const { return m_connectors; }

  static constexpr int32_t kColumnZ = 8000;
  static constexpr int32_t kConnectorZ = 8500;
  /// From this many points (of the view, or of the plot at the view's count a series) a view
  /// that animates nothing draws its columns from records.
  static constexpr int32_t kPaintedColumnsFrom = 2048;

 protected:
  std::shared_ptr<PointLabelView> makeLabel(int32_t index) override;
  /// Whether the view may keep records in place of columns; a view whose columns carry more
  /// than their own look (the 3-D faces follow them) holds them.
  virtual bool mayPaintColumns() const { return true; }
  void resizePoints(int32_t n) override;
  /// Restyles and reorders point i; a hidden column takes only its z value.
  void refreshPoint(int32_t index) override;
  void appendPointRuns(std::vector<ShapeElement*>& elements) override;
  std::shared_ptr<ShapeElement> pointElement(std::size_t i) const override;
  /// Places point i's column between across1 and across2 (category axis) and start and end
  /// (value axis): a new column grows from its start.
  virtual void layoutColumn(const RenderTransform& context, int32_t index, float across1,
                            float across2, float start, float end, bool endCut, bool startCut,
                            bool bars);
  /// The steps of layoutColumn for the front: the column at least one pixel thick, a new one set
  /// collapsed at its start, the cut edges and the animation to its rectangle. Gives the
  /// collapsed and the target rectangle and whether it was new.
  bool placeFront(int32_t index, float across1, float across2, float start, float end, bool endCut,
                  bool startCut, bool bars, ParamGeometry& collapsed, ParamGeometry& target);
  /// The point's column, made when missing, bound, styled, visible and z-ordered.
  virtual ColumnShape& columnElement(int32_t index, bool& created);
  /// A point out of the range: its column turns invisible, transparent and stands for nothing.
  virtual void hidePoint(int32_t index);
  /// Whether point i has a column, held or drawn from its record.
  bool hasColumn(std::size_t index) const;
  /// Takes a shape out of sight without freeing it (as hidePoint does the column).
  static void resetShape(ShapeElement& shape);

 private:
  /// The columns the plot would hold at the view's number of points a series: a plot of many
  /// short series holds as many as one long series does.
  int32_t plotColumnCount() const;
  bool layoutColumns(const RenderTransform& context, const ScaleMapping& points,
                     const ScaleMapping& values);
  /// The rounded rectangle where point i's column ends its animation; empty for a point out of
  /// the range or without a column.
  core::Rect columnRectangle(int32_t index) const;
  void layoutLabels(int32_t n, bool bars);
  PolylineShape& connectorLine(int32_t index);
  void layoutConnectors(const RenderTransform& context, int32_t n, bool bars);

  using ColumnRuns = PaintedRuns<ColumnRecord, ColumnRunShape, ColumnPointView, ColumnRecordTable>;
  /// Places every record in the run of its z value.
  void buildColumnRuns(ColumnRuns& runs) const;

  std::vector<std::shared_ptr<PolylineShape>> m_connectors;
  /// The records and runs of the columns drawn at paint time, made again after a change of the z
  /// steps.
  ColumnRuns m_columns{kPaintedColumnsFrom};
  mutable std::unique_ptr<PlacedColumn> m_probe;
  /// The painted bounds of the records marked kBoundsApart, by point.
  std::unordered_map<std::size_t, grphcs::RectF> m_apartBounds;
  /// The corners of record index, read as record.
  std::array<float, 4> cornersOf(std::size_t index, const ColumnRecord& record) const;
  /// The unturned rectangle of record index's corners, as a column of them has it.
  ParamGeometry geometryOf(std::size_t index, const ColumnRecord& record) const;
  /// The bounds kept for record index of geometry.
  grphcs::RectF paintedBounds(std::size_t index, const ColumnRecord& record,
                              const ParamGeometry& geometry) const;
  /// Keeps corners of record index as ColumnRecord::shape tells.
  void keepCorners(std::size_t index, const std::array<float, 4>& corners, bool bars,
                   ColumnRecord& record);
  /// The start most records share, taken from the first record that has one.
  float m_commonStart = 0.0f;
  bool m_hasCommonStart = false;
  /// By point, made once a record needs them: the start of a record without the common one, the
  /// second side of a record whose sides are not a pixel apart, and the first side of a record
  /// that does not follow the side rule.
  std::vector<float> m_starts;
  std::vector<float> m_secondSides;
  std::vector<float> m_firstSides;
  /// Where a layout puts the first side of point i: the point scale's straight mapping of its
  /// position i + 1 less half the slot, as the layout reckons it.
  struct SideRule {
    SideRule(const ScaleElement::LinearMapping& linear, double slotOffset, double slotWidth)
        : mapping(linear),
          range(linear.second - linear.first),
          extent(linear.end - linear.start),
          offset(slotOffset),
          half(slotWidth * 0.5) {}
    float at(std::size_t index) const {
      return mapping.map(static_cast<double>(static_cast<int64_t>(index) + 1) + offset - half,
                         range, extent);
    }
    ScaleElement::LinearMapping mapping;
    double range, extent, offset, half;
  };
  /// The rule of the layout under way, and the one records follow: that of the first layout
  /// that kept a record, so that a record kept by any layout reads its side back.
  std::optional<SideRule> m_layoutSideRule;
  std::optional<SideRule> m_sideRule;
};

}  // namespace chart
