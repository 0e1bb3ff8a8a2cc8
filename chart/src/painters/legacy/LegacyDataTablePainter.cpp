/*
 * Draws the chart's data table as grid lines, headers with optional keys and formatted values, in
 * one of three arrangements chosen by dataTableLayout. The constructor takes the measures from the
 * calculation; rowLine and rowTop derive the rows from them and the legacy boundary functions give
 * the columns, so grid, headers and values line up without passing positions to each other. Grid,
 * headers and values are drawn in that order. The methods for values walk the slots outwards from
 * m_origin, because each cell starts at the boundary where the one before it ended.
 */
#include "painters/legacy/LegacyDataTablePainter.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ChartProperties.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/LinePen.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/TextFitting.h"
#include "painters/legacy/LegacyCategoryBoundaries.h"
#include "painters/scales/DataTableCells.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// Values of dataTableLayout. The two header sides share their methods and differ only in where the
// headers and the outer edge stand; kTurned also swaps the roles of x and y.
constexpr int32_t kUnderColumns = 0;
constexpr int32_t kRightHeaders = 1;
constexpr int32_t kLeftHeaders = 2;
constexpr int32_t kTurned = 3;


core::Point at(int32_t x, int32_t y) { return core::Point(x, y); }

}  // namespace

LegacyDataTablePainter::LegacyDataTablePainter(const PaintContext& context) : m_context(context) {
  // Leaves the measures unset without a chart or calculation; drawDataTable tests the same
  // pointers before anything reads them.
  if (!context.chart || !context.calculation) return;
  const ChartCalculator& c = *context.calculation;
  m_series = c.displaySeriesCount;
  m_points = context.chart->dataSetPointCount();
  m_textHeight = c.plotFontHeight;
  // In the upright layouts m_edge is a y and m_origin and the column boundaries are x; in the
  // turned one m_edge is an x and they are y.
  m_edge = c.dataTableTop;
  m_origin = c.categoryAxisCross;
  m_axis = c.valueAxisCross;
  m_scale = context.chart->scaleFactor();
  m_lineWidth = static_cast<uint32_t>(context.chart->properties().ScaleLines.width());
  m_half = roundPixel(m_lineWidth * m_scale / 2);
  // A row's pitch is its text height plus one line and 4 scaled pixels. With line width 2, scale 1
  // and text height 12, m_half is 1, m_pad 4 and m_step 18.
  m_pad = (m_lineWidth + 2) * m_scale;
  m_step = (m_lineWidth + 4) * m_scale + m_textHeight;
}

void LegacyDataTablePainter::drawDataTable() const {
  if (!m_context.target || !m_context.chart || !m_context.calculation ||
      !m_context.calculation->showDataTable)
    return;
  switch (m_context.calculation->dataTableLayout) {
    case kUnderColumns:
      drawDataTableGridByPoints();
      drawDataTableSeriesHeaders();
      drawDataTableValuesByPoints();
      break;
    case kRightHeaders:
    case kLeftHeaders:
      drawDataTableGridBySeries();
      drawDataTablePointHeaders();
      drawDataTableValuesBySeries();
      break;
    case kTurned:
      drawDataTableGridRotated();
      drawDataTableSeriesHeadersRotated();
      drawDataTableValuesRotated();
      break;
    // Any other layout value draws nothing.
    default:
      break;
  }
}

// False when the line kind is 0. Only the grid is then left out: headers and values do not ask for
// this pen.
bool LegacyDataTablePainter::makeGridPen(grphcs::PenSpec& pen) const {
  const ChartProperties& settings = m_context.chart->properties();
  const core::KyLine& line = settings.ScaleLines;
  if (line.kind() == 0) return false;
  makeLinePen(line.kind(), line.width(),
              dataTableColor(*m_context.chart, settings.ScaleColor, m_context.monochrome), pen,
              m_scale);
  return true;
}

bool LegacyDataTablePainter::makeFont(bool turned, core::KyLogFont& font) const {
  return SUCCEEDED(m_context.chart->createFont(m_context.target, turned, nullptr, font));
}

