/*
 * Keeps one map per value type from keys to appearances, and gives a key that has none a number on
 * its first request. The type identifier of the key selects both the map in m_types and the cached
 * free ranges in m_free. Those ranges are worked out from the stored entries when a number is
 * needed, so set, clearType, clearAll and tidy drop them after touching entries.
 */
#include "annotations/ValueAppearanceTables.h"

#include <algorithm>
#include <limits>

#include "platform/core/Numeric.h"
#include "platform/core/Type.h"

namespace chart {

namespace {

/// The largest number, which is never given.
constexpr uint64_t kNumberEnd = std::numeric_limits<uint64_t>::max();

}  // namespace

bool isNumberedAppearance(const core::Value& appearance) { return appearance.isNumeric(); }

GUID ValueAppearanceTables::typeOf(const core::Value& key) { return key.type().getCLSID(); }

ValueAppearanceTable& ValueAppearanceTables::table(const GUID& type) { return m_types[type]; }

// Looks up with find at both levels, so no empty table is added. The last use stays as it was, so
// a plain lookup does not make an entry younger for tidy.
bool ValueAppearanceTables::find(const core::Value& key, core::Value& out) const {
  const auto type = m_types.find(typeOf(key));
  if (type == m_types.end()) return false;
  const auto entry = type->second.find(key);
  if (entry == type->second.end()) return false;
  out = entry->second.appearance;
  return true;
}

core::Value ValueAppearanceTables::obtain(const core::Value& key, uint64_t now) {
  const GUID type = typeOf(key);
  ValueAppearanceTable& entries = table(type);
  const auto found = entries.find(key);
  if (found != entries.end()) {
    found->second.lastUse = now;
    return found->second.appearance;
  }
  const core::Value number(core::Numeric(nextFreeNumber(type)));
  entries.emplace(key, ValueAppearanceEntry{key, number, now});
  return number;
}

void ValueAppearanceTables::set(const core::Value& key, const core::Value& appearance,
                                uint64_t now) {
  const GUID type = typeOf(key);
  ValueAppearanceEntry& entry = table(type)[key];
  entry.key = key;
  entry.appearance = appearance;
  entry.lastUse = now;
  // The new appearance may be a number still in the cached ranges: with 0 in use and [1, end)
  // cached, setting 1 and keeping the cache would let the next obtain give 1 again.
  m_free.erase(type);
}

void ValueAppearanceTables::clearType(const GUID& type, bool numericsOnly) {
  ValueAppearanceTable& entries = table(type);
  if (numericsOnly)
    std::erase_if(entries,
                  [](const auto& item) { return isNumberedAppearance(item.second.appearance); });
  else
    entries.clear();
  m_free.erase(type);
}

void ValueAppearanceTables::clearAll(bool numericsOnly) {
  if (numericsOnly) {
    for (auto& [type, entries] : m_types)
      std::erase_if(entries,
                    [](const auto& item) { return isNumberedAppearance(item.second.appearance); });
  } else {
    m_types.clear();
  }
  m_free.clear();
}

void ValueAppearanceTables::tidy() {
  std::erase_if(m_types, [](const auto& type) { return type.second.empty(); });
  for (auto& [type, entries] : m_types) {
    if (entries.size() <= kNumberedEntryLimit) continue;
    // Keys are copied out first, because erasing inside a range-based walk would break it. With
    // 130 entries of which 20 are numbered, all 20 go and 110 remain.
    std::vector<std::pair<uint64_t, core::Value>> numbered;
    for (const auto& [key, entry] : entries)
      if (isNumberedAppearance(entry.appearance)) numbered.emplace_back(entry.lastUse, key);
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < numbered.size() && entries.size() > kNumberedEntryLimit; ++i)
      entries.erase(numbered[i].second);
  }
  m_free.clear();
}

uint64_t ValueAppearanceTables::nextFreeNumber(const GUID& type) {
  Ranges& ranges = m_free[type];
  if (ranges.empty()) {
    std::vector<uint64_t> used;
    for (const auto& [key, entry] : table(type))
      if (isNumberedAppearance(entry.appearance))
        used.push_back(static_cast<uint64_t>(entry.appearance.getNumeric().toInt64()));
    std::sort(used.begin(), used.end());
    uint64_t begin = 0;
    // Records the gaps between the sorted numbers: 0, 1, 1, 3 give [2, 3) and [4, end), the second
    // 1 being below begin and skipped.
    for (uint64_t number : used) {
      if (number > begin) ranges.emplace_back(begin, number);
      if (number >= begin) begin = number == kNumberEnd ? kNumberEnd : number + 1;
    }
    if (begin < kNumberEnd) ranges.emplace_back(begin, kNumberEnd);
    // Every number in use: the last one is never given, so it is given again rather than none.
    if (ranges.empty()) ranges.emplace_back(kNumberEnd - 1, kNumberEnd);
  }
  const uint64_t number = ranges.front().first;
  // Takes the number out of the cache, so further requests need no scan: [2, 3) and [4, end) yield
  // 2, 4, 5. Once no range is left, the next request scans again.
  if (++ranges.front().first == ranges.front().second) ranges.erase(ranges.begin());
  return number;
}

}  // namespace chart
