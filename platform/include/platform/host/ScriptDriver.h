#pragma once
// The script engine's side of script objects, as a C++ API for tests and tools: make objects by
// their script type names, read and write properties and call methods by name, make enumeration
// values. Exceptions that objects raise (core::Exception and the mismatch errors) reach the
// caller as they were thrown.
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Value.h"
#include "platform/host/TestProcess.h"

namespace host {

/// See the file comment. Names are English or Russian and compared ignoring case. Misuse that a
/// script engine would report (an unknown type, property, method or item, a read-only property,
/// too many arguments) raises core::Exception naming what was asked for.
class PLATFORM_API ScriptDriver {
 public:
  explicit ScriptDriver(TestProcess& process);

  /// A new value of the script type typeName: without arguments the type's new value (its
  /// constructor without parameters when it makes none), with arguments its constructor of that
  /// many parameters.
  core::Value create(std::u16string_view typeName, const std::vector<core::Value>& args = {});
  core::Value get(const core::Value& object, std::u16string_view property);
  void set(const core::Value& object, std::u16string_view property, const core::Value& value);
  /// Missing trailing arguments take the method's defaults (Undefined where it has none); the
  /// result is Undefined for a method without one.
  core::Value call(const core::Value& object, std::u16string_view method,
                   const std::vector<core::Value>& args = {});
  /// The item itemName of the enumeration typeName (the enumeration's value type name).
  core::Value enumValue(std::u16string_view typeName, std::u16string_view itemName);
  /// The script type's name of value in name language 0 or 1.
  tql::WString typeName(const core::Value& value, int32_t language = 0);

 private:
  com::ComPtr<core::IType> typeObject(std::u16string_view typeName);
  core::Value enumValueThroughContexts(std::u16string_view typeName, std::u16string_view itemName);

  TestProcess& m_process;
};

}  // namespace host