// False when no font can be made, in which case the calling method draws none of its headers.
bool LegacyDataTablePainter::makeHeaderStyle(bool turned, HeaderStyle& style) const {
  if (!makeFont(turned, style.font)) return false;
  style.brush = grphcs::BrushSpec(dataTableColor(
      *m_context.chart, m_context.chart->properties().PlotAreaTextColor, m_context.monochrome));
  // The options of a value cell, with the alignment in first place fixed at 0.
  style.options = grphcs::TextOptions{0, 1, true, true, false, 0, 3};
  style.language = m_context.chart->currentLanguage();
  return true;
}

int32_t LegacyDataTablePainter::rowLine(int32_t k) const {
  const double offset = m_lineWidth * m_scale / 2 + k * m_step;
  return roundPixel(m_context.calculation->dataTableLayout == kTurned ? m_edge - offset
                                                                      : m_edge + offset);
}

// Where the text of row k begins: its top y, or in the turned table the right x of its strip, from
// which callers subtract the text height. With m_pad 4, m_step 18 and text height 12, upright row
// 0 holds text from m_edge + 5 to m_edge + 17, between the lines at + 1 and + 19.
int32_t LegacyDataTablePainter::rowTop(int32_t k) const {
  if (m_context.calculation->dataTableLayout == kTurned)
    return roundPixel(m_edge - m_pad + 1 - k * m_step);
  return roundPixel(m_edge + m_pad + 1 + k * m_step);
}

// Draws the grid for every layout, with shape giving the row lines' two ends, the outer edge line
// and the counts, and columnAt the place of each column line. Positions are held as across and
// along and only point turns them into x and y, so the turned table needs no code of its own but
// for its direction of growth.
template <class ColumnAt>
void LegacyDataTablePainter::drawGrid(const GridShape& shape, ColumnAt columnAt) const {
  grphcs::PenSpec pen;
  if (!makeGridPen(pen)) return;
  const ChartProperties& settings = m_context.chart->properties();
  grphcs::IGraphics& target = *m_context.target;
  const bool turned = m_context.calculation->dataTableLayout == kTurned;
  // across: where a column line stands; along: the place on it.
  auto point = [&](int32_t across, int32_t along) {
    return turned ? at(along, across) : at(across, along);
  };
  // The setting follows the table and not the screen: in the turned table these row lines stand
  // upright. The loop includes shape.rows to draw the closing line.
  if (settings.HorizontalLinesInDataTable)
    for (int32_t k = 0; k <= shape.rows; ++k)
      target.drawLine(&pen, point(shape.rowsFrom, rowLine(k)), point(shape.rowsTo, rowLine(k)));
  // Without column lines the outer edge and the line at m_origin are left out too.
  if (!settings.VerticalLinesDataTable) return;
  const int32_t last = rowLine(shape.rows);
  // The turned table grows from its edge towards smaller x.
  const int32_t tableTop = turned ? m_edge - m_half : m_edge + m_half;
  // The outer edge line keeps to the table itself, while the line at m_origin and the slot lines
  // may start at the axis.
  target.drawLine(&pen, point(shape.edge, tableTop), point(shape.edge, last));
  const int32_t top = shape.toAxis ? m_axis : tableTop;
  target.drawLine(&pen, point(m_origin, top), point(m_origin, last));
  for (int32_t j = 0; j < shape.columns; ++j) {
    const int32_t across = columnAt(j);
    target.drawLine(&pen, point(across, top), point(across, last));
  }
}

void LegacyDataTablePainter::drawDataTableGridByPoints() const {
  const ChartCalculator& c = *m_context.calculation;
  const core::Rect& R = c.plotRect;
  // Column lines reach up to the axis unless the first slot is too narrow for a text.
  const bool toAxis =
      m_points == 0 || std::abs(legacyColumnBoundary(c, 0) - m_origin) >= m_textHeight;
  // Rows are series and columns are points. Without points the row lines stop at m_origin, as
  // there is no last slot to ask for. The max holds the edge line inside the plot for thin lines:
  // m_half 0 would put it at R.left - 1.
  drawGrid({m_series, R.left, m_points > 0 ? legacyColumnBoundary(c, m_points - 1) : m_origin,
            std::max(R.left, R.left + m_half - 1), toAxis, m_points},
           [&](int32_t j) { return legacyColumnBoundary(c, j); });
}

