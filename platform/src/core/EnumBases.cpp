#include "platform/core/EnumBases.h"

#include <algorithm>
#include <functional>
#include <mutex>

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/HostHooks.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/tql/Utf.h"

namespace core {

namespace {

/// The platform's standard item value.
class StandardEnumValue : public com::ObjectRoot<StandardEnumValue>,
                          public EnumValValueBase,
                          public ValueCopy {
 public:
  static constexpr com::InterfaceEntry<StandardEnumValue> kInterfaceMap[] = {
      com::entry<StandardEnumValue, IValue>(), com::entry<StandardEnumValue, ValueSerializer>(),
      com::entry<StandardEnumValue, DefaultValueQuery>(),
      com::entry<StandardEnumValue, ValueCopy>()};

  StandardEnumValue(const EnumValItem& item, const CLSID& typeId)
      : EnumValValueBase(item), m_typeId(typeId) {}

  CLSID getTypeCLSID() override { return m_typeId; }
  com::ComPtr<IUnknown> copy() override {
    // Item values never change, so the copy is the value itself.
    return com::ComPtr<IUnknown>(static_cast<IValue*>(this));
  }

 private:
  CLSID m_typeId;
};

tql::WString numberText(int32_t number) { return tql::fromUtf8(std::to_string(number)); }

}  // namespace

com::ComPtr<IValue> makeEnumValue(const EnumValItem& item, IType* type, const CLSID& typeId) {
  com::ComPtr<IValue> value = com::makeObject<StandardEnumValue, IValue>(item, typeId);
  static_cast<StandardEnumValue*>(value.get())->setIType(type);
  return value;
}

// EnumValValueBase

EnumValValueBase::EnumValValueBase(const EnumValItem& item) : m_item(item) {}
EnumValValueBase::~EnumValValueBase() = default;

void EnumValValueBase::setPresentation(std::string_view bundle, std::string_view key, bool flag) {
  m_bundle.assign(bundle);
  m_key.assign(key);
  m_flag = flag;
}

const void* EnumValValueBase::getDataPtr() { return m_item.numberPtr(); }

tql::WString EnumValValueBase::getString() {
  if (!m_key.empty()) return loadText(m_bundle, m_key);
  return tql::WString(m_item.termString(0));
}

bool EnumValValueBase::isEqual(IValue* other) {
  if (!other) return false;
  if (other == static_cast<IValue*>(this)) return true;
  if (other->getTypeCLSID() != getTypeCLSID()) return false;
  // Values of one enumeration type all carry their item number as their data.
  const void* data = other->getDataPtr();
  return data && *static_cast<const int32_t*>(data) == m_item.number();
}

uint32_t EnumValValueBase::hashCode() {
  std::size_t hash =
      std::hash<GUID>()(getTypeCLSID()) ^ (static_cast<std::size_t>(m_item.number()) * 0x9E3779B1u);
  return static_cast<uint32_t>(hash ^ (hash >> 32));
}

void EnumValValueBase::serialize(IOutPersistenceStorage& storage) {
  ListOutStream& stream = *storage.getListStream();
  stream.putBeginOfList();
  stream.put(m_item.number());
  stream.putEndOfList();
}

bool EnumValValueBase::isDefaultValue() {
  com::ComPtr<EnumValTypeLink> link = com::queryInterface<EnumValTypeLink>(getIType());
  IEnumValFactory* factory = link ? link->enumValFactory() : nullptr;
  if (!factory) return m_item.number() == 0;
  Value defaultValue = factory->getDefaultValue();
  IValue* object = defaultValue.getIValue();
  return object && isEqual(object);
}

// EnumValTypeBase

EnumValTypeBase::EnumValTypeBase(const CLSID& manager, int32_t flags) : m_manager(manager) {
  if (flags != 0) throwPlatformError(u"Unknown flags for an enumeration value type");
}

EnumValTypeBase::~EnumValTypeBase() = default;

bool EnumValTypeBase::isValueMutable() { return false; }

com::ComPtr<IValue> EnumValTypeBase::createIValue() {
  IEnumValFactory* factory = enumValFactory();
  if (!factory) return nullptr;
  return com::ComPtr<IValue>(factory->getDefaultValue().getIValue());
}

bool EnumValTypeBase::hasCtor(int32_t) { return false; }

com::ComPtr<IValue> EnumValTypeBase::deserialize(IInPersistenceStorage& storage) {
  ListInStream& stream = *storage.getListStream();
  stream.getBeginOfList();
  const int32_t number = stream.getInt();
  stream.skipListContent();
  stream.getEndOfList();
  IEnumValFactory* factory = enumValFactory();
  if (!factory)
    throwPlatformError(u"Cannot read an enumeration value: the enumeration is not registered");
  com::ComPtr<IValue> value(factory->getValue(number).getIValue());
  if (!value)
    throwPlatformError(u"Damaged stream: the enumeration has no item number " + numberText(number));
  return value;
}

IEnumValFactory* EnumValTypeBase::enumValFactory() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Managers count no references: the pointer stays valid while the host keeps the manager.
  if (!m_factory) m_factory = createObject<IEnumValFactory>(m_manager).get();
  return m_factory;
}

// EnumValFactoryTypeBase

EnumValFactoryTypeBase::EnumValFactoryTypeBase(const CLSID& manager) : m_manager(manager) {}
EnumValFactoryTypeBase::~EnumValFactoryTypeBase() = default;

