/*
 * Paints a chart's scales in two passes: paintScales puts the grid beneath the series, and
 * paintPointScaleLabels adds the labels over them. Both build a short-lived ScalePainter, make the
 * same checks and hand older hosts to the legacy painter. On current hosts both passes ask
 * drawsScaleLinesUnderSeries, so the scale lines belong to exactly one of them; a change to that
 * choice has to be made on both sides. No geometry is kept here: positions and steps are read from
 * the calculation and its scale elements, which must be laid out before either pass runs.
 */
#include "painters/scales/ScalePainter.h"

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/IsometricElement.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "painters/legacy/LegacyScalePainter.h"
#include "painters/scales/DataTableAxisElement.h"
#include "painters/scales/ScaleGridPainter.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

// Hosts before this version paint the grid, scale lines and labels in a form of their own.
constexpr int32_t kCurrentScalesFrom = kVersion8_3_11;
constexpr int32_t kLabelsNone = 1;
constexpr int32_t kNormalOrientation = 0;

// The role's numeric value is the index, so the array needs a slot for each role passed in. The
// pointer stays owned by the calculation, and null means that no element was made for that role.
IsometricElement* element(const ChartCalculator& calculation, ChartScaleRole role) {
  return calculation.isometricElements[static_cast<std::size_t>(role)].get();
}

// A missing scale counts as hidden, so callers need no null check of their own.
bool labelsShown(ChartScaleView scale) {
  return scale && scale->getScaleLabelLocation() != kLabelsNone;
}

int32_t firstY(const PaintContext& context, ChartScaleView scale) {
  core::Point first;
  core::Point second;
  context.calculation->result().scaleLine(*context.chart, scale, first, second);
  return first.y;
}

}  // namespace

void paintScales(const PaintContext& context) { ScalePainter(context).drawScales(); }

void paintPointScaleLabels(const PaintContext& context) {
  ScalePainter(context).drawPointScaleLabels();
}

// Distance from one category to the next: a step of 40 with a group gap of 10 gives 50 pixels.
double ScalePainter::categoryStepLength() const {
  return m_context.calculation->categoryStep + m_context.calculation->categoryGroupGap;
}

// Distance from one series to the next along the depth of a 3-D graph: a column of 20 and a gap of
// 5 give 25.
double ScalePainter::seriesStepLength() const {
  return m_context.calculation->isoSeriesGroupGap + m_context.calculation->columnWidth;
}

void ScalePainter::drawScales() const {
  // The methods below dereference all three pointers unchecked and rely on this test.
  if (!m_context.target || !m_context.chart || !m_context.calculation) return;
  if (!m_context.chart->properties().ShowScale) return;
  if (m_context.chart->hostCompatibilityVersion() < kCurrentScalesFrom) {
    paintLegacyScales(m_context);
    return;
  }
  drawScalesCurrent();
}

void ScalePainter::drawPointScaleLabels() const {
  if (!m_context.target || !m_context.chart || !m_context.calculation) return;
  if (!m_context.chart->properties().ShowScale) return;
  if (m_context.chart->hostCompatibilityVersion() < kCurrentScalesFrom) {
    paintLegacyAxes(m_context);
    return;
  }
  drawScaleAxesAndLabels();
}

// The grid goes first so that scale lines and walls lie on top of it. A type matching neither
// branch gets just the grid here, and its scale lines follow in drawScaleAxesAndLabels.
void ScalePainter::drawScalesCurrent() const {
  const ScaleGridPainter grid(m_context);
  grid.drawValueGridLines();
  grid.drawPointGridLines();
  grid.drawSeriesGridLines();
  const ChartType type = chartTypeOf(m_context.chart->properties().ChartType);
  if (drawsScaleLinesUnderSeries(type))
    drawScaleAxisLines();
  else if (isColumnOrBar3DType(type))
    drawScaleWalls3D();
}

void ScalePainter::drawScaleAxesAndLabels() const {
  const ChartType type = chartTypeOf(m_context.chart->properties().ChartType);
  // The scale lines of these types were already drawn in the earlier pass; drawing them again here
  // would put them over the series.
  if (drawsScaleLinesUnderSeries(type)) {
    drawScaleLabels();
    return;
  }
  if (type == ChartType::Pie || type == ChartType::Donut) return;
  drawScaleAxisLines();
  drawScaleLabels();
}

void ScalePainter::drawScaleWalls3D() const {
  const ChartCalculator& calculation = *m_context.calculation;
  const int32_t d = calculation.tenPixelsScaledWhenEnabled();
  // Pixel y grows downwards, so the depth runs up and to the right: d = 10 gives the offset (10,
  // -10).
  const core::Point depth(d, -d);
  grphcs::IGraphics& target = *m_context.target;
  if (IsometricElement* points = element(calculation, ChartScaleRole::Points))
    points->drawDepthWall(target, m_context.monochrome, depth, categoryStepLength());
  if (IsometricElement* values = element(calculation, ChartScaleRole::Values))
    values->drawDepthWall(target, m_context.monochrome, depth, calculation.stepLength);
}

