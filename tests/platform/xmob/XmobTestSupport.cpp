/*
 * Supplies the tests with two type bindings, a registry that knows them and helpers that write and
 * read a document. The Toy binding maps a fixed set of typed fields to property numbers, while the
 * Sample binding carries a free list of numbered values. Tests get a registry from
 * makeTestRegistry and pass it to writeDocument or readDocument. When writing, a binding looks up
 * its type through the serializer and hands each property back to it; when reading, it collects
 * the properties and puts a new value into the result.
 */
#include "XmobTestSupport.h"

#include <atomic>

#include "platform/host/DirectoryResolver.h"
#include "platform/tql/Utf.h"

namespace xmob::test {
namespace {

// Raised by the constructor and lowered by the destructor, so a count back at its earlier value
// shows that the bindings made in between are gone.
std::atomic<int32_t> g_liveBindings{0};

// write asks the type for its properties by these numbers and read recognises the elements by
// them, so both must go on using the same ones.
constexpr int32_t kCount = 7;
constexpr int32_t kTitle = 2;
constexpr int32_t kEnabled = 5;

// Reports the reader's position at the time of the call, so it has to be called before the reader
// moves past the offending node.
[[noreturn]] void throwReadError(IXmobReader* reader) {
  com::ComPtr<IXmobErrorService> errors = createXmobErrorService();
  throw makeXmobException(toInt(ErrorCode::ReadError), errors->describeReadError(reader, {}),
                          nullptr, reader->position());
}

// Takes the position as an argument because a wrong type shows only after the value was read, when
// the reader has moved on.
[[noreturn]] void throwReadTypeError(IXmobTypeBinding* binding, IXmobReader* reader,
                                     xml2::Position where) {
  com::ComPtr<IXmobErrorService> errors = createXmobErrorService();
  throw makeXmobException(toInt(ErrorCode::TypeMismatch),
                          errors->describeReadTypeError(binding, reader, {}), nullptr, where);
}

}  // namespace

ToyBinding::ToyBinding() { ++g_liveBindings; }
ToyBinding::~ToyBinding() { --g_liveBindings; }
int32_t ToyBinding::liveCount() { return g_liveBindings.load(); }

HRESULT ToyBinding::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid == IUnknown::iid || iid == IXmobTypeBinding::iid ||
      iid == ids::kIID_XmobSerializerBinding) {
    *out = static_cast<IXmobTypeBinding*>(this);
  } else if (iid == IXmobDisposable::iid) {
    *out = static_cast<IXmobDisposable*>(this);
  } else {
    return E_NOINTERFACE;
  }
  return S_OK;
}

void ToyBinding::destroy() { memx_delete_size(this); }

void ToyBinding::write(IXmobSerializer* serializer, IXmobWriter* writer, IXmobWriteContext* context,
                       const core::Value& value) {
  // Empty when the value holds no IToy, which is then reported as a type mismatch before anything
  // is written.
  com::ComPtr<IToy> toy = value.queryObject<IToy>();
  if (!toy) {
    com::ComPtr<IXmobErrorService> errors = createXmobErrorService();
    throw makeXmobException(toInt(ErrorCode::TypeMismatch),
                            errors->describeWriteTypeError(this, value, {}));
  }
  // Looked up by name on each write, and the result is used unchecked: the type must already be
  // known to the serializer's factory.
  IXmobObjectType* type =
      serializer->getFactory()->findType(m_namespace, m_name)->type()->objectType();
  // Refers to fields inside the toy; the pointer above keeps that object alive until the last of
  // them is written.
  const ToyFields& f = toy->fields();
  // Written in an order of our own; the reader finds each by its number.
  serializer->writeValue(writer, context, core::Value(f.title), type->property(kTitle),
                         kWriteDeclared);
  serializer->writeValue(writer, context, core::Value(f.count), type->property(kCount),
                         kWriteDeclared);
  serializer->writeValue(writer, context, core::Value(f.enabled), type->property(kEnabled),
                         kWriteDeclared);
}