void EnumValFactoryTypeBase::initEnumValFactoryType(const char16_t* name0, const char16_t* name1,
                                                    const char16_t* name2, const char16_t* name3) {
  m_names[0] = name0;
  m_names[1] = name1;
  m_names[2] = name2;
  m_names[3] = name3;
}

const char16_t* EnumValFactoryTypeBase::getTypeString(int32_t language) {
  return language >= 0 && language < 4 ? m_names[language] : nullptr;
}

bool EnumValFactoryTypeBase::isValueMutable() { return false; }

com::ComPtr<IValue> EnumValFactoryTypeBase::createIValue() {
  return createObject<IValue>(m_manager);
}

bool EnumValFactoryTypeBase::isPropDeprecated(int32_t prop) {
  com::ComPtr<IContextDefExt> ext = com::queryInterface<IContextDefExt>(forwardTarget());
  return ext && ext->getPropCatagory(prop, IContextDefExt::Category::Deprecated);
}

IContextDef* EnumValFactoryTypeBase::forwardTarget() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_context) m_context = createObject<IContext>(m_manager).get();
  return m_context;
}

// EnumValManagerBase

EnumValManagerBase::EnumValManagerBase(const CLSID& factoryType, const CLSID& valueType,
                                       std::span<const EnumValItem> items,
                                       std::span<const EnumPresentationKey> keys,
                                       std::string_view bundle)
    : m_factoryType(factoryType) {
  com::ComPtr<IType> type = createObject<IType>(valueType);
  m_entries.reserve(items.size());
  for (const EnumValItem& item : items)
    m_entries.push_back({item, makeEnumValue(item, type.get(), valueType)});

  m_byNumber.resize(m_entries.size());
  for (std::size_t i = 0; i < m_byNumber.size(); ++i) m_byNumber[i] = i;
  std::stable_sort(m_byNumber.begin(), m_byNumber.end(), [this](std::size_t a, std::size_t b) {
    return m_entries[a].item.number() < m_entries[b].item.number();
  });
  for (std::size_t i = 1; i < m_byNumber.size(); ++i)
    if (m_entries[m_byNumber[i]].item.number() == m_entries[m_byNumber[i - 1]].item.number())
      throwPlatformError(u"Two items of an enumeration have the number " +
                         numberText(m_entries[m_byNumber[i]].item.number()));

  for (const EnumPresentationKey& row : keys) {
    if (!row.key) break;
    if (const Entry* entry = findNumber(row.number))
      static_cast<EnumValValueBase*>(entry->value.get())->setPresentation(bundle, row.key, false);
  }

  m_names.initPropsCache(this);
  m_names.initMethodsCache(this);
}

EnumValManagerBase::~EnumValManagerBase() = default;

const EnumValManagerBase::Entry* EnumValManagerBase::findNumber(int32_t number) const {
  auto it = std::lower_bound(
      m_byNumber.begin(), m_byNumber.end(), number,
      [this](std::size_t index, int32_t n) { return m_entries[index].item.number() < n; });
  if (it == m_byNumber.end() || m_entries[*it].item.number() != number) return nullptr;
  return &m_entries[*it];
}

CLSID EnumValManagerBase::getTypeCLSID() { return m_factoryType; }

int32_t EnumValManagerBase::getNProps() { return static_cast<int32_t>(m_entries.size()); }

const char16_t* EnumValManagerBase::getPropName(int32_t prop, int32_t language) {
  if (prop < 0 || prop >= getNProps()) return nullptr;
  return m_entries[static_cast<std::size_t>(prop)].item.termString(language);
}

bool EnumValManagerBase::isPropWritable(int32_t) { return false; }

int32_t EnumValManagerBase::findProp(std::u16string_view name) {
  return m_names.findProp(this, name);
}

int32_t EnumValManagerBase::findMethod(std::u16string_view name) {
  return m_names.findMethod(this, name);
}

IContextDef* EnumValManagerBase::getIContextDef() { return this; }

bool EnumValManagerBase::getPropVal(int32_t prop, GenericValue& value) {
  if (prop < 0 || prop >= getNProps()) return false;
  value.assign(m_entries[static_cast<std::size_t>(prop)].value);
  return true;
}

com::ComPtr<IUnknown> EnumValManagerBase::copy() {
  return com::ComPtr<IUnknown>(static_cast<IValue*>(this));
}

Value EnumValManagerBase::getValue(int32_t number) {
  const Entry* entry = findNumber(number);
  return entry ? Value(entry->value) : Value();
}

Value EnumValManagerBase::getDefaultValue() {
  if (const Entry* entry = findNumber(0)) return Value(entry->value);
  return m_entries.empty() ? Value() : Value(m_entries.front().value);
}

void EnumValManagerBase::getValues(std::vector<Value>& values) {
  values.clear();
  values.reserve(m_entries.size());
  for (const Entry& entry : m_entries) values.emplace_back(entry.value);
}

com::ComPtr<CollectionEnumerator> EnumValManagerBase::newEnumerator() {
  return makeContextEnumerator(this);
}

bool EnumValManagerBase::isPropDeprecated(int32_t prop) {
  return prop >= 0 && prop < getNProps() &&
         m_entries[static_cast<std::size_t>(prop)].item.deprecated();
}

}  // namespace core