void LegacyDataTablePainter::drawDataTableGridBySeries() const {
  const ChartCalculator& c = *m_context.calculation;
  const ChartSource& chart = *m_context.chart;
  const core::Rect& R = c.plotRect;
  const bool leftHeaders = c.dataTableLayout == kLeftHeaders;
  // Here the last slot decides whether column lines reach the axis.
  const bool toAxis = m_series > 0 && std::abs(legacySeriesBoundary(chart, c, m_series - 1) -
                                               m_origin) >= m_textHeight;
  // Rows are points and columns are series. The row lines run from the header side to the boundary
  // of series 0, the farthest from m_origin in the order the values are drawn. The inner max keeps
  // the clamp's upper limit from falling below its lower one when plotRect has no width, which
  // std::clamp does not allow.
  drawGrid({m_points, leftHeaders ? R.left : R.right - 2, legacySeriesBoundary(chart, c, 0),
            std::clamp(leftHeaders ? R.left + m_half - 1 : R.right - m_half, R.left,
                       std::max(R.left, R.right - 1)),
            toAxis, m_series},
           [&](int32_t i) { return legacySeriesBoundary(chart, c, i); });
}

void LegacyDataTablePainter::drawDataTableGridRotated() const {
  const ChartCalculator& c = *m_context.calculation;
  const ChartSource& chart = *m_context.chart;
  const core::Rect& R = c.plotRect;
  const bool toAxis =
      m_points == 0 || std::abs(legacyBarPointBoundary(chart, c, 0) - m_origin) >= m_textHeight;
  // The row lines end at the slot in the last position, whichever point lies there, so this takes
  // the slot boundary and the column lines the point boundary. The min keeps the edge line at
  // R.bottom - 1 or above: m_half 0 would give R.bottom + 1.
  drawGrid({m_series, R.bottom, m_points > 0 ? legacyBarSlotBoundary(c, m_points - 1) : m_origin,
            std::min(R.bottom - m_half + 1, R.bottom - 1), toAxis, m_points},
           [&](int32_t j) { return legacyBarPointBoundary(chart, c, j); });
}

void LegacyDataTablePainter::drawKey(const core::Rect& box, int32_t series) const {
  grphcs::PenSpec keyPen;
  keyPen.width = 1.0f;
  keyPen.color = dataTableColor(
      *m_context.chart, m_context.chart->properties().LegendAreaBorderColor, m_context.monochrome);
  // The scope has a name so that it lasts until the key is filled; a temporary would end with its
  // own statement. It takes the model's series index, while fillDataTableKey is given the
  // displayed one.
  LegendItemMarkupScope group(m_context.tagger, m_context.calculation->toModelSeriesIndex(series),
                              0, 0);
  fillDataTableKey(m_context, keyPen, box, series);
}

void LegacyDataTablePainter::drawDataTableSeriesHeaders() const {
  HeaderStyle style;
  if (!makeHeaderStyle(false, style)) return;
  const ChartCalculator& c = *m_context.calculation;
  const int32_t h = m_textHeight;
  const int32_t left = c.plotRect.left + roundPixel(m_pad);
  for (int32_t i = 0; i < m_series; ++i) {
    const int32_t top = rowTop(i);
    int32_t textLeft = left;
    if (m_context.chart->properties().KeysInDataTable) {
      drawKey(core::Rect(left, top, left + h, top + h), i);
      // The key is a square of the text height, and the text follows 2 scaled pixels after it:
      // from left 10 with height 12 and scale 1 it starts at 24.
      textLeft = left + roundPixel(2 * m_scale) + h;
    }
    const SeriesData* record = m_context.chart->renderSeries(c.toModelSeriesIndex(i));
    // A series without a record gets an empty text and keeps its row, so the rows below stay level
    // with their values.
    const tql::WString text = record ? record->getText(style.language.view()) : tql::WString();
    m_context.target->drawText(text.data(), -1, core::Rect(textLeft, top, m_origin, top + h),
                               style.font, &style.brush, style.options);
  }
}

