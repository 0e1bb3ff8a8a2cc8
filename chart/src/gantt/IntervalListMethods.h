#pragma once
// The script methods of a date-ordered Gantt list (background intervals, a time scale's labels).
#include <cstdint>
#include <functional>
#include <vector>

#include "gantt/IntervalListInterfaces.h"
#include "platform/core/Value.h"

namespace chart {

/// One script call of list. Add is the list's own add (it reads params and puts the new item
/// into result); Count answers the item count and changes nothing; Clear is clearAll; Delete
/// takes params[0], which must be one of list's items (core::parameter_type_mismatch(0) when it
/// is no item, core::parameter_value_mismatch(0) when it is another list's). After Add, Clear
/// and Delete changed runs; a method that raises changes nothing and does not run it. False for
/// another method number.
bool callIntervalListMethod(IntervalList& list, int32_t method, core::GenericValue* result,
                            const std::vector<core::GenericValue*>& params,
                            const std::function<void()>& add, const std::function<void()>& changed);

/// The method numbers callIntervalListMethod answers, which the lists' types give their methods.
struct IntervalListMethod {
  static constexpr int32_t kAdd = 0;
  static constexpr int32_t kCount = 1;
  static constexpr int32_t kClear = 2;
  static constexpr int32_t kDelete = 3;
};

}  // namespace chart
