#pragma once
// The entries of a date-ordered Gantt list and the statistics its layout reads, for an object that
// answers IntervalList (background intervals; the time scale's dated lists).
#include <cstdint>

#include "gantt/IntervalListInterfaces.h"

namespace chart {

/// The ordered entries and two statistics: the largest gap between neighbouring Begins and the
/// longest duration, each only ever raised until clear. Inserting gives the member its entry;
/// owners are the embedding list's business (it attaches before insert and detaches through
/// detachAll and erase).
class IntervalEntryList {
 public:
  IntervalEntryList() = default;
  IntervalEntryList(const IntervalEntryList&) = delete;
  IntervalEntryList& operator=(const IntervalEntryList&) = delete;

  IntervalEntry begin() { return m_entries.begin(); }
  IntervalEntry end() { return m_entries.end(); }
  IntervalEntry lowerBound(core::Date date) { return m_entries.lower_bound(date); }
  bool isEmpty() const { return m_entries.empty(); }
  uint32_t count() const { return static_cast<uint32_t>(m_entries.size()); }

  /// A new entry after those of an equal Begin, handed to member (setEntry); the gap statistic
  /// takes it into account.
  IntervalEntry insert(core::Date begin, const com::ComPtr<IntervalListMember>& member);
  /// The member of entry at newBegin (a new entry, the old one erased); the same Begin keeps the
  /// entry. Returns the entry that now holds the member.
  IntervalEntry move(IntervalEntry entry, core::Date newBegin);
  /// Erases entry, releasing its member.
  void erase(IntervalEntry entry) { m_entries.erase(entry); }

  /// The entry at position (0 the first) in Begin order, or end().
  IntervalEntry at(uint32_t position);
  /// The position of member among the entries, or -1 when none holds it.
  int32_t positionOf(const IntervalListMember* member);

  /// Detaches every member in Begin order (setOwner with null), then erases all entries and
  /// resets both statistics.
  void clear();

  core::DateSpan maxBeginGap() const { return m_maxBeginGap; }
  core::DateSpan maxDuration() const { return m_maxDuration; }
  /// Raises the longest duration to duration when that is longer.
  void noteDuration(core::DateSpan duration);
  /// The statistics as a stream or another list holds them.
  void setStatistics(core::DateSpan maxBeginGap, core::DateSpan maxDuration);

 private:
  void noteGapBefore(IntervalEntry entry);

  IntervalEntries m_entries;
  core::DateSpan m_maxBeginGap;
  core::DateSpan m_maxDuration;
};

}  // namespace chart
