#pragma once
// Parameter descriptions of methods, and the cache that remembers which described method a
// method index is.
#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <utility>

#include "platform/core/ScriptInterfaces.h"
#include "platform/core/Terms.h"
#include "platform/core/TypeDomainPattern.h"

namespace chart {

/// For each method index below kSize, the position of that method among the methods a type
/// describes, or kNotLookedUp. Kept in static storage by a type object; constant-initialised, so
/// it is ready before any code runs. An entry, once set, never changes.
class MethodIndexCache {
 public:
  static constexpr int32_t kSize = 256;
  static constexpr int32_t kNotLookedUp = -1;

  constexpr MethodIndexCache() : MethodIndexCache(std::make_index_sequence<kSize>()) {}
  MethodIndexCache(const MethodIndexCache&) = delete;
  MethodIndexCache& operator=(const MethodIndexCache&) = delete;

  /// The cached position; kNotLookedUp when not cached or when method is outside the cache.
  int32_t find(int32_t method) const;
  /// Caches position for method; indexes outside the cache are ignored.
  void store(int32_t method, int32_t position);

 private:
  template <std::size_t... I>
  constexpr explicit MethodIndexCache(std::index_sequence<I...>)
      : m_entries{((void)I, kNotLookedUp)...} {}

  std::array<std::atomic<int32_t>, kSize> m_entries;
};

/// One parameter as a type describes it.
struct ParamDescription {
  const core::TermPair* name;
  /// The parameter must be given.
  bool required;
  core::TypeDomainPattern types;
};

/// The parameters of one method as a type describes them. The method is recognised by the
/// Russian word of its name.
struct MethodParamDescription {
  const core::TermPair* name;
  std::span<const ParamDescription> params;
};

/// The parameter descriptions of method index method of the type whose definition is definition:
/// finds the method among described (through cache, or by comparing the definition's Russian name
/// of the method with each described name, in order), then with a null info caches the position
/// and answers 1 (one signature variant); with an info appends one ContextParamInfo per parameter,
/// caches the position and answers 0. A method that is not described answers -1 and caches
/// nothing; info is then left as it was.
int32_t describeMethodParams(core::IContextDef& definition, MethodIndexCache& cache,
                             std::span<const MethodParamDescription> described, int32_t method,
                             core::ContextVariantInfo* info);

}  // namespace chart
