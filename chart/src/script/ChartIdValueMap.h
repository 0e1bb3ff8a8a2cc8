#pragma once
// A persisted map from 64-bit ids to script values, in ascending id order.
#include <cstdint>
#include <unordered_map>

#include "platform/com/ObjectRoot.h"
#include "platform/core/PersistentObject.h"
#include "script/IChartIdValueMap.h"

namespace chart {

/// Lookup, insertion and removal take constant time on average (a pivot chart reads every cell
/// of its table); only the list form walks the ids in order. Its list form: version 0, the entry count,
/// then per entry in id order the id (uint64) and the value as core::GenericValue::serialize
/// writes it; items a newer writer appended are skipped. Loading replaces every entry (a later
/// entry of the same id wins); a damaged stream leaves the map as it was.
class ChartIdValueMap : public com::ObjectRoot<ChartIdValueMap>,
                        public IChartIdValueMap,
                        public core::PersistentObject {
 public:
  static constexpr com::InterfaceEntry<ChartIdValueMap> kInterfaceMap[] = {
      com::entry<ChartIdValueMap, IChartIdValueMap>(),
      com::entry<ChartIdValueMap, core::PersistentObject>()};

  // IChartIdValueMap
  bool isEmpty() override { return m_values.empty(); }
  void setValue(uint32_t low, uint32_t high, const core::Value& value) override;
  bool getValue(uint32_t low, uint32_t high, core::GenericValue& out) override;
  void clearValues() override { m_values.clear(); }
  void removeMatching(uint32_t mask, bool highHalf) override;

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

 private:
  std::unordered_map<uint64_t, core::Value> m_values;
};

/// The creator of the class (plain or aggregated).
HRESULT createChartIdValueMapInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
