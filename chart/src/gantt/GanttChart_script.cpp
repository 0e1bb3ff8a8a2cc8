// The own script rows of a Gantt chart: its collections, areas and settings, and its methods from
// "GetValue" to "FindIntervalByID".
#include "chartobject/ChartItemCollection.h"
#include "chartobject/ChartItemInterfaces.h"
#include "gantt/GanttChart.h"
#include "module/ChartException.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/Exception.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// The numbers on which getOwnProperty and setOwnProperty switch. Not every row can be written: the
// collections, the areas, both ends of the whole interval, the background intervals and the data
// columns have no case in the setter.
enum OwnProperty : int32_t {
  kPoints = 0,
  kSeries = 1,
  kTitleAreaRow = 2,
  kLegendAreaRow = 3,
  kPlotAreaRow = 4,
  kShowEmptyValues = 5,
  kScaleKeeping = 6,
  kPeriodicVariantUnit = 7,
  kPeriodicVariantRepetition = 8,
  kAutoDetectWholeInterval = 9,
  kBeginOfWholeInterval = 10,
  kEndOfWholeInterval = 11,
  kIntervalRepresentation = 12,
  kAutoPointText = 13,
  kAutoSeriesText = 14,
  kVerticalStretch = 15,
  kVerticalScroll = 16,
  kValueTextRepresentation = 17,
  kBackgroundIntervals = 18,
  kDataColumns = 19,
  kIntervalTextRepresentation = 20,
};

// The numbers on which callOwnMethod switches. Point and series methods that differ only in the
// store share one case there, so a new pair needs both labels as well as the test that picks the
// store.
enum OwnMethod : int32_t {
  kGetValue = 0,
  kSetPoint = 1,
  kSetSeries = 2,
  kPointExpanded = 3,
  kExpandPoint = 4,
  kCollapsePoint = 5,
  kShowPointLevel = 6,
  kSeriesExpanded = 7,
  kExpandSeries = 8,
  kCollapseSeries = 9,
  kShowSeriesLevel = 10,
  kSetWholeInterval = 11,
  kClear = 12,
  kFindValueById = 13,
  kFindIntervalById = 14,
};

/// "Period" of "GanttChartScaleKeeping".
constexpr int32_t kScaleKeepingPeriod = 1;

// A context that does not offer IValue becomes a default GenericValue instead of an error.
core::GenericValue contextValue(const com::ComPtr<core::IContext>& context) {
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(context.get());
  return value ? core::GenericValue(core::Value(value)) : core::GenericValue();
}

core::GenericValue objectValue(IUnknown* object) {
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(object);
  return value ? core::GenericValue(core::Value(value)) : core::GenericValue();
}

// A parameter that was not passed, or was passed as a null pointer, reads as one shared default
// value. Callers can therefore index without checking the count, and a missing argument meets the
// same type checks as a given one. The default is static, so the returned reference stays valid
// after the call.
const core::GenericValue& argument(const std::vector<core::GenericValue*>& params, size_t index) {
  static const core::GenericValue kMissing;
  return index < params.size() && params[index] ? *params[index] : kMissing;
}

/// A date of the whole interval: a Date, set and within the bounds, else the parameter's error.
core::Date wholeIntervalDate(const core::GenericValue& value, int parameter) {
  // A wrong type and a date out of range raise different errors, and both carry the parameter's
  // zero-based position.
  if (!value.isDate()) throw core::parameter_type_mismatch(parameter);
  const core::Date date = value.getDate();
  // The bounds themselves are allowed: a date equal to wholeIntervalMin() or wholeIntervalMax()
  // passes.
  if (date.isEmpty() || date < GanttChart::wholeIntervalMin() ||
      date > GanttChart::wholeIntervalMax())
    throw core::parameter_value_mismatch(parameter);
  return date;
}

}  // namespace

// With false nothing happens at all, which lets a setter store a value that has no effect at
// present. With true, suspended updates hold back only the redraw; the refresh and the notice to
// the site still run at once.
void GanttChart::changeTail(bool refreshChart) {
  if (!refreshChart) return;
  refresh();
  notifySiteChanged();
  if (!m_updatesSuspended) requestRedraw();
}

