#pragma once
// The tables in which a Gantt chart keeps its values, its intervals and the links between them.
#include <cstdint>
#include <map>
#include <memory_resource>
#include <optional>

#include "platform/core/Date.h"

#include "gantt/GanttDataInterfaces.h"
#include "gantt/GanttIntervalIdCounter.h"

namespace chart {

/// The chart's own intervals and the design-time sample intervals, each a multimap from value key
/// (point id << 32 | series id) to interval; the link index; and the own and sample value objects
/// by key. Every entry holds one reference. New entries are made through the process and get owner
/// as their chart; whatever leaves a table is detached, so that a script still holding it gets the
/// deleted-item error. The "active" intervals are the sample ones while showSample is set.
///
/// Own interval ids come from a counter that moves past every id filed and is never wound back by
/// erasing (an id a script still holds must not come to name another interval); once it reaches
/// the largest id new intervals get 0 (no id) instead of wrapping onto ids in use.
class GanttChartData {
 public:
  explicit GanttChartData(GanttDataOwner& owner) : m_owner(owner) {}
  /// Detaches every entry.
  ~GanttChartData();
  GanttChartData(const GanttChartData&) = delete;
  GanttChartData& operator=(const GanttChartData&) = delete;

  void setShowSample(bool sample) { m_showSample = sample; }
  bool showsSample() const { return m_showSample; }
  const GanttIntervalIdCounter& intervalIds() const { return m_intervalIds; }
  const GanttIntervalMap& intervals() const { return m_intervals; }
  const GanttLinkMap& links() const { return m_links; }
  /// The own values, those due (see setValueLayout) made first.
  const GanttValueMap& values() const {
    makeDueValues();
    return m_values;
  }
  const GanttValueMap& sampleValues() const { return m_sampleValues; }
  /// Detaches and drops every own value and interval; the id counter starts again at 1.
  void clearOwnValuesAndIntervals();
  /// Detaches and drops every link.
  void clearLinks();
  /// Drops the sample intervals without detaching them.
  void clearSampleIntervals() { m_sampleIntervals.clear(); }
  /// An interval of a whole form being loaded or copied keeps its id and the counter moves past
  /// it; an interval without an id (0) waits for numberIntervalsWithoutId, so that it cannot take
  /// an id that a later interval of the same form brings.
  void reserveFiledId(IGanttChartInterval& interval);
  /// Gives every own interval without an id a new one, in table order: the end of loading or
  /// copying a whole form.
  void numberIntervalsWithoutId();
  /// Files a copied interval under key, its id reserved (see reserveFiledId); null when none can
  /// be made.
  IGanttChartInterval* addFiledInterval(uint64_t key, IGanttChartInterval& source);

  // Intervals.
  /// A new interval filed last under key (in the sample table when sample is set), owned by the
  /// chart, with a new id when assignId is set (0 otherwise); null when the process cannot make
  /// one. Nothing is recalculated.
  IGanttChartInterval* addInterval(uint64_t key, bool sample, bool assignId);
  /// Files an interval that was copied or loaded into the own table under its value key: it keeps
  /// its id (the counter moved past it) or, with id 0, gets a new one.
  void fileInterval(const com::ComPtr<IGanttChartInterval>& interval);
  /// The entries of key among the active intervals (active set) or the own ones.
  GanttIntervalRange getIntervalRange(uint64_t key, bool active) const;
  uint32_t getIntervalCount(uint64_t key, bool active) const;
  bool hasIntervals(uint64_t key) const { return getIntervalCount(key, true) != 0; }
  /// Erases every own interval of key with its links; nothing for key 0.
  void removeIntervalsOf(uint64_t key);
  /// Erases interval from the own table with its links; nothing when it is not filed there.
  void removeInterval(IGanttChartInterval* interval);
  /// The interval of key and intervalId (active or own intervals), or null.
  com::ComPtr<IGanttChartInterval> findInterval(uint64_t key, uint64_t intervalId,
                                                bool active) const;
  /// The interval of intervalId (active or own intervals), or null; 0 finds none.
  com::ComPtr<IGanttChartInterval> findIntervalById(uint64_t intervalId, bool active) const;

