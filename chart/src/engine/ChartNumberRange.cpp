/*
 * Converts a number to double and raises the property value mismatch when the result is infinite
 * or not a number.
 */
#include "engine/ChartNumberRange.h"

#include <cmath>

#include "platform/core/Exception.h"
#include "platform/core/Numeric.h"

namespace chart {

bool fitsInDouble(const core::Numeric& number) { return std::isfinite(number.toDouble()); }

void requireFitsInDouble(const core::Numeric& number) {
  if (!fitsInDouble(number)) throw core::property_value_mismatch();
}

}  // namespace chart
