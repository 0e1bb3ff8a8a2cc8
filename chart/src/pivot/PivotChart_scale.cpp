// The pivot chart's measuring of its horizontal scale and field areas, and the cell table that the
// scale drawing walks.
#include <algorithm>

#include "chartobject/ChartItemInterfaces.h"
#include "engine/IChart.h"
#include "pivot/PivotChart.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

/// Whether the store shows the children of id: it is expanded and has children to show.
bool showsChildren(IChartItemStore& store, IChartItem& item, uint32_t id) {
  return item.isExpanded() && store.hasExpandChildren(id);
}

}  // namespace

// Without a data source the host has to allow field areas first. An area with names is then shown
// in any case; an empty one needs hideEmptyAreas off, a chart, and that chart's host option on.
bool PivotChart::isFieldAreaShown(bool pointsArea, bool hideEmptyAreas) {
  if (!m_dataModel->getSource()) {
    com::ComPtr<host::ChartHostExtension> extension =
        com::queryInterface<host::ChartHostExtension>(getChartUnknown());
    if (!extension || !extension->allowsFieldAreasWithoutSource()) return false;
  }
  std::vector<tql::WString> names;
  if (pointsArea)
    m_dataModel->getPointsAreaNames(names);
  else
    m_dataModel->getSeriesAreaNames(names);
  if (!names.empty()) return true;
  IChart* chart = chartInterface();
  return !hideEmptyAreas && chart && chart->queryHostBooleanOption();
}

bool PivotChart::measureHorizontalScale(bool hideEmptyAreas, double columnWidth,
                                        int32_t& allHorizontal, int32_t& compact, int32_t& full) {
  // A shown points area adds one text line plus 2 to the scale: a line height of 14 gives 16, a
  // hidden area 0.
  const int32_t fieldRow = isFieldAreaShown(true, hideEmptyAreas) ? m_fill.labelLineHeight + 2 : 0;
  m_scale.measure(m_fill.levelCount, m_fill.labelLineHeight, m_fill.labelWidths,
                  m_horizontalScaleLabelsOrientation, m_horizontalScaleTopLevelCount, columnWidth,
                  fieldRow, allHorizontal, compact, full);
  return true;
}

// Answers the same pointer it was given, null included. Each field takes a line height plus 1, and
// a shown area without fields still takes one such row: at height 14, three fields give 45 and
// none gives 15.
int32_t* PivotChart::measureSeriesFieldArea(bool hideEmptyAreas, int32_t* height) {
  if (!height) return height;
  *height = 0;
  if (!isFieldAreaShown(false, hideEmptyAreas)) return height;
  std::vector<tql::WString> names;
  m_dataModel->getSeriesAreaNames(names);
  *height = (m_fill.labelLineHeight + 1) * std::max<int32_t>(static_cast<int32_t>(names.size()), 1);
  return height;
}

// Fills a row-major table, row 0 being the top level, with one shown point per column. Each column
// is filled from the bottom up, from the point through its parents.
void PivotChart::buildScaleGrid(std::vector<PivotScaleCell>& cells, int32_t columns, int32_t levels,
                                IChartItemStore& store, int32_t first) {
  cells.assign(static_cast<size_t>(std::max(0, columns)) * static_cast<size_t>(std::max(0, levels)),
               PivotScaleCell{});
  if (columns <= 0 || levels <= 0) return;
  uint32_t point = 0;
  // point must be the one before the first column, since the column loop advances before it uses
  // it. The remembered id saves walking the store from its start.
  if (first == m_fill.firstShownPoint) {
    point = m_fill.firstShownPointId;
  } else {
    for (int32_t i = 0; i < first; ++i) point = nextShownPointById(store, point);
  }
  for (int32_t c = 0; c < columns; ++c) {
    point = nextShownPointById(store, point);
    if (point == 0) break;
    const bool lastColumn = c == columns - 1;
    int32_t row = levels;
    bool starts = true;
    bool closed = true;
    uint32_t child = 0;
    uint32_t id = point;
    while (id != 0) {
      com::ComPtr<IChartItem> item = store.getItem(id);
      if (!item) break;
      const int32_t level = static_cast<int32_t>(item->getLevel()) + 1;
      // An item also fills the rows beneath it that no child has taken. With 3 levels, a point of
      // level 1 takes rows 2 and 1, only row 1 being its own level, and its parent takes row 0.
      for (int32_t r = row - 1; r >= level - 1 && r >= 0; --r) {
        // Reached when the point lies deeper than the table; its ancestors then fill the rows that
        // exist.
        if (r >= levels) continue;
        PivotScaleCell& cell =
            cells[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)];
        cell.itemId = id;
        cell.startsItem = starts;
        cell.ownLevel = r + 1 <= level;
        if (!lastColumn) continue;
        if (r + 1 > level) {
          cell.closesRight = closed = true;
          continue;
        }
        // In the last column, an item showing children closes only if the chain came up through
        // its last shown child and that child closed too. If the item is itself the column's
        // point, child is 0 and it stays open.
        if (!showsChildren(store, *item, id))
          closed = true;
        else
          closed = child != 0 && child == store.getLastShownChildId(id) && closed;
        cell.closesRight = closed;
      }
      row = level - 1;
      if (row <= 0) break;
      child = id;
      id = store.getParentId(id);
      // Once a child is not the first shown one, its parent began in an earlier column, and so did
      // everything above; starts never turns true again within the column.
      if (id == 0 || !store.hasChildren(id) || child != store.getFirstShownChildId(id))
        starts = false;
    }
  }
}

}  // namespace chart
