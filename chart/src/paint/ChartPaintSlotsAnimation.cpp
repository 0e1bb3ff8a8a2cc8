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
  if (m_animation) return;
  if (compatibilityVersion() < kVersion8_3_5) return;
  com::ComPtr<host::ElementFactory> factory = getHostElementFactory();
  if (!factory) return;
  // The driver is set up completely before the chart keeps it, so a failure leaves none.
  auto driver = std::make_unique<ChartAnimationState>();
  driver->setChart(this);
  driver->setDuration(1.0);
  com::ComPtr<host::Timeline> timeline = factory->createTimeline(driver.get());
  driver->setTimeline(timeline.get());
  m_animation = std::move(driver);
}

void ChartPaintSlots::stopAnimation() {
  // Detached first: the driver's end may reach back into the chart.
  std::unique_ptr<ChartAnimationState> driver = std::move(m_animation);
}

void ChartPaintSlots::animationTick(int32_t word, const core::Rect* plotRect) {
  startAnimation();
  if (m_animation) m_animation->tick(word, plotRect);
}

bool ChartPaintSlots::getAnimationRunningState() {
  if (m_animation) return m_animation->isRunning();
  return compatibilityVersion() >= kVersion8_3_5;
}

bool ChartPaintSlots::refreshAnimationState() {
  const bool wasRunning = m_paintState.animationRunning;
  m_paintState.animationRunning = false;
  if (m_animation) {
    if (dataSets().inUse().PointCount > 0)
      m_animation->setArea(calculator().displaySeriesCount, dataSets().inUse().PointCount,
                           calculator().plotRect);
    if (m_animation->busy())
      m_paintState.animationRunning = true;
    else if (m_animation->started())
      m_paintState.animationRunning =
          m_animation->easedProgress() < ChartAnimationState::kFinishedProgress;
  }
  if (wasRunning && !m_paintState.animationRunning) dropPaintLayer(kBackgroundLayer);
  return m_paintState.animationRunning;
}

}  // namespace chart
