/*
 * Draws the grid lines itself, and has the layout's scale elements draw axis lines and labels. For
 * a grid line it takes a pen from the scale, walks the step values of the rounded range, maps each
 * to a pixel and leaves out the one on the crossing axis. It changes neither axes nor layout, so
 * the ranges must be computed and the margins fitted before any of its methods run. The elements
 * get the pixel length of one scale step from unitX and unitY.
 */
#include "painters/scatter/ScatterGridPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartProperties.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/ChartStyleView.h"
#include "paint/IsometricElement.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "paint/ScatterDataModel.h"
#include "painters/scatter/ScatterAxes.h"
#include "painters/scatter/ScatterPlotLayout.h"
#include "painters/scatter/ScatterValueRange.h"
#include "painters/series/RepeatedDrawings.h"
#include "platform/core/Color.h"
#include "platform/core/Line.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr int32_t kGridDontShow = 1;
constexpr int32_t kNoLabels = 1;
// This tolerance is absolute, not relative: doubles above 2 lie farther apart than this, so there
// only an exact match counts as lying on the axis.
constexpr double kOnAxis = 2.220446049250313e-16;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

/// The dash style of a chart line kind; false for kinds that draw no line.
bool dashStyleOf(int32_t kind, uint32_t& style) {
  switch (kind) {
    case 1:
      style = 0;
      return true;
    case 2:
      style = 2;
      return true;
    case 3:
      style = 1;
      return true;
    case 4:
      style = 3;
      return true;
    case 5:
      style = 4;
      return true;
    default:
      return false;
  }
}

/// The width of a grid line in device pixels, at least 1.
int32_t gridWidth(const core::KyLine& line, double scaleFactor) {
  const int32_t width = truncatePixel(line.width() * scaleFactor);
  return width == 0 ? 1 : width;
}

/// The grid pen of scale; false when its grid line draws nothing.
bool gridPen(const PaintContext& context, ChartScaleView scale, grphcs::PenSpec& pen) {
  if (!scale) return false;
  core::KyLine line;
  scale->getEffectiveGridLine(line);
  uint32_t style = 0;
  if (!dashStyleOf(line.kind(), style)) return false;
  uint32_t color = kOpaqueBlack;
  // In monochrome the line stays opaque black, whatever colour the scale names.
  if (!context.monochrome) {
    core::Color chosen = scale->getGridLineColor();
    // An automatic colour is replaced by the scale's default before the style resolves it to a
    // value.
    if (chosen.isAutomatic()) scale->getDefaultGridLineColor(chosen);
    context.chart->styleObject().resolveColor(color, chosen);
    // Grid lines are opaque: an alpha in the resolved colour is overridden.
    color |= 0xFF000000u;
  }
  pen = grphcs::PenSpec(color, gridWidth(line, context.chart->scaleFactor()), style);
  return true;
}

bool showsLabels(ChartScaleView scale) {
  return scale && scale->getScaleLabelLocation() != kNoLabels;
}

/// The pixels of one step of range over length; 0 for a range without a span.
double unitOf(int32_t length, const ScatterValueRange& range) {
  const core::Numeric span = range.maximum - range.minimum;
  // Guards the division below; an empty or inverted range has no step length.
  if (span.sign() <= 0) return 0.0;
  // A range of 0 to 100 with step 20 over 400 pixels gives 400 / 100 * 20 = 80.
  return (core::Numeric(length) / span * range.step).toDouble();
}

}  // namespace

double ScatterGridPainter::unitX() const {
  return unitOf(rectWidth(m_layout.plot), m_axes.x.scaleRange);
}

double ScatterGridPainter::unitY() const {
  return unitOf(rectHeight(m_layout.plot), m_axes.y.scaleRange);
}

void ScatterGridPainter::drawGridLines() const {
  const ChartSource& chart = *m_context.chart;
  ChartScaleView points = chart.scale(ChartScaleRole::Points);
  ChartScaleView values = chart.scale(ChartScaleRole::Values);
  if (points && points->getGridLinesShowMode() != kGridDontShow) drawXGridLines();
  if (values && values->getGridLinesShowMode() != kGridDontShow) drawYGridLines();
}

