#include "paint/ValuePixelMapping.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/SeriesData.h"
#include "paint/AnimationTransform.h"
#include "paint/ChartCalculator.h"
#include "paint/PaintContext.h"
#include "paint/PixelRounding.h"

namespace chart {

namespace {

/// How far the double mapping may be from the decimal one, relative to the magnitudes involved:
/// a few units in the last place of each step, with a wide margin.
constexpr double kRelativeError = 1e-9;
/// A wide bound on the relative rounding error of a row's difference.
constexpr double kDifferenceError = 1e-12;

}  // namespace

ValuePixelMapping::ValuePixelMapping(const PaintContext& paint, bool exact)
    : m_calculation(*paint.calculation),
      m_chart(*paint.chart),
      m_hideBase(paint.chart->properties().HideBaseValue) {
  const ChartCalculator& calculation = m_calculation;
  // A value without a number is present where the chart counts non-numbers as zero: the answer
  // getCellValue gives for every such cell, asked once.
  double none = 0.0;
  m_countsNonNumbers = calculation.getCellValue(nullptr, none);
  if (exact || calculation.scaleDegenerate || calculation.scaleStep.isZero()) return;
  m_scaleMin = calculation.scaleMin.toDouble();
  m_scaleMax = calculation.scaleMax.toDouble();
  m_scaleStep = calculation.scaleStep.toDouble();
  m_fast = std::isfinite(m_scaleMin) && std::isfinite(m_scaleMax) && std::isfinite(m_scaleStep) &&
           m_scaleStep != 0.0 && std::isfinite(calculation.stepLength);
  // What the factor below comes to for values that no animation scales, computed the same way.
  m_unitFactor = 1.0 * calculation.stepLength / m_scaleStep;
  m_clamps = calculation.typeClampsToScale();
  m_lowest = std::min(m_scaleMin, m_scaleMax);
  m_highest = std::max(m_scaleMin, m_scaleMax);
}

double ValuePixelMapping::offsetOf(double valueFactor, double value) const {
  return mappedOffset(valueFactor, value);
}

// Called in the loops over a series.
bool ValuePixelMapping::approximateOffset(double valueFactor, double value, double& offset,
                                          double& error) const {
  if (!m_fast || !std::isfinite(value) || !std::isfinite(valueFactor)) return false;
  // The clamp of the types that clamp changes only values outside the scale.
  if (m_clamps && (value < m_lowest || value > m_highest)) return false;
  const double factor =
      valueFactor == 1.0 ? m_unitFactor : valueFactor * m_calculation.stepLength / m_scaleStep;
  const double mapped = (value - m_scaleMin) * factor;
  if (!std::isfinite(mapped)) return false;
  offset = mapped;
  error = kRelativeError *
              (std::fabs(mapped) + (std::fabs(value) + std::fabs(m_scaleMin)) * std::fabs(factor)) +
          kRelativeError;
  return true;
}

bool ValuePixelMapping::approximatePointOffset(int32_t series, int32_t point, double valueFactor,
                                               bool& present, double& offset, double& error) const {
  if (!m_fast) return false;
  const ChartValueData* cell = m_calculation.getPointRecord(series, point);
  bool counts = false;
  const double value =
      pointValue(cell && cell->hasNumber(), cell ? cell->NumberCache : 0.0, counts);
  if (!approximateOffset(valueFactor, value, offset, error)) return false;
  present = counts;
  return true;
}

bool ValuePixelMapping::pointRowOffset(double origin, int32_t series, int32_t point,
                                       double valueFactor, bool& present, double& offset) const {
  double mapped = 0.0, error = 0.0;
  bool counts = false;
  if (!approximatePointOffset(series, point, valueFactor, counts, mapped, error)) return false;
  if (rowRoundsAlike(origin, mapped, error)) {
    offset = mapped;
    present = counts;
  } else {
    offset = m_calculation.pointToCoordinate(series, point, valueFactor, &present, nullptr);
  }
  return true;
}

bool ValuePixelMapping::rowRoundsAlike(double origin, double offset, double error) {
  const double row = origin - offset;
  // Beyond the offset's own error, the difference may round differently by a few units in its
  // last place.
  const double margin = error + kDifferenceError * (std::fabs(origin) + std::fabs(offset) + 1.0);
  return std::isfinite(row) && std::fabs(row - std::floor(row) - 0.5) > margin;
}

// Inline into the loop over a series; the exact mapping, rarely taken, stays out of it.
inline double ValuePixelMapping::mappedOffset(double valueFactor, double value) const {
  double offset = 0.0, error = 0.0;
  if (!approximateOffset(valueFactor, value, offset, error)) return exactOffset(valueFactor, value);
  const double fraction = offset - floorPixel(offset);
  if (std::fabs(fraction - 0.5) <= error) return exactOffset(valueFactor, value);
  return offset;
}

double ValuePixelMapping::exactOffset(double valueFactor, double value) const {
  return m_calculation.recordValueToCoordinate(valueFactor, nullptr, value);
}

double ValuePixelMapping::pointOffset(int32_t series, int32_t point, double valueFactor,
                                      bool& present) const {
  if (!m_fast)
    return m_calculation.pointToCoordinate(series, point, valueFactor, &present, nullptr);
  return cellOffset(m_calculation.getPointRecord(series, point), valueFactor, present);
}

double ValuePixelMapping::cellOffset(const ChartValueData* cell, double valueFactor,
                                     bool& present) const {
  return numberOffset(cell && cell->hasNumber(), cell ? cell->NumberCache : 0.0, valueFactor,
                      present);
}

double ValuePixelMapping::numberOffset(bool hasNumber, double number, double valueFactor,
                                       bool& present) const {
  return mappedOffset(valueFactor, pointValue(hasNumber, number, present));
}

double ValuePixelMapping::pointValue(bool hasNumber, double number, bool& present) const {
  const double value = hasNumber ? number : 0.0;
  present = hasNumber || m_countsNonNumbers;
  if (present && m_hideBase && value == m_calculation.baseValueNumber) present = false;
  return value;
}

std::vector<MappedValue> ValuePixelMapping::mapSeries(int32_t series, int32_t count) const {
  std::vector<MappedValue> values(static_cast<std::size_t>(std::max(count, 0)));
  // The series' cells, looked up once rather than per point.
  const SeriesData* record = m_fast ? m_calculation.getSeriesRecord(series) : nullptr;
  const std::size_t cells = record ? record->Values.size() : 0;
  // Without an animation every value takes the default transform, asked for none of them.
  const bool animates = m_chart.mayAnimateItems();
  AnimationTransform transform;
  int32_t i = 0;
  if (record && !animates) {
    // The common case in a loop of its own, where the default transform's factor and slides are
    // constants and no choice is made per value.
    const std::size_t mapped = std::min(cells, values.size());
    const ChartValueData* cell = record->Values.data();
    for (std::size_t k = 0; k < mapped; ++k)
      values[k].offset = numberOffset(cell[k].hasNumber(), cell[k].NumberCache, transform.factor3,
                                      values[k].present);
    i = static_cast<int32_t>(mapped);
  }
  for (; i < count; ++i) {
    if (animates) m_chart.animationTransform(series, i, transform);
    const std::size_t k = static_cast<std::size_t>(i);
    MappedValue& value = values[k];
    if (!m_fast)
      value.offset = pointOffset(series, i, transform.factor3, value.present);
    else if (k >= cells)
      value.offset = cellOffset(nullptr, transform.factor3, value.present);
    else
      value.offset = cellOffset(&record->Values[k], transform.factor3, value.present);
    value.shiftX = transform.offsetX;
    value.shiftY = transform.offsetY;
  }
  return values;
}

}  // namespace chart
