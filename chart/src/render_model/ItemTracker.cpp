/*
 * Turns changes of the selected item into fades, one entry per item. setCurrentItem and reset send
 * entries towards the emphasis or back, and timeline ticks arrive at onTick, which drops the
 * painted layer. applyEntries then moves a fade on and removes it once it is over, while
 * applyEffects only reads the weight reached. Within a paint, applyEntries therefore has to come
 * before applyEffects.
 */
#include "render_model/ItemTracker.h"

#include "paint/ColorBlend.h"
#include "render_model/Easing.h"

namespace chart {

namespace {

constexpr double kFadeSeconds = 0.5;
constexpr uint8_t kDimmedGrey = 200;
constexpr uint8_t kWhite = 255;
constexpr float kPointLightening = 0.4f;
/// Below this progress a restoring fade is still running (1 - 2^-52).
constexpr double kFadeOver = 0.9999999999999998;

}  // namespace

EmphasisEntry::EmphasisEntry(host::ElementFactory* service, host::TimelineListener* listener,
                             bool animate)
    : m_animate(animate), m_listener(listener) {
  if (animate && service) m_timeline = service->createTimeline(listener);
  // Without a timeline no tick will follow, so the listener is told once here. The entry is not
  // yet in the tracker's map at that moment.
  if (m_timeline)
    m_timeline->start(kFadeSeconds, 0.0);
  else if (m_listener)
    m_listener->onTick(0.0, 0.0);
}

EmphasisEntry::~EmphasisEntry() {
  if (m_timeline) m_timeline->finish(true);
}

// The one place where m_current moves; a null colour still moves the fade on.
bool EmphasisEntry::apply(uint32_t* colour) {
  if (!needsApply()) return false;
  float weight = 1.0f;
  if (m_animate && m_timeline) {
    m_current = m_start + (m_target - m_start) * easeOutExponential(m_timeline->progress());
    weight = m_current;
  }
  if (colour) blend(*colour, weight);
  return true;
}

void EmphasisEntry::blendSettled(uint32_t& colour) const {
  // Without a timeline a dimmed entry is at full weight and a restored one at none.
  const float weight = m_animate && m_timeline ? m_current : (m_restored ? 0.0f : 1.0f);
  blend(colour, weight);
}

// Starts from the weight last applied, so a fade reversed midway doesn't jump: from 0.6, an eased
// progress of 0.5 gives 0.3. A second call returns early and leaves the running fade alone.
void EmphasisEntry::restore() {
  if (m_restored) return;
  m_restored = true;
  m_start = m_current;
  m_target = 0.0f;
  if (m_timeline && m_animate)
    m_timeline->start(kFadeSeconds, 0.0);
  else if (m_listener)
    m_listener->onTick(0.0, 0.0);
}

void EmphasisEntry::dim() {
  if (!m_restored) return;
  m_restored = false;
  m_start = m_current;
  m_target = 1.0f;
  if (m_timeline && m_animate) m_timeline->start(kFadeSeconds, 0.0);
}

// A dimmed entry needs applying even after its fade has ended, or its item would fall back to its
// own colour.
bool EmphasisEntry::needsApply() const {
  if (!m_restored) return true;
  return m_timeline && m_animate && m_timeline->progress() < kFadeOver;
}

void SeriesEmphasisEntry::blend(uint32_t& colour, float weight) const {
  blend_color(colour, kDimmedGrey, weight);
}

// The weight is scaled down first: half way through the fade, 0.5 becomes 0.2 towards white.
void PointEmphasisEntry::blend(uint32_t& colour, float weight) const {
  blend_color(colour, kWhite, kPointLightening * weight);
}

// The weights are worked out in apply, so a tick needs neither argument.
bool ItemTracker::onTick(double, double) {
  m_host.dropEmphasisLayer();
  return true;
}

void ItemTracker::setCurrentItem(const ItemKey& item) {
  m_animate = m_host.isAnimationStarted();
  // Must run before m_current is overwritten. kNoItem has point -2 as well, hence the second test.
  // A point selected before is not reset: it stays lightened and the history grows.
  if (m_current.second == kWholeSeries && m_current != m_initial) reset();
  m_current = item;
  if (item.second != kWholeSeries) m_history.push_back(item);
  if (item == m_initial) return;
  if (item.second != kWholeSeries) {
    dimOrMake<PointEmphasisEntry>(item);
    return;
  }
  const int32_t count = m_host.storedSeriesCount();
  // Starts at -1 for the summary series: with 3 series and series 1 selected, -1, 0 and 2 are
  // dimmed and 1 is restored.
  for (int32_t i = -1; i < count; ++i) {
    const ItemKey key{i, kWholeSeries};
    if (i != item.first) {
      dimOrMake<SeriesEmphasisEntry>(key);
    } else if (EmphasisEntry* own = findEntry(key)) {
      own->restore();
    }
  }
}

template <class Entry>
void ItemTracker::dimOrMake(const ItemKey& key) {
  // An entry found here keeps the timeline it was made with; m_animate counts for new entries
  // only.
  if (EmphasisEntry* entry = findEntry(key)) {
    entry->dim();
    return;
  }
  com::ComPtr<host::ElementFactory> service =
      m_animate ? m_host.animationService() : com::ComPtr<host::ElementFactory>();
  m_entries.emplace(key, std::make_shared<Entry>(service.get(), this, m_animate));
}

void ItemTracker::reset() {
  for (auto& [key, entry] : m_entries) entry->restore();
  m_current = m_initial;
  m_history.clear();
}

void ItemTracker::applyEntries(const ItemKey& key, uint32_t* colour) {
  if (m_entries.empty()) return;
  const auto found = m_entries.find(key);
  if (found == m_entries.end()) return;
  // May destroy the entry, so a pointer from findEntry must not be kept across this call.
  if (!found->second->apply(colour)) m_entries.erase(found);
}

uint32_t ItemTracker::applyEffects(int32_t series, int32_t point, uint32_t color) const {
  if (const EmphasisEntry* entry = findEntry({series, point})) entry->blendSettled(color);
  return color;
}

EmphasisEntry* ItemTracker::findEntry(const ItemKey& key) const {
  const auto found = m_entries.find(key);
  return found == m_entries.end() ? nullptr : found->second.get();
}

bool ItemTracker::wasVisited(int32_t series, int32_t point) const {
  for (const ItemKey& key : m_history)
    if (key.first == series && key.second == point) return true;
  return false;
}

}  // namespace chart
