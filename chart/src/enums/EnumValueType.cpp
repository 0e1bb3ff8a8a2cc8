#include "enums/EnumValueType.h"

#include "enums/EnumCatalogue.h"

namespace chart {

namespace {
// The platform base takes flags that describe further values; system enumerations have none.
constexpr int32_t kNoFurtherValues = 0;
}  // namespace

EnumValueType::EnumValueType(const EnumerationDescriptor& enumeration)
    : core::EnumValTypeBase(enumeration.manager, kNoFurtherValues), m_enumeration(enumeration) {}

CLSID EnumValueType::getCLSID() { return m_enumeration.valueType; }

const char16_t* EnumValueType::getTypeString(int32_t language) {
  return m_enumeration.typeName(language);
}

}  // namespace chart
