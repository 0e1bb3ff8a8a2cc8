// The binary form of the pivot data model: its two item stores, its value map and the two
// values-show modes. The field layout is not part of it.
#include "engine/ChartAttributeEnumerations.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "module/StreamHelpers.h"
#include "pivot/PivotChartDataModel.h"
#include "platform/com/HResultException.h"
#include "platform/com/HResultOf.h"
#include "script/IChartIdValueMap.h"

namespace chart {

namespace {

constexpr int32_t kFormatVersion = 0;

}  // namespace

HRESULT PivotChartDataModel::getClassID(CLSID* out) {
  if (!out) return E_POINTER;
  *out = ids::kCLSID_PivotChartDataModel;
  return S_OK;
}

HRESULT PivotChartDataModel::save(core::IOutPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] { writeForm(storage); });
}

HRESULT PivotChartDataModel::load(core::IInPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] {
    readRestoringOnFailure(
        storage, [&](core::IOutPersistenceStorage* out) { writeForm(out); },
        [&](core::IInPersistenceStorage* in) { readForm(in); });
  });
}

void PivotChartDataModel::writeForm(core::IOutPersistenceStorage* storage) {
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(kFormatVersion);
  savePersistentPart(m_pointsStore.get(), storage);
  savePersistentPart(m_seriesStore.get(), storage);
  savePersistentPart(m_valueMap.get(), storage);
  stream.put(m_pointsValuesShowMode);
  stream.put(m_seriesValuesShowMode);
  stream.putEndOfList();
}

void PivotChartDataModel::readForm(core::IInPersistenceStorage* storage) {
  core::ListInStream& stream = *storage->getListStream();
  stream.getBeginOfList();
  stream.getInt();
  if (m_source) {
    // The live content stays the source's: the stored trees and values are read and dropped.
    com::ComPtr<IChartItemStore> discard = makeStore();
    com::ComPtr<IChartIdValueMap> values =
        createProcessObject<IChartIdValueMap>(ids::kCLSID_ChartIdValueMap);
    if (!discard || !values) com::throwIfFailed(E_OUTOFMEMORY);
    loadPersistentPart(discard.get(), storage);
    loadPersistentPart(discard.get(), storage);
    loadPersistentPart(values.get(), storage);
  } else {
    loadPersistentPart(m_pointsStore.get(), storage);
    loadPersistentPart(m_seriesStore.get(), storage);
    loadPersistentPart(m_valueMap.get(), storage);
  }
  const int32_t pointsMode = stream.getInt();
  const int32_t seriesMode = stream.getInt();
  stream.skipListContent();
  stream.getEndOfList();
  // Only an item of its enumeration can be written back.
  if (!holdsEnumerationItems({{ids::kTYPE_PivotChartValuesShowMode, pointsMode},
                              {ids::kTYPE_PivotChartValuesShowMode, seriesMode}}))
    throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  detachFieldObjects();
  detachResourceObjects();
  m_pointsValuesShowMode = pointsMode;
  m_seriesValuesShowMode = seriesMode;
}

}  // namespace chart