void ToyBinding::read(IXmobSerializer* serializer, IXmobReader* reader, IXmobReadContext* context,
                      core::GenericValue& result) {
  // A property that is missing from the document leaves its field as ToyFields sets it, and one
  // that comes twice keeps the later value.
  ToyFields f;
  // Nothing in the loop itself moves the reader; readValue has to take it past each element. The
  // end node is left as the current one.
  while (reader->nodeKind() != kNodeEnd) {
    if (reader->nodeKind() != kNodeElement) throwReadError(reader);
    // Number and position are taken before readValue, since afterwards the reader no longer stands
    // on this element.
    int32_t number = reader->propertyIndex();
    xml2::Position where = reader->position();
    core::Value v;
    switch (number) {
      case kCount:
        serializer->readValue(reader, context, v);
        if (!v.isNumeric()) throwReadTypeError(this, reader, where);
        f.count = v.getNumeric().toInt32();
        break;
      case kTitle:
        serializer->readValue(reader, context, v);
        if (!v.isString()) throwReadTypeError(this, reader, where);
        f.title = v.getString();
        break;
      case kEnabled:
        serializer->readValue(reader, context, v);
        if (!v.isBoolean()) throwReadTypeError(this, reader, where);
        f.enabled = v.getBoolean();
        break;
      default:
        // A number that is none of the three is an error and is not skipped.
        throwReadError(reader);
    }
  }
  // Assigned after the whole object was read, so an exception on the way leaves the result as it
  // was.
  result.assign(makeToy(f));
}

namespace {

class SampleValue : public com::ObjectRoot<SampleValue>,
                    public core::ValueImplBase,
                    public ISample {
 public:
  // Pure again, which keeps SampleValue abstract: the object that makeSample gets from
  // com::makeObject is of a class derived from it that implements these three.
  HRESULT QueryInterface(const IID& iid, void** out) override = 0;
  uint32_t AddRef() override = 0;
  uint32_t Release() override = 0;
  static constexpr com::InterfaceEntry<SampleValue> kInterfaceMap[] = {
      com::entry<SampleValue, core::IValue>(), com::entry<SampleValue, ISample>()};
  CLSID getTypeCLSID() override { return kSampleType; }
  // Gives out the list itself, not a copy; this is how makeSample fills an object that already
  // exists.
  std::vector<SampleEntry>& entries() override { return m_entries; }

 private:
  std::vector<SampleEntry> m_entries;
};

class SampleBinding : public com::ObjectRoot<SampleBinding>, public IXmobTypeBinding {
 public:
  static constexpr com::InterfaceEntry<SampleBinding> kInterfaceMap[] = {
      com::entry<SampleBinding, IXmobTypeBinding>()};
  CLSID getTypeClsid() override { return kSampleType; }
  const tql::WString& getTypeName() override { return m_name; }
  const tql::WString& getNamespaceUri() override { return m_namespace; }
  void* getReserved() override { return nullptr; }
  IXmobTypeBinding* getThis() override { return this; }
  void write(IXmobSerializer* serializer, IXmobWriter* writer, IXmobWriteContext* context,
             const core::Value& value) override {
    IXmobObjectType* type =
        serializer->getFactory()->findType(m_namespace, m_name)->type()->objectType();
    // Writes the entries in the order of the list, each with its own mode. Repeated numbers are
    // written again and nothing is sorted, so a test decides the exact sequence of elements.
    for (const SampleEntry& e : sampleOf(value))
      serializer->writeValue(writer, context, e.value, type->property(e.number), e.mode);
  }
  void read(IXmobSerializer* serializer, IXmobReader* reader, IXmobReadContext* context,
            core::GenericValue& result) override {
    std::vector<SampleEntry> entries;
    // Stops at the first node that is not an element, whatever it is, where the Toy binding throws
    // for anything but the end.
    while (reader->nodeKind() == kNodeElement) {
      // An element that is no property of the type (one with a type tag reads as a value all the
      // same) has no place in a Sample.
      if (!reader->isProperty()) throwReadError(reader);
      // The mode is not read back and stays as a new SampleEntry has it, so a comparison after a
      // round trip should leave it out.
      SampleEntry e;
      e.number = reader->propertyIndex();
      serializer->readValue(reader, context, e.value);
      entries.push_back(std::move(e));
    }
    result.assign(makeSample(std::move(entries)));
  }

