#include "platform/host/ScriptDriver.h"

#include "platform/core/EnumBases.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/tql/StringUtil.h"

namespace host {

namespace {

/// The category of the contexts that show system enumerations by their type names.
constexpr GUID kEnumerationsContextCategory = com::guid("{151C4C40-37A4-48EA-990C-14B584EF8A6C}");

[[noreturn]] void fail(std::initializer_list<std::u16string_view> parts) {
  tql::WString message;
  for (std::u16string_view part : parts) message += part;
  core::throwPlatformError(message);
}

com::ComPtr<core::IContext> contextOf(const core::Value& object, std::u16string_view what) {
  com::ComPtr<core::IContext> context = object.queryObject<core::IContext>();
  if (!context) fail({u"The value has no ", what, u": it is not a script object"});
  return context;
}

}  // namespace

ScriptDriver::ScriptDriver(TestProcess& process) : m_process(process) {}

com::ComPtr<core::IType> ScriptDriver::typeObject(std::u16string_view typeName) {
  std::optional<CLSID> clsid = m_process.findClassByScriptName(typeName);
  if (!clsid) fail({u"No script type is named \"", typeName, u"\""});
  com::ComPtr<core::IType> type = m_process.createObjectAs<core::IType>(*clsid);
  if (!type) fail({u"The script type \"", typeName, u"\" has no type object"});
  return type;
}

core::Value ScriptDriver::create(std::u16string_view typeName,
                                 const std::vector<core::Value>& args) {
  com::ComPtr<core::IType> type = typeObject(typeName);
  com::ComPtr<core::IValue> value;
  if (args.empty()) value = type->createIValue();
  if (!value) {
    auto count = static_cast<int32_t>(args.size());
    if (!type->hasCtor(count))
      fail({u"The script type \"", typeName, u"\" has no constructor with ",
            core::string_ito(count).view(), u" parameter(s)"});
    std::vector<core::GenericValue> storage(args.begin(), args.end());
    std::vector<core::GenericValue*> params;
    for (core::GenericValue& param : storage) params.push_back(&param);
    value = type->ctor(params);
    if (!value) fail({u"The constructor of \"", typeName, u"\" made no value"});
  }
  return core::Value(std::move(value));
}

core::Value ScriptDriver::get(const core::Value& object, std::u16string_view property) {
  com::ComPtr<core::IContext> context = contextOf(object, u"properties");
  int32_t index = context->findProp(property);
  if (index < 0) fail({u"The object has no property \"", property, u"\""});
  if (!context->isPropReadable(index)) fail({u"The property \"", property, u"\" cannot be read"});
  core::GenericValue value;
  if (!context->getPropVal(index, value))
    fail({u"The object did not read the property \"", property, u"\""});
  return value;
}

void ScriptDriver::set(const core::Value& object, std::u16string_view property,
                       const core::Value& value) {
  com::ComPtr<core::IContext> context = contextOf(object, u"properties");
  int32_t index = context->findProp(property);
  if (index < 0) fail({u"The object has no property \"", property, u"\""});
  if (!context->isPropWritable(index)) fail({u"The property \"", property, u"\" is read-only"});
  if (!context->setPropVal(index, core::GenericValue(value)))
    fail({u"The object did not write the property \"", property, u"\""});
}

core::Value ScriptDriver::call(const core::Value& object, std::u16string_view method,
                               const std::vector<core::Value>& args) {
  com::ComPtr<core::IContext> context = contextOf(object, u"methods");
  int32_t index = context->findMethod(method);
  if (index < 0) fail({u"The object has no method \"", method, u"\""});
  int32_t count = context->getNParams(index);
  if (static_cast<int32_t>(args.size()) > count)
    fail({u"Too many parameters for the method \"", method, u"\""});
  std::vector<core::GenericValue> storage(args.begin(), args.end());
  for (auto i = static_cast<int32_t>(args.size()); i < count; ++i) {
    core::GenericValue defaultValue;
    if (!context->getParamDefValue(index, i, &defaultValue)) defaultValue.setUndefined();
    storage.push_back(std::move(defaultValue));
  }
  std::vector<core::GenericValue*> params;
  for (core::GenericValue& param : storage) params.push_back(&param);
  core::GenericValue result;
  bool hasResult = context->hasRetVal(index);
  if (!context->call(index, hasResult ? &result : nullptr, params))
    fail({u"The object did not perform the method \"", method, u"\""});
  return hasResult ? core::Value(result) : core::Value();
}

core::Value ScriptDriver::enumValue(std::u16string_view typeName, std::u16string_view itemName) {
  std::optional<CLSID> clsid = m_process.findClassByScriptName(typeName);
  com::ComPtr<core::EnumValTypeLink> link =
      clsid ? m_process.createObjectAs<core::EnumValTypeLink>(*clsid)
            : com::ComPtr<core::EnumValTypeLink>();
  if (!link) return enumValueThroughContexts(typeName, itemName);
  core::IEnumValFactory* manager = link->enumValFactory();
  if (!manager) fail({u"The enumeration \"", typeName, u"\" has no manager"});
  void* raw = nullptr;
  if (FAILED(manager->QueryInterface(core::IContext::iid, &raw)) || !raw)
    fail({u"The manager of \"", typeName, u"\" shows no items"});
  com::ComPtr<core::IContext> items =
      com::ComPtr<core::IContext>::adopt(static_cast<core::IContext*>(raw));
  int32_t index = items->findProp(itemName);
  if (index < 0) fail({u"The enumeration \"", typeName, u"\" has no item \"", itemName, u"\""});
  core::GenericValue value;
  if (!items->getPropVal(index, value))
    fail({u"The enumeration \"", typeName, u"\" gave no item \"", itemName, u"\""});
  return value;
}

core::Value ScriptDriver::enumValueThroughContexts(std::u16string_view typeName,
                                                   std::u16string_view itemName) {
  std::vector<CLSID> contexts;
  m_process.findClassesImplementing(contexts, kEnumerationsContextCategory);
  for (const CLSID& clsid : contexts) {
    com::ComPtr<core::IContext> context = m_process.createObjectAs<core::IContext>(clsid);
    if (!context) continue;
    int32_t index = context->findProp(typeName);
    if (index < 0) continue;
    core::GenericValue enumeration;
    if (!context->getPropVal(index, enumeration)) continue;
    return get(enumeration, itemName);
  }
  fail({u"No enumeration is named \"", typeName, u"\""});
}

tql::WString ScriptDriver::typeName(const core::Value& value, int32_t language) {
  return value.type().getTypeString(language);
}

}  // namespace host
