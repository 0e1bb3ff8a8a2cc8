// The own script rows of a pivot chart: its areas, data source, show modes, scale keeping, type,
// field-area look and field collections, and "Refresh".
#include <cmath>

#include "module/ChartException.h"
#include "module/MethodIndexCache.h"
#include "pivot/PivotChart.h"
#include "pivot/PivotSourceTranslatorException.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/Exception.h"
#include "platform/host/PivotSource.h"
#include "script/ValueTypeSupport.h"
#include "script/chart/ChartTypeObject.h"

namespace chart {

namespace {

// These numbers are the property indexes that both switches below receive. Rows 15 to 17 have no
// name here but belong to the run from kFieldsRow to kAttributesRow, which must stay unbroken and
// in the order of kCollectionOfRow.
enum OwnProperty : int32_t {
  kTitleAreaRow = 0,
  kLegendAreaRow = 1,
  kPlotAreaRow = 2,
  kDataSource = 3,
  kPointsValuesShowMode = 4,
  kSeriesValuesShowMode = 5,
  kScaleKeeping = 6,
  kValueCount = 7,
  kValueMinWidth = 8,
  kPivotChartTypeRow = 9,
  kFieldAreasTransparent = 10,
  kFieldAreasBackColor = 11,
  kFieldAreasTextColor = 12,
  kShowFields = 13,
  kFieldsRow = 14,
  kAttributesRow = 18,
};

enum OwnMethod : int32_t { kRefresh = 0 };

/// The collection kind of each of the rows Fields, Points, Series, Resources and Attributes.
constexpr PivotCollectionKind kCollectionOfRow[] = {
    PivotCollectionKind::Fields, PivotCollectionKind::Points, PivotCollectionKind::Series,
    PivotCollectionKind::Resources, PivotCollectionKind::Attributes};

// constinit makes the compiler refuse any initialisation at run time, so the cache is ready before
// other static objects can use it.
constinit MethodIndexCache g_methodKindCache;

// A context that does not offer IValue becomes a default GenericValue, and the property read still
// counts as answered.
core::GenericValue contextValue(const com::ComPtr<core::IContext>& context) {
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(context.get());
  return value ? core::GenericValue(core::Value(value)) : core::GenericValue();
}

}  // namespace

// The description array is built once, on the first call, and shared by all charts. Without a
// context definition the answer is -1.
int32_t PivotChart::getMethodParamDescriptions(int32_t method, int32_t,
                                               core::ContextVariantInfo* info) {
  static const MethodParamDescription described[] = {getPictureParamDescription()};
  core::IContextDef* definition = contextDefinition();
  if (!definition) return -1;
  return describeMethodParams(*definition, g_methodKindCache, described, method, info);
}

// The common ending for properties that setOwnProperty stores straight into a member: the chart is
// refreshed first, then the site is told of the change.
void PivotChart::storedAndRefreshed() {
  refresh();
  notifySiteChanged();
}

// Answers true for each row handled here, even when the object behind it is missing and value ends
// up empty. False means the index is not one of these rows, and value is then unchanged.
bool PivotChart::getOwnProperty(int32_t prop, core::GenericValue& value) {
  switch (prop) {
    case kTitleAreaRow:
      value = contextValue(getAreaContext(kTitleArea));
      return true;
    case kLegendAreaRow:
      value = contextValue(getAreaContext(kLegendArea));
      return true;
    case kPlotAreaRow:
      value = contextValue(getAreaContext(kPlotArea));
      return true;
    case kDataSource: {
      // A source that does not offer IValue reads as an empty value, the same as having none.
      com::ComPtr<core::IValue> source = com::queryInterface<core::IValue>(getDataSource());
      value = source ? core::GenericValue(core::Value(source)) : core::GenericValue();
      return true;
    }
    case kPointsValuesShowMode:
      putEnumValue(value, ids::kCLSID_PivotChartValuesShowModeManager, getPointsValuesShowMode());
      return true;
    case kSeriesValuesShowMode:
      putEnumValue(value, ids::kCLSID_PivotChartValuesShowModeManager, getSeriesValuesShowMode());
      return true;
    case kScaleKeeping:
      putEnumValue(value, ids::kCLSID_PivotChartScaleKeepingManager, m_horizontalScaleKeeping);
      return true;
    case kValueCount:
      // The setter below admits only counts of 1 or more, so a count stored there survives the
      // unsigned cast unchanged.
      value = core::GenericValue(
          core::Value(core::Numeric(static_cast<uint32_t>(m_horizontalScaleValueCount))));
      return true;
    case kValueMinWidth:
      value = core::GenericValue(core::Value(core::Numeric(m_horizontalScaleValueMinWidth)));
      return true;
    case kPivotChartTypeRow:
      putEnumValue(value, ids::kCLSID_PivotChartTypeManager, m_pivotChartType);
      return true;
    case kFieldAreasTransparent:
      value = core::GenericValue(core::Value(m_fieldAreasTransparent));
      return true;
    case kFieldAreasBackColor:
      putColorValue(value, m_fieldAreasBackColor);
      return true;
    case kFieldAreasTextColor:
      putColorValue(value, m_fieldAreasTextColor);
      return true;
    case kShowFields:
      value = core::GenericValue(core::Value(m_showFields));
      return true;
    default:
      break;
  }
  // This range check guards the array index that follows. Row 14 reads entry 0, Fields; row 16
  // reads entry 2, Series; row 18 reads entry 4, Attributes.
  if (prop < kFieldsRow || prop > kAttributesRow) return false;
  com::ComPtr<core::IContext> collection;
  m_dataModel->getCollection(collection, static_cast<int32_t>(kCollectionOfRow[prop - kFieldsRow]));
  value = contextValue(collection);
  return true;
}

// A case that breaks has only stored a member and relies on storedAndRefreshed() at the end. A
// case that returns true has handed the value to another method and skips that ending. A new
// property has to pick one of the two.
bool PivotChart::setOwnProperty(int32_t prop, const core::GenericValue& value) {
  switch (prop) {
    case kDataSource: {
      const core::Value given(value);
      com::ComPtr<host::IPivotSource> source;
      source = given.queryObject<host::IPivotSource>();
      // Work that may reach the data source runs inside translatingSourceErrors, here and for the
      // show modes and Refresh.
      translatingSourceErrors([&] { setDataSource(source.get()); });
      return true;
    }
    case kPointsValuesShowMode: {
      // The conversion stands outside the wrapper, so an error over an unsuitable value does not
      // pass through the source translation.
      const int32_t mode = enumItemOf(value, ids::kTYPE_PivotChartValuesShowMode);
      translatingSourceErrors([&] { applyPointsValuesShowMode(mode, true); });
      return true;
    }
    case kSeriesValuesShowMode: {
      const int32_t mode = enumItemOf(value, ids::kTYPE_PivotChartValuesShowMode);
      translatingSourceErrors([&] { applySeriesValuesShowMode(mode, true); });
      return true;
    }
    case kScaleKeeping:
      m_horizontalScaleKeeping = enumItemOf(value, ids::kTYPE_PivotChartScaleKeeping);
      break;
    case kValueCount: {
      const int32_t count = integerOf(numericOf(value));
      // Thrown before the assignment, so after 0 or a negative count the old value is still in
      // force and nothing is refreshed.
      if (count < 1) throw core::property_value_mismatch();
      m_horizontalScaleValueCount = count;
      break;
    }
    case kValueMinWidth: {
      // The negated comparison below also refuses NaN, for which a plain width < 1.0 would be
      // false. A width of 1.0 is accepted, 0.5 is not.
      const double width = numericOf(value).toDouble();
      // Beyond the double range the width would be an infinity, which neither this property
      // nor the XML form can give back.
      if (!(width >= 1.0) || std::isinf(width)) throw core::property_value_mismatch();
      m_horizontalScaleValueMinWidth = width;
      break;
    }
    case kPivotChartTypeRow:
      // The value is converted before applyPivotChartType is entered, so a conversion that throws
      // leaves the present type alone.
      applyPivotChartType(enumItemOf(value, ids::kTYPE_PivotChartType), true);
      return true;
    case kFieldAreasTransparent:
      m_fieldAreasTransparent = booleanOf(value);
      break;
    case kFieldAreasBackColor:
      m_fieldAreasBackColor = colorOf(value);
      break;
    case kFieldAreasTextColor:
      m_fieldAreasTextColor = colorOf(value);
      break;
    case kShowFields:
      setShowFields(booleanOf(value));
      return true;
    default:
      // The three area rows and the five collection rows end here too: they can be read through
      // getOwnProperty but not assigned.
      return false;
  }
  storedAndRefreshed();
  return true;
}

// Refresh takes no arguments and gives no result, so both remaining parameters are ignored. It
// runs refreshData(), unlike the property setters, which end in refresh(). Any other index answers
// false with nothing done.
bool PivotChart::callOwnMethod(int32_t method, core::GenericValue*,
                               const std::vector<core::GenericValue*>&) {
  if (method != kRefresh) return false;
  translatingSourceErrors([&] { refreshData(); });
  return true;
}

}  // namespace chart
