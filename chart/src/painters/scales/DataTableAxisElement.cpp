/*
 * Measures and draws an axis whose labels head the columns of a data table, together with the
 * table's row headings, grid, series keys and value cells. Two label generators supply the column
 * and row headings, and their label counts give the table its size. Measuring stores the heading
 * angle, the heading multiplier and the body height, which the drawing methods read, so the
 * generators and the layout number must be set first, then measure, then draw. The layout number
 * steers the geometry: 0 is the upright table, 1 and 2 serve isometric charts, and 3 is the table
 * turned on its side for bar charts.
 */
#include "painters/scales/DataTableAxisElement.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/SeriesData.h"
#include "module/ColorShading.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartScaleView.h"
#include "paint/LinePen.h"
#include "paint/MarkupScopes.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/TextFitting.h"
#include "painters/scales/DataTableCells.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

// Half of pi: label regions are recorded with an angle in radians, while m_labelAngle and the
// angle given to the label font are in degrees.
constexpr double kQuarterTurn = 1.5707963267948966;
constexpr int32_t kMirroredOrientation = 1;

/// Centred, one line, clipped: the options of every text of the table but its
/// alignment.
grphcs::TextOptions tableTextOptions(int32_t alignment) {
  grphcs::TextOptions options;
  options.anchorMode = alignment;
  options.lineMode = 1;
  options.wordWrap = true;
  options.optionA = true;
  options.optionB = true;
  options.optionC = 0;
  options.optionD = 3;
  return options;
}

// Settings outside 0 to 2 fall back to 0, so the text options never receive an alignment the table
// does not know.
int32_t valueAlignment(int32_t alignDataTable) {
  return alignDataTable >= 0 && alignDataTable <= 2 ? alignDataTable : 0;
}

/// A multiplier as large as the column count already shows only the first
/// heading; a larger quotient (a slot of 0 pixels) is kept there instead of
/// overflowing.
int32_t headingMultiplier(double quotient, int32_t columns) {
  // At least 1 even without columns, so that the multiplier returned at the limit still moves a
  // loop over the headings forward.
  const double limit = std::max(columns, 1);
  // The negated comparison also catches a quotient that is not a number, which a plain >= would
  // let through to the integer cast.
  if (!(quotient < limit)) return static_cast<int32_t>(limit);
  return static_cast<int32_t>(quotient) + 1;
}

}  // namespace

// --- Layout and measure ---

void DataTableAxisElement::createLabelGenerator(grphcs::IGraphics* target) {
  // Both generators are made anew here. Until this has run, columnCount and rowCount return 0, and
  // the heading band and the grid come out empty.
  m_generator = std::make_unique<ScaleLabelGenerator>();
  m_rowGenerator = std::make_unique<ScaleLabelGenerator>();
  m_generator->generate(*m_chart, *m_calculation, m_scale, target, true, 0);
  // The rows come from the scale the columns do not use: a series axis gets the points as rows, a
  // points axis gets the series. For another kind of scale rows stays null and the row generator
  // is left without generated labels.
  ChartScaleView rows = nullptr;
  if (scaleKind() == static_cast<int32_t>(ScaleKind::Series))
    rows = m_chart->scale(ChartScaleRole::Points);
  else if (scaleKind() == static_cast<int32_t>(ScaleKind::Points))
    rows = m_chart->scale(ChartScaleRole::Series);
  if (rows) m_rowGenerator->generate(*m_chart, *m_calculation, rows, target, true, 0);
}

// Cell mode holds whatever the chart type, so this neither looks at the chart nor fails.
bool DataTableAxisElement::updateCellMode() {
  m_isCellMode = true;
  return true;
}

// Picks the table layout as well as the direction. The isometric test comes first and returns, so
// an isometric type gets 1 or 2 even if it also counts as a bar type, and its direction stays
// unreversed. Types that are neither keep layout 0.
bool DataTableAxisElement::updateReversed() {
  m_isReversed = false;
  m_tableLayout = 0;
  const ChartType type = chartType();
  if (isIsometricType(type)) {
    m_tableLayout = m_chart->properties().Orientation == kMirroredOrientation ? 2 : 1;
    return true;
  }
  if (isBarType(type)) {
    m_tableLayout = 3;
    m_isReversed = m_chart->isBarPointsOrderTopDown();
  }
  return true;
}

