// The Gantt chart's binary form.
#include <unordered_set>

#include "chartobject/ChartItemTitles.h"
#include "engine/ChartAttributeEnumerations.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/ChartStreamFormat.h"
#include "engine/IChart.h"
#include "gantt/GanttChart.h"
#include "gantt/TimeScaleInterfaces.h"
#include "module/ChartException.h"
#include "module/ChartUpdateGuard.h"
#include "module/ProcessServices.h"
#include "platform/com/HResultException.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/core/ListStream.h"
#include "platform/core/ListTextBound.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

namespace {

// Stands right after the start of the list, and readList opens each group of fields by comparing
// with it. A new field goes behind the last one in toStream, with this number raised by one and a
// matching check in readList; anywhere else it would shift the fields that follow.
constexpr int32_t kFormatVersion = 19;
// Below a key (tag and eight bytes) and the two markers of the entry's list no interval or
// value fits; below two ids and the link's markers no link.
constexpr std::size_t kMinEntryBytes = 11;
constexpr std::size_t kMinLinkBytes = 20;

[[noreturn]] void throwDamaged() { throwChartError("IDS_CHART_ERR_STREAM_DAMAGED"); }

// A part without the wanted interface ends the work instead of being skipped, because the list has
// no gap for a missing part: everything behind it would be read from the wrong place.
template <class Interface>
com::ComPtr<Interface> partForm(IUnknown* part) {
  com::ComPtr<Interface> form = com::queryInterface<Interface>(part);
  if (!form) throwDamaged();
  return form;
}

// A failed HRESULT becomes an exception, so a list with a broken part is not taken for a finished
// one.
void savePart(IUnknown* part, core::IOutPersistenceStorage* storage) {
  com::throwIfFailed(partForm<core::PersistentObject>(part)->save(storage));
}

void loadPart(IUnknown* part, core::IInPersistenceStorage* storage) {
  com::throwIfFailed(partForm<core::PersistentObject>(part)->load(storage));
}

/// A count of entries of at least minBytes each, checked against what the stream still holds.
uint32_t readCount(core::ListInStream& stream, std::size_t minBytes) {
  const uint32_t count = stream.getUInt();
  // With 100 bytes left and 11 bytes an entry, 9 entries are possible and a count of 10 is
  // refused. This stops a damaged count before the loop starts creating objects. Dividing also
  // avoids the overflow that count times minBytes could have in 32 bits.
  if (count > stream.remaining() / minBytes) throwDamaged();
  return count;
}

/// Each link once, in the order of the index, taken from its entry under its Begin id.
std::vector<IGanttChartLink*> linksOnce(const GanttLinkMap& links) {
  // Comparing the id with Begin drops the entry filed under the End id. The set covers a link that
  // begins and ends at the same interval: for 5 to 5 both entries pass the comparison. The
  // pointers are borrowed and hold only while the index keeps its links.
  std::vector<IGanttChartLink*> out;
  std::unordered_set<IGanttChartLink*> seen;
  for (const auto& [id, link] : links)
    if (id == link->getBegin() && seen.insert(link.get()).second) out.push_back(link.get());
  return out;
}

}  // namespace

// The order of the writes is the format: readList takes the fields in exactly this order, and
// fromStream also uses this method to keep the current state aside. A change here needs the same
// change there.
void GanttChart::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwDamaged();
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(kFormatVersion);
  ChartObjectBase::toStream(storage, mode);
  for (IChartItemStore* store : {getPointStore(), getSeriesStore()})
    partForm<BinarySerializable>(store)->toStream(storage, mode);
  const GanttIntervalMap& intervals = m_data.intervals();
  // Each group starts with its count, and each entry is the cell key followed by the object's own
  // form. The reader needs the key first, since it files the object under it before reading the
  // rest.
  stream.put(static_cast<uint32_t>(intervals.size()));
  for (const auto& [key, interval] : intervals) {
    stream.put(key);
    partForm<BinarySerializable>(interval.get())->toStream(storage, mode);
  }
  const GanttValueMap& values = m_data.values();
  stream.put(static_cast<uint32_t>(values.size()));
  for (const auto& [key, value] : values) {
    stream.put(key);
    partForm<BinarySerializable>(value.get())->toStream(storage, mode);
  }
  stream.put(m_showEmptyValues);
  savePart(m_members.timeScale(), storage);
  stream.put(m_scaleKeeping);
  stream.put(m_periodicVariantUnit);
  stream.put(m_periodicVariantRepetition);
  stream.put(m_autoDetectWholeInterval);
  stream.put(m_beginOfWholeInterval);
  stream.put(m_endOfWholeInterval);
  // Writes where the view begins now, taken from the layout, not the anchor member. Reading puts
  // the date into m_scrollAnchor, to be applied later.
  stream.put(getVisibleBegin(getLayoutEngine()));
  stream.put(m_intervalRepresentation);
  stream.put(m_fixedScaleCellWidth);
  stream.put(m_fixedScaleUnit);
  stream.put(m_settings.verticalStretch);
  stream.put(m_settings.verticalScroll);
  stream.put(m_settings.valueTextRepresentation);
  m_settings.plotAreaTitle.serialize(stream);
  core::to_stream(stream, getOutboundWholeIntervalColor());
  savePart(m_members.backgroundIntervals(), storage);
  const std::vector<IGanttChartLink*> links = linksOnce(m_data.links());
  stream.put(static_cast<uint32_t>(links.size()));
  for (IGanttChartLink* link : links) {
    // Both ids stand in front of the link's own form. The reader steps over them, so they have to
    // stay even though it takes the ids from the link itself.
    stream.put(link->getBegin());
    stream.put(link->getEnd());
    savePart(link, storage);
  }
  core::to_stream(stream, getLinkLinesColor());
  core::to_stream(stream, m_linkLines);
  savePart(m_members.dataColumns(), storage);
  stream.put(m_settings.showPointsText);
  stream.put(m_settings.showData);
  // A fixed value that keeps its place in the list: readList reads one boolean here and ignores
  // it. Without it the text placement would be read from the wrong position.
  stream.put(true);
  stream.put(m_settings.textPlacement);
  stream.put(m_settings.intervalTextRepresentation);
  stream.putEndOfList();
}

