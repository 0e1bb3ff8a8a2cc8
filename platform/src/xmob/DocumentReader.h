#pragma once
// The pull reader of the services: walks one document element by element and resolves every
// element to a property of the object type entered last.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "TypeTable.h"
#include "platform/xmob/XMOBException.h"
#include "platform/xmob/XmlPullReader.h"

namespace xmob {

class DocumentReader;

/// Internal access from IXmobReader to the reader object, for the value codecs.
struct IXmobReaderInternal : IUnknown {
  static constexpr IID iid = com::guid("{ABF444C1-6FE8-428E-8D70-B062E853F3A4}");
  virtual DocumentReader* self() = 0;

 protected:
  ~IXmobReaderInternal() = default;
};

class DocumentReader : public com::ObjectRoot<DocumentReader>,
                       public IXmobReader,
                       public IXmobReaderInternal {
 public:
  explicit DocumentReader(std::shared_ptr<TypeTable> table);
  /// Starts reading document, standing on its root element. Raises xml2::XMLException for a
  /// document refused at its start. Called once, right after creation.
  void open(std::string document);

  HRESULT QueryInterface(const IID& iid, void** out) override = 0;
  uint32_t AddRef() override = 0;
  uint32_t Release() override = 0;

  static constexpr com::InterfaceEntry<DocumentReader> kInterfaceMap[] = {
      com::entry<DocumentReader, IXmobReader>(), com::entry<DocumentReader, IXmobReaderInternal>()};

  // IXmobReader
  void moveNext(int32_t flags, int32_t reserved) override;
  int32_t nodeKind() override { return m_kind; }
  bool isProperty() override { return m_kind == kNodeElement && m_property; }
  int32_t propertyIndex() override { return isProperty() ? m_property->number() : -1; }
  IXmobProperty* currentProperty() override {
    return m_kind == kNodeElement ? m_property : nullptr;
  }
  IXmobType* currentPropertyDescriptor() override {
    return m_kind == kNodeElement ? m_descriptor : nullptr;
  }
  xml2::Position position() override { return m_pull->position(); }
  tql::WString nodeName() override;
  uint64_t elementNumber() override {
    return m_kind == kNodeElement ? m_pull->startElementNumber() : 0;
  }
  xml2::Position elementPosition(uint64_t number) override {
    return number == 0 ? m_pull->position() : m_pull->startElementPosition(number);
  }
  DocumentReader* self() override { return this; }

  /// Our reader behind reader; raises XMOBException (InvalidArgument) for a foreign one.
  static DocumentReader* from(IXmobReader* reader);

  // For the codecs, at the start of an element.
  /// True when the element is marked xsi:nil="true".
  bool isNil() const { return m_isNil; }
  /// currentPropertyDescriptor as the registry's own object.
  XmobTypeObject* currentDescriptorObject() const {
    return m_kind == kNodeElement ? m_descriptorObject : nullptr;
  }
  /// True when the element names its value's type itself (xsi:type).
  bool hasTypeTag() const { return m_hasTypeTag; }
  /// The element's text content, then moves past the element. A child element raises
  /// XMOBException (TypeMismatch). The text lives until the next read.
  const std::string& readText();
  /// The current element's attribute without namespace (or in the platform's value namespace).
  std::optional<std::string> attribute(std::string_view localName) const;
  std::optional<std::string> coreAttribute(std::string_view localName) const;
  /// The local name and namespace of the current element.
  std::string_view localName() const { return m_pull->localName(); }
  std::string_view namespaceUri() const { return m_pull->namespaceUri(); }
  std::shared_ptr<TypeTable> table() const { return m_table; }

  /// Raises XMOBException of code at the current position; argument names what was wrong.
  [[noreturn]] void fail(ErrorCode code, const tql::WString& argument);
  /// The element whose text readText read last, for a message about it after more was read.
  struct ValueMark {
    int32_t line = 0;
    std::string_view localName;
  };
  ValueMark lastValue() const { return ValueMark{m_valueLine, m_valueName}; }
  /// As fail, at the element of mark.
  [[noreturn]] void failAt(const ValueMark& mark, ErrorCode code, const tql::WString& argument);
  /// As fail, at the element whose text readText read last.
  [[noreturn]] void failAtValue(ErrorCode code, const tql::WString& argument) {
    failAt(lastValue(), code, argument);
  }

 private:
  struct Frame {
    XmobTypeObject* objectType;  // null: the content has no numbered properties
  };
  struct CacheKey {
    const void* type;
    const char* name;
    const char* ns;
    bool operator==(const CacheKey&) const = default;
  };
  struct CacheKeyHash {
    std::size_t operator()(const CacheKey& k) const {
      std::size_t h = std::hash<const void*>()(k.type);
      h ^= std::hash<const void*>()(k.name) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
      h ^= std::hash<const void*>()(k.ns) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
      return h;
    }
  };

  /// Moves the pull reader to the next node that matters and describes it.
  void settle();
  /// Sets the node kind and forgets the property and type descriptors of the last element.
  void standOutsideProperty(int32_t kind);
  void describeElement();
  XmobPropertyObject* lookupProperty(XmobTypeObject* type);
  XmobTypeObject* resolveTypeTag(const std::string& qualifiedName);
  void skipElement();

  std::shared_ptr<TypeTable> m_table;
  // Made by open, which the creation function calls before handing the reader out.
  std::unique_ptr<XmlPullReader> m_pull;
  int32_t m_kind = kNodeNone;
  std::vector<Frame> m_frames;
  XmobPropertyObject* m_property = nullptr;
  IXmobType* m_descriptor = nullptr;
  XmobTypeObject* m_descriptorObject = nullptr;
  // Keeps the root's or a tagged element's type alive while the reader stands on it.
  com::ComPtr<XmobTypeObject> m_heldType;
  bool m_isNil = false;
  bool m_hasTypeTag = false;
  std::unordered_map<CacheKey, XmobPropertyObject*, CacheKeyHash> m_propertyCache;
  /// In front of the map: entries of m_propertyCache by their hash, the last one of each slot.
  struct RecentProperty {
    CacheKey key{};
    XmobPropertyObject* property = nullptr;
  };
  static constexpr std::size_t kRecentProperties = 64;
  std::array<RecentProperty, kRecentProperties> m_recentProperties{};
  /// Type tags resolved lately, by their text: a prefix names the same namespace while the
  /// declarations in scope stay the same.
  struct TagCache {
    uint64_t scope;
    std::string qualifiedName;
    com::ComPtr<XmobTypeObject> type;
  };
  static constexpr std::size_t kRecentTags = 8;
  std::vector<TagCache> m_recentTags;
  std::size_t m_nextRecentTag = 0;
  std::string m_text;
  int32_t m_valueLine = 0;
  std::string_view m_valueName;
};

}  // namespace xmob
