/*
 * Scales bubble-size values linearly or by their square root, so that they land between the
 * smallest and the largest bubble size. prepare scans the data for the largest size and derives a
 * scale and an offset from it; sizeOf then applies these to one point at a time. prepare therefore
 * has to run again whenever data or size properties change. With a fixed size the scan's result is
 * handed out for every point and no scale is used.
 */
#include "painters/scatter/BubbleSizer.h"

#include "engine/ChartProperties.h"
#include "paint/ChartSource.h"
#include "paint/ScatterAxisContext.h"
#include "paint/ScatterDataModel.h"

#include <cfloat>
#include <cmath>

namespace chart {
namespace {

enum class SizeSource : int32_t { None = 0, CommonSeries = 1, NextSeries = 2 };
enum class Sizing : int32_t {
  IncreaseDiameter = 0,
  IncreaseArea = 1,
  DecreaseDiameter = 2,
  DecreaseArea = 3
};
enum class NegativeValues : int32_t {
  DontShow = 0,
  Abs = 1,
  Transparent = 2,
  InvertedBackColor = 3
};

const ChartProperties* propertiesOf(const ScatterAxisContext* context) {
  const ChartSource* chart = context ? context->chart() : nullptr;
  return chart ? &chart->properties() : nullptr;
}

}  // namespace

void BubbleSizer::scanMaximum() {
  m_maximumValue = -999999999999999.0;
  m_fixedValue = 0.0;
  m_fixed = false;
  const ChartProperties* props = propertiesOf(m_context);
  if (!props || !m_model) return;
  bool isDefault = false;
  bool missing = false;
  switch (static_cast<SizeSource>(props->BubbleSizeValueSource)) {
    // One value, that of the first series and first point, serves for all bubbles.
    case SizeSource::None:
      m_fixed = true;
      m_fixedValue = m_model->getBubbleSize(0, 0, isDefault, missing, nullptr).toDouble();
      return;
    case SizeSource::CommonSeries:
    case SizeSource::NextSeries:
      break;
    default:
      return;
  }
  // With a common series only position 0 is read, since every value series shares its sizes.
  const int32_t n = props->BubbleSizeValueSource == static_cast<int32_t>(SizeSource::CommonSeries)
                        ? 1
                        : m_model->getValueSeriesCount();
  const bool negativesShown =
      props->BubbleChartNegativeValuesShowMode != static_cast<int32_t>(NegativeValues::DontShow);
  const int32_t points = m_model->getPointCount();
  for (int32_t s = 0; s < n; ++s)
    for (int32_t p = 0; p < points; ++p) {
      const double size = m_model->getBubbleSize(s, p, isDefault, missing, nullptr).toDouble();
      if (isDefault || missing) continue;
      // A point that isn't drawn must not shrink the others, so its size stays out of the maximum.
      bool hidden = false;
      bool skipped = false;
      m_model->getValue(s, p, hidden, skipped, false);
      if (hidden || skipped) continue;
      if (size >= 0.0)
        m_maximumValue = std::fmax(m_maximumValue, size);
      else if (negativesShown)
        m_maximumValue = std::fmax(m_maximumValue, -size);
    }
}

void BubbleSizer::prepare() {
  if (!m_model || m_model->getValueSeriesCount() == 0) return;
  scanMaximum();
  const ChartProperties* props = propertiesOf(m_context);
  if (m_fixed || !props) return;
  const double maxSize = props->MaxBubbleSize;
  const double minSize = props->MinBubbleSize;
  // The difference is taken in 64 bits, so two extreme 32-bit properties cannot overflow it.
  const double d =
      static_cast<double>(static_cast<int64_t>(props->MaxBubbleSize) - props->MinBubbleSize);
  // These two values stand when the largest size is 0: dividing by it is avoided and each bubble
  // gets the maximum size.
  m_scale = 0.0;
  m_offset = maxSize;
  if (std::fabs(m_maximumValue) < DBL_EPSILON) return;
  switch (static_cast<Sizing>(props->BubbleSizing)) {
    case Sizing::IncreaseDiameter:
    case Sizing::DecreaseDiameter:
      // With sizes 5 to 25 and a largest value of 100 the scale is 20 / 100 = 0.2, so a value of
      // 50 gives 0.2 * 50 + 5 = 15.
      m_scale = d / m_maximumValue;
      m_offset = minSize;
      break;
    case Sizing::IncreaseArea:
    case Sizing::DecreaseArea:
      // With the same 5 to 25 and 100 the scale is 0.1 * 20 = 2, so a value of 25 gives 5 * 2 + 5
      // = 15.
      m_scale = std::sqrt(1.0 / m_maximumValue) * d;
      m_offset = minSize;
      break;
  }
}

double BubbleSizer::sizeOf(int32_t position, int32_t point, bool& missing) const {
  if (m_fixed) return m_fixedValue;
  const ChartProperties* props = propertiesOf(m_context);
  if (!props || !m_model) return 0.0;
  bool isDefault = false;
  double v = m_model->getBubbleSize(position, point, isDefault, missing, nullptr).toDouble();
  if (isDefault || missing) return v;
  bool negative = v < 0.0;
  // The formulas below need a value of at least 0, so the sign is taken off here and, except for
  // Abs, put back on the result.
  if (negative) {
    switch (static_cast<NegativeValues>(props->BubbleChartNegativeValuesShowMode)) {
      case NegativeValues::Abs:
        negative = false;
        v = -v;
        break;
      case NegativeValues::Transparent:
      case NegativeValues::InvertedBackColor:
        v = -v;
        break;
      default:
        return 0.0;
    }
  }
  double r = 0.0;
  switch (static_cast<Sizing>(props->BubbleSizing)) {
    case Sizing::IncreaseDiameter:
      r = m_scale * v + m_offset;
      break;
    case Sizing::IncreaseArea:
      r = std::sqrt(v) * m_scale + m_offset;
      break;
    case Sizing::DecreaseDiameter:
      // Counted down from the maximum: the largest value gets the minimum size and a value of 0
      // the maximum size.
      r = (m_maximumValue - v) * m_scale + m_offset;
      break;
    case Sizing::DecreaseArea:
      // A value above the maximum of the last scan (data changed since) has no square root.
      if (m_maximumValue < v) return 0.0;
      r = std::sqrt(m_maximumValue - v) * m_scale + m_offset;
      break;
    default:
      return 0.0;
  }
  return negative ? -r : r;
}

}  // namespace chart
