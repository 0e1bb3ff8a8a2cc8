#pragma once
// The range of the numbers that the chart carries as doubles on some of their ways: the axes'
// bounds and base values, the scale step and the areas' coordinates pass through doubles in the
// binary stream and in the painters, so a number beyond the double range would be lost there.
namespace core {
class Numeric;
}

namespace chart {

/// True when number converts to a finite double (a tiny number that becomes 0 does).
bool fitsInDouble(const core::Numeric& number);

/// The check of the script setters of those numbers: raises core::property_value_mismatch
/// unless fitsInDouble(number).
void requireFitsInDouble(const core::Numeric& number);

}  // namespace chart
