#pragma once
// Name lookup for context definitions: property and method names of every name language found by
// a hash of their case-folded text.
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/core/Exception.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/tql/BasicString.h"

namespace core {

/// Caches the names that a definition gives for languages 0..3 and answers findProp / findMethod
/// from them, ignoring case (Latin and Cyrillic). When two entries share a name, main names
/// (languages 0 and 1) win over aliases (2 and 3), then the lower index wins. Lookups before the
/// cache is filled search the definition directly. Filling happens once, right after
/// construction, before the object is shared; lookups only read and may run on any thread.
class PLATFORM_API ContextDefCached {
 public:
  /// Caching rules: 0 answers from the cache alone once it is filled; kLookThrough also searches
  /// the definition for a name the cache lacks (for definitions whose names grow later).
  static constexpr int32_t kLookThrough = 1;

  /// Other rule bits raise core::Exception.
  explicit ContextDefCached(int32_t rules = 0);
  ~ContextDefCached();
  ContextDefCached(const ContextDefCached&) = delete;
  ContextDefCached& operator=(const ContextDefCached&) = delete;

  /// Fills the property (method) names from def, replacing what was cached; a null def empties it.
  void initPropsCache(IContextDef* def);
  void initMethodsCache(IContextDef* def);

  /// The index of the property (method) named name in any language, or -1.
  int32_t findProp(IContextDef* def, std::u16string_view name) const;
  int32_t findMethod(IContextDef* def, std::u16string_view name) const;

  int32_t rules() const { return m_rules; }

 private:
  struct Names {
    std::unordered_map<tql::WString, int32_t> indexes;
    bool filled = false;
  };
  enum class Kind { Property, Method };
  static void fill(Names& names, IContextDef* def, Kind kind);
  int32_t find(const Names& names, IContextDef* def, std::u16string_view name, Kind kind) const;

  int32_t m_rules;
  Names m_props;
  Names m_methods;
};

}  // namespace core
