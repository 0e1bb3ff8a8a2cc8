// The own script rows of a dendrogram: its collections, areas and settings, "Clear" and "SetItem".
#include <cmath>

#include "chartobject/ChartItemCollection.h"
#include "dendrogram/Dendrogram.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/Exception.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// The numbers by which the script rows reach getOwnProperty and setOwnProperty as prop; both
// switch on them, so a number and its case have to change together.
enum OwnProperty : int32_t {
  kItems = 0,
  kLinks = 1,
  kTitleAreaRow = 2,
  kPlotAreaRow = 3,
  kOrientation = 4,
  kScaleKeeping = 5,
  kScaleItemCount = 6,
  kItemMinWidth = 7,
  kAutoItemText = 8,
};

// Method numbers for callOwnMethod, counted apart from the properties: 0 is Clear here but the
// item collection there.
enum OwnMethod : int32_t {
  kClear = 0,
  kSetItem = 1,
};

// Wraps a context for script by asking it for its IValue interface; a context that does not answer
// with one gives an empty value instead of an error.
core::GenericValue contextValue(const com::ComPtr<core::IContext>& context) {
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(context.get());
  return value ? core::GenericValue(core::Value(value)) : core::GenericValue();
}

}  // namespace

// False means that prop is none of the rows here, and value is then left untouched.
bool Dendrogram::getOwnProperty(int32_t prop, core::GenericValue& value) {
  switch (prop) {
    case kItems:
      value = itemScriptValue(m_itemStore->getItemCollection(0).get());
      return true;
    case kLinks:
      value = itemScriptValue(m_linkStore->getItemCollection(0).get());
      return true;
    case kTitleAreaRow:
      value = contextValue(getAreaContext(kTitleArea));
      return true;
    case kPlotAreaRow:
      value = contextValue(getAreaContext(kPlotArea));
      return true;
    case kOrientation:
      putEnumValue(value, ids::kCLSID_DendrogramOrientationManager, m_orientation);
      return true;
    case kScaleKeeping:
      putEnumValue(value, ids::kCLSID_DendrogramScaleKeepingManager, m_scaleKeeping);
      return true;
    case kScaleItemCount:
      value = core::GenericValue(core::Value(core::Numeric(m_scaleItemCount)));
      return true;
    case kItemMinWidth:
      value = core::GenericValue(core::Value(core::Numeric(m_itemMinWidth)));
      return true;
    case kAutoItemText:
      value = core::GenericValue(core::Value(getAutoItemText()));
      return true;
    default:
      return false;
  }
}

// Also returns false for the rows that can only be read (both collections and both areas), not
// just for unknown numbers. A refused value raises before its member is assigned, so the earlier
// setting stays.
bool Dendrogram::setOwnProperty(int32_t prop, const core::GenericValue& value) {
  switch (prop) {
    case kOrientation:
      m_orientation = enumItemOf(value, ids::kTYPE_DendrogramOrientation);
      break;
    case kScaleKeeping:
      m_scaleKeeping = enumItemOf(value, ids::kTYPE_DendrogramScaleKeeping);
      break;
    case kScaleItemCount: {
      const int32_t count = numericOf(value).toInt32();
      // Tested while still signed: -1 cast to uint32_t would become 4294967295 and pass as a huge
      // count.
      if (count < 1) throw core::property_value_mismatch();
      m_scaleItemCount = static_cast<uint32_t>(count);
      break;
    }
    case kItemMinWidth: {
      // The test is put as !(width >= 1.0) and not as width < 1.0 because every ordered comparison
      // with NaN is false: 0.5 fails either form, NaN is refused only by this one.
      const double width = numericOf(value).toDouble();
      // Beyond the double range the width would be an infinity, which the XML form cannot carry.
      if (!(width >= 1.0) || std::isinf(width)) throw core::property_value_mismatch();
      m_itemMinWidth = width;
      break;
    }
    case kAutoItemText:
      setAutoItemText(booleanOf(value));
      return true;
    default:
      return false;
  }
  // Reached only by the cases that end in break, once their member holds the new value, so the
  // refresh works with that value.
  refresh();
  notifySiteChanged();
  requestRedraw();
  return true;
}

// False means that method is neither of the two rows; result is written by SetItem only.
bool Dendrogram::callOwnMethod(int32_t method, core::GenericValue* result,
                               const std::vector<core::GenericValue*>& params) {
  switch (method) {
    case kClear:
      // Links first: removing the items would remove the links one by one.
      m_linkStore->removeChildren(0);
      m_itemStore->removeChildren(0);
      refresh();
      return true;
    case kSetItem: {
      // A missing or null first argument counts as an empty value, so the store is asked for the
      // item of that value.
      const core::Value given =
          params.empty() || !params[0] ? core::Value() : core::Value(*params[0]);
      com::ComPtr<IChartItem> item = m_itemStore->findOrAddItemByValue(given, false, core::Value());
      // Result is null when the caller wants no return value; the item is found or added all the
      // same.
      if (result) *result = itemScriptValue(item.get());
      refresh();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace chart