// Differs from changeTail(true) in that the site is not notified. The methods that add, remove,
// expand or collapse items end with it.
void GanttChart::refreshAndRedraw() {
  refresh();
  if (!m_updatesSuspended) requestRedraw();
}

// A value that is no chart item is a type mismatch, while an item of the wrong store is a value
// mismatch. A series passed where a point is expected falls under the second, because the stores
// are compared by pointer.
com::ComPtr<IChartItem> GanttChart::resolveItemArgument(const core::GenericValue& value,
                                                        IChartItemStore* store, int parameter) {
  com::ComPtr<IChartItem> item = com::queryInterface<IChartItem>(value.getIValue());
  if (!item) throw core::parameter_type_mismatch(parameter);
  // Items of the sample stores and of other charts are refused.
  if (item->getStore() != store) throw core::parameter_value_mismatch(parameter);
  return item;
}

// False means that the number has no row here, and value is then left as it was.
bool GanttChart::getOwnProperty(int32_t prop, core::GenericValue& value) {
  switch (prop) {
    case kPoints:
      // Id 0 stands for the root of the store, as it does in removeChildren(0) for Clear, so the
      // script gets the collection of the top-level items.
      value = itemScriptValue(getPointStore()->getItemCollection(0).get());
      return true;
    case kSeries:
      value = itemScriptValue(getSeriesStore()->getItemCollection(0).get());
      return true;
    case kTitleAreaRow:
      value = contextValue(getAreaContext(kTitleArea));
      return true;
    case kLegendAreaRow:
      value = contextValue(getAreaContext(kLegendArea));
      return true;
    case kPlotAreaRow:
      value = contextValue(getAreaContext(kPlotArea));
      return true;
    case kShowEmptyValues:
      value = core::GenericValue(core::Value(m_showEmptyValues));
      return true;
    case kScaleKeeping:
      putEnumValue(value, ids::kCLSID_GanttChartScaleKeepingManager, m_scaleKeeping);
      return true;
    case kPeriodicVariantUnit:
      putEnumValue(value, ids::kCLSID_TimeScaleUnitTypeManager, m_periodicVariantUnit);
      return true;
    case kPeriodicVariantRepetition:
      value = core::GenericValue(core::Value(core::Numeric(m_periodicVariantRepetition)));
      return true;
    case kAutoDetectWholeInterval:
      value = core::GenericValue(core::Value(m_autoDetectWholeInterval));
      return true;
    case kBeginOfWholeInterval:
      value = core::GenericValue(core::Value(m_beginOfWholeInterval));
      return true;
    case kEndOfWholeInterval:
      value = core::GenericValue(core::Value(m_endOfWholeInterval));
      return true;
    case kIntervalRepresentation:
      putEnumValue(value, ids::kCLSID_GanttChartIntervalRepresentationManager,
                   m_intervalRepresentation);
      return true;
    case kAutoPointText:
      value = core::GenericValue(core::Value(getAutoPointText()));
      return true;
    case kAutoSeriesText:
      value = core::GenericValue(core::Value(getAutoSeriesText()));
      return true;
    case kVerticalStretch:
      putEnumValue(value, ids::kCLSID_GanttChartVerticalStretchManager, m_settings.verticalStretch);
      return true;
    case kVerticalScroll:
      value = core::GenericValue(core::Value(m_settings.verticalScroll));
      return true;
    case kValueTextRepresentation:
      putEnumValue(value, ids::kCLSID_GanttChartValueTextRepresentationManager,
                   m_settings.valueTextRepresentation);
      return true;
    case kBackgroundIntervals:
      value = objectValue(m_members.backgroundIntervals());
      return true;
    case kDataColumns:
      value = objectValue(m_members.dataColumns());
      return true;
    case kIntervalTextRepresentation:
      // The stored number, 0 included: the script sees what was set, not what the version makes of it.
      putEnumValue(value, ids::kCLSID_GanttChartIntervalTextRepresentationManager,
                   getIntervalTextRepresentation(false));
      return true;
    default:
      return false;
  }
}