int32_t DataTableAxisElement::columnCount() const {
  return m_generator ? m_generator->labelCount() : 0;
}
int32_t DataTableAxisElement::rowCount() const {
  return m_rowGenerator ? m_rowGenerator->labelCount() : 0;
}

// Two pixels at scale 1, the gap left between the outer grid lines and the plot rectangle's edge.
// Without a chart the scale counts as 1.
double DataTableAxisElement::gridInset() const {
  return 2.0 * (m_chart ? m_chart->scaleFactor() : 1.0);
}

// The inset is taken off first, so that the last row line ends that far inside the edge. A body of
// 62 pixels with 3 rows at scale 1 gives (62 - 2) / 3 = 20. It needs m_bodyHeight from
// measureTableBody, and gives 0 instead of dividing by zero rows.
double DataTableAxisElement::rowPitch() const {
  const int32_t rows = rowCount();
  return rows > 0 ? (m_bodyHeight - gridInset()) / rows : 0.0;
}

// Decides how the column headings are set and returns the depth of their band in the bottom
// member. The angle and the multiplier chosen here are kept for drawColumnHeadings and
// drawTableGrid, so a new axis length needs a new measure before drawing.
core::Rect DataTableAxisElement::measureHeadingBand(int32_t length) {
  m_labelAngle = 0.0;
  if (!m_generator || !m_chart) return core::Rect();
  const double sf = m_chart->scaleFactor();
  const int32_t n = columnCount();
  const int32_t widest = m_generator->maxLabelWidth();
  const int32_t h = m_generator->lineHeight();
  // With one column or none the whole length is the slot, which also avoids dividing by zero.
  double slot = length;
  if (n > 1) slot = length / static_cast<double>(n);
  int32_t band = 0;
  // Headings run along the axis only if the widest is strictly narrower than its slot; the band
  // then needs just one line height plus 4 scaled pixels.
  if (slot > widest) {
    m_labelMultiplier = 1;
    band = roundPixel(h + 4.0 * sf);
  } else {
    // Otherwise the headings stand across the axis, and the line height, no longer the text width,
    // has to fit the slot.
    m_labelAngle = 90.0;
    if (h > slot) {
      m_labelMultiplier = headingMultiplier(h / slot, n);
      // Only the headings that will be shown count for the depth, so a long heading that is
      // skipped does not widen the band. The step must match the loop in drawColumnHeadings.
      int32_t widestShown = 0;
      for (int32_t k = 0; k < n; k += m_labelMultiplier)
        widestShown = std::max(widestShown, rectWidth(m_generator->labelRect(k)));
      band = addPixels(roundPixel(4.0 * sf), widestShown);
    } else {
      m_labelMultiplier = 1;
      band = addPixels(roundPixel(4.0 * sf), widest);
    }
  }
  return core::Rect(0, 0, 0, band);
}

// Stores the body height and returns it in the bottom member, with the width of the row headings
// in left. measure then moves both to the sides the layout needs.
core::Rect DataTableAxisElement::measureTableBody() {
  if (!m_chart || !m_calculation) return core::Rect();
  const double sf = m_chart->scaleFactor();
  const double H = m_calculation->plotFontHeight;
  const double r = rowCount();
  const double w = static_cast<uint32_t>(m_chart->properties().ScaleLines.width());
  // One line width more than there are rows, plus a text line with 4 pixels of padding for each
  // row. With line width 1, font height 12, scale 1 and 3 rows this is 4 + 48 = 52.
  m_bodyHeight = roundPixel(w * sf * (r + 1) + (H + 4.0 * sf) * r);
  int32_t header = m_rowGenerator ? m_rowGenerator->maxLabelWidth() : 0;
  // The key takes a square's side of one font height beside the text, plus a small gap;
  // drawRowHeadings sets aside the same font height for it.
  if (m_chart->properties().KeysInDataTable)
    header =
        addPixels(addPixels(header, m_calculation->plotFontHeight), roundPixel(2.0 * sf + 0.5));
  header = addPixels(header, roundPixel((w + 2.0) * sf));
  return core::Rect(header, 0, 0, m_bodyHeight);
}

