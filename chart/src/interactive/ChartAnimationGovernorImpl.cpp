#include "interactive/ChartAnimationGovernorImpl.h"

#include <algorithm>
#include <limits>

#include "engine/ChartTypes.h"
#include "engine/IChart.h"
#include "engine/NotImplemented.h"
#include "module/ProcessServices.h"
#include "paint/ChartAnimationState.h"
#include "platform/core/Clock.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// One frame of the host's animation clock, in milliseconds, shared by all running animations.
constexpr int32_t kFrameBudgetMs = 40;

int32_t saturated(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void DeadlineTimer::start() {
  m_start = core::get_microseconds();
  m_expired = false;
  m_elapsedMs = 0;
}

bool DeadlineTimer::isExpired() {
  if (m_expired) return true;
  // The span is taken as signed: a negative one has expired from the start.
  const uint64_t deadline = m_start + static_cast<uint64_t>(static_cast<int64_t>(m_spanMicros));
  if (core::get_microseconds() > deadline) m_expired = true;
  return m_expired;
}

void DeadlineTimer::stop() {
  if (m_start != 0) m_elapsedMs = saturated(static_cast<int64_t>((core::get_microseconds() - m_start) / 1000));
}

int32_t ChartAnimationGovernorImpl::reducedEffects(IChart* chart) {
  switch (m_mode) {
    case 1:
      return 1;
    case 2: {
      ChartAnimationState* driver = chart ? chart->getAnimationDriver() : nullptr;
      if (driver && driver->isRunning() && driver->easedProgress() < ChartAnimationState::kFinishedProgress)
        return driver->checkResult().pass;
      return 0;
    }
    default:
      return 0;
  }
}

bool ChartAnimationGovernorImpl::tryTimedRender(IChart* chart, int32_t width, int32_t height, bool monochrome,
                                                RenderCheckResult& out) {
  out = RenderCheckResult();
  int64_t budget = int64_t{kFrameBudgetMs} - m_load;
  if (budget < 1) return false;
  if (chart && chartTypeOf(chart->getChartType()) == ChartType::Bubble && chart->getGradient()) budget *= 2;
  return timedRender(chart, width, height, saturated(budget), monochrome, out);
}

bool ChartAnimationGovernorImpl::timedRender(IChart* chart, int32_t width, int32_t height, int32_t budgetMs,
                                             bool monochrome, RenderCheckResult& out) {
  DeadlineTimer timer(saturated(int64_t{budgetMs} * 1000));
  // A second render in the reduced mode is tried when the first is late (mode 2), or alone
  // (mode 1).
  if (m_mode != 1 && renderWithDeadline(chart, timer, width, height, monochrome)) {
    out = RenderCheckResult{0, timer.elapsedMs()};
    return true;
  }
  if (m_mode == 0) return false;
  if (renderWithDeadline(chart, timer, width, height, monochrome)) {
    out = RenderCheckResult{1, timer.elapsedMs()};
    return true;
  }
  return false;
}

bool ChartAnimationGovernorImpl::renderWithDeadline(IChart* chart, DeadlineTimer& timer, int32_t width,
                                                    int32_t height, bool monochrome) {
  // Without a target of that size there is no test, and the chart does not animate.
  if (!chart) return false;
  com::ComPtr<grphcs::IGraphics> target = createGraphics(width, height, 1);
  if (!target) return false;
  timer.start();
  chart->drawInPlace(target.get(), core::Rect(0, 0, width, height), monochrome, 100);
  timer.stop();
  return !timer.isExpired();
}

void ChartAnimationGovernorImpl::addLoad(const RenderCheckResult& result) {
  m_load = saturated(int64_t{m_load} + result.elapsedMs);
}

void ChartAnimationGovernorImpl::subtractLoad(const RenderCheckResult& result) {
  m_load = saturated(int64_t{m_load} - result.elapsedMs);
}

bool ChartAnimationGovernorImpl::tryTimedRenderFrames(IChart*, int32_t, int32_t, int32_t, int32_t,
                                                      RenderCheckResult&) {
  notImplemented("tryTimedRenderFrames (frame-based test render of the animation governor)");
}

int32_t ChartAnimationGovernorImpl::estimateDrawCost(IChart*) {
  notImplemented("estimateDrawCost (drawing cost estimate of the animation governor)");
}

bool ChartAnimationGovernorImpl::isCheapToDraw(IChart*) {
  notImplemented("isCheapToDraw (drawing cost estimate of the animation governor)");
}

}  // namespace chart
