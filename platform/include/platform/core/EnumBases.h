#pragma once
// Bases of script enumerations. One enumeration is three registered classes and the values of its
// items: the value type (whose values the items are), the manager (the enumeration as a whole:
// it owns one value object per item, hands out the value of an item number and shows the items as
// read-only properties) and the factory type (the manager's type). EnumClasses.h assembles them
// from a table of items.
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/core/Collections.h"
#include "platform/core/ContextBases.h"
#include "platform/core/ContextDefCached.h"
#include "platform/core/ContextDefExtBase.h"
#include "platform/core/Terms.h"
#include "platform/core/Value.h"
#include "platform/core/ValueInterfaces.h"

namespace core {

/// One item: its number (what properties store; not its position), its name and whether it is
/// deprecated. The name pair is borrowed from static storage.
class EnumValItem {
 public:
  constexpr EnumValItem(int32_t number, const TermPair* name, bool deprecated = false)
      : m_number(number), m_name(name), m_deprecated(deprecated) {}

  constexpr int32_t number() const { return m_number; }
  constexpr const TermPair* name() const { return m_name; }
  constexpr bool deprecated() const { return m_deprecated; }
  /// The item's name in a name language (term_string); the empty text for an item without name.
  const char16_t* termString(int32_t language) const {
    return m_name ? term_string(*m_name, language) : u"";
  }
  /// The address of the number: what an item's value gives as its data.
  const int32_t* numberPtr() const { return &m_number; }

 private:
  int32_t m_number;
  const TermPair* m_name;
  bool m_deprecated;
};

/// A row of an enumeration's presentation table: the UI-text key of an item's presentation.
struct EnumPresentationKey {
  int32_t number;
  const char* key;
};

/// The values of an enumeration by item number.
struct IEnumValFactory : IUnknown {
  static constexpr IID iid = ids::kIID_IEnumValFactory;
  /// The value of the item with that number; Undefined when no item has it.
  virtual Value getValue(int32_t number) = 0;
  /// The value of item 0, or of the first item when no item has the number 0.
  virtual Value getDefaultValue() = 0;
  /// Replaces the contents of values with every item's value in display order.
  virtual void getValues(std::vector<Value>& values) = 0;

 protected:
  ~IEnumValFactory() = default;
};

/// How an enumeration's value type reaches the enumeration's values.
struct EnumValTypeLink : IUnknown {
  static constexpr IID iid = ids::kIID_EnumValTypeLink;
  /// The manager, borrowed (managers count no references); null when the host has none.
  virtual IEnumValFactory* enumValFactory() = 0;

 protected:
  ~EnumValTypeLink() = default;
};

/// Marks a factory type (no operations).
struct EnumFactoryTypeMarker : IUnknown {
  static constexpr IID iid = ids::kIID_EnumFactoryTypeMarker;

