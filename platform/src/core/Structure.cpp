#include "platform/core/Structure.h"

#include <utility>
#include <vector>

#include "ValueListForm.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/Terms.h"
#include "platform/tql/StringUtil.h"

namespace core {

namespace {

constexpr int32_t kStructureFormVersion = 0;

class Structure : public com::ObjectRoot<Structure>,
                  public ValueImplBase,
                  public ContextCore,
                  public IStructure,
                  public ValueCopy,
                  public PersistentObject {
 public:
  static constexpr com::InterfaceEntry<Structure> kInterfaceMap[] = {
      com::entry<Structure, IStructure>(), com::entry<Structure, IValue>(),
      com::entry<Structure, IContext>(), com::entry<Structure, ValueCopy>(),
      com::entry<Structure, PersistentObject>()};

  // IStructure
  int32_t getCount() override { return static_cast<int32_t>(m_entries.size()); }
  void insert(std::u16string_view key, const Value& value) override {
    insertInto(m_entries, key, value);
  }
  bool property(std::u16string_view key, Value& value) override {
    const Entry* entry = find(key);
    if (!entry) return false;
    value = entry->value;
    return true;
  }
  bool remove(std::u16string_view key) override {
    Entry* entry = find(key);
    if (!entry) return false;
    m_entries.erase(m_entries.begin() + (entry - m_entries.data()));
    return true;
  }
  void clear() override { m_entries.clear(); }
  tql::WString keyAt(int32_t index) override { return m_entries[checked(index)].key; }
  Value valueAt(int32_t index) override { return m_entries[checked(index)].value; }

  // IContext: the keys are the properties.
  int32_t getNProps() override { return getCount(); }
  const char16_t* getPropName(int32_t prop, int32_t language) override {
    if (prop < 0 || prop >= getCount() || language < 0 || language > 3) return nullptr;
    return m_entries[static_cast<std::size_t>(prop)].key.c_str();
  }
  bool isPropWritable(int32_t prop) override { return prop >= 0 && prop < getCount(); }
  int32_t findProp(std::u16string_view name) override {
    const Entry* entry = find(name);
    return entry ? static_cast<int32_t>(entry - m_entries.data()) : -1;
  }
  IContextDef* getIContextDef() override { return this; }
  bool getPropVal(int32_t prop, GenericValue& value) override {
    if (prop < 0 || prop >= getCount()) return false;
    value.assign(m_entries[static_cast<std::size_t>(prop)].value);
    return true;
  }
  bool setPropVal(int32_t prop, const GenericValue& value) override {
    if (prop < 0 || prop >= getCount()) return false;
    m_entries[static_cast<std::size_t>(prop)].value = value;
    return true;
  }

  CLSID getTypeCLSID() override { return ids::kTYPE_Structure; }

  com::ComPtr<IUnknown> copy() override {
    com::ComPtr<IStructure> copy = makeStructure();
    static_cast<Structure*>(copy.get())->m_entries = m_entries;
    return copy;
  }

  HRESULT getClassID(CLSID* out) override { return answerClassID(out, ids::kCLSID_Structure); }
  HRESULT save(IOutPersistenceStorage* storage) override {
    return saveVersionedList(storage, kStructureFormVersion, [&](ListOutStream&) {
      std::vector<const Value*> values;
      values.reserve(m_entries.size() * 2);
      // Keys go as string values, so that keys and values share one sequence form.
      std::vector<Value> keys;
      keys.reserve(m_entries.size());
      for (const Entry& entry : m_entries) keys.emplace_back(entry.key);
      for (std::size_t i = 0; i < m_entries.size(); ++i) {
        values.push_back(&keys[i]);
        values.push_back(&m_entries[i].value);
      }
      saveValueSequence(*storage, values);
    });
  }
  HRESULT load(IInPersistenceStorage* storage) override {
    // Every version so far has the same items.
    return loadVersionedList(
        storage, [&](ListInStream&, int32_t) { return loadValueSequence(*storage); },
        [&](std::vector<Value> values) {
          if (values.size() % 2 != 0)
            throwPlatformError(u"Damaged stream: a structure key without its value");
          std::vector<Entry> staged;
          for (std::size_t i = 0; i < values.size(); i += 2) {
            if (!values[i].isString())
              throwPlatformError(u"Damaged stream: a structure key that is not a string");
            insertInto(staged, values[i].getString(), values[i + 1]);
          }
          m_entries.swap(staged);
        });
  }

 private:
  struct Entry {
    tql::WString key;
    Value value;
  };

  static Entry* findIn(std::vector<Entry>& entries, std::u16string_view key) {
    for (Entry& entry : entries)
      if (compare_nocase(entry.key.view(), key) == 0) return &entry;
    return nullptr;
  }
  static void insertInto(std::vector<Entry>& entries, std::u16string_view key, const Value& value) {
    if (!is_valid_name(key))
      throwPlatformError(u"A structure key must be a name: " + tql::WString(key));
    if (Entry* entry = findIn(entries, key)) {
      entry->value = value;
      return;
    }
    entries.push_back({tql::WString(key), value});
  }
  Entry* find(std::u16string_view key) { return findIn(m_entries, key); }
  std::size_t checked(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_entries.size())
      throwPlatformError(collect_error_bad_index());
    return static_cast<std::size_t>(index);
  }

  std::vector<Entry> m_entries;
};

}  // namespace

HRESULT createStructureInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<Structure, com::Aggregation::None>::create(outer, iid, out);
}

com::ComPtr<IStructure> makeStructure() { return com::makeObject<Structure, IStructure>(); }

}  // namespace core
