#include "script/ChartIdValueMap.h"

#include "platform/com/Creator.h"
#include "platform/com/HResultException.h"
#include "platform/core/ListStream.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {
constexpr int32_t kFormatVersion = 0;

uint64_t idOf(uint32_t low, uint32_t high) { return (uint64_t{high} << 32) | low; }
}  // namespace

void ChartIdValueMap::setValue(uint32_t low, uint32_t high, const core::Value& value) {
  m_values[idOf(low, high)] = value;
}

bool ChartIdValueMap::getValue(uint32_t low, uint32_t high, core::GenericValue& out) {
  auto found = m_values.find(idOf(low, high));
  if (found == m_values.end()) return false;
  out.assign(found->second);
  return true;
}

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
  if (!out) return E_POINTER;
  *out = ids::kCLSID_ChartIdValueMap;
  return S_OK;
}

HRESULT ChartIdValueMap::save(core::IOutPersistenceStorage* storage) {
  return saveToStorage(storage, [&](core::ListOutStream& stream) {
    stream.putBeginOfList();
    stream.put(kFormatVersion);
    stream.put(static_cast<uint32_t>(m_values.size()));
    for (const auto& [id, value] : m_values) {
      stream.put(id);
      core::GenericValue(value).serialize(*storage);
    }
    stream.putEndOfList();
  });
}

HRESULT ChartIdValueMap::load(core::IInPersistenceStorage* storage) {
  return loadFromStorage(storage, [&](core::ListInStream& stream) {
    std::map<uint64_t, core::Value> staged;
    stream.getBeginOfList();
    stream.getInt();  // every version so far carries the same items
    const uint32_t count = stream.getUInt();
    // An entry takes more than one byte: a count beyond what is left is damage.
    if (count > stream.remaining()) com::throwIfFailed(E_FAIL);
    for (uint32_t i = 0; i < count; ++i) {
      const uint64_t id = stream.getUInt64();
      core::GenericValue value;
      core::GenericValue::deserialize(*storage, value);
      staged[id] = value;
    }
    stream.skipListContent();
    stream.getEndOfList();
    m_values = std::move(staged);
  });
}

HRESULT createChartIdValueMapInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartIdValueMap, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