// The value is converted before anything is stored, so a conversion that throws leaves the setting
// and the picture as they were. False means that the number has no writable row; both ends of the
// whole interval are among those and change through the SetWholeInterval case of callOwnMethod.
bool GanttChart::setOwnProperty(int32_t prop, const core::GenericValue& value) {
  switch (prop) {
    case kShowEmptyValues:
      setShowEmptyValues(booleanOf(value));
      changeTail(true);
      return true;
    case kScaleKeeping:
      setScaleKeeping(enumItemOf(value, ids::kTYPE_GanttChartScaleKeeping));
      changeTail(true);
      return true;
    case kPeriodicVariantUnit:
      setPeriodicVariantUnit(enumItemOf(value, ids::kTYPE_TimeScaleUnitType));
      // The unit counts only while the scale keeping is the period. In another mode it is stored
      // without a refresh or a redraw and takes effect once the mode is switched, which itself
      // refreshes. The repetition below follows the same rule.
      changeTail(m_scaleKeeping == kScaleKeepingPeriod);
      return true;
    case kPeriodicVariantRepetition: {
      const int32_t repetition = numericOf(value).toInt32();
      // Tested while the number is still signed: cast first, -1 would become 4294967295 and pass
      // as a huge repetition. The smallest accepted value is 1.
      if (repetition < 1) throw core::property_value_mismatch();
      setPeriodicVariantRepetition(static_cast<uint32_t>(repetition));
      changeTail(m_scaleKeeping == kScaleKeepingPeriod);
      return true;
    }
    case kAutoDetectWholeInterval:
      setAutoDetectWholeInterval(booleanOf(value));
      changeTail(true);
      return true;
    case kIntervalRepresentation:
      m_intervalRepresentation = enumItemOf(value, ids::kTYPE_GanttChartIntervalRepresentation);
      // This row does not go through changeTail and calls no refresh(). The qualified name calls
      // the base class version directly, passing over an override in a derived class.
      ChartObjectBase::notifyChanged();
      notifySiteChanged();
      if (!m_updatesSuspended) requestRedraw();
      return true;
    case kAutoPointText:
      // The flag lives in the point store, not in the chart, so this row only forwards it and
      // starts no refresh of its own.
      setAutoPointText(booleanOf(value));
      return true;
    case kAutoSeriesText:
      setAutoSeriesText(booleanOf(value));
      return true;
    case kVerticalStretch:
      m_settings.verticalStretch = enumItemOf(value, ids::kTYPE_GanttChartVerticalStretch);
      changeTail(true);
      return true;
    case kVerticalScroll:
      m_settings.verticalScroll = booleanOf(value);
      changeTail(true);
      return true;
    case kValueTextRepresentation:
      m_settings.valueTextRepresentation =
          enumItemOf(value, ids::kTYPE_GanttChartValueTextRepresentation);
      changeTail(true);
      return true;
    case kIntervalTextRepresentation:
      setIntervalTextRepresentation(
          enumItemOf(value, ids::kTYPE_GanttChartIntervalTextRepresentation));
      changeTail(true);
      return true;
    default:
      return false;
  }
}