// The result is the space wanted on each side of the plot, not a rectangle with a position. Body
// and heading band add up in the direction away from the plot, and the row headings take the side
// at right angles to it. In layout 3 the two change places, because the table lies at the left.
core::Rect DataTableAxisElement::measure(const core::Rect&, int32_t axisLength, double,
                                         grphcs::IGraphics*, double) {
  const core::Rect band = measureHeadingBand(axisLength);
  const core::Rect body = measureTableBody();
  const int32_t across = addPixels(body.bottom, band.bottom);
  switch (m_tableLayout) {
    case 0:
      return core::Rect(body.left, 0, 0, across);
    case 3:
      return core::Rect(across, 0, 0, body.left);
    default:
      return core::Rect(0, 0, body.left, across);
  }
}

// The corner where the value cells begin, on the body's edge towards the plot. In layout 3 the
// rows go left from it, in the others down from it. It depends on the m_bodyHeight of the last
// measure.
core::Point DataTableAxisElement::tableOrigin(const core::Rect& plot) const {
  core::Point first;
  core::Point second;
  axisSegment(first, second);
  if (m_tableLayout == 3) return core::Point(addPixels(plot.left, m_bodyHeight), second.y);
  // Widening to 64 bits before the minus sign keeps the negation itself from overflowing.
  return core::Point(first.x, addPixels(plot.bottom, -int64_t{m_bodyHeight}));
}

// In the isometric layouts the headings start below the plot's depth, so their band begins at the
// origin moved by the vertical share of the depth length.
int32_t DataTableAxisElement::depthBandTop() const {
  return addPixels(m_calculation->originY,
                   roundPixel(m_calculation->isoDepthLength * m_calculation->isoDepthSin));
}

uint32_t DataTableAxisElement::resolvedColor(const core::Color& color, bool monochrome) const {
  return dataTableColor(*m_chart, color, monochrome);
}

// --- Grid, scale line and value cells ---

void DataTableAxisElement::drawAxis(grphcs::IGraphics& target, const core::Rect& plot,
                                    bool monochrome, double unit, double) {
  // Only these four members are filled in; the others keep the defaults of PaintContext.
  PaintContext context;
  context.target = &target;
  context.monochrome = monochrome;
  context.chart = m_chart;
  context.calculation = m_calculation;
  drawTable(context, plot, unit);
}

// The order is the stacking order: the scale line covers the grid line it meets, and the values
// come last so that no line crosses them. The null checks here stand for the helpers as well,
// which use the chart and the calculation unchecked.
void DataTableAxisElement::drawTable(const PaintContext& context, const core::Rect& plot,
                                     double unit) const {
  if (!context.target || !m_chart || !m_calculation) return;
  const core::Point origin = tableOrigin(plot);
  drawTableGrid(*context.target, context.monochrome, origin, plot, unit);
  drawScaleLine(*context.target, context.monochrome);
  drawValueCells(context, origin, plot, unit, rowPitch());
}

void DataTableAxisElement::drawScaleLine(grphcs::IGraphics& target, bool monochrome) const {
  grphcs::PenSpec pen;
  if (!m_chart->makeScaleLinePen(m_scale, monochrome, pen)) return;
  core::Point first;
  core::Point second;
  axisSegment(first, second);
  target.drawLine(&pen, first, second);
}

