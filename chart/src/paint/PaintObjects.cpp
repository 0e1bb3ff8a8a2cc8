/*
 * Each function pairs a class identifier with the shared process factory; the presenter also names
 * its interface identifier, because its pointer is typed merely as IUnknown.
 */
#include "paint/PaintObjects.h"

#include "engine/ReferenceInterfaces.h"
#include "module/ProcessServices.h"

namespace chart {

com::ComPtr<IReferenceBand> createReferenceBandObject() {
  return createProcessObject<IReferenceBand>(ids::kCLSID_ReferenceBand);
}

com::ComPtr<core::IPictureValue> createPictureValue() {
  return createProcessObject<core::IPictureValue>(ids::kCLSID_PictureValue);
}

com::ComPtr<IUnknown> createChartPresenter() {
  return createProcessObject(ids::kCLSID_ChartPresenter, ids::kIID_ChartPresenter);
}

}  // namespace chart
