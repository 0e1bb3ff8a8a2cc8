#pragma once
// Emphasis of the selected chart item: selecting a series fades the other series towards light
// grey, selecting a point lightens it; the painters apply the entries to the colours they use.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "paint/ValueColors.h"
#include "platform/com/ComPtr.h"
#include "platform/host/ElementFactory.h"

namespace chart {

/// (series index, point index). Point -2 is the whole series; series -1 the summary series;
/// (-2, -2) nothing selected. Ordered by series, then point.
using ItemKey = std::pair<int32_t, int32_t>;
inline constexpr ItemKey kNoItem{-2, -2};

/// What the tracker asks of its chart.
class ItemTrackerHost {
 public:
  /// Has the chart drop the cached paint layer the emphasis colours are drawn in.
  virtual void dropEmphasisLayer() = 0;
  /// The chart's entrance animation exists and has started: fades then run on timelines.
  virtual bool isAnimationStarted() = 0;
  virtual int32_t storedSeriesCount() = 0;
  /// The host's animation service; null without one.
  virtual com::ComPtr<host::ElementFactory> animationService() = 0;

 protected:
  ~ItemTrackerHost() = default;
};

/// One item's fade between its own colour (weight 0) and the emphasis (weight 1), over half a
/// second on a timeline when animated, at once otherwise.
class EmphasisEntry {
 public:
  EmphasisEntry(host::ElementFactory* service, host::TimelineListener* listener, bool animate);
  EmphasisEntry(const EmphasisEntry&) = delete;
  EmphasisEntry& operator=(const EmphasisEntry&) = delete;
  virtual ~EmphasisEntry();

  /// Blends the colour (a null pointer is left alone) by the current weight; false once the entry
  /// is restored and its fade over, when it has nothing more to do.
  bool apply(uint32_t* colour);
  /// Fades back to the item's own colour.
  void restore();
  /// Fades to the emphasis again from wherever it stands.
  void dim();
  bool needsApply() const;
  bool isRestored() const { return m_restored; }
  /// Blends the colour by the weight the last apply reached, without moving the fade on, so
  /// that every painter of one frame sees the same colour.
  void blendSettled(uint32_t& colour) const;

 protected:
  /// Changes the colour by the weight (0 unchanged, 1 full emphasis).
  virtual void blend(uint32_t& colour, float weight) const = 0;

 private:
  com::ComPtr<host::Timeline> m_timeline;
  bool m_animate;
  bool m_restored = false;
  host::TimelineListener* m_listener;
  float m_start = 0.0f;
  float m_current = 0.0f;
  float m_target = 1.0f;
};

/// A series other than the selected one: towards grey 200.
class SeriesEmphasisEntry final : public EmphasisEntry {
 public:
  using EmphasisEntry::EmphasisEntry;

 protected:
  void blend(uint32_t& colour, float weight) const override;
};

/// The selected point: at most 40 % towards white.
class PointEmphasisEntry final : public EmphasisEntry {
 public:
  using EmphasisEntry::EmphasisEntry;

 protected:
  void blend(uint32_t& colour, float weight) const override;
};

/// Owned by its chart (shared); the host is the chart and outlives it. Every timeline step, and
/// every change made without one, drops the chart's emphasis layer.
class ItemTracker final : public host::TimelineListener, public ItemEmphasis {
 public:
  /// The point index that stands for a whole series.
  static constexpr int32_t kWholeSeries = -2;

  /// stackedChart: the chart's type was a stacked one when the chart was made.
  explicit ItemTracker(ItemTrackerHost& host, bool stackedChart = false)
      : m_host(host), m_stacked(stackedChart) {}

  // What the chart's own painting asks: the current item, the points the pointer visited and the
  // emphasised colours.
  Item currentItem() const override { return Item{m_current.first, m_current.second}; }
  bool wasVisited(int32_t series, int32_t point) const override;
  /// The colour as the entry of (series, point) left it at the paint step's applyEntries; an
  /// item without an entry keeps its colour.
  uint32_t applyEffects(int32_t series, int32_t point, uint32_t color) const override;
  bool isIdle() const override {
    return m_current == kNoItem && m_history.empty() && m_entries.empty();
  }
  /// setCurrentItem of (series, point); point kWholeSeries for a whole series.
  void setCurrentItem(int32_t series, int32_t point) { setCurrentItem(ItemKey{series, point}); }

  bool onTick(double progress, double elapsedSeconds) override;

  /// Makes the item current: a series dims every other series (the summary one included) and
  /// restores its own; a point is lightened. A series selected before is reset first.
  void setCurrentItem(const ItemKey& item);
  /// Restores every entry (they stay until applied once more), forgets the current item and the
  /// history.
  void reset();
  /// Applies the key's entry to the colour; an entry with nothing more to do is removed.
  void applyEntries(const ItemKey& key, uint32_t* colour);
  /// The key's entry; null without one.
  EmphasisEntry* findEntry(const ItemKey& key) const;

  const ItemKey& currentKey() const { return m_current; }
  const ItemKey& initialItem() const { return m_initial; }
  /// The points made current since the last reset, in order, repeats kept.
  const std::vector<ItemKey>& history() const { return m_history; }
  bool hasEntries() const { return !m_entries.empty(); }
  bool isStackedChart() const { return m_stacked; }

 private:
  template <class Entry>
  void dimOrMake(const ItemKey& key);

  ItemTrackerHost& m_host;
  bool m_stacked;
  const ItemKey m_initial = kNoItem;
  ItemKey m_current = kNoItem;
  std::vector<ItemKey> m_history;
  bool m_animate = false;
  std::map<ItemKey, std::shared_ptr<EmphasisEntry>> m_entries;
};

}  // namespace chart
