#pragma once
// Shared test fixtures: a toy bound type with three numbered properties, its binding, and a
// registry loaded with the test package through a directory resolver.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/com/Creator.h"
#include "platform/core/ContextBases.h"
#include "platform/xmob/XmobServices.h"

namespace xmob::test {

inline constexpr const char16_t* kTestNamespace = u"urn:test:8.2/data/chart";
inline constexpr CLSID kToyType = com::guid("{CC9BEE9C-021D-4876-BA98-12C7EFBEEF36}");

struct ToyFields {
  int32_t count = 0;
  tql::WString title;
  bool enabled = false;
  friend bool operator==(const ToyFields&, const ToyFields&) = default;
};

/// The toy's model interface.
struct IToy : IUnknown {
  static constexpr IID iid = com::guid("{DCDA8510-C7C0-4DDB-B15E-1904E935CFE2}");
  virtual ToyFields& fields() = 0;

 protected:
  ~IToy() = default;
};

/// A toy value object: its fields are public, so tests set and compare them directly.
class ToyValue : public com::ObjectRoot<ToyValue>, public core::ValueImplBase, public IToy {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override = 0;
  uint32_t AddRef() override = 0;
  uint32_t Release() override = 0;
  static constexpr com::InterfaceEntry<ToyValue> kInterfaceMap[] = {
      com::entry<ToyValue, core::IValue>(), com::entry<ToyValue, IToy>()};
  CLSID getTypeCLSID() override { return kToyType; }
  ToyFields& fields() override { return m_fields; }

 private:
  ToyFields m_fields;
};

inline core::Value makeToy(const ToyFields& fields) {
  com::ComPtr<core::IValue> value = com::makeObject<ToyValue, core::IValue>();
  value.as<IToy>()->fields() = fields;
  return core::Value(value);
}

/// The toy's fields; raises when value holds no toy.
inline ToyFields toyOf(const core::Value& value) {
  com::ComPtr<IToy> toy = value.queryObject<IToy>();
  if (!toy) throw std::runtime_error("not a toy");
  return toy->fields();
}

/// The toy's binding, written the way a module writes one: it counts no references and ends through
/// the lifetime interface.
class ToyBinding final : public IXmobTypeBinding, public IXmobDisposable {
 public:
  static IXmobTypeBinding* create() { return memx_new<ToyBinding>(); }

  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  CLSID getTypeClsid() override { return kToyType; }
  const tql::WString& getTypeName() override { return m_name; }
  const tql::WString& getNamespaceUri() override { return m_namespace; }
  void* getReserved() override { return nullptr; }
  IXmobTypeBinding* getThis() override { return this; }
  void write(IXmobSerializer* serializer, IXmobWriter* writer, IXmobWriteContext* context,
             const core::Value& value) override;
  void read(IXmobSerializer* serializer, IXmobReader* reader, IXmobReadContext* context,
            core::GenericValue& result) override;
  void destroy() override;

  /// Bindings made and not yet destroyed.
  static int32_t liveCount();

  ToyBinding();
  ~ToyBinding();

 private:
  tql::WString m_name{u"Toy"};
  tql::WString m_namespace{kTestNamespace};
};

inline constexpr CLSID kSampleType = com::guid("{F1F2EC3D-98FD-4A79-B607-9E1AE6F3F072}");

/// One property of a sample: its number, its value and the write mode.
struct SampleEntry {
  int32_t number = 0;
  core::Value value;
  int32_t mode = kWriteDeclared;
};

/// A value that writes any list of properties of the "Sample" type, in list order, and reads back
/// every property element it meets in document order (another element is a read error): a probe of
/// the serializer's codecs.
struct ISample : IUnknown {
  static constexpr IID iid = com::guid("{7B337681-A746-4804-80BB-47E3313B8824}");
  virtual std::vector<SampleEntry>& entries() = 0;

 protected:
  ~ISample() = default;
};

core::Value makeSample(std::vector<SampleEntry> entries);
std::vector<SampleEntry> sampleOf(const core::Value& value);

/// A registry with the test package, the toy binding and the chm prefix.
com::ComPtr<IXmobTypeRegistry> makeTestRegistry();

/// Writes value as a document and returns its text.
std::string writeDocument(IXmobTypeRegistry* registry, const core::Value& value,
                          bool indent = true);
/// Reads a document into value (left as it was on failure).
void readDocument(IXmobTypeRegistry* registry, std::string document, core::Value& value);

}  // namespace xmob::test
