#pragma once
// The rows of a script type's tables. A script type is a static array of PropertyRow and one of
// MethodRow; the engine addresses a property or method by its row index, and the row carries the
// names (pairs in static storage, never copied), flags, types and the accessor to call.
//
// A row's accessor is a plain function over ScriptObjectBase that casts to the class declaring
// the member and calls it; propertyGetter<&Foo::getBar>() and its siblings build it at compile
// time, so the table names the member and the cast is checked by the compiler.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Terms.h"
#include "platform/core/TypeDomainPattern.h"
#include "platform/core/Value.h"

namespace chart {

class ScriptObjectBase;

using PropertyGetter = bool (*)(ScriptObjectBase& object, int32_t row, core::GenericValue& value);
using PropertySetter = bool (*)(ScriptObjectBase& object, int32_t row,
                                const core::GenericValue& value);
using MethodFunction = bool (*)(ScriptObjectBase& object, int32_t row, core::GenericValue* result,
                                const std::vector<core::GenericValue*>& params);

/// One property of a script type. id equals the row's position in its table.
struct PropertyRow {
  PropertyGetter getter = nullptr;
  PropertySetter setter = nullptr;
  const core::TermPair* name = nullptr;
  /// Older names kept for compatibility, answered as name languages 2 and 3; null when none.
  const core::TermPair* alias = nullptr;
  bool readable = false;
  bool writable = false;
  int32_t id = 0;
  core::TypeDomainPattern types;
  /// The value is a script object of its own, whose definition the platform may ask for.
  bool objectValued = false;
};

/// The default of one method parameter: provider's result when a provider is set, else value.
struct DefaultValueEntry {
  core::Value value;
  /// The parameter may be left out.
  bool present = false;
  core::Value (*provider)() = nullptr;

  core::Value defaultValue() const { return provider ? provider() : value; }
};

/// One method of a script type. id equals the row's position in its table.
struct MethodRow {
  MethodFunction method = nullptr;
  const core::TermPair* name = nullptr;
  int32_t parameterCount = 0;
  bool hasResult = false;
  /// One entry per parameter; empty for a method without parameters.
  std::vector<DefaultValueEntry> defaults;
  int32_t id = 0;
  /// Empty when the method gives nothing.
  core::TypeDomainPattern resultTypes;
};

/// The two tables of a script type (either may be empty).
struct ScriptTables {
  std::span<const PropertyRow> properties;
  std::span<const MethodRow> methods;
};

/// The name of a property row in name language 0..3: the name pair's words for 0 and 1, the alias
/// pair's English and Russian words for 2 and 3 (null without an alias); null for other languages.
const char16_t* propertyRowName(const PropertyRow& row, int32_t language);
/// The name of a method row in name language 0..3 (methods have no aliases: 2 and 3 repeat the
/// pair's words); null for other languages.
const char16_t* methodRowName(const MethodRow& row, int32_t language);

namespace detail {
template <class F>
struct MemberOf;
template <class Object, class R, class... Args>
struct MemberOf<R (Object::*)(Args...)> {
  using type = Object;
};
template <auto Member>
using MemberClass = typename MemberOf<decltype(Member)>::type;
}  // namespace detail

/// The getter thunk of member function Member: bool (Object::*)(int32_t row, GenericValue& out).
template <auto Member>
constexpr PropertyGetter propertyGetter() {
  return [](ScriptObjectBase& object, int32_t row, core::GenericValue& value) -> bool {
    return (static_cast<detail::MemberClass<Member>&>(object).*Member)(row, value);
  };
}

/// The setter thunk of member function Member: bool (Object::*)(int32_t row, const GenericValue&).
template <auto Member>
constexpr PropertySetter propertySetter() {
  return [](ScriptObjectBase& object, int32_t row, const core::GenericValue& value) -> bool {
    return (static_cast<detail::MemberClass<Member>&>(object).*Member)(row, value);
  };
}

/// The method thunk of member function Member:
/// bool (Object::*)(int32_t row, GenericValue* result, const std::vector<GenericValue*>& params).
template <auto Member>
constexpr MethodFunction methodFunction() {
  return [](ScriptObjectBase& object, int32_t row, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) -> bool {
    return (static_cast<detail::MemberClass<Member>&>(object).*Member)(row, result, params);
  };
}

}  // namespace chart
