/*
 * Finds the object through which a module publishes its enumerations and walks it: the context,
 * then the manager stored as a property's value, then the manager's items. A missing context, name
 * or manager raises an exception, so callers get no null pointer back.
 */
#include "ModuleEnumerations.h"

#include <optional>

#include "platform/com/Identifiers.h"
#include "platform/core/EnumBases.h"
#include "platform/tql/Utf.h"

namespace tools {

namespace {

std::string text(const char16_t* name) {
  return name ? tql::toUtf8(std::u16string_view(name)) : std::string();
}

}  // namespace

com::ComPtr<core::IContext> globalEnumerationsContext(host::TestProcess& process,
                                                      host::ModuleId module) {
  std::vector<CLSID> classes;
  process.findClassesImplementing(classes, ids::kCATID_EnumerationsContext);
  for (const CLSID& clsid : classes) {
    std::optional<host::ClassInfo> info = process.findClass(clsid);
    // The search covers the whole process, so classes registered by other modules are passed over;
    // a class whose object cannot be created is skipped as well, and the next is tried.
    if (!info || info->module != module) continue;
    com::ComPtr<core::IContext> context = process.createObjectAs<core::IContext>(clsid);
    if (context) return context;
  }
  core::throwPlatformError(u"The module supplies no global enumerations context");
}

com::ComPtr<core::IContext> enumerationManager(core::IContext& context, int32_t prop) {
  core::GenericValue value;
  com::ComPtr<core::IContext> manager;
  // A failed property read and a value that yields no IContext both leave manager null and end in
  // the same error.
  if (context.getPropVal(prop, value)) manager = value.queryObject<core::IContext>();
  if (!manager)
    core::throwPlatformError(u"The enumeration \"" + tql::WString(context.getPropName(prop, 0)) +
                             u"\" has no manager");
  return manager;
}

std::vector<EnumerationItem> enumerationItems(host::TestProcess& process, host::ModuleId module,
                                              std::u16string_view name) {
  com::ComPtr<core::IContext> context = globalEnumerationsContext(process, module);
  const int32_t prop = context->findProp(name);
  if (prop < 0)
    core::throwPlatformError(u"No enumeration is named \"" + tql::WString(name) + u"\"");
  com::ComPtr<core::IContext> manager = enumerationManager(*context, prop);
  std::vector<EnumerationItem> items;
  for (int32_t item = 0; item < manager->getNProps(); ++item) {
    core::GenericValue value;
    manager->getPropVal(item, value);
    const void* data = value.getIValue() ? value.getIValue()->getDataPtr() : nullptr;
    // An enumeration value's data is its item number.
    EnumerationItem entry;
    // The number can differ from the position: data of 5 at position 0 gives 5. An item without a
    // value object or without data takes its position instead.
    entry.number = data ? *static_cast<const int32_t*>(data) : item;
    entry.english = text(manager->getPropName(item, core::kTermLanguageEnglish));
    entry.russian = text(manager->getPropName(item, core::kTermLanguageRussian));
    items.push_back(entry);
  }
  return items;
}

}  // namespace tools
