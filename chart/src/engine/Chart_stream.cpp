// The chart's binary stream form: the BinarySerializable and PersistentObject entries.
#include "Chart.h"
#include "engine/ChartStreamReader.h"
#include "engine/ChartStreamWriter.h"
#include "module/ChartException.h"
#include "module/ChartUpdateGuard.h"
#include "platform/com/HResultOf.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

void Chart::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  ChartStreamWriter(*this, *storage, mode).write();
}

void Chart::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  // The whole stream is parsed before the chart changes, so a damaged one changes nothing.
  ChartStreamReader reader(*this, *storage, mode);
  reader.read();
  ChartUpdateGuard<IChart> guard(static_cast<IChart*>(this));
  reader.commit();
}

HRESULT Chart::getClassID(CLSID* out) { return core::answerClassID(out, ids::kCLSID_Chart); }

HRESULT Chart::save(core::IOutPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] { toStream(storage, 0); });
}

HRESULT Chart::load(core::IInPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] { fromStream(storage, 0); });
}

}  // namespace chart
