#pragma once
// The name list that a script type's class record hands the host: English, Russian, end.
#include "platform/core/ModuleClassRecord.h"
#include "platform/core/Terms.h"

namespace chart {

template <const core::TermPair& Name>
core::ScriptNameList namesOf() {
  static const char16_t* const names[] = {Name.english, Name.russian, nullptr};
  return names;
}

}  // namespace chart
