#pragma once
// The value scale's arithmetic in exact decimals: where values outside the scale are drawn, and
// the offsets of values along it.
#include "platform/core/Numeric.h"

namespace chart {

/// A double of the mapping as a decimal: a sum or product that overflowed stands for the largest
/// double of its sign and NaN for 0, so that a huge value is drawn at the edge instead of failing
/// the whole picture.
core::Numeric saturatedNumeric(double value);

/// Where value is drawn on a scale from scaleMin to scaleMax: as itself inside the scale, 2 % of
/// the scale's range beyond the nearer bound outside it (value read as saturatedNumeric reads it).
double clampToScaleRange(double value, const core::Numeric& scaleMin,
                         const core::Numeric& scaleMax);
/// clampToScaleRange worked in decimals throughout, for every value.
double clampToScaleRangeExactly(double value, const core::Numeric& scaleMin,
                                const core::Numeric& scaleMax);

/// (saturatedNumeric(value) / divisor).toDouble(): value read as a decimal, divided as decimals
/// divide (a quotient that does not end rounded to core::Numeric::kDivisionDigits digits) and read
/// back as the nearest double. A zero divisor raises core::Exception.
double decimalQuotient(double value, const core::Numeric& divisor);
/// decimalQuotient worked in decimals throughout, for every value.
double decimalQuotientExactly(double value, const core::Numeric& divisor);

}  // namespace chart
