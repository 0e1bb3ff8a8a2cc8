/*
 * Prints a module's system enumerations as text, reading them through script contexts: a property
 * of the global context stands for an enumeration, and a property of its manager for an item. Both
 * entry points build their own test process and loader and fetch the context from there. Failures
 * travel as exceptions, so lines already written to the stream stay there.
 */
#include "EnumCommands.h"

#include <vector>

#include "ModuleEnumerations.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/EnumBases.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/host/ModuleLoader.h"
#include "platform/host/TestProcess.h"
#include "platform/tql/Utf.h"

namespace charthost {

namespace {

std::string text(const char16_t* name) {
  return name ? tql::toUtf8(std::u16string_view(name)) : std::string();
}

/// The English name of the item whose value is value; empty when none is.
std::string itemNameOf(core::IContext& manager, core::IValue* value) {
  for (int32_t item = 0; item < manager.getNProps(); ++item) {
    core::GenericValue candidate;
    // Items are matched by the address of the value object, not by content, so a name is found
    // only when the manager hands out the same object here as its factory does for the default.
    if (manager.getPropVal(item, candidate) && candidate.getIValue() == value)
      return text(manager.getPropName(item, core::kTermLanguageEnglish));
  }
  return std::string();
}

// Gives an empty string both for a manager without IEnumValFactory and for a default that matches
// no item; the listing then ends its line with nothing after "default=".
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
  com::ComPtr<core::IContext> context = tools::globalEnumerationsContext(process, loader.module());
  const int32_t count = context->getNProps();
  for (int32_t prop = 0; prop < count; ++prop) {
    // Fetched before the line is begun, so an enumeration without a manager raises with no
    // half-written line.
    com::ComPtr<core::IContext> manager = tools::enumerationManager(*context, prop);
    out << prop << " ";
    writeName(*context, prop, out);
    out << " items=" << manager->getNProps() << " default=" << defaultItemOf(*manager) << "\n";
  }
  out << count << (count == 1 ? " enumeration" : " enumerations") << "\n";
}

void listEnumerationItems(const std::string& modulePath, std::u16string_view name,
                          std::ostream& out) {
  host::TestProcess process;
  host::ModuleLoader loader(process, modulePath);
  com::ComPtr<core::IContext> context = tools::globalEnumerationsContext(process, loader.module());
  const int32_t prop = context->findProp(name);
  if (prop < 0)
    core::throwPlatformError(u"No enumeration is named \"" + tql::WString(name) + u"\"");
  // This call fetches a context and resolves the name again by itself; prop here serves the check
  // above and the heading.
  const std::vector<tools::EnumerationItem> items =
      tools::enumerationItems(process, loader.module(), name);
  writeName(*context, prop, out);
  out << " items=" << items.size() << "\n";
  for (const tools::EnumerationItem& item : items)
    out << item.number << " " << item.english << " \"" << item.russian << "\"\n";
}

}  // namespace charthost