void ScatterGridPainter::drawXGridLines() const {
  const ChartSource& chart = *m_context.chart;
  grphcs::PenSpec pen;
  if (!m_context.target || !gridPen(m_context, chart.scale(ChartScaleRole::Points), pen)) return;
  const ScatterValueRange& x = m_axes.x.scaleRange;
  const core::Rect& plot = m_layout.plot;
  // On a text axis the lines follow the label step, so that a line stands at each labelled point
  // rather than at every point. Dates and numbers keep a line per scale step.
  int32_t every = 1;
  const ScatterDataModel* model = chart.scatterData();
  if (model && !model->pointsAxisIsDate() && !model->pointsAxisIsNumber() && m_layout.xElement)
    every = std::max(1, roundPixel(m_layout.xElement->effectiveStep()));
  core::KyLine across;
  if (ChartScaleView values = chart.scale(ChartScaleRole::Values))
    values->getEffectiveGridLine(across);
  // The vertical lines reach up by half the width of the horizontal ones, to cover the upper half
  // of a horizontal line on the plot's top edge: a width of 3 gives 1 pixel.
  const int32_t reach = gridWidth(across, chart.scaleFactor()) / 2;
  const double cross = m_layout.xCross.toDouble();
  if (x.stepCount < 0) return;
  const ScatterAxisMapping mapping(plot.left, plot.right, x);
  const int32_t top = addPixels(plot.top, -int64_t{reach});
  // A points axis of text draws a line per point: hundreds fall on each pixel column, and once
  // one of them left the pixels as they were, the others there are left out.
  RepeatedDrawings<int32_t> repeats(m_context.target);
  // The margin makes the area compared around a line larger than what the pen can touch. A pen of
  // width 1 has a margin of 3, so a line at column 100 is given the columns from 97 to 104.
  const int64_t margin = int64_t{truncatePixel(pen.width)} + 2;
  const ScatterStepValues steps(x);
  // The index has 64 bits, so adding the label step cannot overflow near the largest step count.
  for (int64_t i = 0; i <= x.stepCount; i += every) {
    const double v = steps.at(i);
    // The other axis' own line stands at this value, and a grid line there would lie over or under
    // it.
    if (std::fabs(v - cross) <= kOnAxis) continue;
    const int32_t px = mapping.map(v);
    const core::Rect changed(addPixels(px, -margin), std::max(addPixels(top, -margin), 0),
                             addPixels(px, margin + 1), addPixels(plot.bottom, margin + 1));
    // The column is the key, so lines that map to the same pixel column count as repeats of each
    // other.
    repeats.paint(
        px, changed, [&] { m_context.target->drawLineXY(&pen, px, plot.bottom, px, top); }, [] {});
  }
}

void ScatterGridPainter::drawYGridLines() const {
  const ChartSource& chart = *m_context.chart;
  grphcs::PenSpec pen;
  if (!m_context.target || !gridPen(m_context, chart.scale(ChartScaleRole::Values), pen)) return;
  const ScatterValueRange& y = m_axes.y.scaleRange;
  const core::Rect& plot = m_layout.plot;
  const double cross = m_layout.yCross.toDouble();
  const ScatterStepValues steps(y);
  // Each step gets a line here, as the value scale has no thinning by labels. A negative step
  // count simply draws none.
  for (int64_t i = 0; i <= y.stepCount; ++i) {
    const double v = steps.at(i);
    if (std::fabs(v - cross) <= kOnAxis) continue;
    const int32_t py = mapValueToY(plot.top, plot.bottom, y, v);
    m_context.target->drawLineXY(&pen, plot.left, py, plot.right, py);
  }
}

void ScatterGridPainter::drawAxisLines() const {
  if (!m_context.target) return;
  const double scaleFactor = m_context.chart->scaleFactor();
  // The elements get the whole area, not just the plot, along with the step length in pixels.
  if (m_layout.xElement)
    m_layout.xElement->drawAxis(*m_context.target, m_layout.area, m_context.monochrome, unitX(),
                                scaleFactor);
  if (m_layout.yElement)
    m_layout.yElement->drawAxis(*m_context.target, m_layout.area, m_context.monochrome, unitY(),
                                scaleFactor);
}

void ScatterGridPainter::drawScaleLabels() const {
  const ChartSource& chart = *m_context.chart;
  // Labels depend on the chart's ShowScale and on each scale's own label location; the axis lines
  // above test neither.
  if (!m_context.target || !chart.properties().ShowScale) return;
  if (m_layout.xElement && showsLabels(chart.scale(ChartScaleRole::Points)))
    m_layout.xElement->drawLabels(*m_context.target, m_layout.area, m_context.monochrome, unitX(),
                                  0, textRegionsToRecord(m_context));
  if (m_layout.yElement && showsLabels(chart.scale(ChartScaleRole::Values)))
    m_layout.yElement->drawLabels(*m_context.target, m_layout.area, m_context.monochrome, unitY(),
                                  0, textRegionsToRecord(m_context));
}

}  // namespace chart
