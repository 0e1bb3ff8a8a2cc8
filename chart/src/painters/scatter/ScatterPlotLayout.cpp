#include "painters/scatter/ScatterPlotLayout.h"

#include "engine/ChartProperties.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/IsometricElement.h"
#include "paint/PixelRounding.h"
#include "paint/ScatterAxisContext.h"
#include "painters/scales/HorizontalAxisElement.h"
#include "painters/scales/VerticalAxisElement.h"
#include "painters/scatter/ScatterAxes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace chart {
namespace {

constexpr int32_t kBaseValueLocation = 1;
constexpr int32_t kNoLabels = 1;

core::Numeric clampInto(const core::Numeric& value, const ScatterValueRange& range) {
  if (value > range.maximum) return range.maximum;
  if (value < range.minimum) return range.minimum;
  return value;
}

bool showsLabels(ChartScaleView scale) {
  return !scale || scale->getScaleLabelLocation() != kNoLabels;
}

/// What label room one element asked for in the last round (left, top, right, bottom).
struct Needs {
  int32_t side[4] = {0, 0, 0, 0};
};

/// A side that needs less than in the last round shrinks only as far as the other element still
/// needs; a side that needs more grows. Then the caps keep the plot from vanishing.
void combine(int32_t margins[4], Needs& own, const Needs& other, const int32_t wanted[4],
             const core::Rect& area) {
  for (int k = 0; k < 4; ++k) {
    if (wanted[k] < own.side[k])
      margins[k] = std::max(wanted[k], other.side[k]);
    else
      margins[k] = std::max(margins[k], wanted[k]);
  }
  const int32_t width = rectWidth(area);
  const int32_t height = rectHeight(area);
  margins[0] = std::min(margins[0], width / 2);
  margins[3] = std::min(margins[3], height / 2);
  margins[2] = std::min(margins[2], width / 4);
  margins[1] = std::min(margins[1], height / 4);
  for (int k = 0; k < 4; ++k) own.side[k] = wanted[k];
}

/// Room that the last, partial step of a scale does not fill is not kept for its label.
int32_t trimPartialStep(int32_t need, const ScatterValueRange& range, int32_t length) {
  const int32_t n = range.stepCount;
  const double f = range.exactStepCount;
  if (n <= 0 || !(std::fabs(f - n) > DBL_EPSILON)) return need;
  return std::max(0, need - roundPixel((f - n) * static_cast<double>(length / n)));
}

/// Pixels per unit of a scale over length; a degenerate span gives what double division gives,
/// and roundPixel turns an undefined product into 0.
double pixelsPerUnit(int32_t length, const ScatterValueRange& range) {
  return static_cast<double>(length) / (range.maximum - range.minimum).toDouble();
}

}  // namespace

void ScatterPlotLayout::updateAxisCrossings() {
  const ChartSource* chart = m_context ? m_context->chart() : nullptr;
  if (!chart || !m_axes) return;
  ChartScaleView points = chart->scale(ChartScaleRole::Points);
  ChartScaleView values = chart->scale(ChartScaleRole::Values);
  const ScatterValueRange& x = m_axes->x.scaleRange;
  const ScatterValueRange& y = m_axes->y.scaleRange;
  xCross = clampInto(values && values->getScaleLocation() == kBaseValueLocation
                         ? chart->pointsAxisBaseValue()
                         : x.minimum,
                     x);
  yCross = clampInto(
      points && points->getScaleLocation() == kBaseValueLocation ? chart->baseValue() : y.minimum,
      y);
}

void ScatterPlotLayout::fitMargins(const core::Rect& givenArea, grphcs::IGraphics* target,
                                   ChartCalculator& calculation) {
  xElement.reset();
  yElement.reset();
  xCross = yCross = core::Numeric();
  area = plot = givenArea;
  const ChartSource* chart = m_context ? m_context->chart() : nullptr;
  if (!chart || !m_axes || !chart->properties().ShowScale) return;
  ChartScaleView points = chart->scale(ChartScaleRole::Points);
  ChartScaleView values = chart->scale(ChartScaleRole::Values);
  // The scale labels walk and coarsen this plot's own axes.
  auto horizontal = std::make_shared<HorizontalAxisElement>();
  auto vertical = std::make_shared<VerticalAxisElement>();
  horizontal->setScatterAxes(m_axes);
  vertical->setScatterAxes(m_axes);
  horizontal->init(*chart, calculation, points, target);
  vertical->init(*chart, calculation, values, target);
  xElement = horizontal;
  yElement = vertical;

  // Margins left, top, right, bottom.
  int32_t margins[4] = {0, 0, 0, 0};
  Needs xNeeds;
  Needs yNeeds;
  updateAxisCrossings();
  const ScatterValueRange& x = m_axes->x.scaleRange;
  const ScatterValueRange& y = m_axes->y.scaleRange;
  const int32_t areaWidth = rectWidth(area);
  const int32_t areaHeight = rectHeight(area);
  for (int round = 0; round < 3; ++round) {
    int32_t width = areaWidth - margins[2] - margins[0];
    int32_t height = areaHeight - margins[3] - margins[1];
    if (yElement && showsLabels(values)) {
      const double kx = pixelsPerUnit(width, x);
      const core::Rect e = yElement->measure(area, height, 0.0, target, 0.0);
      updateAxisCrossings();
      // The labels stand beside the vertical line, which lies at xCross.
      int32_t wanted[4] = {
          std::max(0, e.left - roundPixel((xCross - x.minimum).toDouble() * kx)), e.top,
          std::max(0, e.right - roundPixel((x.maximum - xCross).toDouble() * kx)), e.bottom};
      wanted[1] = trimPartialStep(wanted[1], y, height);
      combine(margins, yNeeds, xNeeds, wanted, area);
    }
    width = areaWidth - margins[2] - margins[0];
    height = areaHeight - margins[3] - margins[1];
    updateAxisCrossings();
    if (xElement && showsLabels(points)) {
      const double ky = pixelsPerUnit(height, y);
      const core::Rect e = xElement->measure(area, width, 0.0, target, 0.0);
      updateAxisCrossings();
      // The labels stand under the horizontal line, which lies at yCross.
      int32_t wanted[4] = {
          e.left, std::max(0, e.top - roundPixel((y.maximum - yCross).toDouble() * ky)), e.right,
          std::max(0, e.bottom - roundPixel((yCross - y.minimum).toDouble() * ky))};
      wanted[2] = trimPartialStep(wanted[2], x, width);
      combine(margins, xNeeds, yNeeds, wanted, area);
    }
  }
  const int32_t minimum = roundPixel(3.0 * chart->scaleFactor());
  for (int32_t& margin : margins) margin = std::max(margin, minimum);
  plot = core::Rect(area.left + margins[0], area.top + margins[1], area.right - margins[2],
                    area.bottom - margins[3]);
}

}  // namespace chart
