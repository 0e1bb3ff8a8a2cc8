#pragma once
// The data table of the older paint path (hosts before 8.3.11): the grid, the headers and the
// value cells in the place and variant that the older layout chose (0 under columns, 1 and 2
// under the 3-D graphs by orientation, 3 left of bars with turned text).
#include <cstdint>

#include "paint/PaintContext.h"
#include "platform/core/Font.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/Pen.h"

namespace core {
struct Rect;
}

namespace chart {

/// Built over a paint context for one call. Draws nothing unless the calculation shows a table,
/// and nothing for a variant outside 0 to 3. Writes only hit regions of the value cells while the
/// chart records them; nothing is reported.
class LegacyDataTablePainter {
 public:
  explicit LegacyDataTablePainter(const PaintContext& context);

  /// The grid, header and value passes of the calculation's variant.
  void drawDataTable() const;

  void drawDataTableGridByPoints() const;
  void drawDataTableSeriesHeaders() const;
  void drawDataTableValuesByPoints() const;
  void drawDataTableGridBySeries() const;
  void drawDataTablePointHeaders() const;
  void drawDataTableValuesBySeries() const;
  void drawDataTableGridRotated() const;
  void drawDataTableSeriesHeadersRotated() const;
  void drawDataTableValuesRotated() const;

 private:
  /// The grid pen from ScaleLines; false when the line type is none.
  bool makeGridPen(grphcs::PenSpec& pen) const;
  /// One grid, in the table's own directions (x and y change places in the turned table).
  struct GridShape {
    int32_t rows;  ///< row lines 0 to rows, from rowsFrom to rowsTo
    int32_t rowsFrom;
    int32_t rowsTo;
    int32_t edge;     ///< the outer column line, from the table's top
    bool toAxis;      ///< whether the other column lines start at the axis, not the table's top
    int32_t columns;  ///< column lines at columnAt(0) to columnAt(columns - 1)
  };
  /// The grid pen's lines of shape: the row lines when HorizontalLinesInDataTable is set, then,
  /// when VerticalLinesDataTable is, the outer column line, the line at the category origin and
  /// the lines at the columns' boundaries, each down to the last row line. Nothing without a pen.
  template <class ColumnAt>
  void drawGrid(const GridShape& shape, ColumnAt columnAt) const;
  /// y (or x in the turned variant) of row line k, rounded from the unrounded row position.
  int32_t rowLine(int32_t k) const;
  int32_t rowTop(int32_t k) const;
  /// Draws the text of one value cell with the alignment its width allows, and records the
  /// cell's hit region.
  void drawValueCell(const core::KyLogFont& font, const core::Rect& cell, const core::Rect& textBox,
                     int32_t width, int32_t series, int32_t point) const;
  /// Fills the series' key square framed in the legend border colour, in its legend-item group.
  void drawKey(const core::Rect& box, int32_t series) const;
  bool makeFont(bool turned, core::KyLogFont& font) const;
  /// What the series and point headers are drawn with.
  struct HeaderStyle {
    core::KyLogFont font;
    grphcs::BrushSpec brush;  ///< the plot area's text colour
    grphcs::TextOptions options;
    tql::WString language;  ///< the chart's current language, for the headers' texts
  };
  /// The headers' font (turned or not), brush, options and language; false when the font cannot
  /// be made, and then no header is drawn.
  bool makeHeaderStyle(bool turned, HeaderStyle& style) const;

  PaintContext m_context;
  int32_t m_series = 0;
  int32_t m_points = 0;
  int32_t m_textHeight = 0;
  int32_t m_edge = 0;
  int32_t m_origin = 0;
  int32_t m_axis = 0;
  double m_scale = 1.0;
  double m_lineWidth = 0.0;
  int32_t m_half = 0;
  double m_pad = 0.0;
  double m_step = 0.0;
};

/// The painters' data table slot.
void drawLegacyDataTable(const PaintContext& context);

}  // namespace chart
