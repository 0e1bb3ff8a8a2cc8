#pragma once
// The interfaces of a Gantt list keyed by a date: the list itself (entries ordered by their
// beginning), the member interface of its items, the end of an interval, the list's change events
// and its notifier. Background intervals are built on them, and so are the time scale's lists of
// dated items: a new list embeds IntervalEntryList (gantt/IntervalEntryList.h) and answers these
// interfaces over it; its items answer IntervalListMember.
#include <cstdint>
#include <map>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/GanttIntervalListIds.h"
#include "platform/core/Date.h"
#include "platform/core/DateSpan.h"

namespace chart {

struct IntervalList;
struct IntervalListMember;

/// The entries of a list: Begin (compared as an unsigned tick count) to the member, one counted
/// reference each; entries with equal Begins keep the order they were inserted in.
using IntervalEntries = std::multimap<core::Date, com::ComPtr<IntervalListMember>>;
/// One entry of a list; valid while its member is attached (has an owner).
using IntervalEntry = IntervalEntries::iterator;

/// An item of a date-ordered list. The owner is not counted: the list's entry holds the item.
struct IntervalListMember : IUnknown {
  static constexpr IID iid = ids::kIID_IntervalListMember;
  /// Takes over the settings of other (of the same kind; anything else changes nothing), without
  /// any notification. The date stays.
  virtual void copyFrom(IUnknown* other) = 0;
  /// Stores the owner (null detaches); an item that registers something with its owner (a colour)
  /// does so here.
  virtual void setOwner(IntervalList* owner) = 0;
  virtual IntervalList* getOwner() = 0;
  virtual void setEntry(IntervalEntry entry) = 0;
  /// Meaningful only while the item has an owner.
  virtual IntervalEntry getEntry() = 0;
  /// The owner moves the item's entry to date (IntervalList::moveEntry). Needs an owner.
  virtual void moveBegin(core::Date date) = 0;
  /// The key of the item's entry; the empty date for a detached item.
  virtual core::Date getBegin() = 0;

 protected:
  ~IntervalListMember() = default;
};

/// The end of an interval of a list.
struct IntervalEndAccess : IUnknown {
  static constexpr IID iid = ids::kIID_IntervalEndAccess;
  /// Stores the end (not clamped) and tells the owner (IntervalListControl::onEndChanged); a
  /// detached interval only stores it.
  virtual void setEnd(core::Date end) = 0;
  virtual core::Date getEnd() = 0;
  /// The end is not before the beginning; false for a detached interval.
  virtual bool isOrdered() = 0;

 protected:
  ~IntervalEndAccess() = default;
};

/// A list of items ordered by their beginning. Entries handed out stay valid while their item is
/// attached; operations taking an entry trust that it is one of this list's.
struct IntervalList : IUnknown {
  static constexpr IID iid = ids::kIID_IntervalList;
  /// Replaces the items by copies of other's (in Begin order), with other's statistics and
  /// whatever other's items refer to (colours); a list of another kind changes nothing.
  virtual void assign(IntervalList* other) = 0;
  /// Puts the entry's item at newBegin, after the items already there; the same Begin changes
  /// nothing. Both statistics are updated.
  virtual void moveEntry(IntervalEntry entry, core::Date newBegin) = 0;
  virtual IntervalEntry begin() = 0;
  virtual IntervalEntry end() = 0;
  /// The past-the-end position, from which a backward walk starts.
  virtual IntervalEntry rbegin() = 0;
  /// The first entry, where a backward walk stops.
  virtual IntervalEntry rend() = 0;
  /// The first entry whose Begin is not before date.
  virtual IntervalEntry lowerBound(core::Date date) = 0;
  /// A new item with begin as both beginning and end; null when the item cannot be made.
  virtual com::ComPtr<IntervalListMember> add(core::Date begin) = 0;
  /// The entry's item is detached, then the entry erased (releasing the item).
  virtual void removeEntry(IntervalEntry entry) = 0;
  /// removeEntry of item's entry; item must be one of this list's.
  virtual void remove(IntervalListMember* item) = 0;
  /// clear, and whatever the items referred to (colours) goes too.
  virtual void clearAll() = 0;
  virtual bool isEmpty() = 0;
  virtual uint32_t count() = 0;
  /// The largest gap between the Begins of neighbouring entries seen since the last clear.
  virtual core::DateSpan maxBeginGap() = 0;
  /// Every item detached in Begin order, all entries erased, both statistics 0.
  virtual void clear() = 0;

 protected:
  ~IntervalList() = default;
};

/// What a list of intervals adds to IntervalList.
struct IntervalListControl : IUnknown {
  static constexpr IID iid = ids::kIID_IntervalListControl;
  /// The entry's interval changed its end: the longest duration is updated.
  virtual void onEndChanged(IntervalEntry entry) = 0;
  /// The longest End minus Begin seen since the last clear (never below 0).
  virtual core::DateSpan maxDuration() = 0;
  /// A new interval from begin to end (neither clamped nor checked: end may be before begin);
  /// null when the process cannot make one, and then nothing is added.
  virtual com::ComPtr<IntervalEndAccess> addInterval(core::Date begin, core::Date end) = 0;

 protected:
  ~IntervalListControl() = default;
};

/// What a list tells the objects advised on it.
struct IntervalListNotifier : IUnknown {
  static constexpr IID iid = ids::kIID_IntervalListNotifier;
  /// Fires the script-change event.
  virtual void notifyScriptChange() = 0;
  /// Hands argument to every listener of the third connection point (the data-host event
  /// interface's third operation), in the order they were advised.
  virtual void broadcast(IUnknown* argument) = 0;

 protected:
  ~IntervalListNotifier() = default;
};

/// A list's change event without arguments: changed() after the change.
template <const IID& kIid>
struct IntervalChangeSink : IUnknown {
  static constexpr IID iid = kIid;
  virtual void changed() = 0;

 protected:
  ~IntervalChangeSink() = default;
};

/// Fired after scripts changed the list or an item's colour.
using ScriptChangeSink = IntervalChangeSink<ids::kIID_ScriptChangeSink>;
/// Fired after the host's table editor changed the list.
using RowChangeSink = IntervalChangeSink<ids::kIID_RowChangeSink>;

}  // namespace chart
