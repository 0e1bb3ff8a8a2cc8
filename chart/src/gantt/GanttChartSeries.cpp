#include "gantt/GanttChartSeries.h"

#include "module/ChartException.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "script/ValueTypeSupport.h"

namespace chart {

GanttSeriesColors GanttChartSeries::freshColorRecord() {
  GanttSeriesColors record;
  record.betweenIntervalsHatchColor = core::Color(0u);
  return record;
}

void GanttChartSeries::visitOwnStyleEntries(core::IStyleEntryVisitor& visitor) {
  visitor.visitColor(colorRecord().betweenIntervalsHatchColor);
}

void GanttChartSeries::convertOwnStyleEntries(core::IStyleEntryVisitor& visitor) {
  GanttSeriesColors record = colorRecord();
  visitor.convertColor(record.betweenIntervalsHatchColor, core::Color(0u));
  setColorRecord(record);
}

bool GanttChartSeries::getPropVal(int32_t prop, core::GenericValue& value) {
  if (prop < kSharedPropertyCount) return ChartItem::getPropVal(prop, value);
  requireAttached();
  switch (prop) {
    case kOverlappedIntervalsHatchProperty:
      value = core::GenericValue(core::Value(getOverlappedIntervalsHatch()));
      return true;
    case kBetweenIntervalsHatchProperty:
      value = core::GenericValue(core::Value(getBetweenIntervalsHatch()));
      return true;
    case kBetweenIntervalsHatchColorProperty:
      putColorValue(value, getBetweenIntervalsHatchColor());
      return true;
    default:
      return false;
  }
}

bool GanttChartSeries::setPropVal(int32_t prop, const core::GenericValue& value) {
  if (prop < kSharedPropertyCount) return ChartItem::setPropVal(prop, value);
  requireAttached();
  // Held across the owner's notifications, which may remove this series.
  IChartItemStore* store = getStore();
  switch (prop) {
    case kOverlappedIntervalsHatchProperty:
      setOverlappedIntervalsHatch(booleanOf(value));
      break;
    case kBetweenIntervalsHatchProperty:
      setBetweenIntervalsHatch(booleanOf(value));
      break;
    case kBetweenIntervalsHatchColorProperty:
      setBetweenIntervalsHatchColor(colorOf(value));
      break;
    default:
      return false;
  }
  store->notifyOwner();
  store->markOwnerChartChanged();
  return true;
}

void GanttChartSeries::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListOutStream& stream = *storage->getListStream();
  stream.putBeginOfList();
  stream.put(kFormatVersion);
  ChartItem::toStream(storage, mode);
  stream.putEndOfList();
}

void GanttChartSeries::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  core::ListInStream& stream = *storage->getListStream();
  readKeepingStateOnFailure([&] {
    stream.getBeginOfList();
    const int32_t version = stream.getInt();
    if (version < 0) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
    ChartItem::fromStream(storage, mode);
    // Older lists kept the hatch settings after the item list; they override the flags word.
    if (version == 1) {
      const bool overlapped = stream.getBool();
      const bool between = stream.getBool();
      setOverlappedIntervalsHatch(overlapped);
      setBetweenIntervalsHatch(between);
    }
    if (version == 1 || version == 2) {
      core::Color hatchColor;
      core::from_stream(stream, hatchColor);
      setBetweenIntervalsHatchColor(hatchColor);
    }
    stream.skipListContent();
    stream.getEndOfList();
  });
}

}  // namespace chart
