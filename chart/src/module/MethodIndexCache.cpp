/*
 * Matches a method index to a described method by name, and remembers the position in a table of
 * atomics so that later calls can skip the search.
 */
#include "module/MethodIndexCache.h"

#include "platform/tql/StringUtil.h"

namespace chart {

int32_t MethodIndexCache::find(int32_t method) const {
  if (method < 0 || method >= kSize) return kNotLookedUp;
  // Relaxed order is enough because an entry is a single integer that publishes no other data.
  return m_entries[static_cast<std::size_t>(method)].load(std::memory_order_relaxed);
}

void MethodIndexCache::store(int32_t method, int32_t position) {
  if (method < 0 || method >= kSize) return;
  m_entries[static_cast<std::size_t>(method)].store(position, std::memory_order_relaxed);
}

int32_t describeMethodParams(core::IContextDef& definition, MethodIndexCache& cache,
                             std::span<const MethodParamDescription> described, int32_t method,
                             core::ContextVariantInfo* info) {
  int32_t position = cache.find(method);
  // A cached position is checked against described before use; a miss (-1) and a position past its
  // end both fall through to the name search.
  if (position < 0 || static_cast<std::size_t>(position) >= described.size()) {
    const char16_t* name = definition.getMethodName(method, core::kTermLanguageRussian);
    if (!name) return -1;
    position = -1;
    for (std::size_t i = 0; i < described.size(); ++i) {
      if (core::compare(name, core::term_string(*described[i].name, core::kTermLanguageRussian)) ==
          0) {
        position = static_cast<int32_t>(i);
        break;
      }
    }
    if (position < 0) return -1;
  }
  if (info) {
    for (const ParamDescription& param : described[static_cast<std::size_t>(position)].params)
      info->params.emplace_back(*param.name, param.required, param.types);
  }
  // For method 256 and above this stores nothing, so such a method is searched by name on each
  // call.
  cache.store(method, position);
  return info ? 0 : 1;
}

}  // namespace chart
