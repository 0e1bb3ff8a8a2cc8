/*
 * Keeps an ordered list of values, each with a name, a title and a field, and offers it to scripts
 * as an indexed and enumerable collection. Native callers fetch whole items through getItemAt,
 * while script access by index sees only the value of an item. Instances are made through
 * createValueListInstance, as the class itself is local here.
 */
#include "platform/core/ValueList.h"

#include <vector>

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"

namespace core {

namespace {

class ValueList : public com::ObjectRoot<ValueList>,
                  public ValueImplBase,
                  public IValueList,
                  public IndexedCollectionAccess,
                  public CollectionEnumerable {
 public:
  static constexpr com::InterfaceEntry<ValueList> kInterfaceMap[] = {
      com::entry<ValueList, IValueList>(), com::entry<ValueList, IValue>(),
      com::entry<ValueList, IndexedCollectionAccess>(),
      com::entry<ValueList, CollectionEnumerable>()};

  int32_t getCount() override { return static_cast<int32_t>(m_items.size()); }
  // Appends without looking for an equal name or value, so duplicates stay and the index follows
  // the order of adding.
  void add(const tql::WString& name, const tql::WString& title, const Value& value,
           FieldId field) override {
    m_items.push_back(ValueListItem{name, title, value, field});
  }
  void reset() override { m_items.clear(); }
  // On an index out of range, returns false and leaves item as it was.
  bool getItemAt(int32_t index, ValueListItem& item) override {
    if (index < 0 || static_cast<std::size_t>(index) >= m_items.size()) return false;
    item = m_items[static_cast<std::size_t>(index)];
    return true;
  }

  // Unlike getItemAt, reports an index out of range by setting Undefined.
  void getItem(GenericValue& value, uint32_t index) override {
    if (index < m_items.size())
      value.assign(m_items[index].value);
    else
      value.setUndefined();
  }

  com::ComPtr<CollectionEnumerator> newEnumerator() override {
    return makeCollectionEnumerator(this);
  }

  CLSID getTypeCLSID() override { return ids::kTYPE_ValueList; }

 private:
  std::vector<ValueListItem> m_items;
};

}  // namespace

HRESULT createValueListInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ValueList, com::Aggregation::None>::create(outer, iid, out);
}

}  // namespace core
