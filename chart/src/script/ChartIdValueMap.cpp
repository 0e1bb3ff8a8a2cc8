/*
 * Keeps values in a hash map under one 64-bit key put together from two 32-bit halves, so lookups
 * pass the halves and bulk removal can test either one. Saving writes the entries as a list sorted
 * by key. Loading fills a separate map first and moves it into place at the end.
 */
#include "script/ChartIdValueMap.h"

#include <algorithm>
#include <vector>

#include "platform/com/Creator.h"
#include "platform/com/HResultException.h"
#include "platform/core/ListStream.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {
constexpr int32_t kFormatVersion = 0;

// high is widened before the shift, since shifting a 32-bit value by 32 bits is undefined. For
// example, low 5 and high 1 give 0x100000005.
uint64_t idOf(uint32_t low, uint32_t high) { return (uint64_t{high} << 32) | low; }
}  // namespace

void ChartIdValueMap::setValue(uint32_t low, uint32_t high, const core::Value& value) {
  m_values.insert_or_assign(idOf(low, high), value);
}

// On a miss out keeps what it held, so callers must look at the result first.
bool ChartIdValueMap::getValue(uint32_t low, uint32_t high, core::GenericValue& out) {
  auto found = m_values.find(idOf(low, high));
  if (found == m_values.end()) return false;
  out.assign(found->second);
  return true;
}

// Removes the entries whose chosen half has every bit of mask set: with mask 6 a half of 7 goes
// and a half of 4 stays. A mask of 0 matches every entry and empties the map.
void ChartIdValueMap::removeMatching(uint32_t mask, bool highHalf) {
  for (auto entry = m_values.begin(); entry != m_values.end();) {
    const uint32_t half = static_cast<uint32_t>(highHalf ? entry->first >> 32 : entry->first);
    if ((half & mask) == mask)
      entry = m_values.erase(entry);
    else
      ++entry;
  }
}

HRESULT ChartIdValueMap::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_ChartIdValueMap);
}

HRESULT ChartIdValueMap::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    // Pointers are sorted instead of copies of the values; they stay valid because the map is not
    // changed meanwhile.
    std::vector<const std::pair<const uint64_t, core::Value>*> entries;
    entries.reserve(m_values.size());
    for (const auto& entry : m_values) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    stream.put(static_cast<uint32_t>(entries.size()));
    for (const auto* entry : entries) {
      stream.put(entry->first);
      core::GenericValue(entry->second).serialize(*storage);
    }
  });
}

HRESULT ChartIdValueMap::load(core::IInPersistenceStorage* storage) {
  return core::loadVersionedList(
      storage,
      // Every version so far carries the same items.
      [&](core::ListInStream& stream, int32_t) {
        std::unordered_map<uint64_t, core::Value> staged;
        const uint32_t count = stream.getUInt();
        // An entry takes more than one byte: a count beyond what is left is damage.
        if (count > stream.remaining()) com::throwIfFailed(E_FAIL);
        for (uint32_t i = 0; i < count; ++i) {
          const uint64_t id = stream.getUInt64();
          core::GenericValue value;
          core::GenericValue::deserialize(*storage, value);
          staged.insert_or_assign(id, std::move(value));
        }
        return staged;
      },
      [&](std::unordered_map<uint64_t, core::Value> staged) { m_values = std::move(staged); });
}

HRESULT createChartIdValueMapInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartIdValueMap, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
