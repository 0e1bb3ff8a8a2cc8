#pragma once
// The module's class records: every class of the component that the host can create, in the one
// order in which they are linked into the module's class list.
#include <span>

#include "platform/core/ModuleClassRecord.h"
#include "platform/core/Terms.h"

namespace chart {

/// Class records that belong together, in link order.
struct ClassFamily {
  const char* name;
  std::span<core::ModuleClassRecord* const> records;
};

/// The families in link order. The class list runs from the last record linked to the first, so
/// the first record of the first family ends the list: the chart engine's when it is built, then
/// the type-information provider's.
std::span<const ClassFamily> moduleClassFamilies();
/// Every record of every family, in link order.
std::span<core::ModuleClassRecord* const> moduleClassRecords();

/// The script-name list of a script type whose name pair is Name: its words for name languages 0
/// and 1, then null; built on the first call.
template <const core::TermPair& Name>
core::ScriptNameList scriptTypeNames() {
  static const char16_t* const names[] = {core::term_string(Name, core::kTermLanguageEnglish),
                                          core::term_string(Name, core::kTermLanguageRussian),
                                          nullptr};
  return names;
}

}  // namespace chart
