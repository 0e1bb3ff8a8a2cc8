#include "platform/core/TypeValue.h"

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ContextBases.h"

namespace core {

namespace {

class TypeValue : public com::ObjectRoot<TypeValue>, public ValueImplBase, public ITypeValue {
 public:
  static constexpr com::InterfaceEntry<TypeValue> kInterfaceMap[] = {
      com::entry<TypeValue, ITypeValue>(), com::entry<TypeValue, IValue>()};

  Type getType() override { return m_type; }
  void setType(const Type& type) { m_type = type; }

  CLSID getTypeCLSID() override { return ids::kTYPE_TypeValue; }
  tql::WString getString() override { return m_type.getTypeString(0); }
  bool isEqual(IValue* other) override {
    com::ComPtr<ITypeValue> theirs = com::queryInterface<ITypeValue>(other);
    return theirs && theirs->getType() == m_type;
  }
  uint32_t hashCode() override { return m_type.getCLSID().Data1; }

 private:
  Type m_type;
};

}  // namespace

HRESULT createTypeValueInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<TypeValue, com::Aggregation::None>::create(outer, iid, out);
}

com::ComPtr<ITypeValue> makeTypeValue(const Type& type) {
  com::ComPtr<ITypeValue> value = com::makeObject<TypeValue, ITypeValue>();
  static_cast<TypeValue*>(value.get())->setType(type);
  return value;
}

}  // namespace core
