/*
 * Runs a chart's entrance animation and tells painters how far each series or point has come. tick
 * and begin ask the governor for a timed test render, and when it fits they start the timeline and
 * count the measured cost as load. Painters then call computeTransform, which turns the timeline's
 * elapsed time into one item's progress and effect. The effect and its flags are drawn at random
 * within a mask of forbidden effects supplied by the chart. m_registered records whether m_cost is
 * counted at the governor, so each added load is taken back once.
 */
#include "paint/ChartAnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChart.h"
#include "engine/SampleRandom.h"
#include "module/ChartRuntime.h"
#include "module/ProcessServices.h"
#include "platform/core/Exception.h"
#include "platform/core/Int32Conversion.h"

namespace chart {

namespace {

constexpr int32_t kEffectCount = 5;
constexpr int32_t kFade = 0;
constexpr int32_t kSlide = 2;

// Mask bits besides the effects' own.
constexpr uint32_t kNoSeriesStagger = 0x1;
constexpr uint32_t kNoPointStagger = 0x2;
// The same bit as that of effect 0 in kEffectBits, so setting it bans the fade.
constexpr uint32_t kNoFade = 0x8;
// Unlike the other bits this one permits: applyMask turns the second phase on when it is set.
constexpr uint32_t kTwoPhase = 0x100;

// The bit that forbids effects 0 to 4.
constexpr uint32_t kEffectBits[kEffectCount] = {0x8, 0x4, 0x20, 0x40, 0x10};

// A flag is drawn true four times in five (0.8 of the generator's range).
constexpr double kFlagChance = 26213.6;

// Progress below this (1e-6 in single precision) counts as not started.
constexpr double kStartedProgress = static_cast<double>(1e-6f);

/// The layer the chart body is painted on.
constexpr int32_t kBodyLayer = 2;

bool drawFlag() { return static_cast<double>(sampleRandom().next()) <= kFlagChance; }

// Steps round the circle 0 to 4, so 4 is followed by 0. A negative remainder is lifted into range:
// -3 gives -2 and then 3.
int32_t nextEffectIndex(int32_t effect) {
  const int64_t next = (static_cast<int64_t>(effect) + 1) % kEffectCount;
  return static_cast<int32_t>(next < 0 ? next + kEffectCount : next);
}

ChartRuntime& chartService() {
  ChartRuntime* service = getChartRuntime();
  if (!service)
    core::throwPlatformError(u"The chart animation needs the chart service of the process");
  return *service;
}

}  // namespace

ChartAnimationState::~ChartAnimationState() {
  // The governor was reached when the load was added, so the cached one takes it back.
  if (m_registered && m_governor) m_governor->subtractLoad(m_cost);
  if (m_timeline) m_timeline->finish(true);
}

// Looked up on first use and then cached. The lookup throws without a chart service, so the
// destructor relies on the cached pointer instead of calling this.
ChartAnimationGovernor& ChartAnimationState::governor() {
  if (!m_governor) m_governor = &chartService().animationGovernor();
  return *m_governor;
}

// The arguments are not needed: dropping the body layer is enough, as computeTransform reads the
// time from the timeline itself.
bool ChartAnimationState::requestRepaint(double, double) {
  if (m_chart) m_chart->dropPaintLayer(kBodyLayer);
  return true;
}

void ChartAnimationState::start() {
  ChartAnimationGovernor& judge = governor();
  // A restart while the previous run still counts replaces its load instead of adding to it.
  if (!m_registered) {
    judge.addLoad(m_cost);
    m_registered = true;
  }
  if (m_timeline) m_timeline->start(m_duration, 0.0);
}

bool ChartAnimationState::hostAllows(const core::Rect& rect) {
  ChartAnimationGovernor& judge = governor();
  // The test render refills the cost record: the load counted under the old one goes first.
  if (m_registered) {
    judge.subtractLoad(m_cost);
    m_registered = false;
  }
  // The flag is cleared by a destructor so that an exception from the test render cannot leave it
  // set, which would block tick for good.
  struct BusyGuard {
    bool& busy;
    explicit BusyGuard(bool& flag) : busy(flag) { busy = true; }
    ~BusyGuard() { busy = false; }
  };
  bool allowed = false;
  {
    // While the flag is set tick returns at once, so a paint that reaches it from within the test
    // render cannot begin another one.
    BusyGuard guard(m_busy);
    const int64_t width = static_cast<int64_t>(rect.right) - rect.left;
    const int64_t height = static_cast<int64_t>(rect.bottom) - rect.top;
    auto clampToInt = [](int64_t v) {
      return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
    };
    allowed = judge.tryTimedRender(m_chart, clampToInt(width), clampToInt(height),
                                   m_chart && m_chart->getPaintPassFlag(), m_cost);
  }
  m_started = allowed;
  return allowed;
}

bool ChartAnimationState::begin() {
  if (m_timeline) m_timeline->rewind();
  if (!hostAllows(m_plotRect)) {
    m_started = false;
    return false;
  }
  // Must follow hostAllows, which fills m_cost: a chart that passed in the reduced render (pass 1)
  // may not fade. start comes last because it counts that same cost as load.
  pickRandomEffect();
  start();
  m_started = true;
  return true;
}

bool ChartAnimationState::isRunning() {
  return m_timeline && m_timeline->isRunning() && m_suspendCount <= 0;
}

double ChartAnimationState::easedProgress() {
  // A suspended animation, or one without a timeline, reports itself as finished.
  if (!m_timeline || m_suspendCount > 0) return 1.0;
  const double t = m_timeline->progress();
  // Cubic easing: half of the time gives 0.125.
  return t < 1.0 ? t * t * t : t;
}

void ChartAnimationState::computeTransform(int32_t series, AnimationTransform& out) {
  computeTransform(series, 0, out);
}

void ChartAnimationState::computeTransform(int32_t series, int32_t point, AnimationTransform& out) {
  // The default transform draws the item complete, so returning early below shows the finished
  // chart.
  out = AnimationTransform();
  if (!isRunning()) return;
  const double elapsed = m_timeline->elapsed();
  if (elapsed >= m_duration) return;

  double firstLength = m_duration;
  if (m_parameters.twoPhase && m_parameters.phase2 > kStartedProgress) {
    // The second phase takes the end of the duration. With 1000 in total and 300 for phase two,
    // the first phase has 700. At 800, 100 of the second phase have passed, and a delay of 50
    // leaves 50 for itemProgress.
    firstLength = m_duration - m_parameters.phase2;
    if (elapsed >= firstLength) {
      const double since = elapsed - firstLength;
      out.progress2 =
          since < m_parameters.phase2Delay
              ? 0.0
              : itemProgress(series, point, m_parameters.phase2, since - m_parameters.phase2Delay);
      // The first-phase fields keep their defaults here, so that phase counts as complete.
      return;
    }
    out.progress2 = 0.0;
  }

  const double progress = itemProgress(series, point, firstLength, elapsed);
  out.progress = progress;
  // An item whose turn has not come has progress -1, which also lands in the factor of its effect.
  // Painters must therefore look at visible first.
  out.visible = progress >= kStartedProgress;
  out.effect = m_parameters.effect;
  switch (m_parameters.effect) {
    case 0:
      out.opacity = progress;
      break;
    case 1:
      out.factor1 = progress;
      break;
    case 3:
      out.factor3 = progress;
      break;
    case 4:
      out.factor4 = progress;
      break;
    case kSlide:
      if (out.visible && progress < kFinishedProgress) {
        // The offset shrinks to 0 as the item arrives. At progress 0.75, a bar chart's item in a
        // plot 400 wide is shifted by 100, and another chart's item in a plot 200 high by -50, so
        // it comes from above.
        const double rest = 1.0 - progress;
        if (m_chart && isBarType(chartTypeOf(m_chart->getChartType()))) {
          out.offsetX =
              core::roundHalfAway((static_cast<double>(m_plotRect.right) - m_plotRect.left) * rest);
          out.offsetY = 0;
        } else {
          out.offsetX = 0;
          out.offsetY =
              core::roundHalfAway((static_cast<double>(m_plotRect.top) - m_plotRect.bottom) * rest);
        }
      }
      break;
    default:
      break;
  }
}

double ChartAnimationState::bounceOut(double q) {
  // NaN fails the comparison and is passed through; the loop below is reached with numbers under 1
  // alone.
  if (!(q < 1.0)) return std::isnan(q) ? q : 1.0;
  const double x = 1.0 - q;
  double a = 0.0;
  double b = 1.0;
  // x is above 0 here, so the bands (7 - 4a) / 11 fall below it after a few halvings.
  while (x < (7.0 - 4.0 * a) / 11.0) {
    // The limit falls from 7/11 to 3/11, 1/11 and 0, so a positive x leaves the loop after three
    // rounds at the latest.
    a += b;
    b /= 2.0;
  }
  // For q = 0.5, one round gives a = 1 and b = 0.5, so edge is -0.125 and the result 0.765625.
  const double edge = (11.0 - 6.0 * a - 11.0 * x) / 4.0;
  return 1.0 - (b * b - edge * edge);
}

// Gives each item its own window of time within length. The result is -1 before the window, eased
// within it and at least 1 after it.
double ChartAnimationState::itemProgress(int32_t series, int32_t point, double length,
                                         double time) const {
  // Counts as doubles: series x points may exceed 32 bits.
  double index = 0.0;
  double count = 1.0;
  const bool bySeries = m_parameters.staggerBySeries && m_seriesCount > 0;
  const bool byPoints = m_parameters.staggerByPoints && m_pointCount > 0;
  // Decides which index runs faster. With 3 series of 4 points, point 2 of series 1 is number 1 x
  // 4 + 2 = 6 when series lead and 2 x 3 + 1 = 7 when points lead.
  if (m_parameters.seriesMajor) {
    if (bySeries) {
      index = series;
      count = m_seriesCount;
    }
    if (byPoints) {
      index = index * m_pointCount + point;
      count *= m_pointCount;
    }
  } else {
    if (byPoints) {
      index = point;
      count = m_pointCount;
    }
    if (bySeries) {
      index = index * m_seriesCount + series;
      count *= m_seriesCount;
    }
  }

  const bool donut = m_chart && isDonutType(chartTypeOf(m_chart->getChartType()));
  const bool bounces = !donut && m_parameters.bounce && m_parameters.effect == kSlide;
  auto ease = [bounces](double q) { return bounces ? bounceOut(q) : q * q * q; };

  // One item, or no staggering, uses the whole length. This case must be split off because count -
  // 1 is a divisor below.
  if (count == 1.0) {
    const double q = time / length;
    return q >= 1.0 ? q : ease(q);
  }
  // A window of at least length / count leaves no pause between items. With length 1000, 5 items
  // and a window of 400, the starts are 0, 150, 300, 450 and 600, and the last item ends at 1000.
  const double window = std::max(m_parameters.window, length / count);
  const double start = (length - window) * index / (count - 1.0);
  if (time < start) return -1.0;
  if (time >= start + window) return 1.0;
  return ease((time - start) / window);
}

void ChartAnimationState::setArea(int32_t seriesCount, int32_t pointCount,
                                  const core::Rect& plotRect) {
  m_seriesCount = seriesCount;
  m_pointCount = pointCount;
  m_plotRect = plotRect;
}

bool ChartAnimationState::isAtStart() {
  return isRunning() && m_timeline->progress() < kStartedProgress;
}

bool ChartAnimationState::isEffectAllowed(int32_t effect, uint32_t mask) {
  // Numbers outside 0 to 4 have no bit and count as allowed.
  if (effect < 0 || effect >= kEffectCount) return true;
  return (mask & kEffectBits[effect]) == 0;
}

// Moves on to the next allowed effect. With effect 2 and mask 0x60, effects 2 and 3 are forbidden
// and 4 is taken. If all five are forbidden the walk comes back to the first, so the setting is
// unchanged and the result false.
bool ChartAnimationState::ensureAllowedEffect(uint32_t mask) {
  const int32_t first = m_parameters.effect;
  if (isEffectAllowed(first, mask)) return true;
  int32_t effect = first;
  for (int32_t step = 0; step < kEffectCount; ++step) {
    effect = nextEffectIndex(effect);
    m_parameters.effect = effect;
    if (effect == first) return false;
    if (isEffectAllowed(effect, mask)) return true;
  }
  m_parameters.effect = first;
  return false;
}

void ChartAnimationState::applyMask(uint32_t mask) {
  // tick arrives here through refreshAllowedEffects, so an unchanged mask must leave the chosen
  // settings alone.
  if (mask == m_forbidden) return;
  m_forbidden = mask;
  // The mask can switch staggering off but not on; drawFlags may turn it on again when the mask
  // allows.
  if (mask & kNoSeriesStagger) m_parameters.staggerBySeries = false;
  if (mask & kNoPointStagger) m_parameters.staggerByPoints = false;
  ensureAllowedEffect(mask);
  m_parameters.twoPhase = (mask & kTwoPhase) != 0;
}

void ChartAnimationState::setChart(IChart* chart) {
  m_chart = chart;
  if (!chart) return;
  // The mask goes first because pickRandomEffect chooses from m_forbidden.
  applyMask(chart->allowedAnimationEffects());
  pickRandomEffect();
}

void ChartAnimationState::refreshAllowedEffects() {
  if (!m_chart) return;
  uint32_t mask = m_chart->allowedAnimationEffects();
  // The governor is asked just when the chart itself still allows the fade, as its answer could
  // add nothing otherwise.
  if (!(mask & kNoFade) && governor().reducedEffects(m_chart) != 0) mask |= kNoFade;
  applyMask(mask);
}

void ChartAnimationState::drawFlags(uint32_t mask) {
  // The generator is drawn only for the flags the mask leaves open, in this order.
  m_parameters.staggerBySeries = (mask & kNoSeriesStagger) == 0 && drawFlag();
  m_parameters.staggerByPoints = (mask & kNoPointStagger) == 0 && drawFlag();
  m_parameters.bounce = drawFlag();
}

void ChartAnimationState::pickRandomEffect() {
  uint32_t mask = m_forbidden;
  if (m_cost.pass == 1) mask |= kNoFade;
  int32_t allowed = 0;
  for (int32_t effect = 0; effect < kEffectCount; ++effect)
    if (isEffectAllowed(effect, mask)) ++allowed;
  // No chart type forbids every effect; should a mask do so, the animation keeps what it has.
  if (allowed == 0) return;
  // Picks the n-th allowed effect, so the forbidden ones do not skew the chances of the rest. With
  // mask 0x28, effects 1, 3 and 4 remain, and a wanted of 1 selects effect 3.
  int32_t wanted = sampleRandom().next() % allowed;
  for (int32_t effect = 0; effect < kEffectCount; ++effect) {
    if (!isEffectAllowed(effect, mask)) continue;
    if (wanted-- == 0) {
      m_parameters.effect = effect;
      break;
    }
  }
  drawFlags(mask);
}

void ChartAnimationState::nextEffect() {
  m_parameters.effect = nextEffectIndex(m_parameters.effect);
  ensureAllowedEffect(m_forbidden);
  // Reached also when ensureAllowedEffect moved on to the fade, which runs without staggering.
  if (m_parameters.effect == kFade) {
    m_parameters.staggerBySeries = false;
    m_parameters.staggerByPoints = false;
    m_parameters.bounce = drawFlag();
    return;
  }
  drawFlags(m_forbidden);
}

void ChartAnimationState::setTimeline(host::Timeline* timeline) {
  m_timeline = com::ComPtr<host::Timeline>(timeline);
}

void ChartAnimationState::tick(int32_t, const core::Rect* plotRect) {
  if (m_busy) return;
  // Gives the load back once the run has ended or been suspended. This comes before any restart,
  // so the chart's own old cost does not count against its new test render.
  if (m_registered && (!isRunning() || easedProgress() >= kFinishedProgress)) {
    governor().subtractLoad(m_cost);
    m_registered = false;
  }
  refreshAllowedEffects();
  if (!m_chart) {
    m_firstTick = false;
    return;
  }

  ChartRuntime& service = chartService();
  bool restart = false;
  // A changed stamp is the sign that the chart must animate anew.
  const uint32_t stamp = m_chart->getResetStamp();
  if (m_firstTick) {
    // A new driver of a chart that already animated restarts only when the chart changed since.
    restart = !service.isStampCurrent(m_chart);
    m_resetStamp = stamp;
  } else if (stamp != m_resetStamp) {
    restart = true;
    m_resetStamp = stamp;
  }

  if (restart) {
    if (m_chart->isAnimationAllowed() && m_timeline) {
      // The timeline goes back before the test render; start runs it only when the render was in
      // time.
      m_timeline->rewind();
      if (hostAllows(plotRect ? *plotRect : core::Rect())) {
        m_started = true;
        // The first run keeps the effect drawn when the chart was set.
        if (!m_firstTick) nextEffect();
        start();
      } else {
        m_started = false;
      }
    }
    // Stored even when the animation was not allowed or too slow, so the same change is not seen
    // as new by a later driver's first tick.
    service.storeStamp(m_chart);
  }
  // Cleared after the restart branch, which still needs it to keep the first effect.
  m_firstTick = false;
}

// Suspensions nest by counting, and isRunning treats a count of 0 or less as not suspended. The
// count stops at the int32 limits instead of overflowing.
void ChartAnimationState::suspend() {
  if (m_suspendCount < std::numeric_limits<int32_t>::max()) ++m_suspendCount;
}

void ChartAnimationState::resume() {
  if (m_suspendCount > std::numeric_limits<int32_t>::min()) --m_suspendCount;
}

void ChartAnimationState::setParameters(const ChartAnimationParameters& parameters) {
  m_parameters = parameters;
  // Rewinding keeps the new settings from picking up at the progress of the previous run.
  if (m_timeline) m_timeline->rewind();
}

}  // namespace chart