// Horizontal and vertical are meant as seen by a reader of the table. In layout 3 the table is
// turned, so the row lines have a constant x and the column lines a constant y.
void DataTableAxisElement::drawTableGrid(grphcs::IGraphics& target, bool monochrome,
                                         const core::Point& O, const core::Rect& Q,
                                         double u) const {
  const ChartProperties& settings = m_chart->properties();
  const bool horizontal = settings.HorizontalLinesInDataTable;
  const bool vertical = settings.VerticalLinesDataTable;
  if (!horizontal && !vertical) return;
  const int32_t rows = rowCount();
  const int32_t columns = columnCount();
  // The calculator makes a table only for charts with series and points.
  if (rows <= 0) return;
  core::Point P1;
  core::Point P2;
  axisSegment(P1, P2);
  const core::KyLine& line = settings.ScaleLines;
  if (line.kind() == 0) return;
  grphcs::PenSpec pen;
  makeLinePen(line.kind(), line.width(), resolvedColor(settings.ScaleColor, monochrome), pen,
              m_chart->scaleFactor());
  const double g = gridInset();
  const double p = rowPitch();
  const int32_t Ox = m_calculation->originX;
  const int32_t Oy = m_calculation->originY;
  // When one heading stands for several columns, column lines through the heading band would cut
  // its text, so they then stop at the body's edge.
  const bool spans = m_labelMultiplier > 1;
  auto drawLine = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    target.drawLineXY(&pen, x1, y1, x2, y2);
  };
  const int32_t left = roundPixel(Q.left + g);
  const int32_t right = roundPixel(Q.right - g);
  const int32_t bottom = roundPixel(Q.bottom - g);

  if (m_tableLayout == 3) {
    if (horizontal) {
      // The line at the origin is needed only where the axis line lies elsewhere; within one pixel
      // the scale line already marks that edge. The 64-bit difference cannot overflow.
      if (std::abs(int64_t{P1.x} - Ox) > 1) drawLine(Ox, P1.y, Ox, P2.y);
      for (int32_t i = 0; i <= rows; ++i) {
        // Counted from the outer edge inwards. Since the pitch is the body height less the inset,
        // shared among the rows, the last line falls on O.x.
        const int32_t x = roundPixel(Q.left + g + i * p);
        drawLine(x, O.y, x, bottom);
      }
    }
    if (vertical) {
      // Closes the outer end of the row headings, which lie beyond the last column line.
      drawLine(left, bottom, O.x, bottom);
      const int32_t end = spans ? O.x : Ox;
      for (int32_t j = 0; j <= columns; ++j) {
        const int32_t y = roundPixel(O.y + j * u);
        drawLine(left, y, end, y);
      }
    }
    return;
  }

  // Layouts 0 to 2: the body under the plot, its row headings at the left (0,
  // 2) or right (1).
  const bool mirrored = m_tableLayout == 2;
  const int32_t border = m_tableLayout == 1 ? right : left;
  if (horizontal) {
    if (m_tableLayout == 0 && std::abs(int64_t{P1.y} - Oy) > 1) drawLine(P1.x, Oy, P2.x, Oy);
    for (int32_t i = 0; i <= rows; ++i) {
      const int32_t y = roundPixel(O.y + i * p);
      // In layout 0 the row lines also pass through the row headings at the left; in layouts 1 and
      // 2 they run from the origin to the border on the heading side.
      if (m_tableLayout == 0)
        drawLine(left, y, P2.x, y);
      else
        drawLine(O.x, y, border, y);
    }
  }
  if (vertical) {
    drawLine(border, O.y, border, bottom);
    // Column lines reach up through the heading band to the plot, or to the end of the depth in
    // the isometric layouts, unless headings span several columns.
    const int32_t top = spans ? O.y : (m_tableLayout == 0 ? Oy : depthBandTop());
    for (int32_t j = 0; j <= columns; ++j) {
      // Layout 2 counts its columns from the origin to the left, so its lines must follow the same
      // direction as its cells.
      const int32_t x = roundPixel(mirrored ? O.x - j * u : O.x + j * u);
      drawLine(x, top, x, bottom);
    }
  }
}

