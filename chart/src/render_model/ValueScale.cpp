/*
 * Computes the range and the labelled ticks of a value scale from the data, the axis' bounds and
 * the scale's step. prepare settles percent mode, which collectRange and labelText read, so it has
 * to come before them. collectRange leaves the data bounds that computeTicks passes through
 * valueBounds and then widens to whole steps. barSlot divides the resulting range among a series'
 * values.
 */
#include "render_model/ValueScale.h"

#include <cmath>

#include "engine/IChartAxis.h"
#include "engine/IChartScale.h"
#include "paint/NiceStep.h"
#include "platform/core/Exception.h"

namespace chart {

namespace {

/// The axis' bound when its detection mode uses one: mode 1 takes it, any other mode only
/// when it lies beyond the data (further out for the maximum when above, for the minimum
/// when below).
void applyAxisBound(int32_t mode, bool hasValue, double axisValue, bool isMaximum, double& bound,
                    bool& fixed) {
  // For a maximum of 80 from the data, an axis value of 60 in mode 1 gives a fixed 60. In the
  // other modes 60 changes nothing, while 100 raises the bound to 100 but leaves it unfixed, so
  // the range may still grow to the next step.
  if (mode == static_cast<int32_t>(BoundaryDetection::AutoDetect) || !hasValue) return;
  if (mode == static_cast<int32_t>(BoundaryDetection::UseValue)) {
    bound = axisValue;
    fixed = true;
  } else if (isMaximum ? axisValue > bound : axisValue < bound) {
    bound = axisValue;
  }
}

}  // namespace

void ValueScale::niceStep(core::Numeric& value, bool roundNearest) {
  const double magnitude = value.toDouble();
  // Written as a negated comparison so that NaN is turned away along with zero and negatives,
  // before the logarithm.
  if (!(magnitude > 0.0) || !std::isfinite(magnitude)) return;
  const int32_t exponent = static_cast<int32_t>(std::floor(std::log10(magnitude)));
  const core::Numeric power = powerOfTen(exponent);
  // For 23 the power is 10 and the quotient 2.3: nearest rounding gives 20, rounding up gives 50.
  const int32_t n = niceMultipleIndex(value / power,
                                      roundNearest ? NiceRounding::Nearest : NiceRounding::AtLeast);
  value = core::Numeric(kNiceMultiples[n]) * power;
}

void ValueScale::valueBounds(double& min, double& max, bool& minFixed, bool& maxFixed,
                             IChartAxis* axis) {
  maxFixed = false;
  minFixed = false;
  if (axis) {
    core::Numeric bound;
    const bool hasMax = axis->getMaxNumeric(bound);
    applyAxisBound(axis->getMaxValueDetectionMethod(), hasMax, hasMax ? bound.toDouble() : 0.0,
                   true, max, maxFixed);
    const bool hasMin = axis->getMinNumeric(bound);
    applyAxisBound(axis->getMinValueDetectionMethod(), hasMin, hasMin ? bound.toDouble() : 0.0,
                   false, min, minFixed);
  }
  // From here on the range is empty or inverted. With a fixed minimum of 10 and a maximum of 4,
  // the maximum becomes 2 * 10 - 4 = 16; if 4 was fixed too, it loses that status. With only the
  // maximum fixed at 4, a minimum of 10 becomes -2.
  if (max > min) return;
  if (max < min) {
    if (maxFixed && minFixed) {
      max = 2.0 * min - max;
      maxFixed = false;
    } else if (maxFixed) {
      min = 2.0 * max - min;
    } else if (minFixed) {
      max = 2.0 * min - max;
    }
  }
  // Equal bounds of 5 become 5 to 5.8, or 4.2 to 5 when only the maximum is fixed, so that a lone
  // fixed bound does not move.
  if (max == min) {
    if (maxFixed && !minFixed)
      min = max - 0.8;
    else
      max = min + 0.8;
  }
}

// When this returns false, m_ticks is empty and m_range keeps its earlier value.
bool ValueScale::computeTicks() {
  m_ticks.clear();
  if (!m_dataMax) return false;
  double max = *m_dataMax;
  double min = m_dataMin ? *m_dataMin : max;
  bool minFixed = false;
  bool maxFixed = false;
  valueBounds(min, max, minFixed, maxFixed, chartAxis());
  // The difference is checked as well, because two finite bounds can lie too far apart for a
  // double.
  if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(max - min)) return false;
  try {
    IChartScale* scale = chartScale();
    core::Numeric step = scale ? scale->getScaleStep() : core::Numeric();
    const bool stepGiven = step > core::Numeric(0);
    // For data from 0 to 87 without a given step, the span is rounded up to 100, a sixth of it is
    // about 16.7, and the nearest nice step is 20. The grid then runs from index 0 to 5, with
    // ticks from 0 to 100.
    core::Numeric span(max - min);
    niceStep(span, false);
    if (!stepGiven) {
      step = span / core::Numeric(6);
      niceStep(step, true);
    } else if (span / step > core::Numeric(kMaxTicks)) {
      // A step this fine would make millions of ticks; the coarsest nice step that keeps the
      // count bounded takes its place.
      step = span / core::Numeric(kMaxTicks);
      // A span of 5000 with a given step of 1 exceeds the limit, and the step becomes 5.
      niceStep(step, false);
    }
    const double stepValue = step.toDouble();
    if (!(stepValue > 0.0)) return false;
    int64_t lo = std::llround(std::floor(min / stepValue));
    int64_t hi = std::llround(std::ceil(max / stepValue));
    int64_t count = hi - lo + 1;
    m_ticks.reserve(static_cast<std::size_t>(count > 0 ? count + 2 : 2));
    auto append = [this](const core::Numeric& position) {
      m_ticks.push_back(ScaleTick{position.toDouble(), labelText(position), ChartItemRef()});
    };
    const core::Numeric lowest = core::Numeric(lo) * step;
    const core::Numeric highest = core::Numeric(hi) * step;
    double first = lowest.toDouble();
    double second = highest.toDouble();
    if (minFixed && first < min) {
      append(core::Numeric(min));
      ++lo;
      --count;
    }
    if (maxFixed && second > max) {
      append(core::Numeric(max));
      --count;
    }
    for (int64_t i = 0; i < count; ++i) append(core::Numeric(lo + i) * step);
    // A fixed bound, and either bound of an angular scale, ends the range at the value itself and
    // not at the grid line beyond it.
    if (minFixed || scaleKind() == kAngular) first = min;
    if (maxFixed || scaleKind() == kAngular) second = max;
    m_range = {first, second};
  } catch (const core::Exception&) {
    // Bounds beyond the decimal's range have no ticks.
    m_ticks.clear();
    return false;
  }
  return true;
}

