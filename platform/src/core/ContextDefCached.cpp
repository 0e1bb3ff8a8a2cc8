#include "platform/core/ContextDefCached.h"

#include "platform/tql/StringUtil.h"

namespace core {

namespace {
constexpr int32_t kNameLanguages = 4;

const char16_t* nameOf(IContextDef* def, int32_t index, int32_t language, bool method) {
  return method ? def->getMethodName(index, language) : def->getPropName(index, language);
}
}  // namespace

ContextDefCached::ContextDefCached(int32_t rules) : m_rules(rules) {
  if ((rules & ~kLookThrough) != 0)
    throwPlatformError(u"Unknown caching rules for a context definition");
}

ContextDefCached::~ContextDefCached() = default;

void ContextDefCached::initPropsCache(IContextDef* def) { fill(m_props, def, Kind::Property); }

void ContextDefCached::initMethodsCache(IContextDef* def) { fill(m_methods, def, Kind::Method); }

int32_t ContextDefCached::findProp(IContextDef* def, std::u16string_view name) const {
  return find(m_props, def, name, Kind::Property);
}

int32_t ContextDefCached::findMethod(IContextDef* def, std::u16string_view name) const {
  return find(m_methods, def, name, Kind::Method);
}

void ContextDefCached::fill(Names& names, IContextDef* def, Kind kind) {
  Names fresh;
  if (def) {
    const bool method = kind == Kind::Method;
    const int32_t count = method ? def->getNMethods() : def->getNProps();
    // Main names first, so that an alias never hides another entry's main name.
    for (int32_t language = 0; language < kNameLanguages; ++language) {
      for (int32_t index = 0; index < count; ++index) {
        const char16_t* name = nameOf(def, index, language, method);
        if (!name || !*name) continue;
        fresh.indexes.emplace(to_lower(name), index);
      }
    }
    fresh.filled = true;
  }
  names.indexes.swap(fresh.indexes);
  names.filled = fresh.filled;
}

int32_t ContextDefCached::find(const Names& names, IContextDef* def, std::u16string_view name,
                               Kind kind) const {
  if (name.empty()) return -1;
  if (names.filled) {
    auto it = names.indexes.find(to_lower(name));
    if (it != names.indexes.end()) return it->second;
    if ((m_rules & kLookThrough) == 0) return -1;
  }
  if (!def) return -1;
  const bool method = kind == Kind::Method;
  const int32_t count = method ? def->getNMethods() : def->getNProps();
  for (int32_t language = 0; language < kNameLanguages; ++language) {
    for (int32_t index = 0; index < count; ++index) {
      const char16_t* candidate = nameOf(def, index, language, method);
      if (candidate && compare_nocase(name, candidate) == 0) return index;
    }
  }
  return -1;
}

}  // namespace core