// Works on the stores from getPointStore and getSeriesStore rather than the active ones, so a
// script reaches the chart's own items even while the sample is shown. The result may be null when
// the caller does not want it, which is why each write to it is guarded. False means an unknown
// method number.
bool GanttChart::callOwnMethod(int32_t method, core::GenericValue* result,
                               const std::vector<core::GenericValue*>& params) {
  IChartItemStore* points = getPointStore();
  IChartItemStore* series = getSeriesStore();
  switch (method) {
    case kGetValue: {
      com::ComPtr<IChartItem> point = resolveItemArgument(argument(params, 0), points, 0);
      com::ComPtr<IChartItem> column = resolveItemArgument(argument(params, 1), series, 1);
      // The same layout as cellKey: point 3 and series 7 give 0x0000000300000007. Both ids come
      // from items already checked against their stores.
      const uint64_t key = (uint64_t{point->getId()} << 32) | column->getId();
      // The last argument asks for the value to be created, so a cell that had no value object yet
      // can still be handed to the script and filled.
      com::ComPtr<IGanttChartValue> value = getValue(key, false, true);
      if (result) *result = objectValue(value.get());
      return true;
    }
    case kSetPoint:
    case kSetSeries: {
      IChartItemStore* store = method == kSetPoint ? points : series;
      // An existing item with this value is reused, otherwise one is added; either way the item is
      // the result. Setting the same point twice therefore does not ask for a second one.
      com::ComPtr<IChartItem> item =
          store->findOrAddItemByValue(argument(params, 0), true, argument(params, 1));
      if (result) *result = itemScriptValue(item.get());
      refreshAndRedraw();
      return true;
    }
    case kPointExpanded:
    case kSeriesExpanded: {
      com::ComPtr<IChartItem> item =
          resolveItemArgument(argument(params, 0), method == kPointExpanded ? points : series, 0);
      if (result) *result = core::GenericValue(core::Value(item->isExpanded()));
      return true;
    }
    case kExpandPoint:
    case kCollapsePoint:
    case kExpandSeries:
    case kCollapseSeries: {
      const bool ofPoints = method == kExpandPoint || method == kCollapsePoint;
      com::ComPtr<IChartItem> item =
          resolveItemArgument(argument(params, 0), ofPoints ? points : series, 0);
      const core::GenericValue& recursive = argument(params, 1);
      // The flag has no default here: anything but a boolean is refused, and that happens before
      // the item is touched.
      if (!recursive.isBoolean()) throw core::parameter_type_mismatch(1);
      // The item is expanded directly and not through setPointExpanded, the place where the host
      // is asked for consent.
      item->expand(method == kExpandPoint || method == kExpandSeries, recursive.getBoolean());
      refreshAndRedraw();
      return true;
    }
    case kShowPointLevel:
    case kShowSeriesLevel: {
      core::Numeric level;
      if (!tryNumericOf(argument(params, 0), level)) throw core::parameter_type_mismatch(0);
      // Checked as a signed number before the cast below, since -1 would turn into level
      // 4294967295. Level 0 is accepted.
      const int32_t levels = level.toInt32();
      if (levels < 0) throw core::parameter_value_mismatch(0);
      (method == kShowPointLevel ? points : series)->showLevel(static_cast<uint32_t>(levels));
      refreshAndRedraw();
      return true;
    }
    case kSetWholeInterval: {
      // Comes before the arguments are looked at: while the interval is detected automatically,
      // the call is refused whatever dates it brings.
      if (m_autoDetectWholeInterval) throwChartError("IDS_FULLINTERVALAUTOMODE");
      const core::Date begin = wholeIntervalDate(argument(params, 0), 0);
      const core::Date end = wholeIntervalDate(argument(params, 1), 1);
      // Equal dates pass, so the interval may have no length. A reversed pair is reported against
      // the second parameter. Both dates are checked before setWholeInterval runs, so a refused
      // call changes neither end.
      if (end < begin) throw core::parameter_value_mismatch(1);
      setWholeInterval(begin, end, false);
      changeTail(true);
      return true;
    }
    case kClear:
      // Series first: their cells' intervals go before the points are removed.
      series->removeChildren(0);
      points->removeChildren(0);
      refreshAndRedraw();
      return true;
    case kFindValueById: {
      // The script must pass the id object itself; a bare number is a type mismatch.
      com::ComPtr<IGanttChartValueID> id = argument(params, 0).queryObject<IGanttChartValueID>();
      if (!id) throw core::parameter_type_mismatch(0);
      // Unlike GetValue, this lookup goes through getValue with creation off, so asking for an
      // unknown id adds no value to the chart.
      com::ComPtr<IGanttChartValue> value = findValueById(id.get(), false);
      if (result) *result = objectValue(value.get());
      return true;
    }
    case kFindIntervalById: {
      com::ComPtr<IGanttChartIntervalID> id =
          argument(params, 0).queryObject<IGanttChartIntervalID>();
      if (!id) throw core::parameter_type_mismatch(0);
      // Looks through the intervals by id alone, without a cell key, and not in the active set, so
      // the sample's intervals are not asked for.
      com::ComPtr<IGanttChartInterval> interval = findIntervalByIdObject(id.get(), false);
      if (result) *result = objectValue(interval.get());
      return true;
    }
    default:
      return false;
  }
}

}  // namespace chart
