/*
 * Gives values, contexts and types made by the host their default behaviour, which derived classes
 * override where they can do more. The defaults refuse in two ways: conversions and constructors
 * throw, while property access and calls return false. Context definitions are created on first
 * use from a type id and then kept.
 */
#include "platform/core/ContextBases.h"

#include <cstdint>
#include <functional>

#include "platform/core/HostHooks.h"
#include "platform/tql/Utf.h"

namespace core {

namespace {
[[noreturn]] void throwNoConversion(IValue* value, const char16_t* target) {
  // The message names the type by its id, which the value answers even when it has no type object.
  tql::WString message(u"A value of type ");
  message += tql::fromUtf8(com::toString(value->getTypeCLSID()));
  message += u" cannot be converted to ";
  message += target;
  throwPlatformError(message);
}
}  // namespace

// ValueImplBase

ValueImplBase::ValueImplBase() = default;
ValueImplBase::~ValueImplBase() = default;

void ValueImplBase::setIType(IType* type) { m_type = com::ComPtr<IType>(type); }

IType* ValueImplBase::getIType() { return m_type.get(); }

const void* ValueImplBase::getDataPtr() { return nullptr; }

bool ValueImplBase::getBoolean() { throwNoConversion(this, u"Boolean"); }

Numeric ValueImplBase::getNumeric() { throwNoConversion(this, u"Number"); }

// Unlike the other conversions this one does not throw: it gives the type's text, or an empty
// string for a value without a type.
tql::WString ValueImplBase::getString() { return m_type ? m_type->getString() : tql::WString(); }

Date ValueImplBase::getDate() { throwNoConversion(this, u"Date"); }

// Equality is identity: a value equals itself and no other object. A class that overrides this
// must override hashCode too, so that equal values keep equal hashes.
bool ValueImplBase::isEqual(IValue* other) { return other == static_cast<IValue*>(this); }

uint32_t ValueImplBase::hashCode() {
  std::size_t hash = std::hash<const void*>()(static_cast<const IValue*>(this));
  // Folds the upper half into the lower before narrowing, so that both take part:
  // 0x00007F1200001000 becomes 0x00006F12.
  return static_cast<uint32_t>(hash ^ (hash >> 32));
}

// ObjectValueCore

ObjectValueCore::ObjectValueCore() = default;
ObjectValueCore::~ObjectValueCore() = default;

CLSID ObjectValueCore::getTypeCLSID() {
  IType* type = getIType();
  // A value without a type answers an empty id instead of failing.
  return type ? type->getCLSID() : CLSID{};
}

// ContextDefCore, ContextCore

ContextDefCore::ContextDefCore() = default;
ContextDefCore::~ContextDefCore() = default;

ContextCore::ContextCore() = default;
ContextCore::~ContextCore() = default;

IContextDef* ContextCore::getIContextDef() { return nullptr; }
bool ContextCore::getPropVal(int32_t, GenericValue&) { return false; }
bool ContextCore::setPropVal(int32_t, const GenericValue&) { return false; }
bool ContextCore::call(int32_t, GenericValue*, const std::vector<GenericValue*>&) { return false; }

// IContextExtImplBase

IContextExtImplBase::IContextExtImplBase() = default;
IContextExtImplBase::~IContextExtImplBase() = default;

void IContextExtImplBase::setIContextDef(IContextDef* def) {
  m_def = com::ComPtr<IContextDef>(def);
}

IContextDef* IContextExtImplBase::getIContextDef() {
  // A value made by the host rather than by its type learns its definition from its type id.
  if (!m_def) m_def = createObject<IContextDef>(getTypeCLSID());
  return m_def.get();
}

bool IContextExtImplBase::getPropVal(int32_t, GenericValue&) { return false; }
bool IContextExtImplBase::setPropVal(int32_t, const GenericValue&) { return false; }
bool IContextExtImplBase::call(int32_t, GenericValue*, const std::vector<GenericValue*>&) {
  return false;
}

// ContextDefExternBase

ContextDefExternBase::ContextDefExternBase(const CLSID& type) : m_type(type) {}
ContextDefExternBase::~ContextDefExternBase() = default;

IContextDef* ContextDefExternBase::getIContextDef() {
  // Uses the type id fixed at construction, and otherwise creates and keeps the definition in the
  // same way as IContextExtImplBase.
  if (!m_def) m_def = createObject<IContextDef>(m_type);
  return m_def.get();
}

bool ContextDefExternBase::getPropVal(int32_t, GenericValue&) { return false; }
bool ContextDefExternBase::setPropVal(int32_t, const GenericValue&) { return false; }
bool ContextDefExternBase::call(int32_t, GenericValue*, const std::vector<GenericValue*>&) {
  return false;
}

// ObjectTypeCore

ObjectTypeCore::ObjectTypeCore() = default;
ObjectTypeCore::~ObjectTypeCore() = default;

int32_t ObjectTypeCore::getTypeCode() { return static_cast<int32_t>(ValueKind::Object); }

// ValueImplBase::getString hands this text on, so a value of such a type reads as its type name
// unless it overrides that.
tql::WString ObjectTypeCore::getString() { return tql::WString(getTypeString(0)); }

bool ObjectTypeCore::isCOMType() { return true; }

bool ObjectTypeCore::isValueMutable() { return true; }

// Null means that the type makes no value by itself; a caller has to check for it.
com::ComPtr<IValue> ObjectTypeCore::createIValue() { return nullptr; }

// Says no for any argument, in line with ctor below, which throws. A type with a constructor
// overrides both.
bool ObjectTypeCore::hasCtor(int32_t) { return false; }

com::ComPtr<IValue> ObjectTypeCore::ctor(const std::vector<GenericValue*>&) {
  tql::WString message(u"The type ");
  message += tql::WString(getTypeString(0));
  message += u" has no constructor";
  throwPlatformError(message);
}

}  // namespace core