 protected:
  ~EnumFactoryTypeMarker() = default;
};

/// An item's value: the item (its number is the value's data), its type and its presentation.
/// Values of one type are equal when their numbers are; they write their number as their stored
/// form, which their type reads back.
class PLATFORM_API EnumValValueBase : public ObjectValueCore,
                                      public ValueSerializer,
                                      public DefaultValueQuery {
 public:
  const EnumValItem& item() const { return m_item; }
  /// The presentation is the UI text of key in bundle; flag goes with the reference to the host's
  /// text lookup. Without a key the presentation is the item's English name.
  void setPresentation(std::string_view bundle, std::string_view key, bool flag);
  const std::string& presentationBundle() const { return m_bundle; }
  const std::string& presentationKey() const { return m_key; }
  bool presentationFlag() const { return m_flag; }

  const void* getDataPtr() override;
  tql::WString getString() override;
  bool isEqual(IValue* other) override;
  uint32_t hashCode() override;
  /// Writes one list: int32 item number.
  void serialize(IOutPersistenceStorage& storage) override;
  /// True for the enumeration's default value (item 0 or the first item); without a reachable
  /// manager, for item 0.
  bool isDefaultValue() override;

 protected:
  explicit EnumValValueBase(const EnumValItem& item);
  ~EnumValValueBase();

 private:
  EnumValItem m_item;
  std::string m_bundle;
  std::string m_key;
  bool m_flag = false;
};

/// The value type of an enumeration: its values are immutable, it has no constructor, a new value
/// is the default value, and it reads stored values back through the manager (obtained by CLSID
/// through the host on first use).
class PLATFORM_API EnumValTypeBase : public ObjectTypeCore,
                                     public ValueDeserializer,
                                     public EnumValTypeLink {
 public:
  bool isValueMutable() override;
  com::ComPtr<IValue> createIValue() override;
  bool hasCtor(int32_t paramCount) override;
  /// Reads the list EnumValValueBase::serialize writes; a number no item has, or no manager,
  /// raises core::Exception.
  com::ComPtr<IValue> deserialize(IInPersistenceStorage& storage) override;
  IEnumValFactory* enumValFactory() override;

  const CLSID& managerCLSID() const { return m_manager; }

 protected:
  /// flags: 0 (no other value is defined; others raise core::Exception).
  EnumValTypeBase(const CLSID& manager, int32_t flags);
  ~EnumValTypeBase();

 private:
  CLSID m_manager;
  // Type objects are shared between threads; the manager is found once. The host owns it.
  std::mutex m_mutex;
  IEnumValFactory* m_factory = nullptr;
};

/// The type of an enumeration's manager: named by the four names it is given, its definition is
/// the manager's (the items as properties), and its new value is the manager.
class PLATFORM_API EnumValFactoryTypeBase : public ObjectTypeCore,
                                            public ContextDefForwarding<IContextDef>,
                                            public ContextDefExtBase,
                                            public EnumFactoryTypeMarker {
 public:
  /// The type names in the name languages 0..3 (borrowed, static storage).
  void initEnumValFactoryType(const char16_t* name0, const char16_t* name1, const char16_t* name2,
                              const char16_t* name3);
  const char16_t* getTypeString(int32_t language) override;
  bool isValueMutable() override;
  com::ComPtr<IValue> createIValue() override;
  bool isPropDeprecated(int32_t prop) override;

  const CLSID& managerCLSID() const { return m_manager; }

 protected:
  explicit EnumValFactoryTypeBase(const CLSID& manager);
  ~EnumValFactoryTypeBase();
  IContextDef* forwardTarget() override;
  IContextDef* contextDefinition() override { return forwardTarget(); }

 private:
  CLSID m_manager;
  const char16_t* m_names[4] = {};
  std::mutex m_mutex;
  // Borrowed: the host owns the manager.
  IContext* m_context = nullptr;
};

/// The manager of an enumeration, apart from QueryInterface and its lifetime: it holds the value
/// objects in display order and by number, and answers IValue (type id: the factory type),
/// IContext (the items as read-only properties), ValueCopy (itself), IEnumValFactory,
/// CollectionEnumerable and IContextDefExt (names; category Deprecated from the items).
class PLATFORM_API EnumValManagerBase : public ValueImplBase,
                                        public ContextCore,
                                        public ValueCopy,
                                        public IEnumValFactory,
                                        public CollectionEnumerable,
                                        public ContextDefExtBase,
                                        public TypeObjectLifetime {
 public:
  CLSID getTypeCLSID() override;

  int32_t getNProps() override;
  /// The name of the item at that position; null outside the items.
  const char16_t* getPropName(int32_t prop, int32_t language) override;
  bool isPropWritable(int32_t prop) override;
  int32_t findProp(std::u16string_view name) override;
  int32_t findMethod(std::u16string_view name) override;
  /// The manager itself, borrowed.
  IContextDef* getIContextDef() override;
  /// The value of the item at that position; false (value untouched) outside the items.
  bool getPropVal(int32_t prop, GenericValue& value) override;

  com::ComPtr<IUnknown> copy() override;

  Value getValue(int32_t number) override;
  Value getDefaultValue() override;
  void getValues(std::vector<Value>& values) override;

  com::ComPtr<CollectionEnumerator> newEnumerator() override;

  bool isPropDeprecated(int32_t prop) override;

 protected:
  /// items in display order (numbers distinct, else core::Exception); each value is made by
  /// makeValue with the value type obtained through the host by valueType (none without host),
  /// then given its presentation key from keys (rows up to one with a null key; rows whose number
  /// no item has change nothing).
  EnumValManagerBase(const CLSID& factoryType, const CLSID& valueType,
                     std::span<const EnumValItem> items, std::span<const EnumPresentationKey> keys,
                     std::string_view bundle);
  ~EnumValManagerBase();
  IContextDef* contextDefinition() override { return this; }

 private:
  struct Entry {
    EnumValItem item;
    com::ComPtr<IValue> value;
  };
  const Entry* findNumber(int32_t number) const;

  CLSID m_factoryType;
  // Display order; a lookup by number is a binary search over m_byNumber.
  std::vector<Entry> m_entries;
  std::vector<std::size_t> m_byNumber;
  ContextDefCached m_names;
};

/// Makes the platform's standard value object of an item: an EnumValValueBase whose type is type
/// (may be null) and whose type id is typeId. Raises std::bad_alloc when out of memory.
PLATFORM_API com::ComPtr<IValue> makeEnumValue(const EnumValItem& item, IType* type,
                                               const CLSID& typeId);

}  // namespace core
