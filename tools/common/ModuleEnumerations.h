#pragma once
// The system enumerations of a loaded module, read through its global enumerations context as
// the script engine reads them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/host/TestProcess.h"

namespace tools {

/// One item: its number and its English and Russian names.
struct EnumerationItem {
  int32_t number = 0;
  std::string english;
  std::string russian;
};

/// The global enumerations context of module; raises core::Exception when it supplies none.
com::ComPtr<core::IContext> globalEnumerationsContext(host::TestProcess& process,
                                                      host::ModuleId module);
/// The manager of the enumeration at property prop; raises core::Exception when there is none.
com::ComPtr<core::IContext> enumerationManager(core::IContext& context, int32_t prop);
/// The items of the enumeration named name (English or Russian) in display order; raises
/// core::Exception for an unknown name.
std::vector<EnumerationItem> enumerationItems(host::TestProcess& process, host::ModuleId module,
                                              std::u16string_view name);

}  // namespace tools
