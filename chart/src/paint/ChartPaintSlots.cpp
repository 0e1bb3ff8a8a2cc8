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
  m_paintState.keptScene.drop();
  m_paintState.setPaintDeadline(deadline);
}

void ChartPaintSlots::refreshPaintState() {
  // Regions are recorded once after each recalculation, which clears them, and only while no
  // animation runs.
  const bool running = refreshAnimationState();
  const PaintRecords& records = m_paintState.records();
  m_paintState.collectSecondaryRegions = !records.hasSecondaryRegions() && !running;
  ChartCustomModel* model = customModel();
  const bool collects = model ? model->collectsHitRegionsNow() : !records.hasHitRegions();
  m_paintState.interactive = collects && !running;
  m_paintState.monochromeBrushes().reset();
}


void ChartPaintSlots::getDrawnPoints(std::vector<DrawnPoint>& out) {
  out = m_paintState.records().drawnPoints();
}

void ChartPaintSlots::monochromeBrushFor(uint32_t color,
                                         std::unique_ptr<grphcs::BrushBase>& brush) {
  m_paintState.monochromeBrushes().brushFor(color, brush);
}

void ChartPaintSlots::getMonochromeBrush(uint32_t color,
                                         std::unique_ptr<grphcs::BrushBase>& brush) {
  monochromeBrushFor(color, brush);
}

void ChartPaintSlots::dropPaintLayer(int32_t index) {
  m_paintState.keptScene.drop();
  if (index < 0 || static_cast<std::size_t>(index) >= m_paintState.layers.size()) return;
  m_paintState.layers[static_cast<std::size_t>(index)].reset();
}

void ChartPaintSlots::dropPaintLayers() {
  m_paintState.keptScene.drop();
  for (std::shared_ptr<PaintLayer>& layer : m_paintState.layers) layer.reset();
}

}  // namespace chart