void GanttChart::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwDamaged();
  // Created before the form is kept aside, so it spans the reading as well as a possible reading
  // back.
  ChartUpdateGuard<IChart> guard(getChart());
  // The parts are read one after another into the chart itself, so a list damaged in a later
  // part would leave the earlier ones replaced: the current form is kept aside and read back.
  com::ComPtr<core::MemoryOutStorage> kept = core::MemoryOutStorage::create();
  // Done outside the try block: if the current state cannot be written, the exception leaves
  // before anything in the chart has been replaced.
  toStream(kept.get(), mode);
  // The kept form cannot restore these four. readList sets the loaded flag and a pending anchor
  // itself, the stream holds the visible begin instead of the anchor, and which data set is shown
  // is not written by this method.
  const bool wasLoaded = m_settings.loadedFromStream;
  const bool anchorPending = m_scrollAnchorPending;
  const core::Date anchor = m_scrollAnchor;
  const bool sampleShown = m_sampleDataActive;
  try {
    readList(storage, mode);
  } catch (...) {
    com::ComPtr<core::MemoryInStorage> back = core::MemoryInStorage::create(kept->takeBytes());
    readList(back.get(), mode);
    m_settings.loadedFromStream = wasLoaded;
    m_scrollAnchorPending = anchorPending;
    m_scrollAnchor = anchor;
    // Reading the kept form chose the data set again: the chart shows what it showed before.
    if (m_sampleDataActive != sampleShown) {
      // The chart's flag and the data's flag have to change together, and both before refresh()
      // runs.
      m_sampleDataActive = sampleShown;
      m_data.setShowSample(sampleShown);
      ChartItemTitles::handTo(getChart(), getActiveSeriesStore());
      refresh();
    }
    // The chart is back in its former state, but the caller still learns that the new form was not
    // taken.
    throw;
  }
}