 private:
  tql::WString m_name{u"Sample"};
  tql::WString m_namespace{kTestNamespace};
};

}  // namespace

core::Value makeSample(std::vector<SampleEntry> entries) {
  // Created as a plain value, then asked for ISample to take the entries, and last wrapped in a
  // core::Value.
  com::ComPtr<core::IValue> value = com::makeObject<SampleValue, core::IValue>();
  value.as<ISample>()->entries() = std::move(entries);
  return core::Value(value);
}

std::vector<SampleEntry> sampleOf(const core::Value& value) {
  com::ComPtr<ISample> sample = value.queryObject<ISample>();
  if (!sample) {
    throw makeXmobException(toInt(ErrorCode::TypeMismatch), u"not a sample");
  }
  // Returns a copy of the list, so it outlives the value and changes to it do not reach the
  // sample.
  return sample->entries();
}

com::ComPtr<IXmobTypeRegistry> makeTestRegistry() {
  com::ComPtr<IResourceResolver> resolver = host::createDirectoryResolver();
  // Maps the module name "toy" to the data directory; the package URL below starts with the same
  // name.
  resolver.as<host::IDirectoryResolverSetup>()->addModule(
      u"toy", CHART_SOURCE_DIR "/tests/platform/xmob/data/toy");
  com::ComPtr<IXmobTypeRegistry> registry = createXmobTypeRegistry(resolver.get());
  registry->registerBinding(ToyBinding::create());
  // The pointer from makeObject is a temporary that lets go at the end of the statement, so the
  // binding lives on through the reference the registry keeps.
  registry->registerBinding(com::makeObject<SampleBinding, IXmobTypeBinding>().get());
  // A failed load becomes an exception with the registry's own message, so a test does not go on
  // with a registry that lacks the model.
  if (FAILED(registry->loadPackage(core::URL(u"kyres", u"toy/model.xmob", false))))
    throw std::runtime_error(tql::toUtf8(registry->lastError()));
  registry->addNamespace(kTestNamespace);
  registry->setPreferredPrefix(u"chm", kTestNamespace);
  return registry;
}

std::string writeDocument(IXmobTypeRegistry* registry, const core::Value& value, bool indent) {
  // Serializer, writer and context are new for each call; the registry is what successive
  // documents share.
  com::ComPtr<IXmobSerializer> serializer = createXmobSerializer(registry);
  com::ComPtr<IXmobWriter> writer = createXmobWriter(registry, XmobWriterOptions{indent});
  com::ComPtr<IXmobWriteContext> context = createXmobContext(core::Version(8, 3, 24, 1));
  serializer->writeObject(writer.get(), context.get(), value);
  return writer->takeDocument();
}

void readDocument(IXmobTypeRegistry* registry, std::string document, core::Value& value) {
  com::ComPtr<IXmobSerializer> serializer = createXmobSerializer(registry);
  com::ComPtr<IXmobReader> reader = createXmobReader(registry, std::move(document));
  // The context is created with the same version as for writing, then asked for its reading
  // interface.
  com::ComPtr<IXmobReadContext> context =
      createXmobContext(core::Version(8, 3, 24, 1)).as<IXmobReadContext>();
  serializer->readObject(reader.get(), context.get(), value);
}

}  // namespace xmob::test
