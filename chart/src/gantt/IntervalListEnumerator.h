#pragma once
// The For-Each walk of a date-ordered Gantt list (background intervals, the time scale's lists).
#include <cstdint>

#include "gantt/GanttEnumerator.h"
#include "gantt/IntervalListInterfaces.h"

namespace chart {

using IntervalListEnumeratorBinding =
    GanttEnumeratorBinding<IntervalList, ids::kIID_IntervalListEnumeratorBinding>;

/// The items of a list in Begin order; each step walks from the first entry, as the list gives
/// no positions.
struct IntervalListWalk {
  using Walked = IntervalList;
  using Binding = IntervalListEnumeratorBinding;
  static uint32_t count(IntervalList& list) { return list.count(); }
  /// The item at position as a script value; Undefined past the last.
  static core::GenericValue at(IntervalList& list, uint32_t position);
};

/// Holds its list; changes of the list during a walk shift the positions it visits.
using IntervalListEnumerator = GanttEnumerator<IntervalListWalk>;

}  // namespace chart
