#pragma once
// The contents of a "ValueAppearance" value: for every value type a table from values to their
// appearances, and per type the numbers not yet given as automatic appearances.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/IValueAppearance.h"
#include "platform/com/Guid.h"

namespace chart {

/// Hash of a type identifier: its first 32 bits.
struct TypeIdHash {
  std::size_t operator()(const GUID& id) const { return id.Data1; }
};

/// Owns the tables; nothing here raises for a key of any kind. Times are the platform clock's
/// microseconds, given by the caller.
class ValueAppearanceTables {
 public:
  /// Tables holding more entries than this lose their oldest numbered entries in tidy.
  static constexpr std::size_t kNumberedEntryLimit = 100;

  /// The table of type, made empty when missing.
  ValueAppearanceTable& table(const GUID& type);
  /// The stored appearance of key into out; false (out untouched) when none is stored.
  bool find(const core::Value& key, core::Value& out) const;
  /// The stored appearance of key with its last use set to now; a key without one gets the
  /// lowest number of its type not in use, which is stored for it.
  core::Value obtain(const core::Value& key, uint64_t now);
  /// Stores appearance for key at now and drops the type's free numbers.
  void set(const core::Value& key, const core::Value& appearance, uint64_t now);
  /// Empties the table of type (numericsOnly: only its numbered entries) and drops its free
  /// numbers.
  void clearType(const GUID& type, bool numericsOnly);
  /// The same for every type.
  void clearAll(bool numericsOnly);
  /// Before writing: types without entries go, a table above the limit loses its oldest numbered
  /// entries down to the limit (explicit appearances always stay), free numbers are dropped.
  void tidy();
  const std::unordered_map<GUID, ValueAppearanceTable, TypeIdHash>& types() const {
    return m_types;
  }

  /// The identifier of a key's type.
  static GUID typeOf(const core::Value& key);

 private:
  using Ranges = std::vector<std::pair<uint64_t, uint64_t>>;
  uint64_t nextFreeNumber(const GUID& type);

  std::unordered_map<GUID, ValueAppearanceTable, TypeIdHash> m_types;
  /// Half-open ranges [begin, end) of numbers free per type, built on demand.
  std::unordered_map<GUID, Ranges, TypeIdHash> m_free;
};

/// An appearance counts as a number when its value is a Number.
bool isNumberedAppearance(const core::Value& appearance);

}  // namespace chart
