#include "EnumCommands.h"

#include <vector>

#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/EnumBases.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/host/ModuleLoader.h"
#include "platform/host/TestProcess.h"
#include "platform/tql/Utf.h"

namespace charthost {

namespace {

std::string text(const char16_t* name) { return name ? tql::toUtf8(std::u16string_view(name)) : std::string(); }

/// The global enumerations context of the module: the class that declares the context's
/// category, as the script engine finds it.
com::ComPtr<core::IContext> globalContext(host::TestProcess& process, host::ModuleId module) {
  std::vector<CLSID> classes;
  process.findClassesImplementing(classes, ids::kCATID_EnumerationsContext);
  for (const CLSID& clsid : classes) {
    std::optional<host::ClassInfo> info = process.findClass(clsid);
    if (!info || info->module != module) continue;
    com::ComPtr<core::IContext> context = process.createObjectAs<core::IContext>(clsid);
    if (context) return context;
  }
  core::throwPlatformError(u"The module supplies no global enumerations context");
}

/// The manager of property prop; raises core::Exception when the context reads none.
com::ComPtr<core::IContext> managerOf(core::IContext& context, int32_t prop) {
  core::GenericValue value;
  com::ComPtr<core::IContext> manager;
  if (context.getPropVal(prop, value)) manager = value.queryObject<core::IContext>();
  if (!manager)
    core::throwPlatformError(u"The enumeration \"" + tql::WString(context.getPropName(prop, 0)) +
                             u"\" has no manager");
  return manager;
}

/// The English name of the item whose value is value; empty when none is.
std::string itemNameOf(core::IContext& manager, core::IValue* value) {
  for (int32_t item = 0; item < manager.getNProps(); ++item) {
    core::GenericValue candidate;
    if (manager.getPropVal(item, candidate) && candidate.getIValue() == value)
      return text(manager.getPropName(item, core::kTermLanguageEnglish));
  }
  return std::string();
}

std::string defaultItemOf(core::IContext& manager) {
  com::ComPtr<core::IEnumValFactory> factory = com::queryInterface<core::IEnumValFactory>(&manager);
  if (!factory) return std::string();
  core::Value value = factory->getDefaultValue();
  return itemNameOf(manager, value.getIValue());
}

void writeName(core::IContext& context, int32_t prop, std::ostream& out) {
  out << text(context.getPropName(prop, core::kTermLanguageEnglish)) << " \""
      << text(context.getPropName(prop, core::kTermLanguageRussian)) << "\"";
}

}  // namespace

void listEnumerations(const std::string& modulePath, std::ostream& out) {
  host::TestProcess process;
  host::ModuleLoader loader(process, modulePath);
  com::ComPtr<core::IContext> context = globalContext(process, loader.module());
  const int32_t count = context->getNProps();
  for (int32_t prop = 0; prop < count; ++prop) {
    com::ComPtr<core::IContext> manager = managerOf(*context, prop);
    out << prop << " ";
    writeName(*context, prop, out);
    out << " items=" << manager->getNProps() << " default=" << defaultItemOf(*manager) << "\n";
  }
  out << count << (count == 1 ? " enumeration" : " enumerations") << "\n";
}

void listEnumerationItems(const std::string& modulePath, std::u16string_view name, std::ostream& out) {
  host::TestProcess process;
  host::ModuleLoader loader(process, modulePath);
  com::ComPtr<core::IContext> context = globalContext(process, loader.module());
  const int32_t prop = context->findProp(name);
  if (prop < 0) core::throwPlatformError(u"No enumeration is named \"" + tql::WString(name) + u"\"");
  com::ComPtr<core::IContext> manager = managerOf(*context, prop);
  writeName(*context, prop, out);
  out << " items=" << manager->getNProps() << "\n";
  for (int32_t item = 0; item < manager->getNProps(); ++item) {
    core::GenericValue value;
    manager->getPropVal(item, value);
    const void* data = value.getIValue() ? value.getIValue()->getDataPtr() : nullptr;
    // An enumeration value's data is its item number.
    if (data) out << *static_cast<const int32_t*>(data) << " ";
    out << text(manager->getPropName(item, core::kTermLanguageEnglish)) << " \""
        << text(manager->getPropName(item, core::kTermLanguageRussian)) << "\"\n";
  }
}

}  // namespace charthost
