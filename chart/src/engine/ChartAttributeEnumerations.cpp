/*
 * Checks stored numbers against the items of the system enumerations; holdsEnumerationItems
 * applies isEnumerationItem to each setting of a list.
 */
#include "engine/ChartAttributeEnumerations.h"

#include "enums/EnumCatalogue.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/PlatformEnumerations.h"

namespace chart {

bool isEnumerationItem(const CLSID& valueType, int32_t number) {
  // The data table's alignment is the platform's own enumeration.
  if (valueType == ids::kTYPE_Alignment)
    return number >= core::kAlignmentAuto && number <= core::kAlignmentRight;
  for (const EnumerationDescriptor& enumeration : kEnumerations) {
    if (enumeration.valueType != valueType) continue;
    for (const core::EnumValItem& item : enumeration.itemTable->items)
      if (item.number() == number) return true;
    // A value type has one table, so once it is found without the number the search ends.
    return false;
  }
  return false;
}

bool holdsEnumerationItems(std::initializer_list<StoredEnumeration> settings) {
  // A value equal to fresh passes without being an item; with no fresh value the comparison is
  // unequal for every number, so only an item passes.
  for (const StoredEnumeration& setting : settings)
    if (setting.value != setting.fresh && !isEnumerationItem(setting.valueType, setting.value))
      return false;
  return true;
}

}  // namespace chart
