/*
 * Binds the platform's factory-type base to one catalogue row: the base receives the manager's
 * CLSID and the four type names, while getCLSID answers with the factory type's own CLSID.
 */
#include "enums/EnumFactoryType.h"

#include "enums/EnumCatalogue.h"

namespace chart {

EnumFactoryType::EnumFactoryType(const EnumerationDescriptor& enumeration)
    : core::EnumValFactoryTypeBase(enumeration.manager), m_enumeration(enumeration) {
  initEnumValFactoryType(enumeration.typeName(core::kTermLanguageEnglish),
                         enumeration.typeName(core::kTermLanguageRussian),
                         enumeration.typeName(core::kTermLanguageAliasEnglish),
                         enumeration.typeName(core::kTermLanguageAliasRussian));
}

CLSID EnumFactoryType::getCLSID() { return m_enumeration.factoryType; }

}  // namespace chart