  // Links.
  /// With reuse, an existing link from begin to end of type; otherwise (or when there is none) a
  /// new one, owned by the chart, filed last under begin and last under end. Null when the
  /// process cannot make one.
  IGanttChartLink* addLink(uint64_t begin, uint64_t end, bool reuse, int32_t type);
  GanttLinkRange getLinkRange(uint64_t intervalId) const { return m_links.equal_range(intervalId); }
  uint32_t getLinkCount(uint64_t intervalId) const;
  /// Erases every link filed under intervalId (from both of its ids); nothing for 0.
  void removeLinksOf(uint64_t intervalId);
  /// Erases link from both of its ids; nothing when it is not filed under its Begin.
  void removeLink(IGanttChartLink* link);

  // Values.
  /// The value object of key (sample or own), made and kept when missing and create is set; an own
  /// value that is due is made whatever create says.
  com::ComPtr<IGanttChartValue> getValueObject(uint64_t key, bool sample, bool create);

  /// What the layout keeps in a value (IGanttChartValueLayout): its first and last interval, the
  /// latest End and the link flag.
  struct ValueLayoutRecord {
    uint64_t firstIntervalId = 0;
    uint64_t lastIntervalId = 0;
    core::Date latestEnd;
    uint8_t linkFlag = 0;
  };
  /// Gives the value of key (sample or own) the layout's record, the value made when missing. A
  /// missing own value is only noted as due with its record, and made with it at the first look at
  /// it or at the values: nothing tells that value from one made now, and a layout of a large chart
  /// then makes no object for the rows that nothing else looks at.
  void setValueLayout(uint64_t key, bool sample, const ValueLayoutRecord& record);
  /// The record the value of key holds or is due with; none for a missing value or one without
  /// IGanttChartValueLayout. Makes no value.
  std::optional<ValueLayoutRecord> getValueLayout(uint64_t key, bool sample) const;
  /// The value object of key when it is made; null for a missing or due one (a due value is a new
  /// one but for its layout record). Makes no value.
  com::ComPtr<IGanttChartValue> findMadeValue(uint64_t key, bool sample) const;

  /// An item left one of the chart's own stores: every own interval (with its links) and own value
  /// whose key names it goes (the high half for the point store, the low half for the series
  /// store). Nothing for id 0; the sample tables stay.
  void onStoreItemRemoved(bool pointStore, uint32_t id);

  /// Drops the cell of the data column columnId from the data of every own value.
  void removeDataCells(uint64_t columnId);

 private:
  using ValueMap = GanttValueMap;

  const GanttIntervalMap& activeIntervals() const {
    return m_showSample ? m_sampleIntervals : m_intervals;
  }
  void eraseIntervalEntry(GanttIntervalMap::iterator entry);
  void eraseValueEntry(ValueMap::iterator entry);
  /// A new value of key in map, owned by the chart; null when the process cannot make one.
  com::ComPtr<IGanttChartValue> makeValue(uint64_t key, ValueMap& map) const;
  /// Makes every due own value with its record.
  void makeDueValues() const;
  void eraseLinkEntry(GanttLinkMap::iterator entry);
  /// The first link under id from begin to end of type, or null.
  IGanttChartLink* findLink(uint64_t id, uint64_t begin, uint64_t end, int32_t type) const;

  GanttDataOwner& m_owner;
  bool m_showSample = false;
  // The interval nodes side by side rather than among the intervals: a removal walks and
  // rebalances the tree through nodes that stay in cache for many rows.
  std::pmr::unsynchronized_pool_resource m_intervalNodes;
  GanttIntervalMap m_intervals{&m_intervalNodes};
  GanttIntervalMap m_sampleIntervals{&m_intervalNodes};
  GanttLinkMap m_links;
  // Made when first looked at: mutable for the const views of the values.
  mutable ValueMap m_values;
  ValueMap m_sampleValues;
  /// The own values due, by key, with their layout records.
  mutable std::map<uint64_t, ValueLayoutRecord> m_dueValues;
  GanttIntervalIdCounter m_intervalIds;
  GanttIntervalIdCounter m_sampleIntervalIds;
};

}  // namespace chart