// Rows and columns are walked in screen order, and each cell is then mapped to its series and
// point. Without a font nothing is drawn and no hit region is recorded.
void DataTableAxisElement::drawValueCells(const PaintContext& context, const core::Point& O,
                                          const core::Rect&, double u, double p) const {
  grphcs::IGraphics& target = *context.target;
  const ChartProperties& settings = m_chart->properties();
  core::KyLogFont font;
  if (FAILED(m_chart->createFont(&target, m_tableLayout == 3, nullptr, font))) return;
  const grphcs::BrushSpec brush(resolvedColor(settings.PlotAreaTextColor, context.monochrome));
  const grphcs::TextOptions options = tableTextOptions(valueAlignment(settings.AlignDataTable));
  core::Point P1;
  core::Point P2;
  axisSegment(P1, P2);
  const int32_t rows = rowCount();
  const int32_t columns = columnCount();
  const bool recording = isRecordingHits(context);
  for (int32_t i = 0; i < rows; ++i) {
    for (int32_t j = 0; j < columns; ++j) {
      core::Rect cell;
      int32_t series = i;
      int32_t point = j;
      const bool turned = m_tableLayout == 3;
      switch (m_tableLayout) {
        case 0:
        case 1:
          cell = core::Rect(roundPixel(O.x + j * u), roundPixel(O.y + i * p),
                            roundPixel(O.x + (j + 1) * u), roundPixel(O.y + (i + 1) * p));
          break;
        case 2:
          cell = core::Rect(roundPixel(O.x - (j + 1) * u), roundPixel(O.y + i * p),
                            roundPixel(O.x - j * u), roundPixel(O.y + (i + 1) * p));
          break;
        default:
          // For turned text the rectangle keeps the text's own measures: u wide along the reading
          // direction and p high. Its left top corner is the lower left corner of the cell on the
          // page, from which the text runs up.
          cell = core::Rect(roundPixel(O.x - (i + 1) * p), roundPixel(P1.y - j * u),
                            roundPixel(O.x - (i + 1) * p + u), roundPixel(P1.y - j * u + p));
          // Here j counts from the bottom, so a top-down order needs the last point first: with 5
          // columns, j = 0 shows point 4.
          if (m_isReversed) point = columns - 1 - j;
          break;
      }
      // In the isometric layouts the rows are the points and the columns the series, so the
      // indices trade places before the value is looked up and the region is recorded.
      if (m_tableLayout == 1 || m_tableLayout == 2) std::swap(series, point);
      // Too small for a text; nothing there to point at either.
      if (rectWidth(cell) <= 2 || rectHeight(cell) <= 2) continue;
      const tql::WString text = formatCellValue(series, point);
      // A turned cell is given in the frame of the turned text; the target turns about the
      // centre of the box it is handed.
      const core::Rect box = turned ? TextFitting::turnedFrameTextBox(cell) : cell;
      target.drawText(text.data(), -1, box, font, &brush, options);
      if (recording) {
        ChartHitRegion region;
        fillCellHitRegion(point, series, cell, turned, region);
        context.records->addHitRegion(region);
      }
    }
  }
}

tql::WString DataTableAxisElement::formatCellValue(int32_t series, int32_t point) const {
  return formatDataTableValue(*m_chart, *m_calculation, series, point);
}

// Writes the four corners as the cell appears on the page, the x values in entries 0 to 3 and the
// y values in 4 to 7, in matching order.
void DataTableAxisElement::fillCellHitRegion(int32_t point, int32_t series, const core::Rect& cell,
                                             bool turned, ChartHitRegion& region) {
  region.kind = ChartHitRegion::kQuadrilateral;
  region.series = series;
  region.point = point;
  const double l = cell.left;
  const double t = cell.top;
  const double r = cell.right;
  const double b = cell.bottom;
  const double xs[4] = {l, r, r, l};
  const double ys[4] = {t, t, b, b};
  // Turning swaps the extents: the width goes up the page and the height to the right. A cell of
  // (100, 300, 160, 320) covers x from 100 to 120 and y from 240 to 300.
  const double txs[4] = {l, l, l + (b - t), l + (b - t)};
  const double tys[4] = {t, t - (r - l), t - (r - l), t};
  for (int k = 0; k < 4; ++k) {
    region.coordinates[k] = turned ? txs[k] : xs[k];
    region.coordinates[4 + k] = turned ? tys[k] : ys[k];
  }
}

// --- Headings and series keys ---

void DataTableAxisElement::drawLabels(grphcs::IGraphics& target, const core::Rect& plot,
                                      bool monochrome, double unit, int32_t,
                                      std::vector<TextQuadRecord>* regions) {
  PaintContext context;
  context.target = &target;
  context.monochrome = monochrome;
  context.chart = m_chart;
  context.calculation = m_calculation;
  drawHeadings(context, plot, unit, regions);
}

// Column headings use the font and colour of the scale's labels, row headings those of the plot
// area text. Both share the origin that the grid and the cells use, which keeps them in line.
void DataTableAxisElement::drawHeadings(const PaintContext& context, const core::Rect& plot,
                                        double unit, std::vector<TextQuadRecord>* regions) const {
  if (!context.target || !m_chart || !m_calculation) return;
  const core::Point origin = tableOrigin(plot);
  drawColumnHeadings(*context.target, origin, context.monochrome, unit, regions);
  drawRowHeadings(context, origin, plot, rowPitch(), regions);
}

