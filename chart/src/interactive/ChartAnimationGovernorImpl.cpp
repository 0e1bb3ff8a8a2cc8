/*
 * Decides whether a chart may animate by drawing it once offscreen under a deadline and checking
 * that the draw ended in time. The deadline is either what the running animations leave of one
 * frame (tryTimedRender) or an even share of a second (tryTimedRenderFrames, after a cost
 * estimate). Both end in timedRender, which lends the chart a timer and makes up to two renders
 * depending on the mode. Callers report a passed result with addLoad and take it back with
 * subtractLoad, and this sum shrinks the next frame budget.
 */
#include "interactive/ChartAnimationGovernorImpl.h"

#include <algorithm>

#include "engine/ChartTypes.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/IChart.h"
#include "engine/IChartScale.h"
#include "engine/SeriesInfo.h"
#include "module/ProcessServices.h"
#include "paint/ChartAnimationState.h"
#include "platform/com/Creator.h"
#include "platform/core/Clock.h"
#include "platform/core/Int32Conversion.h"
#include "platform/core/Picture.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

// One frame of the host's animation clock, in milliseconds, shared by all running animations.
constexpr int32_t kFrameBudgetMs = 40;
// What a host allows one second of frame-based animation.
constexpr int32_t kFramesBudgetMs = 1000;
// The picture format whose making the frame-based test times.
constexpr int32_t kTimedPictureFormat = 5;
// ScaleLabelLocation of a scale that draws no labels.
constexpr int32_t kScaleLabelsNone = 1;

// Truncates to whole milliseconds, so a difference of two readings can be off by almost one: an
// interval of 900 microseconds reads as 0 or 1.
int64_t nowMilliseconds() { return static_cast<int64_t>(core::get_microseconds() / 1000); }

/// Installs the timer in the chart for one test and removes it again, also when the draw throws.
class InstalledDeadline {
 public:
  InstalledDeadline(IChart& chart, DeadlineTimer& timer) : m_chart(chart) {
    m_chart.setPaintDeadline(static_cast<ChartPaintDeadline*>(&timer));
  }
  ~InstalledDeadline() { m_chart.setPaintDeadline(nullptr); }
  InstalledDeadline(const InstalledDeadline&) = delete;
  InstalledDeadline& operator=(const InstalledDeadline&) = delete;

 private:
  IChart& m_chart;
};

// A collection that is missing or lacks the interface counts as no bands.
int32_t gaugeBandCount(IChart& chart) {
  com::ComPtr<IGaugeQualityBandCollection> bands =
      com::queryInterface<IGaugeQualityBandCollection>(chart.getGaugeChartQualityBands());
  return bands ? core::saturate(bands->count()) : 0;
}

// Returned as 64 bits because the caller multiplies it by the point count.
int64_t seriesWithMarkers(IChart& chart, int32_t seriesCount) {
  int64_t count = 0;
  for (int32_t s = 0; s < seriesCount; ++s) {
    SeriesInfo info;
    chart.getSeriesInfo(s, info);
    if (info.Marker != 0) ++count;
  }
  return count;
}

// A chart without a points scale counts as drawing labels, so the estimate errs on the costly
// side.
bool pointsScaleDrawsLabels(IChart& chart) {
  com::ComPtr<IChartScale> scale = com::queryInterface<IChartScale>(chart.getPointsScale());
  return !scale || scale->getScaleLabelLocation() != kScaleLabelsNone;
}

}  // namespace

com::ComPtr<DeadlineTimer> DeadlineTimer::create(int32_t spanMicros) {
  com::ComPtr<ChartPaintDeadline> made =
      com::makeObject<DeadlineTimer, ChartPaintDeadline>(spanMicros);
  // The cast down is valid because makeObject was asked for exactly this class; only the pointer
  // it returns is typed as the interface.
  return com::ComPtr<DeadlineTimer>(static_cast<DeadlineTimer*>(made.get()));
}

// Clears the expired mark too, so one timer can serve both renders of a test.
void DeadlineTimer::start() {
  m_start = core::get_microseconds();
  m_expired = false;
  m_elapsedMs = 0;
}

bool DeadlineTimer::isExpired() {
  if (m_expired) return true;
  // The span is taken as signed: a negative one has expired from the start.
  const uint64_t deadline = m_start + static_cast<uint64_t>(static_cast<int64_t>(m_spanMicros));
  // The comparison is strict: with a start at 1,000,000 and a span of 15,000 microseconds,
  // 1,015,000 is still in time and 1,015,001 is late. Storing the answer makes all later calls
  // agree until the next start.
  if (core::get_microseconds() > deadline) m_expired = true;
  return m_expired;
}

// Only records the elapsed time, rounded down (2,999 microseconds give 2 ms); it does not stop the
// deadline, so isExpired still reads the clock afterwards.
void DeadlineTimer::stop() {
  if (m_start != 0)
    m_elapsedMs = core::saturate(static_cast<int64_t>((core::get_microseconds() - m_start) / 1000));
}

