#include "enums/EnumManager.h"

#include "enums/EnumCatalogue.h"

namespace chart {

namespace {
// The resource bundle that holds the presentation texts of every item.
constexpr char kPresentationBundle[] = "chart";
}  // namespace

EnumManager::EnumManager(const EnumerationDescriptor& enumeration)
    : core::EnumValManagerBase(enumeration.factoryType, enumeration.valueType, enumeration.itemTable->items,
                               enumeration.itemTable->keys, kPresentationBundle) {}

}  // namespace chart
