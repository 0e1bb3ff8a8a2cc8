// The chart's entrance animation driver: when it is made, how it is ticked and dropped, and the
// paint-time state that follows from it.

#include <memory>

#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "paint/ChartAnimationState.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartPaintSlots.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/host/ElementFactory.h"

namespace chart {

namespace {
// The layer whose surface shows the plot background, repainted when an animation ends.
constexpr int32_t kBackgroundLayer = 0;
}  // namespace

com::ComPtr<host::ElementFactory> ChartPaintSlots::getHostElementFactory() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  return extension ? extension->getElementFactory() : com::ComPtr<host::ElementFactory>();
}

void ChartPaintSlots::startAnimation() {
  if (m_paint.animation()) return;
  if (compatibilityVersion() < kVersion8_3_5) return;
  com::ComPtr<host::ElementFactory> factory = getHostElementFactory();
  if (!factory) return;
  // The driver is set up completely before the chart keeps it, so a failure leaves none.
  auto driver = std::make_unique<ChartAnimationState>();
  driver->setChart(this);
  driver->setDuration(1.0);
  com::ComPtr<host::Timeline> timeline = factory->createTimeline(driver.get());
  driver->setTimeline(timeline.get());
  m_paint.setAnimation(std::move(driver));
}

void ChartPaintSlots::stopAnimation() {
  // Detached first: the driver's end may reach back into the chart.
  std::unique_ptr<ChartAnimationState> driver = m_paint.takeAnimation();
}

void ChartPaintSlots::animationTick(int32_t word, const core::Rect* plotRect) {
  startAnimation();
  if (m_paint.animation()) m_paint.animation()->tick(word, plotRect);
}

bool ChartPaintSlots::getAnimationRunningState() {
  if (m_paint.animation()) return m_paint.animation()->isRunning();
  return compatibilityVersion() >= kVersion8_3_5;
}

bool ChartPaintSlots::refreshAnimationState() {
  const bool wasRunning = paintState().animationRunning;
  paintState().animationRunning = false;
  if (m_paint.animation()) {
    if (dataSets().inUse().PointCount > 0)
      m_paint.animation()->setArea(calculator().displaySeriesCount, dataSets().inUse().PointCount,
                                   calculator().plotRect);
    if (m_paint.animation()->busy())
      paintState().animationRunning = true;
    else if (m_paint.animation()->started())
      paintState().animationRunning =
          m_paint.animation()->easedProgress() < ChartAnimationState::kFinishedProgress;
  }
  if (wasRunning && !paintState().animationRunning) dropPaintLayer(kBackgroundLayer);
  return paintState().animationRunning;
}

}  // namespace chart
