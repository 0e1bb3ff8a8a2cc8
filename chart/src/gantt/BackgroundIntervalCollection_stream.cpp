// The list form of a background collection: colour compaction, saving and staged loading.
#include <optional>

#include "gantt/BackgroundInterval.h"
#include "gantt/BackgroundIntervalCollection.h"
#include "module/ChartException.h"
#include "platform/com/HResultException.h"
#include "platform/com/HResultOf.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

namespace {

constexpr int32_t kCollectionPartVersion = 0;
constexpr int32_t kListPartVersion = 1;
// Below a Begin (tag and eight bytes) and the two markers of an interval's list no interval fits.
constexpr std::size_t kMinIntervalBytes = 11;

/// Everything a stream holds, read before the collection changes.
struct StagedCollection {
  struct Interval {
    core::Date begin;
    GanttChartBackgroundInterval::StreamForm form;
  };
  std::vector<Interval> intervals;
  // Present from list version 1 on. When it is absent, load falls back to the gap the collection
  // itself reports.
  std::optional<core::DateSpan> maxBeginGap;
  core::DateSpan maxDuration;
  std::optional<BackgroundIntervalColors> colors;
};

// The reads mirror the order in which save writes: outer version, collection part, list part with
// the intervals and the gap, then the maximum duration, then the colours. Moving one read without
// the matching write shifts the values that follow. Damage raises an exception while the
// collection is still untouched.
StagedCollection readCollection(core::ListInStream& stream) {
  StagedCollection staged;
  stream.getBeginOfList();
  const int32_t version = stream.getInt();
  stream.getBeginOfList();
  stream.getInt();
  stream.getBeginOfList();
  const int32_t listVersion = stream.getInt();
  const uint32_t count = stream.getUInt();
  // Checked before reserve, so a damaged count cannot ask for a huge allocation. With 110 bytes
  // left a count of 10 passes and 11 raises; dividing also avoids the overflow that multiplying
  // count could cause.
  if (count > stream.remaining() / kMinIntervalBytes)
    throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  staged.intervals.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    const core::Date begin = stream.getDate();
    staged.intervals.push_back({begin, GanttChartBackgroundInterval::readStreamForm(stream)});
  }
  if (listVersion >= 1) staged.maxBeginGap = core::DateSpan(stream.getInt64());
  // Whatever else the list part holds after the known values is skipped, so that the reader stands
  // at its end marker.
  stream.skipListContent();
  stream.getEndOfList();
  staged.maxDuration = core::DateSpan(stream.getInt64());
  stream.skipListContent();
  stream.getEndOfList();
  if (version >= 1) {
    staged.colors.emplace();
    staged.colors->fromStream(stream);
  }
  // Version 2 has one more Boolean here; it is read to move past it and its value is dropped.
  if (version == 2) stream.getBool();
  stream.skipListContent();
  stream.getEndOfList();
  return staged;
}

}  // namespace

// Renumbers the colours by first use in entry order. Intervals with the indexes 5, 2, 5 get 0, 1,
// 0, and the map {5 to 0, 2 to 1} then cuts the table down to two colours.
void GanttChartBackgroundIntervalCollection::compactColorsInUse() {
  std::map<uint32_t, uint32_t> positions;
  for (auto& [begin, interval] : m_entries) {
    com::ComPtr<ChartItemColorRef> colorRef =
        com::queryInterface<ChartItemColorRef>(interval.get());
    if (!colorRef) continue;
    // The map's size is taken before the insertion, so a new index gets the next free position.
    // For an index met before, emplace inserts nothing and returns the earlier entry.
    const auto [it, first] =
        positions.emplace(colorRef->getColorId(), static_cast<uint32_t>(positions.size()));
    colorRef->setColorId(it->second);
  }
  // The table has to follow the same map as the intervals; otherwise their new indexes would name
  // colours at the old positions.
  compactColors(positions);
}

HRESULT GanttChartBackgroundIntervalCollection::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_GanttChartBackgroundIntervalCollection);
}

HRESULT GanttChartBackgroundIntervalCollection::save(core::IOutPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  // This works on the live collection: saving renumbers the intervals' colour indexes and drops
  // the table's unused colours.
  compactColorsInUse();
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    stream.putBeginOfList();
    stream.put(kCollectionPartVersion);
    stream.putBeginOfList();
    stream.put(kListPartVersion);
    stream.put(count());
    for (auto& [begin, interval] : m_entries) {
      // The begin is written here, ahead of the interval's own list, because readCollection takes
      // the date first and then the interval's form.
      stream.put(begin);
      com::ComPtr<core::PersistentObject> persistent =
          com::queryInterface<core::PersistentObject>(interval.get());
      if (!persistent) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
      com::throwIfFailed(persistent->save(storage));
    }
    stream.put(maxBeginGap().ticks());
    stream.putEndOfList();
    stream.put(maxDuration().ticks());
    stream.putEndOfList();
    m_colors.toStream(stream);
  });
}

HRESULT GanttChartBackgroundIntervalCollection::load(core::IInPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] {
    // Reading and building come first, and both may throw. The collection keeps its content until
    // clear is reached.
    StagedCollection staged = readCollection(*storage->getListStream());
    std::vector<com::ComPtr<IntervalListMember>> intervals;
    intervals.reserve(staged.intervals.size());
    for (const StagedCollection::Interval& read : staged.intervals) {
      com::ComPtr<IntervalListMember> interval = makeInterval();
      com::ComPtr<IntervalEndAccess> end = com::queryInterface<IntervalEndAccess>(interval.get());
      if (!end) throwChartError("IDS_GCHBI_ERR_NOTCREATED");
      // Detached, the interval only stores its end.
      end->setEnd(read.form.end);
      intervals.push_back(std::move(interval));
    }

    // Nothing below can fail.
    clear();
    for (std::size_t i = 0; i < intervals.size(); ++i) {
      // The two vectors run in parallel: intervals[i] was made from staged.intervals[i].
      attach(intervals[i], staged.intervals[i].begin);
      if (staged.intervals[i].form.colorIndex)
        com::queryInterface<ChartItemColorRef>(intervals[i].get())
            ->setColorId(*staged.intervals[i].form.colorIndex);
    }
    // Set after the attaching, so that the stored values are the ones that stay. The fallback
    // maxBeginGap() is likewise evaluated with the new entries in place.
    m_entries.setStatistics(staged.maxBeginGap.value_or(maxBeginGap()), staged.maxDuration);
    if (staged.colors) m_colors = std::move(*staged.colors);
    // An index that names no colour of the table would read past it: such an interval takes the
    // default colour.
    for (const com::ComPtr<IntervalListMember>& interval : intervals) {
      com::ComPtr<ChartItemColorRef> colorRef =
          com::queryInterface<ChartItemColorRef>(interval.get());
      // With three colours in the table index 2 stays and index 3 is replaced. The count is read
      // anew for each interval, since colorSlot may append the default colour.
      if (colorRef->getColorId() >= colorCount())
        colorRef->setColorId(colorSlot(defaultBackgroundIntervalColor()));
    }
  });
}

}  // namespace chart
