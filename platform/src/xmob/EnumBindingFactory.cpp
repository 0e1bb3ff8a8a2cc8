// Bindings of enumerations: an item is written as its English name. The enumeration is learned
// from its value type, found through the host: the type's English name names the XML type, and the
// manager lists the items with their names and numbers.
#include <unordered_map>
#include <vector>

#include "DocumentWriter.h"
#include "XmobErrors.h"
#include "platform/com/Creator.h"
#include "platform/core/EnumBases.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/core/Type.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/XmobServices.h"

namespace xmob {
namespace {

/// The manager of the enumeration of valueType, borrowed (the host owns managers); null when the
/// host has none.
core::IEnumValFactory* managerOf(const CLSID& valueType) {
  // The link's reference ends with this call and the manager is returned without one, so callers
  // use the pointer at once and do not store it. A type without a link also gives null.
  com::ComPtr<core::EnumValTypeLink> link =
      core::Type(valueType).queryType<core::EnumValTypeLink>();
  return link ? link->enumValFactory() : nullptr;
}

// Translates between item numbers and names from two maps filled at construction. Only makeValue
// goes back to the host, because creating an item needs its manager.
class EnumBinding : public com::ObjectRoot<EnumBinding>,
                    public IXmobTypeBinding,
                    public IXmobEnumBinding {
 public:
  EnumBinding(const CLSID& valueType, tql::WString typeName, tql::WString namespaceUri,
              std::vector<std::pair<int32_t, tql::WString>> items)
      : m_valueType(valueType),
        m_typeName(std::move(typeName)),
        m_namespace(std::move(namespaceUri)) {
    // emplace keeps the first entry of a duplicate key. If items A and B both have number 3, then
    // 3 is written as A, while both A and B are read back as 3.
    for (auto& [number, name] : items) {
      m_names.emplace(number, name);
      m_numbers.emplace(std::u16string(name.view()), number);
    }
  }

  HRESULT QueryInterface(const IID& iid, void** out) override = 0;
  uint32_t AddRef() override = 0;
  uint32_t Release() override = 0;

  // The second entry offers IXmobTypeBinding again under a further interface ID.
  static constexpr com::InterfaceEntry<EnumBinding> kInterfaceMap[] = {
      com::entry<EnumBinding, IXmobTypeBinding>(),
      com::entryAs<EnumBinding, IXmobTypeBinding>(ids::kIID_XmobSerializerBinding),
      com::entry<EnumBinding, IXmobEnumBinding>()};

  CLSID getTypeClsid() override { return m_valueType; }
  const tql::WString& getTypeName() override { return m_typeName; }
  const tql::WString& getNamespaceUri() override { return m_namespace; }
  void* getReserved() override { return nullptr; }
  IXmobTypeBinding* getThis() override { return this; }

  // The type check has to come before the data is read, since only an item of m_valueType is known
  // to hold an int32_t there. The name becomes text of the element the caller has open; without
  // one, writeText raises WriterMisuse.
  void write(IXmobSerializer*, IXmobWriter* writer, IXmobWriteContext*,
             const core::Value& value) override {
    core::IValue* object = value.getIValue();
    if (!object || !(object->getTypeCLSID() == m_valueType) || !object->getDataPtr()) {
      tql::WString text(u"the value is not an item of ");
      text += m_typeName;
      throwXmob(ErrorCode::TypeMismatch, text);
    }
    tql::WString name;
    // A number outside the list learned at creation raises an error; it is not written as digits.
    if (!itemName(*static_cast<const int32_t*>(object->getDataPtr()), name))
      throwXmob(ErrorCode::TypeMismatch, u"no item of the enumeration has that number");
    DocumentWriter::from(writer)->writeText(tql::toUtf8(name.view()));
  }

  void read(IXmobSerializer*, IXmobReader*, IXmobReadContext*, core::GenericValue&) override {
    // An item is the text of its element, which the serializer reads before entering it.
    throwXmob(ErrorCode::NotImplemented, u"enumeration items are read through the serializer");
  }

  // On false, name is left as it was, so callers must test the result before using it.
  bool itemName(int32_t item, tql::WString& name) override {
    auto it = m_names.find(item);
    if (it == m_names.end()) return false;
    name = it->second;
    return true;
  }

  // The match is exact: case counts and surrounding spaces are not trimmed. On false, item stays
  // unchanged.
  bool itemNumber(std::u16string_view name, int32_t& item) override {
    auto it = m_numbers.find(std::u16string(name));
    if (it == m_numbers.end()) return false;
    item = it->second;
    return true;
  }

  core::Value makeValue(int32_t item) override {
    // Found anew each time: the host owns the manager and may end it before the registry ends.
    core::IEnumValFactory* manager = managerOf(m_valueType);
    // The item is not checked against m_names; the manager decides. A missing manager gives an
    // empty value, which ends in the same NotImplemented error as a manager that returns no
    // object.
    core::Value value = manager ? manager->getValue(item) : core::Value();
    if (!value.isObject()) {
      tql::WString text(u"the host cannot make items of ");
      text += m_typeName;
      throwXmob(ErrorCode::NotImplemented, text);
    }
    return value;
  }

 private:
  CLSID m_valueType;
  tql::WString m_typeName;
  tql::WString m_namespace;
  // Both maps hold the list as it was when the binding was made; items the host adds later are not
  // found.
  std::unordered_map<int32_t, tql::WString> m_names;
  std::unordered_map<std::u16string, int32_t> m_numbers;
};

class EnumBindingFactory : public com::ObjectRoot<EnumBindingFactory>,
                           public IXmobEnumBindingFactory {
 public:
  static constexpr com::InterfaceEntry<EnumBindingFactory> kInterfaceMap[] = {
      com::entry<EnumBindingFactory, IXmobEnumBindingFactory>()};

  // The result pointer is cleared before the remaining checks, so a failure after the E_POINTER
  // test leaves it null. An enumeration without items still yields a binding, whose lookups all
  // return false.
  HRESULT createEnumBinding(IXmobTypeBinding** binding, std::u16string_view namespaceUri,
                            const CLSID& valueType) override {
    if (!binding) return E_POINTER;
    *binding = nullptr;
    if (namespaceUri.empty()) return E_INVALIDARG;
    return com::hresultOf([&]() -> HRESULT {
      com::ComPtr<core::IType> type = core::Type(valueType).getIType();
      if (!type) return REGDB_E_CLASSNOTREG;
      const char16_t* name = type->getTypeString(0);
      core::IEnumValFactory* manager = managerOf(valueType);
      com::ComPtr<core::IContext> names = com::queryInterface<core::IContext>(manager);
      // A type without a name cannot be bound, because that name becomes the binding's type name.
      if (!name || !*name || !manager || !names) return E_FAIL;
      std::vector<core::Value> values;
      manager->getValues(values);
      std::vector<std::pair<int32_t, tql::WString>> items;
      items.reserve(values.size());
      // Values and names are paired by position: the value at index 2 gets getPropName(2, 0). One
      // item without data or a name fails the whole enumeration, so no partial binding is made.
      for (std::size_t i = 0; i < values.size(); ++i) {
        core::IValue* object = values[i].getIValue();
        const char16_t* itemName = names->getPropName(static_cast<int32_t>(i), 0);
        if (!object || !object->getDataPtr() || !itemName) return E_FAIL;
        // The number comes from the item's data, not from its index. An item at index 0 holding 5
        // is stored under 5.
        items.emplace_back(*static_cast<const int32_t*>(object->getDataPtr()),
                           tql::WString(itemName));
      }
      com::ComPtr<IXmobTypeBinding> made = com::makeObject<EnumBinding, IXmobTypeBinding>(
          valueType, tql::WString(name), tql::WString(namespaceUri), std::move(items));
      *binding = made.detach();
      return S_OK;
    });
  }
};

}  // namespace

com::ComPtr<IXmobEnumBindingFactory> createXmobEnumBindingFactory() {
  return com::makeObject<EnumBindingFactory, IXmobEnumBindingFactory>();
}

}  // namespace xmob