void ScalePainter::drawScaleAxisLines() const {
  const ChartCalculator& calculation = *m_context.calculation;
  const double scaleFactor = m_context.chart->scaleFactor();
  grphcs::IGraphics& target = *m_context.target;
  const core::Rect& plot = calculation.plotRect;
  const bool monochrome = m_context.monochrome;
  if (IsometricElement* points = element(calculation, ChartScaleRole::Points)) {
    // An axis that carries the data table draws the table in place of its line and marks. The
    // points and series roles are tested for this, the values role is not.
    if (const auto* table = dynamic_cast<const DataTableAxisElement*>(points))
      table->drawTable(m_context, plot, categoryStepLength());
    else
      points->drawAxis(target, plot, monochrome, categoryStepLength(), scaleFactor);
  }
  if (IsometricElement* values = element(calculation, ChartScaleRole::Values))
    values->drawAxis(target, plot, monochrome, calculation.stepLength, scaleFactor);
  if (IsometricElement* series = element(calculation, ChartScaleRole::Series)) {
    if (const auto* table = dynamic_cast<const DataTableAxisElement*>(series))
      table->drawTable(m_context, plot, seriesStepLength());
    else
      series->drawAxis(target, plot, monochrome, seriesStepLength(), scaleFactor);
  }
  drawBaseValueScaleLines();
}

// Finds the corners of the plane at the base value's height, then draws its back edge with the
// series scale's pen and its side edge, which runs from back to front, with the points scale's
// pen.
void ScalePainter::drawBaseValueScaleLines() const {
  const ChartSource& chart = *m_context.chart;
  if (!isIsometricType(chartTypeOf(chart.properties().ChartType))) return;
  const ChartCalculator& calculation = *m_context.calculation;
  const bool isNormal = chart.properties().Orientation == kNormalOrientation;
  const float ox = static_cast<float>(calculation.originX);
  const float oy = static_cast<float>(calculation.originY);
  const float depthX = static_cast<float>(calculation.isoDepthCos * calculation.isoDepthLength);
  // The orientation mirrors both depth and width. With originX 400, depthX 30 and front width 200,
  // the normal orientation gives backX 370, backRight 570 and frontRight 600; the other gives 430,
  // 230 and 200.
  const float backX = ox + (isNormal ? -depthX : depthX);
  const float backY = oy + static_cast<float>(calculation.isoDepthSin * calculation.isoDepthLength);
  const float width =
      static_cast<float>(isNormal ? calculation.isoFrontWidth : -calculation.isoFrontWidth);
  const float backRight = backX + width;
  const float frontRight = ox + width;
  const int32_t h =
      roundPixel(calculation.valueToCoordinate(nullptr, chart.baseValue().toDouble()));
  // The height is subtracted because y grows downwards. It is widened to 64 bits before the
  // negation, as the smallest 32-bit value has no positive counterpart.
  const int32_t y = addPixels(roundPixel(backY), -int64_t{h});
  grphcs::PenSpec pen;
  ChartScaleView series = chart.scale(ChartScaleRole::Series);
  // If the scale's own line starts at this y, a second line would fall on top of it. The
  // comparison comes first, so no pen is made in that case.
  if (y != firstY(m_context, series) && chart.makeScaleLinePen(series, m_context.monochrome, pen))
    m_context.target->drawLine(&pen, core::Point(roundPixel(backX), y),
                               core::Point(roundPixel(backRight), y));
  ChartScaleView points = chart.scale(ChartScaleRole::Points);
  // The near end is measured from the front origin oy instead of backY, which makes the line slant
  // with the depth.
  if (y != firstY(m_context, points) && chart.makeScaleLinePen(points, m_context.monochrome, pen))
    m_context.target->drawLine(
        &pen, core::Point(roundPixel(backRight), y),
        core::Point(roundPixel(frontRight), addPixels(roundPixel(oy), -int64_t{h})));
}

void ScalePainter::drawScaleLabels() const {
  const ChartSource& chart = *m_context.chart;
  const ChartCalculator& calculation = *m_context.calculation;
  grphcs::IGraphics& target = *m_context.target;
  const core::Rect& plot = calculation.plotRect;
  const bool monochrome = m_context.monochrome;
  // Labels placed later in an interactive paint keep clear of the scale texts.
  std::vector<TextQuadRecord>* regions = textRegionsToRecord(m_context);
  // Labels of column and bar types stand in the middle of their category slot.
  IsometricElement* points = element(calculation, ChartScaleRole::Points);
  // Both conditions matter: the element holds the measured geometry, while the scale says whether
  // labels are wanted. The half step is passed just for column-like categories, so a step of 50
  // moves the label by 25; otherwise it stands at its mark.
  if (points && labelsShown(chart.scale(ChartScaleRole::Points))) {
    const double step = categoryStepLength();
    if (const auto* table = dynamic_cast<const DataTableAxisElement*>(points))
      table->drawHeadings(m_context, plot, step, regions);
    else
      points->drawLabels(target, plot, monochrome, step,
                         calculation.categoryColumns ? roundPixel(step * 0.5) : 0, regions);
  }
  IsometricElement* values = element(calculation, ChartScaleRole::Values);
  // Value labels name a point on the scale and not a slot, hence the offset of 0.
  if (values && labelsShown(chart.scale(ChartScaleRole::Values)))
    values->drawLabels(target, plot, monochrome, calculation.stepLength, 0, regions);
  IsometricElement* series = element(calculation, ChartScaleRole::Series);
  // Series labels are centred in their slot whatever categoryColumns says.
  if (series && labelsShown(chart.scale(ChartScaleRole::Series))) {
    const double step = seriesStepLength();
    if (const auto* table = dynamic_cast<const DataTableAxisElement*>(series))
      table->drawHeadings(m_context, plot, step, regions);
    else
      series->drawLabels(target, plot, monochrome, step, roundPixel(step * 0.5), regions);
  }
}

}  // namespace chart
