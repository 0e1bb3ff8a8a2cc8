/*
 * Turns the plot rectangle, its margins and the point and series counts into pixel sizes for the
 * painters. computeCategorySteps tries line and area types first, then column, bar and stock
 * types, then isometric ones, and leaves its results in calculator fields. spaceItems divides a
 * length for the last two groups. The margins, scaleSpanSteps, categoryColumns and
 * displaySeriesCount are read here, so they have to be set beforehand; fields that a branch does
 * not write keep their earlier values.
 */
#include "paint/ChartCalculator.h"

// Pixels per value step, the distance between categories with the gaps of the space mode, the
// width of one column, and the projection of the isometric box.

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/SeriesData.h"
#include "paint/ChartSource.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

/// Step, group gap and inner gap of count items along length by the space mode; a negative
/// step becomes 0 with its gaps. The group gap stays as it was in mode 0.
void spaceItems(int32_t spaceMode, double length, int32_t count, double& step, double& groupGap,
                double& gap) {
  gap = 0.0;
  if (count <= 0) {
    step = 0.0;
    return;
  }
  switch (spaceMode) {
    case 1:
      // Step and group gap together fill the length: 4 items on 600 pixels get a step of 100, a
      // group gap of 50 and an inner gap of 25, and 4 * 150 = 600.
      step = 2.0 * length / (3.0 * count);
      groupGap = step * 0.5;
      gap = step * 0.25;
      break;
    case 2:
      // The group gap is as wide as the step: 4 items on 600 pixels get 75 each for both, and an
      // inner gap of 37.5.
      step = length / (2.0 * count);
      groupGap = step;
      gap = step * 0.5;
      break;
    default:
      step = length / count;
      break;
  }
  if (step < 0.0) step = groupGap = gap = 0.0;
}

}  // namespace

void ChartCalculator::computeCategorySteps(grphcs::IGraphics*) {
  // Cleared before any return, because spaceItems does not write the group gap in mode 0.
  categoryGroupGap = 0.0;
  const ChartType type = chartTypeOf(props().ChartType);
  if (isPieType(type) || type > ChartType::Honeycomb) return;
  const double W = plotRect.width();
  const double H = plotRect.height();
  const double L = valueLabelWidth;
  const double R = lastLabelMargin;
  const double T = topMargin;
  const double B = bottomMargin;
  const double t = columns3D ? tenPixelsScaledWhenEnabled() : 0.0;
  const int32_t n = m_source.dataSetPointCount();
  const int32_t spaceMode = props().SpaceMode;
  auto perStep = [this](double length) {
    return scaleSpanSteps != 0.0 ? length / scaleSpanSteps : 0.0;
  };

  if ((type >= ChartType::Line && type <= ChartType::StackedArea) ||
      type == ChartType::StackedLine || type == ChartType::NormalizedArea) {
    stepLength = std::max(0.0, perStep(H - T - B - t));
    // Points sit at the ends of the intervals, so 5 points make 4 steps and a single point gives a
    // step of 0.
    const int32_t c = n - 1;
    categoryStep = c > 0 ? std::max(0.0, (W - R - L - 1) / c) : 0.0;
    categoryGap = 0.0;
    return;
  }
  const bool columns = isColumnType(type);
  const bool bars = isBarType(type);
  const bool stock = isStockType(type);
  if (columns || bars || stock) {
    // Four stock records form one category, so 12 points make 3.
    const int32_t c = stock ? n / 4 : (categoryColumns ? n : n - 1);
    stepLength = perStep(bars ? W - R - L - t : H - T - B - t);
    // Bars swap the axes: values run along the width and categories along the height.
    const double A = bars ? H - 2 - (T + B + t) : W - R - L - 1;
    spaceItems(spaceMode, A, c, categoryStep, categoryGroupGap, categoryGap);
    if (c <= 0) {
      categoryStep = columnWidth = 0.0;
      return;
    }
    if (stock) return;
    if (type == ChartType::Column || type == ChartType::Column3D || type == ChartType::Bar ||
        type == ChartType::Bar3D) {
      // Series drawn side by side share the category step, except those with representation type
      // 1: with 3 series, one of them such, a step of 90 gives columns of 45.
      int32_t k = displaySeriesCount;
      for (int32_t i = 0; i < displaySeriesCount; ++i) {
        const SeriesData* series = m_source.renderSeries(toModelSeriesIndex(i));
        if (series && series->GraphicalRepresentationType == 1) --k;
      }
      columnWidth = k > 0 ? categoryStep / k : 0.0;
    } else {
      columnWidth = categoryStep;
    }
    return;
  }
  if (isIsometricType(type)) {
    const double V = isoHalfHeight;
    stepLength = std::max(0.0, perStep(V));
    isoValueHeight = V;
    const double front = W - L - R;
    // A front of 700 splits into 400 for the series and 300 for the depth's horizontal part; with
    // a height of 400 the depth edge is 500 long, its cosine 0.6 and its sine 0.8.
    isoFrontWidth = front * 4.0 / 7.0;
    const double D = front - isoFrontWidth;
    isoDepthLength = std::sqrt(V * V + D * D);
    isoDepthAngle = std::atan2(V, D);
    isoDepthCos = std::cos(isoDepthAngle);
    isoDepthSin = std::sin(isoDepthAngle);
    const int32_t S = displaySeriesCount;
    // Space mode 0 puts no gaps between the series.
    isoSeriesGroupGap = 0.0;
    if (typeHasCategoryColumns(type)) {
      const int32_t mode = (type >= ChartType::WireframeSurface) ? 0 : spaceMode;
      spaceItems(mode, isoDepthLength, n, categoryStep, categoryGroupGap, categoryGap);
      spaceItems(mode, isoFrontWidth, S, columnWidth, isoSeriesGroupGap, isoSeriesGap);
    } else {
      categoryStep = n - 1 > 0 ? std::max(0.0, isoDepthLength / (n - 1)) : 0.0;
      categoryGap = 0.0;
      spaceItems(type == ChartType::Waterfall ? 0 : spaceMode, isoFrontWidth, S, columnWidth,
                 isoSeriesGroupGap, isoSeriesGap);
    }
  }
}

}  // namespace chart