void DataTableAxisElement::drawColumnHeadings(grphcs::IGraphics& target, const core::Point& O,
                                              bool monochrome, double u,
                                              std::vector<TextQuadRecord>* regions) const {
  const int32_t n = columnCount();
  // A multiplier of 0 or less would never bring the loop below to its end.
  if (n <= 0 || m_labelMultiplier <= 0) return;
  core::Point P1;
  core::Point P2;
  axisSegment(P1, P2);
  // The angle was measured relative to the axis. In layout 3 the axis stands upright, so headings
  // that run along it, angle 0, are the turned ones, and those across it are level.
  const bool turned = m_tableLayout == 3 ? m_labelAngle == 0.0 : m_labelAngle != 0.0;
  core::KyLogFont font;
  if (FAILED(m_chart->scaleLabelFont(&target, m_scale, turned ? 90.0 : 0.0, font))) return;
  const grphcs::BrushSpec brush(m_chart->scaleLabelColor(m_scale, monochrome));
  const grphcs::TextOptions options = tableTextOptions(1);
  const int32_t m = m_labelMultiplier;
  const int32_t Ocx = m_calculation->originX;
  const int32_t Ocy = m_calculation->originY;
  const int32_t top = m_tableLayout == 0 ? Ocy : depthBandTop();
  const int32_t bandRight = roundPixel(O.x + m * u);
  // Depth of the heading band in layout 3, from the body's edge to the origin.
  const int32_t band = addPixels(Ocx, -int64_t{O.x});
  for (int32_t k = 0; k < n; k += m) {
    core::Rect box;
    if (m_tableLayout == 3) {
      const int32_t y = roundPixel(P1.y - k * u);
      if (turned) {
        // A turned box is anchored at its lower end, here the far side of the heading's group.
        // With O.y = 50, u = 30 and m = 1, heading 0 starts at y = 80 and runs up to 50.
        box = m_isReversed ? core::Rect(O.x, roundPixel(O.y + (k + m) * u), bandRight,
                                        roundPixel(O.y + (k + m) * u + band))
                           : core::Rect(O.x, y, bandRight, addPixels(y, band));
      } else {
        box = m_isReversed
                  ? core::Rect(O.x, roundPixel(O.y + k * u), Ocx, roundPixel(O.y + (k + m) * u))
                  : core::Rect(O.x, roundPixel(y - m * u), Ocx, y);
      }
    } else {
      const bool mirrored = m_tableLayout == 2;
      const double start = mirrored ? O.x - (k + m) * u : O.x + k * u;
      const double end = mirrored ? O.x - k * u : O.x + (k + m) * u;
      if (turned)
        box = core::Rect(roundPixel(start), O.y, roundPixel(start + O.y - top),
                         roundPixel(O.y + m * u));
      else
        box = core::Rect(roundPixel(start), top, roundPixel(end), O.y);
    }
    const tql::WString& text = m_generator->label(k);
    const core::Rect drawn = turned ? TextFitting::turnedFrameTextBox(box) : box;
    target.drawText(text.data(), -1, drawn, font, &brush, options);
    // The region gets the box before it is moved into the turned frame, together with the angle;
    // passing the drawn box would turn it twice.
    recordLabelRegion(regions, k, box, turned ? kQuarterTurn : 0.0, false);
  }
}

