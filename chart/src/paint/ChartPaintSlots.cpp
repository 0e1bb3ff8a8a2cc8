#include "paint/ChartPaintSlots.h"

#include "engine/ChartCustomModel.h"
#include "paint/ChartAnimationState.h"

namespace chart {

ChartPaintSlots::ChartPaintSlots() = default;

// The chart stops the driver first; what is left here is only freed.
ChartPaintSlots::~ChartPaintSlots() = default;

const SeriesData* ChartPaintSlots::renderSeries(int32_t series) const {
  if (series == kSummarySeriesIndex) return &dataSets().inUse().Summary;
  if (series < 0 || series >= dataSets().inUse().SeriesCount ||
      !dataSets().inUse().Series.contains(series))
    return nullptr;
  return &dataSets().inUse().Series[series];
}

const PointData* ChartPaintSlots::pointInUse(int32_t index) const {
  if (index < 0 || index >= dataSets().inUse().Points.size()) return nullptr;
  return &dataSets().inUse().Points[index];
}

void ChartPaintSlots::setPaintDeadline(IUnknown* deadline) {
  paintState().keptScene.drop();
  paintState().setPaintDeadline(deadline);
}

void ChartPaintSlots::refreshPaintState() {
  // Regions are recorded once after each recalculation, which clears them, and only while no
  // animation runs.
  const bool running = refreshAnimationState();
  const PaintRecords& records = ownRecords();
  paintState().collectSecondaryRegions = !records.hasSecondaryRegions() && !running;
  ChartCustomModel* model = customModel();
  const bool collects = model ? model->collectsHitRegionsNow() : !records.hasHitRegions();
  paintState().interactive = collects && !running;
  paintState().monochromeBrushes().reset();
}


void ChartPaintSlots::getDrawnPoints(std::vector<DrawnPoint>& out) {
  out = ownRecords().drawnPoints();
}

void ChartPaintSlots::monochromeBrushFor(uint32_t color,
                                         std::unique_ptr<grphcs::BrushBase>& brush) {
  paintState().monochromeBrushes().brushFor(color, brush);
}

void ChartPaintSlots::getMonochromeBrush(uint32_t color,
                                         std::unique_ptr<grphcs::BrushBase>& brush) {
  monochromeBrushFor(color, brush);
}

void ChartPaintSlots::dropPaintLayer(int32_t index) {
  paintState().keptScene.drop();
  if (index < 0 || static_cast<std::size_t>(index) >= paintState().layers.size()) return;
  paintState().layers[static_cast<std::size_t>(index)].reset();
}

void ChartPaintSlots::dropPaintLayers() {
  paintState().keptScene.drop();
  // Every change of a batch comes here; the layers are dropped already after the first.
  for (std::shared_ptr<PaintLayer>& layer : paintState().layers)
    if (layer) layer.reset();
}

}  // namespace chart
