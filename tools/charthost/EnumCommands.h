#pragma once
// charthost enums [MODULE] and charthost enum NAME [MODULE]: the system enumerations a module
// supplies, read through its global enumerations context as a script reads them.
#include <ostream>
#include <string>
#include <string_view>

namespace charthost {

/// One line per enumeration, in the context's property order:
///   <index> <English name> "<Russian name>" items=<count> default=<English name of the default item>
/// then a count line. Raises core::Exception when the module cannot be loaded or supplies no
/// global enumerations context.
void listEnumerations(const std::string& modulePath, std::ostream& out);

/// The items of the enumeration named name (English or Russian, any case), one line each in
/// display order:
///   <number> <English name> "<Russian name>"
/// after a heading line "<English name> "<Russian name>" items=<count>". Raises core::Exception
/// for an unknown name, and as listEnumerations.
void listEnumerationItems(const std::string& modulePath, std::u16string_view name,
                          std::ostream& out);

}  // namespace charthost
