#include "enums/EnumerationsContextTypeObject.h"

#include "enums/EnumCatalogue.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {
const EnumerationDescriptor* enumerationAt(int32_t prop) {
  return prop >= 0 && prop < kEnumerationCount ? &kEnumerations[prop] : nullptr;
}
}  // namespace

EnumerationsContextTypeObject::EnumerationsContextTypeObject() {
  m_names.initPropsCache(this);
  m_names.initMethodsCache(this);
}

int32_t EnumerationsContextTypeObject::getNProps() { return kEnumerationCount; }

const char16_t* EnumerationsContextTypeObject::getPropName(int32_t prop, int32_t language) {
  const EnumerationDescriptor* enumeration = enumerationAt(prop);
  return enumeration ? enumeration->typeName(language) : nullptr;
}

bool EnumerationsContextTypeObject::isPropWritable(int32_t) { return false; }

int32_t EnumerationsContextTypeObject::findProp(std::u16string_view name) {
  return m_names.findProp(this, name);
}

int32_t EnumerationsContextTypeObject::findMethod(std::u16string_view name) {
  return m_names.findMethod(this, name);
}

bool EnumerationsContextTypeObject::getPropTypePattern(int32_t prop,
                                                       core::TypeDomainPattern& pattern) {
  const EnumerationDescriptor* enumeration = enumerationAt(prop);
  if (!enumeration) return false;
  pattern = core::TypeDomainPattern(enumeration->factoryType);
  return true;
}

bool EnumerationsContextTypeObject::getDefaultTypeProvided(int32_t prop,
                                                           core::TypeDomainPattern& pattern) {
  const EnumerationDescriptor* enumeration = enumerationAt(prop);
  if (!enumeration) return false;
  pattern = core::TypeDomainPattern(enumeration->valueType);
  return true;
}

HRESULT createEnumerationsContextTypeObject(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<EnumerationsContextTypeObject>(outer, iid, out);
}

}  // namespace chart
