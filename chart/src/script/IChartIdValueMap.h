#pragma once
// The typed interface of a map from 64-bit ids to script values.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/Value.h"

namespace chart {

/// Ids are passed as their low and high 32-bit halves and ordered as unsigned 64-bit numbers;
/// values are copied in and out.
struct IChartIdValueMap : IUnknown {
  static constexpr IID iid = ids::kIID_IChartIdValueMap;
  virtual bool isEmpty() = 0;
  /// The id's entry (made when missing) gets a copy of value.
  virtual void setValue(uint32_t low, uint32_t high, const core::Value& value) = 0;
  /// Copies the id's value into out; false, with out unchanged, when the id has no entry.
  virtual bool getValue(uint32_t low, uint32_t high, core::GenericValue& out) = 0;
  virtual void clearValues() = 0;
  /// Removes every entry whose id has all bits of mask set in its low half (highHalf false) or
  /// its high half (highHalf true); a mask of 0 removes every entry.
  virtual void removeMatching(uint32_t mask, bool highHalf) = 0;

 protected:
  ~IChartIdValueMap() = default;
};

}  // namespace chart
