/*
 * Holds a key and a value together behind IValuePair, with createValuePairInstance as the way to
 * make one.
 */
#include "platform/core/ValuePair.h"

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"

namespace core {

namespace {

class ValuePair : public com::ObjectRoot<ValuePair>, public IValuePair {
 public:
  static constexpr com::InterfaceEntry<ValuePair> kInterfaceMap[] = {
      com::entry<ValuePair, IValuePair>()};

  // Replaces both halves together. Until the first call both are default values, that is
  // Undefined; the getters hand out copies.
  void set(const Value& key, const Value& value) override {
    m_key = key;
    m_value = value;
  }
  Value getKey() override { return m_key; }
  Value getValue() override { return m_value; }

 private:
  Value m_key;
  Value m_value;
};

}  // namespace

HRESULT createValuePairInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ValuePair, com::Aggregation::None>::create(outer, iid, out);
}

}  // namespace core
