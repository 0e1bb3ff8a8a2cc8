// The chart as its calculation sees it from the paint link: the host's version and drawing
// resource, and the writes of a recalculation that the link takes as the chart's
// ChartCalculationSink (the scatter plot's, the owner's and the areas' placement are the chart's).

#include "engine/ChartCustomModel.h"
#include "engine/IChartScale.h"
#include "module/ProcessServices.h"
#include "paint/ChartPaintSlots.h"
#include "paint/TypeRenderer.h"
#include "platform/core/Value.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

int32_t ChartPaintSlots::hostCompatibilityVersion() const { return compatibilityVersion(); }

com::ComPtr<IUnknown> ChartPaintSlots::hostDrawingResource() const {
  com::ComPtr<IUnknown> resource;
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->getDrawingResource(resource.put());
  return resource;
}

void ChartPaintSlots::setSummaryValue(std::size_t point, const core::Value& value) {
  if (point < dataSets().inUse().Summary.Values.size())
    editDataSets().editInUse().Summary.Values[point].setValue(value);
}

void ChartPaintSlots::setScaleLineDirection(ChartScaleRole role, int32_t direction) {
  if (IChartScale* found = scale(role)) found->setLineDirection(direction);
}

void ChartPaintSlots::finishTypeRenderer() {
  if (TypeRendererRef renderer = findTypeRenderer()) renderer->afterRecalculate(*this);
}

void ChartPaintSlots::requestLayoutPass() { paintState().layoutPassPending = true; }

void ChartPaintSlots::beginRecalculationPass(bool ownCalculation) {
  ChartCustomModel* model = customModel();
  if (model) model->beginRecalculation(true);
  if (!ownCalculation) return;
  ownRecords().clear();
  if (model) model->clearDrawnRegions();
}

}  // namespace chart
