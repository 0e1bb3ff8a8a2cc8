#pragma once
// What the script faces of Gantt values, intervals and links share.
#include <cstdint>
#include <vector>

#include "gantt/GanttDataInterfaces.h"
#include "platform/core/Value.h"

namespace chart {

/// Raises the deleted-item error ("IDS_DELETEDITEMEXC", category 6) unless alive.
void requireAliveEntry(bool alive);

/// text's string in the current language of chart's language context; the empty value when the
/// chart has none.
core::GenericValue readEntryText(GanttDataOwner& chart, const core::LocalWString& text);
/// Sets text's string in the current language to value's string; false (nothing changed) when
/// the chart has no language context, core::property_type_mismatch when value is no string.
bool writeEntryText(GanttDataOwner& chart, core::LocalWString& text,
                    const core::GenericValue& value);

/// The date value gives; core::property_type_mismatch for anything else.
core::Date entryDateOf(const core::GenericValue& value);

/// A new interval-id value holding id, made through the process; Undefined when none can be made.
core::GenericValue intervalIdValue(uint64_t id);
/// The same for a value id.
core::GenericValue valueIdValue(uint64_t id);

/// The object parameter p of params answers as I; core::parameter_type_mismatch(p) when it is
/// missing or answers no I.
template <class I>
com::ComPtr<I> objectParameter(const std::vector<core::GenericValue*>& params, int32_t p) {
  const core::GenericValue* value = p >= 0 && static_cast<std::size_t>(p) < params.size()
                                        ? params[static_cast<std::size_t>(p)]
                                        : nullptr;
  com::ComPtr<I> object = value ? value->queryObject<I>() : com::ComPtr<I>();
  if (!object) throw core::parameter_type_mismatch(p);
  return object;
}

}  // namespace chart
