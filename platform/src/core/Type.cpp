#include "platform/core/Type.h"

#include "platform/core/HostHooks.h"

namespace core {

namespace {
struct PrimitiveType {
  ValueKind kind;
  const CLSID* clsid;
  const char16_t* english;
  const char16_t* russian;
};

constexpr PrimitiveType kPrimitiveTypes[] = {
    {ValueKind::Undefined, &ids::kTYPE_Undefined, u"Undefined", u"Неопределено"},
    {ValueKind::Null, &ids::kTYPE_Null, u"Null", u"Null"},
    {ValueKind::Boolean, &ids::kTYPE_Boolean, u"Boolean", u"Булево"},
    {ValueKind::Numeric, &ids::kTYPE_Number, u"Number", u"Число"},
    {ValueKind::String, &ids::kTYPE_String, u"String", u"Строка"},
    {ValueKind::Date, &ids::kTYPE_Date, u"Date", u"Дата"},
};

const PrimitiveType* findPrimitive(const CLSID& clsid) {
  for (const PrimitiveType& type : kPrimitiveTypes)
    if (*type.clsid == clsid) return &type;
  return nullptr;
}
}  // namespace

Type Type::ofKind(ValueKind kind) {
  for (const PrimitiveType& type : kPrimitiveTypes)
    if (type.kind == kind) return Type(*type.clsid);
  // An object kind names no type by itself.
  throwPlatformError(u"An object value has no type of its own kind: ask the object for its type");
}

ValueKind Type::kind() const {
  const PrimitiveType* primitive = findPrimitive(m_clsid);
  return primitive ? primitive->kind : ValueKind::Object;
}

com::ComPtr<IType> Type::getIType() const {
  if (isPrimitive()) return nullptr;
  return createObject<IType>(m_clsid);
}

tql::WString Type::getTypeString(int32_t language) const {
  if (language < 0 || language > 3) return {};
  if (const PrimitiveType* primitive = findPrimitive(m_clsid))
    return tql::WString((language % 2) == 0 ? primitive->english : primitive->russian);
  com::ComPtr<IType> type = getIType();
  if (!type) return {};
  return tql::WString(type->getTypeString(language));
}

}  // namespace core