void LegacyDataTablePainter::drawDataTablePointHeaders() const {
  HeaderStyle style;
  if (!makeHeaderStyle(false, style)) return;
  const ChartCalculator& c = *m_context.calculation;
  const core::Rect& R = c.plotRect;
  const int32_t pad = roundPixel(m_pad);
  for (int32_t j = 0; j < m_points; ++j) {
    const int32_t top = rowTop(j);
    // The headers lie between the plot's outer side and m_origin, with the padding kept at both
    // ends, so the layout only decides which of the two is the left end.
    const core::Rect box =
        c.dataTableLayout == kLeftHeaders
            ? core::Rect(R.left + pad, top, m_origin - pad, top + m_textHeight)
            : core::Rect(m_origin + pad, top, R.right - pad - 1, top + m_textHeight);
    const PointData* record = m_context.chart->pointInUse(j);
    const tql::WString text = record ? record->getText(style.language.view()) : tql::WString();
    m_context.target->drawText(text.data(), -1, box, style.font, &style.brush, style.options);
  }
}

void LegacyDataTablePainter::drawDataTableSeriesHeadersRotated() const {
  HeaderStyle style;
  if (!makeHeaderStyle(true, style)) return;
  const ChartCalculator& c = *m_context.calculation;
  const int32_t h = m_textHeight;
  const int32_t bottom = c.plotRect.bottom - roundPixel(m_pad);
  for (int32_t i = 0; i < m_series; ++i) {
    // Turned, rowTop gives the right edge of the series' strip, and the strip reaches h to the
    // left of it.
    const int32_t right = rowTop(i);
    int32_t start = bottom;
    if (m_context.chart->properties().KeysInDataTable) {
      drawKey(core::Rect(right - h, bottom - h, right, bottom), i);
      // The key takes the lowest h pixels, so the text starts above it: from bottom 200 with h 12
      // and scale 1, at 186.
      start = bottom - (roundPixel(2 * m_scale) + h);
    }
    const SeriesData* record = m_context.chart->renderSeries(c.toModelSeriesIndex(i));
    const tql::WString text = record ? record->getText(style.language.view()) : tql::WString();
    // The turned text runs up the column from its start to the category origin.
    const core::Rect box =
        TextFitting::upwardTextBox(right - h, start, int64_t{start} - m_origin, h);
    m_context.target->drawText(text.data(), -1, box, style.font, &style.brush, style.options);
  }
}

// Draws one value and, while hits are recorded, notes its cell. cell is the rectangle on the
// image, textBox the one handed to drawText, and width the room along the text; upright they all
// come from one rectangle, while turned the width is the cell's height.
void LegacyDataTablePainter::drawValueCell(const core::KyLogFont& font, const core::Rect& cell,
                                           const core::Rect& textBox, int32_t width, int32_t series,
                                           int32_t point) const {
  const ChartCalculator& c = *m_context.calculation;
  const ChartSource& chart = *m_context.chart;
  const tql::WString text = formatDataTableValue(chart, c, series, point);
  core::Rect measured;
  // A failed measurement does not stop the drawing; the value is then aligned as for a default
  // rectangle.
  if (FAILED(m_context.target->measureText(text.data(), -1, 0, 0, font, 1, &measured)))
    measured = core::Rect();
  const int32_t align = chart.properties().AlignDataTable;
  // Text wider than the cell falls back to alignment 0 whatever the setting, so 50 pixels of text
  // in a cell of 40 ignore a setting of 2. Settings other than 0 and 2 count as 1.
  const int32_t alignment = (align == 0 || measured.width() > width) ? 0 : (align == 2 ? 2 : 1);
  const grphcs::BrushSpec brush(
      dataTableColor(chart, chart.properties().PlotAreaTextColor, m_context.monochrome));
  const grphcs::TextOptions options{alignment, 1, true, true, false, 0, 3};
  m_context.target->drawText(text.data(), -1, textBox, font, &brush, options);
  if (!isRecordingHits(m_context)) return;
  ChartHitRegion region;
  region.kind = ChartHitRegion::kQuadrilateral;
  region.series = series;
  region.point = point;
  // The corners run from top left down, across and up again, so that neighbours in the list share
  // a side.
  const double xs[4] = {static_cast<double>(cell.left), static_cast<double>(cell.left),
                        static_cast<double>(cell.right), static_cast<double>(cell.right)};
  const double ys[4] = {static_cast<double>(cell.top), static_cast<double>(cell.bottom),
                        static_cast<double>(cell.bottom), static_cast<double>(cell.top)};
  for (int k = 0; k < 4; ++k) {
    region.coordinates[static_cast<std::size_t>(k)] = xs[k];
    // The region holds the four x values first and then the four y values.
    region.coordinates[static_cast<std::size_t>(4 + k)] = ys[k];
  }
  m_context.records->addHitRegion(region);
}

