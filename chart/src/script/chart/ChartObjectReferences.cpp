/*
 * Translates between script values and the chart model that ensureChartModel() returns. Getters
 * fetch an object or an index and pass the object through putObject, so an absent one reaches the
 * script as Undefined. Handlers that serve several rows choose by row id and return false for an
 * id that is not theirs; true means the row was handled, while unacceptable values are thrown as
 * exceptions. Setters finish their checks before they touch the model or its change log, so a
 * refused value leaves both as they were.
 */
#include "script/chart/ChartObject.h"

// The accessors of the "Chart" rows that hand out objects, change the point and series counts,
// refer to one of the chart's points or series, or bind a data source.

#include "engine/ChartChangeLog.h"
#include "engine/ChartCollectionLimits.h"
#include "engine/CompatibilityVersions.h"
#include "module/ChartBindings.h"
#include "module/ChartException.h"
#include "module/ChartRuntime.h"
#include "module/ProcessServices.h"
#include "platform/core/Exception.h"
#include "script/ChartScriptSlots.h"
#include "script/ValueTypeSupport.h"
#include "script/chart/ChartObjectRows.h"

namespace chart {

namespace {

namespace row = chart_row;

// Slots of ChartScriptSlots::partScriptObject.
constexpr int32_t kTitleAreaPart = 0;
constexpr int32_t kLegendAreaPart = 1;
constexpr int32_t kPlotAreaPart = 2;
constexpr int32_t kPointsPart = 3;
constexpr int32_t kSeriesPart = 4;

/// The BubbleSizeCommonSeries index that names no series.
constexpr int32_t kNoSeries = -2;

/// A script object as the value of a property; Undefined for none.
template <class I>
void putObject(core::GenericValue& value, I* object) {
  if (object)
    value.assign(object);
  else
    value.setUndefined();
}

// The ComPtr holds the part's reference until putObject has stored the object. A part the chart
// does not supply becomes Undefined, and the row still counts as handled.
bool putPart(ChartScriptSlots& chart, int32_t part, core::GenericValue& value) {
  com::ComPtr<IUnknown> object = chart.partScriptObject(part);
  putObject(value, object.get());
  return true;
}

}  // namespace

// Accepts the assignment and drops the value: true reports the row as handled, so the script sees
// no error from here and the chart stays unchanged.
bool ChartObject::ignoreWrite(int32_t, const core::GenericValue&) { return true; }

// Areas and collections.

bool ChartObject::getTitleArea(int32_t, core::GenericValue& value) {
  return putPart(ensureChartModel(), kTitleAreaPart, value);
}
bool ChartObject::getLegendArea(int32_t, core::GenericValue& value) {
  return putPart(ensureChartModel(), kLegendAreaPart, value);
}
bool ChartObject::getPlotArea(int32_t, core::GenericValue& value) {
  return putPart(ensureChartModel(), kPlotAreaPart, value);
}
bool ChartObject::getPoints(int32_t, core::GenericValue& value) {
  return putPart(ensureChartModel(), kPointsPart, value);
}
bool ChartObject::getSeries(int32_t, core::GenericValue& value) {
  return putPart(ensureChartModel(), kSeriesPart, value);
}
bool ChartObject::getSummarySeries(int32_t, core::GenericValue& value) {
  com::ComPtr<core::IContext> series = ensureChartModel().makeSeriesObject(kSummarySeriesIndex);
  putObject(value, series.get());
  return true;
}

// Sub-objects the chart owns; the script shares them with the chart.

bool ChartObject::getGaugeChartQualityBands(int32_t id, core::GenericValue& value) {
  if (id != row::GaugeChartQualityBands) return false;
  putObject(value, ensureChartModel().getGaugeChartQualityBands());
  return true;
}

bool ChartObject::getAxisProperty(int32_t id, core::GenericValue& value) {
  ChartScriptSlots& chart = ensureChartModel();
  switch (id) {
    case row::ValuesAxis:
      putObject(value, chart.getValuesAxis());
      return true;
    case row::PointsAxis:
      putObject(value, chart.getPointsAxis());
      return true;
    case row::AdditionalValuesAxis:
      putObject(value, chart.getAdditionalValuesAxis());
      return true;
    default:
      return false;
  }
}

bool ChartObject::getReferenceProperty(int32_t id, core::GenericValue& value) {
  ChartScriptSlots& chart = ensureChartModel();
  switch (id) {
    case row::ValuesReferenceLines:
      putObject(value, chart.getValuesReferenceLines());
      return true;
    case row::ValuesReferenceBands:
      putObject(value, chart.getValuesReferenceBands());
      return true;
    case row::PointsReferenceLines:
      putObject(value, chart.getPointsReferenceLines());
      return true;
    case row::PointsReferenceBands:
      putObject(value, chart.getPointsReferenceBands());
      return true;
    default:
      return false;
  }
}

bool ChartObject::getPaletteDescriptionProperty(int32_t id, core::GenericValue& value) {
  ChartScriptSlots& chart = ensureChartModel();
  if (id == row::ColorPaletteDescription)
    putObject(value, chart.getColorPaletteDescription());
  else if (id == row::ReferenceBandsColorPaletteDescription)
    putObject(value, chart.getReferenceBandsColorPaletteDescription());
  else
    return false;
  return true;
}

// Counts.

bool ChartObject::getPointCount(int32_t, core::GenericValue& value) {
  value.assign(ensureChartModel().getStoredPointCount());
  return true;
}

bool ChartObject::getSeriesCount(int32_t, core::GenericValue& value) {
  value.assign(ensureChartModel().getStoredSeriesCount());
  return true;
}

bool ChartObject::setPointCount(int32_t, const core::GenericValue& value) {
  writeCount(value, true);
  return true;
}

bool ChartObject::setSeriesCount(int32_t, const core::GenericValue& value) {
  writeCount(value, false);
  return true;
}

// Serves both count setters; points selects the dimension to resize, and the other one is read for
// the limit check. Change records name elements by id, so deletions are logged before the resize
// and additions after it, when the elements exist. Going from 5 to 3 logs indexes 4 and 3, then
// resizes; going from 3 to 5 resizes, then logs index 3 after 2 and index 4 after 3.
void ChartObject::writeCount(const core::GenericValue& value, bool points) {
  ChartScriptSlots& chart = ensureChartModel();
  const core::Numeric number = numericOf(value);
  if (number.sign() < 0) throw core::property_value_mismatch();
  // The lock is tested ahead of the equality check below, so a locked chart refuses even a write
  // of its present count.
  if (chart.isValueEditLocked()) throwChartError("IDS_CHART_BADMODE");
  const int32_t oldCount = points ? chart.getStoredPointCount() : chart.getStoredSeriesCount();
  const int32_t newCount = integerOf(number);
  if (oldCount == newCount) return;
  // A count the chart refuses must not leave change records behind.
  const int32_t otherCount = points ? chart.getStoredSeriesCount() : chart.getStoredPointCount();
  checkCollectionCount(newCount, otherCount);

  ChartChangeLog& log = chart.changeLog();
  auto idAt = [&](int32_t index) { return chart.ownItemId(index, points); };

  // Single records are used only between two non-empty states. When either count is 0, as from 0
  // to 4 or from 4 to 0, the data is marked as changed as a whole.
  if (oldCount != 0 && newCount != 0) {
    // The elements that go are recorded from the last one down, while they still exist.
    for (int32_t index = oldCount - 1; index >= newCount; --index) {
      const int32_t seriesCount = chart.getStoredSeriesCount();
      const int32_t pointCount = chart.getStoredPointCount();
      if (points)
        log.recordPointDeleted(idAt(index), seriesCount, pointCount);
      else
        log.recordSeriesDeleted(idAt(index), seriesCount, pointCount);
    }
  } else {
    chart.markAllDataChanged();
  }

  core::Rect invalid;
  if (points)
    chart.setPointCount(newCount, SetOptions::undoable(&invalid));
  else
    chart.setSeriesCount(newCount, SetOptions::undoable(&invalid));

  // Growth from 0 is already covered by markAllDataChanged, and a shrink was logged before the
  // resize. Past this line oldCount is at least 1, so index - 1 below refers to an existing
  // element.
  if (oldCount == 0 || newCount <= oldCount) return;
  for (int32_t index = oldCount; index < newCount; ++index) {
    const int32_t seriesCount = chart.getStoredSeriesCount();
    const int32_t pointCount = chart.getStoredPointCount();
    if (points)
      log.recordPointAdded(idAt(index), idAt(index - 1), seriesCount, pointCount);
    else
      log.recordSeriesAdded(idAt(index), idAt(index - 1), seriesCount, pointCount);
  }
}

// Item rows.

bool ChartObject::getItemProperty(int32_t id, core::GenericValue& value) {
  ChartScriptSlots& chart = ensureChartModel();
  const int32_t seriesCount = chart.getStoredSeriesCount();
  com::ComPtr<core::IContext> item;
  switch (id) {
    case row::ActivePoint: {
      const int32_t index = chart.getActivePoint();
      if (index < chart.getStoredPointCount()) item = chart.makePointObject(index);
      break;
    }
    case row::ActiveSeries: {
      // -1 is the summary series.
      const int32_t index = chart.getActiveSeries();
      if (index < seriesCount) item = chart.makeSeriesObject(index);
      break;
    }
    case row::PointsAxisSeries:
    case row::BubbleSizeCommonSeries: {
      const int32_t index = id == row::PointsAxisSeries ? chart.getPointsAxisSeries()
                                                        : chart.getBubbleSizeCommonSeries();
      // Both roles need a stored series, so negative indexes are left out as well: kNoSeries (-2)
      // reads back as Undefined, the same value setItemProperty accepts to clear the bubble size
      // row.
      if (index >= 0 && index < seriesCount) item = chart.makeSeriesObject(index);
      break;
    }
    default:
      return false;
  }
  putObject(value, item.get());
  return true;
}

// A handle passes three checks before anything is written: the value must carry a
// ChartItemBinding, the binding must belong to this chart, and its id must be found among the
// points or series. Failing the first is a type mismatch, failing either of the others a value
// mismatch.
bool ChartObject::setItemProperty(int32_t id, const core::GenericValue& value) {
  if (id != row::ActivePoint && id != row::ActiveSeries && id != row::PointsAxisSeries &&
      id != row::BubbleSizeCommonSeries)
    return false;
  ChartScriptSlots& chart = ensureChartModel();
  core::Rect invalid;
  // Undefined is a way to clear this one role; for the other three rows it goes on to the handle
  // check below.
  if (value.isUndefined() && id == row::BubbleSizeCommonSeries) {
    chart.setBubbleSizeCommonSeries(kNoSeries, SetOptions::undoable(&invalid));
    chart.markPropertiesChanged();
    return true;
  }
  com::ComPtr<ChartItemBinding> handle = value.queryObject<ChartItemBinding>();
  if (!handle) throw core::property_type_mismatch();
  // Ids are looked up in this chart, so a handle from another chart could otherwise match an
  // unrelated element with the same id.
  if (handle->getChart() != static_cast<IChart*>(&chart)) throw core::property_value_mismatch();
  int32_t index = 0;
  // The handle gives an id rather than a position, so the index is worked out at the moment of the
  // write. Of the four rows, ActivePoint alone searches the points.
  const bool found = id == row::ActivePoint ? chart.findPointIndexById(handle->getId(), index)
                                            : chart.findSeriesIndexById(handle->getId(), index);
  if (!found) throw core::property_value_mismatch();
  switch (id) {
    case row::ActivePoint:
      chart.setActivePoint(index, SetOptions::notifying(&invalid));
      break;
    case row::ActiveSeries:
      chart.setActiveSeries(index, SetOptions::notifying(&invalid));
      break;
    case row::PointsAxisSeries:
    case row::BubbleSizeCommonSeries:
      // The summary series cannot take either role.
      if (index < 0) throw core::property_value_mismatch();
      if (id == row::PointsAxisSeries)
        chart.setPointsAxisSeries(index, SetOptions::undoable(&invalid));
      else
        chart.setBubbleSizeCommonSeries(index, SetOptions::undoable(&invalid));
      break;
    default:
      break;
  }
  chart.markPropertiesChanged();
  return true;
}

// DataSource.

bool ChartObject::setDataSource(int32_t, const core::GenericValue& value) {
  // The refusal applies from compatibility version 8.3.18 on; under an older setting the runtime
  // flag is not looked at and the binding goes ahead.
  if (compatibilityVersion() >= kVersion8_3_18) {
    ChartRuntime* service = getChartRuntime();
    if (service && service->getFlag()) throwChartError("IDS_CHART_PROPERTYNOTAVAILABLEONCLIENT");
  }
  // Stays null both for a value without an object and for an object that does not answer
  // IDesignCollection. The check that follows lets null through only when the value equals a
  // default-constructed GenericValue, and setHost then receives null.
  com::ComPtr<IUnknown> source;
  if (core::IValue* object = value.getIValue())
    object->QueryInterface(ids::kIID_IDesignCollection, source.putVoid());
  if (!source && !value.equals(core::GenericValue())) throw core::property_type_mismatch();
  ChartScriptSlots& chart = ensureChartModel();
  chart.setHost(source.get());
  chart.invalidateLayersAndNotifyOp();
  chart.changeLog().markAllChanged();
  return true;
}

}  // namespace chart
