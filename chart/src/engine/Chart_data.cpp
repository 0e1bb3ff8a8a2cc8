#include <set>
#include <stdexcept>

#include "Chart.h"
#include "chartobject/ChartObjectInterfaces.h"
#include "engine/ChartNumberRange.h"
#include "engine/ChartTypes.h"
#include "engine/SampleRandom.h"
#include "module/ChartBindings.h"
#include "module/ProcessServices.h"
#include "paint/ChartServiceTables.h"

namespace chart {

// Data sets.

bool Chart::ownerKeepsOwnSampleData() const {
  return m_ownerObject && m_ownerObject->suppressesSampleData();
}

void Chart::recalculateOwner() {
  if (m_ownerObject) m_ownerObject->recalculate();
}

// Script objects of value cells, one per cell, kept in the cache under (point id, series id).

void Chart::getValueObject(com::ComPtr<IUnknown>& out, int32_t point, int32_t series) {
  out = nullptr;
  if (series < 0 || point < 0 || series >= m_data.own().SeriesCount ||
      point >= m_data.own().PointCount)
    return;
  if (!m_data.own().Series.contains(series) || !m_data.own().Points.contains(point)) return;
  getOrCreateValueObject(out, m_data.own().Points[point].Id, m_data.own().Series[series].Id);
}

void Chart::getOrCreateValueObject(com::ComPtr<IUnknown>& out, int64_t pointId, int64_t seriesId) {
  out = nullptr;
  const com::ComPtr<IUnknown> object =
      m_itemObjects.value(pointId, seriesId, [&]() -> com::ComPtr<IUnknown> {
        com::ComPtr<ChartValueBinding> binding =
            createProcessObject<ChartValueBinding>(ids::kCLSID_ChartValue);
        if (!binding) return nullptr;
        binding->bind(this, seriesId, pointId);
        return binding.as<IUnknown>();
      });
  if (object) object->QueryInterface(ids::kIID_IContext, out.putVoid());
}

int32_t Chart::chartTypeGroup(int32_t chartType) const {
  return ChartServiceTables::chartTypeGroup(chartType);
}

}  // namespace chart
