/*
 * Finds the record behind a displayed series and point, reads its number and turns it into an
 * offset from scaleMin, at stepLength pixels per scaleStep. Series lookups go through
 * toModelSeriesIndex once a summary is shown or a series hidden, and -1 stands for the summary.
 * The coordinate functions return 0 for a degenerate scale or a zero step, so the scale and
 * stepLength must be computed before offsets mean anything.
 */
#include "paint/ChartCalculator.h"

// Point access in display order, the points-axis number of a point and the mapping of values to
// offsets along the value scale.

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/PointData.h"
#include "engine/PointTitleValues.h"
#include "engine/RecordList.h"
#include "engine/SeriesData.h"
#include "paint/ChartSource.h"
#include "paint/ScaleDecimals.h"
#include "platform/core/Value.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

namespace chart {

namespace {

constexpr double kDoubleEpsilon = 2.220446049250313e-16;
constexpr int64_t kTicksPerDay = 864000000;

// Under the other settings a cell without a number counts as absent.
bool treatsNonNumberAsZero(int32_t nonnumericValueUse) {
  return nonnumericValueUse == 0 || nonnumericValueUse == 1;
}

}  // namespace

const SeriesData* ChartCalculator::getSeriesRecord(int32_t series) const {
  const int32_t model = (summarySeriesShown || seriesHidden) ? toModelSeriesIndex(series) : series;
  const RecordList<SeriesData>& seriesList = m_source.seriesInUse();
  if (model == -1) return &m_source.summaryInUse();
  return seriesList.contains(model) ? &seriesList[model] : nullptr;
}

const ChartValueData* ChartCalculator::getPointRecord(int32_t series, int32_t point) const {
  const SeriesData* record = getSeriesRecord(series);
  // Painters keep their indexes in range; a stale one reads as no record rather than past the end.
  if (!record || point < 0 || static_cast<std::size_t>(point) >= record->Values.size())
    return nullptr;
  return &record->Values[static_cast<std::size_t>(point)];
}

// Leaves out untouched on failure, whereas getCellValue sets it to 0.
bool ChartCalculator::getPointNumeric(int32_t series, int32_t point, core::Numeric& out) const {
  const ChartValueData* cell = getPointRecord(series, point);
  if (!cell || !cell->valueIsNumeric()) return false;
  out = cell->getValue().getNumeric();
  return true;
}

bool ChartCalculator::getPointValue(int32_t series, int32_t point, double& out) const {
  return getCellValue(getPointRecord(series, point), out);
}

// The result says whether the value counts, not whether the cell holds a number: a missing cell
// yields 0 and true when non-numbers are treated as zero.
bool ChartCalculator::getCellValue(const ChartValueData* cell, double& out) const {
  if (cell && cell->hasNumber()) {
    out = cell->NumberCache;
    return true;
  }
  out = 0.0;
  return treatsNonNumberAsZero(props().NonnumericValueUse);
}

bool ChartCalculator::isPointValueAtBase(int32_t series, int32_t point) const {
  double v = 0.0;
  if (!getPointValue(series, point, v)) return false;
  // The comparison is exact, and a non-number counted as zero matches a base value of 0.
  return v == baseValueNumber;
}

int32_t ChartCalculator::toModelSeriesIndex(int32_t displayIndex) const {
  if (displayIndex == -1) return -1;
  if (!summarySeriesShown && !seriesHidden) return displayIndex;
  if (displayIndex < 0 || static_cast<std::size_t>(displayIndex) >= displayOrder.size()) return -1;
  return displayOrder[static_cast<std::size_t>(displayIndex)];
}

// position is both the hint where the search starts and the result. The search wraps round, so
// with a display order of 2, 0, 2 model index 2 is found at 2 from hint 1, but at 0 from hint 0.
// When nothing matches, position keeps the hint, raised to at least 0.
bool ChartCalculator::findDisplaySeriesIndex(int32_t modelIndex, int32_t& position) const {
  position = std::max(position, 0);
  if (!summarySeriesShown && !seriesHidden) {
    position = modelIndex;
    return true;
  }
  // The index one past the last series stands for the summary.
  if (modelIndex == m_source.seriesInUse().size()) {
    position = -1;
    return true;
  }
  const int32_t count = static_cast<int32_t>(displayOrder.size());
  auto search = [&](int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i)
      if (displayOrder[static_cast<std::size_t>(i)] == modelIndex) {
        position = i;
        return true;
      }
    return false;
  };
  const int32_t start = std::min(position, count);
  return search(start, count) || search(0, start);
}

// For the types that return false, values beyond the scale keep their true offset and may fall
// outside the plot. The range test depends on the declaration order of ChartType.
bool ChartCalculator::typeClampsToScale() const {
  const ChartType type = chartTypeOf(props().ChartType);
  if (type >= ChartType::Line && type <= ChartType::StackedArea) return false;
  switch (type) {
    case ChartType::Stock:
    case ChartType::OpenHighLowClose:
    case ChartType::BarGraph:
    case ChartType::PyramidGraph:
    case ChartType::StackedLine:
    case ChartType::NormalizedArea:
    case ChartType::NormalizedColumn:
    case ChartType::NormalizedColumn3D:
    case ChartType::RadarLine:
    case ChartType::RadarArea:
    case ChartType::RadarStackedLine:
    case ChartType::RadarStackedArea:
    case ChartType::Scatter:
    case ChartType::Bubble:
      return false;
    default:
      return true;
  }
}

double ChartCalculator::clampToScale(double value) const {
  return clampToScaleRange(value, scaleMin, scaleMax);
}

