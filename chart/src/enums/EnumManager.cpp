#include "enums/EnumManager.h"

#include "enums/EnumCatalogue.h"
#include "module/ModuleStatics.h"

namespace chart {

EnumManager::EnumManager(const EnumerationDescriptor& enumeration)
    : core::EnumValManagerBase(enumeration.factoryType, enumeration.valueType,
                               enumeration.itemTable->items, enumeration.itemTable->keys,
                               kModuleName) {}

}  // namespace chart