int32_t ChartAnimationGovernorImpl::reducedEffects(IChart* chart) {
  // Mode 1 always reduces. Mode 2 repeats what the running animation's own test render found: pass
  // 0 for full effects, 1 for reduced ones.
  switch (m_mode) {
    case 1:
      return 1;
    case 2: {
      ChartAnimationState* driver = chart ? chart->getAnimationDriver() : nullptr;
      // Once the eased progress reaches its end the answer falls back to 0, so the finished chart
      // is painted with full effects even when its animation ran reduced.
      if (driver && driver->isRunning() &&
          driver->easedProgress() < ChartAnimationState::kFinishedProgress)
        return driver->checkResult().pass;
      return 0;
    }
    default:
      return 0;
  }
}

bool ChartAnimationGovernorImpl::tryTimedRender(IChart* chart, int32_t width, int32_t height,
                                                bool monochrome, RenderCheckResult& out) {
  // Resets the result first, so a refused chart leaves a default result rather than an earlier
  // one.
  out = RenderCheckResult();
  // With running animations that took 25 ms in their tests, 15 ms remain for this chart; a load of
  // 40 ms or more refuses any further one.
  int64_t budget = int64_t{kFrameBudgetMs} - m_load;
  if (budget < 1) return false;
  // A bubble chart with gradients gets twice the remaining time, for example 30 ms instead of 15.
  // The check for an empty budget comes before, so doubling never rescues an exhausted frame.
  if (chart && chartTypeOf(chart->getChartType()) == ChartType::Bubble && chart->getGradient())
    budget *= 2;
  return timedRender(chart, width, height, core::saturate(budget), monochrome, false, out);
}

bool ChartAnimationGovernorImpl::tryTimedRenderFrames(IChart* chart, int32_t width, int32_t height,
                                                      int32_t frames, int32_t usedMs,
                                                      RenderCheckResult& out) {
  // The estimate comes first because it needs no drawing. A null chart estimates as 0, passes here
  // and is refused in timedRender.
  if (estimateDrawCost(chart) > kCheapDrawCost) return false;
  // No frames leave no time per frame: the chart does not animate.
  if (frames < 1) return false;
  // With 200 ms used and 20 frames each frame may take 40 ms. More than a second used gives a zero
  // or negative share, which the next check refuses.
  const int64_t budget = (int64_t{kFramesBudgetMs} - usedMs) / frames;
  if (budget < 1) return false;
  return timedRender(chart, width, height, core::saturate(budget), false, true, out);
}

bool ChartAnimationGovernorImpl::timedRender(IChart* chart, int32_t width, int32_t height,
                                             int32_t budgetMs, bool monochrome, bool pictureTiming,
                                             RenderCheckResult& out) {
  // Without a chart there is no test, and nothing animates.
  if (!chart) return false;
  com::ComPtr<DeadlineTimer> timer =
      DeadlineTimer::create(core::saturate(int64_t{budgetMs} * 1000));
  // Declared after the timer, so it is destroyed first: the chart lets go of the deadline before
  // the local reference to the timer ends, on every return below.
  InstalledDeadline installed(*chart, *timer);
  int32_t pictureMs = 0;
  // A second render in the reduced mode is tried when the first is late (mode 2), or alone
  // (mode 1).
  if (m_mode != 1 &&
      renderWithDeadline(chart, *timer, width, height, monochrome, pictureTiming, pictureMs)) {
    // Pass 0 tells reducedEffects to keep full effects while this animation runs.
    out = RenderCheckResult{0, timer->elapsedMs()};
    return true;
  }
  // Mode 0 allows full effects only, so a late first render is final.
  if (m_mode == 0) return false;
  // The picture's own time, once measured, is taken off the second render's budget instead of
  // being measured again.
  int64_t secondBudget = budgetMs;
  if (pictureTiming && pictureMs > 0) {
    secondBudget = int64_t{budgetMs} - pictureMs;
    pictureTiming = false;
  }
  if (secondBudget < 1) return false;
  int32_t unusedPictureMs = 0;
  if (renderWithDeadline(chart, *timer, width, height, monochrome, pictureTiming,
                         unusedPictureMs)) {
    // After a first render that timed the picture, this elapsed time covers the draw alone, so the
    // picture's time is added. Otherwise pictureMs is 0, and a picture made in this render is
    // already inside the elapsed time.
    out = RenderCheckResult{1, core::saturate(int64_t{pictureMs} + timer->elapsedMs())};
    return true;
  }
  return false;
}

bool ChartAnimationGovernorImpl::renderWithDeadline(IChart* chart, DeadlineTimer& timer,
                                                    int32_t width, int32_t height, bool monochrome,
                                                    bool pictureTiming, int32_t& pictureMs) {
  // Without a target of that size there is no test, and the chart does not animate.
  com::ComPtr<grphcs::IGraphics> target = createGraphics(width, height, 0);
  if (!target) return false;
  timer.start();
  chart->drawInPlace(target.get(), core::Rect(0, 0, width, height), monochrome, 100);
  // A draw that is already late skips the picture, as the test has failed anyway; pictureMs then
  // keeps the caller's 0, which stands for not measured.
  if (!timer.isExpired() && pictureTiming) {
    const int64_t before = nowMilliseconds();
    core::KyPicture picture;
    target->getPicture(&picture, kTimedPictureFormat);
    pictureMs = core::saturate(nowMilliseconds() - before);
  }
  // Stopped after the picture, so the elapsed time includes its making when it was timed.
  timer.stop();
  return !timer.isExpired();
}

