/*
 * Makes, stages, copies and unbinds reference collections that callers hold as plain IUnknown.
 * Creation goes through the process by class id, and the other calls query for
 * IReferenceItemCollection first, so an object of another kind is left alone.
 */
#include "annotations/ChartReferenceCollections.h"

#include "engine/ReferenceInterfaces.h"
#include "module/ProcessServices.h"
#include "platform/core/PersistentObject.h"

namespace chart {

com::ComPtr<IUnknown> makeChartReferenceCollection(IChart* chart, const CLSID& clsid,
                                                   int32_t axisKind) {
  com::ComPtr<IReferenceItemCollection> collection =
      createProcessObject<IReferenceItemCollection>(clsid);
  if (!collection) return nullptr;
  collection->bindToChart(chart, axisKind);
  return com::ComPtr<IUnknown>(collection.get());
}

void unbindChartReferenceCollection(IUnknown* collection) {
  // The collection itself lives on as long as someone holds a reference; this takes away its chart
  // pointer.
  if (com::ComPtr<IReferenceItemCollection> references =
          com::queryInterface<IReferenceItemCollection>(collection))
    references->setChart(nullptr);
}

com::ComPtr<IUnknown> makeStagedReferenceCollection(IUnknown* own) {
  com::ComPtr<IReferenceItemCollection> references =
      com::queryInterface<IReferenceItemCollection>(own);
  // The class id comes from the persistent side of own, so the staged collection has the same
  // class without the caller naming it.
  com::ComPtr<core::PersistentObject> persistent = com::queryInterface<core::PersistentObject>(own);
  CLSID clsid{};
  if (!references || !persistent || FAILED(persistent->getClassID(&clsid))) return nullptr;
  com::ComPtr<IReferenceItemCollection> staged =
      createProcessObject<IReferenceItemCollection>(clsid);
  if (!staged) return nullptr;
  staged->setAxisKind(references->axisKind());
  return com::ComPtr<IUnknown>(staged.get());
}

void copyChartReferenceCollection(IUnknown* target, IUnknown* source) {
  com::ComPtr<IReferenceItemCollection> references =
      com::queryInterface<IReferenceItemCollection>(target);
  if (references && source) references->copyFrom(source);
}

}  // namespace chart
