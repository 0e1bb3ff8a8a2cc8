/*
 * Paints the columns of one z value by rebuilding each from its view's record into a column that
 * the thread's runs share. A run stores just point indices, so each part call fetches the column's
 * state from the view again. Painting then hands the resulting bounds back to the view.
 */
#include "render_model/ColumnRunShape.h"

#include <algorithm>

#include "render_model/ColumnPointView.h"

namespace chart {

void PlacedColumn::place(const ColumnRecord& record, const ParamGeometry& geometry,
                         const grphcs::RectF& bounds, const DrawStyle& style,
                         const ChartItemRef& item, int32_t z) {
  const uint8_t f = record.flags;
  // Flags 7, for example, are placed, shown and top wavy, so just the first argument is true.
  setEdgeFlags((f & ColumnRecord::kTopWavy) != 0, (f & ColumnRecord::kLeftWavy) != 0,
               (f & ColumnRecord::kBottomWavy) != 0, (f & ColumnRecord::kRightWavy) != 0);
  setGeometry(geometry);
  setBounds(bounds);
  setDrawStyle(style);
  setItemRef(item);
  setVisible(record.isShown());
  setHitTestable(record.isShown());
  setZValue(z);
}

void ColumnRecordTable::remap(const std::vector<int32_t>& order) {
  // A table without records stays empty, however long the order is.
  if (empty()) return;
  // Filled apart from the old table, since an order such as {2, -1, 0} still reads record 0 after
  // slot 0 is written; slot 1 stays not placed.
  ColumnRecordTable remapped;
  remapped.resize(order.size());
  for (std::size_t k = 0; k < order.size(); ++k)
    if (order[k] >= 0 && static_cast<std::size_t>(order[k]) < size())
      remapped.set(k, (*this)[static_cast<std::size_t>(order[k])]);
  swap(remapped);
}

ColumnRunShape::ColumnRunShape(ColumnPointView& view, int32_t z) : m_view(view) { setZValue(z); }

void ColumnRunShape::reset(int32_t z) {
  m_points.clear();
  setZValue(z);
}

void ColumnRunShape::add(int32_t point) { m_points.add(static_cast<uint32_t>(point)); }

ColumnRunShape::Part& ColumnRunShape::sharedPart() {
  thread_local Part part;
  return part;
}

ShapeElement* ColumnRunShape::part(std::size_t k) const {
  const auto point = static_cast<int32_t>(m_points[k]);
  Part& part = sharedPart();
  m_view.placeColumn(point, part);
  // The part last served another point, perhaps of another view, so both are set before paint
  // writes bounds back.
  part.setPoint(m_view, point);
  return &part;
}

void ColumnRunShape::paint(const RenderTransform& context) {
  for (std::size_t k = 0; k < m_points.size(); ++k) part(k)->paint(context);
}

void ColumnRunShape::Part::paint(const RenderTransform& context) {
  PlacedColumn::paint(context);
  if (m_view) m_view->keepPaintedBounds(m_point, bounds());
}

}  // namespace chart
