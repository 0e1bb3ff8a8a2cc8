/*
 * Describes the chart's line styles to the host from the enumeration catalogue instead of a table
 * of its own. The class and kind descriptions both start from lineTypeEnumeration; terms come from
 * the catalogue's items, and UI texts from the string bundle. registerLineStyles makes the
 * provider and hands it to the process's registry.
 */
#include "module/ChartLineTypeProvider.h"

#include <string_view>

#include "enums/EnumCatalogue.h"
#include "module/ChartStrings.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ServiceIds.h"

namespace chart {

namespace {
constexpr int32_t kNoLineAttribute = 1;
constexpr int32_t kLineAttribute = 50;

// The line kinds are the items of the catalogue's "ChartLineType" enumeration.
const EnumerationDescriptor* lineTypeEnumeration() {
  for (const EnumerationDescriptor& enumeration : kEnumerations)
    if (enumeration.valueType == ids::kTYPE_ChartLineType) return &enumeration;
  return nullptr;
}

std::string_view presentationKey(const EnumItemTable& table, int32_t number) {
  // The key is tested first because a string_view can't be built from a null pointer. A number
  // without a key gives an empty view.
  for (const core::EnumPresentationKey& key : table.keys)
    if (key.key && key.number == number) return key.key;
  return {};
}

const core::EnumValItem* itemOf(const EnumItemTable& table, int32_t number) {
  for (const core::EnumValItem& item : table.items)
    if (item.number() == number) return &item;
  return nullptr;
}
}  // namespace

void ChartLineTypeProvider::describeClass(host::LineStyleClassDescription& description) {
  description.classId = ids::kCLSID_ChartLineStyleClass;
  description.valueType = ids::kTYPE_ChartLineType;
  if (const EnumerationDescriptor* enumeration = lineTypeEnumeration()) {
    description.englishName = tql::WString(enumeration->typeName(core::kTermLanguageEnglish));
    description.russianName = tql::WString(enumeration->typeName(core::kTermLanguageRussian));
  }
  description.uiName = loadChartString("IDS_CHARTLINESCLASS_NAME");
  description.uiDescription = loadChartString("IDS_CHARTLINESCLASS_DESC");
}

int32_t ChartLineTypeProvider::getKind(int32_t index) {
  // List positions and kind values coincide, so describeKind uses this check for kinds too: 4
  // stays 4, while -1 and 6 become 1.
  return index >= 0 && index < kKindCount ? index : kSolid;
}

void ChartLineTypeProvider::describeKind(int32_t kind,
                                         host::LineStyleKindDescription& description) {
  const EnumerationDescriptor* enumeration = lineTypeEnumeration();
  if (!enumeration) return;
  const EnumItemTable& table = *enumeration->itemTable;
  const core::EnumValItem* item = itemOf(table, getKind(kind));
  // Covers a kind within range for which the catalogue has no item; if Solid is missing too, the
  // description is left untouched.
  if (!item) item = itemOf(table, kSolid);
  if (!item) return;
  description.englishTerm = tql::WString(item->termString(core::kTermLanguageEnglish));
  description.russianTerm = tql::WString(item->termString(core::kTermLanguageRussian));
  // Key and attribute follow the number of the item found, not the kind asked for, so all fields
  // agree after a fallback. Kind 9 gets Solid's terms, Solid's text and attribute 50.
  description.uiText = loadChartString(presentationKey(table, item->number()));
  description.uiTextAgain = description.uiText;
  description.attribute = item->number() == 0 ? kNoLineAttribute : kLineAttribute;
}

void registerLineStyles(core::MODX_Process* process) {
  com::ComPtr<host::LineStyleProvider> provider =
      com::makeObject<ChartLineTypeProvider, host::LineStyleProvider>();
  host::LineStyleRegistry* registry =
      process ? process->getServiceAs<host::LineStyleRegistry>(ids::kSID_LineStyleRegistry)
              : nullptr;
  if (registry) registry->registerProvider(provider.get());
}

}  // namespace chart
