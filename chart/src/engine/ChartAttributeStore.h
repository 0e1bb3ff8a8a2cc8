#pragma once
// The chart's attributes as a part of their own: the stored values of the attribute list's
// property rows (engine/ChartAttributeList.h) behind a read view and one named write view, with
// the rules that turn a stored value into the answer of a slot and back (percentages of fractions
// and of the alpha, the scale colour while it is automatic). What a change sets off afterwards
// (recalculation, the change report, the redraw) is the change protocol's, which holds this part.
#include <cstdint>
#include <optional>

#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartAttributes.h"
#include "engine/ChartChangeSteps.h"
#include "engine/ChartProperties.h"
#include "platform/core/Color.h"

namespace chart {

/// A value outside the enumeration of an enumerated row: the setters refuse it and change nothing.
template <class Row>
bool refusesAttributeValue(const typename Row::Type& value) {
  if constexpr (holdsEnumerationItem(Row::id))
    return !isEnumerationItem(*attributeEnumeration(Row::id), value);
  else
    return false;
}

class ChartAttributeStore {
 public:
  /// Every row at the value of its list entry.
  ChartAttributeStore() = default;

  const ChartProperties& values() const { return m_values; }
  /// The one way to write a stored value: the change protocol's setters, the stream reader, the
  /// copy and the construction defaults go through here, so a search for edit() finds them all.
  ChartProperties& edit() { return m_values; }

  /// Refuses a value outside the row's enumeration; otherwise stores a new value. True when the
  /// stored value changed.
  template <class Row>
  bool store(const typename Row::Type& value) {
    if (refusesAttributeValue<Row>(value)) return false;
    struct {
      ChartProperties& props;
    } rows{m_values};
    return storeIfChanged(Row::in(rows), value);
  }

  // Percentages of the stored fractions and alpha, rounded half away from zero; out-of-range
  // values saturate.
  uint32_t semitransparencyPercent() const;
  uint32_t funnelNeckHeightPercent() const;
  uint32_t funnelNeckWidthPercent() const;
  uint32_t funnelSpacePercent() const;
  /// The alpha a percentage of semitransparency stands for; empty for a percentage above 100.
  static std::optional<int32_t> alphaOfPercent(uint32_t percent);
  /// The fraction a whole percentage stands for.
  static double fractionOfPercent(uint32_t percent) { return static_cast<double>(percent) / 100.0; }

  static core::Color defaultTextColor();
  static core::Color defaultScaleColor();
  static core::Color defaultGridColor();
  /// The scale colour, or the default one while it is automatic.
  core::Color effectiveScaleColor() const;

 private:
  ChartProperties m_values;
};

}  // namespace chart