// unclamped, when given, receives the offset of the raw value even for types that clamp; it is not
// written when the scale is unusable.
double ChartCalculator::recordValueToCoordinate(double valueFactor, double* unclamped,
                                                double value) const {
  if (scaleDegenerate || scaleStep.isZero()) return 0.0;
  const double w = typeClampsToScale() ? clampToScale(value) : value;
  const core::Numeric factor = core::Numeric(valueFactor) * core::Numeric(stepLength);
  if (unclamped)
    *unclamped = ((saturatedNumeric(value) - scaleMin) * factor / scaleStep).toDouble();
  // With a minimum of 10, a step of 5, a stepLength of 40 and a factor of 1, the value 20 lands at
  // 10 * 40 / 5 = 80.
  return ((saturatedNumeric(w) - scaleMin) * factor / scaleStep).toDouble();
}

// present is optional; when given, it turns false for a non-number not treated as zero, and for a
// value equal to the base when base values are hidden.
double ChartCalculator::pointToCoordinate(int32_t series, int32_t point, double valueFactor,
                                          bool* present, double* unclamped) const {
  if (present) *present = true;
  const bool hideBase = props().HideBaseValue;
  // A caller that asks for presence while base values are hidden goes on, since the base test
  // below must still run; recordValueToCoordinate repeats the scale test and returns 0 anyway.
  if ((scaleDegenerate || scaleStep.isZero()) && (!present || !hideBase)) return 0.0;
  const ChartValueData* cell = getPointRecord(series, point);
  double v = 0.0;
  if (cell && cell->hasNumber()) {
    v = cell->NumberCache;
  } else if (present && !treatsNonNumberAsZero(props().NonnumericValueUse)) {
    *present = false;
  }
  if (present && hideBase && v == baseValueNumber) *present = false;
  return recordValueToCoordinate(valueFactor, unclamped, v);
}

// Like recordValueToCoordinate without a factor, but the product is formed in double before the
// division by the step.
double ChartCalculator::valueToCoordinate(double* unclamped, double value) const {
  if (scaleDegenerate || scaleStep.isZero()) return 0.0;
  const double scaleMinNumber = scaleMin.toDouble();
  if (unclamped) *unclamped = decimalQuotient((value - scaleMinNumber) * stepLength, scaleStep);
  const double w = typeClampsToScale() ? clampToScale(value) : value;
  return decimalQuotient((w - scaleMinNumber) * stepLength, scaleStep);
}

// Pixels per unit of value, so a stepLength of 40 and a step of 5 give 8. Normalized axes at host
// versions up to 8.3.10 take the whole stepLength instead.
double ChartCalculator::valueScaleFactor() const {
  if (hostVersion <= kVersion8_3_10 && isNormalizedAxisType(chartTypeOf(props().ChartType)))
    return stepLength;
  const double step = scaleStep.toDouble();
  return step != 0.0 ? stepLength / step : 0.0;
}

// Runs backwards from gaugeEndAngle without clamping: with an end of 180, a minimum of 0, a step
// of 10 and a stepLength of 20, the value 30 gives 180 - 60 = 120.
double ChartCalculator::valueToAxisCoordinate(double value) const {
  if (scaleDegenerate || scaleStep.isZero()) return 0.0;
  return gaugeEndAngle - decimalQuotient((value - scaleMin.toDouble()) * stepLength, scaleStep);
}

// The angle, in radians, whose rise is the value's offset and whose run is one column width; a
// width near zero gives 0 instead of a division by it.
double ChartCalculator::getSurfaceSlopeAngle(double value) const {
  if (columnWidth < 1.1920928955078125e-7) return 0.0;
  return std::atan(valueToCoordinate(nullptr, value) / columnWidth);
}

// Must agree with the category count in computeCategorySteps, or slots and steps drift apart.
// Without category columns an empty data set gives -1.
int32_t ChartCalculator::getCategorySlotCount() const {
  const int32_t points = m_source.dataSetPointCount();
  const ChartType type = chartTypeOf(props().ChartType);
  if (isStockType(type)) return points / 4;
  return categoryColumns ? points : points - 1;
}

bool ChartCalculator::getPointAxisNumeric(int32_t point, core::Numeric& out) const {
  const bool stock = isStockType(chartTypeOf(props().ChartType));
  // A stock point is represented by the first of its four records, so point 3 reads record 12. The
  // product is taken in 64 bits so that it cannot overflow before the range check.
  const int64_t record = stock ? int64_t{point} * 4 : point;
  const PointData* data = record >= 0 && record <= INT32_MAX
                              ? m_source.pointInUse(static_cast<int32_t>(record))
                              : nullptr;
  if (!data) {
    out = core::Numeric();
    return false;
  }
  const tql::WString language = m_source.currentLanguage();
  // The date reading is tried first, so a point that can be read both ways is placed as a date.
  if (std::optional<core::Date> date = pointAsDate(*data, language.view())) {
    // This failure leaves out as it was; the other two reset it.
    if (!hasEarliestPointDate) return false;
    // Dates become days counted from 1 at the earliest point, with fractions kept: two and a half
    // days later is 2160000000 ticks and gives 3.5.
    const int64_t ticks = (*date - earliestPointDate).ticks();
    out = core::Numeric(ticks) / core::Numeric(kTicksPerDay) + core::Numeric(1);
    return true;
  }
  if (std::optional<core::Numeric> number = pointAsNumber(*data, language.view())) {
    out = *number;
    return true;
  }
  out = core::Numeric();
  return false;
}

}  // namespace chart
