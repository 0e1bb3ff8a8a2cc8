#pragma once
// The steps that an attribute setter of the chart runs after it stored a new value, and the
// equality that decides whether a value is new. Used by the setter files of the chart.
#include <cstdint>
#include <optional>

#include "platform/core/Numeric.h"

namespace chart {

/// Bits of the step mask that ChartProtocolSlots::finishChange takes, in the order the steps run.
namespace change_step {
/// Ask the chart's calculator to bring the layout up to date.
inline constexpr uint32_t kRecalculate = 1u << 0;
/// Record an undo step with the host extension when the caller asks for one.
inline constexpr uint32_t kUndoOnRequest = 1u << 1;
/// Record an undo step with the host extension whatever the caller asks.
inline constexpr uint32_t kUndoAlways = 1u << 2;
/// Report the change (host extension or the chart's own listeners).
inline constexpr uint32_t kMarkChanged = 1u << 3;
/// Copy the invalid rectangle to the caller.
inline constexpr uint32_t kInvalidRect = 1u << 4;
/// Drop the paint layers and ask the host to repaint, when the caller asks for it.
inline constexpr uint32_t kRedraw = 1u << 5;

/// The whole sequence.
inline constexpr uint32_t kAll =
    kRecalculate | kUndoOnRequest | kMarkChanged | kInvalidRect | kRedraw;
/// The sequence without the recalculation.
inline constexpr uint32_t kNoRecalculate = kAll & ~kRecalculate;
/// The sequence without the undo record.
inline constexpr uint32_t kNoUndo = kAll & ~kUndoOnRequest;
/// Neither recalculation nor undo record.
inline constexpr uint32_t kNoRecalculateNoUndo = kAll & ~(kRecalculate | kUndoOnRequest);
}  // namespace change_step

/// Whether a setter finds its value unchanged. Numbers compare by value (1.0 equals 1); a double
/// that is not a number never equals anything; every other type by its operator==.
template <class T>
bool sameSetting(const T& stored, const T& value) {
  return stored == value;
}
inline bool sameSetting(const core::Numeric& stored, const core::Numeric& value) {
  return core::Numeric::compare(stored, value) == 0;
}
/// Two optionals are equal when both are unset or both are set to the same integer.
inline bool sameSetting(const std::optional<int32_t>& stored, const std::optional<int32_t>& value) {
  if (stored.has_value() != value.has_value()) return false;
  return !stored.has_value() || *stored == *value;
}

/// Stores value unless it equals the stored one; true when it stored.
template <class T>
bool storeIfChanged(T& stored, const T& value) {
  if (sameSetting(stored, value)) return false;
  stored = value;
  return true;
}

}  // namespace chart