// Reads straight into the chart and has no way back of its own, so it is called through
// fromStream, which restores the chart on a throw. Most groups read from an older form are simply
// left out: with version 5, for example, the whole interval keeps the values the chart already
// has.
void GanttChart::readList(core::IInPersistenceStorage* storage, int32_t mode) {
  const core::ListTextBound textBound(kMaxTextLength);
  core::ListInStream& stream = *storage->getListStream();
  stream.getBeginOfList();
  // A newer writer's form is read as far as this version knows it.
  const int32_t version = std::min(stream.getInt(), kFormatVersion);
  ChartObjectBase::fromStream(storage, mode);
  partForm<BinarySerializable>(getPointStore())->fromStream(storage, mode);
  if (version >= 1) partForm<BinarySerializable>(getSeriesStore())->fromStream(storage, mode);
  if (version >= 2) {
    m_data.clearOwnValuesAndIntervals();
    for (uint32_t i = 0, count = readCount(stream, kMinEntryBytes); i < count; ++i) {
      const uint64_t key = stream.getUInt64();
      // The interval is filed under its key before its contents are read, so its id is not known
      // yet at this point. That is why the id is reserved separately once fromStream has run.
      IGanttChartInterval* interval = m_data.addInterval(key, false, false);
      if (!interval) throwDamaged();
      partForm<BinarySerializable>(interval)->fromStream(storage, mode);
      m_data.reserveFiledId(*interval);
    }
    // Waits until the ids of all stored intervals are reserved, so that an interval without one
    // does not receive a number used further on in the list.
    m_data.numberIntervalsWithoutId();
    for (uint32_t i = 0, count = readCount(stream, kMinEntryBytes); i < count; ++i) {
      const uint64_t key = stream.getUInt64();
      com::ComPtr<IGanttChartValue> value = m_data.getValueObject(key, false, true);
      if (!value) throwDamaged();
      partForm<BinarySerializable>(value.get())->fromStream(storage, mode);
    }
  }
  if (version >= 3) m_showEmptyValues = stream.getBool();
  if (version >= 4) loadPart(m_members.timeScale(), storage);
  if (version >= 5) {
    m_scaleKeeping = stream.getInt();
    m_periodicVariantUnit = stream.getInt();
    m_periodicVariantRepetition = stream.getUInt();
  }
  if (version >= 6) {
    m_autoDetectWholeInterval = stream.getBool();
    m_beginOfWholeInterval = stream.getDate();
    m_endOfWholeInterval = stream.getDate();
  }
  if (version >= 7) {
    m_scrollAnchor = stream.getDate();
    // The position is only remembered here; the flag marks it as still to be applied.
    m_scrollAnchorPending = true;
  }
  if (version >= 8) m_intervalRepresentation = stream.getInt();
  if (version >= 9) {
    m_fixedScaleCellWidth = readFiniteStreamDouble(stream);
    m_fixedScaleUnit = stream.getInt();
  }
  if (version >= 10) m_settings.verticalStretch = stream.getInt();
  if (version >= 11) m_settings.verticalScroll = stream.getBool();
  if (version >= 12) m_settings.valueTextRepresentation = stream.getInt();
  if (version >= 13) m_settings.plotAreaTitle.deserialize(stream);
  if (version >= 14) {
    core::Color outbound;
    core::from_stream(stream, outbound);
    setOutboundWholeIntervalColor(outbound);
  }
  if (version >= 15) loadPart(m_members.backgroundIntervals(), storage);
  // Stands outside the version check on purpose: a form before 16 brings no links, and the old
  // ones would refer to intervals that have been replaced.
  m_data.clearLinks();
  if (version >= 16) {
    for (uint32_t i = 0, count = readCount(stream, kMinLinkBytes); i < count; ++i) {
      stream.getUInt64();
      stream.getUInt64();
      // The link is loaded into a temporary object first, because addLink needs the begin, the end
      // and the type, which are known only after loading. The filed link then takes over the rest
      // through assign.
      com::ComPtr<IGanttChartLink> read =
          createProcessObject<IGanttChartLink>(ids::kCLSID_GanttChartLink);
      if (!read) throwDamaged();
      loadPart(read.get(), storage);
      IGanttChartLink* link =
          m_data.addLink(read->getBegin(), read->getEnd(), false, read->getLinkType());
      if (!link) throwDamaged();
      link->assign(read.get());
    }
  }
  if (version >= 17) {
    core::Color linkLinesColor;
    core::from_stream(stream, linkLinesColor);
    setLinkLinesColor(linkLinesColor);
    core::from_stream(stream, m_linkLines);
  }
  if (version >= 18) {
    loadPart(m_members.dataColumns(), storage);
    m_settings.showPointsText = stream.getInt();
    m_settings.showData = stream.getInt();
    // Steps over the fixed boolean that toStream writes at this place.
    stream.getBool();
  }
  if (version >= 19) {
    m_settings.textPlacement = stream.getInt();
    m_settings.intervalTextRepresentation = stream.getInt();
  }
  // Only an item of its enumeration can be written back (the kept form is read back on a throw).
  if (!holdsEnumerationItems(
          {{ids::kTYPE_GanttChartScaleKeeping, m_scaleKeeping},
           {ids::kTYPE_TimeScaleUnitType, m_periodicVariantUnit},
           {ids::kTYPE_GanttChartIntervalRepresentation, m_intervalRepresentation},
           {ids::kTYPE_TimeScaleUnitType, m_fixedScaleUnit},
           {ids::kTYPE_GanttChartVerticalStretch, m_settings.verticalStretch},
           {ids::kTYPE_GanttChartValueTextRepresentation, m_settings.valueTextRepresentation},
           {ids::kTYPE_ShowInGanttChart, m_settings.showPointsText},
           {ids::kTYPE_ShowInGanttChart, m_settings.showData},
           {ids::kTYPE_GanttChartTextPlacementType, m_settings.textPlacement},
           {ids::kTYPE_GanttChartIntervalTextRepresentation,
            m_settings.intervalTextRepresentation}}))
    throwDamaged();
  // Leaves the stream at the end of this list even if more fields follow, so that whatever comes
  // after the chart is read from the right position.
  stream.skipListContent();
  stream.getEndOfList();
  // The sample and the calculation follow only when the list has been read to its end and the
  // enumeration numbers have passed their check, since they work from the loaded state.
  buildSampleData(true);
  recalculate();
  // Set last, so it marks a complete read. After a failed one fromStream puts the earlier value
  // back, because reading the kept form sets it as well.
  m_settings.loadedFromStream = true;
}

}  // namespace chart
