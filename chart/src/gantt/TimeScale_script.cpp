// A time scale as scripts see it: its properties read and written by number.
#include "gantt/TimeScale.h"

#include "gantt/TimeScaleItemsObject.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/Exception.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

constexpr int32_t kTopLocation = 0;
constexpr int32_t kBottomLocation = 1;

}  // namespace

// Returns false for a number it does not know and leaves value untouched then. Colours and the
// location go through helpers, while the flag is assigned as it is.
bool TimeScale::getPropVal(int32_t prop, core::GenericValue& value) {
  switch (prop) {
    case kLocationProperty:
      putEnumValue(value, ids::kCLSID_TimeScalePositionManager, m_location);
      return true;
    case kItemsProperty: {
      if (!m_items) {
        // Built at the first read and kept in m_items, so later reads hand out the same object.
        // m_items is set last: if creation throws, it stays null and the next read tries again.
        com::ComPtr<TimeScaleItemsBinding> items =
            createProcessObject<TimeScaleItemsBinding>(ids::kCLSID_TimeScaleItems);
        if (!items) throwChartError("IDS_TIMESCALE_ERR_NOTCREATED");
        items->setOwnerScale(this);
        m_items = com::ComPtr<IUnknown>(items.get());
      }
      value.assign(com::queryInterface<core::IValue>(m_items.get()).get());
      return true;
    }
    case kTransparentProperty:
      value.assign(m_isTransparent);
      return true;
    case kBackColorProperty:
      putColorValue(value, m_backColor);
      return true;
    case kTextColorProperty:
      putColorValue(value, m_textColor);
      return true;
    default:
      return false;
  }
}

// The items cannot be replaced here, so their number ends in the default branch and returns false.
bool TimeScale::setPropVal(int32_t prop, const core::GenericValue& value) {
  switch (prop) {
    case kLocationProperty: {
      const int32_t location = enumItemOf(value, ids::kTYPE_TimeScalePosition);
      // Without side positions, 0 and 1 stay as they are and any other item becomes 1, the bottom.
      m_location = m_sidePositionsAllowed || location == kTopLocation ? location : kBottomLocation;
      // This case returns at once, so it skips the fireAppearanceChanged that the other properties
      // reach.
      levelsChanged();
      return true;
    }
    case kTransparentProperty:
      // Tested before the assignment, so a wrong type leaves the flag unchanged.
      if (!value.isBoolean()) throw core::property_type_mismatch();
      m_isTransparent = value.getBoolean();
      break;
    case kBackColorProperty:
      m_backColor = colorOf(value);
      break;
    case kTextColorProperty:
      m_textColor = colorOf(value);
      break;
    default:
      return false;
  }
  fireAppearanceChanged();
  return true;
}

}  // namespace chart