void ValueScale::collectRange() {
  ScaleView::collectRange();
  if (m_percentMode) return;
  const double base = baseValue();
  // Without any data both bounds become the base value, and valueBounds later opens that into a
  // range.
  if (!m_dataMin || *m_dataMin > base) m_dataMin = base;
  if (!m_dataMax || base > *m_dataMax) m_dataMax = base;
}

tql::WString ValueScale::labelText(const core::Numeric& position) const {
  IChartScale* scale = chartScale();
  const core::LocalWString format = scale ? scale->getLabelFormat() : core::LocalWString();
  // Without an owner there is nothing to format the value, so the tick gets an empty label.
  if (!owner()) return tql::WString();
  if (!m_percentMode) return owner()->formatValue(format, position);
  tql::WString text = owner()->formatValue(format, position.round(2));
  text += tql::WString(u"%");
  return text;
}

double ValueScale::baseValue() const {
  IChartAxis* axis = chartAxis();
  return axis ? axis->getBaseValue().toDouble() : 0.0;
}

bool ValueScale::hasVisibleSeries() const {
  for (const SeriesPair& pair : seriesPairs())
    if (pair.first->isShown()) return true;
  return false;
}

void ValueScale::barSlot(ScaledSeries* series, double& offset, double& width) {
  // Both results are zeroed first, so each early return below leaves a slot of no width.
  offset = 0.0;
  width = 0.0;
  bool attached = false;
  int32_t dimension = 0;
  for (const SeriesPair& pair : seriesPairs())
    if (pair.first == series) {
      attached = true;
      dimension = pair.second;
      break;
    }
  if (!attached) return;
  const auto bounds = range();
  if (!bounds) return;
  const ValueColumnView column = series->columnAt(dimension);
  // A series without values has no slot to divide the range into.
  if (column.empty()) return;
  // A range of 0 to 100 and four values give a width of 25; the absolute value keeps it positive
  // when the range runs downward.
  width = std::fabs(bounds->second - bounds->first) / static_cast<double>(column.size());
}

void ValueScale::prepare() {
  // Reset on each call, so percent mode ends once no shown normalized series is left on this
  // scale.
  m_percentMode = false;
  const double base = baseValue();
  for (const SeriesPair& pair : seriesPairs()) {
    ScaledSeries* series = pair.first;
    if (series->valueScale() == this && series->isShown() &&
        series->stackMode() == ScaledSeries::kNormalized)
      m_percentMode = true;
  }
  for (const SeriesPair& pair : seriesPairs())
    if (pair.first->pointScale() == this) pair.first->startValues() = ValueColumn{base};
}

}  // namespace chart