void ChartAnimationGovernorImpl::addLoad(const RenderCheckResult& result) {
  m_load = core::saturate(int64_t{m_load} + result.elapsedMs);
}

// Must get the same result that addLoad got, otherwise the sum drifts and later budgets with it.
void ChartAnimationGovernorImpl::subtractLoad(const RenderCheckResult& result) {
  m_load = core::saturate(int64_t{m_load} - result.elapsedMs);
}

int32_t ChartAnimationGovernorImpl::estimateDrawCost(IChart* chart) {
  if (!chart) return 0;
  // Negative counts are raised to 0, since two of them would multiply to a positive cost.
  const int32_t seriesCount = std::max(0, chart->getStoredSeriesCount());
  const int64_t s = seriesCount;
  const int64_t p = std::max(0, chart->getStoredPointCount());
  const int64_t base = s * p;
  const bool labels = chart->getLabelType() != label_type::None;
  int64_t cost = 0;
  bool addsPointsScale = true;
  switch (chartTypeOf(chart->getChartType())) {
    case ChartType::Line:
    case ChartType::StackedLine:
      // Markers add one item per point of each marked series. With 4 series of 300 points, 2 of
      // them marked, and no labels this gives 1200 + 600 = 1800; a legend (8) and scale labels
      // (300) raise it to 2108, above the limit of 2048.
      cost = (labels ? 2 * base : base) + p * seriesWithMarkers(*chart, seriesCount);
      break;
    case ChartType::Step:
    case ChartType::Area:
    case ChartType::StackedArea:
    case ChartType::NormalizedArea:
      cost = 2 * base;
      break;
    case ChartType::Column:
    case ChartType::StackedColumn:
    case ChartType::Bar:
    case ChartType::StackedBar:
    case ChartType::NormalizedColumn:
    case ChartType::NormalizedBar:
    case ChartType::RadarLine:
    case ChartType::RadarArea:
    case ChartType::RadarStackedLine:
    case ChartType::RadarStackedArea:
    case ChartType::RadarNormalizedArea:
      cost = labels ? 2 * base : base;
      break;
    case ChartType::Column3D:
    case ChartType::StackedColumn3D:
    case ChartType::Bar3D:
    case ChartType::StackedBar3D:
    case ChartType::NormalizedColumn3D:
    case ChartType::NormalizedBar3D:
      cost = (labels ? 4 : 3) * base;
      break;
    case ChartType::Pie:
    case ChartType::Donut:
      // Pies are counted by series alone, one slice each, however many points are stored.
      cost = labels ? 2 * s : s;
      addsPointsScale = false;
      break;
    case ChartType::Pie3D:
    case ChartType::Donut3D:
      cost = (labels ? 4 : 3) * s;
      addsPointsScale = false;
      break;
    case ChartType::Stock:
    case ChartType::OpenHighLowClose:
      // Counted by points alone, whatever the number of series.
      cost = 3 * p;
      break;
    case ChartType::BarGraph:
    case ChartType::CeilGraph:
      cost = 2 * (s + 2 * base);
      break;
    case ChartType::TapeGraph:
    case ChartType::Waterfall:
      cost = base + 2 * s;
      break;
    case ChartType::PyramidGraph:
      cost = 5 * base + 2 * s;
      break;
    case ChartType::WireframeSurface:
    case ChartType::Surface:
    case ChartType::ConvexSurface:
    case ChartType::ConcaveSurface:
    case ChartType::ShadedSurface:
    case ChartType::Honeycomb:
      cost = 2 * (base + s);
      break;
    case ChartType::Gauge:
      cost = s + gaugeBandCount(*chart);
      addsPointsScale = false;
      break;
    case ChartType::Funnel:
    case ChartType::NormalizedFunnel:
      cost = s;
      addsPointsScale = false;
      break;
    case ChartType::Funnel3D:
    case ChartType::NormalizedFunnel3D:
      cost = 2 * s;
      addsPointsScale = false;
      break;
    default:
      // Scatter and bubble charts are judged by their test render alone.
      cost = 0;
      addsPointsScale = false;
      break;
  }
  // Added for all types, also those whose own cost is 0: a bubble chart with 10 series and a
  // legend comes to 20.
  if (chart->getShowLegend()) cost += 2 * s;
  if (addsPointsScale && pointsScaleDrawsLabels(*chart)) cost += p;
  // The sums are 64-bit and are clamped only here, so 100,000 series of 100,000 points give the
  // largest int32 and count as costly.
  return core::saturate(cost);
}

}  // namespace chart
