/*
 * Dispatches a script call by method number: the cases that alter the list break out to the single
 * changed() at the end, while Count and unknown numbers return before it.
 */
#include "gantt/IntervalListMethods.h"

#include "gantt/GanttScriptSupport.h"
#include "platform/core/Exception.h"

namespace chart {

bool callIntervalListMethod(IntervalList& list, int32_t method, core::GenericValue* result,
                            const std::vector<core::GenericValue*>& params,
                            const std::function<void()>& add,
                            const std::function<void()>& changed) {
  switch (method) {
    case IntervalListMethod::kAdd:
      add();
      break;
    case IntervalListMethod::kCount:
      // A call without a result to fill still counts as handled.
      if (result) result->assign(core::Numeric(list.count()));
      return true;
    case IntervalListMethod::kClear:
      list.clearAll();
      break;
    case IntervalListMethod::kDelete: {
      // The counted pointer keeps the item alive through remove.
      com::ComPtr<IntervalListMember> item = objectParameter<IntervalListMember>(params, 0);
      if (item->getOwner() != &list) throw core::parameter_value_mismatch(0);
      list.remove(item.get());
      break;
    }
    default:
      return false;
  }
  changed();
  return true;
}

}  // namespace chart