void LegacyDataTablePainter::drawDataTableValuesByPoints() const {
  core::KyLogFont font;
  if (!makeFont(false, font)) return;
  const ChartCalculator& c = *m_context.calculation;
  for (int32_t i = 0; i < m_series; ++i) {
    const int32_t top = rowTop(i);
    int32_t previous = m_origin;
    for (int32_t j = 0; j < m_points; ++j) {
      const int32_t boundary = legacyColumnBoundary(c, j);
      // The cell keeps half a line and one pixel clear of the lines on both sides: between 50 and
      // 80 with m_half 1 it runs from 52 to 78.
      const core::Rect cell(previous + m_half + 1, top, boundary - m_half - 1, top + m_textHeight);
      drawValueCell(font, cell, cell, cell.width(), i, j);
      previous = boundary;
    }
  }
}

void LegacyDataTablePainter::drawDataTableValuesBySeries() const {
  core::KyLogFont font;
  if (!makeFont(false, font)) return;
  const ChartCalculator& c = *m_context.calculation;
  for (int32_t j = 0; j < m_points; ++j) {
    const int32_t top = rowTop(j);
    int32_t previous = m_origin;
    // The last displayed series is the nearest to m_origin, so counting down makes previous the
    // neighbouring boundary; counting up would give overlapping cells.
    for (int32_t i = m_series - 1; i >= 0; --i) {
      const int32_t boundary = legacySeriesBoundary(*m_context.chart, c, i);
      // The series may run to either side of m_origin, and min and max put the cell's sides in
      // order: from 300 to a boundary at 260 with m_half 1, it is 262 to 298.
      const core::Rect cell(std::min(previous, boundary) + m_half + 1, top,
                            std::max(previous, boundary) - m_half - 1, top + m_textHeight);
      drawValueCell(font, cell, cell, cell.width(), i, j);
      previous = boundary;
    }
  }
}

void LegacyDataTablePainter::drawDataTableValuesRotated() const {
  core::KyLogFont font;
  if (!makeFont(true, font)) return;
  const ChartCalculator& c = *m_context.calculation;
  const bool topDown = m_context.chart->isBarPointsOrderTopDown();
  const int32_t h = m_textHeight;
  for (int32_t i = 0; i < m_series; ++i) {
    const int32_t right = rowTop(i);
    int32_t previous = m_origin;
    for (int32_t k = 0; k < m_points; ++k) {
      // k counts slots upwards from m_origin and only the point shown is reversed: of 4 points top
      // down, slot 0 shows point 3. Walking by point instead would break the chain of previous
      // boundaries.
      const int32_t point = topDown ? m_points - 1 - k : k;
      const int32_t boundary = legacyBarSlotBoundary(c, k);
      // Slots rise towards smaller y, so the boundary before is the cell's bottom and this slot's
      // own is its top.
      const int32_t bottom = previous - m_half - 1;
      const int32_t top = boundary + m_half + 1;
      const core::Rect cell(right - h, top, right, bottom);
      // The turned text is laid out in the frame of the turned font.
      const core::Rect textBox =
          TextFitting::upwardTextBox(right - h, bottom, int64_t{bottom} - top, h);
      drawValueCell(font, cell, textBox, bottom - top, i, point);
      previous = boundary;
    }
  }
}

void drawLegacyDataTable(const PaintContext& context) {
  // The painter lasts for this one call, so its measures are taken afresh from the context at each
  // drawing.
  LegacyDataTablePainter(context).drawDataTable();
}

}  // namespace chart