void DataTableAxisElement::drawRowHeadings(const PaintContext& context, const core::Point& O,
                                           const core::Rect& Q, double p,
                                           std::vector<TextQuadRecord>* regions) const {
  const int32_t rows = rowCount();
  if (rows <= 0) return;
  grphcs::IGraphics& target = *context.target;
  const ChartProperties& settings = m_chart->properties();
  core::Point P1;
  core::Point P2;
  axisSegment(P1, P2);
  core::KyLogFont font;
  if (FAILED(m_chart->createFont(&target, m_tableLayout == 3, nullptr, font))) return;
  const grphcs::BrushSpec brush(resolvedColor(settings.PlotAreaTextColor, context.monochrome));
  // Row headings in layout 2 stand at the left of the table and are set with alignment 2, the
  // others with 0.
  const grphcs::TextOptions options = tableTextOptions(m_tableLayout == 2 ? 2 : 0);
  grphcs::PenSpec keyPen;
  keyPen.width = 1.0f;
  keyPen.color = resolvedColor(settings.LegendAreaBorderColor, context.monochrome);
  // Zero means no keys, and the tests on K below then leave the whole cell to the text.
  const int32_t K = settings.KeysInDataTable ? m_calculation->plotFontHeight : 0;
  const double g = gridInset();
  for (int32_t i = 0; i < rows; ++i) {
    const tql::WString& text = m_rowGenerator->label(i);
    const TextQuadRecord* record = m_rowGenerator->labelRegion(i);
    // The rows are points here, so there is no series key to draw and the text takes the whole
    // cell.
    if (m_tableLayout == 1 || m_tableLayout == 2) {
      const core::Rect cell =
          m_tableLayout == 1 ? core::Rect(P2.x, roundPixel(O.y + i * p), roundPixel(Q.right - g),
                                          roundPixel(O.y + (i + 1) * p))
                             : core::Rect(roundPixel(Q.left + g), roundPixel(O.y + i * p), P2.x,
                                          roundPixel(O.y + (i + 1) * p));
      target.drawText(text.data(), -1, cell, font, &brush, options);
      recordRegion(regions, m_rowGenerator.get(), i, cell, 0.0, false);
      continue;
    }
    core::Rect cell;
    core::Rect box;
    core::Rect key;
    if (m_tableLayout == 0) {
      cell = core::Rect(roundPixel(Q.left + g), roundPixel(O.y + i * p), O.x,
                        roundPixel(O.y + (i + 1) * p));
      box = cell;
      if (K > 0) {
        // The text gives up the key's width and the inset: with K = 12, scale 1 and a cell
        // starting at 10, the key covers 10 to 24 and the text starts at 24.
        box.left = addPixels(addPixels(cell.left, roundPixel(g)), K);
        key = core::Rect(cell.left, cell.top, box.left, cell.bottom);
      }
    } else {
      cell = core::Rect(roundPixel(O.x - (i + 1) * p), P1.y, roundPixel(O.x - i * p), Q.bottom);
      box = cell;
      if (K > 0) {
        // Turned text reads upwards, so its beginning, and with it the key, is at the bottom of
        // the cell.
        box.bottom = addPixels(cell.bottom, -(int64_t{K} + roundPixel(g)));
        key = core::Rect(cell.left, box.bottom, cell.right, cell.bottom);
      }
    }
    if (record) {
      // The region covers the key and the text together, and its angle is 0 in layout 3 too,
      // because the cell is given as it lies on the page.
      recordRegion(regions, m_rowGenerator.get(), i, cell, 0.0, false);
      // The group holds the key only, so that a marked-up picture ties the key
      // to its series.
      LegendItemMarkupScope group(context.tagger, record->itemIndex, 0, record->itemKind);
      if (K > 0) drawSeriesKey(context, keyPen, key, i);
    } else if (K > 0) {
      drawSeriesKey(context, keyPen, key, i);
    }
    if (m_tableLayout == 3) {
      // Same form as the turned value cells: anchored at the lower left corner, with the box's
      // height as the text's width.
      const core::Rect turnedBox(box.left, box.bottom, addPixels(box.left, rectHeight(box)),
                                 addPixels(box.bottom, rectWidth(box)));
      target.drawText(text.data(), -1, TextFitting::turnedFrameTextBox(turnedBox), font, &brush,
                      options);
    } else {
      target.drawText(text.data(), -1, box, font, &brush, options);
    }
  }
}

// Shrinks the box by two insets on each side, then trims the longer side evenly to a centred
// square, or one pixel off it when the difference is odd. A box of 14 by 17 at scale 1 becomes 6
// by 9, then 6 by 7.
void DataTableAxisElement::drawSeriesKey(const PaintContext& context, const grphcs::PenSpec& keyPen,
                                         const core::Rect& box, int32_t series) const {
  core::Rect b = box;
  // Negative, so subtracting it moves left and top inwards, and adding it does the same for right
  // and bottom.
  const int32_t d = roundPixel(-2.0 * gridInset());
  b.left = addPixels(b.left, -int64_t{d});
  b.top = addPixels(b.top, -int64_t{d});
  b.right = addPixels(b.right, d);
  b.bottom = addPixels(b.bottom, d);
  const int32_t e = addPixels(rectWidth(b), -int64_t{rectHeight(b)});
  if (e > 0) {
    b.left = addPixels(b.left, e / 2);
    b.right = addPixels(b.right, -int64_t{e / 2});
  } else {
    // e is zero or negative here, so the signs are the reverse of the branch above and the height
    // shrinks.
    b.top = addPixels(b.top, -int64_t{e / 2});
    b.bottom = addPixels(b.bottom, e / 2);
  }
  fillDataTableKey(context, keyPen, b, series);
}

}  // namespace chart
